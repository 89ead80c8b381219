#include "ui/window_locale.h"

namespace tessaro {

namespace {

QLocale& heldLocale() {
    static QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator);
        return c;
    }();
    return locale;
}

}  // namespace

const QLocale& windowLocale() {
    return heldLocale();
}

void setWindowLocale(const QLocale& locale) {
    QLocale held = locale;
    // Pixel counts and zoom steps read as they are typed, without a thousands separator.
    held.setNumberOptions(QLocale::OmitGroupSeparator);
    heldLocale() = held;
}

QString shownNumber(const QString& text) {
    const QString point = windowLocale().decimalPoint();
    if (point == QLatin1String(".")) return text;
    QString out = text;
    return out.replace(u'.', point);
}

QString shownNumber(double value) {
    return shownNumber(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

}  // namespace tessaro
