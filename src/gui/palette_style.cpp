/*
 * Tells dark palettes from light ones by luminance, derives an outline colour from a palette's
 * text and window colours, and wraps the application's style in a proxy that strokes this outline
 * over check boxes and radio buttons. The proxy takes the palette from the style option at each
 * drawing, so it keeps no state and a changed palette needs no second wrapping.
 */
#include "gui/palette_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "imagefx/contrast.h"

namespace tessaro {

namespace {

RgbColor rgb(const QColor& c) {
    return fromQRgb(c.rgb());
}

// Draws the wrapped style's check boxes and radio buttons, outlined under a dark palette.
class IndicatorStyle : public QProxyStyle {
  public:
    explicit IndicatorStyle(const QString& key) : QProxyStyle(key) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool box =
            element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
        const bool radio = element == PE_IndicatorRadioButton;
        if (!(box || radio) || !isDarkPalette(option->palette)) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, radio);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(indicatorOutline(option->palette), 1));
        // A one-pixel pen straddles its path: for a box 16 pixels wide the path runs from 0.5 to
        // 15.5, so the stroke stays within the box.
        const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (radio)
            painter->drawEllipse(r);
        else
            painter->drawRect(r);
        painter->restore();
    }
};

}  // namespace

bool isDarkPalette(const QPalette& palette) {
    return relativeLuminance(rgb(palette.color(QPalette::WindowText))) >
           relativeLuminance(rgb(palette.color(QPalette::Window)));
}

QColor indicatorOutline(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    // From half way between the two towards the text colour, the first that reaches 3:1.
    for (int share = 50; share < 100; share += 5) {
        // Text 240 on window 40 gives 140 at share 50 and 150 at share 55.
        const QColor mixed((text.red() * share + window.red() * (100 - share)) / 100,
                           (text.green() * share + window.green() * (100 - share)) / 100,
                           (text.blue() * share + window.blue() * (100 - share)) / 100);
        if (contrastRatio(rgb(mixed), rgb(window)) >= 3) return mixed;
    }
    // Reached when even share 95 stays below 3:1.
    return text;
}

void outlineIndicatorsInDarkPalettes() {
    QStyle* style = QApplication::style();
    // A second call finds the wrapper in place and leaves it, so wrappers are not stacked.
    if (!style || dynamic_cast<IndicatorStyle*>(style)) return;
    QApplication::setStyle(new IndicatorStyle(style->name()));
}

}  // namespace tessaro
