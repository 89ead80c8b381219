#include "ui/color_readout.h"

#include <QStringList>

#include "imagefx/color_parts.h"

namespace tessaro {

QString hexReadout(RgbColor c) {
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
    if (written && ratioText(*written) != ratioText(c.textOnFace)) {
        const QString ratio = QStringLiteral("Contrast %1 as drawn").arg(ratioText(*written));
        if (*written >= c.required) return ratio + QStringLiteral(" (%1 set)").arg(ratioText(c.textOnFace));
        return QStringLiteral("\u26A0 ") + ratio + QStringLiteral(" (%1:1 needed)").arg(c.required);
    }
    const QString ratio = QStringLiteral("Contrast %1").arg(ratioText(c.textOnFace));
    if (c.enough()) return ratio;
    return QStringLiteral("\u26A0 ") + ratio + QStringLiteral(" (%1:1 needed)").arg(c.required);
}

QString stateContrastReadout(const std::vector<StateRatio>& states, double required) {
    QStringList parts;
    for (const StateRatio& s : states) {
        QString name = s.state;
        if (parts.isEmpty() && !name.isEmpty()) name[0] = name[0].toUpper();
        QString part = name + u' ' + ratioText(s.ratio);
        if (s.ratio < required)
            part = QStringLiteral("\u26A0 ") + part + QStringLiteral(" (%1:1 needed)").arg(required);
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace tessaro
