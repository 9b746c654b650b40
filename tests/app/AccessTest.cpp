/*
 * Drives the login window and the change-of-password window through their widgets. After each
 * input the tests check which window shows, the messages raised through the scripted dialogs, the
 * focus, the highlight frames and the bytes of the password file. LoginTest adds helpers to reach
 * the login field and button and to log in. ChangePasswordTest builds on it to open the change
 * window from the login and fill its three fields. Most cases write the password file they need
 * before acting.
 */
#include "AppWindows.h"
#include "PlantedName.h"
#include "runtime/IniFile.h"
#include "runtime/ProgramDir.h"

#include <QDir>
#include <QLabel>

namespace {
// The exact texts the program must show, compared as whole strings, so any change of wording fails
// these tests.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                          "password. Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kUnconfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                            "E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                            "password. Si consiglia di reinstallare il software.");
} // namespace

class LoginTest : public AppWindowsTest {
protected:
    // Widgets are looked up by object name, so renaming one in the form breaks these helpers.
    QLineEdit *txt() { return child<QLineEdit>(frmPassword, "txtPassword"); }
    QPushButton *ok() { return child<QPushButton>(frmPassword, "cmdOK"); }
    // Types a password and presses Return; true when the start menu took over.
    bool Login(const QString &typed)
    {
        Type(txt(), typed);
        QTest::keyClick(txt(), Qt::Key_Return);
        // A login counts only when both hold: the start menu is shown and the login window is
        // hidden.
        return frmAvvio->isVisible() && !frmPassword->isVisible();
    }
};

TEST_F(LoginTest, StartsWithTheLoginWindowAloneAndOKDisabled)
{
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(frmPassword->focusWidget(), txt());
    EXPECT_TRUE(frmPassword->windowTitle().startsWith(QStringLiteral(" Tragora - ")));
    // One label of the login window must quote the default password.
    EXPECT_TRUE(child<QLabel>(frmPassword, "lblRigo04")->text().contains(u"\"borgolampadiro\""_qs));
}

TEST_F(LoginTest, BlankFieldKeepsOKDisabledAndReturnDoesNothing)
{
    WriteDefaultPassword();
    // Blanks alone count as empty, so OK stays disabled; one non-blank character enables it.
    Type(txt(), QStringLiteral("   "));
    EXPECT_FALSE(ok()->isEnabled());
    QTest::keyClick(txt(), Qt::Key_Return);
    // Return on a blank field raises no message at all.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(frmPassword->isVisible());
    Type(txt(), QStringLiteral(" x"));
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(LoginTest, RightPasswordInAnyCaseWithBlanksOpensTheStartMenu)
{
    WriteDefaultPassword();
    // Case, leading blanks and trailing blanks, tabs included, are all ignored at login.
    for (const QString &typed : {u"borgolampadiro"_qs, u"BORGOLAMPADIRO"_qs, u"  BorgoLampaDiro \t"_qs}) {
        // Each round shows the login window again, because a successful login hides it.
        frmAvvio->hide();
        frmPassword->show();
        EXPECT_TRUE(Login(typed)) << typed.toStdString();
        EXPECT_TRUE(child<QLabel>(frmPassword, "lblMemory")->text().isEmpty());
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // terminated counts program exits; a login must not end the program.
    EXPECT_EQ(terminated, 0);
}

TEST_F(LoginTest, WrongPasswordWarnsEmptiesTheFieldAndDisablesOK)
{
    WriteDefaultPassword();
    // One letter short of the default password.
    Type(txt(), QStringLiteral("borgolampadir"));
    QTest::mouseClick(ok(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
    EXPECT_EQ(dialogs.lastText(), kWrong);
    // Unlike the read errors below, the wrong-password warning is a warning kind offering OK and
    // Cancel.
    EXPECT_EQ(dialogs.shown.last().buttons, dialogs::MsgButtons::OkCancel);
    EXPECT_TRUE(txt()->text().isEmpty());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(frmPassword->focusWidget(), txt());
    EXPECT_FALSE(frmAvvio->isVisible());
    // Accented letters keep their case: only a-z are folded.
    WritePasswordFile(TCrypt::Encripta(QStringLiteral("CAFFÈ")));
    EXPECT_FALSE(Login(QStringLiteral("caffè")));
    EXPECT_EQ(frmPassword->focusWidget(), txt()) << "Return runs the check without moving the focus";
    EXPECT_TRUE(Login(QStringLiteral("caffÈ")));
}

TEST_F(LoginTest, DamagedOrUnreadableFileGivesTheReadErrorAndChangesNothing)
{
    // A valid hashed value at 1000 iterations, the base from which the damaged values below are
    // made.
    const QString hashed = app::HashedValue(QStringLiteral("BORGOLAMPADIRO"), 1000);
    // An iteration count far above what the program writes is damage, refused before any
    // hashing (31 000 000 rounds would hold the login for half a minute).
    const auto withCount = [&](int count) {
        // Replaces the eight characters after the first two with count in upper-case hexadecimal,
        // keeping the rest of the value; for example, 1000 gives 000003E8.
        return hashed.left(2) + QStringLiteral("%1").arg(count, 8, 16, QLatin1Char('0')).toUpper() + hashed.mid(10);
    };
    // Four damaged values: a short text that is no hash, a hash missing its last two characters,
    // and two counts above the limit, one far above and one just above.
    for (const QString &value : {u"0G1A"_qs, hashed.left(hashed.size() - 2), withCount(31000000),
                                 withCount(app::kMaxPasswordIterations + 1)}) {
        WritePasswordFile(value);
        dialogs.shown.clear();
        EXPECT_FALSE(Login(QStringLiteral("borgolampadiro")));
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
        EXPECT_EQ(dialogs.lastText(), kReadError);
        // Unlike a wrong password, a read error keeps the typed text and leaves OK enabled.
        EXPECT_EQ(txt()->text(), QStringLiteral("borgolampadiro"));
        EXPECT_TRUE(ok()->isEnabled());
    }
    // A file that exists but cannot be read.
    QFile::remove(app::PasswordFilePath());
    // A directory takes the password file's place: something exists under that name but cannot be
    // read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("unins000.dll")));
    EXPECT_FALSE(Login(QStringLiteral("borgolampadiro")));
    EXPECT_EQ(dialogs.lastText(), kReadError);
}

TEST_F(LoginTest, OlderEncipheredFileStillOpensTheProgram)
{
    WritePasswordFile(TCrypt::Encripta(QStringLiteral("BORGOLAMPADIRO")));
    // A trailing blank and mixed case still match the enciphered form.
    EXPECT_TRUE(Login(QStringLiteral("Borgolampadiro ")));
}

TEST_F(LoginTest, EsciEndsTheProgramAndTheHighlightFollowsTheFocus)
{
    QWidget *eff = child(frmPassword, "effPassword");
    EXPECT_TRUE(eff->isVisible()) << "the field has the focus from the start";
    // In Qt a widget in an inactive window gets no focus-in event, so the window is activated
    // before the focus moves.
    QApplication::setActiveWindow(frmPassword);
    child<QPushButton>(frmPassword, "cmdEsci")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(eff->isVisible());
    txt()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(eff->isVisible());

    QTest::mouseClick(child<QPushButton>(frmPassword, "cmdEsci"), Qt::LeftButton);
    // Esci ends the program exactly once and raises no message.
    EXPECT_EQ(terminated, 1);
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

class ChangePasswordTest : public LoginTest {
protected:
    QLineEdit *oldPw() { return child<QLineEdit>(frmCambiaPassword, "txtPasswordOld"); }
    QLineEdit *newPw() { return child<QLineEdit>(frmCambiaPassword, "txtPasswordNew"); }
    QLineEdit *conf() { return child<QLineEdit>(frmCambiaPassword, "txtConferma"); }
    QPushButton *okChange() { return child<QPushButton>(frmCambiaPassword, "cmdOK"); }
    // Types into the login field, then opens the change window from its button, which must replace
    // the login window.
    void Open()
    {
        Type(txt(), QStringLiteral("qualcosa"));
        QTest::mouseClick(child<QPushButton>(frmPassword, "btnCambiaPassword"), Qt::LeftButton);
        ASSERT_TRUE(frmCambiaPassword->isVisible());
        ASSERT_FALSE(frmPassword->isVisible());
    }
    void Fill(const QString &o, const QString &n, const QString &c)
    {
        Type(oldPw(), o);
        Type(newPw(), n);
        Type(conf(), c);
    }
    QString fileContent()
    {
        QFile f(app::PasswordFilePath());
        // A missing or unreadable file reads as empty text; Latin-1 keeps one character per byte,
        // so the comparisons catch any byte changed.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(ChangePasswordTest, OpensEmptyAndOKNeedsAllThreeFields)
{
    WriteDefaultPassword();
    Open();
    EXPECT_TRUE(oldPw()->text().isEmpty() && newPw()->text().isEmpty() && conf()->text().isEmpty());
    EXPECT_EQ(frmCambiaPassword->focusWidget(), oldPw());
    EXPECT_FALSE(okChange()->isEnabled());
    // Blanks alone in any one of the three fields keep OK disabled.
    Fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("  "));
    EXPECT_FALSE(okChange()->isEnabled());
    Type(conf(), QStringLiteral("b"));
    EXPECT_TRUE(okChange()->isEnabled());
    // Return goes round the three fields and never stores anything.
    oldPw()->setFocus();
    const QString before = fileContent();
    for (QLineEdit *next : {newPw(), conf(), oldPw()}) {
        QTest::keyClick(frmCambiaPassword->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(frmCambiaPassword->focusWidget(), next);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The file's exact content is compared, so any rewrite fails, even one of the same password.
    EXPECT_EQ(fileContent(), before);
}

TEST_F(ChangePasswordTest, FieldsLineUpWithTheButtonsAndTheMarginsAreEven)
{
    Open();
    // Each widget's rectangle in the window's own coordinates, whatever its parent.
    const auto box = [](QWidget *w) { return QRect(w->mapTo(frmCambiaPassword, QPoint(0, 0)), w->size()); };
    const QRect buttons = box(okChange()).united(box(child(frmCambiaPassword, "cmdEsci")));
    for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
        // Each field's right edge must match the right edge of the two buttons taken together.
        EXPECT_EQ(box(child(frmCambiaPassword, name)).right(), buttons.right()) << name;
        // name + 3 skips "txt", so txtPasswordOld gives effPasswordOld.
        const QString eff = QStringLiteral("eff") + QString::fromLatin1(name + 3);
        const QRect frame = box(child(frmCambiaPassword, eff.toLatin1().constData()));
        // The frame's right margin, counted from the window's last pixel column, must equal the
        // left margin of shpChiave.
        EXPECT_EQ(frmCambiaPassword->width() - 1 - frame.right(), box(child(frmCambiaPassword, "shpChiave")).left())
            << name << ": the highlight and the key picture stand as far from their edges";
    }
}

TEST_F(ChangePasswordTest, WrongOldAndUnconfirmedNewLeaveTheFileAlone)
{
    WriteDefaultPassword();
    const QString before = fileContent();
    Open();
    Fill(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(okChange(), Qt::LeftButton);
    // These refusals come as plain messages, not as the warning the wrong login gives.
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), kOldWrong);
    // A wrong old password empties only the old field and moves the focus there.
    EXPECT_TRUE(oldPw()->text().isEmpty());
    EXPECT_EQ(newPw()->text(), QStringLiteral("nuova"));
    EXPECT_EQ(conf()->text(), QStringLiteral("nuova"));
    EXPECT_EQ(frmCambiaPassword->focusWidget(), oldPw());

    // The confirmation compares as typed: same letters in another case is not a confirmation.
    Fill(QStringLiteral(" BorgoLampadiro"), QStringLiteral("nuova"), QStringLiteral("NUOVA"));
    QTest::mouseClick(okChange(), Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), kUnconfirmed);
    EXPECT_EQ(oldPw()->text(), QStringLiteral(" BorgoLampadiro"));
    // An unconfirmed new password empties both new fields, keeps the old one and moves the focus
    // to the new field.
    EXPECT_TRUE(newPw()->text().isEmpty());
    EXPECT_TRUE(conf()->text().isEmpty());
    EXPECT_EQ(frmCambiaPassword->focusWidget(), newPw());

    // A character the stored form cannot hold is refused.
    Fill(QStringLiteral("borgolampadiro"), QStringLiteral("costo€"), QStringLiteral("costo€"));
    QTest::mouseClick(okChange(), Qt::LeftButton);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Attenzione: la nuova password contiene caratteri")));
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_TRUE(frmCambiaPassword->isVisible());

    // None of the three refusals touched the file.
    EXPECT_EQ(fileContent(), before);
}

TEST_F(ChangePasswordTest, SuccessStoresAHashAndTheNewPasswordLogsIn)
{
    // An older enciphered file: the change writes the hashed form.
    WritePasswordFile(TCrypt::Encripta(QStringLiteral("BORGOLAMPADIRO")));
    // A second section appended after the password entry must survive the rewrite untouched.
    QFile extra(app::PasswordFilePath());
    ASSERT_TRUE(extra.open(QIODevice::Append));
    extra.write("[Altro]\r\nChiave=uno\r\n");
    extra.close();
    Open();
    // The old password matches despite its trailing blank, and the new one with blanks around it
    // is confirmed by the same text without them, so the new one is taken trimmed.
    Fill(QStringLiteral("BORGOLAMPADIRO "), QStringLiteral("  Nuova Città "), QStringLiteral("Nuova Città"));
    QTest::mouseClick(okChange(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), kChanged);
    EXPECT_TRUE(app::IsHashedValue(app::ReadStoredValue()));
    // Neither the new password nor any case form of it appears in the file.
    EXPECT_FALSE(fileContent().toUpper().contains(QStringLiteral("NUOVA")));
    EXPECT_EQ(rt::IniFile(app::PasswordFilePath()).ReadString(QStringLiteral("Altro"), QStringLiteral("Chiave")),
              QStringLiteral("uno"));

    // Back at the login: empty field, OK disabled; the old password is refused, the new one opens.
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_TRUE(txt()->text().isEmpty());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(frmPassword->focusWidget(), txt());
    EXPECT_FALSE(Login(QStringLiteral("borgolampadiro")));
    EXPECT_EQ(dialogs.lastText(), kWrong);
    // Login folds only a-z: "NUOVA CiTTà" folds to the same text as the stored "Nuova Città", the
    // à matching as it is.
    EXPECT_TRUE(Login(QStringLiteral("NUOVA CiTTà")));
}

TEST_F(ChangePasswordTest, UnwritableFileKeepsTheOldPasswordAndShowsTheError)
{
    WriteDefaultPassword();
    const QString before = fileContent();
    Open();
    Fill(QStringLiteral("borgolampadiro"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    // The folder is made unwritable only after the fields are filled, so only the save can fail.
    if (!MakeUnwritable(dir.path()))
        GTEST_SKIP() << "cannot make the folder unwritable here";
    QTest::mouseClick(okChange(), Qt::LeftButton);
    // Made writable again before any check, so a failing ASSERT leaves no unwritable folder
    // behind.
    MakeWritable(dir.path());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastText(), kChangeError);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(newPw()->text(), QStringLiteral("nuova"));
    EXPECT_EQ(fileContent(), before);
    // Exactly one file stays in the folder, so the failed save left no other file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(ChangePasswordTest, AFullDiskKeepsTheOldPasswordAndShowsTheError)
{
    SmallDisk disk(dir.filePath(QStringLiteral("disco")), 64);
    if (!disk.valid())
        GTEST_SKIP() << "cannot mount a small disk here (needs root)";
    // The program folder moves onto the small disk, so the password file is written there.
    rt::SetProgramDir(disk.path());
    WriteDefaultPassword();
    const QString before = fileContent();
    // After fill, the disk holds .riempimento beside the password file, as the listing below
    // checks.
    disk.fill(0);
    Open();
    Fill(QStringLiteral("borgolampadiro"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(okChange(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastText(), kChangeError);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(fileContent(), before);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".riempimento"), QStringLiteral("unins000.dll")}));

    // With room on the disk again the same change goes through.
    QFile::remove(disk.file(QStringLiteral(".riempimento")));
    // The window kept its fields after the error, so pressing OK again retries the same change.
    QTest::mouseClick(okChange(), Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), kChanged);
    EXPECT_NE(fileContent(), before);
}

// A link to a good password file is read, but not written through; a dangling link or a FIFO
// gives no password to check the old one against.
TEST_F(ChangePasswordTest, NothingIsWrittenThroughALinkOrAFifoUnderThePasswordFile)
{
    WriteDefaultPassword();
    // The good file's bytes, planted behind each link or FIFO.
    const QByteArray good = [] {
        QFile f(app::PasswordFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(good.isEmpty());
    ASSERT_TRUE(QFile::remove(app::PasswordFilePath()));
    const struct {
        PlantedCase planted;
        QString message;
    } cases[] = {
        {kPlantedLinksAndFifo[0], kChangeError},
        {kPlantedLinksAndFifo[1], kReadError},
        {kPlantedLinksAndFifo[2], kReadError},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.planted.what);
        {
            const PlantedName planted(app::PasswordFilePath(), c.planted.kind, good);
            ASSERT_TRUE(planted.valid());
            Open();
            Fill(QStringLiteral("borgolampadiro"), QStringLiteral("nuova"), QStringLiteral("nuova"));
            dialogs.shown.clear();
            QTest::mouseClick(okChange(), Qt::LeftButton);
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.lastText(), c.message);
            EXPECT_TRUE(frmCambiaPassword->isVisible());
            EXPECT_EQ(planted.changes(), "");
            // Only the planted name is in the folder, so nothing was created beside it.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                      QStringList{QStringLiteral("unins000.dll")});
            // Closing the window lets the next round open it afresh from the login.
            QTest::mouseClick(child<QPushButton>(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);
        }
        QFile::remove(app::PasswordFilePath());
    }
}

TEST_F(ChangePasswordTest, ChiudiAndTheWindowManagerReturnToAnEmptyLogin)
{
    // Round 0 uses the Esci button and round 1 closes the window directly; both must bring back an
    // empty login.
    for (int i = 0; i < 2; ++i) {
        Open();
        Type(oldPw(), QStringLiteral("x"));
        if (i == 0)
            QTest::mouseClick(child<QPushButton>(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);
        else
            frmCambiaPassword->close();
        EXPECT_FALSE(frmCambiaPassword->isVisible());
        EXPECT_TRUE(frmPassword->isVisible());
        EXPECT_TRUE(txt()->text().isEmpty());
        EXPECT_FALSE(ok()->isEnabled());
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(terminated, 0);
}

// A real message box takes the activation, so the field gets the focus back while its window
// is still inactive and the later activation does not count as an entry: its highlight must
// show all the same, and only its own.
TEST_F(ChangePasswordTest, AfterAMessageOnlyTheFocusedFieldIsHighlighted)
{
    WriteDefaultPassword();
    // Every message drops the active window, as a real message box would take the activation.
    dialogs.onMessage = [](const ScriptedDialogs::Shown &) { QApplication::setActiveWindow(nullptr); };
    const auto pressOK = [](QWidget *window, QPushButton *button) {
        QApplication::setActiveWindow(window);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        // Activated again after the key press, when the field already has the focus back, so the
        // highlight must not depend on this activation.
        QApplication::setActiveWindow(window);
    };

    Type(txt(), QStringLiteral("sbagliata"));
    pressOK(frmPassword, ok());
    EXPECT_EQ(dialogs.lastText(), kWrong);
    EXPECT_EQ(frmPassword->focusWidget(), txt());
    EXPECT_TRUE(child(frmPassword, "effPassword")->isVisible());

    Open();
    struct Case { QString oldPw, newPw, conf, message; const char *field; };
    const QList<Case> cases = {
        {u"sbagliata"_qs, u"nuova"_qs, u"nuova"_qs, kOldWrong, "txtPasswordOld"},
        {u"borgolampadiro"_qs, u"nuova"_qs, u"altra"_qs, kUnconfirmed, "txtPasswordNew"},
    };
    for (const Case &c : cases) {
        Fill(c.oldPw, c.newPw, c.conf);
        pressOK(frmCambiaPassword, okChange());
        EXPECT_EQ(dialogs.lastText(), c.message);
        // The field the error emptied gets the focus.
        EXPECT_EQ(frmCambiaPassword->focusWidget()->objectName(), QString::fromLatin1(c.field));
        for (const char *field : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
            const QString eff = QStringLiteral("eff") + QString::fromLatin1(field + 3);
            // Only the focused field's frame shows; every other frame stays hidden.
            EXPECT_EQ(child(frmCambiaPassword, eff.toLatin1().constData())->isVisible(), qstrcmp(field, c.field) == 0)
                << c.field << " " << eff.toStdString();
        }
    }
}

// The password file comes with the installation: one the program cannot read a password from
// is a damaged installation, at login and at change of password alike, never a wrong password.
TEST_F(ChangePasswordTest, PasswordFilesThatLogInAndThoseThatAskToReinstall)
{
    // A UTF-8 byte order mark before the section must not stop the reading.
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray hashed = app::HashedValue(QStringLiteral("BORGOLAMPADIRO"), 1000).toLatin1();
    const QByteArray old = TCrypt::Encripta(QStringLiteral("BORGOLAMPADIRO")).toLatin1();
    struct Case {
        const char *what;
        bool exists;
        QByteArray content;
        bool logsIn;
    };
    const QList<Case> cases = {
        {"missing", false, {}, false},
        {"empty", true, {}, false},
        {"BOM and a hashed value", true, bom + "[Accesso]\r\nValore=" + hashed + "\r\n", true},
        {"BOM and an enciphered value", true, bom + "[Accesso]\nValore=" + old + "\n", true},
        {"no section", true, "Valore=" + hashed + "\r\n", false},
        {"another section only", true, "[Altro]\r\nValore=" + hashed + "\r\n", false},
        {"no key", true, "[Accesso]\r\nChiave=" + hashed + "\r\n", false},
        {"empty value", true, "[Accesso]\r\nValore=  \r\n", false},
        {"garbage", true, QByteArray::fromHex("009FFF504B0304205B416363"), false},
        {"a damaged value", true, "[Accesso]\r\nValore=0G1A\r\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no file and writes one only when the case says it exists.
        QFile::remove(app::PasswordFilePath());
        if (c.exists) {
            QFile f(app::PasswordFilePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        const QString before = fileContent();

        // Login.
        frmAvvio->hide();
        frmPassword->show();
        dialogs.shown.clear();
        // Only the two files with a good Valore under [Accesso] log in.
        EXPECT_EQ(Login(QStringLiteral("borgolampadiro")), c.logsIn);
        if (c.logsIn) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            frmAvvio->hide();
            frmPassword->show();
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
            EXPECT_EQ(dialogs.lastText(), kReadError);
            EXPECT_EQ(txt()->text(), QStringLiteral("borgolampadiro")) << "the typed text stays";
        }

        // Change of password: only a file that logs in can be changed.
        Open();
        // The new password and the confirmation differ, so a readable file stops at the
        // confirmation and nothing is written.
        Fill(QStringLiteral("borgolampadiro"), QStringLiteral("nuova"), QStringLiteral("altra"));
        dialogs.shown.clear();
        QTest::mouseClick(okChange(), Qt::LeftButton);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.lastText(), c.logsIn ? kUnconfirmed : kReadError);
        EXPECT_TRUE(frmCambiaPassword->isVisible());
        QTest::mouseClick(child<QPushButton>(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);

        // A missing file stays missing, and one that exists is never removed.
        EXPECT_EQ(QFile::exists(app::PasswordFilePath()), c.exists) << "nothing creates the file";
        EXPECT_EQ(fileContent(), before) << "nothing writes it";
    }
}
