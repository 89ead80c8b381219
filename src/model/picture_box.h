#pragma once
#include <QString>

#include "model/signal.h"
#include "raster/canvas.h"

namespace tessaro {

// A picture box: a drawing surface with a place inside its container and a tooltip.
class PictureBox {
public:
    PictureBox(int width, int height, RgbColor back) : canvas(width, height, back) {}

    Canvas canvas;

    double left() const { return left_; }
    double top() const { return top_; }
    void setLeft(double v) { left_ = static_cast<float>(v); }
    void setTop(double v) { top_ = static_cast<float>(v); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const QString& toolTip() const { return toolTip_; }
    void setToolTip(const QString& t) { toolTip_ = t; }

    // Tells a view that the image, size or place changed and must be shown again.
    void refresh() { changed(); }
    Signal<> changed;

    // Mouse events, with the position in the surface's pixels.
    Signal<> click;
    Signal<double, double> mouseMove;
    Signal<double, double> mouseUp;

private:
    float left_ = 0, top_ = 0;
    bool visible_ = true;
    QString toolTip_;
};

// The preview area: keeps no image and shows its back colour, the backing colour.
class Panel {
public:
    Panel(double width, double height, RgbColor back) : width_(width), height_(height), back_(back) {}

    double width() const { return width_; }
    double height() const { return height_; }
    // Sizes the panel; sizes the surface would refuse are refused here too.
    bool setWidth(double w) {
        if (!(w > 0) || w > kMaxSurfaceSide + 64) return false;
        width_ = static_cast<float>(w);
        changed();
        return true;
    }
    bool setHeight(double h) {
        if (!(h > 0) || h > kMaxSurfaceSide + 64) return false;
        height_ = static_cast<float>(h);
        changed();
        return true;
    }
    RgbColor backColor() const { return back_; }
    void setBackColor(RgbColor c) {
        back_ = c;
        changed();
    }
    // The colour the panel shows at a point: its back colour everywhere.
    RgbColor point(double, double) const { return back_; }
    const QString& toolTip() const { return toolTip_; }
    void setToolTip(const QString& t) { toolTip_ = t; }

    Signal<> changed;
    Signal<double, double> mouseMove;

private:
    float width_, height_;
    RgbColor back_;
    QString toolTip_;
};

}  // namespace tessaro
