#include "TestEnv.h"
#include "forms/ExportWindow.h"
#include "forms/ExportWindowGrid.h"

#include <random>
#include <string>
#include <vector>

using namespace forms;

namespace {

const ExportColumn kColumns[] = {
    {"N.", 60, true, 0}, {"Uno", 100, false, 100}, {"Due", 100, false, 100}, {"Tre", 100, true, 100}, {"Data", 100, false, 100},
};

} // namespace

TEST(ExportGrid, RowsComeBackWholeByColumn)
{
    // Cells of any length and any byte, a few far longer than a field, some empty, and one
    // joined from pieces: each comes back in its own column, whatever row is asked for.
    ExportGridModel grid(kColumns);
    std::mt19937 random(7);
    std::vector<std::vector<std::string>> rows;
    grid.reset(2000);
    ExportRow row;
    for (int r = 0; r < 2000; ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < 3; ++c) {
            std::string bytes(r % 500 == 7 && c == 0 ? 70000 : size_t(random() % 300), '\0');
            for (char &b : bytes)
                b = char(random() % 256);
            cells.push_back(bytes);
        }
        cells.push_back("Data: " + std::to_string(r) + "  Prezzo: ");
        row.clear();
        for (int c = 0; c < 3; ++c)
            row.cell(cells[size_t(c)]);
        row.cell({"Data: ", std::to_string(r), "  Prezzo: "});
        grid.appendRow(row);
        rows.push_back(cells);
    }
    grid.endFill();
    ASSERT_EQ(grid.filledRows(), 2000);
    const auto expectRow = [&](int r) {
        const std::vector<SheetCell> &cells = grid.rowCells(r);
        ASSERT_EQ(cells.size(), 5u);
        EXPECT_TRUE(cells[0].bytes.empty());
        for (size_t c = 1; c < 5; ++c) {
            ASSERT_EQ(cells[c].bytes, rows[size_t(r)][c - 1]) << r << " " << c;
            ASSERT_EQ(cells[c].typed, nullptr);
        }
    };
    for (int r = 0; r < 2000; ++r)
        expectRow(r);
    for (int i = 0; i < 500; ++i)
        expectRow(int(random() % 2000));
    EXPECT_EQ(grid.data(grid.index(1234, 0), Qt::DisplayRole).toString(), QStringLiteral("1235"));
    EXPECT_EQ(grid.data(grid.index(1234, 4), Qt::DisplayRole).toString(), QStringLiteral("Data: 1234  Prezzo: "));

    // A typed cell stands in for the record's; a new filling forgets both.
    ASSERT_TRUE(grid.setData(grid.index(3, 2), QStringLiteral("Città"), Qt::EditRole));
    EXPECT_FALSE(grid.setData(grid.index(3, 3), QStringLiteral("no"), Qt::EditRole)) << "a read-only column";
    ASSERT_NE(grid.rowCells(3)[2].typed, nullptr);
    EXPECT_EQ(*grid.rowCells(3)[2].typed, QStringLiteral("Città"));
    EXPECT_EQ(grid.rowCells(3)[3].bytes, rows[3][2]);
    grid.reset(10);
    EXPECT_EQ(grid.filledRows(), 0);
    EXPECT_TRUE(grid.rowCells(3)[2].bytes.empty());
    EXPECT_EQ(grid.rowCells(3)[2].typed, nullptr);
    EXPECT_EQ(grid.data(grid.index(3, 0), Qt::DisplayRole).toString(), QString());
}
