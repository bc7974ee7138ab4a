#pragma once

#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pattern/DetailOkno.h"
#include "frame/pattern/SeznamOkno.h"
#include "masterdata/CIS/QZ_U_CIS00.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QTimer>

// A row changed through the code-list catalogue: the catalogue opens the
// list of the number, its current row is saved with "Oprava" and F2, the
// list is closed and then the catalogue, which may end the program.
struct ZmenaZKatalogu {
    bool otevreno = false;      // the catalogue came up and every window as expected
    QString seznam;             // the list's caption
    QString chyba;              // the detail's status-bar line after saving
    bool restart = false;       // the catalogue's flag before it closed
    int zpravyPredZavrenim = 0; // boxes shown before the catalogue closed
    bool konec = false;         // closing the catalogue ended the program
    QList<ZpravaOkna> zpravy;   // every box shown
};

inline ZmenaZKatalogu zmenaZKatalogu(int cislo)
{
    ZmenaZKatalogu vysledek;
    ScriptedMessages zpravy;
    TQZ_F_CIS00 okno(nullptr);
    if (!okno.Priprav())
        return vysledek;
    okno.show();
    okno.EditKOD->setText(QString::number(cislo));
    okno.Vyhledej();
    ModalniKroky kroky({[&](QWidget *w) {
                            vysledek.seznam = w->windowTitle();
                            QTimer::singleShot(0, jako<SeznamOkno>(w)->AOprava, &QAction::trigger);
                        },
                        [&](QWidget *w) {
                            auto *detail = jako<DetailOkno>(w);
                            detail->AUloz->trigger();
                            vysledek.chyba = detail->StatusBar->TextChyba();
                        },
                        [](QWidget *w) { jako<SeznamOkno>(w)->reject(); }});
    okno.OtevriCiselnik();
    vysledek.otevreno = kroky.hotovo();
    vysledek.restart = okno.Restart;
    vysledek.zpravyPredZavrenim = static_cast<int>(zpravy.shown().size());

    VstupyFrame::Nabidka::Konec.registruj([&vysledek] { vysledek.konec = true; });
    okno.reject();
    VstupyFrame::Nabidka::Konec.zrus();
    vysledek.zpravy = zpravy.shown();
    return vysledek;
}
