#pragma once
// ui: the list of recent templates, most recent first, as plain paths. Free of any widget
// toolkit; the window keeps the list in its settings and shows it as a menu.

#include <QStringList>

namespace tessaro {

inline constexpr int kMaxRecentTemplates = 8;

// The list with path first: an earlier mention of the same file (by its absolute path) is
// removed and the list is cut to the most recent eight.
QStringList withRecentFile(const QStringList& recent, const QString& path);
// The files of the list that still exist, in their order.
QStringList existingRecentFiles(const QStringList& recent);

}  // namespace tessaro
