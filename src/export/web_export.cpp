#include "export/web_export.h"

#include <QDir>
#include <QHash>
#include <QImageWriter>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <memory>

#include "export/css_writer.h"
#include "export/design_tokens.h"
#include "export/export_folder.h"
#include "export/manifest_files.h"
#include "export/manifest_stream.h"
#include "export/png_writer.h"
#include "export/set_commit.h"
#include "export/sprite_sheet.h"
#include "export/staged_files.h"
#include "export/svg_writer.h"
#include "export/transparency.h"
#include "export/web_sheet.h"
#include "io/batch.h"
#include "io/bitmap_export.h"
#include "io/safe_save.h"
#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "model/number_text.h"
#include "model/scratch_files.h"
#include "render/burn_in.h"

namespace tessaro {

// The stylesheet covers the whole set, so it is taken out of the formats that give a file for each
// state and scale.
QStringList ExportChoices::fileFormats() const {
    QStringList out = formats;
    out.removeAll(QStringLiteral("css"));
    return out;
}

Status checkChoices(const ExportChoices& c) {
    if (c.formats.isEmpty()) return Status::failure(QStringLiteral("no format is chosen"));
    for (const QString& f : c.formats) {
        if (!exportFormats().contains(f))
            return Status::failure(QStringLiteral("the format '%1' is not one of %2")
                                       .arg(f, exportFormats().join(u'|')));
        if (c.formats.count(f) > 1)
            return Status::failure(QStringLiteral("the format '%1' is chosen twice").arg(f));
        if (c.transparent && (f == QLatin1String("bmp") || f == QLatin1String("jpg")))
            return Status::failure(
                QStringLiteral("transparency is written in PNG, WebP and SVG only, not %1").arg(f));
        if (f == QLatin1String("webp") && !canWriteWebp())
            return Status::failure(
                QStringLiteral("WebP cannot be written here: Qt's image format plugins "
                               "(qt6-image-formats-plugins) are not installed"));
    }
    if (c.scales.empty()) return Status::failure(QStringLiteral("no scale is chosen"));
    for (int s : c.scales)
        if (s < 1 || s > 4) return Status::failure(QStringLiteral("a scale is 1, 2, 3 or 4"));
    if (c.states.empty()) return Status::failure(QStringLiteral("no state is chosen"));
    if (c.quality < 0 || c.quality > 100)
        return Status::failure(QStringLiteral("a quality is 1 to 100"));
    if (c.element != QLatin1String("a") && c.element != QLatin1String("button"))
        return Status::failure(
            QStringLiteral("the element '%1' is not a or button").arg(c.element));
    if (const Result<QString> lang = languageTag(c.lang); !lang.ok()) return lang.status();
    return {};
}

Result<QString> languageTag(const QString& text) {
    // The whole text: "$" alone would also let a trailing line feed through.
    static const QRegularExpression tag(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*")));
    if (!tag.match(text).hasMatch())
        return Status::failure(QStringLiteral("'%1' is not a language tag").arg(text));
    return text;
}

// Reads a comma list such as '1, 2' into {1, 2}, keeping the order written. One bad part refuses
// the whole list: '1,5' and '1,1' both give nothing, and so does empty text, because split then
// yields one empty part that is no number.
std::optional<std::vector<int>> readScales(const QString& text) {
    std::vector<int> out;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 4 || std::find(out.begin(), out.end(), n) != out.end()) return std::nullopt;
        out.push_back(n);
    }
    return out;
}

// Works like readScales: an unknown or repeated name refuses the whole list. Spaces around a name
// are dropped, but letter case counts, as stateFromName compares exactly.
std::optional<std::vector<ButtonState>> readStates(const QString& text) {
    std::vector<ButtonState> out;
    for (const QString& part : text.split(u',')) {
        const auto s = stateFromName(part.trimmed());
        if (!s || std::find(out.begin(), out.end(), *s) != out.end()) return std::nullopt;
        out.push_back(*s);
    }
    return out;
}

// Joins for reading: three items give 'a, b and c', one gives itself, and none gives an empty
// string, which keeps last() from being called on an empty list.
QString listText(const QStringList& items) {
    if (items.size() < 2) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// An SVG is written at 1x even when 1 is not among the chosen scales, so choosing SVG can add a
// scale to the ones rendered.
std::vector<int> writtenScales(const ExportChoices& c, const QString& format) {
    if (format == QLatin1String("svg")) return {1};
    return c.scales;
}

const QStringList& exportFormats() {
    static const QStringList formats{QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("bmp"),
                                     QStringLiteral("jpg"), QStringLiteral("svg"), QStringLiteral("css")};
    return formats;
}

QString variantFileName(const QString& baseName, ButtonState state, int scale,
                        const QString& format) {
    QString name = baseName;
    if (state != ButtonState::Normal) name += u'-' + stateName(state);
    if (scale != 1) name += QStringLiteral("@%1x").arg(scale);
    return name + u'.' + format;
}

// Takes off one known ending in either letter case: 'ok.BMP' gives 'ok', while 'ok.jpg' stays
// whole and would become 'ok.jpg.png'.
QString exportBaseName(const QString& saveName) {
    if (saveName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ||
        saveName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return saveName.chopped(4);
    return saveName;
}

namespace {

// Renders the design with its caption printed, the line split done in memory (the export makes
// many images; the round trip through the scratch file gives the same lines).
Result<QImage> renderBurned(RenderContext& context, const Design& design, QString* warning,
                            RenderResult* kept = nullptr, bool edgeCoverage = false) {
    RenderOptions options;
    options.captionThroughScratch = false;
    options.edgeCoverage = edgeCoverage;
    RenderResult r = renderDesign(design, context, options);
    if (warning) *warning = r.warnings().join(QStringLiteral("; "));
    if (!r.ok()) return r.failure();
    QImage image = r.image;
    if (kept) *kept = std::move(r);
    return image;
}

// Bytes a pixel of an exported image takes while it is made: the opaque render's surface, its
// copy with the caption and the encoded file; a transparent one renders twice and adds its
// alpha image and the image the encoder reads.
constexpr qint64 kOpaqueExportBytesPerPixel = kButtonBytesPerPixel;
// This adds up to 30: two renders of 8 bytes each, three images of 4 and 2 for the PNG.
constexpr qint64 kTransparentExportBytesPerPixel = 2 * (4 + 4) + 4 + 4 + 4 + 2;  // + the PNG's indices and rows

}  // namespace

// Works in 64 bits, so large sides do not overflow an int. A transparent image of 200 x 50 pixels
// counts 10,000 x 30 = 300,000 bytes. exportButton takes this much from the memory budget before
// it renders a state.
qint64 exportImageMemory(qint64 width, qint64 height, bool transparent) {
    return width * height * (transparent ? kTransparentExportBytesPerPixel : kOpaqueExportBytesPerPixel);
}

Result<QImage> renderDesignImage(RenderContext& context, const Design& design, bool transparent,
                                 QString* warning, RenderResult* onOwnBacking) {
    RenderResult own;
    const bool exact = transparent && (design.antialias || design.boxShadow.on);
    Result<QImage> image =
        renderBurned(context, design, warning, exact || onOwnBacking ? &own : nullptr, exact);
    if (!image) return image;
    if (!transparent) {
        if (onOwnBacking) *onOwnBacking = std::move(own);
        return image;
    }
    // Over a soft shadow the render knows what lies over the backing at every pixel (but where
    // smoothing blended the edge with the backing itself): that is the transparent image.
    if (design.boxShadow.on && (design.antialias || design.smoothing == 0)) {
        QImage layers = transparentFromCoverage(own.coverage, own.unblended);
        if (onOwnBacking) *onOwnBacking = std::move(own);
        return layers;
    }
    Design other = design;
    other.colors[kBackingSlot] = secondBacking(design);
    const Result<QImage> overOther = renderBurned(context, other, nullptr);
    if (!overOther) return overOther;
    QImage solved = solveTransparency(*image, design.colors[kBackingSlot], *overOther,
                                      other.colors[kBackingSlot]);
    if (exact) takeExactCoverage(solved, own.coverage, own.unblended);
    if (onOwnBacking) *onOwnBacking = std::move(own);
    return solved;
}

bool canWriteWebp() {
    // The list of formats is asked for once and the answer kept for the rest of the run.
    static const bool can = QImageWriter::supportedImageFormats().contains("webp");
    return can;
}

Result<QByteArray> exportImageBytes(const QImage& image, const QString& format,
                                    const ExportChoices& choices) {
    if (format == QLatin1String("png")) {
        QByteArray png = pngBytes(image, choices.optimize ? PngEffort::Best : PngEffort::Good);
        if (png.isEmpty()) return Status::failure(QStringLiteral("the image could not be encoded"));
        return png;
    }
    return buttonImageBytes(image, format, choices.quality);
}

namespace {

// The scales the export renders: every scale a format is written at, smallest first.
std::vector<int> renderedScales(const ExportChoices& choices) {
    // With PNG and SVG chosen at 2x and 3x this gives 1, 2, 3, the 1 coming from the SVG. CSS
    // counts as a format here, so its scales are rendered even when no image is chosen.
    std::vector<int> out;
    for (const QString& f : choices.formats)
        for (int s : writtenScales(choices, f))
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    std::sort(out.begin(), out.end());
    return out;
}

// What a CSS look that could not be made is told as.
QString cssFailureName(const QString& baseName, ButtonState state, int scale) {
    // No file has this name; it tells which look is missing, as in 'buttons.css (ok, hover at
    // 2x)'.
    return QStringLiteral("buttons.css (%1, %2 at %3x)").arg(baseName, stateName(state)).arg(scale);
}

}  // namespace

Design RowDesign::value() const {
    Design out = *design_;
    if (caption_) out.caption = *caption_;
    return out;
}

Design& RowDesign::edit() {
    if (caption_) {
        design_ = std::make_shared<Design>(value());
        caption_.reset();
    }
    return *design_;
}

DrawnDesign::DrawnDesign(const Design& drawn, const std::shared_ptr<const Design>& shared) {
    if (shared) {
        base_ = shared;
        settled_ = true;
        caption_ = drawn.caption;
        width_ = readNumber(drawn.width);
        height_ = readNumber(drawn.height);
        bevel_ = readNumber(drawn.bevel);
        textTop_ = drawn.textTop;
        textLeft_ = drawn.textLeft;
        if (settledFrom(*shared) == drawn) return;
    }
    // Settling changed more than those fields, or there is no shared design: kept whole.
    *this = DrawnDesign(std::make_shared<const Design>(drawn));
}

Design DrawnDesign::settledFrom(const Design& base) const {
    Design d = base;
    d.caption = caption_;
    if (d.autoWidth) d.width = writeNumber(width_);
    if (d.autoHeight) d.height = writeNumber(height_);
    if (fieldIsDerived(d, Field::Bevel)) d.bevel = writeNumber(bevel_);
    d.textTop = textTop_;
    d.textLeft = textLeft_;
    return d;
}

Design DrawnDesign::value() const {
    if (!base_) return {};
    return settled_ ? settledFrom(*base_) : *base_;
}

namespace {

// What tells a design apart from another for its fluid CSS: every field but its name and what
// its caption settles (the caption, fitted sizes, a bevel that follows the size, the caption's
// place).
std::size_t cssDesignKey(const Design& d) {
    QString key;
    for (int i = 0; i < kFieldCount; ++i) {
        const auto id = static_cast<Field>(i);
        if (id == Field::Name || id == Field::Caption || id == Field::CaptionLength ||
            id == Field::TextTop || id == Field::TextLeft || (id == Field::Width && d.autoWidth) ||
            (id == Field::Height && d.autoHeight) || (id == Field::Bevel && fieldIsDerived(d, id)))
            continue;
        key += fieldText(d, id) + u'\n';
    }
    return qHash(key);
}

}  // namespace

ButtonExport exportButton(RenderContext& context, const ExportRow& row, StagedSet& staged,
                          const ExportChoices& choices, const std::shared_ptr<CssBodies>& cssBodies) {
    ButtonExport out;
    out.baseName = row.baseName;
    out.caption = row.design.caption();
    const Design design = row.design.value();
    out.link = row.link;  // #baseName where empty, made when a page names it
    const QStringList files = choices.fileFormats();
    const bool css = choices.has(QStringLiteral("css"));
    const auto writesAt = [&](const QString& format, int scale) {
        const std::vector<int> scales = writtenScales(choices, format);
        return std::find(scales.begin(), scales.end(), scale) != scales.end();
    };

    // Image-exact CSS has a look at every scale chosen; fluid CSS one, at the smallest.
    const std::vector<int> cssScales = writtenScales(choices, QStringLiteral("css"));
    const int cssScale =
        cssScales.empty() ? 1 : *std::min_element(cssScales.begin(), cssScales.end());
    const auto cssAt = [&](int scale) { return css && (choices.cssExact || scale == cssScale); };

    auto failAll = [&](int scale, const QString& why) {
        for (ButtonState s : choices.states) {
            for (const QString& f : files)
                if (writesAt(f, scale)) out.failures.push_back({variantFileName(row.baseName, s, scale, f), why});
            if (cssAt(scale)) out.failures.push_back({cssFailureName(row.baseName, s, scale), why});
        }
    };

    // The 1x size every scale multiplies, and the design as a render settles it; nothing is
    // drawn for them.
    const Design rendered = settleDesign(design, context);
    out.design = DrawnDesign(rendered, row.design.shared());
    const Result<QSize> sized = designButtonSize(design, context);
    const QSize one = sized.valueOr(QSize());
    // The image at 1x: the button and its soft shadow's margins.
    out.size = sized ? imageSizeOf(rendered, one) : one;
    if (!sized) {
        for (int scale : renderedScales(choices)) failAll(scale, sized.reason());
        return out;
    }

    std::vector<CssLook> looks;  // with the CSS format: each state's at each scale, made into rules at the end
    for (int scale : renderedScales(choices)) {
        const Design scaled = scaledDesign(rendered, one, scale, context);
        const QSize size = one * scale;
        if (size.width() > kMaxSurfaceSide || size.height() > kMaxSurfaceSide) {
            failAll(scale, QStringLiteral("at %1x the button is %2 x %3 pixels, larger than the largest of %4 x %4")
                               .arg(scale)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(kMaxSurfaceSide));
            continue;
        }
        // Anti-aliased images are never smoothed, so the smoothing's limit does not hold for them.
        if (scale > 1 && scaled.smoothing == 1 && !scaled.antialias &&
            (size.width() > kLargestSmoothedSide || size.height() > kLargestSmoothedSide)) {
            failAll(scale, QStringLiteral(
                               "at %1x the button is %2 x %3 pixels, larger than the %4 x %4 that "
                               "smoothing allows")
                               .arg(scale)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(kLargestSmoothedSide));
            continue;
        }
        // Where the caption sits at this scale, for the pressed state's shift.
        const Design placed = scale == 1 || scaled.autoAlign != 1 ? scaled : settleDesign(scaled, context);
        const QSize imageSize = imageSizeOf(scaled, size);
        const qint64 need = exportImageMemory(imageSize.width(), imageSize.height(), choices.transparent) +
                            looksMemory(scaled, size.width(), size.height());
        QStringList images, shapes;  // the formats drawn from pixels, and those drawn as shapes and text
        for (const QString& f : files)
            if (writesAt(f, scale)) (f == QLatin1String("svg") ? shapes : images) << f;
        const bool look = cssAt(scale);
        std::vector<ButtonState> states = choices.states;
        const auto normal = std::find(states.begin(), states.end(), ButtonState::Normal);
        if (normal != states.end()) std::rotate(states.begin(), normal, normal + 1);
        for (ButtonState state : states) {
            const Design stated = stateDesign(placed, state, scale);
            QString why, warning;
            const auto fail = [&](const QString& fileName) { out.failures.push_back({fileName, why}); };
            // Staged, to take its name when the set is committed.
            const auto write = [&](const QString& fileName, const QString& format, QSize imageSize,
                                   const Result<QByteArray>& bytes) {
                const Result<FileStamp> saved = bytes ? staged.stage(fileName, *bytes) : Result<FileStamp>(bytes.status());
                if (!saved) {
                    out.failures.push_back({fileName, saved.reason()});
                    return;
                }
                out.written.push_back({fileName, format, state, scale, imageSize, saved->bytes,
                                       Sha256Digest::fromHex(saved->sha256)});
                ++out.imagesMade;
            };
            MemoryHold hold;
            if (!hold.take(context.budget(), need)) {
                why = QStringLiteral("a button of %1 x %2 pixels needs %3 of memory, more than the %4 allowed "
                                     "(TESSARO_MAX_MEMORY)")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(describeBytes(need), describeBytes(context.budget().total()));
                for (const QString& f : images + shapes) fail(variantFileName(row.baseName, state, scale, f));
                if (look) fail(cssFailureName(row.baseName, state, scale));
                continue;
            }
            // The render over the design's own backing, kept for the SVG and the CSS.
            const bool drawnAsShapes = !shapes.isEmpty() || look;
            RenderResult drawn;
            bool haveDrawn = false;
            if (!images.isEmpty()) {
                const Result<QImage> image =
                    renderDesignImage(context, stated, choices.transparent, &warning,
                                      drawnAsShapes ? &drawn : nullptr);
                if (image) {
                    haveDrawn = drawnAsShapes;
                    for (const QString& f : images) {
                        const QString fileName = variantFileName(row.baseName, state, scale, f);
                        write(fileName, f, image->size(), exportImageBytes(*image, f, choices));
                    }
                } else {
                    why = image.reason();
                    for (const QString& f : images) fail(variantFileName(row.baseName, state, scale, f));
                }
            }
            if (drawnAsShapes) {
                // The SVG and the CSS from the render with its caption printed (its lines and
                // places): the images' own render where they were made.
                RenderOptions options;
                options.captionThroughScratch = false;
                const RenderResult r = haveDrawn ? std::move(drawn) : renderDesign(stated, context, options);
                if (warning.isEmpty()) warning = r.warnings().join(QStringLiteral("; "));
                why = r.failure().reason();
                for (const QString& f : shapes) {
                    const QString fileName = variantFileName(row.baseName, state, scale, f);
                    write(fileName, f, r.image.size(),
                          why.isEmpty() ? Result<QByteArray>(buttonSvg(
                                              r, choices.transparent, &context.fonts,
                                              choices.langGiven ? choices.lang : QString()))
                                        : Result<QByteArray>(Status::failure(why)));
                }
                if (look) {
                    if (why.isEmpty())
                        looks.push_back(
                            cssLook(r, state, scale, &context.fonts, !choices.cssExact));
                    else
                        fail(cssFailureName(row.baseName, state, scale));
                }
            }
            if (!warning.isEmpty() && !out.warnings.contains(warning)) out.warnings << warning;
        }
    }
    if (!looks.empty()) {
        out.css = cssButton(looks, cssBodies);
        out.css.fluid = !choices.cssExact;
        if (out.css.fluid) out.css.design = cssDesignKey(rendered);
    }
    // Kept until the set is written: at their own length.
    out.written.shrink_to_fit();
    out.failures.shrink_to_fit();
    return out;
}

void makeUniformSize(RenderContext& context, std::vector<ExportRow>& rows) {
    int width = 0, height = 0;
    for (const ExportRow& row : rows) {
        const QSize size = designButtonSize(row.design.value(), context).valueOr(QSize());
        width = std::max(width, size.width());
        height = std::max(height, size.height());
    }
    // Rows that share one design share it changed.
    std::vector<std::pair<const Design*, std::shared_ptr<const Design>>> changed;
    for (ExportRow& row : rows) {
        const auto set = [&](Design& d) {
            d.autoWidth = 0;
            d.autoHeight = 0;
            d.width = QString::number(width);
            d.height = QString::number(height);
        };
        if (const std::shared_ptr<const Design> shared = row.design.shared()) {
            auto it = std::find_if(changed.begin(), changed.end(), [&](const auto& c) { return c.first == shared.get(); });
            if (it == changed.end()) {
                Design d = *shared;
                set(d);
                changed.emplace_back(shared.get(), std::make_shared<const Design>(std::move(d)));
                it = changed.end() - 1;
            }
            row.design = RowDesign(it->second, row.design.caption());
        } else {
            set(row.design.edit());
        }
    }
}

int ExportOutcome::imagesWritten() const {
    if (!committed) return 0;
    int n = 0;
    for (const ButtonExport& b : buttons) n += b.imagesMade;
    return n;
}

// Counts missing CSS looks along with files.
int ExportOutcome::failures() const {
    int n = 0;
    for (const ButtonExport& b : buttons) n += static_cast<int>(b.failures.size());
    return n;
}

QStringList rowFileNames(const QString& baseName, const ExportChoices& choices) {
    QStringList out;
    for (const QString& format : choices.fileFormats())
        for (int scale : writtenScales(choices, format))
            for (ButtonState state : choices.states) out << variantFileName(baseName, state, scale, format);
    return out;
}

QStringList exportCollisions(const std::vector<ExportRow>& rows, const ExportChoices& choices) {
    // Each pair of rows that clash is told once, with the first file they share and how many
    // more there are.
    struct Clash {
        int first, second;
        QString file;
        int more = 0;
    };
    std::vector<Clash> clashes;
    QHash<QString, int> writer;  // file name -> the row (from 0) that writes it first
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (const QString& file : rowFileNames(rows[static_cast<std::size_t>(row)].baseName, choices)) {
            const auto it = writer.constFind(file);
            if (it == writer.constEnd()) {
                writer.insert(file, row);
                continue;
            }
            if (it.value() == row) continue;
            const auto known = std::find_if(clashes.begin(), clashes.end(), [&](const Clash& c) {
                return c.first == it.value() && c.second == row;
            });
            if (known != clashes.end())
                ++known->more;
            else
                clashes.push_back({it.value(), row, file});
        }
    }
    QStringList out;
    // Nor a name of the export's own working files (the lock, the journal, staged files).
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        if (const QString& base = rows[static_cast<std::size_t>(row)].baseName; base.startsWith(QLatin1String(".tessaro")))
            out << QStringLiteral("row %1 ('").arg(row + 1) + base +
                       QStringLiteral("') writes files under a name the export keeps for its own working files");
    // A row's file may not take a name the set's sheets write.
    for (const QString& format : spriteFormats(choices))
        for (int scale : choices.scales) {
            const QString sheet = spriteFileName(format, scale);
            const auto it = writer.constFind(sheet);
            if (it != writer.constEnd())
                out << QStringLiteral("row %1 ('").arg(it.value() + 1) + rows[static_cast<std::size_t>(it.value())].baseName +
                           QStringLiteral("') writes '") + sheet + QStringLiteral("', the sprite sheet's name");
        }
    for (const Clash& c : clashes) {
        QString text = QStringLiteral("rows %1 ('").arg(c.first + 1) + rows[static_cast<std::size_t>(c.first)].baseName +
                       QStringLiteral("') and %1 ('").arg(c.second + 1) +
                       rows[static_cast<std::size_t>(c.second)].baseName + QStringLiteral("') both write '") + c.file +
                       u'\'';
        if (c.more > 0) text += QStringLiteral(" and %1 more %2").arg(c.more).arg(c.more == 1 ? "file" : "files");
        out << text;
    }
    return out;
}

namespace {

// Whether the choices write files for the whole set besides the manifest.
bool writesSetFiles(const ExportChoices& c) { return c.sheet || c.sprite || c.has(QStringLiteral("css")); }

// A render's files that the folder's set names for another button or as its own: adding the
// render would leave two claims on one file. One text a clash.
QStringList clashesWithSet(const std::vector<ExportRow>& rows, const ExportChoices& choices,
                           const PreviousSet& previous) {
    QStringList out;
    for (const ExportRow& row : rows)
        for (const QString& file : rowFileNames(row.baseName, choices))
            for (const NamedFile& f : previous.files)
                if (f.file == file && f.button != row.baseName)
                    out << (f.button.isEmpty()
                                ? QStringLiteral("'%1' writes '%2', a file of the set in the folder")
                                      .arg(row.baseName, file)
                                : QStringLiteral("'%1' writes '%2', a file of '%3' in the folder's set")
                                      .arg(row.baseName, file, f.button));
    return out;
}

// Each row's size at 1x, measured on the pool's threads; an empty size for a row that cannot
// be sized (it makes nothing).
std::vector<QSize> rowSizes(const std::vector<ExportRow>& rows, const RowThreads& pool) {
    std::vector<QSize> sizes(rows.size());
    RowJob job;
    job.rows = static_cast<int>(rows.size());
    job.make = [&](RenderContext& context, int row) {
        const auto i = static_cast<std::size_t>(row);
        sizes[i] = designButtonSize(rows[i].design.value(), context).valueOr(QSize());
    };
    runRowsOnThreads(job, pool);
    return sizes;
}

bool madeSomething(const std::vector<ButtonExport>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const ButtonExport& b) { return b.imagesMade > 0 || !b.css.empty(); });
}

}  // namespace

namespace {

// Rows in blocks of a few hundred, each let go as soon as its last row is made. Made on
// the pool's threads: a block is let go by the thread that makes its last row, when no other
// thread reads it any more.
class RowBlocks {
  public:
    static constexpr std::size_t kRows = 256;

    RowBlocks() = default;
    explicit RowBlocks(std::vector<ExportRow>&& rows)
        : blocks_((rows.size() + kRows - 1) / kRows),
          left_(std::make_unique<std::atomic<std::size_t>[]>(blocks_.size())) {
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const std::size_t first = b * kRows, count = std::min(kRows, rows.size() - first);
            blocks_[b] = std::make_unique<ExportRow[]>(count);
            for (std::size_t i = 0; i < count; ++i) blocks_[b][i] = std::move(rows[first + i]);
            left_[b].store(count, std::memory_order_relaxed);
        }
        std::vector<ExportRow>().swap(rows);
    }

    const ExportRow& at(std::size_t row) const { return blocks_[row / kRows][row % kRows]; }
    // The row is made: its block is let go once all of its rows are.
    void made(std::size_t row) {
        const std::size_t b = row / kRows;
        if (left_[b].fetch_sub(1, std::memory_order_acq_rel) == 1) blocks_[b].reset();
    }

  private:
    std::vector<std::unique_ptr<ExportRow[]>> blocks_;
    std::unique_ptr<std::atomic<std::size_t>[]> left_;
};

// exportButtons; `release` (the rows, when given) taken before the first row is made and let
// go a block at a time as its rows are made.
ExportOutcome exportRows(const std::vector<ExportRow>& rows, std::vector<ExportRow>* release,
                         const QString& folder, const ExportChoices& choices,
                         const RowThreads& pool, const ExportProgress& progress,
                         const ExportTarget& target) {
    ExportOutcome outcome;
    // Two rows writing one file would leave whichever came last: nothing is written then.
    outcome.collisions = exportCollisions(rows, choices);
    if (!outcome.collisions.isEmpty()) return outcome;
    FolderLockOptions lock;
    lock.wait = target.wait;
    lock.stop = pool.stop;
    lock.waiting = target.waiting;
    Result<ExportFolder> opened = ExportFolder::open(folder, lock);
    if (!opened) {
        outcome.cancelled = opened.status().code() == Status::kCancelled;
        outcome.folderProblem = opened.reason();
        return outcome;
    }
    const ExportFolder held = std::move(opened).value();
    const int fd = held.fd();
    // What a run cut off left: its commit finished, its staged files and half-written files
    // removed.
    const CommitOutcome recovered = finishInterruptedCommit(fd);
    outcome.setWarnings << recovered.kept;
    if (!recovered.status) {
        outcome.folderProblem =
            QStringLiteral("the export cut off before could not be finished: %1").arg(recovered.status.reason());
        return outcome;
    }
    removeLeftoversAt(fd);

    // The previous manifest: read whole only where a render's button is added to it; otherwise
    // only checked now, and read again a block at a time at the commit, for the manifest that
    // stands during it and the files that are stale.
    const bool mayAdd = target.addToSet && !writesSetFiles(choices);
    const PreviousSet previous = mayAdd ? readPreviousSet(fd) : readPreviousFiles(fd, false);
    const bool adding = mayAdd && previous.present;
    if (adding) {
        outcome.collisions = clashesWithSet(rows, choices, previous);
        if (!outcome.collisions.isEmpty()) return outcome;
    }
    // The set's limits before the first image: the sheets' sizes, and their memory on the budget
    // the rows and the sheets share.
    MemoryBudget ownBudget;
    MemoryBudget& budget = pool.budget ? *pool.budget : ownBudget;
    RowThreads rowPool = pool;
    rowPool.budget = &budget;
    if (!spriteFormats(choices).isEmpty())
        if (const Status fits = checkSpriteSizes(rowSizes(rows, rowPool), choices, budget.total()); !fits) {
            outcome.refused = fits.reason();
            return outcome;
        }

    StagedSet staged(fd);
    const int total = static_cast<int>(rows.size());
    std::vector<ButtonExport> made(rows.size());
    std::vector<char> madeRow(rows.size(), 0);
    // Rows the caller lets go are kept a block at a time, each block let go once its rows are
    // made: what a row keeps after it is made is its button alone.
    RowBlocks blocks;
    if (release) blocks = RowBlocks(std::move(*release));
    const auto rowAt = [&rows, &blocks, release](std::size_t row) -> const ExportRow& {
        return release ? blocks.at(row) : rows[row];
    };
    const auto cssBodies = std::make_shared<CssBodies>();
    RowJob job;
    job.rows = total;
    job.key = [&rowAt](int row) { return rowAt(static_cast<std::size_t>(row)).baseName; };
    job.make = [&](RenderContext& context, int row) {
        const auto at = static_cast<std::size_t>(row);
        made[at] = exportButton(context, rowAt(at), staged, choices, cssBodies);
        madeRow[at] = 1;
        if (release) blocks.made(at);
    };
    job.progress = [&progress](int done, int all) { return !progress || progress(done, all); };
    const int done = runRowsOnThreads(job, rowPool);
    blocks = RowBlocks();
    // Rows left unmade after a stop are left out, as if the export had ended before them.
    if (done < total) {
        outcome.cancelled = true;
        for (std::size_t i = 0; i < made.size(); ++i)
            if (madeRow[i]) outcome.buttons.push_back(std::move(made[i]));
    } else {
        outcome.buttons = std::move(made);
    }
    // Nothing made: the set in the folder stays as it is.
    if (previous.present && !madeSomething(outcome.buttons)) {
        staged.discard();
        return outcome;
    }

    std::vector<SetFile> setFiles;
    if (!adding)
        if (const Status sheet = writeWebSheet(staged, outcome.buttons, choices, budget, setFiles); !sheet) {
            outcome.sheetProblem = sheet.reason();
            staged.discard();
            return outcome;
        }

    // A render added to the set: its manifest with the render's button, and the set's tokens
    // made again to name every row's design.
    QJsonObject joined;
    if (adding) {
        joined = manifestWithButtons(
            previous.root, QJsonDocument::fromJson(manifestJson(outcome.buttons, choices, setFiles)).object());
        if (const Status tokens = stageJoinedTokens(staged, fd, outcome.buttons, joined); !tokens) {
            outcome.sheetProblem = QLatin1String(kTokensName) + QStringLiteral(": ") + tokens.reason();
            staged.discard();
            return outcome;
        }
    }

    // The journal: every staged file to its name, the manifests, and what the previous set
    // named that this one does not write.
    // Each move a number and the name's text the row's list shares.
    SetJournal journal;
    journal.stagedPrefix = staged.stagedPrefix();
    journal.moves.reserve(staged.size());
    staged.eachStaged([&](const QString& name, std::uint32_t number) {
        journal.moves.push_back({number, name});
    });
    const auto writes = [&staged](const QString& file) {
        return file == QLatin1String(kManifestName) || staged.has(file);
    };
    // The manifest that stands while the files are replaced: the previous one without them.
    // Copying it gives the files it names that the new set does not write: those are stale (a
    // render added to a set keeps them: its button keeps the files it does not write again).
    Result<QString> middle = QString();
    if (adding) {
        QSet<QString> without;
        for (const NamedFile& f : previous.files)
            if (writes(f.file)) without.insert(f.file);
        without.insert(QLatin1String(kManifestName));
        middle = staged.stageAside(manifestWithout(previous.root, without));
    } else if (previous.present) {
        const auto whole = std::make_shared<bool>(false);
        const auto others = std::make_shared<std::vector<NamedFile>>();
        middle = staged.stageAside(manifestWithoutPieces(fd, writes, whole, others));
        if (middle && !*whole)
            middle = Status::failure(
                QStringLiteral("the previous buttons.json could not be read again"));
        for (NamedFile& f : *others)
            if (!f.file.startsWith(QLatin1String(".tessaro")))
                journal.stale.push_back(std::move(f));
    }
    // The new manifest: a render's button added to the set in the folder, or the new set's,
    // written a few rows at a time.
    Result<QString> last =
        !middle   ? Result<QString>(middle.status())
        : adding  ? staged.stageAside(manifestBytes(joined))
                  : staged.stageAside(manifestPieces(outcome.buttons, choices, setFiles));
    if (!last) {
        outcome.sheetProblem = QStringLiteral("buttons.json: ") + last.reason();
        staged.discard();
        return outcome;
    }
    journal.middle = *middle;
    journal.manifest = *last;
    const CommitOutcome committed = commitSet(fd, journal);
    if (!committed.status) {
        outcome.commitProblem = committed.status.reason();
        return outcome;
    }
    outcome.committed = true;
    for (const SetFile& f : setFiles) outcome.setFiles << f.name;
    if (adding) outcome.setFiles << QLatin1String(kTokensName);
    outcome.setFiles << QLatin1String(kManifestName);
    outcome.removed = committed.removed;
    outcome.setWarnings << committed.kept;
    for (const QString& name : committed.notPlaced)
        outcome.setWarnings << QStringLiteral("'%1' could not take its name and is left out of buttons.json").arg(name);
    if (!held.stillAtPath())
        outcome.setWarnings << QStringLiteral("the folder '%1' was moved or replaced during the export; the files "
                                              "are in the folder it was")
                                   .arg(folder);
    return outcome;
}

}  // namespace

ExportOutcome exportButtons(const std::vector<ExportRow>& rows, const QString& folder,
                            const ExportChoices& choices, const RowThreads& pool,
                            const ExportProgress& progress, const ExportTarget& target) {
    return exportRows(rows, nullptr, folder, choices, pool, progress, target);
}

ExportOutcome exportButtons(std::vector<ExportRow>&& rows, const QString& folder,
                            const ExportChoices& choices, const RowThreads& pool,
                            const ExportProgress& progress, const ExportTarget& target) {
    return exportRows(rows, &rows, folder, choices, pool, progress, target);
}

std::vector<ExportRow> scriptRows(const Design& base, const ScriptRows& script,
                                  std::vector<ExportFailure>* skipped) {
    std::vector<ExportRow> rows;
    rows.reserve(static_cast<std::size_t>(script.size()));
    // Every row shares the one design; each keeps its own caption beside it.
    const auto shared = std::make_shared<const Design>(base);
    for (int i = 0; i < script.size(); ++i) {
        const QString saveName = script.saveName(i);
        const Status name = checkBatchSaveName(saveName);
        if (!name.ok()) {
            if (skipped)
                skipped->push_back({saveName, QStringLiteral("line %1: %2").arg(i + 1).arg(name.reason())});
            continue;
        }
        rows.push_back({exportBaseName(saveName), RowDesign(shared, script.caption(i)), QString()});
    }
    return rows;
}

}  // namespace tessaro
