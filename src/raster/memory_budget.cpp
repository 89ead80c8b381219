/*
 * Reads the byte limit from the environment and keeps a mutex-guarded count of held bytes, which
 * reserve raises once they fit and release lowers, waking waiters; MemoryHold pairs the two calls
 * for one owner.
 */
#include "raster/memory_budget.h"

#include <QString>
#include <algorithm>

namespace tessaro {

qint64 memoryBudget() {
    bool ok = false;
    const qint64 v = qEnvironmentVariable("TESSARO_MAX_MEMORY").trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : kDefaultMemoryBudget;
}

QString describeBytes(qint64 bytes) {
    constexpr qint64 kMiB = qint64{1} << 20, kGiB = qint64{1} << 30;
    if (bytes >= kGiB && bytes % kGiB == 0) return QStringLiteral("%1 GiB").arg(bytes / kGiB);
    // Rounds up: 10 MiB plus one byte reads "11 MiB".
    if (bytes >= 10 * kMiB) return QStringLiteral("%1 MiB").arg((bytes + kMiB - 1) / kMiB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

bool MemoryBudget::reserve(qint64 bytes) {
    if (bytes <= 0) return true;
    if (bytes > total_) return false;
    std::unique_lock lock(mutex_);
    // Can end only because larger requests than the total were refused above.
    freed_.wait(lock, [&] { return held_ + bytes <= total_; });
    held_ += bytes;
    peak_ = std::max(peak_, held_);
    return true;
}

void MemoryBudget::release(qint64 bytes) {
    if (bytes <= 0) return;
    {
        std::lock_guard lock(mutex_);
        held_ -= bytes;
    }
    // Wakes all, since waiters want different amounts and one woken alone might still not fit.
    freed_.notify_all();
}

qint64 MemoryBudget::peak() const {
    std::lock_guard lock(mutex_);
    return peak_;
}

bool MemoryHold::take(MemoryBudget& budget, qint64 bytes) {
    // Comes first, or the wait could be for this hold's own bytes; a refused take therefore leaves
    // it empty.
    release();
    if (!budget.reserve(bytes)) return false;
    budget_ = &budget;
    bytes_ = bytes;
    return true;
}

void MemoryHold::release() {
    if (budget_) budget_->release(bytes_);
    budget_ = nullptr;
    bytes_ = 0;
}

}  // namespace tessaro
