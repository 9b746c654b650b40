#pragma once
// The summary query shown and active on a fresh program folder, and small year archives
// (rules/SummaryTrips.h).
#include "TestEnv.h"
#include "rules/SummaryTrips.h"
#include "summary/MenuRiepCosti.h"
#include "summary/RiepCosti.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

class QueryTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        TfrmRiepCosti::LastSearchKey().clear();
        query = std::make_unique<TfrmMenuRiepCosti>();
        query->setWindowState(Qt::WindowNoState);
        query->resize(1016, 713);
        query->show();
        QApplication::setActiveWindow(query.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(query.get()));
    }
    void TearDown() override
    {
        query.reset();
        AppTest::TearDown();
    }

    template <class T = QWidget> T *child(QWidget *w, const char *name) const
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The criteria and the range as a user leaves them.
    void fill(const QString &year, const QString &dayFrom, const QString &monthFrom, const QString &dayTo,
              const QString &monthTo, const QString &plate = QString(), const QString &dest = QString())
    {
        query->txtAnno->setText(year);
        query->txtAnnoExit();
        query->txtCliente->setText(plate);
        query->txtTarga->setText(dest);
        query->txtGiornoInizio->setEditText(dayFrom);
        query->txtMeseInizio->setEditText(monthFrom);
        query->txtGiornoFine->setEditText(dayTo);
        query->txtMeseFine->setEditText(monthTo);
    }
    void clickVisualizza() { QTest::mouseClick(query->btnVisualizza, Qt::LeftButton); }

    // What the summary showed while it was open over the query.
    struct Shown {
        bool opened = false;
        QStringList lines;
        QString litri, km, costi, intervallo, tipologia, conta;
        QString focus; // object name of the focused control
        int selected = -2;
        bool waitNotice = false;
    };
    // Runs the summary with the query as it stands; act runs while it is open.
    Shown summary(const std::function<void(TfrmRiepCosti *)> &act = {})
    {
        Shown s;
        dialogs.onModal = [&](QWidget *w) {
            auto *r = qobject_cast<TfrmRiepCosti *>(w);
            if (!r)
                return 0;
            r->setWindowState(Qt::WindowNoState);
            r->show();
            // As the modal loop would: on the screen, with what the window does once there done.
            [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(r);
            QCoreApplication::processEvents();
            s.opened = true;
            s.lines = r->list().texts();
            s.litri = child<QLabel>(r, "lblLitriTot")->text();
            s.km = child<QLabel>(r, "lblKmPercorsi")->text();
            s.costi = child<QLabel>(r, "lblTotCosti")->text();
            s.intervallo = child<QLabel>(r, "lblIntervallo")->text();
            s.tipologia = child<QLabel>(r, "titTipologia")->text();
            s.conta = child<QLabel>(r, "lblConta")->text();
            s.focus = r->focusWidget() ? r->focusWidget()->objectName() : QString();
            s.selected = r->list().itemIndex();
            s.waitNotice = query->lblAttendere->isVisible();
            if (act)
                act(r);
            r->close();
            return 0;
        };
        clickVisualizza();
        return s;
    }

    std::unique_ptr<TfrmMenuRiepCosti> query;
};
