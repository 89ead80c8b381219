#pragma once
// export: which way a page and a caption run, for the dir attributes of the pages and buttons.

#include <QString>

namespace tessaro {

// Whether a language tag (as --lang takes it) names a language written right to left: Arabic,
// Hebrew, Persian or Urdu (ar, he, fa, ur), with any region or script after it (ar-EG, fa-IR);
// the tag's case does not matter.
bool rightToLeftLanguage(const QString& tag);

// Whether a caption runs right to left: its first letter of a strong direction is of a
// right-to-left script (Arabic, Hebrew, ...).
bool rightToLeftText(const QString& text);

}  // namespace tessaro
