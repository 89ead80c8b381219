/*
 * Turns colours and contrast ratios into the short texts the window shows. The tooltip joins the
 * two colour readouts; both contrast readouts format numbers through ratioText and shownNumber and
 * put a warning sign before a ratio that is too low. No state is kept between calls.
 */
#include "ui/color_readout.h"

#include <QCoreApplication>
#include <QStringList>

#include "imagefx/color_parts.h"
#include "ui/window_locale.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct ReadoutText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

QString hexReadout(RgbColor c) {
    // Red takes the highest byte: red 255, green 128, blue 0 gives 16744448, printed as FF8000;
    // zeros pad small values to six digits.
    const unsigned swapped = static_cast<unsigned>(RedOf(c)) * 65536u +
                             static_cast<unsigned>(GreenOf(c)) * 256u + static_cast<unsigned>(BlueOf(c));
    return QStringLiteral("HEX (#%1)").arg(swapped, 6, 16, QLatin1Char('0')).toUpper();
}

QString rgbReadout(RgbColor c) {
    return QStringLiteral("RGB(%1,%2,%3)").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c));
}

QString colorToolTip(RgbColor c) {
    return hexReadout(c) + QStringLiteral("  ") + rgbReadout(c);
}

QString contrastReadout(const CaptionContrast& c, std::optional<double> written) {
    // Texts are compared, not numbers, so a difference too small to show keeps the plain readout.
    if (written && ratioText(*written) != ratioText(c.textOnFace)) {
        const QString ratio =
            ReadoutText::tr("Contrast %1 as drawn").arg(shownNumber(ratioText(*written)));
        if (*written >= c.required)
            return ratio + ReadoutText::tr(" (%1 set)").arg(shownNumber(ratioText(c.textOnFace)));
        return QStringLiteral("\u26A0 ") + ratio +
               ReadoutText::tr(" (%1:1 needed)").arg(shownNumber(c.required));
    }
    const QString ratio = ReadoutText::tr("Contrast %1").arg(shownNumber(ratioText(c.textOnFace)));
    if (c.enough()) return ratio;
    return QStringLiteral("\u26A0 ") + ratio +
           ReadoutText::tr(" (%1:1 needed)").arg(shownNumber(c.required));
}

QString stateContrastReadout(const std::vector<StateRatio>& states, double required) {
    QStringList parts;
    for (const StateRatio& s : states) {
        QString name = s.state;
        // Only the first state opens the sentence, so only its name is capitalised; an empty name
        // has no letter to change.
        if (parts.isEmpty() && !name.isEmpty()) name[0] = name[0].toUpper();
        QString part = name + u' ' + shownNumber(ratioText(s.ratio));
        if (s.ratio < required)
            part = QStringLiteral("\u26A0 ") + part +
                   ReadoutText::tr(" (%1:1 needed)").arg(shownNumber(required));
        parts << part;
    }
    return parts.join(ReadoutText::tr(", "));
}

}  // namespace tessaro
