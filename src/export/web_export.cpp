#include "export/web_export.h"

#include <QDataStream>
#include <QDir>
#include <algorithm>

#include "export/batch_workers.h"
#include "export/png_writer.h"
#include "export/transparency.h"
#include "export/web_sheet.h"
#include "io/batch.h"
#include "io/bitmap_export.h"
#include "io/safe_save.h"
#include "render/burn_in.h"
#include "render/pipeline.h"

namespace tessaro {

namespace {

// Gives the form a design with rendering held back, so that the many control changes draw
// nothing. A second pass puts back any field that a control's own handling changed on the way
// (choosing a shape resets the bevel, for one).
void putDesign(frmTessaro& form, const Design& design) {
    const bool suspended = form.renderSuspended;
    form.renderSuspended = true;
    applyDesign(form, design);
    if (!(takeDesign(form) == design)) applyDesign(form, design);
    form.renderSuspended = suspended;
}

// Renders the design and prints its caption into the image as the burn-in prints it, laid out
// by the same routine, with the caption's line split done in memory rather than through the
// scratch file (the export makes many images; the file round trip gives the same lines).
// False when smoothing's scratch file failed.
bool renderBurned(frmTessaro& form, const Design& design, QImage& image, QString* why) {
    putDesign(form, design);
    form.scratchFailure.clear();
    RenderButton(form);
    if (!form.scratchFailure.isEmpty()) {
        if (why) *why = form.scratchFailure;
        return false;
    }
    image = form.ButtonPic.canvas.image();
    drawCaptionLines(image, form.ButtonText[0].font(), captionAsPrinted(form));
    return true;
}

}  // namespace

QString choicesProblem(const ExportChoices& c) {
    if (!exportFormats().contains(c.format))
        return QStringLiteral("the format '%1' is not one of %2")
            .arg(c.format, exportFormats().join(u'|'));
    if (c.transparent && c.format != QLatin1String("png"))
        return QStringLiteral("transparency is written in PNG only");
    if (c.scales.empty()) return QStringLiteral("no scale is chosen");
    for (int s : c.scales)
        if (s < 1 || s > 4) return QStringLiteral("a scale is 1, 2, 3 or 4");
    if (c.states.empty()) return QStringLiteral("no state is chosen");
    return {};
}

const QStringList& exportFormats() {
    static const QStringList formats{QStringLiteral("png"), QStringLiteral("bmp"),
                                     QStringLiteral("jpg")};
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

bool renderDesignImage(frmTessaro& form, const Design& design, bool transparent, QImage& image,
                       QString* why) {
    if (!renderBurned(form, design, image, why)) return false;
    if (!transparent) return true;
    Design other = design;
    other.colors[kBackingSlot] = secondBacking(design);
    QImage overOther;
    if (!renderBurned(form, other, overOther, why)) return false;
    image = solveTransparency(image, design.colors[kBackingSlot], overOther,
                              other.colors[kBackingSlot]);
    return true;
}

QByteArray exportImageBytes(const QImage& image, const QString& format) {
    if (format == QLatin1String("png")) return quickPngBytes(image);
    Canvas canvas(image.width(), image.height(), 0);
    canvas.setPicture(image, true);
    return buttonImageBytes(canvas, format);
}

ButtonExport exportButton(frmTessaro& form, const ExportRow& row, const QString& folder,
                          const ExportChoices& choices) {
    ButtonExport out;
    out.baseName = row.baseName;
    out.caption = row.design.caption;
    SaveOptions quick;
    quick.durable = false;     // the images can be made again
    quick.followLink = false;  // a link in the folder is replaced, never written through

    auto failAll = [&](int scale, const QString& why) {
        for (ButtonState s : choices.states)
            out.failures.push_back({variantFileName(row.baseName, s, scale, choices.format), why});
    };

    // The 1x render settles the size every scale multiplies.
    putDesign(form, row.design);
    RenderButton(form);
    const QSize one = form.ButtonPic.canvas.image().size();
    const Design rendered = takeDesign(form);
    out.size = one;

    for (int scale : choices.scales) {
        const Design scaled = scaledDesign(rendered, one, scale);
        const QSize size = one * scale;
        if (scale > 1 && scaled.smoothing == 1 &&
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
        // Where the caption sits at this scale, for the pressed state's shift: at 1x and for a
        // placed caption it is in the design already; otherwise the normal image's render
        // places it, or a render of its own when no normal image is made.
        Design placed = scaled;
        bool placedKnown = scale == 1 || scaled.autoAlign != 1;
        auto takePlacement = [&] {
            placed.textLeft = form.ButtonText[0].left();
            placed.textTop = form.ButtonText[0].top();
            placedKnown = true;
        };
        std::vector<ButtonState> states = choices.states;
        const auto normal = std::find(states.begin(), states.end(), ButtonState::Normal);
        if (normal != states.end()) std::rotate(states.begin(), normal, normal + 1);
        for (ButtonState state : states) {
            if (state == ButtonState::Pressed && !placedKnown) {
                putDesign(form, scaled);
                RenderButton(form);
                takePlacement();
            }
            const QString fileName = variantFileName(row.baseName, state, scale, choices.format);
            QImage image;
            QString why;
            if (renderDesignImage(form, stateDesign(placed, state, scale), choices.transparent,
                                  image, &why)) {
                if (state == ButtonState::Normal && !placedKnown) takePlacement();
                const QByteArray bytes = exportImageBytes(image, choices.format);
                if (bytes.isEmpty())
                    why = QStringLiteral("the image could not be encoded");
                else if (!saveFileSafely(folder + u'/' + fileName, bytes, quick, &why) &&
                         why.isEmpty())
                    why = QStringLiteral("the file cannot be written");
            }
            if (why.isEmpty())
                out.written.push_back({fileName, state, scale, image.size()});
            else
                out.failures.push_back({fileName, why});
        }
    }
    return out;
}

void makeUniformSize(frmTessaro& form, std::vector<ExportRow>& rows) {
    int width = 0, height = 0;
    for (const ExportRow& row : rows) {
        putDesign(form, row.design);
        SizeButton(form);
        width = std::max(width, form.ButtonPic.canvas.width());
        height = std::max(height, form.ButtonPic.canvas.height());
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
    for (const ButtonExport& b : buttons) n += static_cast<int>(b.written.size());
    return n;
}

int ExportOutcome::failures() const {
    int n = 0;
    for (const ButtonExport& b : buttons) n += static_cast<int>(b.failures.size());
    return n;
}

ExportOutcome exportButtons(frmTessaro& form, const std::vector<ExportRow>& rows,
                            const QString& folder, const ExportChoices& choices,
                            const ExportProgress& progress) {
    ExportOutcome outcome;
    if (!QDir().mkpath(folder)) {
        outcome.folderProblem = QStringLiteral("the folder '%1' cannot be made").arg(folder);
        return outcome;
    }
    const Design original = takeDesign(form);
    const int total = static_cast<int>(rows.size());
    for (int i = 0; i < total; ++i) {
        outcome.buttons.push_back(
            exportButton(form, rows[static_cast<std::size_t>(i)], folder, choices));
        if (progress && !progress(i + 1, total) && i + 1 < total) {
            outcome.cancelled = true;
            break;
        }
    }
    if (choices.sheet && !writeWebSheet(folder, outcome.buttons, choices, &outcome.sheetProblem) &&
        outcome.sheetProblem.isEmpty())
        outcome.sheetProblem = QStringLiteral("the page could not be written");
    putDesign(form, original);
    RenderButton(form);
    return outcome;
}

namespace {

// A row's export as a worker reports it.
QByteArray packButton(const ButtonExport& b) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << b.baseName << b.caption << b.size << static_cast<quint32>(b.written.size());
    for (const ExportedImage& i : b.written) out << i.fileName << static_cast<qint32>(i.state) << i.scale << i.size;
    out << static_cast<quint32>(b.failures.size());
    for (const ExportFailure& f : b.failures) out << f.fileName << f.reason;
    return bytes;
}

bool unpackButton(const QByteArray& bytes, ButtonExport& b) {
    QDataStream in(bytes);
    quint32 count = 0;
    in >> b.baseName >> b.caption >> b.size >> count;
    for (quint32 k = 0; k < count && in.status() == QDataStream::Ok; ++k) {
        ExportedImage i;
        qint32 state = 0;
        in >> i.fileName >> state >> i.scale >> i.size;
        i.state = static_cast<ButtonState>(state);
        b.written.push_back(i);
    }
    in >> count;
    for (quint32 k = 0; k < count && in.status() == QDataStream::Ok; ++k) {
        ExportFailure f;
        in >> f.fileName >> f.reason;
        b.failures.push_back(f);
    }
    return in.status() == QDataStream::Ok;
}

}  // namespace

ExportOutcome exportButtonsOnWorkers(frmTessaro& form, const std::vector<ExportRow>& rows, const QString& folder,
                                     const ExportChoices& choices, const ExportProgress& progress, int workers) {
    if (workers <= 1 || rows.size() < 2) return exportButtons(form, rows, folder, choices, progress);
    ExportOutcome outcome;
    if (!QDir().mkpath(folder)) {
        outcome.folderProblem = QStringLiteral("the folder '%1' cannot be made").arg(folder);
        return outcome;
    }
    const int total = static_cast<int>(rows.size());
    std::vector<ButtonExport> made(rows.size());
    RowJob job;
    job.rows = total;
    job.key = [&rows](int row) { return rows[static_cast<std::size_t>(row)].baseName; };
    job.make = [&rows, &folder, &choices](frmTessaro& f, int row) {
        return packButton(exportButton(f, rows[static_cast<std::size_t>(row)], folder, choices));
    };
    job.made = [&](int row, const QByteArray& report) {
        ButtonExport& b = made[static_cast<std::size_t>(row)];
        if (!unpackButton(report, b)) {
            b = ButtonExport{};
            b.baseName = rows[static_cast<std::size_t>(row)].baseName;
            b.failures.push_back({b.baseName, QStringLiteral("the worker making it stopped before it was done")});
        }
    };
    job.progress = [&progress](int done, int all) {
        if (progress) progress(done, all);
    };
    runRowsOnWorkers(form, job, workers);
    outcome.buttons = std::move(made);
    if (choices.sheet && !writeWebSheet(folder, outcome.buttons, choices, &outcome.sheetProblem) &&
        outcome.sheetProblem.isEmpty())
        outcome.sheetProblem = QStringLiteral("the page could not be written");
    return outcome;
}

std::vector<ExportRow> scriptRows(const frmTessaro& form, std::vector<ExportFailure>* skipped) {
    std::vector<ExportRow> rows;
    const Design base = takeDesign(form);
    const QStringList& names = form.List1.items();
    const QStringList& captions = form.List2.items();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString why = batchSaveNameProblem(names[i]);
        if (!why.isEmpty()) {
            if (skipped) skipped->push_back({names[i], why});
            continue;
        }
        ExportRow row{exportBaseName(names[i]), base};
        row.design.caption = i < captions.size() ? captions[i] : QString();
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tessaro
