#include "TestEnv.h"

#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

using namespace forms;

MsgResult ScriptedDialogs::messageDlg(const QString &text, MsgType type, MsgButtons buttons)
{
    static const char *kinds[] = {"warning", "error", "information", "confirmation"};
    shown.append({QString::fromLatin1(kinds[int(type)]), text, buttons});
    if (onMessage)
        onMessage(shown.last());
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
}

void ScriptedDialogs::showMessage(const QString &text)
{
    shown.append({QStringLiteral("plain"), text, MsgButtons::OkCancel});
    if (onMessage)
        onMessage(shown.last());
}

int ScriptedDialogs::showModal(QWidget *window)
{
    modalClasses.append(QString::fromLatin1(window->metaObject()->className()));
    if (onModal)
        return onModal(window);
    window->close();
    return 0;
}

QString ScriptedDialogs::openFile(QWidget *, const QString &title, const QString &filter)
{
    fileDialogTitles.append(title);
    fileDialogFilters.append(filter);
    return files.isEmpty() ? QString() : files.takeFirst();
}

bool ScriptedDialogs::printDialog(QPrinter *, QWidget *)
{
    ++printDialogs;
    return printAnswers.isEmpty() ? true : printAnswers.takeFirst();
}

bool OnScreen(const QWidget *window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

void AppTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    rt::SetProgramDir(dir.path());
    SetDialogService(&dialogs);
    TMisc::SetLauncher([this](const QString &, const QStringList &args) { opened.append(args); });
}

void AppTest::TearDown()
{
    TMisc::SetLauncher({});
    SetDialogService(nullptr);
    rt::SetProgramDir(QString());
}

QString AppTest::file(const QString &name) const
{
    return rt::ProgramFile(name);
}

#include <QFile>
#include <QProcess>
#include <unistd.h>

bool MakeUnwritable(const QString &path)
{
    if (::geteuid() != 0) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        return true;
    }
    return QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
}

void MakeWritable(const QString &path)
{
    if (::geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
