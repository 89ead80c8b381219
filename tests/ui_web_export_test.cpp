// An export of designs taken from the window leaves the window as it was: its design and the
// image it shows (how the export itself is made: export_variants_test.cpp).

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "export/web_export.h"
#include "support/export_look.h"
#include "support/started_form.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::StartedForm;

namespace {

// Threads for an export with the form's application folder and way of measuring.
RowThreads threadsOf(StartedForm& s, int threads) {
    RowThreads pool;
    pool.threads = threads;
    pool.applicationFolder = s.platform.applicationFolder();
    pool.measurer = renderContextOf(s.form).measurer;
    return pool;
}

// The form's design with seven colours apart from each other, on a shape, smoothed or not.
Design designFor(const frmTessaro& form, int shape, bool smooth, const QString& caption) {
    return tessaro::test::withExportLook(takeDesign(form), shape, smooth, caption);
}

}  // namespace

TEST(WindowExport, LeavesTheWindowsDesignAndImageAsTheyWere) {
    const QStringList png{QStringLiteral("png")},
        svgCss{QStringLiteral("svg"), QStringLiteral("css")};
    struct Case {
        const char* what;
        int rows;  // one row on a smoothed shape 2, or rows of every shape named "Row n"
        QStringList formats;
        std::vector<int> scales;
        bool everyState, transparent, sheet;
        int threads;
        int stopAfter;  // rows made before the export is stopped; 0: never
        int images;     // images written; -1: not counted here
    } cases[] = {
        {"every state and scale, transparent", 1, png, {1, 2, 3}, true, true, false, 1, 0, 12},
        {"stopped after a row", 3, png, {1}, false, false, true, 1, 2, 2},
        {"as PNG on one thread", 7, png, {1, 2}, true, true, true, 1, 0, 56},
        {"as PNG on three threads", 7, png, {1, 2}, true, true, true, 3, 0, 56},
        {"as SVG and CSS on one thread", 7, svgCss, {1, 2}, true, true, true, 1, 0, -1},
        {"as SVG and CSS on three threads", 7, svgCss, {1, 2}, true, true, true, 3, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedForm s;
        s.form.TextOnButton.setText(QStringLiteral("Kept"));
        s.form.Check2.setValue(1);
        RenderButton(s.form);
        const Design before = takeDesign(s.form);
        const QImage imageBefore = s.form.ButtonPic.canvas.image();

        std::vector<ExportRow> rows;
        if (c.rows == 1) {
            rows.push_back(
                {QStringLiteral("x"), designFor(s.form, 2, true, QStringLiteral("Home"))});
        } else {
            for (int n = 0; n < c.rows; ++n) {
                Design d = designFor(s.form, n % 5, n % 2 == 1, QStringLiteral("Row %1").arg(n));
                d.antialias = n % 3 == 0;
                rows.push_back({QStringLiteral("row%1").arg(n), d});
            }
        }
        ExportChoices choices;
        choices.formats = c.formats;
        choices.scales = c.scales;
        if (c.everyState) choices.states = allStates();
        choices.transparent = c.transparent;
        choices.sheet = c.sheet;
        QTemporaryDir dir;
        const ExportOutcome o =
            exportButtons(rows, dir.path(), choices, threadsOf(s, c.threads),
                          [&c](int done, int) { return c.stopAfter == 0 || done < c.stopAfter; });
        EXPECT_EQ(o.cancelled, c.stopAfter > 0);
        EXPECT_EQ(o.failures(), 0);
        if (c.images >= 0) {
            EXPECT_EQ(o.imagesWritten(), c.images);
        }

        EXPECT_EQ(takeDesign(s.form), before);
        EXPECT_EQ(s.form.ButtonPic.canvas.image(), imageBefore);
    }
}
