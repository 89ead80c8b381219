#include "raster/memory_budget.h"

#include <QString>

namespace tessaro {

qint64 memoryBudget() {
    bool ok = false;
    const qint64 v = qEnvironmentVariable("TESSARO_MAX_MEMORY").trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : kDefaultMemoryBudget;
}

QString describeBytes(qint64 bytes) {
    constexpr qint64 kMiB = qint64{1} << 20, kGiB = qint64{1} << 30;
    if (bytes >= kGiB && bytes % kGiB == 0) return QStringLiteral("%1 GiB").arg(bytes / kGiB);
    if (bytes >= 10 * kMiB) return QStringLiteral("%1 MiB").arg((bytes + kMiB - 1) / kMiB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

}  // namespace tessaro
