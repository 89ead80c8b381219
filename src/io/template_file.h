#pragma once
// Template files ("*.but"): one design in 29 records, each a value followed by a comma and a
// label, except the caption's length and the caption itself. Records are told apart by their
// place; their labels are never read. After them come the look records (model/design_fields.h
// isLookRecord): one for each look of the design that is not at its default, in field order,
// each a value, a comma and the label that names it; a design with every look at its default
// writes the 29 records alone. A reader of 29 records never reaches them. Only the format is
// here: the window's routines that open and save templates on the form are in
// ui/template_actions.h.

#include <QString>
#include <vector>

#include "model/design.h"

namespace tessaro {

inline constexpr int kTemplateRecords = 29;
// No template is anywhere near this size; a larger file is not read.
inline constexpr qint64 kMaxTemplateBytes = 1024 * 1024;
// The memory the render that ends a failed load in the window may give the button (a 500 x
// 500 button fits).
inline constexpr qint64 kFailedTemplateMemory = 4 * 1024 * 1024;

// Where reading a template's records stopped.
struct TemplateRead {
    bool complete = false;
    int record = 0;  // the record that could not be read (1 to 29), 0 when complete
    QString reason;  // what was wrong with it
};

// Something in a template that reads but is probably not what its writer meant.
struct TemplateWarning {
    int record;
    QString text;
};

// A look record read: its place in the file (30 on) and the field it holds.
struct LookRecord {
    int record;
    Field field;
};

// A template's text read into a design, record by record, without touching a form.
struct TemplateParse {
    Design design;    // the records read; the others keep a default design's values
    int records = 0;  // records 1 to this one were read whole (at most 29)
    TemplateRead read;
    // The look records read into the design, in file order; only when the 29 were read whole.
    std::vector<LookRecord> looks;
    // A caption length that does not fit its caption; a record after the 29 this version does
    // not know, or whose value does not convert (it is left out, the rest is read).
    std::vector<TemplateWarning> warnings;
};

// The 29 records of a design and its look records, every line ended by CR LF.
QString templateText(const Design& design);

// Reads a template's records; stops at the first of the 29 that is missing, has no comma or
// holds a value that does not convert. The records after them are read to the end of the file:
// each that this version does not know, or that does not convert, is left out with a warning
// (the first few of them each with its own).
TemplateParse parseTemplateText(const QString& text);

// The message a template that stopped loading part way is told with.
QString templateFailureText(const QString& path, const QString& reason);
// The message a template read with warnings is told with, one line per warning.
QString templateWarningsText(const QString& path, const std::vector<TemplateWarning>& warnings);

}  // namespace tessaro
