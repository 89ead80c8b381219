// The presets as an export writes them: each in every state at 1x and 2x, anti-aliased and
// transparent, through the export itself; and in its normal, hover and pressed images, drawn
// exactly or anti-aliased, the caption keeps a contrast of at least 4.5:1 as written.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "export/transparency.h"
#include "export/web_export.h"
#include "export/written_contrast.h"
#include "io/presets.h"
#include "model/design_fields.h"
#include "support/export_look.h"
#include "support/export_set.h"
#include "support/grid.h"
#include "support/presets.h"

using namespace tessaro;
using tessaro::test::Exporter;
using tessaro::test::threadsOf;

// All presets go through one export call, and every check after it reads the PNG files back from
// the folder, so what is judged is what was written and not an image still in memory.
TEST(Presets, EachIsExportedInEveryStateAtOneAndTwoTimesAntialiasedAndTransparent) {
    const std::vector<Preset> presets = tessaro::test::sourcePresets();
    // Without a floor on the count, an empty preset list would let every loop below pass with
    // nothing checked.
    ASSERT_GE(presets.size(), 12u);
    Exporter s;
    std::vector<ExportRow> rows;
    for (const Preset& p : presets) {
        Design d;
        ASSERT_TRUE(presetDesign(p, s.context).moveInto(d)) << p.name.toStdString();
        d.antialias = true;
        rows.push_back({p.name, d});
    }
    ExportChoices choices;
    choices.transparent = true;
    choices.scales = {1, 2};
    choices.states = allStates();
    QTemporaryDir dir;
    // The rows are passed as an lvalue, so they keep their designs for the checks below; handed
    // over with std::move they would be let go.
    const ExportOutcome o = exportButtons(rows, dir.path(), choices, threadsOf(s, 2));
    ASSERT_TRUE(o.committed);
    EXPECT_EQ(o.failures(), 0);
    // Eight images a preset are its states at two scales, so twelve presets must give 96; the
    // factor has to follow allStates() and the scales chosen above.
    EXPECT_EQ(o.imagesWritten(), static_cast<int>(presets.size() * 8));
    EXPECT_TRUE(tessaro::test::manifestProblems(dir.path()).isEmpty());

    for (const ExportRow& row : rows) {
        SCOPED_TRACE(row.baseName.toStdString());
        const Design d = row.design.value();
        // Filled on the Normal pass and compared with in the others, so Normal has to come first
        // in allStates(): until then this is a null image, from which any loaded one differs.
        QImage normal1x;
        for (ButtonState state : allStates()) {
            SCOPED_TRACE(stateName(state).toStdString());
            const QImage one(
                dir.filePath(variantFileName(row.baseName, state, 1, QStringLiteral("png"))));
            const QImage two(
                dir.filePath(variantFileName(row.baseName, state, 2, QStringLiteral("png"))));
            // A file that is absent or does not decode loads as a null image, and the pixel reads
            // below need a real one.
            ASSERT_FALSE(one.isNull());
            ASSERT_FALSE(two.isNull());
            EXPECT_EQ(two.size(), one.size() * 2) << "every length doubled";
            EXPECT_TRUE(one.hasAlphaChannel());
            for (const QImage* image : {&one, &two}) {
                EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0) << "the corner shows the page";
                EXPECT_EQ(qAlpha(image->pixel(image->width() / 2, image->height() / 2)), 255)
                    << "the face is opaque";
            }
            if (state == ButtonState::Normal)
                normal1x = one;
            else
                EXPECT_NE(one, normal1x) << "each state looks its own";
            // Over its state's own page the image is the one the export writes opaque.
            const Design stated = stateDesign(settleDesign(d, s.context), state, 1);
            QImage opaque;
            ASSERT_TRUE(renderDesignImage(s.context, stated, false).moveInto(opaque));
            ASSERT_EQ(opaque.size(), one.size());
            // Blending 8-bit alpha with 8-bit colours rounds, so a channel may be off by 2 levels:
            // 118 against 120 passes, 117 does not.
            EXPECT_LE(tessaro::test::largestChannelDifference(compositeOver(one, stated.colors[kBackingSlot]), opaque),
                      2);
        }
    }
}

TEST(Presets, EveryStatesCaptionContrastIsAtLeastFourAndAHalfAsWritten) {
    const std::vector<Preset> presets = tessaro::test::sourcePresets();
    ASSERT_GE(presets.size(), 12u);
    const std::vector<ButtonState> judged{ButtonState::Normal, ButtonState::Hover,
                                          ButtonState::Pressed};
    for (const Preset& p : presets) {
        // Both settings are forced on the design, whatever the preset itself says, because blended
        // edges and exact ones write different pixels.
        for (bool antialias : {false, true}) {
            SCOPED_TRACE(p.name.toStdString() + (antialias ? " anti-aliased" : " exact"));
            Exporter s;
            Design d;
            ASSERT_TRUE(presetDesign(p, s.context).moveInto(d));
            d.antialias = antialias;
            const std::vector<WrittenContrast> written = writtenContrast(d, s.context, judged);
            // One result is needed for each judged state; a shorter list would leave a state out
            // of the loop below without any failure.
            ASSERT_EQ(written.size(), judged.size());
            for (const WrittenContrast& w : written)
                EXPECT_GE(w.ratio, 4.5)
                    << stateName(w.state).toStdString() << ": " << ratioText(w.ratio).toStdString()
                    << " on " << colourText(w.face).toStdString();
        }
    }
}
