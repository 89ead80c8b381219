#pragma once
// How much memory one design or one imported picture may take. The budget is
// $TESSARO_MAX_MEMORY in bytes when that is a positive whole number, else 1 GiB. Whatever
// would need more is refused before anything is allocated for it.

#include <QString>
#include <QtGlobal>

namespace tessaro {

inline constexpr qint64 kDefaultMemoryBudget = qint64{1} << 30;

qint64 memoryBudget();

// "1 GiB", "300 MiB", "5000 bytes": a size for a message.
QString describeBytes(qint64 bytes);

}  // namespace tessaro
