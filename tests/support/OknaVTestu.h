#pragma once

#include "frame/controls/TWqStatusBar.h"
#include "frame/pattern/DetailOkno.h"
#include "frame/pattern/SeznamOkno.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/UzivatelTestu.h"

#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

// Windows driven by tests: lists opened without their modal loop and details
// saved through the steps run on modal windows (ModalniKroky).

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

// The texts of one column of a list's grid, row by row.
inline QStringList sloupecSeznamu(const SeznamOkno &okno, int sloupec)
{
    QStringList hodnoty;
    for (int radek = 0; radek < okno.model().rowCount(); ++radek)
        hodnoty << okno.model().data(okno.model().index(radek, sloupec)).toString();
    return hodnoty;
}

// Whether the focus is in the field (or in a part of it, as a combo box's edit).
inline bool jeFokusV(const QWidget *fokus, const QWidget *pole)
{
    return fokus && (fokus == pole || pole->isAncestorOf(fokus));
}

// What saving a detail left: the status-bar error (empty when it saved), the
// widget with the focus, and whether the window stayed open.
struct Ulozeni {
    bool zobrazeno = false;
    QString chyba;
    QWidget *fokus = nullptr;
    bool otevreno = false;
};

// Runs the call (an action or an entry point that opens the detail), fills
// the detail that comes up, saves it with F2 and closes it, unsaved changes
// dropped, when it stayed open.
template <typename Detail>
Ulozeni ulozDetailVolanim(const std::function<void()> &volani, const std::function<void(Detail &)> &vypln)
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
    volani();
    if (!kroky.hotovo())
        ulozeni.zobrazeno = false;
    return ulozeni;
}

// The same for the detail that the list's action opens.
template <typename Detail>
Ulozeni ulozDetail(SeznamOkno &seznam, TTypAkce akce, const std::function<void(Detail &)> &vypln)
{
    return ulozDetailVolanim<Detail>([&] { seznam.ProvedAkci(akce); }, vypln);
}
