/*
 * Setters only mark the extent stale and notify; measure() does the measuring, when width() or
 * height() next asks.
 */
#include "model/caption_label.h"

namespace tessaro {

void CaptionLabel::setCaption(const QString& text) {
    if (text == caption_) return;
    caption_ = text;
    measured_ = false;
    changed();
}

void CaptionLabel::setFont(const FontSpec& font) {
    // Unlike setCaption, this notifies for an equal font too.
    font_ = font;
    measured_ = false;
    changed();
}

void CaptionLabel::measure() const {
    if (measured_) return;
    measured_ = true;
    const QSizeF size = measureText(font_, caption_);
    width_ = static_cast<float>(size.width());
    height_ = static_cast<float>(size.height());
}

}  // namespace tessaro
