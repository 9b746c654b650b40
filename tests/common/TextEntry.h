#pragma once
// Text put into an edit the way a user does it: typed, pasted by the keys, the context menu or
// the middle button, dropped, or from an input method.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace entry {

enum class Path { Typed, CtrlV, ShiftInsert, MenuPaste, MiddleClick, Drop, InputMethod };

inline const char *PathName(Path p)
{
    static const char *names[] = {"typed", "Ctrl+V", "Shift+Insert", "context-menu paste", "middle click", "drop",
                                  "input method"};
    return names[int(p)];
}

inline bool IsControl(QChar c) { return c.unicode() < 32 || c.unicode() == 127; }

// Types one character as a key carrying it: QTest's key clicks take Latin-1 only.
inline void TypeCharacter(QWidget *keyTarget, const QString &character)
{
    if (character.size() == 1 && character.at(0).unicode() < 128)
        QTest::keyClick(keyTarget, character.at(0).toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, keyTarget, Qt::Key_unknown, character, Qt::NoModifier);
}

// Puts text into edit the way the user would along path: typed, pasted or from an input method
// at the caret, clicked or dropped at x (by default at the field's start, where the program
// leaves the caret); keys go to keyTarget (the combo of a pick list). Control characters cannot
// be typed: the typed path leaves them out.
inline void Enter(Path path, QWidget *keyTarget, QLineEdit *edit, const QString &text, int x = 1)
{
    switch (path) {
    case Path::Typed:
        // One key per character, an emoji's two halves included.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            if (!IsControl(text.at(i)))
                TypeCharacter(keyTarget, text.mid(i, n));
            i += n - 1;
        }
        break;
    case Path::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(keyTarget, Qt::Key_V, Qt::ControlModifier);
        break;
    case Path::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(keyTarget, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Path::MenuPaste: {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(edit, &ev);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction *paste = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().endsWith(u'\t' + pasteKeys))
                paste = a;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
        break;
    }
    case Path::MiddleClick:
        // Where the platform has no selection to paste, the click must still insert nothing.
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
        break;
    case Path::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at(x, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
        break;
    }
    case Path::InputMethod: {
        QInputMethodEvent ev;
        ev.setCommitString(text);
        QCoreApplication::sendEvent(edit, &ev);
        break;
    }
    }
}

} // namespace entry
