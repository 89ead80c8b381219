/*
 * Attaches tooltip texts to the main window's widgets by matching object names against one fixed
 * table. The table is made on its first use and then shared, while applying it searches the
 * window's descendants once for each entry. Nothing about the window is kept between calls, so
 * only widgets that exist and already carry their names at the time of the call get a text. A
 * tooltip set on the same widget afterwards replaces the one from here, and applying the table
 * again puts the table's text back.
 */
#include "gui/tool_tips.h"

#include <QWidget>

namespace tessaro {

// The table is a function-local static, filled the first time this runs and kept until the program
// ends, so the returned reference stays valid for any caller. Its entries point at string
// literals, which live as long as the program does, so the bare char pointers need no owner.
const std::vector<ControlTip>& controlTips() {
    // Each entry pairs an object name with its text. The name is compared whole and with case, and
    // the index in brackets is simply part of it, not a pattern: "ShapeOpt(1)" fits only a widget
    // named exactly so. A misspelt name still compiles and merely leaves its control without this
    // tip. Long texts are split into adjacent literals that the language joins with nothing
    // between them, so a piece that ends between two words must carry the space itself, as
    // "unticked, " does before "each side".
    static const std::vector<ControlTip> tips{
        {"ShapeOpt(0)",
         "Rectangle or square. Choosing a shape also sets the Bevel Size to suit it."},
        {"ShapeOpt(1)",
         "Rounded ends: each short side a half circle. Choosing a shape also sets the Bevel Size."},
        {"ShapeOpt(2)",
         "Rounded corners, as round as the bevel is wide. Choosing a shape also sets the Bevel "
         "Size."},
        {"ShapeOpt(3)",
         "Rounded on the left, square on the right. Choosing a shape also sets the Bevel Size."},
        {"ShapeOpt(4)",
         "A face shaded from side to side. Its bevel follows the width while Auto Width Button is "
         "ticked."},
        {"Check1",
         "Shade each bevel ring from the hi-light and shadow colours towards the bevel colour; "
         "unticked, "
         "each side of the bevel is one colour."},
        {"Check2",
         "Smooth the button's edges after it is drawn. Any key pressed in the caption box unticks "
         "it; "
         "opening a template sets it as the template says."},
        {"Check4",
         "Fit the width to the caption (the Width box shows the result). Reading a script ticks "
         "it."},
        {"Check5", "Fit the height to the caption (the Height box shows the result)."},
        {"WidthText",
         "The button's width in pixels; typed in while Auto Width Button is unticked."},
        {"HeightText",
         "The button's height in pixels; typed in while Auto Height Button is unticked."},
        {"BevelSize",
         "The bevel's width in pixels: one ring a pixel. With Auto Width, a wider bevel makes a "
         "wider button."},
        {"SelectedColor(0)",
         "The bevel colour: the innermost bevel ring, and the whole face of Rectangle Gradient. "
         "Click to choose it; with Extract Image Colours ticked, a click makes it the slot a "
         "picked "
         "colour goes to."},
        {"SelectedColor(1)",
         "The hi-light colour: the outer edge of the lit top and left sides. Click to choose it; "
         "with "
         "Extract Image Colours ticked, a click makes it the slot a picked colour goes to."},
        {"SelectedColor(2)",
         "The shadow colour: the outer edge of the shaded bottom and right sides. Click to choose "
         "it; with "
         "Extract Image Colours ticked, a click makes it the slot a picked colour goes to."},
        {"SelectedColor(3)",
         "The backing colour around the button's shape (transparent in a transparent export). "
         "Click to choose it; with Extract Image Colours ticked, a click makes it the slot a "
         "picked "
         "colour goes to."},
        {"SelectedColor(4)",
         "The inlay colour: the face inside the bevel. Click to choose it; with Extract Image "
         "Colours ticked, a click makes it "
         "the slot a picked colour goes to."},
        {"Check7",
         "Swap the hi-light and shadow colours, so the button looks pressed in. Templates do not "
         "keep it."},
        {"Command1", "Save the design as a template file (.but). Ctrl+S."},
        {"Command4", "Open a template file and show its design. Ctrl+O."},
        {"Command2",
         "Read a script of save names and captions into the two lists. It ticks Auto Width Button "
         "and "
         "Auto Align Text."},
        {"TextOnButton",
         "The caption; Enter starts a new line. Any key pressed here unticks Smooth Edges."},
        {"TextFrameFont", "Choose the caption's font, size and style."},
        {"UpDown2",
         "Nudge the caption left or right by the Increment Value. Nudging unticks Auto Align "
         "Text."},
        {"UpDown1",
         "Nudge the caption up or down by the Increment Value. Nudging unticks Auto Align Text."},
        {"IncTxt", "How many pixels each nudge moves the caption."},
        {"Check6",
         "Centre the caption and its drop shadow on the button. Nudging the caption unticks it."},
        {"SelectedColor(5)",
         "The caption's colour. Click to choose it; with Extract Image Colours ticked, a click "
         "makes it "
         "the slot a picked colour goes to."},
        {"SelectedColor(6)",
         "The colour of the caption's drop shadow. Click to choose it; with Extract Image Colours "
         "ticked, a click makes it "
         "the slot a picked colour goes to."},
        {"DropShadText", "How far the caption's drop shadow falls, in pixels."},
        {"List2", "The captions of the script read. Click one to put it on the button."},
        {"List1", "The save names of the script read, one for each caption."},
        {"Command5", "Save the button as a bitmap under a name you choose."},
        {"Command3",
         "Save one bitmap for every line of the script read, named by its save name, in the "
         "Batched_Bmps folder."},
        {"Check3",
         "While ticked, a click in the picture gives the colour under the pointer to the colour "
         "slot "
         "named above it."},
        {"Command6", "Import a picture or logo to pick colours from."},
        {"ClientPic",
         "The imported picture. With Extract Image Colours ticked, click to pick a colour. "
         "View > Picture Viewer, or Ctrl and the wheel, zooms it."},
        {"Picture1",
         "The button as it will be saved, on its backing colour. Point at it to see the colour "
         "under "
         "the pointer. View > Zoom In and Zoom Out (Ctrl++, Ctrl+-), or Ctrl and the wheel, show "
         "it larger."},
        {"StatusOpenFolder", "Open the folder the last files were written into, in the file manager."},
        {"HScroll1", "Scroll the imported picture left and right."},
        {"VScroll1", "Scroll the imported picture up and down."},
    };
    return tips;
}

// Call this after the controls have been created and named. The window must not be null, since it
// is used unchecked. Calling it twice does no harm, because the same texts are set again.
void applyControlTips(QWidget* window) {
    // The search goes through all levels below the window, so controls nested inside frames are
    // reached, but the window itself is not among the results. Widgets sharing a name all receive
    // the text, and a name that finds nothing makes the inner loop run zero times. Should a name
    // stand in the table twice, the later entry wins. Texts are read as UTF-8 and may hold
    // characters beyond ASCII, whereas names are read as Latin-1.
    for (const ControlTip& tip : controlTips())
        for (QWidget* w : window->findChildren<QWidget*>(QLatin1String(tip.control)))
            w->setToolTip(QString::fromUtf8(tip.text));
}

}  // namespace tessaro
