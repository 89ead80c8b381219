#pragma once
// The page that shows an exported set working: index.html and buttons.css in the export's
// folder, every button a link with its states through :hover and :active and a disabled
// example, its scales through srcset, on a light and on a dark background.

#include <QString>
#include <vector>

#include "export/web_export.h"

namespace tessaro {

QString sheetCss(const std::vector<ButtonExport>& buttons, const ExportChoices& choices);
QString sheetHtml(const std::vector<ButtonExport>& buttons, const ExportChoices& choices);

// Writes both files; false with the reason when one could not be written.
bool writeWebSheet(const QString& folder, const std::vector<ButtonExport>& buttons,
                   const ExportChoices& choices, QString* why);

}  // namespace tessaro
