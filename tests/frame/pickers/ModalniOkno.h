#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs the steps on the modal dialog of type Okno as soon as it shows (the
// dialog's exec() is running); the window is made active first so that its
// key shortcuts work as a user's keys would.
template <class Okno> void naModalnimOkne(std::function<void(Okno &)> kroky)
{
    QTimer::singleShot(0, [kroky] {
        auto *okno = qobject_cast<Okno *>(QApplication::activeModalWidget());
        if (!okno) {
            qWarning("The expected modal window is not shown.");
            return;
        }
        okno->activateWindow();
        if (!QTest::qWaitForWindowActive(okno))
            qWarning("The modal window did not become active.");
        kroky(*okno);
    });
}
