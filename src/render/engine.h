#pragma once
// render: the engine. renderDesign turns a design value into the finished button: button
// sizing, the face renderer with its shapes and gap filling, text placement, edge smoothing
// through its scratch bitmap and the caption burn-in through its scratch text file, in that
// order. It reads nothing but the design and its RenderContext, and writes nothing but the
// context and its result; the window, the commands, batches and every export call it.
//
// Hazards: a RenderContext is for one thread at a time (it holds the surfaces, the image
// effects' state, a font cache and a scratch folder); renders on several threads need a
// context each. A render writes the context's two scratch files.

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "base/status.h"
#include "imagefx/module_state.h"
#include "model/caption_label.h"
#include "model/design.h"
#include "model/scratch_files.h"
#include "raster/canvas.h"
#include "raster/memory_budget.h"
#include "raster/text.h"

namespace tessaro {

// The memory a button of width x height pixels takes while it is drawn and saved: its 32-bit
// surface, a second image of that size while the surface is resized or converted, and the
// 24-bit file it is saved as. Sizing refuses a design whose button would need more than the
// memory budget.
inline constexpr qint64 kButtonBytesPerPixel = 4 + 4 + 3;
qint64 buttonMemory(qint64 width, qint64 height);

// The soft shadow's margins: how far the image reaches beyond the button on each side. The
// shadow's shape (the button's, grown by the spread and moved by the offset) lies twice the
// blur radius (where its blur ends) inside the image's edges, or further in: margin = max(0,
// 2 * blur + spread - x) on the left, with + x on the right, and the same with y at the top
// and bottom. None without a shadow. Each is a whole sum of the design's lengths, so at a
// scale the margins are that many times those at 1x.
QMargins shadowMargins(const Design& design);
// The image's size for a button of `button` size: the button and the shadow's margins.
QSize imageSizeOf(const Design& design, QSize button);
// The memory the looks take beyond the button's while a button of width x height is drawn:
// the soft shadow's image, its layer, the blur's planes and the coverage beside them; the
// blurred caption shadow's planes. 0 for a design without either.
inline constexpr qint64 kShadowBytesPerPixel = 4 + 4 + 4 + 4 + 1 + 1 + 4;
inline constexpr qint64 kCaptionShadowBytesPerPixel = 4 + 4 + 4;
qint64 looksMemory(const Design& design, qint64 width, qint64 height);

// The rows a face's gradient runs over, in the button's pixels: the inlay colour at row top,
// the face gradient's at row bottom. Without a face gradient (or a face) both are -1.
struct FaceRows {
    int top = -1, bottom = -1;
};

// What carries from one render to the next, and what a render works with: the button surface
// (ButtonPic: it keeps its size when a new one is refused), the image effects' state and
// buffers, the fonts, how captions are measured, the scratch folder and its two files, and the
// memory budget. One per window, one per thread.
class RenderContext {
public:
    // `applicationFolder` is where the private scratch folder is made; `budget` the memory
    // budget shared with other contexts (nullptr: one of the context's own, of the size set
    // for the program).
    explicit RenderContext(QString applicationFolder = {}, MemoryBudget* budget = nullptr);
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The extent of a text in a font as a caption label measures it.
    QSizeF measure(const FontSpec& font, const QString& text);
    // Known extents in place of the fonts (tests); an empty function measures with the fonts.
    CaptionLabel::Measurer measurer;

    // The scratch file `name` ("Temp.txt", "Temp2.bmp") in the context's private folder. The
    // window hands its platform's folder in by replacing effects.scratchFile. The failure, with
    // its reason, when the folder cannot be made.
    Result<ScratchFile> scratchFile(const QString& name, bool recheck = false);

    MemoryBudget& budget() { return *budget_; }
    // The most a render may give the button surface, in bytes; 0 for the budget's total. A
    // template that fails to load renders under a small limit, so a broken file never costs much.
    qint64 memoryLimit = 0;

    Canvas surface{128, 32, 0x000000};  // ButtonPic
    EffectsContext effects;
    FontCache fonts;
    // Where the caption's measuring label stood after the last burn-in, and the shadow label's
    // place: a shadow kind outside the four known ones leaves them where they were.
    float measureLeft = 0;
    float shadowLeft = 0, shadowTop = 0;
    // The last soft shadow's layer and what it was drawn from, for the next render of the same
    // shape and shadow (the other states, the second backing of a transparent image, rows of
    // one size).
    struct ShadowLayer {
        std::vector<double> key;
        QImage alpha;
    } shadowLayer;

private:
    QString applicationFolder_;
    ScratchFolder scratch_;
    std::unique_ptr<MemoryBudget> ownBudget_;
    MemoryBudget* budget_;
};

// One line printed into the button surface: its text, colour and top-left corner.
struct PrintedLine {
    QString text;
    RgbColor color;
    double left, top;
    double width = 0, height = 0;  // the line's extent as the caption label measures it
};

// Where text placement put the caption (ButtonText(0)) and its shadow (ButtonText(1)).
struct CaptionPlacement {
    float textLeft = 0, textTop = 0;
    float shadowLeft = 0, shadowTop = 0;
    float width = 0, height = 0;  // both labels' size: the caption's extent
    RgbColor textColor = 0, shadowColor = 0;
    bool placed = false;  // false for a shadow kind outside the four known ones
};

struct RenderOptions {
    // Print the caption into the image (the saved button); the window's preview draws the
    // caption itself and leaves this off.
    bool burnIn = true;
    // Split the caption into lines through the scratch file "Temp.txt", as the burn-in does;
    // off, the same round trip is done in memory (exports, which make many images).
    bool captionThroughScratch = true;
    // For an anti-aliased curved shape or a soft shadow, also give the coverage and the colours
    // before they were blended with the backing (a transparent export takes its edge and its
    // shadow from them).
    bool edgeCoverage = false;
};

struct RenderResult {
    // The button surface after the render, without the caption; and the finished image with
    // the caption printed (the same as `face` without burnIn), over its soft shadow when the
    // design has one: then the image is larger than the face by the shadow's margins, the
    // button at `buttonBox`.
    QImage face;
    QImage image;
    QRect buttonBox;
    // With RenderOptions::edgeCoverage, for an anti-aliased curved shape or a soft shadow, a
    // pixel of `image` each: the alpha of what lies over the backing (Format_Alpha8: the
    // outline's coverage, or the button's and the shadow's together) and its colour before it
    // was blended with the backing. A pixel the caption was printed on counts as 255 (covered).
    QImage coverage, unblended;
    // The rows the face gradient runs over.
    FaceRows faceRows;
    // The design as the render settled it: fitted width and height, the gradient's bevel that
    // follows the width, the caption's place while Auto Align is ticked.
    Design rendered;
    double bevelPixels = 0;
    // The caption's drop shadow depth in pixels, as text placement read it from the design.
    double placedShadowDepth = 0;
    // The preview area around the button (Picture1) and the button's place in it.
    double previewWidth = 617, previewHeight = 200;
    double buttonLeft = 0, buttonTop = 0;
    CaptionPlacement caption;
    // The lines the burn-in printed (or would print), in order: every line's shadow, then text.
    std::vector<PrintedLine> lines;

    // What keeps the button from being saved, each from the step that found it; success when
    // nothing did.
    //
    // Sizing: kRefused when the button could not be given its size, because it would need more
    // memory than the budget allows or its caption measures more than a caption can (the
    // surface kept its previous size; such a button is never saved, not even by the window);
    // kFailed for a typed size the surface refused (not a whole number of pixels from 1 to
    // 16384: the surface kept that side), or for a caption that needs a fitted side larger
    // than that (the caption is cut off): the window goes on with it while every other output
    // refuses it. A refusal is kept over a refused size.
    Status sizing;
    // The failure of `sizing` is only that: the caption needs a fitted side larger than the
    // largest button, and the button is drawn at that largest side with the caption cut off.
    bool captionCutOff = false;
    // Smoothing or the burn-in could not use its scratch file, or the caption has more lines
    // than can be printed: the button lacks its smoothing or its caption (kFailed).
    Status scratch;
    // Messages the image effects would show ("Rastrix Error").
    std::vector<EffectsNotice> notices;

    // The caption and those of its characters that no installed font has, drawn as empty boxes
    // (missingCharacters, raster/text.h).
    QString captionText;
    QList<char32_t> missingCharacters;

    // What the user should hear of a button that was drawn all the same: smoothing left out
    // (with the reason the image effects give), characters no font has. Empty when nothing.
    QStringList warnings() const;

    // What keeps the button from being saved by any output but the window, if anything: the
    // sizing's failure, then the scratch failure.
    const Status& failure() const { return sizing.ok() ? scratch : sizing; }
    bool ok() const { return failure().ok(); }
};

// What a caption with characters no installed font has is warned with, quoting the caption (its
// first 40 characters, line breaks as " / ") and naming each character as U+XXXX; empty for
// none.
QString missingCharactersWarning(const QString& caption, const QList<char32_t>& missing);

// The warning for the design's caption in its font, as a render gives it, without drawing.
QString captionFontWarning(const Design& design, RenderContext& context);

// The whole render of one design.
RenderResult renderDesign(const Design& design, RenderContext& context, const RenderOptions& options = {});

// The design with what the program works out from it filled in, as a render would leave it
// (the fitted width and height, the gradient's bevel, the placed caption), without drawing.
Design settleDesign(const Design& design, RenderContext& context);

// The size the design's button takes (fitted or typed), without drawing it; a failure, with the
// reason, when the surface would refuse it.
Result<QSize> designButtonSize(const Design& design, RenderContext& context);

// Text placement alone, on a button of width x height: the caption and its shadow coloured,
// sized and placed (centred while Auto Align is ticked), and the shadow depth read into
// *placedShadowDepth.
CaptionPlacement placeCaption(const Design& design, RenderContext& context, double width, double height,
                              double* placedShadowDepth = nullptr);

// The offset of the drop shadow from the caption for a shadow kind 0 to 3 and a depth.
struct ShadowOffset {
    double dx, dy;
};
bool shadowOffset(int shadowType, double depth, ShadowOffset& out);

// Smoothing alone over the surface as it stands (a render while rendering is suspended).
void smoothSurface(const Design& design, RenderContext& context, RenderResult& result);

}  // namespace tessaro
