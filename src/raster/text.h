#pragma once
// Text measuring and drawing at a fixed 96 dots per inch, so that a caption has the same
// size and the same pixels in the window, in tests and on the command line.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <vector>

#include "raster/color.h"

namespace tessaro {

// The six font attributes the program carries from control to control.
struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    float size = 8.25f;  // points
    bool bold = false;
    bool italic = false;
    bool strikeout = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The resolution every caption is measured and drawn at.
inline constexpr int kTextDpi = 96;

QFont toQFont(const FontSpec& spec);

// A font with its metrics at the text resolution.
struct ResolvedFont {
    FontSpec spec;
    QFont font;
    QFontMetricsF metrics;
};

// Fonts and their metrics, resolved once per font: a caption is measured at every render, and
// resolving a font is far dearer than measuring with it. A design uses a handful of fonts, so a
// few dozen are kept. Each render context owns one; not for two threads at once.
// The extents of the texts measured in each font are kept beside it too: an export measures
// the same caption for every state, scale and backing of a row.
class FontCache {
public:
    const ResolvedFont& resolve(const FontSpec& spec);
    // The text's extent in the font (measureText's), measured once while the font is kept.
    QSizeF extent(const FontSpec& spec, const QString& text);

private:
    size_t index(const FontSpec& spec);

    std::vector<ResolvedFont> fonts_;
    std::vector<QHash<QString, QSizeF>> extents_;  // one per font, in the same order
};

// The functions below take the cache to resolve the font with; without one (nullptr) the font
// is resolved for that call alone.

// Width of the widest line and height of all lines (line count x line height) of a text whose
// lines are separated by CR LF, LF or CR.
QSizeF measureText(const FontSpec& font, const QString& text, FontCache* cache = nullptr);

// Height of one line of text in the font.
double lineHeight(const FontSpec& font, FontCache* cache = nullptr);

// What a caption's text is drawn with, for outputs that name the font rather than draw it: the
// family the font resolved to here, its size in pixels at the text resolution, and its ascent
// (a line's top to its baseline).
struct FontFacts {
    QString family;
    double pixelSize;
    double ascent;
};
FontFacts fontFacts(const FontSpec& font, FontCache* cache = nullptr);

// Draws one line with its top-left corner at (x, y), anti-aliased, background untouched.
void drawTextLine(QImage& image, const FontSpec& font, RgbColor color, double x, double y,
                  const QString& line, FontCache* cache = nullptr);

// Draws a caption of several lines as a self-sizing label shows it: each line centred within
// the width of the widest line, lines one line height apart, top-left corner at (x, y).
void drawLabelText(QImage& image, const FontSpec& font, RgbColor color, double x, double y,
                   const QString& text, FontCache* cache = nullptr);

// The characters of a text that neither the font nor any installed font Qt falls back on has
// (drawn as an empty box), each once, in the order they first come. Line breaks, other control
// characters and format characters (joiners, variation selectors) are never counted: nothing
// is drawn for them.
QList<char32_t> missingCharacters(const FontSpec& font, const QString& text,
                                  FontCache* cache = nullptr);

// A character as its code point is written: U+ and at least four upper-case hex digits.
QString codePointText(char32_t c);

// Splits a caption into its lines at CR LF, lone LF or lone CR.
QStringList splitCaptionLines(const QString& text);

}  // namespace tessaro
