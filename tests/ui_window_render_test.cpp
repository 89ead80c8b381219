// The window renders what the engine renders: for a table of designs given to the window's
// controls one after the other (with all the renders its controls cause), the bitmap it saves
// has the bytes the engine gives for the design it ends with.

#include <gtest/gtest.h>

#include <QImage>

#include "io/files.h"
#include "support/engine_designs.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/render_button.h"

using namespace tessaro;
using namespace tessaro::test;

TEST(RenderEngine, GivesTheBytesTheWindowSavesForEveryDesign) {
    StartedForm s;
    RenderContext fresh(s.dir.path());
    int n = 0;
    for (const EngineCase& c : designTable()) {
        SCOPED_TRACE(c.what);
        // Given to the window's controls one after the other, each change running its handlers.
        applyDesign(s.form, c.design);
        // Smoothing carries its sums from the window's last render into the next: the engine
        // starts from the same ones.
        fresh.effects.state().channelSums = renderContextOf(s.form).effects.state().channelSums;
        RenderButton(s.form);
        const QString path = s.file(QStringLiteral("saved%1.bmp").arg(n++));
        s.platform.fileAnswers = {path};
        s.platform.messageAnswers = {MsgResult::Cancel};  // no template after the save
        const FileOutcome saved = SaveCurrentButtonAsBmp(s.form);
        ASSERT_TRUE(saved.done) << saved.reason.toStdString();
        const Design inWindow = takeDesign(s.form);
        const QByteArray engine = engineBytes(inWindow, fresh);
        const QByteArray window = readBytes(path);
        EXPECT_TRUE(window == engine) << "the window's file differs from the engine's";
        if (window != engine) {
            const QImage a = QImage::fromData(window), b = QImage::fromData(engine);
            for (int y = 0; y < a.height() && y < b.height(); ++y)
                for (int x = 0; x < a.width() && x < b.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) {
                        ADD_FAILURE() << "first difference at " << x << "," << y << ": " << std::hex
                                      << a.pixel(x, y) << " in the window, " << b.pixel(x, y)
                                      << " from the engine";
                        y = a.height();
                        break;
                    }
        }
        // What the window worked out is what the engine works out.
        EXPECT_TRUE(settleDesign(inWindow, fresh) == inWindow);
    }
}
