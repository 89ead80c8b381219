#include "model/caption_label.h"

namespace tessaro {

void CaptionLabel::setCaption(const QString& text) {
    if (text == caption_) return;
    caption_ = text;
    measure();
    changed();
}

void CaptionLabel::setFont(const FontSpec& font) {
    font_ = font;
    measure();
    changed();
}

namespace {
CaptionLabel::Measurer& customMeasurer() {
    static CaptionLabel::Measurer m;
    return m;
}
}  // namespace

void CaptionLabel::setMeasurer(Measurer m) { customMeasurer() = std::move(m); }

void CaptionLabel::measure() {
    const Measurer& custom = customMeasurer();
    const QSizeF size = custom ? custom(font_, caption_) : measureText(font_, caption_);
    width_ = static_cast<float>(size.width());
    height_ = static_cast<float>(size.height());
}

}  // namespace tessaro
