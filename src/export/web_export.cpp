#include "export/web_export.h"

#include <QDir>
#include <QImageWriter>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "export/css_writer.h"
#include "export/png_writer.h"
#include "export/sprite_sheet.h"
#include "export/svg_writer.h"
#include "export/transparency.h"
#include "export/web_sheet.h"
#include "io/batch.h"
#include "io/bitmap_export.h"
#include "io/safe_save.h"
#include "model/design_kinds.h"
#include "render/burn_in.h"
#include "model/scratch_files.h"

namespace tessaro {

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

std::optional<std::vector<ButtonState>> readStates(const QString& text) {
    std::vector<ButtonState> out;
    for (const QString& part : text.split(u',')) {
        const auto s = stateFromName(part.trimmed());
        if (!s || std::find(out.begin(), out.end(), *s) != out.end()) return std::nullopt;
        out.push_back(*s);
    }
    return out;
}

QString listText(const QStringList& items) {
    if (items.size() < 2) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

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

// The anti-aliased outline's edge exactly: where the render blended the face with the backing
// and the caption left the pixel alone, the face's own colour at the outline's coverage (two
// backings give the alpha only to about one part in a hundred).
void exactEdge(QImage& transparent, const RenderResult& r) {
    if (r.coverage.isNull() || r.coverage.size() != transparent.size()) return;
    for (int y = 0; y < transparent.height(); ++y) {
        const uchar* cover = r.coverage.constScanLine(y);
        const auto* colour = reinterpret_cast<const QRgb*>(r.unblended.constScanLine(y));
        const auto* face = reinterpret_cast<const QRgb*>(r.face.constScanLine(y));
        const auto* printed = reinterpret_cast<const QRgb*>(r.image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(transparent.scanLine(y));
        for (int x = 0; x < transparent.width(); ++x)
            if (cover[x] > 0 && cover[x] < 255 && face[x] == printed[x])
                out[x] = (colour[x] & 0x00FFFFFFu) | (static_cast<QRgb>(cover[x]) << 24);
    }
}

// Bytes a pixel of an exported image takes while it is made: the opaque render's surface, its
// copy with the caption and the encoded file; a transparent one renders twice and adds its
// alpha image and the image the encoder reads.
constexpr qint64 kOpaqueExportBytesPerPixel = kButtonBytesPerPixel;
constexpr qint64 kTransparentExportBytesPerPixel = 2 * (4 + 4) + 4 + 4 + 4 + 2;  // + the PNG's indices and rows

}  // namespace

qint64 exportImageMemory(qint64 width, qint64 height, bool transparent) {
    return width * height * (transparent ? kTransparentExportBytesPerPixel : kOpaqueExportBytesPerPixel);
}

Result<QImage> renderDesignImage(RenderContext& context, const Design& design, bool transparent,
                                 QString* warning, RenderResult* onOwnBacking) {
    RenderResult own;
    const bool exact = transparent && design.antialias;
    Result<QImage> image =
        renderBurned(context, design, warning, exact || onOwnBacking ? &own : nullptr, exact);
    if (!image) return image;
    if (!transparent) {
        if (onOwnBacking) *onOwnBacking = std::move(own);
        return image;
    }
    Design other = design;
    other.colors[kBackingSlot] = secondBacking(design);
    const Result<QImage> overOther = renderBurned(context, other, nullptr);
    if (!overOther) return overOther;
    QImage solved = solveTransparency(*image, design.colors[kBackingSlot], *overOther,
                                      other.colors[kBackingSlot]);
    if (exact) exactEdge(solved, own);
    if (onOwnBacking) *onOwnBacking = std::move(own);
    return solved;
}

bool canWriteWebp() {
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
    std::vector<int> out;
    for (const QString& f : choices.formats)
        for (int s : writtenScales(choices, f))
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    std::sort(out.begin(), out.end());
    return out;
}

// What a CSS look that could not be made is told as.
QString cssFailureName(const QString& baseName, ButtonState state, int scale) {
    return QStringLiteral("buttons.css (%1, %2 at %3x)").arg(baseName, stateName(state)).arg(scale);
}

}  // namespace

ButtonExport exportButton(RenderContext& context, const ExportRow& row, const QString& folder,
                          const ExportChoices& choices) {
    ButtonExport out;
    out.baseName = row.baseName;
    out.caption = row.design.caption;
    out.link = row.link.isEmpty() ? u'#' + row.baseName : row.link;
    SaveOptions quick;
    quick.durable = false;     // the images can be made again
    quick.followLink = false;  // a link in the folder is replaced, never written through
    const QStringList files = choices.fileFormats();
    const bool css = choices.has(QStringLiteral("css"));
    const auto writesAt = [&](const QString& format, int scale) {
        const std::vector<int> scales = writtenScales(choices, format);
        return std::find(scales.begin(), scales.end(), scale) != scales.end();
    };

    auto failAll = [&](int scale, const QString& why) {
        for (ButtonState s : choices.states) {
            for (const QString& f : files)
                if (writesAt(f, scale)) out.failures.push_back({variantFileName(row.baseName, s, scale, f), why});
            if (css) out.failures.push_back({cssFailureName(row.baseName, s, scale), why});
        }
    };

    // The 1x size every scale multiplies, and the design as a render settles it; nothing is
    // drawn for them.
    const Design rendered = settleDesign(row.design, context);
    const Result<QSize> sized = designButtonSize(row.design, context);
    const QSize one = sized.valueOr(QSize());
    out.size = one;
    if (!sized) {
        for (int scale : renderedScales(choices)) failAll(scale, sized.reason());
        return out;
    }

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
        const qint64 need = exportImageMemory(size.width(), size.height(), choices.transparent);
        QStringList images, shapes;  // the formats drawn from pixels, and those drawn as shapes and text
        for (const QString& f : files)
            if (writesAt(f, scale)) (f == QLatin1String("svg") ? shapes : images) << f;
        const bool look = css;  // every scale chosen has its CSS look
        std::vector<ButtonState> states = choices.states;
        const auto normal = std::find(states.begin(), states.end(), ButtonState::Normal);
        if (normal != states.end()) std::rotate(states.begin(), normal, normal + 1);
        for (ButtonState state : states) {
            const Design stated = stateDesign(placed, state, scale);
            QString why, warning;
            const auto fail = [&](const QString& fileName) { out.failures.push_back({fileName, why}); };
            const auto written = [&](const QString& fileName, const QString& format, QSize imageSize, qint64 bytes) {
                out.written.push_back({fileName, format, state, scale, imageSize, bytes});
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
                        const Result<QByteArray> bytes = exportImageBytes(*image, f, choices);
                        const Status saved = bytes.ok()
                                                 ? saveFileSafely(folder + u'/' + fileName, *bytes, quick)
                                                 : bytes.status();
                        if (saved)
                            written(fileName, f, image->size(), bytes->size());
                        else
                            out.failures.push_back({fileName, saved.reason()});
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
                    Status saved = why.isEmpty() ? Status() : Status::failure(why);
                    QByteArray svg;
                    if (saved) {
                        svg = buttonSvg(r, choices.transparent, &context.fonts, choices.lang);
                        saved = saveFileSafely(folder + u'/' + fileName, svg, quick);
                    }
                    if (saved)
                        written(fileName, f, r.image.size(), svg.size());
                    else
                        out.failures.push_back({fileName, saved.reason()});
                }
                if (look) {
                    if (why.isEmpty())
                        out.css.push_back(cssLook(r, state, scale, &context.fonts));
                    else
                        fail(cssFailureName(row.baseName, state, scale));
                }
            }
            if (!warning.isEmpty() && !out.warnings.contains(warning)) out.warnings << warning;
        }
    }
    return out;
}

void makeUniformSize(RenderContext& context, std::vector<ExportRow>& rows) {
    int width = 0, height = 0;
    for (const ExportRow& row : rows) {
        const QSize size = designButtonSize(row.design, context).valueOr(QSize());
        width = std::max(width, size.width());
        height = std::max(height, size.height());
    }
    for (ExportRow& row : rows) {
        row.design.autoWidth = 0;
        row.design.autoHeight = 0;
        row.design.width = QString::number(width);
        row.design.height = QString::number(height);
    }
}

int ExportOutcome::imagesWritten() const {
    int n = 0;
    for (const ButtonExport& b : buttons) n += b.imagesMade;
    return n;
}

int ExportOutcome::failures() const {
    int n = 0;
    for (const ButtonExport& b : buttons) n += static_cast<int>(b.failures.size());
    return n;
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
        const QString& base = rows[static_cast<std::size_t>(row)].baseName;
        for (const QString& format : choices.fileFormats())
            for (int scale : writtenScales(choices, format))
                for (ButtonState state : choices.states) {
                    const QString file = variantFileName(base, state, scale, format);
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

ExportOutcome exportButtons(const std::vector<ExportRow>& rows, const QString& folder, const ExportChoices& choices,
                            const RowThreads& pool, const ExportProgress& progress) {
    ExportOutcome outcome;
    // Two rows writing one file would leave whichever came last: nothing is written then.
    outcome.collisions = exportCollisions(rows, choices);
    if (!outcome.collisions.isEmpty()) return outcome;
    if (!QDir().mkpath(folder)) {
        outcome.folderProblem = QStringLiteral("the folder '%1' cannot be made").arg(folder);
        return outcome;
    }
    // Half-written files a killed run left in the folder go first.
    removeLeftovers(folder);
    const int total = static_cast<int>(rows.size());
    std::vector<ButtonExport> made(rows.size());
    std::vector<char> madeRow(rows.size(), 0);
    RowJob job;
    job.rows = total;
    job.key = [&rows](int row) { return rows[static_cast<std::size_t>(row)].baseName; };
    job.make = [&](RenderContext& context, int row) {
        made[static_cast<std::size_t>(row)] = exportButton(context, rows[static_cast<std::size_t>(row)], folder, choices);
        madeRow[static_cast<std::size_t>(row)] = 1;
    };
    job.progress = [&progress](int done, int all) { return !progress || progress(done, all); };
    const int done = runRowsOnThreads(job, pool);
    // Rows left unmade after a stop are left out, as if the export had ended before them.
    if (done < total) {
        outcome.cancelled = true;
        for (std::size_t i = 0; i < made.size(); ++i)
            if (madeRow[i]) outcome.buttons.push_back(std::move(made[i]));
    } else {
        outcome.buttons = std::move(made);
    }
    if (const Status sheet = writeWebSheet(folder, outcome.buttons, choices, &outcome.setFiles);
        !sheet)
        outcome.sheetProblem = sheet.reason();
    return outcome;
}

std::vector<ExportRow> scriptRows(const Design& base, const QStringList& names, const QStringList& captions,
                                  std::vector<ExportFailure>* skipped) {
    std::vector<ExportRow> rows;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const Status name = checkBatchSaveName(names[i]);
        if (!name.ok()) {
            if (skipped)
                skipped->push_back({names[i], QStringLiteral("line %1: %2").arg(i + 1).arg(name.reason())});
            continue;
        }
        ExportRow row{exportBaseName(names[i]), base, QString()};
        row.design.caption = i < captions.size() ? captions[i] : QString();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tessaro
