#include "export/css_writer.h"

#include <QSet>
#include <algorithm>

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
void writeStripedFace(CssLook& look, const StripedFace& face, double scale) {
    Backgrounds layers;
    for (const RowBand& band : face.bands) {
        QStringList stops;
        for (const GradientStop& stop : band.stops)
            stops << colourText(stop.colour) + u' ' + px(stop.x, scale);
        layers.images << QStringLiteral("linear-gradient(to right, ") +
                             stops.join(QStringLiteral(", ")) + u')';
        layers.positions << QStringLiteral("0 ") + px(band.top, scale);
        layers.sizes << QStringLiteral("100% ") + px(band.height, scale);
    }
    look.box.push_back({QStringLiteral("background-color"), colourText(face.base)});
    if (!layers.images.isEmpty()) layers.writeTo(look.box);
}

// The face gradient as a background image from the top of the box it paints, `top` pixels below
// the button's: the inlay colour at its first row's centre, the gradient's at its last's.
QString faceGradientImage(const FaceBlend& f, double top, double scale) {
    return QStringLiteral("linear-gradient(") + colourText(f.from) + u' ' +
           px(f.top + 0.5 - top, scale) + QStringLiteral(", ") + colourText(f.to) + u' ' +
           px(std::max(f.bottom, f.top) + 0.5 - top, scale) + u')';
}

// "Rectangle": the face and its rings on the layer before the caption.
void writeRectangleFace(CssLook& look, const RectangleFace& face, const FaceBlend& blend,
                        double scale) {
    CssDeclarations& layer = look.before;
    if (face.top || face.right || face.bottom || face.left)
        layer.push_back({QStringLiteral("clip-path"),
                         QStringLiteral("inset(") + px(face.top, scale) + u' ' +
                             px(face.right, scale) + u' ' + px(face.bottom, scale) + u' ' +
                             px(face.left, scale) + u')'});
    layer.push_back({QStringLiteral("background-color"), colourText(face.inlay)});
    if (blend.on)
        layer.push_back({QStringLiteral("background-image"), faceGradientImage(blend, 0, scale)});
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
QString cornerRadii(const Outline& o, double scale) {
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
void writeCurvedFace(CssLook& look, const CurvedFace& face, const FaceBlend& blend, double scale) {
    look.box.push_back({QStringLiteral("border-radius"), cornerRadii(face.outline, scale)});
    if (face.border > 0)
        look.box.push_back(
            {QStringLiteral("border"),
             px(face.border, scale) + QStringLiteral(" solid ") + colourText(face.borderColour)});
    look.box.push_back({QStringLiteral("background-color"), colourText(face.inlay)});
    // Within the border, as the rings.
    if (blend.on)
        look.box.push_back(
            {QStringLiteral("background-image"), faceGradientImage(blend, face.border, scale)});
    if (!face.ringed) return;
    look.box.push_back({QStringLiteral("box-shadow"), insetShadows(face.rings, scale)});
    CssDeclarations* lists[] = {&look.before, &look.after};
    for (int k = 0; k < 2; ++k) {
        const CurvedLayer& layer = face.layers[k];
        if (layer.groups == 0) continue;
        CssDeclarations& list = *lists[k];
        if (face.border > 0)
            list.push_back({QStringLiteral("border-radius"), cornerRadii(face.inner, scale)});
        if (layer.groups == 1) {
            list.push_back({QStringLiteral("box-shadow"), insetShadows(layer.rings, scale)});
        } else {
            Backgrounds bands;
            for (const RingBand& band : layer.bands) {
                bands.images << bandImage(band, scale);
                bands.positions << lengths(band.left, band.top, scale);
                bands.sizes << lengths(band.width, band.height, scale);
            }
            bands.writeTo(list);
        }
        QStringList points;
        for (const QPointF& q : layer.clip) points << lengths(q.x(), q.y(), scale);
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
    QStringList decoration;
    if (d.font.underline) decoration << QStringLiteral("underline");
    if (d.font.strikeout) decoration << QStringLiteral("line-through");
    // Every line is centred on the same point; the lines are a line height apart.
    look.caption = {
        {QStringLiteral("left"), px(text.left + text.width / 2 - inset, scale)},
        {QStringLiteral("top"), px(text.top - inset, scale)},
        {QStringLiteral("font-family"), fontFamilies(d.font, facts.family)},
        {QStringLiteral("font-size"), px(facts.pixelSize, scale)},
        {QStringLiteral("line-height"), px(text.height, scale)},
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

}  // namespace

CssLook cssLook(const RenderResult& r, ButtonState state, int scale, FontCache* fonts) {
    CssLook look;
    look.state = state;
    look.scale = scale;
    const double s = scale;
    const Design& d = r.rendered;
    look.box.push_back({QStringLiteral("width"), px(r.face.width(), s)});
    look.box.push_back({QStringLiteral("height"), px(r.face.height(), s)});
    double inset = 0;
    if (hasCurvedOutline(d.shape)) {
        const CurvedFace face = curvedFace(r);
        writeCurvedFace(look, face, faceBlend(r), s);
        inset = face.border;
    } else if (d.shape == kRectangleGradient) {
        writeStripedFace(look, stripedFace(r.face, d.colors[kBevelSlot]), s);
    } else {
        writeRectangleFace(look, rectangleFace(r), faceBlend(r), s);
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
    captionLook(look, r, s, fonts, inset);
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

TextPieces cssButtonRulePieces(const std::vector<ButtonExport>& buttons, const QStringList& classes) {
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
    auto classes = std::make_shared<const QStringList>(cssClassNames(buttons));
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
