// The staged files of a set kept as small records (a name, a number for the staged name, a size
// and a SHA-256 as 32 bytes), and the journal's moves that name them by number: what is staged
// comes back under its name with its size, hash and bytes, for one file or many thousands,
// from one thread or several.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <map>
#include <thread>

#include "export/export_folder.h"
#include "export/folder_files.h"
#include "export/set_journal.h"
#include "export/staged_files.h"

using namespace tessaro;

namespace {

// A folder held open as an export holds its own.
struct HeldFolder {
    // The destructor's body runs before members are destroyed, so the descriptor is closed before
    // the temporary folder is removed.
    QTemporaryDir dir;
    int fd = -1;
    HeldFolder() {
        // O_DIRECTORY makes the open fail on anything but a folder, leaving fd at -1, which the
        // destructor then does not close.
        fd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~HeldFolder() {
        if (fd >= 0) ::close(fd);
    }
};

// Lower-case digits, the form in which stamps are compared throughout these tests.
QByteArray hexSha(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Every staged file as eachStaged tells it: name -> number.
std::vector<std::pair<QString, std::uint32_t>> stagedOf(const StagedSet& set) {
    std::vector<std::pair<QString, std::uint32_t>> out;
    set.eachStaged(
        [&](const QString& name, std::uint32_t number) { out.emplace_back(name, number); });
    return out;
}

}  // namespace

// Stages files whole and in pieces, then checks each one through the set (stamp and bytes) and on
// disk.
TEST(StagedFiles, EachFileComesBackWithItsNameSizeHashAndBytes) {
    struct Case {
        const char* name;
        // Chosen to include zero bytes and no bytes at all. The first case's 20 bytes are 19 of
        // text and its closing zero, so content must be handled by length and not as a C string.
        QByteArray bytes;
        int pieces;  // written in this many pieces (1: whole)
    } cases[] = {
        {"home.png", QByteArray("\x89PNG\r\n\x1a\n some bytes", 20), 1},
        {"empty.css", QByteArray(), 1},
        {"large.html", QByteArray(300'000, 'x') + QByteArray("end"), 7},
        {"ümlaut und 漢字.svg", QByteArray("<svg/>"), 2},
        {"with space.webp", QByteArray(1, '\0'), 1},
    };
    HeldFolder folder;
    ASSERT_GE(folder.fd, 0);
    // Declared after the folder, so it is destroyed first, while the descriptor it works with is
    // still open.
    StagedSet set(folder.fd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // Starts as a failure, so a branch that failed to assign it would be caught by the
        // assertion below.
        Result<FileStamp> stamp = Status::failure(QStringLiteral("not staged"));
        if (c.pieces == 1) {
            stamp = set.stage(name, c.bytes);
        } else {
            int given = 0;
            // Rounded up so that the pieces cover everything: 300003 bytes in 7 pieces give a step
            // of 42858, six full pieces and a last one of 42855. For 6 bytes in 2 pieces the step
            // is 4, giving 4 and then 2.
            const qsizetype step = c.bytes.size() / c.pieces + 1;
            stamp = set.stage(name, [&](QByteArray& piece) {
                // False ends the file. For the 6 bytes, the third call finds 2 x 4 = 8 past the
                // end and gives no piece.
                if (given * step >= c.bytes.size()) return false;
                piece = c.bytes.mid(given++ * step, step);
                return true;
            });
        }
        ASSERT_TRUE(stamp.ok()) << stamp.reason().toStdString();
        EXPECT_EQ(stamp->bytes, c.bytes.size());
        EXPECT_EQ(stamp->sha256, hexSha(c.bytes));
        EXPECT_TRUE(set.has(name));
        // The second argument is a limit of 1 MiB, well above the largest case of 300003 bytes.
        const Result<QByteArray> back = set.readBack(name, 1 << 20);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(*back, c.bytes);
    }
    EXPECT_FALSE(set.has(QStringLiteral("never.png")));
    // A name never staged is told apart from a read that failed by its own status.
    EXPECT_EQ(set.readBack(QStringLiteral("never.png"), 100).status().code(), Status::kNotFound);

    // The records in the order staged, each staged name the set's prefix and its number, on
    // disk with the bytes its stamp states.
    const std::vector<StagedFile> files = set.files();
    const auto staged = stagedOf(set);
    ASSERT_EQ(files.size(), std::size(cases));
    ASSERT_EQ(staged.size(), std::size(cases));
    EXPECT_EQ(set.size(), std::size(cases));
    EXPECT_TRUE(set.stagedPrefix().startsWith(QLatin1String(kStagePrefix)));
    // The process number in the prefix keeps the staged files of two running exports apart.
    EXPECT_TRUE(set.stagedPrefix().contains(QString::number(::getpid())));
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(files[i].name, QString::fromUtf8(cases[i].name));
        EXPECT_EQ(staged[i].first, files[i].name);
        EXPECT_EQ(files[i].staged, set.stagedName(staged[i].second));
        EXPECT_TRUE(files[i].staged.startsWith(set.stagedPrefix()));
        EXPECT_EQ(files[i].stamp, (FileStamp{cases[i].bytes.size(), hexSha(cases[i].bytes)}));
        // This stamp is worked out from the file on disk, so it does not rest on the set's own
        // record.
        const Result<FileStamp> there = stampAt(folder.fd, files[i].staged);
        ASSERT_TRUE(there.ok());
        EXPECT_EQ(*there, files[i].stamp);
    }
}

TEST(StagedFiles, StagingANameAgainReplacesItWhereItStood) {
    HeldFolder folder;
    StagedSet set(folder.fd);
    ASSERT_TRUE(set.stage(QStringLiteral("a.png"), QByteArray("first a")).ok());
    ASSERT_TRUE(set.stage(QStringLiteral("b.png"), QByteArray("b")).ok());
    // Noted before the second staging, when the record of a.png still points to the first file.
    const QString firstStaged = set.files()[0].staged;
    ASSERT_TRUE(set.stage(QStringLiteral("a.png"), QByteArray("second a, longer")).ok());
    const std::vector<StagedFile> files = set.files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, QStringLiteral("a.png"));
    EXPECT_EQ(files[1].name, QStringLiteral("b.png"));
    // The second staging gets a new number and does not write over the first file, while the
    // record keeps its place ahead of b.png.
    EXPECT_NE(files[0].staged, firstStaged);
    EXPECT_FALSE(existsAt(folder.fd, firstStaged)) << "the first staging is removed";
    EXPECT_EQ(files[0].stamp.sha256, hexSha("second a, longer"));
    EXPECT_EQ(*set.readBack(QStringLiteral("a.png"), 100), QByteArray("second a, longer"));

    // Set aside and discarded: nothing staged is left in the folder.
    ASSERT_TRUE(set.stageAside(QByteArray("a manifest")).ok());
    // The current a.png, b.png and the manifest set aside. The first a.png is already gone, and
    // the file set aside counts here though it has no name in the set.
    EXPECT_EQ(namesAt(folder.fd, QLatin1String(kStagePrefix)).size(), 3);
    set.discard();
    EXPECT_TRUE(namesAt(folder.fd, QLatin1String(kStagePrefix)).isEmpty());
    EXPECT_EQ(set.size(), 0u);
    EXPECT_FALSE(set.has(QStringLiteral("a.png")));
}

// Four threads stage 1500 files each into one set at the same time, 6000 in all, with names and
// contents worked out from thread and index so that each record can be checked alone.
TEST(StagedFiles, ManyFilesFromSeveralThreadsEachKeepTheirOwnRecord) {
    constexpr int kThreads = 4;
    constexpr int kEach = 1500;
    HeldFolder folder;
    StagedSet set(folder.fd);
    const auto bytesOf = [](int t, int i) {
        // No two pairs of t and i give the same number before it is repeated, and the length
        // varies with i, so a record that took another file's size or hash would show.
        return QByteArray::number(t * 1'000'003 + i * 7919).repeated(1 + i % 5);
    };
    std::vector<std::thread> threads;
    // Failures are counted and asserted after the join, because an ASSERT inside a thread would
    // leave just that thread's function.
    std::atomic<int> failed{0};
    // The thread number is captured by value, since the loop goes on changing it while the threads
    // run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                if (!set.stage(QStringLiteral("row%1-%2.png").arg(t).arg(i), bytesOf(t, i)).ok())
                    ++failed;
        });
    for (std::thread& th : threads) th.join();
    ASSERT_EQ(failed.load(), 0);
    ASSERT_EQ(set.size(), static_cast<std::size_t>(kThreads * kEach));

    // Every name once, every staged number once, and each record's file the bytes of its name.
    const auto staged = stagedOf(set);
    QSet<QString> names;
    // emplace leaves an existing key as it is, so a number given out twice would make this map
    // smaller than the list.
    std::map<std::uint32_t, QString> numbers;
    for (const auto& [name, number] : staged) {
        names.insert(name);
        numbers.emplace(number, name);
    }
    EXPECT_EQ(names.size(), kThreads * kEach);
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kThreads * kEach));
    const QStringList onDisk = namesAt(folder.fd, set.stagedPrefix());
    EXPECT_EQ(onDisk.size(), kThreads * kEach);
    // Each thread's rows in the order it staged them.
    for (int t = 0; t < kThreads; ++t) {
        // Threads may interleave in any way, so order is checked within one thread's rows: indexes
        // must rise from 0 and end at 1499.
        int last = -1;
        for (const auto& [name, number] : staged) {
            const QString prefix = QStringLiteral("row%1-").arg(t);
            if (!name.startsWith(prefix)) continue;
            // For "row2-15.png" the prefix "row2-" and the four characters of ".png" are cut off,
            // which leaves 15.
            const int i = name.mid(prefix.size()).chopped(4).toInt();
            EXPECT_GT(i, last) << name.toStdString();
            last = i;
        }
        EXPECT_EQ(last, kEach - 1);
    }
    for (const StagedFile& f : set.files()) {
        // Taking off "row" and ".png" turns "row2-15.png" into "2-15", so the expected bytes come
        // from the name alone.
        const QStringList parts = f.name.mid(3).chopped(4).split(u'-');
        const QByteArray expected = bytesOf(parts[0].toInt(), parts[1].toInt());
        ASSERT_EQ(f.stamp, (FileStamp{expected.size(), hexSha(expected)})) << f.name.toStdString();
    }
    for (int probe : {0, 777, kEach - 1}) {
        const QString name = QStringLiteral("row2-%1.png").arg(probe);
        EXPECT_EQ(*set.readBack(name, 1 << 20), bytesOf(2, probe)) << name.toStdString();
    }
}

// Text that is not exactly 64 hexadecimal digits gives the zero digest as a whole, even with one
// wrong digit at the end. That is the same value as 64 real zeros, so the digest alone does not
// tell the two apart.
TEST(StagedFiles, ADigestIsItsHexadecimalDigitsBothWays) {
    const QByteArray sha = hexSha("tessaro");
    struct Case {
        const char* what;
        QByteArray hex;
        QByteArray back;  // what hex() of the digest gives; all zero for text that is no digest
    } cases[] = {
        {"a hash", sha, sha},
        {"upper case", sha.toUpper(), sha},
        {"zeros", QByteArray(64, '0'), QByteArray(64, '0')},
        {"all f", QByteArray(64, 'f'), QByteArray(64, 'f')},
        {"too short", sha.left(62), QByteArray(64, '0')},
        {"too long", sha + "00", QByteArray(64, '0')},
        {"not hexadecimal", QByteArray(63, 'a') + 'g', QByteArray(64, '0')},
        {"empty", QByteArray(), QByteArray(64, '0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sha256Digest d = Sha256Digest::fromHex(c.hex);
        EXPECT_EQ(d.hex(), c.back);
        // What hex() gives must read back as the same digest, for the zero digest too.
        EXPECT_EQ(Sha256Digest::fromHex(d.hex()), d);
    }
    EXPECT_NE(Sha256Digest::fromHex(sha), Sha256Digest::fromHex(hexSha("other")));
}

// First writes a journal from a real set and reads it back, then reads one put together by hand
// with moves that must be dropped.
TEST(StagedFiles, TheJournalNamesStagedFilesByNumberAndReadsBackOnlyItsOwn) {
    HeldFolder folder;
    StagedSet set(folder.fd);
    ASSERT_TRUE(set.stage(QStringLiteral("home.png"), QByteArray("h")).ok());
    ASSERT_TRUE(set.stage(QStringLiteral("about me.png"), QByteArray("a")).ok());
    SetJournal journal;
    journal.stagedPrefix = set.stagedPrefix();
    set.eachStaged([&](const QString& name, std::uint32_t number) {
        journal.moves.push_back({number, name});
    });
    // No file with number 1000 was staged. The journal records names, and this part checks just
    // that they come back.
    journal.manifest = set.stagedName(1000);
    ASSERT_TRUE(writeJournal(folder.fd, journal).ok());
    const std::optional<SetJournal> back = readJournal(folder.fd);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->stagedPrefix, journal.stagedPrefix);
    EXPECT_EQ(back->manifest, journal.manifest);
    ASSERT_EQ(back->moves.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back->moves[i].name, journal.moves[i].name);
        EXPECT_EQ(back->stagedName(back->moves[i]), set.files()[i].staged);
    }

    // Moves whose staged names are not one set's prefix and a number are not followed.
    const QString own = QStringLiteral(".tessaro-stage-4242-");
    struct Move {
        QString staged;
        // Kept are a prefix followed by a plain decimal number. A leading zero, a sign, a letter,
        // another set's prefix or an ordinary file name each cost a move its place.
        bool kept;
    } moves[] = {
        {own + QStringLiteral("3"), true},    {own + QStringLiteral("12"), true},
        {own + QStringLiteral("012"), false}, {own + QStringLiteral("+5"), false},
        {own + QStringLiteral("x"), false},   {QStringLiteral(".tessaro-stage-777-4"), false},
        {QStringLiteral("home.png"), false},
    };
    // Written as text because a SetJournal holds each move as a number and could not express the
    // malformed names.
    QByteArray text = "{\"manifest\":\"\",\"middle\":\"\",\"moves\":[";
    for (std::size_t i = 0; i < std::size(moves); ++i)
        text += (i ? "," : "") + QByteArray("[\"") + moves[i].staged.toUtf8() + "\",\"f" +
                QByteArray::number(int(i)) + "\"]";
    text += "],\"stale\":[]}";
    // The journal from the first half has to go, since the next one is written as a new file under
    // the same name.
    ASSERT_TRUE(removeAt(folder.fd, QLatin1String(kJournalFileName)).ok());
    ASSERT_TRUE(writeNewFileAt(folder.fd, QLatin1String(kJournalFileName), text).ok());
    const std::optional<SetJournal> read = readJournal(folder.fd);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->stagedPrefix, own);
    QStringList kept, expected;
    for (const SetJournal::Move& m : read->moves) kept << read->stagedName(m) + u'>' + m.name;
    // The final names f0 to f6 carry the index of the case, so the comparison shows which moves
    // were kept: here f0 and f1, in that order.
    for (std::size_t i = 0; i < std::size(moves); ++i)
        if (moves[i].kept) expected << moves[i].staged + QStringLiteral(">f") + QString::number(i);
    EXPECT_EQ(kept, expected);
}

// Restages a hundred of 300 names, enough for the lookup by name to be tried well beyond a handful
// of records.
TEST(StagedFiles, NamesStagedAgainAmongManyAreFoundAndReplacedWhereTheyStood) {
    constexpr int kFiles = 300;
    HeldFolder folder;
    StagedSet set(folder.fd);
    const auto nameOf = [](int i) { return QStringLiteral("n%1.png").arg(i); };
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(set.stage(nameOf(i), QByteArray::number(i)).ok()) << i;
    // Every third staged again, the last first.
    for (int i = kFiles - 1; i >= 0; --i)
        if (i % 3 == 0) {
            ASSERT_TRUE(set.stage(nameOf(i), "again " + QByteArray::number(i)).ok()) << i;
        }
    ASSERT_EQ(set.size(), static_cast<std::size_t>(kFiles));
    const std::vector<StagedFile> files = set.files();
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(files[static_cast<std::size_t>(i)].name, nameOf(i))
            << "in the order first staged";
        EXPECT_TRUE(set.has(nameOf(i))) << i;
        // For 3 the bytes are "again 3" and for 4 just "4", so a restaging that hit a neighbour's
        // record would be seen in both.
        const QByteArray expected = (i % 3 == 0 ? "again " : "") + QByteArray::number(i);
        EXPECT_EQ(*set.readBack(nameOf(i), 100), expected) << i;
    }
    // Near misses: the number just past the last, one below the first, and a null name.
    for (const QString& absent : {QStringLiteral("n300.png"), QStringLiteral("n-1.png"), QString()})
        EXPECT_FALSE(set.has(absent)) << absent.toStdString();
    // There were 400 stagings in all, so 300 files means that the hundred replaced ones are gone
    // from disk too.
    EXPECT_EQ(namesAt(folder.fd, set.stagedPrefix()).size(), kFiles)
        << "each replaced staging removed";
}
