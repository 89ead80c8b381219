// The window's own saves onto things that are not regular files: a device is written into,
// never replaced; a link planted where the scratch files live is never written through.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "io/files.h"
#include "support/started_form.h"
#include "ui/file_actions.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

mode_t kindOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

}  // namespace

TEST(SafeSave, WindowSavesOntoDevices) {
    struct Case {
        const char* path;
        bool saved;
    };
    for (const Case& c : {Case{"/dev/null", true}, Case{"/dev/full", false}}) {
        SCOPED_TRACE(c.path);
        StartedForm s;
        s.platform.fileAnswers = {QString::fromLatin1(c.path)};
        s.platform.messageAnswers = {MsgResult::Cancel};
        EXPECT_EQ(SaveCurrentButtonAsBmp(s.form).done, c.saved);
        s.platform.fileAnswers = {QString::fromLatin1(c.path)};
        EXPECT_EQ(SaveTemplate(s.form).done, c.saved);
        EXPECT_EQ(kindOf(QString::fromLatin1(c.path)), static_cast<mode_t>(S_IFCHR));
    }
}

// Links planted in the application folder under the scratch files' names, and links planted
// inside the private scratch folder itself, are never written through by a render that uses
// both scratch files (caption burn-in and smoothing).

TEST(ScratchFile, PlantedLinksAreNeverWrittenThrough) {
    StartedForm s;
    const QString victim = s.file(QStringLiteral("victim.txt"));
    ASSERT_TRUE(writeBytes(victim, "keep"));
    for (const char* name : {"Temp.txt", "Temp2.bmp"})
        ASSERT_TRUE(QFile::link(victim, s.file(QString::fromLatin1(name))));
    const QString caption = s.platform.scratchFile(QStringLiteral("Temp.txt")).valueOr({}).path;
    const QString bitmap = s.platform.scratchFile(QStringLiteral("Temp2.bmp")).valueOr({}).path;
    ASSERT_FALSE(caption.isEmpty());
    QFile::remove(caption);
    QFile::remove(bitmap);
    ASSERT_TRUE(QFile::link(victim, caption));
    ASSERT_TRUE(QFile::link(victim, bitmap));

    s.form.Check2.setValue(1);  // smoothing writes Temp2.bmp
    s.platform.fileAnswers = {s.file(QStringLiteral("out.bmp"))};
    s.platform.messageAnswers = {MsgResult::Ok, MsgResult::Cancel};
    const FileOutcome saved = SaveCurrentButtonAsBmp(s.form);
    EXPECT_FALSE(saved.done) << "a button whose scratch files are links is refused";
    EXPECT_EQ(readBytes(victim), QByteArray("keep"));
    EXPECT_EQ(kindOf(s.file(QStringLiteral("Temp.txt"))), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(kindOf(caption), static_cast<mode_t>(S_IFLNK));
}
