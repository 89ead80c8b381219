#pragma once
// gui: the window's language. The window's texts are written in English and go through Qt's
// translation system; the translations of the program (translations/*.ts, built into the
// program) and Qt's own (qtbase_*.qm, for the standard dialogs and buttons) are installed for
// the language the desktop asks for. Only the window does this: the commands stay English.

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

#include "export/variants.h"

class QTranslator;

namespace tessaro {

// The languages the program is translated into, as language codes ("de").
const QStringList& translatedLanguages();

// The language tags the desktop asks for, most wanted first: the entries of LANGUAGE, then the
// first set of LC_ALL, LC_MESSAGES and LANG ("de_DE.UTF-8").
QStringList desktopLanguages(const QProcessEnvironment& env);

// The translated language the window speaks: the first tag of desktopLanguages() that is
// either English (or C/POSIX), for which it is empty, or one of translatedLanguages(). Empty,
// English, where none is.
QString windowLanguage(const QProcessEnvironment& env);

// The locale the window writes its numbers in: the first set of LC_ALL, LC_NUMERIC and LANG;
// C where none is.
QLocale desktopNumberLocale(const QProcessEnvironment& env);

// The window's language while it lives: for a translated language, its translators installed
// in the application and the number locale set (ui/window_locale.h, and Qt's default locale for
// its own widgets); on destruction all is as before. A window in English changes nothing: its
// texts and numbers stay as the English has them.
class WindowLanguage {
  public:
    explicit WindowLanguage(
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    // The language installed ("de"); empty for English.
    QString language() const { return language_; }

  private:
    QString language_;
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
    QLocale previousDefault_;
};

// The language of the WindowLanguage alive now ("de"); empty for English or when there is none.
QString installedLanguage();

// A caption of the form (model/form.h) as the window shows it: translated where the form
// marks it for translation, as it is otherwise (names of files and fonts).
QString formText(const QString& caption);

// A state's name as the window shows it ("hover").
QString shownStateName(ButtonState state);

}  // namespace tessaro
