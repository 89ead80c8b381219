/*
 * Packs the images of a set's buttons into one sheet for each raster format and scale, and writes
 * the CSS and HTML that show one part of a sheet as a button. spriteLayout is the shared ground:
 * writeSprites draws at its places and spriteRules turns the same places into background offsets,
 * so both need the same buttons and choices in the same order. Places are in pixels at scale 1 and
 * are multiplied when a sheet is drawn. The single images must be staged before writeSprites runs,
 * because it reads them back; checkSpriteSizes needs only the sizes, so it can refuse a sheet
 * before anything is drawn.
 */
#include "export/sprite_sheet.h"

#include <QImage>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <climits>

#include "export/css_writer.h"
#include "export/markup_text.h"
#include "export/staged_files.h"
#include "render/engine.h"

namespace tessaro {

namespace {

// CSS takes a zero length without a unit.
QString px(int v) {
    return v == 0 ? QStringLiteral("0") : QString::number(v) + QStringLiteral("px");
}

// The state whose look a sprite button shows at rest: normal, or the first written of hover and
// pressed.
std::optional<ButtonState> restingState(const ExportChoices& c) {
    for (ButtonState s : {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed})
        if (std::find(c.states.begin(), c.states.end(), s) != c.states.end()) return s;
    // With only the disabled state chosen there is no look at rest, and spriteRules then writes
    // the button's size without a position.
    return std::nullopt;
}

// The image of one format, state and scale, or null when the button has none. The pointer goes
// into `b.written` and holds only while that list is unchanged.
const ExportedImage* writtenImage(const ButtonExport& b, const QString& format, ButtonState state,
                                  int scale) {
    for (const ExportedImage& img : b.written)
        if (img.format == format && img.state == state && img.scale == scale) return &img;
    return nullptr;
}

}  // namespace

QString spriteFileName(const QString& format, int scale) {
    return QStringLiteral("buttons") +
           (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) + u'.' + format;
}

// SVG is left out because a sheet is made of pixels. An empty list means no sheets: the loops over
// it do nothing and spriteRules returns no text.
QStringList spriteFormats(const ExportChoices& c) {
    if (!c.sprite) return {};
    QStringList out = c.fileFormats();
    out.removeAll(QStringLiteral("svg"));
    return out;
}

// One row a button and one column a state, in the order of `c.states`. With three states, buttons
// of 100 x 30 and 80 x 40 get the places (0,0), (100,0), (200,0) and (0,30), (80,30), (160,30), in
// a layout of 300 x 70.
SpriteLayout spriteLayout(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    SpriteLayout layout;
    int y = 0, width = 0;
    for (const ButtonExport& b : buttons) {
        std::vector<QPoint> row;
        // A button with no image or an empty size takes no room, but still gets a row of (-1, -1),
        // so that `places[i]` stays the row of `buttons[i]`.
        const bool placed = !b.written.empty() && !b.size.isEmpty();
        for (std::size_t k = 0; k < c.states.size(); ++k)
            row.push_back(placed ? QPoint(static_cast<int>(k) * b.size.width(), y)
                                 : QPoint(-1, -1));
        if (placed) {
            width = std::max(width, static_cast<int>(c.states.size()) * b.size.width());
            y += b.size.height();
        }
        layout.places.push_back(std::move(row));
    }
    layout.size = QSize(width, y);
    return layout;
}

// 16383 pixels a side is the most the WebP format can state; the other formats are held to the
// renderer's own limit.
int spriteSideLimit(const QString& format) {
    return format == QLatin1String("webp") ? 16383 : kMaxSurfaceSide;
}

namespace {

// The failure for a sheet larger than its format takes.
Status tooLarge(const QString& format, int scale, QSize size) {
    const int limit = spriteSideLimit(format);
    // The fourth argument brings its own trailing space, so the sentence reads right with it or
    // without.
    return Status::failure(QStringLiteral("%1 would be %2 x %3 pixels, larger than the largest %4of %5 x %5")
                               .arg(spriteFileName(format, scale))
                               .arg(size.width())
                               .arg(size.height())
                               .arg(format == QLatin1String("webp") ? QStringLiteral("WebP image ") : QString())
                               .arg(limit),
                           Status::kRefused);
}

// Each side is tested on its own, and one exactly at the limit still fits.
bool fits(const QString& format, QSize size) {
    return size.width() <= spriteSideLimit(format) && size.height() <= spriteSideLimit(format);
}

// Eight bytes a pixel: four for the sheet and four for the opaque copy, counted whether or not
// that copy is made. A sheet of 300 x 70 counts as 168,000 bytes. The product is taken in 64 bits.
qint64 sheetMemory(qint64 width, qint64 height) { return width * height * 8; }

// The failure for a sheet that needs more memory than the whole budget.
Status tooLargeForMemory(const QString& format, int scale, qint64 width, qint64 height, qint64 budget) {
    return Status::failure(QStringLiteral("%1 would be %2 x %3 pixels and need %4, more than the memory "
                                          "budget of %5 (TESSARO_MAX_MEMORY)")
                               .arg(spriteFileName(format, scale))
                               .arg(width)
                               .arg(height)
                               .arg(describeBytes(sheetMemory(width, height)), describeBytes(budget)),
                           Status::kRefused);
}

}  // namespace

qint64 spriteMemory(QSize size) { return sheetMemory(size.width(), size.height()); }

// Repeats the sums of spriteLayout from the sizes alone, in 64 bits so that a very large set does
// not overflow them. It must change together with spriteLayout, or it would judge another sheet
// than the one drawn. The first format and scale that does not fit gives the failure.
Status checkSpriteSizes(const std::vector<QSize>& sizes, const ExportChoices& c, qint64 budget) {
    qint64 width = 0, height = 0;
    for (const QSize& size : sizes) {
        if (size.isEmpty()) continue;
        width = std::max(width, static_cast<qint64>(c.states.size()) * size.width());
        height += size.height();
    }
    // With nothing to place no sheet is made, so there is nothing to refuse.
    if (width == 0 || height == 0) return {};
    for (const QString& format : spriteFormats(c))
        for (int scale : c.scales) {
            const qint64 w = width * scale, h = height * scale;
            // Cut to the range of int for the message only; the tests below use the full `w` and
            // `h`.
            const QSize shown(static_cast<int>(std::min<qint64>(w, INT_MAX)), static_cast<int>(std::min<qint64>(h, INT_MAX)));
            if (w > spriteSideLimit(format) || h > spriteSideLimit(format)) return tooLarge(format, scale, shown);
            if (sheetMemory(w, h) > budget) return tooLargeForMemory(format, scale, w, h, budget);
        }
    return {};
}

// Makes and stages one sheet after another and stops at the first failure; sheets staged before it
// stay staged and listed in `written`.
Status writeSprites(StagedSet& staged, const std::vector<ButtonExport>& buttons,
                    const ExportChoices& c, MemoryBudget& budget, std::vector<SetFile>& written) {
    const SpriteLayout layout = spriteLayout(buttons, c);
    if (layout.size.isEmpty()) return {};
    for (const QString& format : spriteFormats(c))
        for (int scale : c.scales) {
            const QSize size = layout.size * scale;
            const QString name = spriteFileName(format, scale);
            if (!fits(format, size)) return tooLarge(format, scale, size);
            // The sheet and its opaque copy are held on the run's budget while they exist.
            MemoryHold held;
            // The memory is taken before the image is made, and `held` lives for one pass of the
            // loop, so sheets are counted one at a time.
            if (!held.take(budget, spriteMemory(size)))
                return tooLargeForMemory(format, scale, size.width(), size.height(), budget.total());
            // A new QImage has undefined pixels; the fill makes the places that are not drawn
            // transparent.
            QImage sheet(size, QImage::Format_ARGB32);
            sheet.fill(Qt::transparent);
            bool opaque = true;
            {
                // The painter has a block of its own so that it has ended before the sheet is
                // converted and encoded.
                QPainter paint(&sheet);
                // Source mode copies each image's pixels, alpha included, instead of blending them
                // with what is there.
                paint.setCompositionMode(QPainter::CompositionMode_Source);
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    for (std::size_t k = 0; k < c.states.size(); ++k) {
                        const QPoint at = layout.places[i][k];
                        const ExportedImage* img =
                            writtenImage(buttons[i], format, c.states[k], scale);
                        // A button without a place, or a state not written in this format and
                        // scale, leaves its part of the sheet undrawn.
                        if (at.x() < 0 || !img) continue;
                        // The single as this export staged it, never a file another put there.
                        const Result<QByteArray> bytes = staged.readBack(img->fileName, img->bytes);
                        QImage single = bytes ? QImage::fromData(*bytes) : QImage();
                        // Qt takes "@2x" in a name for a pixel ratio; the sheet is drawn in pixels.
                        single.setDevicePixelRatio(1);
                        // A null image stands for both failures: bytes that could not be read and
                        // bytes that do not decode.
                        if (single.isNull())
                            return Status::failure(
                                QStringLiteral("'%1' could not be read back for %2")
                                    .arg(img->fileName, name));
                        // One image with an alpha channel is enough to keep the whole sheet in
                        // ARGB.
                        opaque = opaque && !single.hasAlphaChannel();
                        // The place grows with the scale as the image does: (80,30) is drawn at
                        // (160,60) in the sheet of scale 2.
                        paint.drawImage(at * scale, single);
                    }
            }
            // An opaque set stays opaque in its sheet: the gaps take the first pixel's colour.
            const QImage out = opaque ? sheet.convertToFormat(QImage::Format_RGB32) : sheet;
            const Result<QByteArray> bytes = exportImageBytes(out, format, c);
            if (!bytes.ok()) return Status::failure(QStringLiteral("%1 could not be encoded").arg(name));
            const Result<FileStamp> saved = staged.stage(name, *bytes);
            if (!saved) return saved.status();
            // Listed only once it is staged, with the stamp that staging gave, so the list names
            // no sheet that failed.
            written.push_back({name, *saved});
        }
    return {};
}

// Writes one rule shared by all sprite buttons, then for each placed button its size, its position
// at rest and the positions of its other states.
QString spriteRules(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    const QStringList formats = spriteFormats(c);
    const std::optional<ButtonState> resting = restingState(c);
    if (formats.isEmpty()) return {};
    const SpriteLayout layout = spriteLayout(buttons, c);
    // The plain image first, for browsers without image-set; WebP first among the choices.
    QStringList set;
    QStringList ordered = formats;
    if (ordered.removeAll(QStringLiteral("webp")) > 0) ordered.prepend(QStringLiteral("webp"));
    const QString plain = spriteFileName(
        formats.contains(QStringLiteral("png")) ? QStringLiteral("png") : formats.first(), 1);
    for (int scale : c.scales)
        for (const QString& f : ordered)
            set << QStringLiteral("url(\"%1\") type(\"image/%2\") %3x")
                       .arg(spriteFileName(f, scale),
                            f == QLatin1String("jpg") ? QStringLiteral("jpeg") : f)
                       .arg(scale);
    // The background size is the layout at scale 1, so a sheet of any scale is shown at the same
    // CSS size and one set of offsets serves them all. A browser that does not know image-set
    // drops the second background-image and keeps the first. The span rules hide the caption from
    // sight but leave it to screen readers, which display: none would not.
    QString out = QStringLiteral(
                      "/* Sprite buttons: every image of the set in one sheet a scale; each button "
                      "shows its\n"
                      "   state's part of it. */\n"
                      ".tessaro-sprite {\n"
                      "  display: inline-block;\n"
                      "  position: relative;\n"
                      "  vertical-align: middle;\n"
                      "  background-repeat: no-repeat;\n"
                      "  background-image: url(\"") +
                  plain + QStringLiteral("\");\n  background-image: image-set(") +
                  set.join(QStringLiteral(", ")) + QStringLiteral(");\n  background-size: ") +
                  px(layout.size.width()) + u' ' + px(layout.size.height()) +
                  QStringLiteral(
                      ";\n}\n"
                      ".tessaro-sprite > span {\n"
                      "  position: absolute;\n"
                      "  width: 1px;\n"
                      "  height: 1px;\n"
                      "  overflow: hidden;\n"
                      "  clip-path: inset(50%);\n"
                      "  white-space: nowrap;\n"
                      "}\n"
                      ".tessaro-sprite[aria-disabled=\"true\"] {\n"
                      "  cursor: not-allowed;\n"
                      "}\n");
    // Class names are made for all the buttons, those without a place too, so that the index `i`
    // fits both lists.
    const QStringList classes = cssClassNames(buttons, QStringLiteral("tessaro-sprite--"));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonExport& b = buttons[i];
        if (layout.places[i].empty() || layout.places[i][0].x() < 0) continue;
        const QString sel = u'.' + cssIdentifier(classes.value(static_cast<qsizetype>(i)));
        // The offsets are negative because they pull the sheet left and up until the state's part
        // lies in the button's box: (80,30) becomes "-80px -30px". The state must be in
        // `c.states`, or the index would be past the end of the row; callers check with `has` or
        // pass the resting state.
        const auto position = [&](ButtonState s) {
            const auto k = std::find(c.states.begin(), c.states.end(), s) - c.states.begin();
            const QPoint at = layout.places[i][static_cast<std::size_t>(k)];
            return QStringLiteral("  background-position: ") + px(-at.x()) + u' ' + px(-at.y()) +
                   QStringLiteral(";\n");
        };
        const auto has = [&](ButtonState s) {
            return std::find(c.states.begin(), c.states.end(), s) != c.states.end();
        };
        out += sel + QStringLiteral(" {\n  width: ") + px(b.size.width()) +
               QStringLiteral(";\n  height: ") + px(b.size.height()) + QStringLiteral(";\n") +
               (resting ? position(*resting) : QString()) + QStringLiteral("}\n");
        // This rule and the two after it have the same specificity, so where several match the
        // last one wins: pressed must follow hover, and disabled must follow both, or a disabled
        // button would still change under the pointer.
        if (has(ButtonState::Hover))
            out += sel + QStringLiteral(":hover, ") + sel + QStringLiteral(":focus-visible {\n") +
                   position(ButtonState::Hover) + QStringLiteral("}\n");
        if (has(ButtonState::Pressed))
            out += sel + QStringLiteral(":active {\n") + position(ButtonState::Pressed) +
                   QStringLiteral("}\n");
        if (has(ButtonState::Disabled))
            out += sel + QStringLiteral("[aria-disabled=\"true\"] {\n") +
                   position(ButtonState::Disabled) + QStringLiteral("}\n");
    }
    return out;
}

// `className` has to be the class spriteRules gave this button, or the link gets no size and no
// part of the sheet. A disabled button gets no href, so it leads nowhere, and the role and
// aria-disabled tell assistive tools what it is; `href` is then not used.
QString spriteButtonHtml(const ButtonExport& b, const QString& className, const QString& href,
                         bool disabled) {
    QString text = b.caption;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    QString open = QStringLiteral("<a class=\"tessaro-sprite ") + markupText(className) + u'"';
    open += disabled ? QStringLiteral(" role=\"link\" aria-disabled=\"true\"")
                     : QStringLiteral(" href=\"") + markupText(href) + u'"';
    // The caption becomes one line, with runs of white space made one space: "Save", a line break
    // and "as" give "Save as". It is the link's only text, since the look comes from the
    // background.
    return open + QStringLiteral("><span>") + markupText(text.simplified()) +
           QStringLiteral("</span></a>");
}

}  // namespace tessaro
