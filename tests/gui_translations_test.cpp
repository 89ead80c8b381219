// The window in the desktop's language: which language the environment asks for, the window's
// menus, dialogs and Qt's own buttons in it, the numbers it shows in the locale's form, and the
// exact English texts wherever no translation applies.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "gui/export_dialog.h"
#include "gui/help_window.h"
#include "gui/main_window.h"
#include "gui/translations.h"
#include "imagefx/contrast.h"
#include "model/form_fields.h"
#include "support/ts_file.h"
#include "ui/handlers.h"
#include "ui/window_locale.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

// The list starts from an empty QProcessEnvironment rather than the system's, so the machine's own
// LANG or LC_ALL can't decide a case. A variable left out of `vars` is therefore unset. If a name
// is listed twice, the later value wins.
QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
    QProcessEnvironment env;
    for (const auto& [name, value] : vars) env.insert(QLatin1String(name), QLatin1String(value));
    return env;
}

// The translation of `source` in `context` in the language's file.
QString translated(const QString& language, const char* context, const char* source) {
    // Each language's file is read once per process and kept in the static map. A read that gives
    // no messages leaves the entry empty, so the next call tries again.
    static std::map<QString, std::vector<TsMessage>> files;
    auto& file = files[language];
    if (file.empty())
        file = readTsFile(
            QStringLiteral(TESSARO_SOURCE_DIR "/translations/tessaro_%1.ts").arg(language));
    // The first message matching both context and source wins, whether or not its translation is
    // marked finished.
    for (const TsMessage& m : file)
        if (m.context == QLatin1String(context) && m.source == QString::fromUtf8(source))
            return m.translation;
    // No match gives an empty string and no failure of its own. A misspelt context or source shows
    // up only when the caller compares the result with a text that isn't empty.
    return {};
}

// The window as a user starts it, its form started.
struct StartedWindow {
    // The members are declared in the order they need one another: the form takes the platform,
    // and the window takes both. They are destroyed in reverse. StartUp runs last, once the
    // handlers and the main window are in place. Tests that want a language build their
    // WindowLanguage before this struct, so that the widgets are created under it and gone before
    // it ends.
    QtPlatform platform;
    frmTessaro form{platform};
    MainWindow window{form, platform};
    StartedWindow() {
        attachHandlers(form);
        platform.setMainWindow(&window);
        StartUp(form);
    }
};

// Every text the window and its children show: titles, menus, buttons, labels, tooltips and
// accessible names, by object and kind.
std::map<QString, QString> shownTexts(QWidget* window) {
    std::map<QString, QString> out;
    int unnamed = 0;
    // Keys read class/name/kind. An object without a name takes the next number at each call, not
    // one number for good: an unnamed QLabel met when the counter stands at 4 gives QLabel/5/tip,
    // QLabel/6/name and QLabel/7/text. Two windows therefore give the same keys only if they hold
    // the same children in the same order. Objects that share class and name share a key, and the
    // last one's text stays.
    const auto key = [&unnamed](const QObject* o, const char* kind) {
        const QString name =
            o->objectName().isEmpty() ? QString::number(++unnamed) : o->objectName();
        return QLatin1String(o->metaObject()->className()) + u'/' + name + u'/' +
               QLatin1String(kind);
    };
    out[key(window, "title")] = window->windowTitle();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        out[key(w, "tip")] = w->toolTip();
        out[key(w, "name")] = w->accessibleName();
        // These four classes don't derive from one another, so at most one cast succeeds and a
        // widget has at most one "text" entry.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out[key(w, "text")] = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) out[key(w, "text")] = l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) out[key(w, "text")] = g->title();
        if (auto* m = qobject_cast<QMenu*>(w)) out[key(w, "text")] = m->title();
    }
    // Actions are QObjects but not widgets, so the loop above passes them by. Menu items and other
    // actions need this search of their own.
    for (QAction* a : window->findChildren<QAction*>()) out[key(a, "text")] = a->text();
    return out;
}

QStringList menuTitles(MainWindow& window) {
    QStringList out;
    for (QAction* a : window.menuBar()->actions()) out << a->text();
    return out;
}

// The contrast of the started design as the English window writes it ("16.74:1").
QString startedRatio(frmTessaro& form) {
    return ratioText(captionContrast(takeDesign(form)).textOnFace);
}

}  // namespace

// The cases go from one variable to several that disagree. A list in LANGUAGE is read from the
// left: "pt_BR:es:de" passes over pt_BR and stops at es, while "en_GB:de" stops at once, because
// English counts as a match and de is never reached. "pt:it" offers nothing usable, so the choice
// falls back to LANG, here fr.
TEST(WindowLanguage, FollowsLanguageThenLcAllThenLcMessagesThenLang) {
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> env;
        const char* language;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "es_ES.UTF-8"}}, "es"},
        {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {{{"LANG", "es_MX"}}, "es"},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "en_US.UTF-8"}}, ""},
        {{}, ""},
        // A language without a translation is English.
        {{{"LANG", "pt_BR.UTF-8"}}, ""},
        {{{"LANG", "ar_EG.UTF-8"}}, ""},
        // LC_MESSAGES over LANG, LC_ALL over both.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}},
         "es"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, ""},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de"},
        // LANGUAGE over all of them, its first entry that is English or translated.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}, {"LANGUAGE", "fr"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:es:de"}}, "es"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, ""},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "pt:it"}}, "fr"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de_CH"}}, "de"},
    };
    // The cases have no names, so a failure prints the variables that make up its environment.
    for (const auto& c : cases) {
        const QProcessEnvironment env = environment(c.env);
        EXPECT_EQ(windowLanguage(env), QLatin1String(c.language))
            << env.toStringList().join(u' ').toStdString();
    }
}

// Numbers are looked up apart from the language, so the two can differ. With LANG=en_US and a
// German LANGUAGE the texts turn German, as the last case of the test above shows, yet the decimal
// sign here stays a point. LC_NUMERIC overrides LANG in both directions, and LC_ALL=C beats a
// German LC_NUMERIC.
TEST(WindowLanguage, NumbersFollowLcAllThenLcNumericThenLang) {
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> env;
        const char* point;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, ","},
        {{{"LANG", "fr_FR.UTF-8"}}, ","},
        {{{"LANG", "es_ES.UTF-8"}}, ","},
        {{{"LANG", "en_US.UTF-8"}}, "."},
        {{{"LANG", "C"}}, "."},
        {{}, "."},
        {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, ","},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "."},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, "."},
        // The language alone does not change the numbers.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, "."},
    };
    for (const auto& c : cases) {
        const QProcessEnvironment env = environment(c.env);
        EXPECT_EQ(desktopNumberLocale(env).decimalPoint(), QLatin1String(c.point))
            << env.toStringList().join(u' ').toStdString();
    }
}

TEST(WindowLanguage, UnderEachLanguageTheWindowQtsButtonsAndNumbersSpeakIt) {
    for (const char* tag : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        SCOPED_TRACE(tag);
        // Lives for one pass of the loop and outlives the window declared after it. The next tag
        // then starts without the previous language in force.
        const WindowLanguage language(environment({{"LANG", tag}}));
        // Two characters are enough because the tags used here all begin with a two-letter code:
        // "de_DE.UTF-8" gives "de", which also names the translation file.
        const QString code = QString::fromLatin1(tag).left(2);
        ASSERT_EQ(language.language(), code);
        StartedWindow w;

        // The menu bar, as the translation gives it and not as in English.
        const QStringList expected{
            translated(code, "MainWindow", "&File"), translated(code, "MainWindow", "&Edit"),
            translated(code, "MainWindow", "&View"), translated(code, "MainWindow", "&About"),
            translated(code, "MainWindow", "&Help")};
        EXPECT_EQ(menuTitles(w.window), expected);
        // Guards the comparison above: if the file gave "&File" back unchanged, an untranslated
        // menu bar could pass it.
        EXPECT_NE(expected.first(), QStringLiteral("&File"));
        // The form's controls and the frames.
        auto* save = w.window.findChild<QPushButton*>(QStringLiteral("Command1"));
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->text(), translated(code, "frmTessaro", "Save Template"));
        const auto frames = w.window.findChildren<QGroupBox*>();
        ASSERT_FALSE(frames.isEmpty());
        // Relies on the order of the window's children. A group box created ahead of the settings
        // frame would become the first and fail this check.
        EXPECT_EQ(frames.first()->title(), translated(code, "MainWindow", "Button Settings"));
        // Tool tips and accessible names.
        auto* width = w.window.findChild<QWidget*>(QStringLiteral("WidthText"));
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(width->accessibleName(), translated(code, "AccessibleNames", "Width"));
        EXPECT_EQ(
            save->toolTip(),
            translated(code, "ToolTips", "Save the design as a template file (.but). Ctrl+S."));

        // The contrast readout with the locale's decimal comma.
        auto* contrast = w.window.findChild<QLabel*>(QStringLiteral("ContrastLabel"));
        ASSERT_NE(contrast, nullptr);
        // ratioText keeps the decimal point even under this language, which the next assertion
        // makes sure of. Without a point to replace, the expected text would silently stay in the
        // English form. "16.74:1" becomes "16,74:1" and is then put in place of %1 in the
        // translated text.
        const QString english = startedRatio(w.form);
        ASSERT_TRUE(english.contains(u'.')) << english.toStdString();
        const QString shown = QString(english).replace(u'.', u',');
        EXPECT_EQ(contrast->text(), translated(code, "Window", "Contrast %1").arg(shown));

        // Qt's own standard buttons, as the unsaved-changes question shows them.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // These captions come from Qt's translations, not from the project's files, so there is no
        // text to look up and the test asks only that they differ from English. The ampersand is
        // taken out first; otherwise "&Save" would count as different from "Save" without being
        // translated.
        for (auto [button, englishText] :
             {std::pair{QMessageBox::Save, "Save"}, std::pair{QMessageBox::Discard, "Discard"},
              std::pair{QMessageBox::Cancel, "Cancel"}})
            EXPECT_NE(box.button(button)->text().remove(u'&'), QLatin1String(englishText));

        // Export for Web: its title, its buttons and its check boxes.
        ExportDialog dialog(w.form, WebExportRequest{});
        EXPECT_EQ(dialog.windowTitle(), translated(code, "ExportDialog", "Export for Web"));
        auto* start = dialog.findChild<QPushButton*>(QStringLiteral("exportStart"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->text(), translated(code, "ExportDialog", "Export"));
        // The state's word is filed under the ButtonState context, not ExportDialog. The context
        // is part of the lookup, so asking for it under the dialog's name would not find this
        // message.
        auto* hover = dialog.findChild<QAbstractButton*>(QStringLiteral("exportState-hover"));
        ASSERT_NE(hover, nullptr);
        EXPECT_EQ(hover->text(), translated(code, "ButtonState", "hover"));
    }
    // Gone, the window is English again, numbers and all.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "&File"), QStringLiteral("&File"));
    // The last WindowLanguage ended with the loop, so its end must have undone both the texts and
    // the number format. Later tests depend on this: the next one takes its English texts from a
    // window built with no WindowLanguage at all.
    EXPECT_EQ(windowLocale().decimalPoint(), QStringLiteral("."));
}

TEST(WindowLanguage, UnderEnglishOrCEveryTextIsTheEnglishByteForByte) {
    // The reference window is built and destroyed in a block of its own, before any language
    // object exists, so its texts are those of the sources.
    std::map<QString, QString> english;
    {
        StartedWindow w;
        english = shownTexts(&w.window);
        EXPECT_EQ(w.window.findChild<QLabel*>(QStringLiteral("ContrastLabel"))->text(),
                  QStringLiteral("Contrast ") + startedRatio(w.form));
    }
    // Keeps the comparison from passing on a nearly empty collection, should the search for
    // children stop finding them.
    ASSERT_GT(english.size(), 100u);
    for (const char* tag : {"C", "C.UTF-8", "POSIX", "en_US.UTF-8", "en_GB.UTF-8", "pt_BR.UTF-8"}) {
        SCOPED_TRACE(tag);
        const WindowLanguage language(environment({{"LANG", tag}}));
        EXPECT_TRUE(language.language().isEmpty());
        StartedWindow w;
        const std::map<QString, QString> shown = shownTexts(&w.window);
        // Equal sizes together with every English key being found mean the key sets are identical,
        // so a text that appears only under one tag fails too.
        ASSERT_EQ(shown.size(), english.size());
        for (const auto& [what, text] : english) {
            const auto it = shown.find(what);
            ASSERT_NE(it, shown.end()) << what.toStdString();
            EXPECT_EQ(it->second, text) << what.toStdString();
        }
        // The typos of the English stand as they are.
        EXPECT_EQ(w.window.findChild<QLabel*>(QStringLiteral("ButtonTempLabel"))->text(),
                  QStringLiteral("Welome.but"));
    }
}

TEST(WindowLanguage, EveryCaptionOfTheFormIsShownTranslated) {
    // The controls the form gives a caption, by name, with their English captions.
    std::map<QString, QString> english;
    {
        StartedWindow w;
        for (QWidget* c : w.window.findChildren<QWidget*>()) {
            const QString name = c->objectName();
            if (!name.startsWith(QLatin1String("Check")) &&
                !name.startsWith(QLatin1String("Command")) &&
                !name.startsWith(QLatin1String("ShapeOpt")) &&
                !name.startsWith(QLatin1String("Label1_")))
                continue;
            if (auto* b = qobject_cast<QAbstractButton*>(c)) english[name] = b->text();
            // Labels carry an ampersand that the form's caption lacks: "&Width" on screen is
            // "Width" in the frmTessaro context. It is removed here to get the source text, and
            // again from the translated label before comparing. Button texts are used as they
            // stand.
            if (auto* l = qobject_cast<QLabel*>(c)) english[name] = l->text().remove(u'&');
        }
    }
    ASSERT_GE(english.size(), 30u);
    for (const char* code : {"de", "fr", "es"}) {
        SCOPED_TRACE(code);
        const WindowLanguage language(environment({{"LANG", code}}));
        StartedWindow w;
        for (const auto& [name, text] : english) {
            QWidget* c = w.window.findChild<QWidget*>(name);
            ASSERT_NE(c, nullptr) << name.toStdString();
            QString shown;
            if (auto* b = qobject_cast<QAbstractButton*>(c)) shown = b->text();
            if (auto* l = qobject_cast<QLabel*>(c)) shown = l->text().remove(u'&');
            const QString expected =
                translated(QLatin1String(code), "frmTessaro", text.toUtf8().constData());
            // An empty result means the language's file has no message for this caption. Stopping
            // here names the caption at fault.
            ASSERT_FALSE(expected.isEmpty()) << name.toStdString() << ": " << text.toStdString();
            EXPECT_EQ(shown, expected) << name.toStdString();
            // Each caption must also differ from its English in all three languages. A new caption
            // that is spelt the same in one of them would fail here even with a finished
            // translation.
            EXPECT_NE(shown, text) << name.toStdString();
        }
    }
}

TEST(WindowLanguage, EachMenuUnderlinesEveryLetterOnce) {
    // The menu bar and each menu in it: no two items share their underlined letter (the zoom
    // steps underline their first digit).
    const auto letters = [](QWidget* menu) {
        // Letters are compared without case, so "&File" and a text marking a small f both land
        // under f. Only the first ampersand of a text counts, and items without one, separators
        // among them, are passed over.
        std::map<QChar, QStringList> out;
        for (QAction* a : menu->actions()) {
            const QString text = a->text();
            const qsizetype amp = text.indexOf(u'&');
            if (amp < 0 || amp + 1 >= text.size() || !text[amp + 1].isLetter()) continue;
            out[text[amp + 1].toLower()] << text;
        }
        return out;
    };
    for (const char* tag : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        SCOPED_TRACE(tag);
        const WindowLanguage language(environment({{"LANG", tag}}));
        StartedWindow w;
        QList<QWidget*> menus{w.window.menuBar()};
        // A menu that is a child of the bar is found by both searches, which merely checks it
        // twice. Letters are collected per menu, so the same letter in two different menus is no
        // clash.
        for (QMenu* m : w.window.menuBar()->findChildren<QMenu*>()) menus << m;
        for (QMenu* m : w.window.findChildren<QMenu*>()) menus << m;
        ASSERT_GE(menus.size(), 5);
        for (QWidget* menu : menus)
            for (const auto& [letter, items] : letters(menu))
                EXPECT_EQ(items.size(), 1)
                    << QString(letter).toStdString() << ": " << items.join(u' ').toStdString();
    }
}

TEST(WindowLanguage, TheMenuBarAndTheLabelsUnderlineEveryLetterOnce) {
    // Alt and a letter goes to one place of the main window: a menu or the control a label
    // names; in English the labels keep the letters they always had.
    const std::map<std::string, QString> english{
        {"Label1_13", QStringLiteral("&Width")}, {"Label1_7", QStringLiteral("&Bevel Size")}};
    for (const char* tag : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        SCOPED_TRACE(tag);
        const WindowLanguage language(environment({{"LANG", tag}}));
        StartedWindow w;
        // One map serves the bar and the labels together, because Alt works across the whole
        // window. In English the bar takes f, e, v, a and h, "&Width" adds w and "&Bevel Size"
        // adds b; a label marking h would put two texts under h and fail.
        std::map<QChar, QStringList> letters;
        const auto add = [&letters](const QString& text) {
            const qsizetype amp = text.indexOf(u'&');
            if (amp >= 0 && amp + 1 < text.size() && text[amp + 1].isLetter())
                letters[text[amp + 1].toLower()] << text;
        };
        for (QAction* a : w.window.menuBar()->actions()) add(a->text());
        int labels = 0;
        // Qt gives a label's underlined letter an effect only when the label has a buddy to pass
        // the focus to, so other labels are left out.
        for (QLabel* l : w.window.findChildren<QLabel*>())
            if (l->buddy() && l->text().contains(u'&')) {
                add(l->text());
                ++labels;
            }
        EXPECT_GE(labels, 4);
        for (const auto& [letter, texts] : letters)
            EXPECT_EQ(texts.size(), 1) << QString(letter).toStdString() << ": "
                                       << texts.join(u' ').toStdString();
        if (std::string(tag) == "C")
            for (const auto& [name, text] : english) {
                auto* label = w.window.findChild<QLabel*>(QString::fromStdString(name));
                ASSERT_NE(label, nullptr) << name;
                EXPECT_EQ(label->text(), text);
            }
    }
}

TEST(WindowLanguage, TheHelpSaysInTheLanguageThatItIsInEnglish) {
    // showHelp is given no parent and its result is only tested for success, so the note is looked
    // for by object name among the application's top-level widgets.
    const auto note = []() -> QLabel* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* label = top->findChild<QLabel*>(QStringLiteral("helpLanguageNote")))
                return label;
        return nullptr;
    };
    for (const char* code : {"de", "fr", "es"}) {
        SCOPED_TRACE(code);
        const WindowLanguage language(environment({{"LANG", code}}));
        ASSERT_TRUE(showHelp(nullptr)) << "the help page is found";
        QLabel* label = note();
        ASSERT_NE(label, nullptr);
        // No translated page ships, so the English one is shown with the note.
        EXPECT_TRUE(findHelpFile(QLatin1String(code)).isEmpty());
        // isVisibleTo asks whether the label would show if its window did, so the answer doesn't
        // depend on the window being on screen.
        EXPECT_TRUE(label->isVisibleTo(label->window()));
        EXPECT_EQ(label->text(),
                  translated(QLatin1String(code), "HelpWindow", "This help is in English."));
    }
    ASSERT_TRUE(showHelp(nullptr));
    // In English the label must still exist and merely be hidden; a missing label would fail here
    // rather than pass as an absent note.
    ASSERT_NE(note(), nullptr);
    EXPECT_FALSE(note()->isVisibleTo(note()->window()))
        << "in English the page says nothing of its language";
}
