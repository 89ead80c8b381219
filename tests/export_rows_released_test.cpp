// An export handed its rows to let go of (as the batch does) writes what it writes from rows it
// keeps: the same files, byte for byte, and the same buttons, however many rows and threads.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "export/web_export.h"
#include "support/export_look.h"
#include "support/export_set.h"

using namespace tessaro;
using tessaro::test::Exporter;
using tessaro::test::folderSnapshot;
using tessaro::test::threadsOf;

namespace {

std::vector<ExportRow> numberedRows(Exporter& s, int count) {
    const Design base = tessaro::test::exportDesign(s, 1, false, QStringLiteral("Row"));
    std::vector<ExportRow> out;
    for (int i = 0; i < count; ++i) {
        Design d = base;
        d.caption = QStringLiteral("Row %1").arg(i);
        out.push_back({QStringLiteral("r%1").arg(i), d});
    }
    return out;
}

TEST(ExportRowsReleased, WriteTheSameSetAsRowsKept) {
    struct Case {
        int rows, threads;
    };
    // Fewer rows than a block, a block and a row more, several blocks on several threads.
    for (const Case c : {Case{3, 1}, Case{257, 2}, Case{700, 3}}) {
        Exporter s;
        ExportChoices choices;
        choices.formats = {QStringLiteral("png"), QStringLiteral("css")};
        choices.states = {ButtonState::Normal};
        const std::vector<ExportRow> kept = numberedRows(s, c.rows);
        QTemporaryDir a, b;
        const ExportOutcome fromKept =
            exportButtons(kept, a.path(), choices, threadsOf(s, c.threads));
        std::vector<ExportRow> given = numberedRows(s, c.rows);
        const ExportOutcome fromGiven =
            exportButtons(std::move(given), b.path(), choices, threadsOf(s, c.threads));
        ASSERT_TRUE(fromKept.committed) << c.rows;
        ASSERT_TRUE(fromGiven.committed) << c.rows;
        EXPECT_TRUE(given.empty()) << "the rows were let go";
        EXPECT_EQ(folderSnapshot(a.path()), folderSnapshot(b.path())) << c.rows;
        ASSERT_EQ(fromGiven.buttons.size(), static_cast<std::size_t>(c.rows));
        ASSERT_EQ(fromKept.buttons.size(), fromGiven.buttons.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const ButtonExport& k = fromKept.buttons[i];
            const ButtonExport& g = fromGiven.buttons[i];
            EXPECT_EQ(g.baseName, kept[i].baseName);
            EXPECT_EQ(g.caption, kept[i].design.caption());
            EXPECT_EQ(g.imagesMade, 1) << i;
            ASSERT_EQ(g.written.size(), k.written.size()) << i;
            for (std::size_t w = 0; w < k.written.size(); ++w) {
                EXPECT_EQ(g.written[w].fileName, k.written[w].fileName);
                EXPECT_EQ(g.written[w].sha256, k.written[w].sha256);
            }
            EXPECT_TRUE(g.design) << i;
        }
    }
}

}  // namespace
