#pragma once
// ui: the locale the window writes its numbers in (the contrast, sizes, zoom). The C locale
// until the window sets its own from the desktop; the commands never do, so that whatever they
// print keeps the point. Templates and scripts never go through it: their formats fix the point.

#include <QLocale>
#include <QString>

namespace tessaro {

const QLocale& windowLocale();
void setWindowLocale(const QLocale& locale);

// A number as the window shows it: `text` as the program writes it everywhere else ("16.74"),
// with the window locale's decimal separator for the point.
QString shownNumber(const QString& text);
QString shownNumber(double value);

}  // namespace tessaro
