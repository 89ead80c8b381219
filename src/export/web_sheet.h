#pragma once
// The files that show an exported set working, in the export's folder:
//   index.html (with the page): every button in every format written, the formats side by side,
//     its states through :hover and :active and a disabled example, its scales through srcset,
//     on a light and on a dark background;
//   buttons.css (with the page or the CSS format): the image buttons' state rules for the page
//     and the CSS buttons' rules;
//   buttons.html (with the CSS format): every CSS button's HTML;
//   buttons.json (always): the manifest, every row with its files (docs/buttons.schema.json),
//     each with its size and SHA-256.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "base/status.h"
#include "raster/memory_budget.h"
#include "export/folder_files.h"
#include "export/text_pieces.h"
#include "export/web_export.h"

namespace tessaro {

QString sheetCss(const std::vector<ButtonExport>& buttons, const ExportChoices& choices);
QString sheetHtml(const std::vector<ButtonExport>& buttons, const ExportChoices& choices);

// The manifest: the choices, every row's name, caption, link, size and files (state, scale,
// format, size, bytes, sha256), and the set's own files written before it.
QByteArray manifestJson(const std::vector<ButtonExport>& buttons, const ExportChoices& choices,
                        const std::vector<SetFile>& setFiles);
// The same text given a few rows a piece, for writing it without holding it whole. It reads
// the three lists as it goes: they must outlast it.
using ManifestPieces = FilePieces;
ManifestPieces manifestPieces(const std::vector<ButtonExport>& buttons, const ExportChoices& choices,
                              const std::vector<SetFile>& setFiles);

// Stages the set's files the choices ask for but the manifest (sheets, buttons.css,
// buttons.html, index.html), adding each to `written` (those written before a failure too),
// the sheets' memory held on `budget`; the failure, with its reason, when one could not be made.
Status writeWebSheet(StagedSet& staged, const std::vector<ButtonExport>& buttons,
                     const ExportChoices& choices, MemoryBudget& budget, std::vector<SetFile>& written);

}  // namespace tessaro
