#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// Steps run on the modal windows in the order they come up: each step gets
// the window that became the top modal one (a window returning to the top
// after another closed counts again). A step posts what would block.
class ModalniKroky : public QObject
{
public:
    explicit ModalniKroky(std::vector<std::function<void(QWidget *)>> kroky) : m_kroky(std::move(kroky))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno || okno == m_posledni)
                return;
            m_posledni = okno;
            if (m_dalsi >= m_kroky.size()) {
                // A window no step expected: noted, and closed so the test goes on.
                m_navic = true;
                QTimer::singleShot(0, okno, [okno] { okno->close(); });
                return;
            }
            auto krok = m_kroky[m_dalsi++];
            QTimer::singleShot(0, okno, [krok, okno] { krok(okno); });
        });
        m_timer.start(5);
    }
    // Stops watching; true when every step ran and no other window came up.
    bool hotovo()
    {
        m_timer.stop();
        return m_dalsi == m_kroky.size() && !m_navic;
    }

private:
    std::vector<std::function<void(QWidget *)>> m_kroky;
    size_t m_dalsi = 0;
    QPointer<QWidget> m_posledni;
    bool m_navic = false;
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
