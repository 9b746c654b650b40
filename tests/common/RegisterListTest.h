#pragma once
// A test of a list window of one register, for the tests written once and run for both: the
// register comes as a struct R with its window R::Window, the plate's column R::kPlate, its
// archive R::ArchivePath() and R::Write(records), R::Record(plate) and R::kPlateField, the
// card stand-in `card` (field(f), position(), chk(), card()) that a chosen record goes to, and
// Open(window), what the card hands the window before showing it.
#include "ListCases.h"
#include "ListWindowFixture.h"

#include <QFile>
#include <functional>
#include <type_traits>

template <class R>
class RegisterListTest : public listfix::ListWindowTest<typename R::Window> {
protected:
    using Base = listfix::ListWindowTest<typename R::Window>;

    // R is made once the program folder is set: the trip card names its year archive there.
    void SetUp() override
    {
        Base::SetUp();
        reg = std::make_unique<R>();
        card = &reg->card;
    }
    void TearDown() override
    {
        this->win.reset();
        card = nullptr;
        reg.reset();
        Base::TearDown();
    }
    QStringList plates() const { return this->column(R::kPlate.from, R::kPlate.length); }
    // A fresh window, shown as the card opens it.
    void open()
    {
        Base::open([this](typename R::Window &w) { reg->Open(w); });
    }

    // With the window shown by show(): a double click with no line selected, and one on the line
    // of a record gone from the archive meanwhile, close the window without a message and load
    // nothing.
    void expectNoLoadWithoutSelectionOrWhenTheRecordIsGone(const std::function<void()> &show)
    {
        R::Write({R::Record(QStringLiteral("R1"))});
        const QString plate = card->field(R::kPlateField);
        show();
        this->win->list().setItemIndex(-1);
        QTest::mouseDClick(this->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
        EXPECT_FALSE(this->win->isVisible());
        EXPECT_EQ(card->position(), QString());

        show();
        ASSERT_TRUE(QFile::resize(R::ArchivePath(), 0));
        listfix::DoubleClickRow(this->listView(), 0);
        EXPECT_FALSE(this->win->isVisible());
        EXPECT_EQ(card->field(R::kPlateField), plate);
        EXPECT_EQ(card->position(), QString());
        EXPECT_TRUE(this->dialogs.shown.isEmpty());
    }

    std::unique_ptr<R> reg;
    std::remove_reference_t<decltype(std::declval<R &>().card)> *card = nullptr;
};
