#pragma once
// export: text and numbers as they stand in the SVG, HTML and CSS the export writes.

#include <QString>

namespace tessaro {

// Text for XML and HTML, in content and in quoted attributes: & < > " ' escaped, and the
// characters a document cannot hold (control characters, U+FFFE, U+FFFF) left out. Tabs stay;
// line feeds stay when `keepLineFeeds` (a caption's lines in a pre-formatted element).
QString markupText(const QString& s, bool keepLineFeeds = false);

// A text as a CSS string between `quote`s (" or '), as buttons.css and the SVG's font family
// write it: the quote and \ escaped by a backslash, control characters and < as hexadecimal
// escapes ("\a ", "\3c "), so that the string ends where it should and never closes an
// element it is written in; everything else as it is. The markup's own escaping comes on top
// where the string stands in an attribute.
QString cssString(const QString& s, QChar quote = u'"');

// A number as SVG and CSS write it: rounded to `places` decimals, no trailing zeros, never
// "-0".
QString decimalText(double v, int places);

}  // namespace tessaro
