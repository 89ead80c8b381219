#pragma once
#include <QSizeF>
#include <QString>
#include <functional>

#include "model/signal.h"
#include "raster/color.h"
#include "raster/text.h"

namespace tessaro {

// A caption label over the button surface: it sizes itself to its text in its font (width of
// the widest line, height of all lines), centres each line and has a transparent background.
// Positions are in the button surface's pixels and may be fractional.
class CaptionLabel {
public:
    CaptionLabel() = default;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);

    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);

    RgbColor foreColor() const { return fore_; }
    void setForeColor(RgbColor c) {
        fore_ = c;
        changed();
    }

    float left() const { return left_; }
    float top() const { return top_; }
    void setLeft(double v) {
        left_ = static_cast<float>(v);
        changed();
    }
    void setTop(double v) {
        top_ = static_cast<float>(v);
        changed();
    }
    // The extent is measured when first asked for after the caption or font changed.
    float width() const {
        measure();
        return width_;
    }
    float height() const {
        measure();
        return height_;
    }
    // An explicit size holds until the caption or font changes again.
    void setSize(double w, double h) {
        width_ = static_cast<float>(w);
        height_ = static_cast<float>(h);
        measured_ = true;
        changed();
    }

    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Repaint request; the label is redrawn by whatever shows it.
    void refresh() { changed(); }

    Signal<> changed;

    // Takes a caption, font and extent that were measured elsewhere (by the render engine),
    // without measuring again; tells a view once.
    void assign(const QString& caption, const FontSpec& font, double width, double height) {
        caption_ = caption;
        font_ = font;
        width_ = static_cast<float>(width);
        height_ = static_cast<float>(height);
        measured_ = true;
        changed();
    }

    // How a text is measured, for whoever measures captions in place of the fonts (tests put
    // in known extents); an empty function measures with the font.
    using Measurer = std::function<QSizeF(const FontSpec&, const QString&)>;

private:
    void measure() const;

    QString caption_;
    FontSpec font_;
    RgbColor fore_ = 0;
    float left_ = 0, top_ = 0;
    mutable float width_ = 0, height_ = 0;
    mutable bool measured_ = false;
    bool visible_ = true;
};

}  // namespace tessaro
