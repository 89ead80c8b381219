/*
 * Builds the starting Design and carries out changes that move more than one field of it. No state
 * is kept here: each function works on the values handed to it. chooseShape and changeDesignField
 * both take the bevel from bevelForShape, so a shape couples with the bevel the same way on either
 * path. changeDesignField leaves reading the text to parseFieldText and then clears the auto
 * switch that the new value overrides. withTemplateRecords merges a parsed template into the
 * current design by record number.
 */
#include "model/design_rules.h"

#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "model/number_text.h"

namespace tessaro {

QString startupCaption() { return QStringLiteral("Tessaro v1.0"); }

FontSpec startupFont() {
    FontSpec caption;
    caption.name = QStringLiteral("Arial");
    caption.size = 10;
    caption.bold = true;
    return caption;
}

std::array<RgbColor, 7> startupColours() {
    return {
        0x00FFFF00,  // bevel: cyan
        0x00C000C0,  // hi-light: purple
        0x00004000,  // shadow: dark green
        0x00000000,  // backing: black
        0x00FFFF00,  // inlay: cyan
        0x00000000,  // text: black
        0x00FFFFFF,  // text shadow: white
    };
}

Design startupDesign() {
    // The controls' own first values (the shape, the switches, the caption's place and how the
    // button is drawn are a Design's own defaults), then what start-up sets.
    Design d;
    d.name = QStringLiteral("Welome.but");
    d.width = QStringLiteral("128");
    d.height = QStringLiteral("128");
    d.bevel = QStringLiteral("8");
    d.colors = startupColours();
    d.shadowDepthText = QStringLiteral("1");
    d.nudgeStep = QStringLiteral("2");
    d.font = startupFont();
    d.caption = startupCaption();
    d.shadowType = 0;
    return d;
}

QString bevelForShape(const Design& d, int shape) {
    // Coming back from the gradient passes through here: a width of 128 gave it a bevel of 64,
    // which is over 32 and so becomes 8. A bevel of exactly 32 stays.
    if (shape <= kRoundedRect && readNumber(d.bevel) > 32) return QStringLiteral("8");
    if (shape == kRectangleGradient) return writeNumber(readNumber(d.width) / 2);
    return d.bevel;
}

void chooseShape(Design& d, int shape) {
    d.bevel = bevelForShape(d, shape);
    d.shape = shape;
}

void readScriptSwitches(Design& d) {
    d.autoWidth = 1;
    d.autoHeight = 0;
    d.autoAlign = 1;
}

void nudgeCaption(Design& d, double dx, double dy) {
    d.autoAlign = 0;
    if (dx != 0) d.textLeft = static_cast<float>(static_cast<double>(d.textLeft) + dx);
    if (dy != 0) d.textTop = static_cast<float>(static_cast<double>(d.textTop) + dy);
}

Design withTemplateRecords(const Design& current, const Design& parsed, int recordsRead, const QString& fileName) {
    Design d = current;
    // Starts false rather than from the current design, so a template that ends before its
    // smoothing record turns smoothing off.
    bool smoothing = false;
    for (const DesignField& f : designFields()) {
        if (f.record == 0 || f.record > recordsRead) continue;
        switch (f.id) {
            case Field::Name:
                break;  // read and ignored
            case Field::Smoothing:
                smoothing = parsed.smoothing == 1;
                break;
            case Field::ShadowKind:
                // A kind outside 0 to 3 keeps the current design's shadow type.
                if (parsed.shadowType >= 0 && parsed.shadowType <= 3) d.shadowType = parsed.shadowType;
                break;
            default:
                copyField(d, parsed, f.id);
        }
    }
    d.smoothing = smoothing ? 1 : 0;
    d.name = fileName;
    if (recordsRead >= designField(Field::TextLeft).record)
        for (const DesignField& f : designFields())
            if (isLookRecord(f)) copyField(d, parsed, f.id);
    return d;
}

Status changeDesignField(Design& d, Field field, const QString& text) {
    // The work is done on a copy, so a refused text leaves the caller's design untouched.
    Design changed = d;
    const Status taken = parseFieldText(changed, field, text);
    if (!taken.ok()) return taken;
    switch (field) {
        case Field::Width:
            changed.autoWidth = 0;
            break;
        case Field::Height:
            changed.autoHeight = 0;
            break;
        case Field::TextTop:
        case Field::TextLeft:
            changed.autoAlign = 0;
            break;
        case Field::Shape:
            changed.bevel = bevelForShape(d, changed.shape);
            break;
        default:
            break;
    }
    d = changed;
    return {};
}

}  // namespace tessaro
