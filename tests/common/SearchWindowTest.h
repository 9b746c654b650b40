#pragma once
// The search windows of the two registers do the same things over their own fields: ten partial
// keys, each over one field of the record; the list that takes the place of the criteria; an
// empty or an unreadable archive; Return through the criteria; find-next and the print. Those
// tests are written once here and run for each register, which comes as a struct R:
//   R::Window               the window
//   R()                     the card stand-in `card` that a chosen record goes to (RegisterListTest.h)
//   reg->Open(window)       what the card hands the window before showing it
//   R::Criteria()           the ten criteria, edit name and record field, in Return order
//   R::kUnsearchedField     a field no criterion looks at
//   R::kFieldCount, R::kPlateField, R::kFlagField, R::kHiddenField (not on the list line)
//   R::Record(plate, flag = "Sì") (records alike but for plate and flag), R::FullText(field)
//   R::Write(records), R::ArchivePath(), R::kPlate (the plate's column of a list line)
//   R::Matches(), R::Sorted(), R::FindNext(), R::kTitle: the register's own cases.
// Include it in one source of a test program and instantiate it there for one register.
#include "PlantedName.h"
#include "RegisterListTest.h"
#include "report/Report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <functional>

template <class R>
class SearchWindowTest : public RegisterListTest<R> {
protected:
    using Window = typename R::Window;

    void SetUp() override
    {
        RegisterListTest<R>::SetUp();
        this->win = std::make_unique<Window>();
    }
    QLineEdit *edit(const QString &name) const { return this->win->template findChild<QLineEdit *>(name); }
    QLineEdit *edit(const char *name) const { return edit(QString::fromLatin1(name)); }
    QLabel *label(const char *name) const { return this->win->template findChild<QLabel *>(QString::fromLatin1(name)); }
    QWidget *widget(const QString &name) const { return this->win->template findChild<QWidget *>(name); }
    QWidget *widget(const char *name) const { return widget(QString::fromLatin1(name)); }

    // Shows a fresh window as its usual opener does, types the criteria and presses Cerca.
    void search(const searchfix::Criteria &criteria)
    {
        search(criteria, [this](Window &w) { this->reg->Open(w); });
    }
    // The same with an opener of the test's own.
    void search(const searchfix::Criteria &criteria, const std::function<void(Window &)> &opener)
    {
        this->win = std::make_unique<Window>();
        opener(*this->win);
        this->win->show();
        for (auto it = criteria.begin(); it != criteria.end(); ++it)
            edit(it.key())->setText(it.value());
        QTest::mouseClick(this->button("btnCerca"), Qt::LeftButton);
    }
    // Answers the window a card shows modally as the user does: types text into the criterion,
    // presses Cerca and double-clicks the first line. seen(w) looks at the window as its opener
    // left it.
    void answerModal(const char *criterion, const QString &text, const std::function<void(Window &)> &seen = {})
    {
        this->dialogs.onModal = [=](QWidget *w) {
            auto *window = qobject_cast<Window *>(w);
            if (!window)
                return 0;
            if (seen)
                seen(*window);
            window->show();
            window->template findChild<QLineEdit *>(QString::fromLatin1(criterion))->setText(text);
            QTest::mouseClick(window->template findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
            listfix::DoubleClickRow(window->template findChild<QListView *>(QStringLiteral("lstRecords")), 0);
            return 0;
        };
    }
    // The criterion that searches the plate.
    static QString PlateCriterion()
    {
        for (const searchfix::Criterion &c : R::Criteria())
            if (c.field == R::kPlateField)
                return QString::fromLatin1(c.edit);
        return QString();
    }
    QString found(qsizetype n) const { return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(n); }
};

TYPED_TEST_SUITE_P(SearchWindowTest);

TYPED_TEST_P(SearchWindowTest, MatchesOnAFixtureArchive)
{
    const searchfix::Matches m = TypeParam::Matches();
    TypeParam::Write(m.records);
    for (const auto &c : m.cases) {
        this->search(c.criteria);
        EXPECT_EQ(this->plates(), c.plates) << c.what;
        EXPECT_EQ(this->label("lblConta")->text(), QString::number(c.counted)) << c.what;
        EXPECT_EQ(this->label("lblTrovate")->text(), this->found(c.plates.size())) << c.what;
    }
}

TYPED_TEST_P(SearchWindowTest, EachCriterionSearchesItsOwnFieldOnly)
{
    const QList<searchfix::Criterion> criteria = TypeParam::Criteria();
    ASSERT_EQ(criteria.size(), 10);
    // Record i holds the key "qz<i>" inside the field of criterion i only; a field that no
    // criterion searches holds it for every record.
    QList<listfix::Fields> records;
    for (int i = 0; i < 10; ++i)
        records.append({{criteria[i].field, QStringLiteral("x qz%1 y").arg(i)},
                        {TypeParam::kUnsearchedField, QStringLiteral("qz%1").arg(i)}});
    TypeParam::Write(records);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            this->search({{QString::fromLatin1(criteria[j].edit), QStringLiteral("QZ%1").arg(i)}});
            ASSERT_EQ(this->win->list().count(), i == j ? 1 : 0) << criteria[j].edit << " key of " << criteria[i].edit;
            if (i == j) {
                EXPECT_EQ(this->win->list().record(0), i + 1) << criteria[j].edit;
            }
        }
    }
}

TYPED_TEST_P(SearchWindowTest, SearchSwitchesPanelsForGood)
{
    const searchfix::Criterion first = TypeParam::Criteria().first();
    TypeParam::Write({{{first.field, QStringLiteral("Abcde")}}});
    this->search({{QString::fromLatin1(first.edit), QStringLiteral("bcd")}});
    EXPECT_EQ(this->label("lblTrovate")->text(), this->found(1));
    EXPECT_TRUE(this->widget("panContainer")->isVisible());
    EXPECT_FALSE(this->widget("panAvvio")->isVisible());
    EXPECT_FALSE(this->label("lblAttendere")->isVisible());
    EXPECT_TRUE(this->edit("txtTrova")->text().isEmpty());
}

TYPED_TEST_P(SearchWindowTest, EmptyOrMissingArchiveGivesEmptyListAndCreatesIt)
{
    this->search({});
    EXPECT_EQ(this->win->list().count(), 0);
    EXPECT_EQ(this->label("lblTrovate")->text(), this->found(0));
    EXPECT_TRUE(QFile::exists(TypeParam::ArchivePath()));
    EXPECT_TRUE(this->dialogs.shown.isEmpty());
    QTest::mouseClick(this->button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(this->dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(this->dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

// A FIFO, a socket or a folder where the archive should be: the archive error, never an empty list.
TYPED_TEST_P(SearchWindowTest, UnreadableArchiveShowsTheArchiveErrorAndStaysOnTheCriteria)
{
    const QString criterion = QString::fromLatin1(TypeParam::Criteria()[2].edit);
    for (const PlantedCase &c : kPlantedNoFile) {
        SCOPED_TRACE(c.what);
        this->dialogs.shown.clear();
        {
            const PlantedName planted(TypeParam::ArchivePath(), c.kind);
            ASSERT_TRUE(planted.valid());
            this->search({{criterion, QStringLiteral("abc")}});
            ASSERT_EQ(this->dialogs.shown.size(), 1);
            EXPECT_EQ(this->dialogs.lastKind(), QStringLiteral("plain"));
            EXPECT_EQ(this->dialogs.lastText(), rt::ArchiveErrorMessage());
            EXPECT_TRUE(this->widget("panAvvio")->isVisible());
            EXPECT_FALSE(this->widget("panContainer")->isVisible());
            EXPECT_TRUE(this->label("lblAttendere")->isVisible()); // shown when the button went down
            EXPECT_EQ(this->edit(criterion)->text(), QStringLiteral("abc"));
            EXPECT_EQ(planted.changes(), "");
        }
        QDir(TypeParam::ArchivePath()).removeRecursively();
        QFile::remove(TypeParam::ArchivePath());

        // The criteria panel's "Chiudi" closes the window, and closing hides the wait notice.
        QTest::mouseClick(this->button("btnAnnulla"), Qt::LeftButton);
        EXPECT_FALSE(this->win->isVisible());
        EXPECT_TRUE(this->label("lblAttendere")->isHidden());
    }
}

TYPED_TEST_P(SearchWindowTest, ListIsSortedByItsLines)
{
    const searchfix::Sorted s = TypeParam::Sorted();
    TypeParam::Write(s.records);
    this->search({});
    EXPECT_EQ(this->plates(), s.plates);
}

TYPED_TEST_P(SearchWindowTest, ReturnWalksTheCriteriaInReadingOrderAndOneHighlightFollowsTheFocus)
{
    const QList<searchfix::Criterion> criteria = TypeParam::Criteria();
    const auto eff = [](const searchfix::Criterion &c) {
        return QStringLiteral("eff") + QString::fromLatin1(c.edit).mid(3);
    };
    auto *win = this->win.get();
    win->show();
    QApplication::setActiveWindow(win);
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    for (int step = 0; step <= 10; ++step) {
        const int i = step % 10;
        QLineEdit *here = this->edit(criteria[i].edit);
        EXPECT_EQ(QApplication::focusWidget(), here) << step;
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(this->widget(eff(criteria[j]))->isVisible(), j == i) << step << " " << eff(criteria[j]).toStdString();
        // Left to right along a row, then the next row down.
        if (i + 1 < 10) {
            QLineEdit *next = this->edit(criteria[i + 1].edit);
            EXPECT_TRUE(next->y() > here->y() || (next->y() == here->y() && next->x() > here->x())) << criteria[i + 1].edit;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Return in a criterion never presses a button: the search has not run.
    EXPECT_TRUE(this->widget("panAvvio")->isVisible());
}

TYPED_TEST_P(SearchWindowTest, FindNextWorksOnTheResultList)
{
    const searchfix::FindNext f = TypeParam::FindNext();
    TypeParam::Write(f.records);
    this->search({});
    auto *win = this->win.get();
    QApplication::setActiveWindow(win);
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    QLineEdit *txtTrova = this->edit("txtTrova");
    QPushButton *btnTrova = this->button("btnTrova");
    EXPECT_EQ(QApplication::focusWidget(), txtTrova) << "a completed search gives the find field the focus";
    QTest::keyClicks(txtTrova, f.typed);
    QTest::keyClick(txtTrova, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), btnTrova);
    QTest::keyClick(btnTrova, Qt::Key_Return);
    EXPECT_EQ(win->list().itemIndex(), f.hits.first());
    EXPECT_EQ(TypeParam::Window::LastSearchKey(), f.typed.toLower());
    for (qsizetype k = 1; k < f.hits.size(); ++k) {
        QTest::mouseClick(btnTrova, Qt::LeftButton);
        EXPECT_EQ(win->list().itemIndex(), f.hits[k]) << "press " << k + 1;
    }
    txtTrova->setText(f.other);
    QTest::mouseClick(btnTrova, Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), f.otherHit);
    // Each showing starts with no previous key.
    this->win = std::make_unique<typename TypeParam::Window>();
    this->win->show();
    EXPECT_TRUE(TypeParam::Window::LastSearchKey().isEmpty());
}

TYPED_TEST_P(SearchWindowTest, StampaPrintsTheSortedListUnderItsTitle)
{
    const searchfix::Sorted s = TypeParam::Sorted();
    TypeParam::Write(s.records);
    this->search({});
    this->dialogs.printAnswers = {false}; // the user cancels the print dialog
    QTest::mouseClick(this->button("btnStampa"), Qt::LeftButton);
    EXPECT_EQ(this->dialogs.printDialogs, 1);
    report::Report *rep = this->win->frxReport();
    EXPECT_EQ(rep->memo(QStringLiteral("txtTitolo"))->text(), QString::fromUtf8(TypeParam::kTitle));
    const QStringList lines = rep->memo(QStringLiteral("txtRiepilogo"))->lines();
    EXPECT_EQ(lines, this->win->list().texts());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().mid(TypeParam::kPlate.from, TypeParam::kPlate.length).trimmed(), s.plates.first());
    EXPECT_TRUE(this->dialogs.shown.isEmpty());
}

TYPED_TEST_P(SearchWindowTest, DoubleClickLoadsTheWholeRecordIntoTheCard)
{
    listfix::Fields full;
    for (int f = 0; f < TypeParam::kFieldCount; ++f)
        full[f] = TypeParam::FullText(f);
    full[TypeParam::kFlagField] = QStringLiteral("Sì");
    TypeParam::Write({TypeParam::Record(QStringLiteral("ZZ1")), full});
    auto &card = *this->card;
    card.chk()->setChecked(false);
    this->search({{this->PlateCriterion(), TypeParam::FullText(TypeParam::kPlateField).trimmed()}});
    ASSERT_EQ(this->win->list().count(), 1);
    listfix::DoubleClickRow(this->listView(), 0);
    for (int f = 0; f < TypeParam::kFieldCount; ++f) {
        if (f != TypeParam::kFlagField) {
            EXPECT_EQ(card.field(f), TypeParam::FullText(f).trimmed()) << "field " << f;
        }
    }
    EXPECT_TRUE(card.chk()->isChecked());
    EXPECT_EQ(card.position(), QStringLiteral("2"));
    EXPECT_FALSE(this->win->isVisible());
    EXPECT_EQ(this->win->list().count(), 0); // closing cleared the list
    EXPECT_TRUE(this->dialogs.shown.isEmpty());
}

// "Sì" checks the box and "No" clears it; any other flag leaves it as it was.
TYPED_TEST_P(SearchWindowTest, TheFlagSetsTheBoxOnlyWhenYesOrNo)
{
    TypeParam::Write({TypeParam::Record(QStringLiteral("F0"), QStringLiteral("Sì")),
                      TypeParam::Record(QStringLiteral("F1"), QStringLiteral("No")),
                      TypeParam::Record(QStringLiteral("F2"), QStringLiteral("forse"))});
    const struct {
        const char *plate;
        bool before, after;
    } cases[] = {{"F0", false, true}, {"F1", true, false}, {"F2", false, false}, {"F2", true, true}};
    for (const auto &c : cases) {
        this->card->chk()->setChecked(c.before);
        this->search({{this->PlateCriterion(), QString::fromLatin1(c.plate)}});
        listfix::DoubleClickRow(this->listView(), 0);
        EXPECT_EQ(this->card->chk()->isChecked(), c.after) << c.plate << " " << c.before;
    }
}

TYPED_TEST_P(SearchWindowTest, EqualLinesLoadTheRecordDoubleClicked)
{
    // Equal lines: the records differ only in a field the line does not show.
    listfix::Fields a = TypeParam::Record(QStringLiteral("EQ1"));
    a[TypeParam::kHiddenField] = QStringLiteral("Primo");
    listfix::Fields b = TypeParam::Record(QStringLiteral("EQ1"));
    b[TypeParam::kHiddenField] = QStringLiteral("Secondo");
    TypeParam::Write({a, TypeParam::Record(QStringLiteral("OT1")), b});
    for (const int number : {1, 3}) {
        this->search({{this->PlateCriterion(), QStringLiteral("EQ1")}});
        auto &list = this->win->list();
        ASSERT_EQ(list.count(), 2);
        ASSERT_EQ(list.line(0), list.line(1));
        listfix::DoubleClickRow(this->listView(), list.record(0) == number ? 0 : 1);
        EXPECT_EQ(this->card->field(TypeParam::kHiddenField), number == 1 ? QStringLiteral("Primo") : QStringLiteral("Secondo"));
        EXPECT_EQ(this->card->position(), QString::number(number));
    }
}

TYPED_TEST_P(SearchWindowTest, NoLoadWithoutSelectionOrWhenTheRecordIsGone)
{
    this->expectNoLoadWithoutSelectionOrWhenTheRecordIsGone([this] { this->search({}); });
}

REGISTER_TYPED_TEST_SUITE_P(SearchWindowTest, MatchesOnAFixtureArchive, EachCriterionSearchesItsOwnFieldOnly,
                            SearchSwitchesPanelsForGood, EmptyOrMissingArchiveGivesEmptyListAndCreatesIt,
                            UnreadableArchiveShowsTheArchiveErrorAndStaysOnTheCriteria, ListIsSortedByItsLines,
                            ReturnWalksTheCriteriaInReadingOrderAndOneHighlightFollowsTheFocus,
                            FindNextWorksOnTheResultList, StampaPrintsTheSortedListUnderItsTitle,
                            DoubleClickLoadsTheWholeRecordIntoTheCard, TheFlagSetsTheBoxOnlyWhenYesOrNo,
                            EqualLinesLoadTheRecordDoubleClicked, NoLoadWithoutSelectionOrWhenTheRecordIsGone);
