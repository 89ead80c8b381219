#pragma once
// How much memory one design or one imported picture may take. The budget is
// $TESSARO_MAX_MEMORY in bytes when that is a positive whole number, else 1 GiB. Whatever
// would need more is refused before anything is allocated for it.

#include <QString>
#include <QtGlobal>
#include <condition_variable>
#include <mutex>

namespace tessaro {

inline constexpr qint64 kDefaultMemoryBudget = qint64{1} << 30;

qint64 memoryBudget();

// "1 GiB", "300 MiB", "5000 bytes": a size for a message.
QString describeBytes(qint64 bytes);

// One budget shared by every render of a run (a window, a command and all its threads): what
// the renders hold at once never goes above the total. A thread that asks for more than is free
// waits until others give theirs back; a request above the whole total is refused at once.
// Safe to use from any number of threads.
class MemoryBudget {
public:
    explicit MemoryBudget(qint64 total = memoryBudget()) : total_(total > 0 ? total : kDefaultMemoryBudget) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    qint64 total() const { return total_; }
    // Takes `bytes`, waiting for room; false (nothing taken) when they exceed the total.
    bool reserve(qint64 bytes);
    void release(qint64 bytes);
    // The most that was held at once so far.
    qint64 peak() const;

private:
    const qint64 total_;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
    qint64 held_ = 0;
    qint64 peak_ = 0;
};

// Bytes held on a budget until the holder ends or releases them.
class MemoryHold {
public:
    MemoryHold() = default;
    MemoryHold(const MemoryHold&) = delete;
    MemoryHold& operator=(const MemoryHold&) = delete;
    MemoryHold(MemoryHold&& o) noexcept : budget_(o.budget_), bytes_(o.bytes_) { o.budget_ = nullptr; o.bytes_ = 0; }
    MemoryHold& operator=(MemoryHold&& o) noexcept {
        if (this != &o) {
            release();
            budget_ = o.budget_;
            bytes_ = o.bytes_;
            o.budget_ = nullptr;
            o.bytes_ = 0;
        }
        return *this;
    }
    ~MemoryHold() { release(); }

    // Takes `bytes` on `budget` (waiting for room), after giving back what was held; false when
    // they exceed its total.
    bool take(MemoryBudget& budget, qint64 bytes);
    void release();
    qint64 bytes() const { return bytes_; }

private:
    MemoryBudget* budget_ = nullptr;
    qint64 bytes_ = 0;
};

}  // namespace tessaro
