// The headless commands, run as the real program: their files must be byte for byte what the
// window's own operations write for the same template, caption and script.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

#include "io/files.h"
#include "support/command_run.h"
#include "support/started_form.h"
#include "ui/file_actions.h"

using namespace tessaro;
using tessaro::test::folderEntries;
using tessaro::test::RunResult;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// The base has the same name, so it must be written with its full namespace. Deriving under that
// name keeps the suite called CommandTest while adding a template builder to the helpers the tests
// share: run for the program, work for paths and home for the application folder.
class CommandTest : public tessaro::test::CommandTest {
protected:
    // A template unlike the start-up design, with a caption of two lines.
    QString makeTemplate(bool smoothed = false) {
        // The form lives only for this call; what the test keeps is the file at the returned path.
        // The two variants have different names, so one test can hold both at once.
        StartedForm s;
        if (smoothed) {
            s.form.ShapeOpt.select(kRoundedCorners);
            s.form.Check2.setValue(1);
        }
        s.form.SelectedColor[kInlaySlot].setColor(0x3060C0);
        s.form.SelectedColor[kTextSlot].setColor(0xFFFFFF);
        s.form.SelectedColor[kTextShadowSlot].setColor(0x000080);
        s.form.DropShadText.setText(QStringLiteral("2"));
        s.form.shadowType = 1;
        s.form.BevelSize.setText(QStringLiteral("4"));
        FontSpec f = s.form.ButtonText[0].font();
        // A fractional size and a style flag show whether the font survives the trip through the
        // template file; a size cut to a whole number would draw a different caption.
        f.size = 13.5f;
        f.italic = true;
        s.form.ButtonText[0].setFont(f);
        // Template records put a comma between value and name, as in "0,BUTTON SHAPE", so this
        // caption contains the separator itself as well as a line break. Both must come back
        // intact when the command loads the file.
        s.form.TextOnButton.setText(QStringLiteral("Two lines,\r\nwith a comma"));
        const QString path = work(smoothed ? QStringLiteral("smoothed.but") : QStringLiteral("design.but"));
        // The answer has to be queued before the press, because the press is what asks for a file
        // name and saves there.
        s.platform.fileAnswers.push_back(path);
        s.form.Command1.press();
        return path;
    }

};

}  // namespace

TEST_F(CommandTest, HelpVersionAndBadArguments) {
    const RunResult help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String("tessaro render [-t IN.but] [design options] -o OUT.bmp")));
    EXPECT_TRUE(help.out.contains(QLatin1String("tessaro batch [-t IN.but] [design options] SCRIPT.txt [-o DIR]")));
    EXPECT_EQ(run({QStringLiteral("batch"), QStringLiteral("--help")}).status, 0);
    const RunResult version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("tessaro 1.0"));

    // Status 2 is kept for a command line that makes no sense, while work that fails gives 1. The
    // scripts a.txt and b.txt are not created here, so a 2 shows that the arguments were judged,
    // not the files. The cases cover a missing output, an option without its value, an unknown
    // option or command, one script too many, and worker counts that are zero or not a number.
    const QStringList bad[] = {{"render"},
                               {"render", "-o"},
                               {"render", "-o", "x.bmp", "--frob"},
                               {"batch"},
                               {"batch", "a.txt", "b.txt"},
                               {"batch", "a.txt", "-j", "0"},
                               {"batch", "a.txt", "-j", "two"},
                               {"batch", "a.txt", "-j"},
                               {"paint"}};
    for (const QStringList& args : bad) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.endsWith(QLatin1String("\nTry 'tessaro --help'.\n"))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 2) << "one line and the pointer to the help, not the usage: " << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("x.bmp"))));
}

TEST_F(CommandTest, RenderWritesWhatTheWindowWrites) {
    const QString plain = makeTemplate(), smoothed = makeTemplate(true);
    // An empty templ means that no -t is passed and the window loads nothing, so both sides start
    // from the start-up design. In the third case the C++ literal puts two backslashes and an n on
    // the command line; the command must turn the doubled backslash into one and leave the n
    // alone, giving a visible \n in the caption and not a line break.
    struct Case { QStringList extra; QString templ; QString caption; } cases[] = {
        {{}, QString(), QString()},
        {{}, plain, QString()},
        {{"-c", "Caf\u00e9, \\\\n not a break"}, plain, QStringLiteral("Caf\u00e9, \\n not a break")},
        {{"-c", ""}, QString(), QStringLiteral("")},
        {{}, smoothed, QString()},
        {{"-c", "Smooth"}, smoothed, QStringLiteral("Smooth")},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString cliOut = work(QStringLiteral("cli%1.bmp").arg(n));
        // The counter moves on here and not in the line above, so both files of a case carry the
        // same number: cli0 with win0, cli1 with win1.
        const QString winOut = work(QStringLiteral("win%1.bmp").arg(n++));
        QStringList args{QStringLiteral("render")};
        if (!c.templ.isEmpty()) args << QStringLiteral("-t") << c.templ;
        args << c.extra << QStringLiteral("-o") << cliOut;
        const RunResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();

        // The window's side of the comparison runs in this process: Command4 loads the queued
        // template, the caption is typed over it, and Command5 saves the bitmap to the queued
        // path. The template must come first, since loading it brings its own caption.
        StartedForm w;
        w.platform.messageAnswers = {MsgResult::Cancel};
        if (!c.templ.isEmpty()) {
            w.platform.fileAnswers.push_back(c.templ);
            w.form.Command4.press();
        }
        // The caption is typed only when the command was given -c; otherwise both sides keep the
        // one from the template or the start-up design.
        if (!c.extra.isEmpty()) w.form.TextOnButton.setText(c.caption);
        w.platform.fileAnswers.push_back(winOut);
        w.form.Command5.press();
        const QByteArray expected = readBytes(winOut);
        // Stops here if the window produced nothing, as two empty results would compare equal and
        // prove nothing.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(readBytes(cliOut), expected) << args.join(u' ').toStdString();
    }
    // Case 0 has no template and case 1 has one. If -t had no effect in either program, the
    // comparisons above would still pass, but these two files would then be the same.
    EXPECT_NE(readBytes(work(QStringLiteral("cli0.bmp"))), readBytes(work(QStringLiteral("cli1.bmp"))));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Temp.txt"))));
    // Names that begin with a dot are hidden on Unix and left out of a listing by default, so
    // without the Hidden flag this check could never find a leftover.
    EXPECT_TRUE(QDir(home.path()).entryList({QStringLiteral(".scratch-*")}, QDir::AllEntries | QDir::Hidden).isEmpty())
        << "a command's scratch files are its own and go with it";
}

TEST_F(CommandTest, PngOutputHasTheSamePixels) {
    ASSERT_EQ(run({"render", "-c", "Png", "-o", work(QStringLiteral("a.bmp"))}).status, 0);
    ASSERT_EQ(run({"render", "-c", "Png", "-o", work(QStringLiteral("a.png"))}).status, 0);
    EXPECT_TRUE(readBytes(work(QStringLiteral("a.png"))).startsWith("\x89PNG"));
    const QImage bmp(work(QStringLiteral("a.bmp"))), png(work(QStringLiteral("a.png")));
    ASSERT_FALSE(png.isNull());
    // QImage equality also compares the pixel format, and the two readers may choose different
    // ones, so both images are brought to the same format first.
    EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
}

TEST_F(CommandTest, BatchWritesWhatTheWindowsBatchWrites) {
    const QString templ = makeTemplate();
    const QString script = work(QStringLiteral("script.txt"));
    // The second row holds two commas but still has to yield about.bmp: the name ends at the first
    // comma and the rest is caption. The lines end in a bare line feed here, while other tests use
    // carriage return and line feed.
    ASSERT_TRUE(writeBytes(script, "home,Home\nabout,About Us, Ltd\ncontact,Contact\n"));

    const RunResult r = run({QStringLiteral("batch"), QStringLiteral("-t"), templ, script});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Without -o the batch goes into Batched_Bmps in the application folder, which for the command
    // is the fixture's home and for the window is its own, so the two sets of files never
    // overwrite each other.
    const QString cliFolder = home.filePath(QStringLiteral("Batched_Bmps"));
    EXPECT_FALSE(r.err.contains(QLatin1String(" of 3 buttons"))) << "no progress when standard error is not a terminal";
    EXPECT_TRUE(r.err.endsWith(QStringLiteral("\ntessaro: 3 buttons were saved in \"%1\"\n").arg(cliFolder)))
        << "the summary last: " << r.err.toStdString();

    StartedForm w;
    // Answers are used in the order they are queued: the template goes to Command4 and the script
    // to Command2, so the presses must keep that order. Command3 then runs the batch, with its
    // message box answers already waiting.
    w.platform.fileAnswers = {templ, script};
    w.form.Command4.press();
    w.form.Command2.press();
    w.platform.messageAnswers = {MsgResult::Ok, MsgResult::Cancel};
    w.form.Command3.press();
    const QString winFolder = w.file(QStringLiteral("Batched_Bmps"));

    // Alphabetical, as the folder listing is compared with it directly; the script itself has home
    // first.
    const QStringList names{"about.bmp", "contact.bmp", "home.bmp"};
    EXPECT_EQ(folderEntries(cliFolder), names);
    // This one must hold before going on, because the window's files are the reference for all the
    // comparisons below, including those for each worker count.
    ASSERT_EQ(folderEntries(winFolder), names);
    for (const QString& name : names)
        EXPECT_EQ(readBytes(cliFolder + u'/' + name), readBytes(winFolder + u'/' + name)) << name.toStdString();

    // One worker or several, the same files.
    for (const char* workers : {"1", "3"}) {
        // Each worker count gets a folder of its own, so files left by the run before cannot stand
        // in for ones that were not written.
        const QString folder = work(QStringLiteral("j%1").arg(QLatin1String(workers)));
        ASSERT_EQ(run({QStringLiteral("batch"), QStringLiteral("-t"), templ, script, QStringLiteral("-o"), folder,
                       QStringLiteral("-j"), QLatin1String(workers)})
                      .status,
                  0);
        ASSERT_EQ(folderEntries(folder), names) << workers;
        for (const QString& name : names)
            EXPECT_EQ(readBytes(folder + u'/' + name), readBytes(winFolder + u'/' + name)) << workers << name.toStdString();
    }

    // Into a folder of the caller's choosing, made when missing.
    const QString chosen = work(QStringLiteral("out/deeper"));
    // Neither out nor deeper exists yet, so two levels have to be made. No template is given, so
    // the buttons have the start-up look and only their names are compared.
    ASSERT_EQ(run({QStringLiteral("batch"), script, QStringLiteral("-o"), chosen}).status, 0);
    EXPECT_EQ(folderEntries(chosen), names);
}

TEST_F(CommandTest, FailuresAreNamedAndGiveStatusOne) {
    const QString script = work(QStringLiteral("script.txt"));
    // The bad row sits between two good ones on purpose: its name leads out of the target folder
    // and must be refused, yet the row after it is still saved. The overall status is 1 even
    // though two of the three buttons were written.
    ASSERT_TRUE(writeBytes(script, "good,Good\r\n../bad,Bad\r\nalso good,Also\r\n"));
    RunResult r = run({QStringLiteral("batch"), script});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("row 2 ('../bad.bmp')"))) << r.err.toStdString();
    EXPECT_EQ(folderEntries(home.filePath(QStringLiteral("Batched_Bmps"))), QStringList({"also good.bmp", "good.bmp"}));

    const QString broken = work(QStringLiteral("broken.but"));
    StartedForm s;
    QString text = templateText(s.form);
    // Spoils a single value in an otherwise valid template, so the load must fail at that record
    // and name it. Records are counted from 1: record 4 is the fourth line.
    text.replace(QStringLiteral("0,BUTTON SHAPE"), QStringLiteral("5,BUTTON SHAPE"));
    ASSERT_TRUE(writeBytes(broken, text.toLatin1()));
    r = run({QStringLiteral("render"), QStringLiteral("-t"), broken, QStringLiteral("-o"), work(QStringLiteral("no.bmp"))});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("record 4"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("no.bmp"))));

    // Unlike batch, render does not make the folder of its output; a missing one is an error, and
    // with status 1, since the command line itself was correct.
    r = run({QStringLiteral("render"), QStringLiteral("-o"), work(QStringLiteral("missing/x.bmp"))});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("cannot write"))) << r.err.toStdString();

    // The script file is reused with a second line that has no comma and so cannot be split into
    // name and caption. The message counts lines from 1.
    ASSERT_TRUE(writeBytes(script, "a,A\r\nno comma\r\n"));
    r = run({QStringLiteral("batch"), script});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("line 2"))) << r.err.toStdString();
}

TEST_F(CommandTest, DefaultRenderIsATwentyFourBitBitmapOfTheStartUpFace) {
    const QString out = work(QStringLiteral("default.bmp"));
    ASSERT_EQ(run({"render", "-o", out}).status, 0);
    const QByteArray bytes = readBytes(out);
    // The file header takes 14 bytes and the info header 40, so pixel data starts at 54. The check
    // also guards the two indexed reads below. Those go through quint8 because the bytes are plain
    // char, which may be signed.
    ASSERT_GT(bytes.size(), 54);
    EXPECT_EQ(quint8(bytes[28]), 24) << "24 bits per pixel";
    EXPECT_EQ(quint8(bytes[14]), 40) << "the 40-byte info header";
    const QImage img(out);
    ASSERT_FALSE(img.isNull());
    const int W = img.width(), H = img.height();
    // Ring n is the set of pixels n steps in from the nearest edge. On the left it is at x = n and
    // on the right at x = W - 1 - n, so W - 2 is ring 1 and W - 9 is ring 8. Ring 8 is read at
    // half height because in row 4 the top edge would be nearer, and that pixel would belong to
    // ring 4.
    auto at = [&](int x, int y) { return fromQRgb(img.pixel(x, y)); };
    // Rows 2 to 5 and columns near the edges hold bevel only, whatever the caption's pixels.
    EXPECT_EQ(at(1, 4), makeRgb(168, 32, 200)) << "lit ring 1";
    EXPECT_EQ(at(W - 2, 4), makeRgb(0, 88, 32)) << "shaded ring 1";
    EXPECT_EQ(at(8, H / 2), makeRgb(0, 255, 255)) << "ring 8, lit side";
    EXPECT_EQ(at(W - 9, H / 2), makeRgb(0, 255, 255)) << "ring 8, shaded side";
    // Ring 0 is a black outline. These two loops walk all four sides and visit each corner twice.
    for (int x = 0; x < W; ++x) {
        EXPECT_EQ(at(x, 0), 0u);
        EXPECT_EQ(at(x, H - 1), 0u);
    }
    for (int y = 0; y < H; ++y) {
        EXPECT_EQ(at(0, y), 0u);
        EXPECT_EQ(at(W - 1, y), 0u);
    }
}

TEST_F(CommandTest, OutputFormatFollowsTheExtension) {
    struct Case { const char* name; const char* magic; } written[] = {
        {"b.bmp", "BM"}, {"b.png", "\x89PNG"}, {"b.jpg", "\xFF\xD8"}, {"b.jpeg", "\xFF\xD8"}, {"b.ppm", "P6"},
        {"b.webp", "RIFF"}};
    const QString bmpPath = work(QStringLiteral("ref.bmp"));
    ASSERT_EQ(run({"render", "-c", "Format", "-o", bmpPath}).status, 0);
    // The reference is the bitmap, converted to a common format so that the comparison below is
    // about pixels and not about how each file type stores them.
    const QImage reference = QImage(bmpPath).convertToFormat(QImage::Format_RGB32);
    for (const Case& c : written) {
        const QString out = work(QLatin1String(c.name));
        const RunResult r = run({"render", "-c", "Format", "-o", out});
        ASSERT_EQ(r.status, 0) << c.name << r.err.toStdString();
        EXPECT_TRUE(readBytes(out).startsWith(c.magic)) << c.name;
        const QImage img = QImage(out).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), reference.size()) << c.name;
        // JPEG loses detail, so for it only the signature and the size are checked; the others,
        // webp included, must match pixel for pixel. The QByteArray makes this a comparison of
        // bytes, where two plain char pointers would compare addresses.
        if (QByteArray(c.magic) != "\xFF\xD8") {
            EXPECT_EQ(img, reference) << c.name << ": lossless formats keep every pixel";
        }
    }
    // Extensions nobody can write here are refused before anything is made.
    for (const char* name : {"b.xyz", "b.heic"}) {
        // An unknown extension counts as a mistake in the arguments, hence status 2, and the
        // message has to list the formats that can be written.
        const RunResult r = run({"render", "-o", work(QLatin1String(name))});
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_TRUE(r.err.contains(QLatin1String("bmp, ")) && r.err.contains(QLatin1String("png"))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 2) << "one line and the pointer to --help: " << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(work(QLatin1String(name))));
    }
}

TEST_F(CommandTest, DashWritesAPngToStandardOutput) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the program at the fixture's application folder, so that it neither reads nor changes
    // that of the user who runs the tests.
    env.insert(QStringLiteral("TESSARO_HOME"), home.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TESSARO_BINARY), {"render", "-c", "Piped", "-o", "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray png = p.readAllStandardOutput();
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QString bmpPath = work(QStringLiteral("piped.bmp"));
    ASSERT_EQ(run({"render", "-c", "Piped", "-o", bmpPath}).status, 0);
    // The output on the pipe is a PNG and the file is a bitmap, so their bytes differ by nature
    // and only the decoded pixels can be compared.
    EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32),
              QImage(bmpPath).convertToFormat(QImage::Format_RGB32));
}

TEST_F(CommandTest, BatchKeepsTheExtensionTheScriptNames) {
    const QString script = work(QStringLiteral("names.txt"));
    // An extension is kept only if it is an image format, and in the case it was written:
    // about.BMP stays as it is. In v1.2 the part after the dot is no format, so it belongs to the
    // name and the result is v1.2.bmp, as plain becomes plain.bmp.
    ASSERT_TRUE(writeBytes(script, "home.png,Home\r\nabout.BMP,About\r\nplain,Plain\r\nv1.2,Version\r\n"));
    const QString out = work(QStringLiteral("out"));
    const RunResult r = run({"batch", script, "-o", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(folderEntries(out), QStringList({"about.BMP", "home.png", "plain.bmp", "v1.2.bmp"}));
    EXPECT_TRUE(readBytes(out + QStringLiteral("/home.png")).startsWith("\x89PNG"));
    EXPECT_TRUE(readBytes(out + QStringLiteral("/about.BMP")).startsWith("BM"));
}

TEST_F(CommandTest, ParallelRendersNeverMixTheirCaptions) {
    // Each render alone, then all of them at once, several times over: every file must be the
    // one its own caption makes.
    const QStringList names = {"Home", "About", "Blog", "Contact", "Shop", "News", "Help", "Login"};
    // The reference bytes for each caption, made one at a time so that no other render can
    // interfere.
    QMap<QString, QByteArray> alone;
    for (const QString& n : names) {
        const QString out = work(n + QStringLiteral("-alone.bmp"));
        ASSERT_EQ(run({"render", "-c", n, "-o", out}).status, 0);
        alone[n] = readBytes(out);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSARO_HOME"), home.path());
    for (int round = 0; round < 3; ++round) {
        // A QProcess can be neither copied nor moved, so the vector holds pointers. They also end
        // the processes if an assertion leaves the test early.
        std::vector<std::unique_ptr<QProcess>> procs;
        // All eight are started before the first is waited for, so they overlap while sharing one
        // application folder. Waiting inside this loop would run them one after another and test
        // nothing.
        for (const QString& n : names) {
            procs.push_back(std::make_unique<QProcess>());
            procs.back()->setProcessEnvironment(env);
            procs.back()->start(QStringLiteral(TESSARO_BINARY), {"render", "-c", n, "-o", work(n + QStringLiteral(".bmp"))});
        }
        for (auto& p : procs) {
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitCode(), 0);
        }
        for (const QString& n : names) EXPECT_EQ(readBytes(work(n + QStringLiteral(".bmp"))), alone[n]) << n.toStdString() << " round " << round;
    }
}

TEST_F(CommandTest, AnApplicationFolderThatCannotBeMadeFailsTheCommand) {
    // An application folder below a plain file can never be made, even by root.
    const QString blocker = work(QStringLiteral("plain-file"));
    ASSERT_TRUE(writeBytes(blocker, "x"));
    const QString script = work(QStringLiteral("s.txt"));
    ASSERT_TRUE(writeBytes(script, "one,One\r\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The parent of this folder is a regular file, so creating it fails whatever rights the user
    // has; taking away permissions would not stop root.
    env.insert(QStringLiteral("TESSARO_HOME"), blocker + QStringLiteral("/home"));
    struct Case { QStringList args; QString written; } cases[] = {
        {{"render", "-c", "Lost", "-o", work(QStringLiteral("lost.bmp"))}, work(QStringLiteral("lost.bmp"))},
        {{"batch", script, "-o", work(QStringLiteral("batch"))}, work(QStringLiteral("batch/one.bmp"))},
    };
    // Both outputs lie in a folder that can be written, so the application folder is the only
    // thing that can make these commands fail.
    for (const Case& c : cases) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TESSARO_BINARY), c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << c.args.join(u' ').toStdString();
        // Said before anything is drawn: the folder the scratch files would be made in.
        EXPECT_TRUE(err.contains(QLatin1String("plain-file\" is not a folder"))) << err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.written)) << "no button without its caption";
    }
}

TEST_F(CommandTest, RenderOntoDevicesWritesIntoThem) {
    struct Case {
        const char* target;
        int status;
        const char* message;  // in the error output
    };
    // On Linux /dev/null accepts everything, while each write to /dev/full fails as on a full
    // disk, so the second case shows that a write error reaches both the status and the message.
    const Case cases[] = {{"/dev/null", 0, ""}, {"/dev/full", 1, "No space left on device"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const RunResult r = run({"render", "-o", c.target});
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
        // The device must still be there. Output made under another name and moved over the
        // target, or deleted after a failure, would remove the device itself when the tests run as
        // root.
        EXPECT_TRUE(QFileInfo(QString::fromLatin1(c.target)).exists());
    }
    // Standard output, a pipe here, receives the bitmap itself.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSARO_HOME"), home.path());
    p.setProcessEnvironment(env);
    // The path /dev/stdout has no extension and so gets the default bitmap, whereas "-" gives a
    // PNG. That is why the result can be compared byte for byte with a .bmp file.
    p.start(QStringLiteral(TESSARO_BINARY), {"render", "-c", "Piped", "-o", "/dev/stdout"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray bmp = p.readAllStandardOutput();
    const QString bmpPath = work(QStringLiteral("piped.bmp"));
    ASSERT_EQ(run({"render", "-c", "Piped", "-o", bmpPath}).status, 0);
    EXPECT_EQ(bmp, readBytes(bmpPath));
}

// Designs beyond the memory budget end the command with status 1 and say why, and neither they
// nor a template that fails to load make the program take much memory.
TEST_F(CommandTest, DesignsBeyondTheMemoryBudgetAreRefused) {
    StartedForm s;
    s.form.Check4.setValue(0);
    s.form.Check5.setValue(0);
    QStringList lines = templateText(s.form).split(QStringLiteral("\r\n"));
    // The list counts from 0, so these are records 2, 3 and 10. A side of 16384 is still the
    // largest allowed, so the size alone is legal and only the memory it needs can be the reason
    // for refusal. For the batch row, whose button is fitted to its caption, two bevels of 5000
    // make up the 10,000 pixels.
    lines[1] = QStringLiteral("16384,BUTTON WIDTH");
    lines[2] = QStringLiteral("16384,BUTTON HEIGHT");
    lines[9] = QStringLiteral("5000,BUTTON BEVEL SIZE");  // a script row fits its width: 10,000 and more
    const QString whole = work(QStringLiteral("huge.but"));
    const QString broken = work(QStringLiteral("broken.but"));
    ASSERT_TRUE(writeBytes(whole, lines.join(QStringLiteral("\r\n")).toLatin1()));
    // Keeps the first ten records, the huge sizes among them, and ends the tenth line properly, so
    // reading fails at record 11. By then the width and height are known, which shows whether
    // memory is taken before the whole template has loaded.
    ASSERT_TRUE(writeBytes(broken, (lines.mid(0, 10).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1()));
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, QByteArray("one,One\r\n")));
    struct Case {
        const char* what;
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        {"render", {"render", "-t", whole, "-o", work(QStringLiteral("x.bmp"))}, "16384 x 16384 pixels needs"},
        {"render to standard output", {"render", "-t", whole, "-o", "-"}, "16384 x 16384 pixels needs"},
        {"batch", {"batch", "-t", whole, script, "-o", work(QStringLiteral("out"))}, "row 1 ('one.bmp') was not saved: a button of"},
        {"broken template", {"render", "-t", broken, "-o", work(QStringLiteral("y.bmp"))}, "record 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("x.bmp"))));
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("out/one.bmp"))));
    // Each test runs in a process of its own: these commands are its only children.
    rusage usage{};
    // This covers only children that have ended and been waited for, so it has to come after the
    // loop. It gives the peak of the largest one, not a sum. The limit is 131,072 kilobytes; an
    // image of 16384 x 16384 at four bytes a pixel would take 1,048,576, eight times as much.
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 128 * 1024) << "kilobytes at the peak of the largest command";
}

// A caption that needs a button larger than the largest is refused with status 1, saying the
// size it would need (the button's own width for a caption too tall, not the surface's); a
// batch row or an exported button with such a caption is not written, the other rows are.
TEST_F(CommandTest, ACaptionThatDoesNotFitIsRefusedWithTheSizeItNeeds) {
    const QString wide(2500, u'W');  // far wider than 16384 pixels at 10 points
    const QString tall = QStringList(12, QStringLiteral("ab")).join(u'\n');  // taller at 1000 points
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, (QStringLiteral("short,Short\r\nlong,") + wide + QStringLiteral("\r\nend,End\r\n")).toLatin1()));
    // The sides that fit, from buttons that do: one line of the tall caption, a short caption.
    ASSERT_EQ(run({"render", "-c", "ab", "--font-size", "1000", "-o", work(QStringLiteral("ab.bmp"))}).status, 0);
    ASSERT_EQ(run({"render", "-c", "Fits", "-o", work(QStringLiteral("fits.bmp"))}).status, 0);
    // The tall caption is twelve lines of "ab", so its button should be exactly as wide as that of
    // a single "ab" at the same font size. Likewise the wide caption is one line at the default
    // size, so its button should be as high as the one for "Fits".
    const int abWidth = QImage(work(QStringLiteral("ab.bmp"))).width();
    const int lineHeight = QImage(work(QStringLiteral("fits.bmp"))).height();
    // An image that failed to load has width 0, which in the table below means "larger than the
    // largest" and would turn the expectation round without notice.
    ASSERT_GT(abWidth, 0);
    struct Case {
        const char* what;
        QStringList args;
        QString told;     // what the error says before the size
        int width, height;  // the size it names; 0: larger than the largest
    } cases[] = {
        {"render", {"render", "-c", wide, "-o", work(QStringLiteral("wide.bmp"))},
         "cannot write '" + work(QStringLiteral("wide.bmp")) + "': ", 0, lineHeight},
        {"render, too tall", {"render", "-c", tall, "--font-size", "1000", "-o", work(QStringLiteral("tall.png"))},
         "cannot write '" + work(QStringLiteral("tall.png")) + "': ", abWidth, 0},
        {"render to standard output", {"render", "-c", wide, "-o", "-"}, "cannot write the button: ", 0, lineHeight},
        {"batch", {"batch", script, "-o", work(QStringLiteral("out"))}, "row 2 ('long.bmp') was not saved: ", 0,
         lineHeight},
        {"export", {"batch", script, "--format", "png", "-o", work(QStringLiteral("web"))},
         "'long.png' was not written: ", 0, lineHeight},
    };
    const QRegularExpression size(
        QStringLiteral("the caption needs a button of (\\d+) x (\\d+) pixels, more than the largest of 16384 x 16384"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QStringLiteral("warning")), 0) << r.err.toStdString();
        EXPECT_TRUE(r.outBytes.isEmpty()) << "nothing on standard output";
        const qsizetype at = r.err.indexOf(c.told);
        ASSERT_GE(at, 0) << r.err.toStdString();
        // The match is anchored right behind the expected opening, so the size must belong to that
        // very message and not to another line of the error output.
        const QRegularExpressionMatch m = size.match(r.err, at + c.told.size(), QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
        ASSERT_TRUE(m.hasMatch()) << r.err.toStdString();
        const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
        if (c.width > 0) {
            EXPECT_EQ(w, c.width) << "the button's own width";
        } else {
            EXPECT_GT(w, 16384);
        }
        if (c.height > 0) {
            EXPECT_EQ(h, c.height);
        } else {
            EXPECT_GT(h, 16384);
        }
        EXPECT_FALSE(r.err.contains(QLatin1String("row 1"))) << "only the row that does not fit";
    }
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("wide.bmp")))) << "no button with its caption cut off";
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("tall.png"))));
    EXPECT_EQ(folderEntries(work(QStringLiteral("out"))), QStringList({"end.bmp", "short.bmp"}));
    const QStringList web = folderEntries(work(QStringLiteral("web")));
    // Looks for single names and not for the exact list, so other files the export puts beside its
    // images do not matter.
    EXPECT_TRUE(web.contains(QLatin1String("short.png")) && web.contains(QLatin1String("end.png")) &&
                !web.contains(QLatin1String("long.png")))
        << web.join(u' ').toStdString();
}

// A caption so wide that its measure would wrap around (30,000 "W" at 1000 points measure
// about 38 million pixels) is measured in full and refused, not made into a narrow button.
TEST_F(CommandTest, ACaptionTooWideToMeasureIsRefused) {
    const QString huge(30000, u'W');
    const QString out = work(QStringLiteral("huge.png"));
    const RunResult r = run({"render", "--font-size", "1000", "-c", huge, "-o", out});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    // Only the leading digits are checked. About 37.74 million pixels over 30,000 letters is some
    // 1,258 for each "W"; a measure that had wrapped would not begin like this.
    EXPECT_TRUE(r.err.contains(QLatin1String("the caption measures 3774"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

// Without a home folder the commands that need the application's folder refuse, rather than
// make it under "/"; a folder that may not be written is called read-only. The read-only
// cases run as an unprivileged user where the tests run as root (who may write anywhere).
TEST_F(CommandTest, NoHomeOrAReadOnlyFolderIsToldAsSuch) {
    const bool root = ::getuid() == 0;
    if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "no setpriv to drop root";
    QTemporaryDir base;
    // QTemporaryDir makes a folder only its owner may enter. The unprivileged user must get
    // through it to reach the script and the two folders below, so reading and entering are opened
    // to everyone.
    ASSERT_TRUE(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                       QFileDevice::ExeGroup));
    const QString readOnly = base.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    const QString script = base.filePath(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, "a,A\r\n"));
    // The script was written by the user running the tests, whose file mask may keep others out;
    // the batch that runs as another user has to read it.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ReadOther);
    struct Case {
        const char* what;
        QStringList unset;
        QStringList set;  // NAME=VALUE
        bool unprivileged;
        QStringList args;
        QString said;
    };
    const QString writable = base.filePath(QStringLiteral("w"));
    ASSERT_TRUE(QDir().mkdir(writable));
    // Qt keeps one hexadecimal digit each for owner, user, group and others, so 0x7777 grants
    // everything to everyone.
    QFile::setPermissions(writable, QFileDevice::Permissions(0x7777));
    // TESSARO_HOME is removed wherever HOME is to decide, as it would name the application folder
    // directly. The last case sets it to the writable folder instead, so that the output folder is
    // the only one that can be refused.
    const Case cases[] = {
        {"no HOME, no XDG_DATA_HOME", {"HOME", "XDG_DATA_HOME", "TESSARO_HOME"}, {}, false,
         {"render", "-o", base.filePath(QStringLiteral("a.png"))}, "neither HOME nor XDG_DATA_HOME is set"},
        {"batch without HOME", {"HOME", "XDG_DATA_HOME", "TESSARO_HOME"}, {}, false, {"batch", script},
         "neither HOME nor XDG_DATA_HOME is set"},
        {"read-only HOME", {"XDG_DATA_HOME", "TESSARO_HOME"}, {"HOME=" + readOnly}, true,
         {"render", "-o", writable + QStringLiteral("/a.png")}, "\"" + readOnly + "\" is read-only"},
        {"read-only output", {}, {"TESSARO_HOME=" + writable}, true,
         {"batch", script, "-o", readOnly}, "\"" + readOnly + "\" is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : c.unset) env.remove(name);
        // The value is everything after the first equals sign, so a path that contains another one
        // stays whole.
        for (const QString& pair : c.set) env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        QStringList args = c.args;
        QString program = QStringLiteral(TESSARO_BINARY);
        if (c.unprivileged && root) {
            // The real program becomes an argument of setpriv, so it has to go into the list
            // before the variable is overwritten below. Clearing the groups matters too: root's
            // extra groups would otherwise stay with the new user and could still grant access.
            args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + args;
            program = QStringLiteral("setpriv");
        }
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(c.said)) << err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(base.filePath(QStringLiteral("a.png"))));
    EXPECT_TRUE(QDir(readOnly).isEmpty());
}

TEST_F(CommandTest, OutputThatCannotBeWrittenEndsWithStatusOne) {
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    const QString sample = QStringLiteral(TESSARO_SOURCE_DIR "/data/Button_Templates/Blue Pill.but");
    // All of these write to standard output, as text, as a template or as an image, so each kind
    // of output has to notice the failure.
    const QStringList commands[] = {
        {QStringLiteral("--help")},
        {QStringLiteral("--version")},
        {QStringLiteral("show"), QStringLiteral("--json"), sample},
        {QStringLiteral("template"), QStringLiteral("-t"), sample, QStringLiteral("-o"), QStringLiteral("-")},
        {QStringLiteral("render"), QStringLiteral("-o"), QStringLiteral("-")},
    };
    for (const QStringList& args : commands) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        p.setProcessEnvironment(env);
        // Only standard output goes to the full device; standard error stays a pipe, so the
        // message can still be read. Buffered output may fail only when it is flushed at the end,
        // and the exit status has to reflect that too.
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(TESSARO_BINARY), args);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(p.readAllStandardError().contains("cannot write")) << args.join(u' ').toStdString();
    }
}

TEST_F(CommandTest, ControlCharactersInNamesAreShownEscapedInMessages) {
    const QString script = work(QStringLiteral("esc.txt"));
    // The name holds a terminal sequence that sets the window title: escape, "]0;", the text, then
    // the bell character. The slash after it makes the row fail, and the failure is what gets the
    // name printed.
    ASSERT_TRUE(tessaro::test::writeBytes(script, QByteArray("x\x1b]0;owned\x07/y,c\r\n")));
    // Runs the batch once plainly and once with --states, so that the messages of both ways of
    // writing buttons are checked.
    for (const QStringList& extra : {QStringList{}, QStringList{QStringLiteral("--states"), QStringLiteral("normal")}}) {
        const tessaro::test::RunResult r =
            run(QStringList{QStringLiteral("batch"), script, QStringLiteral("-o"),
                            work(QStringLiteral("out"))} +
                extra);
        EXPECT_EQ(r.status, 1);
        // The doubled backslashes stand for single ones: the message must show the four visible
        // characters \x1b in place of the one escape byte.
        EXPECT_TRUE(r.err.contains(QLatin1String("x\\x1b]0;owned\\x07/y"))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QChar(0x1b)) || r.err.contains(QChar(0x07))) << "nothing reaches the terminal raw";
    }
}
