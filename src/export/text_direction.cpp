/*
 * Reduces a language tag to its lower-case first part, so "he-IL" and "HE_il" both become "he",
 * and leaves the direction of a caption to QString.
 */
#include "export/text_direction.h"

#include <QStringList>

namespace tessaro {

bool rightToLeftLanguage(const QString& tag) {
    const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    static const QStringList rightToLeft{QStringLiteral("ar"), QStringLiteral("he"),
                                         QStringLiteral("fa"), QStringLiteral("ur")};
    return rightToLeft.contains(language);
}

bool rightToLeftText(const QString& text) {
    return text.isRightToLeft();
}

}  // namespace tessaro
