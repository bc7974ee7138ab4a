#pragma once

#include "frame/messages/QZ_U_SYS00.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// Steps run on the modal windows in the order they come up: each step gets
// the window that became the top modal one (a window returning to the top
// after another closed counts again). A step posts what would block. The
// shared progress window is no step's: the operation shows and hides it.
// A window still on top a while after its step ran (a step that stopped at
// a failed check) is closed, so that the test never waits in its loop.
class ModalniKroky : public QObject
{
public:
    static constexpr qint64 LimitPoKroku = 20000; // ms

    explicit ModalniKroky(std::vector<std::function<void(QWidget *)>> kroky) : m_kroky(std::move(kroky))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno || okno == QZ_F_SYS00())
                return;
            if (okno == m_posledni) {
                if (m_poKroku.isValid() && m_poKroku.hasExpired(LimitPoKroku)) {
                    m_zustaloOtevreno = true;
                    m_poKroku.invalidate();
                    QTimer::singleShot(0, okno, [okno] { okno->close(); });
                }
                return;
            }
            m_posledni = okno;
            m_poKroku.invalidate();
            if (m_dalsi >= m_kroky.size()) {
                // A window no step expected: noted, and closed so the test goes on.
                m_navic = true;
                QTimer::singleShot(0, okno, [okno] { okno->close(); });
                return;
            }
            auto krok = m_kroky[m_dalsi++];
            QTimer::singleShot(0, okno, [this, krok, okno] {
                krok(okno);
                m_poKroku.start();
            });
        });
        m_timer.start(5);
    }
    // Stops watching; true when every step ran, no other window came up and
    // none had to be closed after its step.
    bool hotovo()
    {
        m_timer.stop();
        return m_dalsi == m_kroky.size() && !m_navic && !m_zustaloOtevreno;
    }

private:
    std::vector<std::function<void(QWidget *)>> m_kroky;
    size_t m_dalsi = 0;
    QPointer<QWidget> m_posledni;
    bool m_navic = false;
    bool m_zustaloOtevreno = false;
    QElapsedTimer m_poKroku;
    QTimer m_timer;
};

// The modal window as the class a step expects; null (and a warning) when it is another.
template <typename T> T *jako(QWidget *okno)
{
    T *typed = dynamic_cast<T *>(okno);
    if (!typed)
        qWarning("unexpected modal window %s", okno->metaObject()->className());
    return typed;
}
