#pragma once
// model: the main window's form as plain C++. The design lives in its controls (the text of a
// box, the value of a check box, the colour of a swatch, the font of a caption label); every
// control fires its events when its value changes, whoever changes it. Beside the controls the
// form keeps a few form-level values shared by the drawing routines, the common-dialog object
// and the Platform that stands for the desktop. No widget toolkit is used here.

#include <array>
#include <memory>

#include "base/status.h"
#include "model/caption_label.h"
#include "model/check_box.h"
#include "model/color_swatch.h"
#include "model/command_button.h"
#include "model/common_dialog.h"
#include "model/design_kinds.h"
#include "model/form_fields.h"  // the form's controls as the fields of a design
#include "model/form_value.h"
#include "model/label.h"
#include "model/list_box.h"
#include "model/marker.h"
#include "model/option_group.h"
#include "model/picture_box.h"
#include "model/platform.h"
#include "model/scroll_bar.h"
#include "model/signal.h"
#include "model/text_box.h"
#include "model/up_down.h"

namespace tessaro {

// The looks beyond the classic bevel (model/design.h), which no control of the main window
// holds: form-level values with a control's change event, kept and undone as the controls are.
struct LookValues {
    FormValue<int> cornerRadius{kBevelRadius};
    FormValue<int> outline{0};
    FormValue<RgbColor> outlineColour{0};
    FormValue<RgbColor> faceGradient{kNoColor};
    FormValue<BoxShadow> boxShadow;
    FormValue<int> textShadowBlur{0};
    // By StateColour.
    std::array<FormValue<RgbColor>, 6> stateColours{
        FormValue<RgbColor>{kNoColor}, FormValue<RgbColor>{kNoColor},
        FormValue<RgbColor>{kNoColor}, FormValue<RgbColor>{kNoColor},
        FormValue<RgbColor>{kNoColor}, FormValue<RgbColor>{kNoColor}};
};

// Where the swatches and the shadow-kind pictures sit in their frames; the markers frame
// them at 2 pixels outside.
struct FrameLayout {
    static constexpr double kSwatchLeft = 10;
    static constexpr double kSwatchTop[7] = {190, 210, 230, 250, 270, 194, 214};
    static constexpr double kDropLeft0 = 12;
    static constexpr double kDropStep = 26;
    static constexpr double kDropTop = 262;
};

class frmTessaro {
public:
    explicit frmTessaro(Platform& platform);
    frmTessaro(const frmTessaro&) = delete;
    frmTessaro& operator=(const frmTessaro&) = delete;

    Platform& platform;
    CommonDialog ComDlg;

    // Top of the window.
    std::array<Label, 16> Label1;
    Label ButtonNameLabel;
    Label ButtonTempLabel{QStringLiteral("Welome.but")};
    ListBox List1;  // save names
    ListBox List2;  // captions
    CommandButton Command5{
        QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Save Current Button As BMP"))};
    CommandButton Command3{
        QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Batch All Buttons from Script File"))};

    // Preview.
    Panel Picture1{617, 200, 0x000000};
    PictureBox ButtonPic{128, 32, 0x000000};
    std::array<CaptionLabel, 3> ButtonText;
    PictureBox ButtonBuffer{1, 1, 0x000000};
    PictureBox ButtonBuffer2{1, 1, 0x000000};

    // "Button Settings".
    OptionGroup ShapeOpt{{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Rectangle\\Square")),
                          QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Rounded Ends")),
                          QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Rounded Corners")),
                          QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Rounded + Rect")),
                          QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Rectangle Gradient"))}};
    CheckBox Check1{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Gradient Bevel")), 1};
    CheckBox Check2{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Smooth Edges")), 0};
    CheckBox Check4{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Auto Width Button")), 1};
    CheckBox Check5{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Auto Height Button")), 1};
    TextBox WidthText{QStringLiteral("128"), 3};
    TextBox HeightText{QStringLiteral("128"), 3};
    TextBox BevelSize{QStringLiteral("8"), 3};
    std::array<ColorSwatch, 7> SelectedColor;
    Marker Shape1;
    CheckBox Check7{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "  Reverse Colours")), 0};
    CommandButton Command1{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Save Template"))};
    CommandButton Command4{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Open Template"))};
    CommandButton Command2{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Open Script File"))};

    // "Text Settings".
    TextBox TextOnButton;
    CommandButton TextFrameFont{
        QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Select Font Type"))};
    std::array<Label, 2> TextLabel{
        Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Drop Shadow Depth"))},
        Label{QStringLiteral("Ariel")}};
    UpDown UpDown1;  // up and down
    UpDown UpDown2;  // left and right
    TextBox IncTxt{QStringLiteral("2"), 2};
    Label Label2{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Increment Value"))};
    CheckBox Check6{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "   Auto Align Text")), 1};
    Marker Shape3;
    std::array<PictureBox, 4> DropButton{PictureBox{16, 16, 0xC0C0C0}, PictureBox{16, 16, 0xC0C0C0},
                                         PictureBox{16, 16, 0xC0C0C0}, PictureBox{16, 16, 0xC0C0C0}};
    Marker Shape2;
    TextBox DropShadText{QStringLiteral("1")};
    // The caption's contrast with what it sits on, kept up to date by the colour handlers.
    Label ContrastLabel;

    // "Extract Colours From Image".
    CheckBox Check3{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Extract Image Colours")), 0};
    CommandButton Command6{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Import Image/ Logo"))};
    Label ClientColorLabel;
    Label HEXLabel;
    Label RGBLabel;
    Label Label3{QStringLiteral(QT_TRANSLATE_NOOP(
        "frmTessaro",
        "Click on the Colour Type you wish to edit, then DRAG your mouse over the Image, click to "
        "select the Colour!"))};
    Label ClientSwatch;
    PictureBox ClientPic{128, 128, 0x00C0C0C0};
    PictureBox ClientPic2{61, 53, 0x00C0C0C0};
    ScrollBar HScroll1{100, 5};
    ScrollBar VScroll1{100, 5};

    // Form-level values.
    double bevelPixels = 0;
    int shadowType = 0;
    double shadowDepth = 0;
    bool renderSuspended = false;
    int currentSlot = 0;
    bool templateSmoothing = false;
    QString scriptLineCount;
    // What keeps the last render's button from being saved, if anything (success otherwise;
    // reset at the start of every render). kRefused: the render could not give the button its
    // size (more memory than the budget allows, or a caption larger than a caption can measure);
    // such a button is never saved, and the window says so once. kFailed: the smoothing of the last
    // render, or a burn-in since, could not use its scratch file, and the button is missing its
    // smoothing or its caption. A refusal is kept over a scratch failure after it.
    Status renderStatus;
    // The memory a render may give the button surface, in bytes; 0 stands for the budget set
    // for the program (memoryBudget()). A template that fails to load renders under a small
    // limit, so that a broken file never costs much.
    qint64 memoryLimit = 0;
    // The refusal last shown in a message box, so that the same one is not shown at every
    // render.
    QString shownRefusal;
    // The caption's missing-character warning last told in the status note (empty: none), so
    // that it is told once when the caption comes to need it, not at every render.
    QString shownFontWarning;
    // The records of the template last read in full or saved (or of the design the window
    // started with), and that template's path (empty before any): the design's own file. The
    // design is changed while its records differ. A read that stops part way leaves both as
    // they were: the file it stopped in is not the design's.
    QString savedTemplate;
    QString templatePath;
    // After a read that stopped part way the template label shows that file's name, though the
    // file is not the design's: failedTemplate is its path while the label shows it (a read in
    // full clears it, a save does not change the label), and nameBeforeFailure the label's
    // caption before the first such read, the name a design without a file of its own keeps.
    QString failedTemplate;
    QString nameBeforeFailure;
    // Fires with the path of every template file read in full or saved, for the window's list
    // of recent templates.
    Signal<const QString&> templateFileUsed;
    // What a file operation just did, in a few words for the window's status bar ("Saved
    // Home.but"), with the folder it wrote into when there is one to open.
    struct StatusNote {
        QString text;
        QString folder;
    };
    Signal<const StatusNote&> statusNote;
    // The colour the caption is read against in the button as last drawn (its face, smoothing
    // included, under the caption); kNoColor before the first render. `drawnDesignFace` is the
    // colour the design gave that face then: once the design's changes, the drawing is stale.
    RgbColor drawnCaptionFace = kNoColor;
    RgbColor drawnDesignFace = kNoColor;
    // Fires after every render of the button.
    Signal<> rendered;
    // View > Anti-aliased Preview: the button is drawn as an anti-aliased export draws it.
    bool antialiasPreview = false;
    // The corner radius, outline, face gradient, soft shadow, caption shadow blur and state
    // colours of the design.
    LookValues looks;

    // The window's render context (ui/render_button.h makes it on first use): what carries from
    // one render of this form to the next. Held here without its type, which lives above.
    std::shared_ptr<void> renderContext;

    // Convenience reads of the design.
    int shape() const { return ShapeOpt.selected(); }
    RgbColor slotColor(int slot) const { return SelectedColor[static_cast<std::size_t>(slot)].color(); }
};

}  // namespace tessaro
