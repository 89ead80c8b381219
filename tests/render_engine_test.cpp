// The render engine as a function of the design: a table of designs rendered on four threads
// at once, round after round, gives the bytes of the renders made one after the other (that the
// window saves the same bytes: ui_window_render_test.cpp).

#include <gtest/gtest.h>

#include <QDir>
#include <thread>

#include <QTemporaryDir>

#include "model/design_rules.h"
#include "render/engine.h"
#include "support/engine_designs.h"

using namespace tessaro;
using namespace tessaro::test;

TEST(RenderEngine, FourThreadsGiveTheBytesOfOneAfterTheOther) {
    QTemporaryDir dir;
    const std::vector<EngineCase> table = designTable();
    std::vector<QByteArray> serial;
    {
        RenderContext context(dir.path());
        context.effects.carrySums = false;
        for (const EngineCase& c : table) serial.push_back(engineBytes(c.design, context));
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
                    got[static_cast<std::size_t>(t)].push_back(bitmapFileBytes(r.image));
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
        // A memory refusal is told from a size the surface refuses, which the window draws with.
        Status::Code code;
    } cases[] = {{"6000", "6000", "needs", Status::kRefused},
                 {"20000", "30", "1 to 16384", Status::kFailed},
                 {"0", "30", "1 to 16384", Status::kFailed}};
    for (const Refusal& c : cases) {
        d.width = QString::fromLatin1(c.width);
        d.height = QString::fromLatin1(c.height);
        const RenderResult r = renderDesign(d, context);
        EXPECT_FALSE(r.ok()) << c.width;
        EXPECT_TRUE(r.failure().reason().contains(QLatin1String(c.says)))
            << r.failure().reason().toStdString();
        EXPECT_EQ(r.sizing.code(), c.code) << c.width;
        EXPECT_TRUE(r.scratch.ok()) << c.width;
        // The size alone, without drawing: the surface's refusal; the memory is the render's to
        // judge.
        const Result<QSize> size = designButtonSize(d, context);
        if (c.code == Status::kFailed)
            EXPECT_EQ(size.reason(), r.failure().reason()) << c.width;
        else
            EXPECT_EQ(size.valueOr(QSize()), QSize(6000, 6000));
    }
    d.width = QStringLiteral("300");
    d.height = QStringLiteral("40");
    const RenderResult fine = renderDesign(d, context);
    EXPECT_TRUE(fine.ok());
    EXPECT_EQ(fine.image.size(), QSize(300, 40));
}

// A caption whose fitted side would be larger than the largest button keeps the button from
// being saved by any output but the window (kFailed, as a typed size the surface refuses): the
// reason gives the size the caption needs, the typed side as typed and the fitted one as it
// would be, and the size alone says the same.
TEST(RenderEngine, ACaptionTooLargeForTheLargestButtonSaysTheSizeItNeeds) {
    QTemporaryDir dir;
    RenderContext context(dir.path());
    const QString wide(2500, u'W');
    const QString tall = QStringList(12, QStringLiteral("ab")).join(QStringLiteral("\r\n"));
    // The fitted width of one line of the tall caption, from a button that fits.
    Design line = startupDesign();
    line.caption = QStringLiteral("ab");
    line.font.size = 1000;
    const RenderResult one = renderDesign(line, context);
    ASSERT_TRUE(one.ok()) << one.failure().reason().toStdString();
    const QString lineWidth = QString::number(one.image.width());
    struct Case {
        const char* what;
        QString caption;
        float points;
        const char* width;   // typed; empty: fitted
        const char* height;  // typed; empty: fitted
        QString needs;       // the start of the size said; empty: the button fits
    } cases[] = {
        {"too wide, typed height", wide, 10, "", "30", QString()},
        {"too tall, typed width", tall, 1000, "200", "", QStringLiteral("200 x ")},
        {"too tall, fitted width", tall, 1000, "", "", lineWidth + QStringLiteral(" x ")},
        {"fits", QStringLiteral("Fits"), 10, "", "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Design d = startupDesign();
        d.caption = c.caption;
        d.font.size = c.points;
        d.autoWidth = *c.width ? 0 : 1;
        d.autoHeight = *c.height ? 0 : 1;
        if (*c.width) d.width = QString::fromLatin1(c.width);
        if (*c.height) d.height = QString::fromLatin1(c.height);
        const RenderResult r = renderDesign(d, context);
        const bool fits = c.caption == QLatin1String("Fits");
        EXPECT_EQ(r.ok(), fits) << r.failure().reason().toStdString();
        EXPECT_TRUE(r.warnings().isEmpty()) << "a refusal, not a warning";
        if (fits) continue;
        EXPECT_EQ(r.sizing.code(), Status::kFailed) << "the window still draws it";
        const QString why = r.failure().reason();
        EXPECT_TRUE(why.startsWith(QStringLiteral("the caption needs a button of ") + c.needs)) << why.toStdString();
        EXPECT_TRUE(why.endsWith(QLatin1String("pixels, more than the largest of 16384 x 16384"))) << why.toStdString();
        if (*c.height) {
            EXPECT_TRUE(why.contains(QStringLiteral(" x %1 pixels").arg(QLatin1String(c.height)))) << why.toStdString();
        }
        EXPECT_EQ(designButtonSize(d, context).reason(), why);
    }
}
