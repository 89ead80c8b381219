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

QSizeF CaptionLabel::measureCaption(const FontSpec& font, const QString& text) {
    const Measurer& custom = customMeasurer();
    return custom ? custom(font, text) : measureText(font, text);
}

void CaptionLabel::measure() {
    const QSizeF size = measureCaption(font_, caption_);
    width_ = static_cast<float>(size.width());
    height_ = static_cast<float>(size.height());
}

}  // namespace tessaro
