#pragma once
// The window's side of File > Export for Web in the tests: a design chosen as the window chooses
// it, and a summary that is read and closed.

#include <QPushButton>

#include "gui/export_dialog.h"
#include "support/started_form.h"
#include "ui/render_button.h"

namespace tessaro::test {

// Shows the summary by keeping its text, and closes it.
inline ShowSummary keepText(QString* told) {
    return [told](ExportSummary& summary) {
        *told = summary.text();
        summary.closeButton()->click();
    };
}

// A smoothed rounded button, "Web", in colours chosen as the window chooses them: a click on the
// slot and the colour dialog.
inline void design(StartedForm& s) {
    s.form.ShapeOpt.select(kRoundedCorners);
    s.form.Check2.setValue(1);
    s.platform.colorAnswers = {makeRgb(30, 90, 160)};
    s.form.SelectedColor[kInlaySlot].click();
    s.platform.colorAnswers = {makeRgb(220, 40, 40)};
    s.form.SelectedColor[kBackingSlot].click();
    EXPECT_EQ(s.form.SelectedColor[kBackingSlot].color(), makeRgb(220, 40, 40));
    s.form.TextOnButton.setText(QStringLiteral("Web"));
    RenderButton(s.form);
}

}  // namespace tessaro::test
