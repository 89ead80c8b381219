// The memory budget: read from TESSARO_MAX_MEMORY (1 GiB when unset), shared by threads that
// wait for room (the window's refusals: ui_memory_budget_test.cpp).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "raster/memory_budget.h"
#include "render/engine.h"
#include "support/budget_env.h"

using namespace tessaro;
using tessaro::test::BudgetEnv;

// An accepted value is a plain positive whole number, with spaces around it allowed. Zero, a
// negative number, a word or exponent form falls back to the default, so "1e9" gives the default
// through refusal and not through being read as a number.
TEST(MemoryBudget, ReadFromTheEnvironment) {
    struct Case {
        const char* value;
        qint64 budget;
    };
    for (const Case& c : {Case{"", kDefaultMemoryBudget}, Case{"5000000", 5000000}, Case{" 42 ", 42},
                          Case{"0", kDefaultMemoryBudget}, Case{"-5", kDefaultMemoryBudget},
                          Case{"lots", kDefaultMemoryBudget}, Case{"1e9", kDefaultMemoryBudget}}) {
        BudgetEnv env(c.value);
        EXPECT_EQ(memoryBudget(), c.budget) << c.value;
    }
    EXPECT_EQ(buttonMemory(100, 10), 100 * 10 * kButtonBytesPerPixel);
}

TEST(MemoryBudget, ThreadsWaitForRoomAndWhatNeverFitsIsRefused) {
    MemoryBudget budget(100);
    EXPECT_FALSE(budget.reserve(101)) << "more than the whole budget never fits";
    MemoryHold first;
    ASSERT_TRUE(first.take(budget, 80));
    std::atomic<bool> taken{false};
    std::thread second([&] {
        MemoryHold hold;
        EXPECT_TRUE(hold.take(budget, 50));
        taken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // This is an EXPECT because an ASSERT would return here and destroy a thread not yet joined,
    // which ends the program.
    EXPECT_FALSE(taken.load()) << "the second waits while the first holds 80 of 100";
    // The release must come before the join: 80 + 50 exceeds 100, so the second thread would
    // otherwise wait for ever.
    first.release();
    second.join();
    EXPECT_TRUE(taken.load());
    EXPECT_LE(budget.peak(), 100);
}
