#pragma once
// The one table of a design's fields: for each, its template record and the label written
// after the value, the name people use (the command-line option without its dashes, the key
// of `show` and of its JSON), what it means and the values it takes, and where a Design keeps
// it; and the value forms that go with them: as people write it (options, `show`), as a
// template writes it, and as JSON. The template reader and writer, the command line, `show`,
// the help page and the undo history all read this table (the form's side of each row is in
// model/form_fields.h); a new field is one row here (and whatever uses its value).
//
// The table's rows are in design_fields.cpp; the value forms (text, JSON, template values,
// colour text, caption escapes) in field_codecs.cpp.

#include <QJsonValue>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <span>
#include <type_traits>
#include <variant>

#include "base/status.h"
#include "model/design.h"

namespace tessaro {

enum class FieldKind {
    Text,           // free text (no comma, no line break)
    Size,           // a text box holding a whole number of pixels (width, height)
    Number,         // a text box holding a decimal number (bevel, shadow depth)
    Switch,         // a check box: on or off
    Choice,         // one of a list of names (shape, shadow direction)
    Colour,         // #RRGGBB
    CaptionLength,  // derived: the caption's length, line breaks counting two
    Caption,        // text of one or more lines
    FontSize,       // points, 1 to 1000
    Position,       // pixels within the button, fractional
    PixelPair,      // two whole numbers of pixels, across and down: H,V, or H for both
    Pixels,         // a whole number of pixels (a number, not a box's text); with
                    // FieldDetail::unset, that word stands for kBevelRadius
    MaybeColour,    // #RRGGBB, or the word FieldDetail::unset for none (kNoColor)
    SoftShadow,     // X,Y,BLUR[,SPREAD],COLOUR (COLOUR may be #RRGGBBAA), or none
};

// A field's value as a Design holds it: text (a name, a size or number as its box holds it,
// the caption), a whole number (a check box's value, a font flag as 0 or 1, a choice's index),
// a fractional number (the font size, the caption's position), a colour, or a pair of whole
// numbers (x across, y down), or a soft shadow.
using FieldValue = std::variant<QString, int, float, RgbColor, QPoint, BoxShadow>;

// A member's value as the table passes it: a bool (a font flag, the anti-aliasing) as 0 or 1,
// anything else as it is; and back.
template <typename T>
FieldValue toFieldValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return v ? 1 : 0;
    else
        return FieldValue(v);
}
template <typename T>
T fromFieldValue(const FieldValue& v) {
    if constexpr (std::is_same_v<T, bool>)
        return std::get<int>(v) != 0;
    else
        return std::get<T>(v);
}

// Where a Design keeps a field.
struct DesignAccess {
    FieldValue (*get)(const Design&) = nullptr;
    void (*set)(Design&, const FieldValue&) = nullptr;
};

// How a template record holds a value, where the field's kind leaves it open.
enum class RecordForm {
    AsKind,     // as every field of its kind
    Pixels,     // text that reads as no more pixels than a surface side (the sizes, the bevel)
    TrueFalse,  // a switch written True or False (the font flags; check boxes are 0, 1 or 2)
    OneIsOn,    // a switch any value reads into: the number 1 is on, anything else off
};

// Which way a length of the button runs.
enum class Axis {
    Across,  // along the width
    Down,    // along the height
};

// Which command-line options set a field.
enum class FieldOption {
    None,     // none: worked out by the program, or a setting of the window only
    Design,   // a design option (render, batch, template): the change the window makes, in the
              // order given after -t (and, for a batch, after the script)
    Drawing,  // a drawing option (render, batch): how the buttons are drawn, set before any of
              // the design's changes so that fitted sizes take it
};

// What a field's kind leaves open.
struct FieldDetail {
    // Size, Number, PixelPair, Pixels: the values people may give, both included; SoftShadow:
    // the largest offset, blur and spread (-hi to hi, the blur from 0).
    double lo = 0, hi = 0;
    bool whole = false;     // Size, Number: whole numbers only (a PixelPair always is)
    Axis axis = Axis::Across;  // Position: the way the position runs
    int slot = -1;             // Colour: its colour slot, -1 for a colour no slot holds
    // Pixels, MaybeColour: the word for the value that leaves the field to the program's rule
    // (kBevelRadius, kNoColor); nullptr when there is none.
    const char* unset = nullptr;
    RecordForm record = RecordForm::AsKind;
    const char* recordName = nullptr;  // Choice: what a template's index stands for, in refusals
};

struct DesignField {
    Field id;
    // 1 to 29: the record of the Parts' templates that keeps it, by its place. 0 for a field
    // those records do not keep; such a field with a label is a look record: kept after the 29
    // records, when it is not at its default, in a record its label names.
    int record;
    const char* key;      // the name for people: option, `show` and JSON key
    const char* offKey;   // a switch's option that turns it off; nullptr if none
    char shortKey;        // one-letter option, or 0
    // Written after the value in a template ("" for records 16, 17 and for the fields no
    // template keeps).
    const char* label;
    const char* meaning;  // what it is, for people
    const char* values;   // the values it takes, as people write them (a choice: its names)
    FieldKind kind;
    FieldOption option;  // which options set it
    // Whether it is a length in pixels (or the font's points) that grows with the image: a
    // design drawn at 2x has it doubled (export/variants.h scaledDesign).
    bool scales;
    FieldDetail detail;
    DesignAccess design;  // CaptionLength reaches the caption it is worked out from
};

// Every field, in field order (template records 1 to 29 first).
std::span<const DesignField> designFields();
const DesignField& designField(Field id);
// The field with this key or off key; nullptr when there is none.
const DesignField* findDesignField(const QString& key);

// Whether a template keeps the field after its 29 records (see DesignField::record).
bool isLookRecord(const DesignField& field);
// The look record's field whose label this is (the comma and what follows it, compared without
// the spaces around it and regardless of case); nullptr when there is none.
const DesignField* findLookRecord(const QString& label);

// The colour slot of a colour field (0 to 6), or -1 for other fields.
int fieldColourSlot(Field id);

// The names of the choices of a Choice field, in the order of their values.
QStringList choiceNames(Field id);

// Copies one field's value from one design to another.
void copyField(Design& to, const Design& from, Field id);

// Whether two designs hold the same value in a field (a greyed box differs from a ticked one).
bool sameFieldValue(const Design& a, const Design& b, Field id);

// The value as people read and write it: "on"/"off", "#RRGGBB", the choice's name, numbers in
// shortest decimal form; a caption with its line breaks written \n and backslashes \\.
QString fieldText(const Design& design, Field id);

// Takes a value as people write it into the design. Fails, with what the field accepts ("a
// whole number from 1 to 16384") as the reason, when it was not taken.
Status parseFieldText(Design& design, Field id, const QString& text);

// The field as JSON: true/false, numbers, strings; the caption with its lines \n apart.
QJsonValue fieldJson(const Design& design, Field id);
// Takes a JSON value into the design; fails with what the field accepts.
Status parseFieldJson(Design& design, Field id, const QJsonValue& value);

// The record's value as a template writes it (without its label).
QString templateValue(const Design& design, Field id);
// Takes a template record's value (the text before its first comma) into the design; fails
// with why the value does not convert. Not for records 16 and 17, which the reader takes by
// length.
Status parseTemplateValue(Design& design, Field id, const QString& value);

// A colour as people write it: #RRGGBB, #RGB or a CSS colour name. False when it is none.
bool parseColourText(const QString& text, RgbColor& out);
QString colourText(RgbColor c);
// A colour with its alpha (255 opaque): also #RRGGBBAA. Written #RRGGBB when opaque.
bool parseColourAlphaText(const QString& text, RgbColor& out, int& alpha);
QString colourAlphaText(RgbColor c, int alpha);

// A caption as an option writes it (\n a line break, \\ a backslash) and back.
QString escapeCaption(const QString& caption);
QString unescapeCaption(const QString& text);

// Whether a field is worked out by the program from the others in this design (a fitted size,
// a centred position, the gradient's bevel), so that setting it would not stick.
bool fieldIsDerived(const Design& design, Field id);

// The design options that make this design from the start-up design, one field after another
// in field order; the fields the program works out, and the drawing options, left out.
QStringList designOptions(const Design& design);

}  // namespace tessaro
