#pragma once
// The long-lived windows of the access and start menu, created fresh for each test, with a
// password file in the test's program folder and the program's ending recorded.
#include "TestEnv.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/rules/Crypt.h"
#include "app/Password.h"
#include "app/PasswordStore.h"
#include "app/Startup.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class AppWindowsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SetTerminateHook([this] { ++terminated; });
        CreateForms();
    }
    void TearDown() override
    {
        DestroyForms();
        SetTerminateHook({});
        AppTest::TearDown();
    }

    // A password file holding value as "Valore" (a fast hash of the default password by default).
    void WritePasswordFile(const QString &value)
    {
        QFile f(app::PasswordFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Accesso]\r\nValore=" + value.toLatin1() + "\r\n");
    }
    void WriteDefaultPassword() { WritePasswordFile(app::HashedValue(QStringLiteral("BORGOLAMPADIRO"), 1000)); }

    template <class T = QWidget> static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Types text into a field as the user does, replacing what it holds.
    static void Type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (QChar ch : text) {
            if (ch.unicode() < 128) {
                QTest::keyClick(edit, char(ch.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
    }

    int terminated = 0;
};
