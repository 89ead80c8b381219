#include "export/variants.h"

#include <algorithm>
#include <cmath>

#include "imagefx/colour_difference.h"
#include "model/caption_label.h"
#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "model/number_text.h"

namespace tessaro {

namespace {

// Round half to even, as every conversion to a whole number in the program.
int roundEven(double v) {
    // nearbyint follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::nearbyint(v));
}

QString times(const QString& box, int scale) {
    return writeNumber(readNumber(box) * scale);
}

}  // namespace

QString stateName(ButtonState state) {
    switch (state) {
        case ButtonState::Normal:
            return QStringLiteral("normal");
        case ButtonState::Hover:
            return QStringLiteral("hover");
        case ButtonState::Pressed:
            return QStringLiteral("pressed");
        case ButtonState::Disabled:
            return QStringLiteral("disabled");
    }
    return {};
}

std::optional<ButtonState> stateFromName(const QString& name) {
    for (ButtonState s : allStates())
        if (stateName(s) == name) return s;
    return std::nullopt;
}

const std::vector<ButtonState>& allStates() {
    static const std::vector<ButtonState> states{ButtonState::Normal, ButtonState::Hover,
                                                 ButtonState::Pressed, ButtonState::Disabled};
    return states;
}

RgbColor hoverColour(RgbColor c) {
    const bool dark = labOf(c).L < 50;
    const int target = dark ? 255 : 0;
    // Mixed `k` 255ths of the way to white or black; a finer step moves no channel further.
    const auto mix = [&](int k) {
        auto m = [&](int v) { return v + roundEven((target - v) * (k / 255.0)); };
        return makeRgb(m(redPart(c)), m(greenPart(c)), m(bluePart(c)));
    };
    // The least mix that reaches the difference, found by halving.
    int low = 0, high = 255;
    // low is 0 or a mix that falls short, high is 255 or a mix that reaches the difference. The
    // gap shrinks to 1 in at most eight steps, so high ends right next to a mix that falls short.
    while (high - low > 1) {
        const int k = (low + high) / 2;
        (colourDifference(c, mix(k)) >= kHoverDifference ? high : low) = k;
    }
    return mix(high);
}

RgbColor greyOf(RgbColor c) {
    const int g = roundEven(0.299 * redPart(c) + 0.587 * greenPart(c) + 0.114 * bluePart(c));
    return makeRgb(g, g, g);
}

RgbColor halfWay(RgbColor from, RgbColor to) {
    // The distance is what gets rounded, so the direction counts: 10 to 13 gives 10 + 2 = 12, but
    // 13 to 10 gives 13 - 2 = 11.
    auto mid = [](int a, int b) { return a + roundEven((b - a) * 0.5); };
    return makeRgb(mid(redPart(from), redPart(to)), mid(greenPart(from), greenPart(to)),
                   mid(bluePart(from), bluePart(to)));
}

namespace {

// The face and caption colours a state's design sets, kNoColor for those it leaves to the
// state's rule.
struct GivenColours {
    RgbColor face = kNoColor, text = kNoColor;
};

GivenColours givenColours(const Design& d, ButtonState state) {
    switch (state) {
        case ButtonState::Normal:
            break;
        case ButtonState::Hover:
            return {stateColour(d, StateColour::HoverFace), stateColour(d, StateColour::HoverText)};
        case ButtonState::Pressed:
            return {stateColour(d, StateColour::PressedFace),
                    stateColour(d, StateColour::PressedText)};
        case ButtonState::Disabled:
            return {stateColour(d, StateColour::DisabledFace),
                    stateColour(d, StateColour::DisabledText)};
    }
    return {};
}

// `c` moved by what took the face from `from` to `to`, channel by channel, within 0 to 255.
RgbColor movedLike(RgbColor c, RgbColor from, RgbColor to) {
    auto move = [](int v, int a, int b) { return std::clamp(v + b - a, 0, 255); };
    return makeRgb(move(redPart(c), redPart(from), redPart(to)),
                   move(greenPart(c), greenPart(from), greenPart(to)),
                   move(bluePart(c), bluePart(from), bluePart(to)));
}

}  // namespace

Design stateDesign(const Design& placed, ButtonState state, int scale) {
    Design d = placed;
    const bool gradient = d.faceGradient != kNoColor;
    switch (state) {
        case ButtonState::Normal:
            break;
        case ButtonState::Hover:
            for (int slot : {kInlaySlot, kBevelSlot, kHiLightSlot, kShadowSlot})
                d.colors[static_cast<std::size_t>(slot)] = hoverColour(d.colors[static_cast<std::size_t>(slot)]);
            if (gradient) d.faceGradient = hoverColour(d.faceGradient);
            break;
        case ButtonState::Pressed:
            d.reverse = 1;
            d.autoAlign = 0;
            d.textLeft = static_cast<float>(static_cast<double>(placed.textLeft) + scale);
            d.textTop = static_cast<float>(static_cast<double>(placed.textTop) + scale);
            break;
        case ButtonState::Disabled:
            for (RgbColor& c : d.colors) c = greyOf(c);
            d.outlineColour = greyOf(d.outlineColour);
            if (gradient) d.faceGradient = greyOf(d.faceGradient);
            d.boxShadow.colour = greyOf(d.boxShadow.colour);
            break;
    }
    // The colours the design gives the state, exactly; the face gradient keeps its run from the
    // face.
    const GivenColours given = givenColours(placed, state);
    if (given.face != kNoColor) {
        // Rings drawn in the face's own colour (a flat button whose bevel only pads the face)
        // are the face too: they take the state's face colour with it, so no band shows.
        for (int slot : {kBevelSlot, kHiLightSlot, kShadowSlot})
            if (placed.colors[static_cast<std::size_t>(slot)] == placed.colors[kInlaySlot])
                d.colors[static_cast<std::size_t>(slot)] = given.face;
        if (gradient)
            d.faceGradient = movedLike(placed.faceGradient, placed.colors[kInlaySlot], given.face);
        d.colors[kInlaySlot] = given.face;
    }
    if (given.text != kNoColor)
        d.colors[kTextSlot] = given.text;
    else if (state == ButtonState::Disabled)
        d.colors[kTextSlot] = halfWay(d.colors[kTextSlot], d.colors[kInlaySlot]);
    return d;
}

Design scaledDesign(const Design& rendered, QSize size, int scale, RenderContext& context) {
    Design d = rendered;
    if (scale == 1) return d;
    // The button as drawn, made larger: its size is the size it was drawn at.
    d.width = writeNumber(static_cast<double>(size.width()));
    d.height = writeNumber(static_cast<double>(size.height()));
    d.autoWidth = 0;
    d.autoHeight = 0;
    // Every length grows with the image; the caption's place last, as it depends on the font.
    std::vector<const DesignField*> places;
    for (const DesignField& f : designFields()) {
        if (!f.scales) continue;
        const FieldValue v = f.design.get(d);
        switch (f.kind) {
            case FieldKind::Size:
            case FieldKind::Number:
                f.design.set(d, times(std::get<QString>(v), scale));
                break;
            case FieldKind::FontSize:
                f.design.set(d, static_cast<float>(static_cast<double>(std::get<float>(v)) * scale));
                break;
            case FieldKind::PixelPair:
                f.design.set(d, std::get<QPoint>(v) * scale);
                break;
            case FieldKind::Pixels: {
                // A radius that follows the bevel follows the scaled bevel.
                const int n = std::get<int>(v);
                if (n != kBevelRadius) f.design.set(d, n * scale);
                break;
            }
            case FieldKind::SoftShadow: {
                BoxShadow s = std::get<BoxShadow>(v);
                s.x *= scale;
                s.y *= scale;
                s.blur *= scale;
                s.spread *= scale;
                f.design.set(d, s);
                break;
            }
            case FieldKind::Position:
                places.push_back(&f);
                break;
            default:
                break;
        }
    }
    if (d.autoAlign != 1 && !places.empty()) {
        // A placed caption keeps its centre: its label grows with the font by a little more or
        // less than the scale, so the corner is worked out from the centre.
        const QSizeF one = context.measure(rendered.font, rendered.caption);
        const QSizeF many = context.measure(d.font, d.caption);
        for (const DesignField* f : places) {
            const bool across = f->detail.axis == Axis::Across;
            const double from = static_cast<double>(std::get<float>(f->design.get(rendered)));
            const double centre = (from + (across ? one.width() : one.height()) / 2) * scale;
            f->design.set(d, static_cast<float>(centre - (across ? many.width() : many.height()) / 2));
        }
    }
    return d;
}

}  // namespace tessaro
