// The render engine as a function of the design: for a table of designs it gives the bytes the
// window saves (the window renders through its own context, with all the renders its controls
// cause), and the same table rendered on four threads at once, round after round, gives the
// bytes of the renders made one after the other.

#include <gtest/gtest.h>

#include <QDir>
#include <thread>

#include "io/bitmap_export.h"
#include "model/design_rules.h"
#include "render/engine.h"
#include "support/started_form.h"
#include "ui/bitmap_save.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;

namespace {

struct Case {
    std::string what;
    Design design;
};

// Every shape, gradient and flat, smoothing on and off, one and three lines, the four shadow
// kinds, bevels from 0 to 56, auto and fixed sizes (odd and even, up to 994 x 994), a nudged
// caption and a reversed one.
std::vector<Case> designTable() {
    const QString captions[] = {QStringLiteral("Home"), QStringLiteral("Three\r\nlines of\r\ncaption"),
                                QStringLiteral("Contact us")};
    const char* bevels[] = {"0", "1", "3", "8", "20", "56"};
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{0, 0}, {131, 37}, {200, 60}, {994, 994}, {0, 0}, {333, 101}};
    std::vector<Case> cases;
    int i = 0;
    for (int shape = 0; shape <= 4; ++shape) {
        for (int gradient : {1, 0}) {
            for (int smooth : {0, 1}) {
                Design d = startupDesign();
                d.shape = shape;
                d.gradient = gradient;
                d.smoothing = smooth;
                d.caption = captions[i % 3];
                d.bevel = QString::fromLatin1(bevels[i % 6]);
                d.shadowType = i % 4;
                d.shadowDepth = QString::number(1 + i % 3);
                d.font.name = QStringLiteral("Liberation Sans");
                d.font.size = 9.0f + static_cast<float>(i % 4) * 2.5f;
                d.font.italic = i % 5 == 0;
                d.colors = {makeRgb(40, 90 + i, 200), makeRgb(180, 200, 220), makeRgb(10, 30, 90),
                            makeRgb(i * 11 % 256, 60, 60), makeRgb(70, 140, 60), makeRgb(250, 250, 240),
                            makeRgb(20, 20, 20)};
                d.reverse = i % 7 == 3 ? 1 : 0;
                const Size s = sizes[i % 6];
                // The largest size with a small bevel only: a 994 x 994 face of 56 rings takes long.
                if (s.w > 0 && (s.w < 900 || i % 6 == 3)) {
                    d.autoWidth = 0;
                    d.autoHeight = 0;
                    d.width = QString::number(s.w);
                    d.height = QString::number(s.h);
                }
                if (i % 4 == 1) nudgeCaption(d, 3, -2);
                cases.push_back({"case " + std::to_string(i) + ": shape " + std::to_string(shape) + (gradient ? " gradient" : " flat") +
                                     (smooth ? " smoothed" : ""),
                                 d});
                ++i;
            }
        }
    }
    return cases;
}

QByteArray engineBytes(const Design& d, RenderContext& context) {
    const RenderResult r = renderDesign(d, context);
    EXPECT_TRUE(r.ok()) << r.outputFailure().toStdString();
    return buttonImageBytes(r.image, QStringLiteral("bmp"));
}

}  // namespace

TEST(RenderEngine, GivesTheBytesTheWindowSavesForEveryDesign) {
    StartedForm s;
    RenderContext fresh(s.dir.path());
    int n = 0;
    for (const Case& c : designTable()) {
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
                        ADD_FAILURE() << "first difference at " << x << "," << y << ": " << std::hex << a.pixel(x, y)
                                      << " in the window, " << b.pixel(x, y) << " from the engine";
                        y = a.height();
                        break;
                    }
        }
        // What the window worked out is what the engine works out.
        EXPECT_TRUE(settleDesign(inWindow, fresh) == inWindow);
    }
}

TEST(RenderEngine, FourThreadsGiveTheBytesOfOneAfterTheOther) {
    QTemporaryDir dir;
    const std::vector<Case> table = designTable();
    std::vector<QByteArray> serial;
    {
        RenderContext context(dir.path());
        context.effects.carrySums = false;
        for (const Case& c : table) serial.push_back(engineBytes(c.design, context));
    }
    constexpr int kThreads = 4, kRounds = 3;
    std::vector<std::vector<QByteArray>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            RenderContext context(dir.path());
            context.effects.carrySums = false;
            // Each thread starts at another row, so different designs render at the same time.
            for (int round = 0; round < kRounds; ++round)
                for (std::size_t k = 0; k < table.size(); ++k) {
                    const std::size_t i = (k + static_cast<std::size_t>(t) * 5) % table.size();
                    const RenderResult r = renderDesign(table[i].design, context);
                    got[static_cast<std::size_t>(t)].push_back(buttonImageBytes(r.image, QStringLiteral("bmp")));
                }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int round = 0; round < kRounds; ++round)
            for (std::size_t k = 0; k < table.size(); ++k) {
                const std::size_t i = (k + static_cast<std::size_t>(t) * 5) % table.size();
                EXPECT_EQ(got[static_cast<std::size_t>(t)][static_cast<std::size_t>(round) * table.size() + k], serial[i])
                    << "thread " << t << " round " << round << " " << table[i].what;
            }
    }
    // The threads' scratch folders went with their contexts.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral(".scratch-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST(RenderEngine, RefusesWhatItCannotDrawAndSaysWhy) {
    QTemporaryDir dir;
    MemoryBudget budget(200 * 1024 * 1024);
    RenderContext context(dir.path(), &budget);
    Design d = startupDesign();
    d.autoWidth = 0;
    d.autoHeight = 0;
    struct Refusal {
        const char* width;
        const char* height;
        const char* says;
    } cases[] = {{"6000", "6000", "needs"}, {"20000", "30", "1 to 16384"}, {"0", "30", "1 to 16384"}};
    for (const Refusal& c : cases) {
        d.width = QString::fromLatin1(c.width);
        d.height = QString::fromLatin1(c.height);
        const RenderResult r = renderDesign(d, context);
        EXPECT_FALSE(r.ok()) << c.width;
        EXPECT_TRUE(r.outputFailure().contains(QLatin1String(c.says))) << r.outputFailure().toStdString();
    }
    d.width = QStringLiteral("300");
    d.height = QStringLiteral("40");
    const RenderResult fine = renderDesign(d, context);
    EXPECT_TRUE(fine.ok());
    EXPECT_EQ(fine.image.size(), QSize(300, 40));
}
