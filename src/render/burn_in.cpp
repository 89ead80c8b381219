// Caption burn-in. The caption goes through the scratch file "Temp.txt": written whole, then
// read back one line at a time; line count + 1 rounds are made, where the line count is the
// number of line feeds in the caption. Each round measures the line with the hidden label
// ButtonText(2), prints it in the shadow colour at the shadow's place and then in the text
// colour at the caption's place. A failing step ends the burn-in; what was printed stays.

#include "render/burn_in.h"

#include <limits>

#include "model/text_codec.h"
#include "raster/text.h"
#include "render/pipeline.h"

namespace tessaro {

namespace {

// The scratch file is the caption and a line end; a little room above the longest caption a
// template may hold.
constexpr qint64 kScratchLimit = 64LL * 1024 * 1024;

// Positions are kept as the labels keep them, in 32-bit floats.
double asPosition(double v) { return static_cast<double>(static_cast<float>(v)); }

bool failScratch(frmTessaro& form, const QString& path, const QString& why) {
    form.scratchFailure = QStringLiteral("the caption's scratch file \"%1\" could not be used: %2").arg(path, why);
    return false;
}

}  // namespace

std::vector<PrintedLine> captionLayout(const frmTessaro& form, const QStringList& lines, int lineCount,
                                       double lastLeft) {
    const CaptionLabel& text = form.ButtonText[0];
    const CaptionLabel& shadow = form.ButtonText[1];
    const FontSpec font = text.font();
    ShadowOffset offset{};
    const bool knownKind = shadowOffset(form.shadowType, form.shadowDepth, offset);
    const bool centred = form.Check6.ticked();
    const double W = form.ButtonPic.canvas.width();

    std::vector<PrintedLine> out;
    const int rounds = std::min<qsizetype>(lineCount + 1, lines.size());
    out.reserve(static_cast<std::size_t>(rounds) * 2);
    double left = lastLeft;
    for (int i = 0; i < rounds; ++i) {
        const QString& line = lines[i];
        const QSizeF size = CaptionLabel::measureCaption(font, line);
        const double wi = size.width();
        const double lh = size.height();
        const auto place = [&](const CaptionLabel& label, double sign) {
            if (knownKind) {
                left = centred ? asPosition((W - wi + sign * offset.dx) / 2)
                               : asPosition(static_cast<double>(label.left()) + (label.width() - wi) / 2);
            }
            out.push_back({line, label.foreColor(), left, asPosition(static_cast<double>(label.top()) + i * lh)});
        };
        place(shadow, +1);
        place(text, -1);
    }
    return out;
}

QStringList captionLinesReadBack(const QString& caption) {
    // Reading back, a line ends at CR LF or a lone CR; a lone line feed stays in its line.
    return splitTextLines(decodeText(encodeText(caption + QStringLiteral("\r\n"))), false);
}

namespace {

// The caption's line feeds, counted as the burn-in's 16-bit counter counts them.
int countLineFeeds(const QString& caption, bool& overflow) {
    int n = 0;
    overflow = false;
    for (QChar c : caption) {
        if (c != u'\n') continue;
        if (n == std::numeric_limits<qint16>::max()) {
            overflow = true;
            return n;
        }
        ++n;
    }
    return n;
}

}  // namespace

std::vector<PrintedLine> captionAsPrinted(const frmTessaro& form) {
    const QString& caption = form.TextOnButton.text();
    bool overflow = false;
    const int lineCount = countLineFeeds(caption, overflow);
    return captionLayout(form, captionLinesReadBack(caption), lineCount, form.ButtonText[2].left());
}

void drawCaptionLines(QImage& image, const FontSpec& font, const std::vector<PrintedLine>& lines) {
    for (const PrintedLine& l : lines) drawTextLine(image, font, l.color, l.left, l.top, l.text);
}

bool BurnInText(frmTessaro& form) { return BurnInText(form, {}); }

bool BurnInText(frmTessaro& form, const std::function<void(const PrintedLine&)>& printed) {
    if (form.renderSuspended) return true;

    Canvas& pic = form.ButtonPic.canvas;
    CaptionLabel& measure = form.ButtonText[2];
    const FontSpec font = form.ButtonText[0].font();
    pic.setFont(font);
    measure.setFont(font);

    // The line count is a 16-bit counter: a caption with more line feeds than it holds cannot
    // be printed, and nothing is written or drawn.
    const QString& caption = form.TextOnButton.text();
    bool overflow = false;
    const int lineCount = countLineFeeds(caption, overflow);
    if (overflow) {
        form.scratchFailure = QStringLiteral("the caption has more than %1 lines").arg(lineCount + 1);
        return false;
    }

    // Written whole and read back through one opening of the file; when that fails, once more
    // after looking whether the scratch folder is still there.
    const QByteArray bytes = encodeText(caption + QStringLiteral("\r\n"));
    QString why, scratch;
    QByteArray back;
    bool through = false;
    for (bool recheck : {false, true}) {
        scratch = form.platform.scratchFile(QLatin1String(kCaptionScratchFile), &why, recheck);
        if (scratch.isEmpty()) continue;
        through = roundTripScratchFile(scratch, bytes, back, kScratchLimit, &why);
        if (through) break;
    }
    if (scratch.isEmpty())
        return failScratch(form, form.platform.applicationFolder() + u'/' + QLatin1String(kCaptionScratchFile), why);
    if (!through) return failScratch(form, scratch, why);
    const QStringList lines = splitTextLines(decodeText(back), false);

    for (const PrintedLine& l : captionLayout(form, lines, lineCount, measure.left())) {
        measure.setCaption(l.text);
        measure.setLeft(l.left);
        measure.setTop(l.top);
        pic.setForeColor(l.color);
        pic.setCurrentPoint(l.left, l.top);
        pic.printText(l.text);
        if (printed) printed(l);
    }
    return true;
}

}  // namespace tessaro
