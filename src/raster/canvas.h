#pragma once
// raster: the pixel surfaces the program draws on. A Canvas is an image in whole pixels with
// a back, fore and fill colour, a font and a current point, and the drawing operations the
// button renderer relies on: lines that paint their first point and not their last, arcs,
// pixel reads and writes, surface-mode flood fill, text output, block copies, bitmap saving
// and picture loading. Every operation is exact and deterministic and never writes outside
// the image.

#include <QImage>
#include <QString>

#include "base/status.h"
#include "raster/color.h"
#include "raster/text.h"

namespace tessaro {

// Largest side a surface accepts; larger sizes are refused like negative ones.
inline constexpr int kMaxSurfaceSide = 16384;

class Canvas {
public:
    Canvas(int width = 1, int height = 1, RgbColor back = 0x00FFFFFF);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // Changes the size. The kept image is cropped or extended with the back colour. A side of
    // zero or less, or above kMaxSurfaceSide, is refused: nothing changes and false returns.
    bool resize(double width, double height);
    bool setWidth(double width) { return resize(width, height()); }
    bool setHeight(double height) { return resize(width(), height); }

    RgbColor backColor() const { return back_; }
    // Setting the back colour repaints the whole image in it.
    void setBackColor(RgbColor c);
    RgbColor foreColor() const { return fore_; }
    void setForeColor(RgbColor c) { fore_ = c; }
    RgbColor fillColor() const { return fill_; }
    void setFillColor(RgbColor c) { fill_ = c; }

    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f) { font_ = f; }
    double currentX() const { return curX_; }
    double currentY() const { return curY_; }
    void setCurrentPoint(double x, double y) { curX_ = x; curY_ = y; }

    // Fills the image with the back colour.
    void clear();
    // Discards the kept picture: the image is cleared to the back colour.
    void discardPicture() { clear(); }

    // A line from (x1, y1) up to, but not including, (x2, y2). Coordinates are rounded half
    // to even; pixels outside the image are skipped.
    void line(double x1, double y1, double x2, double y2, RgbColor color);

    // An unfilled arc of radius r around (cx, cy), counter-clockwise from angle start to angle
    // end (radians, 0 along +x, pi/2 pointing up on screen). Centre and radius are used as
    // they are, fractions included: the arc is the thin curve of pixels nearest the true
    // circle, so on whole pixels it is the midpoint circle, and a circle whose centre and
    // radius end in .5 is just as symmetric. A radius below a pixel paints the pixels nearest
    // the centre (one, or the four around a pixel corner); a negative radius paints nothing.
    // Only the part of the circle that can touch the image costs any work.
    void circle(double cx, double cy, double r, RgbColor color, double start, double end);

    // The colour of one pixel, or kNoColor outside the image.
    RgbColor point(double x, double y) const;
    void setPixel(double x, double y, RgbColor color);

    // Surface-mode flood fill: from the seed, paints every pixel of exactly `over` reachable
    // through its four neighbours in the fill colour. A seed of another colour paints nothing.
    void floodFill(double x, double y, RgbColor over);

    // Prints one line of text at the current point in the fore colour and font, background
    // transparent.
    void printText(const QString& text);

    // Copies a w x h rectangle of `src` whose top-left corner is (sx, sy) to (dx, dy) here,
    // unchanged in size; parts outside either image are left out.
    void blockCopy(int dx, int dy, const Canvas& src, int sx, int sy, int w, int h);

    // Writes the image as a 24-bit uncompressed bitmap. False when the file cannot be written.
    bool saveBitmap(const QString& path) const;
    // The bytes saveBitmap writes.
    QByteArray bitmapFileBytes() const;

    // Replaces the kept image with a picture. With adoptSize the surface takes the picture's
    // size; otherwise the picture is shown from its top-left corner, cut at the surface's
    // size, over the back colour.
    void setPicture(const QImage& picture, bool adoptSize);

    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

private:
    QImage image_;
    RgbColor back_;
    RgbColor fore_ = 0;
    RgbColor fill_ = 0;
    FontSpec font_;
    double curX_ = 0;
    double curY_ = 0;
};

// The 24-bit uncompressed bitmap file of an image, as Canvas::bitmapFileBytes writes it.
QByteArray bitmapFileBytes(const QImage& image);

// Loads a bitmap, JPEG, GIF, icon or cursor file (JPEGs turned upright, the largest entry of an
// icon, the first frame of an animation) as 32-bit pixels, every one of them defined. An empty
// path, a file that cannot be loaded, an icon with more than kMaxIconEntries entries, or a
// picture that would take more than the memory budget gives a null image.
QImage loadPicture(const QString& path);
// The same, saying why no picture came: the file could not be read, was longer than the memory
// budget (kRefused, naming that limit; the limit holds while reading, whatever the file is), or
// did not decode.
Result<QImage> loadPictureFile(const QString& path);
// The same for the bytes of such a file already read.
QImage loadPicture(const QByteArray& bytes);

inline constexpr int kMaxIconEntries = 256;

// The parts of loadPicture, for tests. completeShortBitmap extends an uncompressed bitmap whose
// pixel rows end early with zero bytes up to the length its headers promise (never by more
// than `budget`); largestIconEntry gives the index of the largest entry of an icon or cursor
// file by the entries' own headers, or -1 for a file that is not one or holds too many;
// withDefinedPixels pads a colour table to every index a pixel can hold and converts to 32 bits.
void completeShortBitmap(QByteArray& bytes, qint64 budget);
int largestIconEntry(const QByteArray& bytes);
QImage withDefinedPixels(QImage picture);

}  // namespace tessaro
