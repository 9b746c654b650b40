#include "ExportFixture.h"
#include "TestEnv.h"
#include "TextEntry.h"
#include "fleet/ExpFlotta.h"
#include "forms/ExportWindow.h"
#include "forms/ExportWindowGrid.h"
#include "trips/ExpServizi.h"
#include "trips/Servizi.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>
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

namespace {

// The cell editor open on the grid's current cell, once F2 has opened it.
QLineEdit *OpenEditor(QTableView *view, const QModelIndex &index)
{
    view->setCurrentIndex(index);
    // A context menu closed on this platform leaves no window active.
    view->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(view->window()))
        return nullptr;
    QTest::keyClick(view, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return editor && view->viewport()->isAncestorOf(editor) ? editor : nullptr;
}

// Return in a cell editor: the delegate commits the text and closes the editor, queued.
void CommitWithReturn(QLineEdit *editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace

// A cell takes what a card's text field takes, by every way in: no control characters and no
// line breaks, nothing that cannot be seen, a no-break space as a blank. What the code page lacks
// goes in: the file holds it as a character reference.
TEST(ExportGrid, CellEditorsTakeWhatACardFieldTakes)
{
    using entry::Path;
    ExportGridModel grid(kColumns);
    grid.reset(3);
    QTableView view;
    view.setModel(&grid);
    SetUpCellEditors(&view);
    view.resize(500, 200);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    const QChar nul(0), softHyphen(0x00AD), noBreakSpace(0x00A0);
    const struct {
        QString entered, stored;
    } samples[] = {
        {QStringLiteral("a\tb\nc"), QStringLiteral("abc")},
        {QStringLiteral("x") + nul + QStringLiteral("y\r\n"), QStringLiteral("xy")},
        {QStringLiteral("Ros") + softHyphen + QStringLiteral("si"), QStringLiteral("Rossi")},
        {QStringLiteral("via") + noBreakSpace + QStringLiteral("Roma"), QStringLiteral("via Roma")},
        {QStringLiteral("1\u200B2\u20283"), QStringLiteral("123")}, // zero-width space, line separator
        {QString::fromUtf8("ω € è"), QString::fromUtf8("ω € è")},
    };
    const QModelIndex cell = grid.index(1, 2);
    for (Path path : {Path::Typed, Path::CtrlV, Path::ShiftInsert, Path::MenuPaste, Path::MiddleClick, Path::Drop,
                      Path::InputMethod}) {
        if (path == Path::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
            continue;
        for (const auto &sample : samples) {
            SCOPED_TRACE(std::string(entry::PathName(path)) + ", " + sample.stored.toStdString());
            grid.setData(cell, QString(), Qt::EditRole);
            QLineEdit *editor = OpenEditor(&view, cell);
            ASSERT_NE(editor, nullptr);
            entry::Enter(path, editor, editor, sample.entered);
            EXPECT_EQ(editor->text(), sample.stored);
            CommitWithReturn(editor);
            EXPECT_EQ(grid.data(cell, Qt::EditRole).toString(), sample.stored);
        }
    }

    // A key typed on a cell opens its editor and goes in by the same rule.
    grid.setData(cell, QStringLiteral("prima"), Qt::EditRole);
    view.setCurrentIndex(cell);
    entry::TypeCharacter(&view, QString(softHyphen));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("prima"));
    QTest::keyClick(editor, Qt::Key_Escape);
    view.setCurrentIndex(cell);
    entry::TypeCharacter(&view, QString(noBreakSpace));
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    CommitWithReturn(editor);
    EXPECT_EQ(grid.data(cell, Qt::EditRole).toString(), QStringLiteral(" "));
}

// Both export windows: a TAB, line breaks and a NUL pasted into a cell reach neither the grid
// nor the file.
TEST_F(AppTest, PastedControlsReachNoExportFile)
{
    auto tripCard = std::make_unique<TfrmServizi>();
    TfrmExpFlotta fleetExport(nullptr);
    TfrmExpServizi tripExport(tripCard.get());
    tripExport.setArchive(file(QStringLiteral("2026.via")));
    const struct {
        ExportWindow *window;
        int column; // one that takes typing
        QString xls;
    } windows[] = {
        {&fleetExport, 23, QStringLiteral("Flotta_Automezzi.xls")},
        {&tripExport, 7, QStringLiteral("Viaggi.xls")},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.xls.toStdString());
        w.window->show();
        w.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
        const QString pasted[] = {QStringLiteral("a\tb\nc"), QStringLiteral("x") + QChar(0) + QStringLiteral("y\r\n")};
        for (int row = 0; row < 2; ++row) {
            QLineEdit *editor = OpenEditor(w.window->grdRecords, w.window->grid()->index(row, w.column));
            ASSERT_NE(editor, nullptr);
            QGuiApplication::clipboard()->setText(pasted[row]);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            CommitWithReturn(editor);
        }
        EXPECT_EQ(w.window->grid()->index(0, w.column).data().toString(), QStringLiteral("abc"));
        EXPECT_EQ(w.window->grid()->index(1, w.column).data().toString(), QStringLiteral("xy"));

        dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
        w.window->cmdEsportaClick();
        const QByteArray out = ReadAll(file(w.xls));
        EXPECT_TRUE(out.contains(">abc</td>"));
        EXPECT_TRUE(out.contains(">xy</td>"));
        for (char control : {'\t', '\n', '\r', '\0'})
            EXPECT_FALSE(out.contains(control)) << int(control);
        w.window->close();
    }
}
