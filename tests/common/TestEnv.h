#pragma once
// What a test replaces: the program folder, the dialogs and the shell open.
#include "dialogs/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

// Answers the dialogs from a script and records what they showed.
class ScriptedDialogs : public dialogs::DialogService {
public:
    struct Shown {
        QString kind; // "warning", "error", "information", "confirmation", "plain"
        QString text;
        dialogs::MsgButtons buttons = dialogs::MsgButtons::OkCancel;
    };
    QList<Shown> shown;
    // Answers of the typed boxes, in order; when empty, OK (or Yes for questions).
    QList<dialogs::MsgResult> answers;
    // Called with each window shown modally (it is alive during the call); returns its result.
    // Without one, the window is recorded and closed at once.
    std::function<int(QWidget *)> onModal;
    QStringList modalClasses;
    // Answers of the file dialog, in order; an empty text is a cancel. Without one: cancel.
    QStringList files;
    QStringList fileDialogTitles, fileDialogFilters;
    // Answers of the print dialog; without one: accepted.
    QList<bool> printAnswers;
    int printDialogs = 0;
    // Called with every message, before it returns (a test may act on the windows then).
    std::function<void(const Shown &)> onMessage;

    dialogs::MsgResult messageDlg(const QString &text, dialogs::MsgType type, dialogs::MsgButtons buttons) override;
    void showMessage(const QString &text) override;
    int showModal(QWidget *window) override;
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override;
    bool printDialog(QPrinter *printer, QWidget *parent) override;

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QString lastKind() const { return shown.isEmpty() ? QString() : shown.last().kind; }
};

// A file of size bytes that takes almost no disk (a hole); false, writing nothing big, where the
// file system cannot make one.
bool MakeSparseFile(const QString &path, qint64 size);

// Whether a window is on the screen: shown and exposed.
bool OnScreen(const QWidget *window);

// Base fixture: a fresh program folder, scripted dialogs and a recording shell open.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString file(const QString &name) const; // path in the program folder

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QList<QStringList> opened; // arguments handed to the open command
};

// Makes a file or folder unwritable, also for root (immutable flag where the file system has it).
// False when that cannot be done here; the caller skips its test then.
bool MakeUnwritable(const QString &path);
void MakeWritable(const QString &path);

// A small file system of its own (tmpfs) mounted on a new folder, gone with the object: the
// disk that fills up. Mounting needs root (as in CI); where it cannot be done, valid() is
// false and the caller skips its test.
class SmallDisk {
public:
    SmallDisk(const QString &folder, int kib);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool valid() const { return m_mounted; }
    QString path() const { return m_path; }
    QString file(const QString &name) const { return m_path + u'/' + name; }
    // Fills the disk with a file of its own until no more than leaveBytes stay free
    // (0: not one more block can be written).
    void fill(qint64 leaveBytes);
    qint64 freeBytes() const;

private:
    QString m_path;
    bool m_mounted = false;
};
