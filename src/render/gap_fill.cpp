#include "render/gap_fill.h"

namespace tessaro {

void fillRingGaps(Canvas& surface, RgbColor background, bool twoToTheRight) {
    QImage& img = surface.image();
    if (img.format() != QImage::Format_RGB32) img = img.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const QRgb back = toQRgb(background);
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    // One forward pass, rows top to bottom and each row left to right. Every read looks at a
    // pixel to the right of or below the one being visited, which the pass has not reached
    // yet, so each pixel is judged by the image as it was before the pass.
    for (int y = 0; y + 1 < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y);
        const QRgb* below = reinterpret_cast<const QRgb*>(bits + stride * (y + 1));
        for (int x = 0; x + 1 < w; ++x) {
            if (row[x] != back) continue;  // only background pixels take a colour
            QRgb next = row[x + 1];
            if (next == back) next = below[x];
            if (twoToTheRight && next == back && x > 3 && x < w - 3) next = row[x + 2];
            row[x] = next;
        }
    }
}

}  // namespace tessaro
