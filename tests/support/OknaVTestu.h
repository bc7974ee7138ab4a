#pragma once

#include "db/Session.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/pattern/DetailOkno.h"
#include "frame/pattern/SeznamOkno.h"
#include "services/Opravneni.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// Windows driven by tests: the user they run for, lists opened without
// their modal loop, and the steps run on modal windows as they come up.

// The session's user and whether it is an administrator, with its rights read.
inline void prihlas(const QString &uzivatel, bool spravce)
{
    Relace().AktualniUzivatel = uzivatel;
    Relace().JeSpravce = spravce;
    NactiOpravneni();
}

// A list window (made with no parent and the arguments given) prepared as
// its entry does (rights, list loaded) and shown without the modal loop;
// null when it refused or did not come up.
template <typename Seznam, typename... Argumenty> std::unique_ptr<Seznam> otevriSeznam(Argumenty... argumenty)
{
    auto okno = std::make_unique<Seznam>(nullptr, argumenty...);
    if (!okno->Priprav())
        return nullptr;
    okno->show();
    if (!QTest::qWaitForWindowActive(okno.get()))
        return nullptr;
    return okno;
}

// Whether the focus is in the field (or in a part of it, as a combo box's edit).
inline bool jeFokusV(const QWidget *fokus, const QWidget *pole)
{
    return fokus && (fokus == pole || pole->isAncestorOf(fokus));
}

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

// The window as the type a step expects; null (with a warning) when it is another.
template <typename T> T *jako(QWidget *okno)
{
    T *typed = dynamic_cast<T *>(okno);
    if (!typed)
        qWarning("unexpected modal window %s", okno->metaObject()->className());
    return typed;
}

// What saving a detail left: the status-bar error (empty when it saved), the
// widget with the focus, and whether the window stayed open.
struct Ulozeni {
    bool zobrazeno = false;
    QString chyba;
    QWidget *fokus = nullptr;
    bool otevreno = false;
};

// Runs the list's action, fills the detail that comes up, saves it with F2
// and closes it, unsaved changes dropped, when it stayed open.
template <typename Detail>
Ulozeni ulozDetail(SeznamOkno &seznam, TTypAkce akce, const std::function<void(Detail &)> &vypln)
{
    Ulozeni ulozeni;
    ModalniKroky kroky({[&](QWidget *okno) {
        Detail *detail = jako<Detail>(okno);
        if (!detail)
            return;
        ulozeni.zobrazeno = true;
        vypln(*detail);
        QTest::keyClick(detail, Qt::Key_F2);
        ulozeni.otevreno = detail->isVisible();
        ulozeni.chyba = detail->StatusBar->JeChyba() ? detail->StatusBar->TextChyba() : QString();
        ulozeni.fokus = detail->focusWidget();
        if (ulozeni.otevreno) {
            detail->zmena = 0;
            detail->reject();
        }
    }});
    seznam.ProvedAkci(akce);
    if (!kroky.hotovo())
        ulozeni.zobrazeno = false;
    return ulozeni;
}
