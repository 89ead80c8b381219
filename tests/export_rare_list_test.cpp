/*
 * Exercises RareList, a list whose object is a single pointer wide, from empty through adding and
 * shrinking to copying, moving and assigning. Contents are compared through items(), which walks
 * the list by its iterators into a QStringList, so order and repeats count as well as membership.
 * The last case uses the list as ButtonExport holds it, for a row's failures.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "export/rare_list.h"
#include "export/web_export.h"

namespace tessaro {
namespace {

QStringList items(const RareList<QString>& list) {
    QStringList out;
    for (const QString& s : list) out << s;
    return out;
}

TEST(RareList, EmptyIsOnePointerAndReadsAsNoItems) {
    // Checked while compiling: a size or capacity member beside the pointer would stop the build.
    static_assert(sizeof(RareList<QString>) == sizeof(void*));
    const RareList<QString> none;
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(none.begin(), none.end());
    EXPECT_FALSE(none.contains(QStringLiteral("a")));
}

TEST(RareList, KeepsItemsInOrderAsAddedEitherWay) {
    // Each case: the items added, pushed (true) or streamed (false).
    const std::vector<std::pair<QStringList, bool>> cases = {
        {{QStringLiteral("one")}, true},
        {{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}, false},
        {{QStringLiteral("x"), QStringLiteral("x")}, true},
    };
    // The repeated "x" must be kept twice, giving a size of 2: the list does not drop duplicates.
    for (const auto& [added, pushed] : cases) {
        RareList<QString> list;
        for (const QString& s : added) {
            if (pushed)
                list.push_back(s);
            else
                list << s;
        }
        EXPECT_FALSE(list.empty());
        ASSERT_EQ(list.size(), static_cast<std::size_t>(added.size()));
        for (qsizetype i = 0; i < added.size(); ++i)
            EXPECT_EQ(list[static_cast<std::size_t>(i)], added[i]);
        EXPECT_EQ(items(list), added);
        EXPECT_TRUE(list.contains(added.last()));
        EXPECT_FALSE(list.contains(QStringLiteral("absent")));
        list.shrink_to_fit();
        EXPECT_EQ(items(list), added) << "shrinking keeps the items";
    }
}

TEST(RareList, CopiesAreTheirOwn) {
    RareList<QString> a;
    a << QStringLiteral("first");
    RareList<QString> b = a;
    // Adding to the copy must leave the source with its one item, which a copied pointer to shared
    // items would not.
    b << QStringLiteral("second");
    EXPECT_EQ(items(a), QStringList{QStringLiteral("first")});
    EXPECT_EQ(items(b), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    a = b;
    b[0] = QStringLiteral("changed");
    EXPECT_EQ(items(a), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    // Only the target is read after the move; nothing here relies on what the source then holds.
    RareList<QString> moved = std::move(b);
    EXPECT_EQ(moved[0], QStringLiteral("changed"));
    RareList<QString> empty;
    // Assigning an empty list must drop the two items held, and shrinking with nothing held must
    // be harmless.
    a = empty;
    EXPECT_TRUE(a.empty());
    a.shrink_to_fit();
    EXPECT_TRUE(a.empty());
}

TEST(RareList, RowFailuresReadAsAList) {
    ButtonExport b;
    EXPECT_TRUE(b.failures.empty());
    b.failures.push_back({QStringLiteral("b@2x.png"), QStringLiteral("too large")});
    b.failures.push_back({QStringLiteral("b.png"), QStringLiteral("no room")});
    ASSERT_EQ(b.failures.size(), 2u);
    EXPECT_EQ(b.failures[1].fileName, QStringLiteral("b.png"));
    const ButtonExport copy = b;
    b.failures[0].reason = QStringLiteral("changed");
    EXPECT_EQ(copy.failures[0].reason, QStringLiteral("too large"));
}

}  // namespace
}  // namespace tessaro
