#pragma once
// export: the set's images packed into one sheet a format and scale (buttons.png,
// buttons@2x.png, buttons.webp, ...), each button a row and each state a column, with the CSS
// that shows each button's state from the sheet by background-position. A scale's sheet is
// exactly that many times the 1x sheet, so one set of positions serves every scale.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

#include "base/status.h"
#include "raster/memory_budget.h"
#include "export/web_export.h"

namespace tessaro {

// The sheet's file name: "buttons.png", "buttons@2x.webp".
QString spriteFileName(const QString& format, int scale);

// The formats a sprite is made in: those of the choices written from pixels.
QStringList spriteFormats(const ExportChoices& choices);

// Where a button's state lies in the sheet at 1x, and the sheet's size at 1x. A button or
// state that was not written has no place (x < 0).
struct SpriteLayout {
    QSize size;
    std::vector<std::vector<QPoint>> places;  // [button][index of the state in choices.states]
};
SpriteLayout spriteLayout(const std::vector<ButtonExport>& buttons, const ExportChoices& choices);

// The longest side a sheet may have in a format: WebP's 16,383 pixels, or the surface's.
int spriteSideLimit(const QString& format);

// The memory a sheet of this size takes while it is made: its pixels and the opaque copy it may
// be turned into, four bytes a pixel each.
qint64 spriteMemory(QSize size);

// Whether the sheets of buttons of these sizes at 1x (one a row; an empty size is a row that
// makes nothing) fit every format and scale chosen, and each fits a memory budget of `budget`
// bytes; the failure names the first that does not (kRefused). Checked before the first image:
// the sheet of the rows made is never larger.
Status checkSpriteSizes(const std::vector<QSize>& sizes, const ExportChoices& choices, qint64 budget);

// Each sheet made from the singles staged in `staged` (read back through the folder) and
// staged beside them, its memory held on `budget` while it is made; each written added to
// `written`. The failure, with its reason, when one cannot be made.
Status writeSprites(StagedSet& staged, const std::vector<ButtonExport>& buttons,
                    const ExportChoices& choices, MemoryBudget& budget, std::vector<SetFile>& written);

// The sprite buttons' rules (classes as cssClassNames with "tessaro-sprite--" gives them).
QString spriteRules(const std::vector<ButtonExport>& buttons, const ExportChoices& choices);

// One sprite button's HTML: a link with its caption as text for readers, hidden from sight.
QString spriteButtonHtml(const ButtonExport& button, const QString& className, const QString& href,
                         bool disabled = false);

}  // namespace tessaro
