// Caption burn-in. The caption goes through the scratch file "Temp.txt" in the application's
// folder: written whole, then read back one line at a time; line count + 1 rounds are made,
// where the line count is the number of line feeds in the caption. Each round measures the
// line with the hidden label ButtonText(2), prints it in the shadow colour at the shadow's
// place and then in the text colour at the caption's place. A failing step ends the burn-in;
// what was printed stays.

#include "render/burn_in.h"

#include <QFile>
#include <limits>

#include "model/text_codec.h"
#include "render/pipeline.h"

namespace tessaro {

namespace {

// The scratch file is the caption and a line end; a little room above the longest caption a
// template may hold.
constexpr qint64 kScratchLimit = 64LL * 1024 * 1024;

}  // namespace

void BurnInText(frmTessaro& form) { BurnInText(form, {}); }

void BurnInText(frmTessaro& form, const std::function<void(const PrintedLine&)>& printed) {
    if (form.renderSuspended) return;

    Canvas& pic = form.ButtonPic.canvas;
    CaptionLabel& text = form.ButtonText[0];
    CaptionLabel& shadow = form.ButtonText[1];
    CaptionLabel& measure = form.ButtonText[2];
    const FontSpec font = text.font();
    pic.setFont(font);
    measure.setFont(font);

    // The line count is a 16-bit counter: a caption with more line feeds than it holds ends
    // the burn-in here, before anything is written or drawn.
    const QString& caption = form.TextOnButton.text();
    int lineCount = 0;
    for (QChar c : caption) {
        if (c != u'\n') continue;
        if (lineCount == std::numeric_limits<qint16>::max()) return;
        ++lineCount;
    }

    const QString scratch = form.platform.applicationFolder() + u'/' + QLatin1String(kCaptionScratchFile);
    {
        // Overwritten in place and cut to its new length rather than emptied first: emptying a
        // file that was just written makes the file system flush it, once per burn-in.
        QFile out(scratch);
        if (!out.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return;
        const QByteArray bytes = encodeText(caption + QStringLiteral("\r\n"));
        if (out.write(bytes) != bytes.size() || !out.resize(bytes.size())) return;
    }
    QString back;
    if (!readTextFile(scratch, kScratchLimit, back)) return;
    // Reading back, a line ends at CR LF or a lone CR; a lone line feed stays in its line.
    const QStringList lines = splitTextLines(back, false);

    ShadowOffset offset{};
    const bool knownKind = shadowOffset(form.shadowType, form.shadowDepth, offset);
    const double W = pic.width();
    for (int i = 0; i <= lineCount; ++i) {
        if (i >= lines.size()) return;  // the file ran out of lines
        const QString& line = lines[i];
        measure.setCaption(line);
        const double wi = measure.width();
        const double lh = measure.height();

        const auto print = [&](RgbColor color, double left, double top) {
            if (knownKind) measure.setLeft(left);  // an unknown kind leaves the last left
            measure.setTop(top);
            pic.setForeColor(color);
            pic.setCurrentPoint(measure.left(), measure.top());
            pic.printText(line);
            if (printed) printed({line, color, measure.left(), measure.top()});
        };
        print(shadow.foreColor(), (W - wi + offset.dx) / 2, static_cast<double>(shadow.top()) + i * lh);
        print(text.foreColor(), (W - wi - offset.dx) / 2, static_cast<double>(text.top()) + i * lh);
    }
}

}  // namespace tessaro
