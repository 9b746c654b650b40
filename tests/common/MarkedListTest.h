#pragma once
// The lists of the marked records of the two registers (the vehicles available, the trips in
// progress) do the same things: they list the records whose flag reads "Sì", say so when they
// cannot read the archive, load the record double-clicked into the register's card, find the
// next line and print. Those tests are written once here and run for each register, which
// comes as a struct R:
//   R::Window                      the window
//   R()                            its card stand-in `card` (RegisterListTest.h)
//   R::Record(plate, flag = "Sì")  a record that differs from another only in plate and flag
//   R::Line(record)                its list line
//   R::kPlateField, R::kHiddenField  the plate's field and a field the line does not show
//   R::Write(records), R::ArchivePath(), R::kPlate, R::kTitle
//   R::OpenFromCard(card), R::kWindowClass: the card's command that opens the list
//   R::Listing(), R::FindNext(): the register's own cases.
// Include it in one source of a test program and instantiate it there for one register.
#include "PlantedName.h"
#include "RegisterListTest.h"
#include "report/Report.h"

#include <QDir>
#include <QFile>

template <class R>
class MarkedListTest : public RegisterListTest<R> {};

TYPED_TEST_SUITE_P(MarkedListTest);

TYPED_TEST_P(MarkedListTest, ListsOnlyTheRecordsMarkedSorted)
{
    const searchfix::Sorted s = TypeParam::Listing();
    TypeParam::Write(s.records);
    this->open();
    EXPECT_EQ(this->plates(), s.plates);
    EXPECT_EQ(this->win->list().itemIndex(), -1);
    EXPECT_TRUE(this->dialogs.shown.isEmpty());
}

TYPED_TEST_P(MarkedListTest, NoRecordMarkedOrMissingArchiveGivesAnEmptyListAndTrovaSaysSo)
{
    this->open();
    EXPECT_EQ(this->win->list().count(), 0);
    EXPECT_TRUE(QFile::exists(TypeParam::ArchivePath()));
    TypeParam::Write({TypeParam::Record(QStringLiteral("NO1"), QStringLiteral("No"))});
    this->open();
    EXPECT_EQ(this->win->list().count(), 0);
    EXPECT_TRUE(this->dialogs.shown.isEmpty());
    QTest::mouseClick(this->button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(this->dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(this->dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

// A FIFO, a socket or a folder where the archive should be: the archive error, never an empty list.
TYPED_TEST_P(MarkedListTest, AnUnreadableArchiveSaysSoInAPlainBox)
{
    QList<bool> onScreen;
    this->dialogs.onMessage = [&](const ScriptedDialogs::Shown &) { onScreen.append(OnScreen(this->win.get())); };
    for (const PlantedCase &c : kPlantedNoFile) {
        SCOPED_TRACE(c.what);
        this->dialogs.shown.clear();
        onScreen.clear();
        {
            const PlantedName planted(TypeParam::ArchivePath(), c.kind);
            ASSERT_TRUE(planted.valid());
            this->open();
            EXPECT_EQ(this->win->list().count(), 0);
            ASSERT_EQ(this->dialogs.shown.size(), 1);
            EXPECT_EQ(onScreen, QList<bool>{true}) << "the window is shown first, its message over it";
            EXPECT_EQ(this->dialogs.lastKind(), QStringLiteral("plain"));
            EXPECT_EQ(this->dialogs.lastText(), rt::ArchiveErrorMessage());
            EXPECT_EQ(planted.changes(), "");
        }
        QDir(TypeParam::ArchivePath()).removeRecursively();
        QFile::remove(TypeParam::ArchivePath());
    }
}

TYPED_TEST_P(MarkedListTest, DoubleClickLoadsTheRecordListedNotALaterOneWithTheSameLine)
{
    // Only the first is marked; the later one gives the same line.
    listfix::Fields listed = TypeParam::Record(QStringLiteral("EQ1"));
    listed[TypeParam::kHiddenField] = QStringLiteral("Consegna");
    listfix::Fields later = TypeParam::Record(QStringLiteral("EQ1"), QStringLiteral("No"));
    later[TypeParam::kHiddenField] = QStringLiteral("Ritiro");
    ASSERT_EQ(TypeParam::Line(listed), TypeParam::Line(later));
    TypeParam::Write({TypeParam::Record(QStringLiteral("AA1")), listed, later});
    this->open();
    ASSERT_EQ(this->plates(), (QStringList{"AA1", "EQ1"}));
    listfix::DoubleClickRow(this->listView(), 1);
    EXPECT_EQ(this->card->field(TypeParam::kHiddenField), QStringLiteral("Consegna"));
    EXPECT_EQ(this->card->field(TypeParam::kPlateField), QStringLiteral("EQ1"));
    EXPECT_TRUE(this->card->chk()->isChecked());
    EXPECT_EQ(this->card->position(), QStringLiteral("2"));
    EXPECT_FALSE(this->win->isVisible());
    EXPECT_EQ(this->win->list().count(), 0);
}

TYPED_TEST_P(MarkedListTest, NoLoadWithoutSelectionOrWhenTheRecordIsGone)
{
    this->expectNoLoadWithoutSelectionOrWhenTheRecordIsGone([this] { this->open(); });
}

TYPED_TEST_P(MarkedListTest, FindNextAndEachShowingForgetsThePreviousKey)
{
    const searchfix::FindNext f = TypeParam::FindNext();
    TypeParam::Write(f.records);
    this->open();
    this->txtTrova()->setText(f.typed);
    for (qsizetype k = 0; k < f.hits.size(); ++k) {
        QTest::mouseClick(this->button("btnTrova"), Qt::LeftButton);
        EXPECT_EQ(this->win->list().itemIndex(), f.hits[k]) << "press " << k + 1;
    }
    EXPECT_EQ(TypeParam::Window::LastSearchKey(), f.typed.toLower());
    this->txtTrova()->setText(f.other);
    QTest::mouseClick(this->button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(this->win->list().itemIndex(), f.otherHit);
    QTest::mouseClick(this->button("btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(this->win->isVisible());
    EXPECT_EQ(this->card->position(), QString()) << "Chiudi loads nothing";
    this->open();
    EXPECT_TRUE(TypeParam::Window::LastSearchKey().isEmpty());
    EXPECT_TRUE(this->txtTrova()->text().isEmpty());
}

TYPED_TEST_P(MarkedListTest, StampaPrintsTheListUnderItsTitle)
{
    // An empty list: the title and the footer.
    this->open();
    this->dialogs.printAnswers = {false, false};
    QTest::mouseClick(this->button("btnStampa"), Qt::LeftButton);
    EXPECT_EQ(this->dialogs.printDialogs, 1);
    report::Report *rep = this->win->frxReport();
    EXPECT_EQ(rep->memo(QStringLiteral("txtTitolo"))->text(), QString::fromUtf8(TypeParam::kTitle));
    ASSERT_EQ(rep->pages().size(), 1);
    EXPECT_TRUE(rep->pages().first().textsOf(QStringLiteral("txtRiepilogo")).isEmpty());
    EXPECT_EQ(rep->pages().first().textsOf(QStringLiteral("txtPagina")).size(), 1);

    TypeParam::Write({TypeParam::Record(QStringLiteral("AA1")), TypeParam::Record(QStringLiteral("BB2"), QStringLiteral("No"))});
    this->open();
    QTest::mouseClick(this->button("btnStampa"), Qt::LeftButton);
    EXPECT_EQ(this->dialogs.printDialogs, 2);
    rep = this->win->frxReport();
    EXPECT_EQ(rep->memo(QStringLiteral("txtTitolo"))->text(), QString::fromUtf8(TypeParam::kTitle));
    EXPECT_EQ(rep->memo(QStringLiteral("txtRiepilogo"))->lines(), this->win->list().texts());
    EXPECT_EQ(this->win->list().count(), 1);
}

TYPED_TEST_P(MarkedListTest, TheCardsCommandOpensTheList)
{
    TypeParam::Write({TypeParam::Record(QStringLiteral("NO1"), QStringLiteral("No")), TypeParam::Record(QStringLiteral("SI2"))});
    QStringList seen;
    this->dialogs.onModal = [&](QWidget *w) {
        auto *list = qobject_cast<typename TypeParam::Window *>(w);
        if (!list)
            return 0;
        list->show();
        seen = list->list().texts();
        listfix::DoubleClickRow(list->template findChild<QListView *>(QStringLiteral("lstRecords")), 0);
        return 0;
    };
    TypeParam::OpenFromCard(this->card->card());
    EXPECT_EQ(this->dialogs.modalClasses, QStringList{QString::fromLatin1(TypeParam::kWindowClass)});
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(this->card->field(TypeParam::kPlateField), QStringLiteral("SI2"));
    EXPECT_EQ(this->card->position(), QStringLiteral("2"));
}

REGISTER_TYPED_TEST_SUITE_P(MarkedListTest, ListsOnlyTheRecordsMarkedSorted,
                            NoRecordMarkedOrMissingArchiveGivesAnEmptyListAndTrovaSaysSo,
                            AnUnreadableArchiveSaysSoInAPlainBox,
                            DoubleClickLoadsTheRecordListedNotALaterOneWithTheSameLine,
                            NoLoadWithoutSelectionOrWhenTheRecordIsGone, FindNextAndEachShowingForgetsThePreviousKey,
                            StampaPrintsTheListUnderItsTitle, TheCardsCommandOpensTheList);
