// State colours the design gives: a state given a face or caption colour uses exactly it, the
// others keep their own rules, and the images of each state show them.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "export/variants.h"
#include "export/web_export.h"
#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "support/export_look.h"

using namespace tessaro;
using tessaro::test::Exporter;
using tessaro::test::threadsOf;

namespace {

constexpr RgbColor kGiven = makeRgb(0x12, 0xAB, 0x77);

struct Given {
    ButtonState state;
    StateColour which;
    bool face;  // the face (inlay) colour, else the caption's
};
constexpr Given kGivenColours[] = {
    {ButtonState::Hover, StateColour::HoverFace, true},
    {ButtonState::Pressed, StateColour::PressedFace, true},
    {ButtonState::Disabled, StateColour::DisabledFace, true},
    {ButtonState::Hover, StateColour::HoverText, false},
    {ButtonState::Pressed, StateColour::PressedText, false},
    {ButtonState::Disabled, StateColour::DisabledText, false},
};

}  // namespace

// Each colour given changes its own state's face or caption to exactly that colour and nothing
// else (the disabled caption, left to its rule, follows the disabled face); every other state
// is as without it.
TEST(StateColours, AGivenColourIsUsedExactlyAndNothingElseMoves) {
    Exporter s;
    const Design d = tessaro::test::exportDesign(s, kRoundedEnds, false, QStringLiteral("Home"));
    for (const Given& g : kGivenColours) {
        SCOPED_TRACE(designField(static_cast<Field>(static_cast<int>(Field::HoverColour) +
                                                    static_cast<int>(g.which)))
                         .key);
        Design given = d;
        stateColour(given, g.which) = kGiven;
        for (int scale : {1, 3}) {
            for (ButtonState state : allStates()) {
                const Design v = stateDesign(given, state, scale);
                Design expected = stateDesign(d, state, scale);
                expected.stateColours = given.stateColours;
                if (state == g.state) {
                    expected.colors[g.face ? kInlaySlot : kTextSlot] = kGiven;
                    if (g.face && state == ButtonState::Disabled)
                        expected.colors[kTextSlot] = halfWay(greyOf(d.colors[kTextSlot]), kGiven);
                }
                EXPECT_EQ(v, expected) << stateName(state).toStdString() << " at " << scale;
                for (const DesignField& f : designFields())
                    if (!sameFieldValue(v, expected, f.id)) ADD_FAILURE() << f.key << " differs";
            }
        }
    }
}

// On a flat button whose rings are the face's own colour, a state's face colour is the whole
// face: the rings of that colour take it too; a ring of another colour keeps the state's rule.
TEST(StateColours, RingsInTheFacesColourTakeTheStatesFaceColour) {
    Exporter s;
    Design flat = tessaro::test::exportDesign(s, kRoundedCorners, false, QStringLiteral("Home"));
    const RgbColor face = flat.colors[kInlaySlot];
    flat.colors[kBevelSlot] = face;
    flat.colors[kHiLightSlot] = face;
    for (const Given& g : kGivenColours) {
        if (!g.face) continue;
        SCOPED_TRACE(stateName(g.state).toStdString());
        Design given = flat;
        stateColour(given, g.which) = kGiven;
        const Design v = stateDesign(given, g.state, 1);
        EXPECT_EQ(v.colors[kInlaySlot], kGiven);
        EXPECT_EQ(v.colors[kBevelSlot], kGiven);
        EXPECT_EQ(v.colors[kHiLightSlot], kGiven);
        // The shadow ring was not the face's colour: it follows the state's rule.
        EXPECT_EQ(v.colors[kShadowSlot], stateDesign(flat, g.state, 1).colors[kShadowSlot]);
    }
}

// Every state colour given at once, and a face gradient that keeps its run from the face.
TEST(StateColours, EveryStateWithItsOwnColoursAndTheFaceGradient) {
    Exporter s;
    Design d = tessaro::test::exportDesign(s, kRoundedCorners, false, QStringLiteral("Go"));
    d.faceGradient = makeRgb(20, 120, 60);  // 50 below the inlay in red, 20 in green
    const RgbColor faces[] = {makeRgb(10, 250, 200), makeRgb(100, 100, 100), makeRgb(200, 10, 40)};
    const RgbColor texts[] = {makeRgb(1, 2, 3), makeRgb(4, 5, 6), makeRgb(7, 8, 9)};
    const RgbColor gradients[] = {makeRgb(0, 230, 200), makeRgb(50, 80, 100), makeRgb(150, 0, 40)};
    const ButtonState states[] = {ButtonState::Hover, ButtonState::Pressed, ButtonState::Disabled};
    for (std::size_t i = 0; i < 3; ++i) {
        stateColour(d, static_cast<StateColour>(i)) = faces[i];
        stateColour(d, static_cast<StateColour>(i + 3)) = texts[i];
    }
    ASSERT_EQ(d.colors[kInlaySlot], makeRgb(70, 140, 60));
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(stateName(states[i]).toStdString());
        const Design v = stateDesign(d, states[i], 1);
        EXPECT_EQ(v.colors[kInlaySlot], faces[i]);
        EXPECT_EQ(v.colors[kTextSlot], texts[i]);
        EXPECT_EQ(v.faceGradient, gradients[i]) << "moved as far as the face, within 0 to 255";
    }
    // Left to their rules, the states move the gradient as they move the face.
    Design rule = d;
    rule.stateColours.fill(kNoColor);
    EXPECT_EQ(stateDesign(rule, ButtonState::Hover, 1).faceGradient, hoverColour(d.faceGradient));
    EXPECT_EQ(stateDesign(rule, ButtonState::Pressed, 1).faceGradient, d.faceGradient);
    EXPECT_EQ(stateDesign(rule, ButtonState::Disabled, 1).faceGradient, greyOf(d.faceGradient));
    EXPECT_EQ(stateDesign(rule, ButtonState::Normal, 1), rule);
    EXPECT_EQ(stateDesign(d, ButtonState::Normal, 1), d)
        << "the normal state has no colours to give";
}

// The images of every state and scale: the face in its given colour at the middle of the
// button, the caption drawn in its given colour.
TEST(StateColours, EachStatesImagesShowExactlyItsColours) {
    Exporter s;
    Design d = tessaro::test::exportDesign(s, kRectangle, false, QString());
    d.gradient = 0;
    d.autoWidth = d.autoHeight = 0;
    d.width = QStringLiteral("80");
    d.height = QStringLiteral("30");
    const RgbColor faces[] = {makeRgb(200, 30, 90), makeRgb(30, 200, 90), makeRgb(90, 30, 200)};
    const RgbColor texts[] = {makeRgb(255, 0, 254), makeRgb(0, 254, 255), makeRgb(254, 255, 0)};
    const char* names[] = {"hover", "pressed", "disabled"};
    for (std::size_t i = 0; i < 3; ++i) {
        stateColour(d, static_cast<StateColour>(i)) = faces[i];
        stateColour(d, static_cast<StateColour>(i + 3)) = texts[i];
    }
    ExportChoices choices;
    choices.states = allStates();
    choices.scales = {1, 2};
    for (const QString& caption : {QString(), QStringLiteral("MMMM")}) {
        SCOPED_TRACE(caption.toStdString());
        Design design = d;
        design.caption = caption;
        QTemporaryDir dir;
        const ExportOutcome o =
            exportButtons({{QStringLiteral("b"), design}}, dir.path(), choices, threadsOf(s));
        ASSERT_EQ(o.failures(), 0);
        for (std::size_t i = 0; i < 3; ++i)
            for (int scale : {1, 2}) {
                SCOPED_TRACE(std::string(names[i]) + " at " + std::to_string(scale));
                const QImage image(
                    dir.filePath(QStringLiteral("b-%1%2.png")
                                     .arg(QLatin1String(names[i]),
                                          scale == 1 ? QString() : QStringLiteral("@2x"))));
                ASSERT_FALSE(image.isNull());
                int face = 0, text = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const RgbColor c = fromQRgb(image.pixel(x, y));
                        face += c == faces[i];
                        text += c == texts[i];
                    }
                if (caption.isEmpty()) {
                    EXPECT_EQ(fromQRgb(image.pixel(image.width() / 2, image.height() / 2)),
                              faces[i]);
                    EXPECT_EQ(text, 0);
                } else {
                    EXPECT_GT(text, 10 * scale * scale) << "the caption in its own colour";
                }
                EXPECT_GT(face, image.width() * image.height() / 4) << "the face in its own colour";
            }
    }
}
