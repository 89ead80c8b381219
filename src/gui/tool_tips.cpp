/*
 * Gives widgets their tooltips by matching object names against fixed tables. Each table pairs a
 * widget's object name with an English text; one serves the controls of the button design, the
 * other the controls whose names start with Look. A table holds untranslated text, and
 * applyControlTips looks up the translation at the moment it sets the tooltip, so the tables need
 * no rebuilding for another language. The widgets must therefore exist, carry their names and have
 * the translator installed before the tips are applied. After a change of language the tips have
 * to be applied again.
 */
#include "gui/tool_tips.h"

#include <QCoreApplication>
#include <QWidget>

namespace tessaro {

// The object name in each entry is the only link between a text and its widget. Renaming a widget
// without renaming its entry leaves that widget without a tip, and neither the compiler nor
// applyControlTips reports it. The parentheses and number are plain characters of the name:
// SelectedColor(0) to SelectedColor(6) are seven separate names with seven entries, and there is
// no entry that covers the whole group. No name occurs twice here, so the order of the entries has
// no effect on the result.
const std::vector<ControlTip>& controlTips() {
    // Built on the first call and kept for later ones. QT_TRANSLATE_NOOP leaves the literal as it
    // is and only marks it for Qt's lupdate tool, which reads the source; context and text must
    // therefore stay literals here. The pieces of a split text are joined by the compiler before
    // it becomes the lookup key, so where a line breaks does not matter, but each piece must bring
    // its own space. Changing even one character of a text makes a new key: until the translation
    // files are updated, that tip appears in English.
    static const std::vector<ControlTip> tips{
        {"ShapeOpt(0)",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Rectangle or square. Choosing a shape also sets the Bevel Size to suit it.")},
        {"ShapeOpt(1)", QT_TRANSLATE_NOOP("ToolTips",
                                          "Rounded ends: each short side a half circle. Choosing a "
                                          "shape also sets the Bevel Size.")},
        {"ShapeOpt(2)",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Rounded corners, as round as the bevel is wide. Choosing a shape also sets the Bevel "
             "Size.")},
        {"ShapeOpt(3)", QT_TRANSLATE_NOOP("ToolTips",
                                          "Rounded on the left, square on the right. Choosing a "
                                          "shape also sets the Bevel Size.")},
        {"ShapeOpt(4)", QT_TRANSLATE_NOOP("ToolTips",
                                          "A face shaded from side to side. Its bevel follows the "
                                          "width while Auto Width Button is "
                                          "ticked.")},
        {"Check1",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Shade each bevel ring from the hi-light and shadow colours towards the bevel colour; "
             "unticked, "
             "each side of the bevel is one colour.")},
        {"Check2", QT_TRANSLATE_NOOP("ToolTips",
                                     "Smooth the button's edges after it is drawn. Any key pressed "
                                     "in the caption box unticks "
                                     "it; "
                                     "opening a template sets it as the template says.")},
        {"Check4", QT_TRANSLATE_NOOP("ToolTips",
                                     "Fit the width to the caption (the Width box shows the "
                                     "result). Reading a script ticks "
                                     "it.")},
        {"Check5",
         QT_TRANSLATE_NOOP("ToolTips",
                           "Fit the height to the caption (the Height box shows the result).")},
        {"WidthText",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The button's width in pixels; typed in while Auto Width Button is unticked.")},
        {"HeightText",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The button's height in pixels; typed in while Auto Height Button is unticked.")},
        {"BevelSize", QT_TRANSLATE_NOOP("ToolTips",
                                        "The bevel's width in pixels: one ring a pixel. With Auto "
                                        "Width, a wider bevel makes a "
                                        "wider button.")},
        {"SelectedColor(0)",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The bevel colour: the innermost bevel ring, and the whole face of Rectangle "
             "Gradient. "
             "Click to choose it; with Extract Image Colours ticked, a click makes it the slot a "
             "picked "
             "colour goes to.")},
        {"SelectedColor(1)",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The hi-light colour: the outer edge of the lit top and left sides. Click to choose "
             "it; "
             "with "
             "Extract Image Colours ticked, a click makes it the slot a picked colour goes to.")},
        {"SelectedColor(2)",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The shadow colour: the outer edge of the shaded bottom and right sides. Click to "
             "choose "
             "it; with "
             "Extract Image Colours ticked, a click makes it the slot a picked colour goes to.")},
        {"SelectedColor(3)",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The backing colour around the button's shape (transparent in a transparent export). "
             "Click to choose it; with Extract Image Colours ticked, a click makes it the slot a "
             "picked "
             "colour goes to.")},
        {"SelectedColor(4)",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The inlay colour: the face inside the bevel. Click to choose it; with Extract Image "
             "Colours ticked, a click makes it "
             "the slot a picked colour goes to.")},
        {"Check7", QT_TRANSLATE_NOOP("ToolTips",
                                     "Swap the hi-light and shadow colours, so the button looks "
                                     "pressed in. Templates do not "
                                     "keep it.")},
        {"Command1",
         QT_TRANSLATE_NOOP("ToolTips", "Save the design as a template file (.but). Ctrl+S.")},
        {"Command4",
         QT_TRANSLATE_NOOP("ToolTips", "Open a template file and show its design. Ctrl+O.")},
        {"Command2", QT_TRANSLATE_NOOP("ToolTips",
                                       "Read a script of save names and captions into the two "
                                       "lists. It ticks Auto Width Button "
                                       "and "
                                       "Auto Align Text.")},
        {"TextOnButton",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The caption; Enter starts a new line. Any key pressed here unticks Smooth Edges.")},
        {"TextFrameFont",
         QT_TRANSLATE_NOOP("ToolTips", "Choose the caption's font, size and style.")},
        {"UpDown2",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Nudge the caption left or right by the Increment Value. Nudging unticks Auto Align "
             "Text.")},
        {"UpDown1", QT_TRANSLATE_NOOP("ToolTips",
                                      "Nudge the caption up or down by the Increment Value. "
                                      "Nudging unticks Auto Align Text.")},
        {"IncTxt", QT_TRANSLATE_NOOP("ToolTips", "How many pixels each nudge moves the caption.")},
        {"Check6", QT_TRANSLATE_NOOP("ToolTips",
                                     "Centre the caption and its drop shadow on the button. "
                                     "Nudging the caption unticks it.")},
        {"SelectedColor(5)",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The caption's colour. Click to choose it; with Extract Image Colours ticked, a click "
             "makes it "
             "the slot a picked colour goes to.")},
        {"SelectedColor(6)", QT_TRANSLATE_NOOP("ToolTips",
                                               "The colour of the caption's drop shadow. Click to "
                                               "choose it; with Extract Image Colours "
                                               "ticked, a click makes it "
                                               "the slot a picked colour goes to.")},
        {"DropShadText",
         QT_TRANSLATE_NOOP("ToolTips", "How far the caption's drop shadow falls, in pixels.")},
        {"List2",
         QT_TRANSLATE_NOOP("ToolTips",
                           "The captions of the script read. Click one to put it on the button.")},
        {"List1",
         QT_TRANSLATE_NOOP("ToolTips", "The save names of the script read, one for each caption.")},
        {"Command5",
         QT_TRANSLATE_NOOP("ToolTips", "Save the button as a bitmap under a name you choose.")},
        {"Command3",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Save one bitmap for every line of the script read, named by its save name, in the "
             "Batched_Bmps folder.")},
        {"Check3", QT_TRANSLATE_NOOP("ToolTips",
                                     "While ticked, a click in the picture gives the colour under "
                                     "the pointer to the colour "
                                     "slot "
                                     "named above it.")},
        {"Command6",
         QT_TRANSLATE_NOOP("ToolTips", "Import a picture or logo to pick colours from.")},
        {"ClientPic",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The imported picture. With Extract Image Colours ticked, click to pick a colour. "
             "View > Picture Viewer, or Ctrl and the wheel, zooms it.")},
        {"Picture1",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The button as it will be saved, on its backing colour. Point at it to see the colour "
             "under "
             "the pointer. View > Zoom In and Zoom Out (Ctrl++, Ctrl+-), or Ctrl and the wheel, "
             "show "
             "it larger.")},
        {"StatusOpenFolder",
         QT_TRANSLATE_NOOP(
             "ToolTips", "Open the folder the last files were written into, in the file manager.")},
        {"HScroll1", QT_TRANSLATE_NOOP("ToolTips", "Scroll the imported picture left and right.")},
        {"VScroll1", QT_TRANSLATE_NOOP("ToolTips", "Scroll the imported picture up and down.")},
    };
    // The table lives until the program ends, so a caller may keep the reference, or pointers to
    // the texts in it, without copying. It is const, so the strings cannot change between one
    // application of the tips and the next.
    return tips;
}

// A separate table, because the one-argument applyControlTips does not use it: whoever builds the
// widgets named here has to pass this list to the two-argument form. All its names begin with Look
// and none in controlTips() do, so applying both lists to the same window would not make one
// overwrite the other's tips. Seven options come as a pair, such as LookHoverColourOn and
// LookHoverColour: the tip of the first tells what happens when it is unticked, that of the second
// belongs to the colour itself. A new pair needs both entries.
const std::vector<ControlTip>& lookControlTips() {
    // Several texts state rules of the drawing and go out of date if those rules change. The
    // corner tip gives bevel ring i the radius less i, so with a radius of 8 ring 3 is rounded at
    // 5. The outline tip says that the automatic sizes grow by twice its width, so an outline of 3
    // adds 6 pixels to the width and 6 to the height. The tips of the state colours likewise name
    // the colour used when none is chosen. The same holds in controlTips(), where the tips of
    // Check2 and TextOnButton both tell that a key press unticks Smooth Edges.
    static const std::vector<ControlTip> tips{
        {"LookCornerRadius",
         QT_TRANSLATE_NOOP("ToolTips",
                           "The corner radius of Rounded Corners in pixels: bevel ring i is "
                           "rounded at the radius "
                           "less i. Bevel size: as round as the bevel is wide.")},
        {"LookOutline",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "An outline this many pixels wide around the bevel, inside the button's box and "
             "following its shape. Auto Width and Auto Height grow the button by twice it.")},
        {"LookOutlineColour",
         QT_TRANSLATE_NOOP("ToolTips", "The outline's colour. Click to choose it.")},
        {"LookFaceGradientOn",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Run the face from the inlay colour at its top to another colour at its bottom; "
             "unticked, the face is one colour.")},
        {"LookFaceGradient",
         QT_TRANSLATE_NOOP("ToolTips",
                           "The colour at the bottom of the face. Click to choose it.")},
        {"LookTextShadowBlur",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Blur the caption's drop shadow over this many pixels; 0 draws it as a hard copy.")},
        {"LookBoxShadow",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "A soft shadow of the button's shape. The image grows by the room the shadow needs; "
             "the button keeps its size.")},
        {"LookShadowX",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "How far the shadow falls to the right, in pixels (below 0: to the left).")},
        {"LookShadowY",
         QT_TRANSLATE_NOOP("ToolTips", "How far the shadow falls down, in pixels (below 0: up).")},
        {"LookShadowBlur",
         QT_TRANSLATE_NOOP("ToolTips", "Over how many pixels the shadow's edge fades.")},
        {"LookShadowSpread",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "How much larger than the button the shadow is, in pixels (below 0: smaller).")},
        {"LookShadowColour",
         QT_TRANSLATE_NOOP("ToolTips", "The shadow's colour. Click to choose it.")},
        {"LookShadowAlpha",
         QT_TRANSLATE_NOOP("ToolTips", "How solid the shadow is, from 0 (clear) to 255 (opaque).")},
        {"LookHoverColourOn", QT_TRANSLATE_NOOP("ToolTips",
                                                "Give the hover state a face colour of its own; "
                                                "unticked, the inlay colour is lightened "
                                                "or darkened for it.")},
        {"LookHoverColour",
         QT_TRANSLATE_NOOP("ToolTips", "The face of the hover state. Click to choose it.")},
        {"LookHoverTextColourOn", QT_TRANSLATE_NOOP("ToolTips",
                                                    "Give the hover state a caption colour of its "
                                                    "own; unticked, it keeps the text colour.")},
        {"LookHoverTextColour",
         QT_TRANSLATE_NOOP("ToolTips",
                           "The caption's colour in the hover state. Click to choose it.")},
        {"LookPressedColourOn", QT_TRANSLATE_NOOP("ToolTips",
                                                  "Give the pressed state a face colour of its "
                                                  "own; unticked, it keeps the inlay colour.")},
        {"LookPressedColour",
         QT_TRANSLATE_NOOP("ToolTips", "The face of the pressed state. Click to choose it.")},
        {"LookPressedTextColourOn",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Give the pressed state a caption colour of its own; unticked, it keeps the text "
             "colour.")},
        {"LookPressedTextColour",
         QT_TRANSLATE_NOOP("ToolTips",
                           "The caption's colour in the pressed state. Click to choose it.")},
        {"LookDisabledColourOn",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "Give the disabled state a face colour of its own; unticked, it is the inlay colour's "
             "grey.")},
        {"LookDisabledColour",
         QT_TRANSLATE_NOOP("ToolTips", "The face of the disabled state. Click to choose it.")},
        {"LookDisabledTextColourOn",
         QT_TRANSLATE_NOOP("ToolTips",
                           "Give the disabled state a caption colour of its own; unticked, the "
                           "text colour's grey "
                           "half way to the face.")},
        {"LookDisabledTextColour",
         QT_TRANSLATE_NOOP("ToolTips",
                           "The caption's colour in the disabled state. Click to choose it.")},
        {"LookContrast",
         QT_TRANSLATE_NOOP(
             "ToolTips",
             "The caption's contrast with the face in each state as an export draws it; on a face "
             "gradient, with the row under the caption it contrasts with least.")},
        {"LookClose",
         QT_TRANSLATE_NOOP("ToolTips", "Close the Look window; the looks stay as they are set.")},
    };
    return tips;
}

// Applies the default table only. Calling it again is harmless to the result: each tooltip is
// replaced, not added to, which is also how the texts are brought into a newly installed language.
void applyControlTips(QWidget* window) {
    // The two-argument overload is defined below, so this call relies on its declaration having
    // been seen already. The table is passed on by reference and not copied.
    applyControlTips(window, controlTips());
}

// Searches the children of the window at every depth, but not the window itself, so a tip for the
// window's own name would not be set. The window must not be null, as it is used without a check.
// Widgets that no entry names keep whatever tooltip they have, and widgets created or named after
// the call get none from it. Should a list name the same control twice, the later entry wins.
void applyControlTips(QWidget* window, const std::vector<ControlTip>& tips) {
    // Names are compared whole and with regard to case: the entry LookOutline does not reach
    // LookOutlineColour. The search gives a list, not a single widget, so every widget sharing a
    // name gets the text, and a name without a widget gives an empty list and is passed over. That
    // lets a table be applied to a window holding only some of its controls. The context
    // "ToolTips" must be the one the tables are marked with; under another, translate would find
    // nothing and return the English text. Each entry walks the whole widget tree again, which
    // suits setting up a window rather than frequent calls.
    for (const ControlTip& tip : tips)
        for (QWidget* w : window->findChildren<QWidget*>(QLatin1String(tip.control)))
            w->setToolTip(QCoreApplication::translate("ToolTips", tip.text));
}

}  // namespace tessaro
