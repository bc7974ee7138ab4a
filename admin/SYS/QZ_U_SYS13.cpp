/*
 * Runs the data export as a modal dialog: the user picks a scope, a target file and, for a partial
 * export, the individual tables, and the chosen tables are written to an archive.
 * VytvoreniExportuSpust checks the right, calls Priprav and enters the event loop; the button then
 * leads to Proved. Priprav has to run before Proved, because it sets the sawmill switch that
 * filters the table list and the texts shown at the end.
 */
#include "admin/SYS/QZ_U_SYS13.h"

#include "admin/logic/ExportArchivu.h"
#include "admin/SYS/VolbaArchivu.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS25.h"
#include "frame/shell/SkryteNabidky.h"
#include "frame/shell/Start.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TQZ_F_SYS13::TQZ_F_SYS13(QWidget *parent) : QDialog(parent)
{
    LabelDOTAZ = new QLabel(this);
    RB_Vse = new QRadioButton(QStringLiteral("Všechna data"), this);
    RB_ciselniky = new QRadioButton(QStringLiteral("Jen číselníky"), this);
    RB_Ostatni = new QRadioButton(QStringLiteral("Všechno mimo číselníků"), this);
    BtnProved = new QPushButton(QStringLiteral("Provedení"), this);
    BtnZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    // The shortcut makes Esc act as a click on this button, so it follows the button's enabled
    // state in povolTlacitka.
    BtnZpet->setShortcut(Qt::Key_Escape);
    BtnProved->setDefault(true);
    connect(BtnProved, &QPushButton::clicked, this, &TQZ_F_SYS13::Proved);
    connect(BtnZpet, &QPushButton::clicked, this, &QDialog::reject);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(BtnProved);
    tlacitka->addWidget(BtnZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelDOTAZ);
    layout->addWidget(RB_Vse);
    layout->addWidget(RB_ciselniky);
    layout->addWidget(RB_Ostatni);
    layout->addLayout(tlacitka);
}

void TQZ_F_SYS13::VytvoreniExportuSpust()
{
    if (!KontrolaPravaProhlizeni(QStringLiteral("SYS13-EXPORT")))
        return;
    Priprav();
    exec();
}

void TQZ_F_SYS13::Priprav()
{
    QString druh;
    pila = PilaZapnuta(HodnotaParametru(QStringLiteral("MENU_PILA")), druh);
    funkce = 1;
    funkce_indik = QStringLiteral("STOP");
    setWindowTitle(QStringLiteral("Export dat"));
    LabelDOTAZ->setText(QStringLiteral("Opravdu chcete spustit export dat?"));
    msgStop = QStringLiteral("Vytvoření exportu dat bylo zrušeno uživatelem!");
    msgKonec = QStringLiteral("Byl vytvořen export dat!");
    RB_Vse->setChecked(true);
}

// Maps the radio buttons to a selection, with the full set as the fallback when neither partial
// choice is checked. The result also depends on pila, so it reflects the parameter as Priprav last
// read it.
std::vector<TabulkaArchivu> TQZ_F_SYS13::nabizeneTabulky() const
{
    const VyberTabulek vyber = RB_ciselniky->isChecked() ? VyberTabulek::Ciselniky
                               : RB_Ostatni->isChecked() ? VyberTabulek::Ostatni
                                                         : VyberTabulek::Vse;
    return TabulkyVyberu(vyber, pila);
}

void TQZ_F_SYS13::povolTlacitka(bool povolit)
{
    BtnProved->setEnabled(povolit);
    BtnZpet->setEnabled(povolit);
}

void TQZ_F_SYS13::Proved()
{
    const QString soubor = ZvolArchiv(
        this, {QStringLiteral("Soubor uložit jako"), Start().AdresarPersonal, VychoziNazevArchivu, true});
    // Cancelling the file choice leaves the dialog open with the scope still selected, unlike
    // cancelling the table list further down, which closes it.
    if (soubor.isEmpty())
        return;
    povolTlacitka(false);
    QStringList tabulky;
    const std::vector<TabulkaArchivu> nabizene = nabizeneTabulky();
    if (RB_Vse->isChecked()) {
        for (const TabulkaArchivu &t : nabizene)
            tabulky << t.tabulka;
    } else {
        // One row is made for each offered table, in the same order and checked beforehand. The
        // loop after the dialog relies on this, since it finds the table by the row's index: with
        // three tables offered and the second unchecked, rows 0 and 2 put the first and third
        // names into tabulky.
        std::vector<RadekZaskrtnuti> radky;
        for (const TabulkaArchivu &t : nabizene)
            radky.push_back({t.nazev, QString(), true});
        if (!ZaskrtavaciSeznam(radky, QStringLiteral("Vyberte číselníky pro export"))) {
            povolTlacitka(true);
            accept();
            return;
        }
        for (size_t i = 0; i < radky.size(); ++i)
            if (radky.at(i).vyber)
                tabulky << nabizene.at(i).tabulka;
    }

    PrubehInit(funkce_indik, QStringLiteral("Probíhá vytváření archívu..."), int(tabulky.size()), 1);
    try {
        // The callback passes the result of PrubehPosun back to the writer. A return value other
        // than Hotovo is reported with msgStop, while a VelorError goes to the handler below.
        const KonecArchivace konec = ZapisArchivDat(TQZ_F_DATA::instance().Connection(), soubor, tabulky,
                                                    Relace().AktualniUzivatel, [] { return PrubehPosun(); });
        PrubehKonec();
        Upozorneni(konec == KonecArchivace::Hotovo ? msgKonec : msgStop);
    } catch (const VelorError &chyba) {
        PrubehKonec();
        ChybovaZpravaVyjimky(QStringLiteral("ERR4650"), chyba.zprava());
    }
    povolTlacitka(true);
    // Reached after success, a stop and an error alike, so another attempt starts from a new call.
    accept();
}
