// The seams every window shows through, as the real program runs them: the message boxes' button
// sets and answers, and the open-file dialog's filters.
#include "TestEnv.h"

#include "dialogs/Dialogs.h"
#include "dialogs/PrintDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

using namespace dialogs;

namespace {

// What a shown box answers when the user ends it with key, or by its title bar's close when key
// is 0. The box is shown, not run: the test goes on while it is open.
MsgResult Answer(MsgType type, MsgButtons buttons, int key)
{
    QMessageBox box;
    PrepareMessageBox(box, QStringLiteral("Domanda?"), type, buttons);
    box.show();
    if (key)
        QTest::keyClick(&box, Qt::Key(key));
    else
        box.close();
    EXPECT_FALSE(box.isVisible());
    return MessageAnswer(box.result(), buttons);
}

} // namespace

// Questions have Yes and No, notices OK and Cancel; Return takes the first, and a box closed any
// other way (Escape, the title bar) never answers Yes or OK: a question closed that way ends its
// action as No does.
TEST(MessageBoxes, EachKindHasItsButtonsAndOnlyItsFirstButtonGoesOn)
{
    const struct {
        MsgType type;
        MsgButtons buttons;
        const char *title;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons shown;
        MsgResult onReturn, onEscape;
    } cases[] = {
        {MsgType::Confirmation, MsgButtons::YesNo, "Conferma", QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, MsgResult::Yes, MsgResult::No},
        {MsgType::Warning, MsgButtons::YesNo, "Attenzione", QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No, MsgResult::Yes, MsgResult::No},
        {MsgType::Warning, MsgButtons::OkCancel, "Attenzione", QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel, MsgResult::Ok, MsgResult::Cancel},
        {MsgType::Error, MsgButtons::OkCancel, "Errore", QMessageBox::Critical,
         QMessageBox::Ok | QMessageBox::Cancel, MsgResult::Ok, MsgResult::Cancel},
        {MsgType::Information, MsgButtons::OkCancel, "Informazione", QMessageBox::Information,
         QMessageBox::Ok | QMessageBox::Cancel, MsgResult::Ok, MsgResult::Cancel},
    };
    for (const auto &c : cases) {
        QMessageBox box;
        PrepareMessageBox(box, QStringLiteral("Testo"), c.type, c.buttons);
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(box.icon(), c.icon) << c.title;
        EXPECT_EQ(box.standardButtons(), c.shown) << c.title;
        EXPECT_EQ(Answer(c.type, c.buttons, Qt::Key_Return), c.onReturn) << c.title;
        EXPECT_EQ(Answer(c.type, c.buttons, Qt::Key_Escape), c.onEscape) << c.title;
        EXPECT_EQ(Answer(c.type, c.buttons, 0), c.onEscape) << c.title;
    }
    // The answer of the second button itself.
    EXPECT_EQ(MessageAnswer(QMessageBox::No, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(MessageAnswer(QMessageBox::Cancel, MsgButtons::OkCancel), MsgResult::Cancel);
}

TEST(MessageBoxes, APlainBoxHasOneOkButtonThatReturnAndEscapeBothPress)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QMessageBox box;
        PreparePlainMessageBox(box, QStringLiteral("Attenzione: vecchia password errata."));
        EXPECT_EQ(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box.text(), QStringLiteral("Attenzione: vecchia password errata."));
        box.show();
        QTest::keyClick(&box, key);
        EXPECT_FALSE(box.isVisible()) << key;
        EXPECT_EQ(box.result(), QMessageBox::Ok) << key;
    }
}

// The real file dialog reads "Tutti i file (*.*)" and still lists files without a dot.
TEST_F(AppTest, FileDialogFilterListsEveryFile)
{
    for (const char *name : {"README", "libretto.pdf"}) {
        QFile f(file(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFileDialog dlg;
    dialogs::PrepareOpenFileDialog(dlg, QStringLiteral("Selezionare il file da allegare:"),
                                 QStringLiteral("Tutti i file (*.*)"));
    auto *model = dlg.findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dlg.setDirectory(dir.path());
    dlg.show(); // not modal: the test goes on while it is open
    auto *types = dlg.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->currentText(), "Tutti i file (*.*)");
    EXPECT_EQ(dlg.windowTitle(), "Selezionare il file da allegare:");

    const QModelIndex folder = model->index(dir.path());
    QStringList listed;
    for (int tries = 0; tries < 50 && listed.size() < 2; ++tries) {
        loaded.wait(100);
        listed.clear();
        for (int r = 0; r < model->rowCount(folder); ++r)
            listed << model->index(r, 0, folder).data().toString();
    }
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"README", "libretto.pdf"}));
    dlg.close();
}

// The "Pages" field reads page numbers and ranges as a user writes them, open ranges included,
// and nothing else.
TEST(PagesText, ReadsPagesRangesAndOpenRangesAndNothingElse)
{
    struct Case {
        const char *text;
        QList<QPageRanges::Range> pages; // empty: not a list of pages
    };
    const QList<Case> cases = {
        {"2", {{2, 2}}},
        {"2-3", {{2, 3}}},
        {" 1 , 3 - 4 ", {{1, 1}, {3, 4}}},
        {"2-", {{2, INT_MAX}}},
        {"-2", {{1, 2}}},
        {"1,3-", {{1, 1}, {3, INT_MAX}}},
        {"3,1-2", {{1, 3}}}, // joined and in order
        {"", {}},
        {"-", {}},
        {"0", {}},
        {"3-2", {}},
        {"2--3", {}},
        {"1,,3", {}},
        {"2-3,", {}},
        {"+2", {}},
        {"2.5", {}},
        {"abc", {}},
        {"99999999999", {}},
        {"\u0662", {}}, // an Arabic-Indic two is no page number here
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QPageRanges> read = ReadPagesText(QString::fromUtf8(c.text));
        if (c.pages.isEmpty()) {
            EXPECT_FALSE(read.has_value());
            continue;
        }
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->toRangeList(), c.pages);
    }
}
