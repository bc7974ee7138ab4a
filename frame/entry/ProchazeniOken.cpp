#include "frame/entry/ProchazeniOken.h"

#include "frame/messages/QZ_U_SYS00.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QWidget>

ProchazeniOken::ProchazeniOken(Ruka ruka) : m_ruka(std::move(ruka))
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ProchazeniOken::hlidej);
}

bool ProchazeniOken::spust(const std::function<void()> &volani)
{
    m_videna.clear();
    m_okna.clear();
    m_preruseno = false;
    m_zacatek = QDateTime::currentMSecsSinceEpoch();
    m_timer.start();
    volani();
    m_timer.stop();
    return !m_preruseno;
}

void ProchazeniOken::hlidej()
{
    QWidget *okno = QApplication::activeModalWidget();
    if (!okno || okno == QZ_F_SYS00() || !okno->isVisible())
        return;
    if (m_preruseno || m_okna.size() >= NejviceOken ||
        QDateTime::currentMSecsSinceEpoch() - m_zacatek > NejdeleMs) {
        m_preruseno = true;
        zavri(*okno);
        return;
    }
    // A window back on top after one it opened was closed has been handed over already.
    for (const QPointer<QWidget> &videne : std::as_const(m_videna))
        if (videne == okno)
            return;
    m_videna << okno;
    m_okna << okno->windowTitle();
    // The hand runs outside the timer, so that a window it opens gets its own turn.
    m_timer.stop();
    QPointer<QWidget> hlidane(okno);
    QTimer::singleShot(0, okno, [this, hlidane] {
        m_timer.start();
        if (!hlidane)
            return;
        m_ruka(*hlidane);
        if (hlidane && hlidane->isVisible())
            zavri(*hlidane);
    });
}

void ProchazeniOken::zavri(QWidget &okno)
{
    // Closed without the window's own questions: nothing was to be saved.
    if (auto *dialog = qobject_cast<QDialog *>(&okno))
        dialog->QDialog::done(QDialog::Rejected);
    else
        okno.close();
}
