#include "TestEnv.h"
#include "forms/ExportWindowGrid.h"

#include <random>
#include <string>
#include <vector>

using namespace forms;

TEST(ExportRowStore, RowsComeBackWholeFromMemoryAndFromTheSpillFile)
{
    // Past 4 KiB the rows go to the temporary file: most of these are read back from it.
    ExportRowStore store(4096);
    std::mt19937 random(7);
    std::vector<std::string> rows;
    for (int r = 0; r < 2000; ++r) {
        std::string cells;
        ExportRow row(cells);
        for (int c = 0; c < 3; ++c)
            row.cell(std::string(size_t(random() % 300), char('a' + (r + c) % 26)));
        row.cell({"Data: ", std::to_string(r), "  Prezzo: "});
        rows.push_back(cells);
        store.append(cells);
    }
    ASSERT_EQ(store.rows(), 2000);
    for (int r = 0; r < 2000; ++r)
        ASSERT_EQ(store.row(r), rows[size_t(r)]) << r;
    for (int i = 0; i < 500; ++i) {
        const int r = int(random() % 2000);
        ASSERT_EQ(store.row(r), rows[size_t(r)]) << r;
    }
    std::vector<std::string_view> cells;
    SplitExportRow(store.row(1234), cells);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[3], "Data: 1234  Prezzo: ");

    store.clear();
    EXPECT_EQ(store.rows(), 0);
    store.append(rows[0]);
    EXPECT_EQ(store.row(0), rows[0]);
}

TEST(ExportRowStore, RowsMadeInPlaceComeBackWhole)
{
    // Rows written straight into the store, a few far longer than a spill's worth of them, and
    // made the same way as text for comparison.
    ExportRowStore store(4096);
    std::mt19937 random(11);
    std::vector<std::string> rows;
    for (int r = 0; r < 3000; ++r) {
        const std::string big(r % 500 == 7 ? 70000 : size_t(random() % 300), char('a' + r % 26));
        std::string expected;
        ExportRow text(expected);
        ExportRow in(store);
        for (ExportRow *row : {&text, &in}) {
            row->cell(big);
            row->cell({"Data: ", std::to_string(r), "  Prezzo: "});
            row->cell("");
        }
        store.closeRow(in);
        rows.push_back(expected);
    }
    ASSERT_EQ(store.rows(), 3000);
    for (int r = 0; r < 3000; ++r)
        ASSERT_EQ(store.row(r), rows[size_t(r)]) << r;
}
