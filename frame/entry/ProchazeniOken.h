#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

// Runs a call that opens modal windows and hands each window that comes up
// on top to a hand that looks at it (and may open further windows from it,
// which come to the same hand), then closes it unsaved, so that the call
// returns. The window-fit test and the help's screenshots go through every
// window of the program this way. Boxes go through the messages service,
// the shared progress window is left to its operation.
class ProchazeniOken : public QObject
{
public:
    using Ruka = std::function<void(QWidget &okno)>;

    // More windows than this in one call, or a call that takes longer, is
    // stopped: every window still open is closed.
    static constexpr int NejviceOken = 30;
    static constexpr int NejdeleMs = 60000;

    explicit ProchazeniOken(Ruka ruka);

    // Runs the call; false when it had to be stopped.
    bool spust(const std::function<void()> &volani);
    // The captions of the windows handed over in the last call, in order.
    const QList<QString> &okna() const { return m_okna; }

private:
    void hlidej();
    static void zavri(QWidget &okno);

    Ruka m_ruka;
    QList<QPointer<QWidget>> m_videna;
    QList<QString> m_okna;
    bool m_preruseno = false;
    qint64 m_zacatek = 0;
    QTimer m_timer;
};
