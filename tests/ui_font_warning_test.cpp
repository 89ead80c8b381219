// The window tells of a caption's characters no installed font has in its status note: once
// when the caption comes to have them, again only when what is missing changes.

#include <gtest/gtest.h>

#include "model/form.h"
#include "support/form_fixture.h"
#include "ui/render_button.h"

using namespace tessaro;

using FormTest = tessaro::test::FormFixture;

TEST_F(FormTest, TheStatusNoteTellsOfCharactersNoFontHasOnce) {
    QStringList notes;
    form.statusNote.connect([&notes](const frmTessaro::StatusNote& n) { notes << n.text; });
    const struct {
        std::u32string caption;
        const char* note;  // empty: no new note
    } steps[] = {
        {U"About Us", ""},
        {U"Go \uE000", "The caption 'Go \uE000' has U+E000, which no installed font has: it is drawn as a box"},
        {U"Go \uE000", ""},
        {U"Go! \uE000", "The caption 'Go! \uE000' has U+E000, which no installed font has: it is drawn as a box"},
        {U"\u0645\u0631\u062d\u0628\u0627 \u05e9\u05dc\u05d5\u05dd", ""},
        {U"Go \uE000", "The caption 'Go \uE000' has U+E000, which no installed font has: it is drawn as a box"},
    };
    for (const auto& s : steps) {
        notes.clear();
        form.TextOnButton.setText(QString::fromUcs4(s.caption.data(), static_cast<qsizetype>(s.caption.size())));
        RenderButton(form);
        const QString expected = QString::fromUtf8(s.note);
        EXPECT_EQ(notes, expected.isEmpty() ? QStringList{} : QStringList{expected}) << s.note;
    }
}
