#pragma once
// How numbers travel through text boxes: the reader takes the leading decimal number of a text
// (text that does not begin with one reads as 0); the writer gives the shortest plain decimal
// form with a point (137, 68.5).

#include <QString>
#include <optional>

namespace tessaro {

double readNumber(const QString& text);
// The number a text holds when it is a finite decimal number and nothing else (blanks around
// it allowed); nothing otherwise.
std::optional<double> numberText(const QString& text);
QString writeNumber(double value);
// Shortest form of a 32-bit float, for positions and font sizes (8.5, 9.75).
QString writeNumber(float value);

}  // namespace tessaro
