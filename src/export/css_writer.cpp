#include "export/css_writer.h"

#include <QSet>
#include <algorithm>
#include <cmath>

#include "export/css_geometry.h"
#include "export/links_file.h"
#include "export/look_geometry.h"
#include "export/markup_text.h"
#include "export/text_direction.h"
#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "raster/text.h"
#include "render/outline.h"

namespace tessaro {

namespace {

// A length in CSS pixels: device pixels at a scale.
QString px(double devicePixels, double scale) {
    const QString n = decimalText(devicePixels / scale, 3);
    return n == QLatin1String("0") ? n : n + QStringLiteral("px");
}

// Inset shadows as one box-shadow value, the first on top.
QString insetShadows(const std::vector<InsetShadow>& shadows, double scale) {
    QStringList list;
    for (const InsetShadow& s : shadows)
        list << QStringLiteral("inset ") + px(s.x, scale) + u' ' + px(s.y, scale) +
                    QStringLiteral(" 0 ") + px(s.spread, scale) + u' ' + colourText(s.colour);
    return list.join(QStringLiteral(", "));
}

// Two lengths, as a position or a size is written.
QString lengths(double x, double y, double scale) {
    return px(x, scale) + u' ' + px(y, scale);
}

// Where lengths along the button are measured from. Image-exact CSS measures every place from
// the box's top left corner. Fluid CSS measures each from the nearer edge of a box of the
// design's size (`width` x `height` device pixels), so that what lies by an edge stays by it
// and what spans the middle stretches however the box grows; a pill's radius is half of
// whatever height the box takes.
struct Frame {
    bool fluid = false;
    double width = 0, height = 0;
    bool pill = false;
};

// A place `v` pixels along an extent, from its start (or in fluid CSS from its nearer end).
QString along(double v, double extent, double scale, bool fluid) {
    if (!fluid) return px(v, scale);
    if (std::abs(v - extent / 2) < 1e-9) return QStringLiteral("50%");
    if (v < extent / 2) return px(v, scale);
    const QString from = px(std::abs(extent - v), scale);
    if (from == QLatin1String("0")) return QStringLiteral("100%");
    return QStringLiteral("calc(100% ") + (v > extent ? u'+' : u'-') + u' ' + from + u')';
}

// A band from `start`, `length` long, on an extent: its place (a keyword of the edge it is
// measured from and the length, in fluid CSS) and its size; a fluid band across the middle
// keeps its ends' distances from the edges.
struct Placed {
    QString position, size;
};
Placed placedBand(double start, double length, double extent, double scale, bool fluid,
                  const char* nearEdge, const char* farEdge) {
    if (!fluid) return {px(start, scale), px(length, scale)};
    const QString nearText = QLatin1String(nearEdge) + u' ';
    if (start < extent / 2 && start + length > extent / 2) {
        const QString rest = px(extent - length, scale);
        return {nearText + px(start, scale), rest == QLatin1String("0")
                                                 ? QStringLiteral("100%")
                                                 : QStringLiteral("calc(100% - ") + rest + u')'};
    }
    if (start + length / 2 <= extent / 2) return {nearText + px(start, scale), px(length, scale)};
    return {QLatin1String(farEdge) + u' ' + px(extent - start - length, scale), px(length, scale)};
}

// Background layers in one list each, as the background properties take them.
struct Backgrounds {
    QStringList images, positions, sizes;

    void writeTo(CssDeclarations& list) const {
        list.push_back({QStringLiteral("background-image"), images.join(QStringLiteral(", "))});
        list.push_back(
            {QStringLiteral("background-position"), positions.join(QStringLiteral(", "))});
        list.push_back({QStringLiteral("background-size"), sizes.join(QStringLiteral(", "))});
        list.push_back({QStringLiteral("background-repeat"), QStringLiteral("no-repeat")});
    }
};

// "Rectangle Gradient": the base colour, the bands of rows as background layers.
void writeStripedFace(CssLook& look, const StripedFace& face, double scale, const Frame& frame) {
    Backgrounds layers;
    for (const RowBand& band : face.bands) {
        QStringList stops;
        for (const GradientStop& stop : band.stops)
            stops << colourText(stop.colour) + u' ' +
                         along(stop.x, frame.width, scale, frame.fluid);
        layers.images << QStringLiteral("linear-gradient(to right, ") +
                             stops.join(QStringLiteral(", ")) + u')';
        const Placed rows =
            placedBand(band.top, band.height, frame.height, scale, frame.fluid, "top", "bottom");
        layers.positions << (frame.fluid ? QStringLiteral("left 0 ") : QStringLiteral("0 ")) +
                                rows.position;
        layers.sizes << QStringLiteral("100% ") + rows.size;
    }
    look.box.push_back({QStringLiteral("background-color"), colourText(face.base)});
    if (!layers.images.isEmpty()) layers.writeTo(look.box);
}

// The face gradient as a background image from the top of the box it paints, `top` pixels below
// the button's: the inlay colour at its first row's centre, the gradient's at its last's.
// In fluid CSS the box is `extent` pixels high at the design's size.
QString faceGradientImage(const FaceBlend& f, double top, double scale, bool fluid = false,
                          double extent = 0) {
    return QStringLiteral("linear-gradient(") + colourText(f.from) + u' ' +
           along(f.top + 0.5 - top, extent, scale, fluid) + QStringLiteral(", ") +
           colourText(f.to) + u' ' +
           along(std::max(f.bottom, f.top) + 0.5 - top, extent, scale, fluid) + u')';
}

// "Rectangle": the face and its rings on the layer before the caption.
void writeRectangleFace(CssLook& look, const RectangleFace& face, const FaceBlend& blend,
                        double scale, const Frame& frame) {
    CssDeclarations& layer = look.before;
    if (face.top || face.right || face.bottom || face.left)
        layer.push_back({QStringLiteral("clip-path"),
                         QStringLiteral("inset(") + px(face.top, scale) + u' ' +
                             px(face.right, scale) + u' ' + px(face.bottom, scale) + u' ' +
                             px(face.left, scale) + u')'});
    layer.push_back({QStringLiteral("background-color"), colourText(face.inlay)});
    if (blend.on)
        layer.push_back({QStringLiteral("background-image"),
                         faceGradientImage(blend, 0, scale, frame.fluid, frame.height)});
    if (!face.rings.empty())
        layer.push_back({QStringLiteral("box-shadow"), insetShadows(face.rings, scale)});
}

// A band of one colour as a background layer: a solid gradient, or a ring around a centre.
QString bandImage(const RingBand& band, double scale) {
    const QString c = colourText(band.colour);
    if (band.hole > 0)
        return QStringLiteral("radial-gradient(circle at ") + lengths(band.cx, band.cy, scale) +
               QStringLiteral(", transparent ") + px(band.hole, scale) + QStringLiteral(", ") + c +
               u' ' + px(band.hole, scale) + u')';
    return QStringLiteral("linear-gradient(%1, %1)").arg(c);
}

// An outline's corner radii as border-radius gives them: one value when all four are the same.
QString cornerRadii(const Outline& o, double scale, bool pill = false) {
    if (pill) return QStringLiteral("9999px");
    const auto radius = [&](double v) { return px(v, scale); };
    QString radii = radius(o.topLeft);
    if (o.topRight != o.topLeft || o.bottomRight != o.topLeft || o.bottomLeft != o.topLeft)
        radii +=
            u' ' + radius(o.topRight) + u' ' + radius(o.bottomRight) + u' ' + radius(o.bottomLeft);
    return radii;
}

// The curved shapes: the corner radii, the outline as the border, the inlay, the first group's
// rings on the button and the further groups on ::before and ::after, each clipped to its
// polygon. Inside a border the layers lie within it, at the radii of its inside.
// In fluid CSS the layers' places are measured from the nearer edge of the border's inside.
void writeCurvedFace(CssLook& look, const CurvedFace& face, const FaceBlend& blend, double scale,
                     const Frame& frame) {
    const bool fluid = frame.fluid;
    const double w = face.inner.width, h = face.inner.height;
    look.box.push_back(
        {QStringLiteral("border-radius"), cornerRadii(face.outline, scale, frame.pill)});
    if (face.border > 0)
        look.box.push_back(
            {QStringLiteral("border"),
             px(face.border, scale) + QStringLiteral(" solid ") + colourText(face.borderColour)});
    look.box.push_back({QStringLiteral("background-color"), colourText(face.inlay)});
    // Within the border, as the rings.
    if (blend.on)
        look.box.push_back({QStringLiteral("background-image"),
                            faceGradientImage(blend, face.border, scale, fluid, h)});
    if (!face.ringed) return;
    look.box.push_back({QStringLiteral("box-shadow"), insetShadows(face.rings, scale)});
    CssDeclarations* lists[] = {&look.before, &look.after};
    for (int k = 0; k < 2; ++k) {
        const CurvedLayer& layer = face.layers[k];
        if (layer.groups == 0) continue;
        CssDeclarations& list = *lists[k];
        if (face.border > 0)
            list.push_back(
                {QStringLiteral("border-radius"), cornerRadii(face.inner, scale, frame.pill)});
        if (layer.groups == 1) {
            list.push_back({QStringLiteral("box-shadow"), insetShadows(layer.rings, scale)});
        } else {
            Backgrounds bands;
            for (const RingBand& band : layer.bands) {
                bands.images << bandImage(band, scale);
                const Placed x =
                    placedBand(band.left, band.width, w, scale, fluid, "left", "right");
                const Placed y =
                    placedBand(band.top, band.height, h, scale, fluid, "top", "bottom");
                bands.positions << x.position + u' ' + y.position;
                bands.sizes << x.size + u' ' + y.size;
            }
            bands.writeTo(list);
        }
        QStringList points;
        for (const QPointF& q : layer.clip)
            points << along(q.x(), w, scale, fluid) + u' ' + along(q.y(), h, scale, fluid);
        list.push_back({QStringLiteral("clip-path"),
                        QStringLiteral("polygon(") + points.join(QStringLiteral(", ")) + u')'});
    }
}

QString fontFamilies(const FontSpec& font, const QString& resolved) {
    QStringList names{cssString(font.name)};
    if (resolved.compare(font.name, Qt::CaseInsensitive) != 0) names << cssString(resolved);
    if (font.name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) != 0)
        names << QStringLiteral("Arial");
    names << QStringLiteral("Helvetica") << QStringLiteral("sans-serif");
    return names.join(QStringLiteral(", "));
}

// The soft shadow as an outer box shadow: offset, blur, spread, and the colour with its alpha.
QString softShadow(const BoxShadow& b, double scale) {
    const QString colour = b.alpha >= 255 ? colourText(b.colour)
                                          : QStringLiteral("rgba(%1, %2, %3, %4)")
                                                .arg(redPart(b.colour))
                                                .arg(greenPart(b.colour))
                                                .arg(bluePart(b.colour))
                                                .arg(decimalText(std::max(b.alpha, 0) / 255.0, 3));
    return lengths(b.x, b.y, scale) + u' ' + px(b.blur, scale) + u' ' + px(b.spread, scale) + u' ' +
           colour;
}

// The caption's weight, style, lines through it, colour and shadow, as both kinds of CSS button
// write them after its font and line height.
CssDeclarations captionFace(const Design& d, const PrintedLine& shadow, const PrintedLine& text,
                            double scale) {
    QStringList decoration;
    if (d.font.underline) decoration << QStringLiteral("underline");
    if (d.font.strikeout) decoration << QStringLiteral("line-through");
    return {
        {QStringLiteral("font-weight"),
         d.font.bold ? QStringLiteral("bold") : QStringLiteral("normal")},
        {QStringLiteral("font-style"),
         d.font.italic ? QStringLiteral("italic") : QStringLiteral("normal")},
        {QStringLiteral("text-decoration"),
         decoration.isEmpty() ? QStringLiteral("none") : decoration.join(u' ')},
        {QStringLiteral("color"), colourText(text.color)},
        {QStringLiteral("text-shadow"),
         px(shadow.left - text.left, scale) + u' ' + px(shadow.top - text.top, scale) + u' ' +
             px(d.textShadowBlur, scale) + u' ' + colourText(shadow.color)},
    };
}

// The caption, placed from the corner of the box it is laid out in: `inset` pixels inside the
// button's (within a border).
void captionLook(CssLook& look, const RenderResult& r, double scale, FontCache* fonts,
                 double inset) {
    // The lines come as each line's shadow, then the line.
    if (r.lines.size() < 2) return;
    const Design& d = r.rendered;
    const PrintedLine& shadow = r.lines[0];
    const PrintedLine& text = r.lines[1];
    const FontFacts facts = fontFacts(d.font, fonts);
    // Every line is centred on the same point; the lines are a line height apart.
    look.caption = {
        {QStringLiteral("left"), px(text.left + text.width / 2 - inset, scale)},
        {QStringLiteral("top"), px(text.top - inset, scale)},
        {QStringLiteral("font-family"), fontFamilies(d.font, facts.family)},
        {QStringLiteral("font-size"), px(facts.pixelSize, scale)},
        {QStringLiteral("line-height"), px(text.height, scale)},
    };
    const CssDeclarations face = captionFace(d, shadow, text, scale);
    look.caption.insert(look.caption.end(), face.begin(), face.end());
}

// A number at `places` decimals, rounded up: a browser lays lengths out on a grid of its own
// and drops what falls short of a step, so a length a hair short of a whole pixel loses one.
QString decimalUp(double v, int places) {
    const double unit = std::pow(10.0, places);
    return decimalText(std::ceil(v * unit - 1e-6) / unit, places);
}

// A length in em of the caption's font (`font` device pixels).
QString ems(double devicePixels, double font) {
    const QString n = decimalUp(font > 0 ? devicePixels / font : 0, 5);
    return n == QLatin1String("0") ? n : n + QStringLiteral("em");
}

// Fluid CSS: the caption in the flow of the box, which pads it on every side by the design's
// caption margins in em of the caption's font, so that they grow with it: across, those a
// fitted width gives the caption (the bevel, the padding asked for and the outline, the border
// within them); down, those the image has around its lines. The box is at least the design's
// height with one line (and its typed width), so that a short caption gives the image's size.
// The font and its colour and shadow go on the box, which its caption inherits them from; the
// caption itself keeps only where the image moves it from the centre (the pressed state's
// shift). `at` is where the box's size goes among its declarations, before its shape.
void fluidCaptionLook(CssLook& look, const RenderResult& r, double scale, FontCache* fonts,
                      double border, std::size_t at) {
    const Design& d = r.rendered;
    const FontFacts facts = fontFacts(d.font, fonts);
    const double font = facts.pixelSize;
    const bool striped = d.shape == kRectangleGradient;
    const double bevel = striped ? 0 : r.bevelPixels;
    const double across = (striped ? 8 : 4 + bevel) + d.paddingX + std::max(d.outline, 0);
    double down = (striped ? 4 : 1 + bevel) + d.paddingY + std::max(d.outline, 0);
    // A fitted height keeps the margins the image has above and below its caption's lines (the
    // program's line height is not the height it measures the caption at).
    if (r.lines.size() >= 2 && d.autoHeight) {
        const double lines = static_cast<double>(r.lines.size() / 2);
        down = std::max((r.face.height() - lines * r.lines[1].height) / 2.0, 0.0);
    }
    CssDeclarations size;
    if (!d.autoWidth) size.push_back({QStringLiteral("min-width"), ems(r.face.width(), font)});
    // At least the height of the design's button with one line.
    const double oneLine = r.lines.size() >= 2 ? r.lines[1].height : 0;
    size.push_back({QStringLiteral("min-height"),
                    ems(d.autoHeight ? 2 * down + oneLine : r.face.height(), font)});
    size.push_back({QStringLiteral("padding"), ems(std::max(down - border, 0.0), font) + u' ' +
                                                   ems(std::max(across - border, 0.0), font)});
    look.box.insert(look.box.begin() + static_cast<std::ptrdiff_t>(at), size.begin(), size.end());
    if (r.lines.size() < 2) return;
    const PrintedLine& shadow = r.lines[0];
    const PrintedLine& text = r.lines[1];
    const CssDeclarations type = {
        {QStringLiteral("font-family"), fontFamilies(d.font, facts.family)},
        {QStringLiteral("font-size"), decimalUp(font / scale / 16, 6) + QStringLiteral("rem")},
        {QStringLiteral("line-height"), decimalUp(font > 0 ? text.height / font : 1, 5)},
    };
    const CssDeclarations face = captionFace(d, shadow, text, scale);
    look.box.insert(look.box.end(), type.begin(), type.end());
    look.box.insert(look.box.end(), face.begin(), face.end());
    // The lines are a line height apart, centred on one point.
    const double lines = static_cast<double>(r.lines.size() / 2);
    look.caption = {
        {QStringLiteral("left"), px(text.left + text.width / 2 - r.face.width() / 2.0, scale)},
        {QStringLiteral("top"),
         px(text.top + lines * text.height / 2 - r.face.height() / 2.0, scale)},
    };
}

QString declarations(const CssDeclarations& list) {
    QString out;
    for (const auto& [property, value] : list)
        out +=
            QStringLiteral("  ") + property + QStringLiteral(": ") + value + QStringLiteral(";\n");
    return out;
}

// The value a list gives a property, or an empty text.
QString valueOf(const CssDeclarations& list, const QString& property) {
    for (const auto& [p, v] : list)
        if (p == property) return v;
    return {};
}

// What a property is when a look does not give it.
QString initialValue(const QString& property) {
    if (property == QLatin1String("border-radius")) return QStringLiteral("0");
    if (property == QLatin1String("background-color")) return QStringLiteral("transparent");
    if (property == QLatin1String("background-position")) return QStringLiteral("0 0");
    if (property == QLatin1String("background-size")) return QStringLiteral("auto");
    if (property == QLatin1String("background-repeat")) return QStringLiteral("repeat");
    return QStringLiteral("none");
}

// The selectors of a state; each later state's rule wins over the earlier ones.
QString stateSelector(const QString& base, ButtonState state, const QString& part) {
    switch (state) {
        case ButtonState::Normal:
            return base + part;
        case ButtonState::Hover:
            return base + QStringLiteral(":hover") + part + QStringLiteral(", ") + base +
                   QStringLiteral(":focus-visible") + part;
        case ButtonState::Pressed:
            return base + QStringLiteral(":active") + part;
        case ButtonState::Disabled:
            return base + QStringLiteral("[aria-disabled=\"true\"]") + part;
    }
    return base + part;
}

// The parts of a button's look and the selector each is written under.
struct LookPart {
    CssDeclarations CssLook::*list;
    const char* suffix;
};
const LookPart kParts[] = {{&CssLook::box, ""},
                           {&CssLook::before, "::before"},
                           {&CssLook::after, "::after"},
                           {&CssLook::caption, " > span"}};

// One rule of a button's look: a part in a state and its declarations (the selector is the
// button's class with the state's and the part's, made when the sheet is written).
struct LookRule {
    ButtonState state;
    std::size_t part;
    QString body;
};

// The selectors of a rule of the button whose class selector is `base`.
QString ruleSelector(const QString& base, ButtonState state, std::size_t part) {
    return stateSelector(base, state, QLatin1String(kParts[part].suffix));
}

// One button's rules at one scale: the normal look whole, every other state with each
// property that any state changes, so a later state's rule replaces an earlier one's whole.
void scaleRules(const std::vector<const CssLook*>& looks, std::vector<LookRule>& out) {
    const CssLook* normal = nullptr;
    for (const CssLook* l : looks)
        if (l->state == ButtonState::Normal) normal = l;
    for (std::size_t n = 0; n < std::size(kParts); ++n) {
        const LookPart& part = kParts[n];
        if (normal && !(normal->*part.list).empty())
            out.push_back({ButtonState::Normal, n, declarations(normal->*part.list)});
        QStringList props;
        for (const CssLook* l : looks) {
            if (l == normal) continue;
            for (const auto& [p, v] : l->*part.list)
                if ((!normal || valueOf(normal->*part.list, p) != v) && !props.contains(p))
                    props << p;
        }
        // A property the normal look gives and another state leaves out changes too.
        if (normal)
            for (const CssLook* l : looks)
                for (const auto& [p, v] : normal->*part.list)
                    if (l != normal && valueOf(l->*part.list, p).isEmpty() && !props.contains(p))
                        props << p;
        if (props.isEmpty()) continue;
        for (const CssLook* l : looks) {
            if (l == normal) continue;
            CssDeclarations picked;
            for (const QString& p : props) {
                const QString v = valueOf(l->*part.list, p);
                picked.push_back({p, v.isEmpty() ? initialValue(p) : v});
            }
            out.push_back({l->state, n, declarations(picked)});
        }
    }
}

// The rules of one part in one state at one scale, the buttons whose rule is the same sharing
// it (their selectors joined), each block in the order of the first button with it; given a
// few selectors a piece. At a scale above 1 every line is indented, for its @media block.
class GroupedRules {
  public:
    GroupedRules(const std::vector<ButtonExport>& buttons, const QStringList& classes, int scale,
                 ButtonState state, std::size_t part)
        : buttons_(buttons), classes_(classes), scale_(scale), state_(state), part_(part),
          indent_(scale > 1 ? QStringLiteral("  ") : QString()) {}

    bool operator()(QString& piece) {
        if (!grouped_) group();
        if (body_ >= order_.size()) return false;
        for (int n = 0; n < 64 && at_ >= 0; ++n) {
            const QString selector =
                ruleSelector(u'.' + cssIdentifier(classes_.value(at_)), state_, part_);
            piece += indent_ + selector;
            at_ = next_[static_cast<std::size_t>(at_)];
            piece += at_ >= 0 ? QStringLiteral(",\n") : QString();
        }
        if (at_ < 0) {
            piece += QStringLiteral(" {\n");
            const QString text = table_->body(order_[body_]);
            if (indent_.isEmpty()) {
                piece += text;
            } else {
                for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) piece += indent_ + line + u'\n';
            }
            piece += indent_ + QStringLiteral("}\n");
            if (++body_ < order_.size()) at_ = first_[body_];
        }
        return true;
    }

  private:
    // Each block's buttons as a chain in button order: the first of each, and the next of each.
    void group() {
        grouped_ = true;
        next_.assign(buttons_.size(), -1);
        std::vector<int> last;
        QHash<std::uint32_t, std::size_t> indexOf;
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            for (const CssRule& r : buttons_[i].css.rules) {
                if (r.scale != scale_ || r.state != static_cast<std::uint8_t>(state_) || r.part != part_) continue;
                table_ = buttons_[i].css.bodies.get();
                const auto it = indexOf.constFind(r.body);
                if (it == indexOf.constEnd()) {
                    indexOf.insert(r.body, order_.size());
                    order_.push_back(r.body);
                    first_.push_back(static_cast<int>(i));
                    last.push_back(static_cast<int>(i));
                } else {
                    next_[static_cast<std::size_t>(last[it.value()])] = static_cast<int>(i);
                    last[it.value()] = static_cast<int>(i);
                }
            }
        at_ = first_.empty() ? -1 : first_[0];
    }

    const std::vector<ButtonExport>& buttons_;
    QStringList classes_;  // shared, not copied
    int scale_;
    ButtonState state_;
    std::size_t part_;
    QString indent_;
    bool grouped_ = false;
    const CssBodies* table_ = nullptr;
    std::vector<std::uint32_t> order_;  // the blocks, in the order of their first button
    std::vector<int> first_;            // each block's first button
    std::vector<int> next_;             // each button's next of the same block, -1 after the last
    std::size_t body_ = 0;              // the block being written
    int at_ = -1;                       // its next button to name
};

// Fluid CSS: the selectors of a state, every state a real element has: the hover look also on
// keyboard focus, the pressed look while pressed and on the current page's link and a pressed
// toggle, the disabled look on a disabled <button> and wherever aria-disabled says so.
QString fluidStateSelector(const QString& base, ButtonState state, const QString& part) {
    const auto with = [&](std::initializer_list<const char*> states) {
        QStringList list;
        for (const char* s : states) list << base + QLatin1String(s) + part;
        return list.join(QStringLiteral(", "));
    };
    switch (state) {
        case ButtonState::Normal:
            return base + part;
        case ButtonState::Hover:
            return with({":hover", ":focus-visible"});
        case ButtonState::Pressed:
            return with({":active", "[aria-current=\"page\"]", "[aria-pressed=\"true\"]"});
        case ButtonState::Disabled:
            return with({":disabled", "[aria-disabled=\"true\"]"});
    }
    return base + part;
}

// The colours a page may set again by custom properties (the names of buttons.tokens.json):
// where a rule of the state gives the property this colour, it takes the custom property.
struct TokenColour {
    const char* name;
    RgbColor colour;
    const char* property;  // the declaration whose value is the colour, or ends with it
    ButtonState state;
};

std::vector<TokenColour> tokenColours(const Design& d) {
    std::vector<TokenColour> out{
        {"face", d.colors[kInlaySlot], "background-color", ButtonState::Normal},
        {"text", d.colors[kTextSlot], "color", ButtonState::Normal},
        {"text-shadow", d.colors[kTextShadowSlot], "text-shadow", ButtonState::Normal},
    };
    if (d.outline > 0) out.push_back({"outline", d.outlineColour, "border", ButtonState::Normal});
    if (d.faceGradient != kNoColor)
        out.push_back({"face-gradient", d.faceGradient, "background-image", ButtonState::Normal});
    const struct {
        const char* name;
        StateColour which;
        const char* property;
        ButtonState state;
    } states[] = {
        {"hover-face", StateColour::HoverFace, "background-color", ButtonState::Hover},
        {"pressed-face", StateColour::PressedFace, "background-color", ButtonState::Pressed},
        {"disabled-face", StateColour::DisabledFace, "background-color", ButtonState::Disabled},
        {"hover-text", StateColour::HoverText, "color", ButtonState::Hover},
        {"pressed-text", StateColour::PressedText, "color", ButtonState::Pressed},
        {"disabled-text", StateColour::DisabledText, "color", ButtonState::Disabled},
    };
    for (const auto& s : states)
        if (stateColour(d, s.which) != kNoColor)
            out.push_back({s.name, stateColour(d, s.which), s.property, s.state});
    return out;
}

// The face gradient, from the face's colour to the gradient's (linear-gradient(#FACE 0.5px,
// #GRADIENT 20.5px)), with their custom properties where it runs between the normal colours.
void faceGradientTokens(QString& line, const std::vector<TokenColour>& tokens) {
    const auto colourOf = [&](const char* name) -> const TokenColour* {
        for (const TokenColour& t : tokens)
            if (qstrcmp(t.name, name) == 0) return &t;
        return nullptr;
    };
    const TokenColour* face = colourOf("face");
    const TokenColour* to = colourOf("face-gradient");
    if (!face || !to) return;
    const QString head = QStringLiteral("  background-image: linear-gradient(") +
                         colourText(face->colour) + u' ';
    const qsizetype second = line.indexOf(QStringLiteral(", ") + colourText(to->colour) + u' ');
    if (!line.startsWith(head) || second < 0 || line.indexOf(u',', head.size()) != second) return;
    line = line.left(second) + QStringLiteral(", var(--tessaro-face-gradient)") +
           line.mid(second + 2 + colourText(to->colour).size());
    line = QStringLiteral("  background-image: linear-gradient(var(--tessaro-face) ") +
           line.mid(head.size());
}

// A rule's declarations with the colours of its state as their custom properties.
QString withTokens(const QString& body, ButtonState state, const std::vector<TokenColour>& tokens) {
    QStringList lines = body.split(u'\n');
    for (QString& line : lines) {
        if (state == ButtonState::Normal) faceGradientTokens(line, tokens);
        for (const TokenColour& t : tokens) {
            // A state without a colour of its own for the property keeps the normal one's.
            const bool own = std::any_of(tokens.begin(), tokens.end(), [&](const TokenColour& o) {
                return o.state == state && qstrcmp(o.property, t.property) == 0;
            });
            if (t.state != state && (t.state != ButtonState::Normal || own)) continue;
            const QString start =
                QStringLiteral("  ") + QLatin1String(t.property) + QStringLiteral(": ");
            const QString colour = colourText(t.colour) + u';';
            if (!line.startsWith(start) || !line.endsWith(colour)) continue;
            const qsizetype at = line.size() - colour.size();
            if (at != start.size() && line[at - 1] != u' ') continue;
            line = line.left(at) + QStringLiteral("var(--tessaro-") + QLatin1String(t.name) +
                   QStringLiteral(");");
            break;
        }
    }
    return lines.join(u'\n');
}

// The custom properties of a design's tokens, declared on its normal box.
QString tokenDeclarations(const std::vector<TokenColour>& tokens) {
    QString out;
    for (const TokenColour& t : tokens)
        out += QStringLiteral("  --tessaro-") + QLatin1String(t.name) + QStringLiteral(": ") +
               colourText(t.colour) + QStringLiteral(";\n");
    return out;
}

// Whether a set's CSS buttons are fluid.
bool fluidSet(const std::vector<ButtonExport>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const ButtonExport& b) { return !b.css.empty() && b.css.fluid; });
}

// Each button's design among the set's: the first button of each, and each button's number.
struct DesignGroups {
    std::vector<std::size_t> first;
    std::vector<int> ofButton;
};
DesignGroups designGroups(const std::vector<ButtonExport>& buttons) {
    DesignGroups out;
    QHash<std::size_t, int> seen;
    out.ofButton.reserve(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonExport& b = buttons[i];
        if (b.css.empty()) {
            out.ofButton.push_back(-1);
            continue;
        }
        auto it = seen.constFind(b.css.design);
        if (it == seen.constEnd()) {
            it = seen.insert(b.css.design, static_cast<int>(out.first.size()));
            out.first.push_back(i);
        }
        out.ofButton.push_back(it.value());
    }
    return out;
}

QString lookClass(int group) {
    return group <= 0 ? QStringLiteral("tessaro--look")
                      : QStringLiteral("tessaro--look-%1").arg(group + 1);
}

const char kFluidSheet[] =
    "/* Buttons made by Tessaro, as HTML and CSS. Each design is one class on the element beside\n"
    "   \"tessaro\"; the button takes the size its caption needs, padded by the design's\n"
    "   margins in em, so that any caption and any text size grow it (a short caption gives the\n"
    "   image's size). States: :hover and :focus-visible (with a focus ring), :active,\n"
    "   [aria-current=\"page\"] and [aria-pressed=\"true\"] (pressed), :disabled and\n"
    "   [aria-disabled=\"true\"]. A page retints a design by its custom properties\n"
    "   (--tessaro-face, --tessaro-text, ...: the names of buttons.tokens.json) and overrides any\n"
    "   rule by one of a class after this sheet; the focus ring takes --tessaro-focus. Nothing\n"
    "   here moves, so reduced motion changes nothing. */\n"
    ".tessaro {\n"
    "  display: inline-flex;\n"
    "  align-items: center;\n"
    "  justify-content: center;\n"
    "  position: relative;\n"
    "  box-sizing: border-box;\n"
    "  vertical-align: middle;\n"
    "  border: 0;\n"
    "  background: none;\n"
    "  text-align: center;\n"
    "  text-indent: 0;\n"
    "  text-transform: none;\n"
    "  letter-spacing: normal;\n"
    "  word-spacing: normal;\n"
    "  white-space: pre;\n"
    "  font-kerning: none;\n"
    "  cursor: pointer;\n"
    "  -webkit-appearance: none;\n"
    "  appearance: none;\n"
    "  isolation: isolate;\n"
    "}\n"
    ".tessaro::before,\n"
    ".tessaro::after {\n"
    "  content: \"\";\n"
    "  position: absolute;\n"
    "  inset: 0;\n"
    "  box-sizing: border-box;\n"
    "  border-radius: inherit;\n"
    "  pointer-events: none;\n"
    "}\n"
    ".tessaro > span {\n"
    "  display: block;\n"
    "  position: relative;\n"
    "  z-index: 1;\n"
    "  box-sizing: border-box;\n"
    "  margin: 0;\n"
    "  padding: 0;\n"
    "  border: 0;\n"
    "  background: none;\n"
    "  font: inherit;\n"
    "  font-kerning: inherit;\n"
    "  line-height: inherit;\n"
    "  letter-spacing: inherit;\n"
    "  word-spacing: inherit;\n"
    "  text-transform: inherit;\n"
    "  text-decoration: inherit;\n"
    "  text-shadow: inherit;\n"
    "  white-space: inherit;\n"
    "  color: inherit;\n"
    "  pointer-events: none;\n"
    "}\n"
    ".tessaro:focus-visible {\n"
    "  outline: 2px solid var(--tessaro-focus, #1a1a1a);\n"
    "  outline-offset: 2px;\n"
    "}\n"
    ".tessaro:disabled,\n"
    ".tessaro[aria-disabled=\"true\"] {\n"
    "  cursor: default;\n"
    "}\n";

const char kFluidSheetEnd[] =
    "@media (forced-colors: active) {\n"
    "  .tessaro {\n"
    "    border: 2px solid ButtonText;\n"
    "  }\n"
    "  .tessaro:focus-visible {\n"
    "    outline-color: Highlight;\n"
    "  }\n"
    "  .tessaro:disabled,\n"
    "  .tessaro[aria-disabled=\"true\"] {\n"
    "    border-color: GrayText;\n"
    "    color: GrayText;\n"
    "  }\n"
    "}\n";

// Fluid CSS: one rule set a design, from its first button's looks at the smallest scale.
TextPieces fluidRulePieces(const std::vector<ButtonExport>& buttons) {
    TextPieces out;
    out.text(QLatin1String(kFluidSheet));
    auto groups = std::make_shared<DesignGroups>();
    auto started = std::make_shared<bool>(false);
    auto at = std::make_shared<std::size_t>(0);
    out.step([&buttons, groups, started, at](QString& piece) {
        if (!*started) {
            *started = true;
            *groups = designGroups(buttons);
        }
        if (*at >= groups->first.size()) return false;
        const std::size_t g = (*at)++;
        const ButtonExport& b = buttons[groups->first[g]];
        const QString base = u'.' + lookClass(static_cast<int>(g));
        const std::vector<TokenColour> tokens = tokenColours(b.design ? *b.design : Design());
        int scale = 0;
        for (const CssRule& r : b.css.rules)
            if (scale == 0 || r.scale < scale) scale = r.scale;
        for (ButtonState state : allStates())
            for (std::size_t part = 0; part < std::size(kParts); ++part)
                for (const CssRule& r : b.css.rules) {
                    if (r.scale != scale || r.state != static_cast<std::uint8_t>(state) ||
                        r.part != part)
                        continue;
                    QString body = withTokens(b.css.bodies->body(r.body), state, tokens);
                    if (state == ButtonState::Normal && part == 0)
                        body = tokenDeclarations(tokens) + body;
                    piece += fluidStateSelector(base, state, QLatin1String(kParts[part].suffix)) +
                             QStringLiteral(" {\n") + body + QStringLiteral("}\n");
                }
        return true;
    });
    out.text(QLatin1String(kFluidSheetEnd));
    return out;
}

}  // namespace

CssLook cssLook(const RenderResult& r, ButtonState state, int scale, FontCache* fonts, bool fluid) {
    CssLook look;
    look.state = state;
    look.scale = scale;
    const double s = scale;
    const Design& d = r.rendered;
    if (!fluid) {
        look.box.push_back({QStringLiteral("width"), px(r.face.width(), s)});
        look.box.push_back({QStringLiteral("height"), px(r.face.height(), s)});
    }
    Frame frame{fluid, static_cast<double>(r.face.width()), static_cast<double>(r.face.height()),
                fluid && d.shape == kRoundedEnds};
    double inset = 0;
    const std::size_t shapeAt = look.box.size();
    if (hasCurvedOutline(d.shape)) {
        const CurvedFace face = curvedFace(r);
        writeCurvedFace(look, face, faceBlend(r), s, frame);
        inset = face.border;
    } else if (d.shape == kRectangleGradient) {
        writeStripedFace(look, stripedFace(r.face, d.colors[kBevelSlot]), s, frame);
    } else {
        writeRectangleFace(look, rectangleFace(r), faceBlend(r), s, frame);
    }
    if (d.boxShadow.on) {
        // Outside the button, after its rings.
        const QString shadow = softShadow(d.boxShadow, s);
        const auto rings = std::find_if(look.box.begin(), look.box.end(), [](const auto& p) {
            return p.first == QLatin1String("box-shadow");
        });
        if (rings == look.box.end())
            look.box.push_back({QStringLiteral("box-shadow"), shadow});
        else
            rings->second += QStringLiteral(", ") + shadow;
    }
    if (fluid) {
        fluidCaptionLook(look, r, s, fonts, inset, shapeAt);
    } else {
        captionLook(look, r, s, fonts, inset);
    }
    return look;
}

std::uint32_t CssBodies::intern(const QString& body) {
    std::lock_guard lock(mutex_);
    const auto it = ids_.constFind(body);
    if (it != ids_.constEnd()) return it.value();
    const auto id = static_cast<std::uint32_t>(bodies_.size());
    bodies_.push_back(body);
    ids_.insert(body, id);
    return id;
}

QString CssBodies::body(std::uint32_t id) const {
    std::lock_guard lock(mutex_);
    return bodies_[id];
}

CssButton cssButton(const std::vector<CssLook>& looks, const std::shared_ptr<CssBodies>& bodies) {
    CssButton out;
    out.bodies = bodies ? bodies : std::make_shared<CssBodies>();
    std::vector<int> scales;
    for (const CssLook& l : looks) {
        out.states |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(l.state));
        if (std::find(scales.begin(), scales.end(), l.scale) == scales.end()) scales.push_back(l.scale);
    }
    for (int scale : scales) {
        std::vector<const CssLook*> atScale;
        for (const CssLook& l : looks)
            if (l.scale == scale) atScale.push_back(&l);
        std::vector<LookRule> rules;
        scaleRules(atScale, rules);
        for (const LookRule& r : rules)
            out.rules.push_back({static_cast<std::uint8_t>(scale), static_cast<std::uint8_t>(r.state),
                                 static_cast<std::uint8_t>(r.part), out.bodies->intern(r.body)});
    }
    return out;
}

QString cssIdentifier(const QString& name) {
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_' ||
                           u == u'-' || u >= 0x80 || (u >= u'0' && u <= u'9' && i > 0);
        if (u == 0)
            out += QStringLiteral("\\FFFD ");
        else if (plain)
            out += c;
        else if (u < 0x20 || u == 0x7F || (u >= u'0' && u <= u'9'))
            out += QStringLiteral("\\%1 ").arg(static_cast<int>(u), 0, 16);
        else
            out += u'\\' + QString(c);
    }
    return out;
}

QStringList cssClassNames(const std::vector<ButtonExport>& buttons, const QString& prefix) {
    QStringList out;
    QSet<QString> used;
    for (const ButtonExport& b : buttons) {
        QString name = prefix;
        for (QChar c : b.baseName) name += c.isSpace() ? QChar(u'_') : c;
        QString unique = name;
        for (int n = 1; used.contains(unique);) unique = name + u'-' + QString::number(++n);
        used.insert(unique);
        out << unique;
    }
    return out;
}

QStringList cssLookClasses(const std::vector<ButtonExport>& buttons) {
    if (!fluidSet(buttons)) return cssClassNames(buttons);
    const DesignGroups groups = designGroups(buttons);
    QStringList out;
    out.reserve(static_cast<qsizetype>(buttons.size()));
    for (int g : groups.ofButton) out << lookClass(std::max(g, 0));
    return out;
}

TextPieces cssButtonRulePieces(const std::vector<ButtonExport>& buttons, const QStringList& classes) {
    if (fluidSet(buttons)) return fluidRulePieces(buttons);
    TextPieces out;
    out.text(QStringLiteral(
        "/* Buttons made by Tessaro, as HTML and CSS: each class gives one button its exact size,\n"
        "   its face, its bevel rings as inset shadows and its caption as text. The states follow\n"
        "   the images: :hover and :focus-visible, :active (pressed) and "
        "[aria-disabled=\"true\"].\n"
        "   A larger scale's look is used on screens of that pixel ratio. */\n"
        ".tessaro {\n"
        "  display: inline-block;\n"
        "  position: relative;\n"
        "  box-sizing: border-box;\n"
        "  vertical-align: middle;\n"
        "  overflow: hidden;\n"
        "  margin: 0;\n"
        "  padding: 0;\n"
        "  border: 0;\n"
        "  font: inherit;\n"
        "  text-decoration: none;\n"
        "  cursor: pointer;\n"
        "  -webkit-appearance: none;\n"
        "  appearance: none;\n"
        "  isolation: isolate;\n"
        "}\n"
        ".tessaro::before,\n"
        ".tessaro::after {\n"
        "  content: \"\";\n"
        "  position: absolute;\n"
        "  inset: 0;\n"
        "  border-radius: inherit;\n"
        "  pointer-events: none;\n"
        "}\n"
        ".tessaro > span {\n"
        "  position: absolute;\n"
        "  z-index: 1;\n"
        "  white-space: pre;\n"
        "  text-align: center;\n"
        "  transform: translateX(-50%);\n"
        "  font-kerning: none;\n"
        "  pointer-events: none;\n"
        "}\n"
        ".tessaro[aria-disabled=\"true\"] {\n"
        "  cursor: not-allowed;\n"
        "}\n"));
    std::vector<int> scales;
    for (const ButtonExport& b : buttons)
        for (const CssRule& r : b.css.rules)
            if (std::find(scales.begin(), scales.end(), r.scale) == scales.end())
                scales.push_back(r.scale);
    std::sort(scales.begin(), scales.end());
    for (int scale : scales) {
        if (scale > 1) out.text(QStringLiteral("@media (min-resolution: %1dppx) {\n").arg(scale));
        for (ButtonState state : allStates())
            for (std::size_t part = 0; part < std::size(kParts); ++part)
                out.step(GroupedRules(buttons, classes, scale, state, part));
        if (scale > 1) out.text(QStringLiteral("}\n"));
    }
    return out;
}

QString cssButtonRules(const std::vector<ButtonExport>& buttons, const QStringList& classes) {
    return cssButtonRulePieces(buttons, classes).whole();
}

QString cssButtonHtml(const ButtonExport& b, const QString& className, const ExportChoices& c,
                      bool disabled) {
    QString text = b.caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const bool button = c.element == QLatin1String("button");
    const QString tag = button ? QStringLiteral("button") : QStringLiteral("a");
    QString open = u'<' + tag;
    if (button) open += QStringLiteral(" type=\"button\"");
    open += QStringLiteral(" class=\"tessaro ") + markupText(className) + u'"';
    if (disabled)
        open += button ? QStringLiteral(" aria-disabled=\"true\"")
                       : QStringLiteral(" role=\"link\" aria-disabled=\"true\"");
    else if (!button)
        open += QStringLiteral(" href=\"") + markupText(buttonHref(b.baseName, b.link)) + u'"';
    const QString span =
        rightToLeftText(text) ? QStringLiteral("><span dir=\"rtl\">") : QStringLiteral("><span>");
    return open + span + markupText(text, true) + QStringLiteral("</span></") + tag + u'>';
}

TextPieces cssButtonsPagePieces(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    auto classes = std::make_shared<const QStringList>(cssLookClasses(buttons));
    TextPieces out;
    const QString dir = rightToLeftLanguage(c.lang) ? QStringLiteral("\" dir=\"rtl") : QString();
    out.text(QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + markupText(c.lang) + dir +
             QStringLiteral(
                 "\">\n<head>\n<meta charset=\"utf-8\">\n"
                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                 "<title>Buttons</title>\n<link rel=\"icon\" href=\"data:,\">\n"
                 "<link rel=\"stylesheet\" href=\"buttons.css\">\n"
                 "<style>\nnav { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 8px; "
                 "}\n</style>\n"
                 "</head>\n<body>\n<main>\n"
                 "<h1>Buttons</h1>\n<nav aria-label=\"Buttons\">\n"));
    out.rows(static_cast<int>(buttons.size()), [&buttons, &c, classes](int i, QString& list) {
        const auto at = static_cast<std::size_t>(i);
        if (!buttons[at].css.empty()) list += cssButtonHtml(buttons[at], classes->value(i), c) + u'\n';
    });
    out.text(QStringLiteral("</nav>\n</main>\n</body>\n</html>\n"));
    return out;
}

QString cssButtonsPage(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    return cssButtonsPagePieces(buttons, c).whole();
}

}  // namespace tessaro
