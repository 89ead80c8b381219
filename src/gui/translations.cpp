/*
 * Turns the desktop's locale variables into one language and puts it in force for as long as a
 * WindowLanguage object lives. The variables become a list of tags, the tags are matched against
 * the translated languages, and the constructor installs the translators and number locales for
 * the result. The language in force is also kept in a function-local static that
 * installedLanguage() reads, so the code counts on one translated WindowLanguage at a time.
 * formText() and shownStateName() look their texts up at each call and so follow the translators
 * installed at that moment.
 */
#include "gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/window_locale.h"

namespace tessaro {

namespace {

// "de_DE.UTF-8@euro" without its character set and modifier: "de_DE".
QString localeName(const QString& tag) {
    return tag.section(u'.', 0, 0).section(u'@', 0, 0);
}

// The first of the variables that is set and not empty.
QString firstSet(const QProcessEnvironment& env, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QString value = env.value(QLatin1String(name));
        if (!value.isEmpty()) return value;
    }
    return {};
}

// The language of the WindowLanguage alive now.
QString& liveLanguage() {
    static QString language;
    return language;
}

// An empty name counts as C too, which is how desktopNumberLocale() ends at the C locale when none
// of its variables is set.
bool isCLocale(const QString& name) {
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

}  // namespace

const QStringList& translatedLanguages() {
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("fr"),
                                       QStringLiteral("es")};
    return languages;
}

QStringList desktopLanguages(const QProcessEnvironment& env) {
    QStringList tags = env.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    if (const QString locale = firstSet(env, {"LC_ALL", "LC_MESSAGES", "LANG"}); !locale.isEmpty())
        tags << locale;
    return tags;
}

QString windowLanguage(const QProcessEnvironment& env) {
    for (const QString& tag : desktopLanguages(env)) {
        const QString name = localeName(tag);
        // English or C ends the search instead of being skipped: "en:de" gives an empty result,
        // while "it:de_AT" passes over "it" and gives "de".
        if (isCLocale(name)) return {};
        const QString language = name.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
        if (language == QLatin1String("en")) return {};
        if (translatedLanguages().contains(language)) return language;
    }
    return {};
}

QLocale desktopNumberLocale(const QProcessEnvironment& env) {
    const QString name = localeName(firstSet(env, {"LC_ALL", "LC_NUMERIC", "LANG"}));
    if (isCLocale(name)) return QLocale::c();
    return QLocale(name);
}

// QLocale() yields the default locale in force, so it has to be saved here, before the body
// replaces it.
WindowLanguage::WindowLanguage(const QProcessEnvironment& env) : previousDefault_(QLocale()) {
    // A window left in English shows every text as the English has it, numbers with their
    // point included.
    const QString language = windowLanguage(env);
    if (language.isEmpty()) return;
    language_ = language;
    QLocale numbers = desktopNumberLocale(env);
    setWindowLocale(numbers);
    // Set only after setWindowLocale() was called, so it concerns Qt's default locale: a German
    // 1234.5 is written 1234,5 and not 1.234,5.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(numbers);
    liveLanguage() = language;
    own_ = std::make_unique<QTranslator>();
    // A translator that fails to load is dropped, so a non-null pointer means an installed one, as
    // the destructor assumes.
    if (own_->load(QStringLiteral(":/i18n/tessaro_%1.qm").arg(language)))
        QCoreApplication::installTranslator(own_.get());
    else
        own_.reset();
    // Qt's own texts: the standard buttons and dialogs.
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QStringLiteral("qtbase_%1").arg(language),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_.get());
    else
        qt_.reset();
}

WindowLanguage::~WindowLanguage() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (own_) QCoreApplication::removeTranslator(own_.get());
    if (language_.isEmpty()) return;
    setWindowLocale(QLocale::c());
    QLocale::setDefault(previousDefault_);
    liveLanguage().clear();
}

QString installedLanguage() {
    return liveLanguage();
}

QString formText(const QString& caption) {
    return QCoreApplication::translate("frmTessaro", caption.toUtf8().constData());
}

QString shownStateName(ButtonState state) {
    // The macro only marks the words for the translation tools; the lookup happens below. A name
    // from stateName() that is not in this list is returned untranslated.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("ButtonState", "normal"), QT_TRANSLATE_NOOP("ButtonState", "hover"),
        QT_TRANSLATE_NOOP("ButtonState", "pressed"), QT_TRANSLATE_NOOP("ButtonState", "disabled")};
    const QString name = stateName(state);
    for (const char* n : names)
        if (name == QLatin1String(n)) return QCoreApplication::translate("ButtonState", n);
    return name;
}

}  // namespace tessaro
