// The previous manifest read a block at a time: the files it names are those the whole JSON
// document names, and its copy without some files is the document without them, however the
// text is cut into blocks; a text that is no manifest is no previous set.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include "export/folder_files.h"
#include "export/manifest_files.h"
#include "export/manifest_stream.h"
#include "export/web_sheet.h"

using namespace tessaro;

namespace {

// Makes a row with `images` files, `name-0.png` and up, their states taken in turn from the three.
// Size and digest vary with the index, so files mixed up within a row show in a comparison: image
// 1 is a Hover image of 1001 bytes whose digest is 64 times 'b'. The `% 6` keeps that letter
// within a to f, which are hex digits.
ButtonExport button(const QString& name, const QString& caption, int images) {
    ButtonExport b;
    b.baseName = name;
    b.caption = caption;
    b.size = QSize(80 + images, 24);
    Design drawn;
    drawn.caption = caption;
    b.design = std::make_shared<const Design>(drawn);
    const ButtonState states[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
    for (int i = 0; i < images; ++i)
        b.written.push_back(
            {name + QStringLiteral("-%1.png").arg(i), QStringLiteral("png"), states[i % 3], 1,
             QSize(80, 24), 1000 + i,
             Sha256Digest::fromHex(QByteArray(64, 'a' + static_cast<char>(i % 6)))});
    return b;
}

// A manifest as an export writes it: rows with files, one with none, the set's own files.
QByteArray exportedManifest() {
    // Holds characters JSON must escape and others of two, three and four bytes in UTF-8, so small
    // blocks cut inside escapes and inside characters. The first test spells the same string again
    // to leave out one of this row's files; the two must stay equal, or that case names a file the
    // manifest lacks.
    const QString hostile = QStringLiteral("quote \" back \\ tab \t nl \n é 漢 😀 <b>");
    std::vector<ButtonExport> buttons{button(QStringLiteral("home"), QStringLiteral("Home"), 3),
                                      button(QStringLiteral("empty"), QStringLiteral("Nothing"), 0),
                                      button(hostile, hostile, 2)};
    // Rows of one, two and three files in turn: row7 has 1 + 7 % 3 = 2, so the row7-0.png that a
    // case leaves out is there.
    for (int i = 0; i < 40; ++i)
        buttons.push_back(button(QStringLiteral("row%1").arg(i), QStringLiteral("Row"), 1 + i % 3));
    ExportChoices c;
    c.formats = {QStringLiteral("png"), QStringLiteral("css")};
    const std::vector<SetFile> own{{QStringLiteral("buttons.css"), {4445, QByteArray(64, 'c')}},
                                   {QStringLiteral("index.html"), {99, QByteArray(64, 'd')}}};
    return manifestJson(buttons, c, own);
}

// Read by the scanner in blocks of `block` bytes: whether it was a manifest, its files and the
// copy without the files in `without`.
struct Scanned {
    bool whole = false;
    std::vector<NamedFile> files;
    QByteArray copy;
};
// Feeds the text in order, the last block shorter when the length is no multiple of `block`, and
// stops at the first block the scanner refuses. The blocks share one `out.copy`, which grows with
// them. `finish` is asked even after a refusal, or when the text is empty and nothing was fed, and
// its answer is `whole`. `block` must be above 0, or the loop would not advance.
Scanned scan(const QByteArray& text, qsizetype block, const QSet<QString>& without) {
    ManifestScanner scanner([&without](const QString& f) { return without.contains(f); });
    Scanned out;
    for (qsizetype at = 0; at < text.size(); at += block)
        if (!scanner.feed(QByteArrayView(text).sliced(at, std::min(block, text.size() - at)),
                          &out.copy))
            break;
    out.whole = scanner.finish();
    out.files = scanner.takeFiles();
    return out;
}

// One string a file, in the list's order, so a single comparison checks name, size, digest, owning
// button and order, and a failure prints readable text.
QStringList described(const std::vector<NamedFile>& files) {
    QStringList out;
    for (const NamedFile& f : files)
        out << f.file + u'|' + QString::number(f.bytes) + u'|' + QString::fromLatin1(f.sha256) +
                   u'|' + f.button;
    return out;
}

}  // namespace

TEST(ManifestStream, ReadInBlocksItNamesWhatTheWholeDocumentNamesAndCopiesItWithoutSomeFiles) {
    const QByteArray exported = exportedManifest();
    const QString hostile = QStringLiteral("quote \" back \\ tab \t nl \n é 漢 😀 <b>");
    struct Case {
        const char* what;
        QByteArray text;
        QSet<QString> without;
    } cases[] = {
        {"as exported, nothing left out", exported, {}},
        {"as exported, some files left out",
         exported,
         {QStringLiteral("home-1.png"), QStringLiteral("row7-0.png"),
          QStringLiteral("index.html")}},
        {"every file of a button and the first of another",
         exported,
         {QStringLiteral("home-0.png"), QStringLiteral("home-1.png"), QStringLiteral("home-2.png"),
          hostile + QStringLiteral("-0.png")}},
        {"the set's own files",
         exported,
         {QStringLiteral("buttons.css"), QStringLiteral("index.html"),
          QStringLiteral("buttons.json")}},
        {"written compactly, the set's files first, keys escaped",
         R"({"files":[{"file":"a.css","bytes":3,"sha256":"ab"}],"version":1,"buttons":[{"fil\u0065s":[)"
         R"({"sha256":"cd","file":"b.png","bytes":7},{"file":"c.png","bytes":8,"sha256":"ef"}],)"
         R"("name":"n\u00e9 \"q\""},{"name":"second","design":{"files":[{"file":"not.png"}]},"files":[]}]})",
         {QStringLiteral("b.png")}},
        {"entries that are no plain file name, and no object",
         R"({"buttons":[{"name":"x","files":[{"file":"../up.png","bytes":1},{"file":"ok.png","bytes":2},)"
         R"( 17 ,"text",{"file":""},{"file":"a/b.png"}]}]})",
         {QStringLiteral("ok.png")}},
        {"spaces everywhere",
         " \n{ \"buttons\" :\t[ { \"files\" : [ { \"file\" : \"a.png\" , \"bytes\" : 1 } ,\r\n { "
         "\"file\" : "
         "\"b.png\" } ] , \"name\" : \"a\" } ] } \n",
         {QStringLiteral("a.png")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonParseError error{};
        const QJsonObject root = QJsonDocument::fromJson(c.text, &error).object();
        // A text Qt cannot parse would give an empty object as the reference, so the test stops
        // here instead of comparing with it.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        QJsonObject expected = QJsonDocument::fromJson(manifestWithout(root, c.without)).object();
        // The copy keeps the members the manifest has: no list of the set's own files is added.
        if (!root.contains(QStringLiteral("files"))) expected.remove(QStringLiteral("files"));
        // Blocks of one byte cut the text at each possible place, blocks of 7 leave cuts at
        // varying places in the tokens, and the text's own size feeds it in one go.
        for (qsizetype block : {qsizetype(1), qsizetype(7), qsizetype(4096), c.text.size()}) {
            SCOPED_TRACE(block);
            const Scanned got = scan(c.text, block, c.without);
            EXPECT_TRUE(got.whole);
            // The files named are those of the copy.
            std::vector<NamedFile> kept = namedFiles(root);
            // The rest keep their order, so the comparison also asks for the document's order.
            std::erase_if(kept, [&](const NamedFile& f) { return c.without.contains(f.file); });
            EXPECT_EQ(described(got.files), described(kept));
            const QJsonDocument copy = QJsonDocument::fromJson(got.copy, &error);
            ASSERT_EQ(error.error, QJsonParseError::NoError)
                << error.errorString().toStdString() << "\n"
                << got.copy.toStdString();
            // Compared as objects, where spacing and the order of members do not count. When a.png
            // goes from a list of two, its comma has to go as well, or the parse above fails.
            EXPECT_EQ(copy.object(), expected);
            // Nothing left out: the text as it was, byte for byte.
            if (c.without.isEmpty()) {
                EXPECT_EQ(got.copy, c.text);
            }
        }
    }
}

TEST(ManifestStream, ATextThatIsNoManifestIsNoPreviousSet) {
    const QByteArray exported = exportedManifest();
    // The texts fail at different depths: cut short, followed by more text, a root or `buttons` of
    // the wrong kind, and stray or lacking marks inside a list. Three bytes off the end of the
    // indented export take its closing brace and the line breaks around it.
    const QByteArray cases[] = {
        exported.left(exported.size() / 2),
        exported.chopped(3),
        exported + "{}",
        "[]",
        "",
        "   ",
        R"({"buttons":{}})",
        R"({"version":1})",
        R"({"buttons":[{"files":[{"file":"a.png"},,{"file":"b.png"}]}]})",
        R"({"buttons":[{"files":[{"file":"a.png"},]}]})",
        R"({"buttons":[{"files":[{"file":"a.png"]}]})",
        R"({"buttons":[{"files":[{"file":"a.png}]}]})",
        R"({"buttons":[]]})",
    };
    for (const QByteArray& text : cases) {
        SCOPED_TRACE(text.left(80).toStdString());
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        // Qt's parser confirms that the case is no manifest, so an edit that turns one into a good
        // manifest stops here and is not blamed on the scanner.
        ASSERT_FALSE(error.error == QJsonParseError::NoError && doc.isObject() &&
                     doc.object().value(QStringLiteral("buttons")).isArray())
            << "the case is a manifest";
        // With a.png to be left out, several faults come within or right after an entry being
        // dropped, and the dropping must not hide them. The empty text feeds no block, so `finish`
        // alone has to say no.
        for (qsizetype block : {qsizetype(1), qsizetype(64 * 1024)})
            EXPECT_FALSE(scan(text, block, {QStringLiteral("a.png")}).whole) << block;
    }
}

TEST(ManifestStream, TheFolderManifestIsReadAsTheWholeReaderReadsIt) {
    QTemporaryDir dir;
    const int fd =
        ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // No manifest, then one larger than a block.
    EXPECT_FALSE(readPreviousFiles(fd).present);
    // A piece source returns false when it has no more to give, whether it ended or failed; the
    // shared `ok` tells the two apart. Without a manifest there is no piece and `ok` turns false.
    auto ok = std::make_shared<bool>(true);
    const FilePieces none = manifestWithoutPieces(
        fd, [](const QString&) { return false; }, ok);
    QByteArray piece;
    EXPECT_FALSE(none(piece));
    EXPECT_FALSE(*ok);

    QByteArray text = exportedManifest();
    std::vector<ButtonExport> many;
    // 2000 rows of two files are the 4000 files counted below.
    for (int i = 0; i < 2000; ++i)
        many.push_back(button(QStringLiteral("b%1").arg(i), QStringLiteral("B"), 2));
    text = manifestJson(many, ExportChoices{}, {});
    ASSERT_GT(text.size(), 1 << 17);
    ASSERT_TRUE(writeNewFileAt(fd, QLatin1String(kManifestName), text).ok());
    // The reader that keeps the parsed document in `root` is the reference; the streaming one must
    // list the same files in the same order with `root` left empty.
    const PreviousSet whole = readPreviousSet(fd);
    const PreviousSet streamed = readPreviousFiles(fd);
    ASSERT_TRUE(whole.present);
    EXPECT_TRUE(streamed.present);
    EXPECT_TRUE(streamed.root.isEmpty());
    EXPECT_EQ(described(streamed.files), described(whole.files));
    EXPECT_EQ(streamed.files.size(), 4000u);
    const PreviousSet checked = readPreviousFiles(fd, false);
    EXPECT_TRUE(checked.present);
    EXPECT_TRUE(checked.files.empty()) << "only checked, no file kept";

    // One file near the start and the very last one, since b1999 is the last row and 1 its last
    // image: an entry is dropped at the end of a list too.
    const QSet<QString> without{QStringLiteral("b5-0.png"), QStringLiteral("b1999-1.png")};
    const auto others = std::make_shared<std::vector<NamedFile>>();
    // `ok` still holds false from the absent manifest, so the check after the loop passes only if
    // this source sets it to true. `without` is held by reference and must outlive `pieces`.
    const FilePieces pieces = manifestWithoutPieces(
        fd, [&](const QString& f) { return without.contains(f); }, ok, others);
    QByteArray copy;
    int count = 0;
    // Each call leaves just the new piece in `piece`, so the text is joined here; it is parsed
    // only when complete, as a piece alone need not be JSON.
    while (pieces(piece)) {
        copy += piece;
        ++count;
    }
    EXPECT_TRUE(*ok);
    EXPECT_GT(count, 1) << "given in pieces";
    EXPECT_EQ(QJsonDocument::fromJson(copy).object(),
              QJsonDocument::fromJson(manifestWithout(whole.root, without)).object());
    // The files it names besides those left out.
    std::vector<NamedFile> rest = whole.files;
    std::erase_if(rest, [&](const NamedFile& f) { return without.contains(f.file); });
    EXPECT_EQ(described(*others), described(rest));
    EXPECT_EQ(others->size(), 3998u);
    ::close(fd);
}
