#pragma once
// export: text as it stands in the SVG and HTML the export writes.

#include <QString>

namespace tessaro {

// Text for XML and HTML, in content and in quoted attributes: & < > " ' escaped, and the
// characters a document cannot hold (control characters, U+FFFE, U+FFFF) left out. Tabs stay;
// line feeds stay when `keepLineFeeds` (a caption's lines in a pre-formatted element).
QString markupText(const QString& s, bool keepLineFeeds = false);

}  // namespace tessaro
