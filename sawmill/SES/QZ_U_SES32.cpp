/*
 * Prints the list of bundles on a sawn-timber delivery note, either at once or after the user
 * picks the note in a small dialog. Sestava32Spust chooses the path by its argument; the dialog
 * goes on through prevezmiDodaciList and Spustit, and each path that prints ends in tiskni. They
 * share akt_dodlist, akt_faktura and SES32_MD_polozky, which must be set before tiskni reads them
 * for the title and the table. A VelorError from the lookups is shown here and not passed to the
 * caller.
 */
#include "sawmill/SES/QZ_U_SES32.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "frame/output/QZ_U_FastRep.h"
#include "output/ReportRows.h"
#include "sawmill/logic/PackageList.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaSeznamuBaliku = QStringLiteral("ERR4633");
}

TQZ_F_SES32::TQZ_F_SES32(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Seznam balíků na dodacím listu"));
    E_Dodlist = new QLineEdit(this);
    E_Dodlist->setValidator(new QIntValidator(0, 999999999, E_Dodlist));
    E_DatVys = new QLineEdit(this);
    E_DatVys->setReadOnly(true);
    E_DatVys->setFocusPolicy(Qt::NoFocus);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Zpracuje se dodací list číslo: "), E_Dodlist);
    formular->addRow(QStringLiteral("Vystavený dne: "), E_DatVys);
    ButtonSpustit = new QPushButton(QStringLiteral("Spustit"), this);
    ButtonSpustit->setDefault(true);
    ButtonZpet = new QPushButton(QStringLiteral("Zpět"), this);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ButtonSpustit);
    tlacitka->addWidget(ButtonZpet);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(formular);
    hlavni->addLayout(tlacitka);
    connect(E_Dodlist, &QLineEdit::editingFinished, this, &TQZ_F_SES32::prevezmiDodaciList);
    connect(ButtonSpustit, &QPushButton::clicked, this, &TQZ_F_SES32::Spustit);
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);
    SES32_MD_polozky = PrazdnySeznamBaliku();
}

void TQZ_F_SES32::Sestava32Spust(int dodlist)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    // Kept apart from akt_dodlist because tiskni builds the title by whether the caller named a
    // note: after a call with 0 this stays 0, even though akt_dodlist becomes the number of the
    // last note.
    vol_dodlist = dodlist;
    // The caller's rows are printed without a lookup, so no note or invoice number may be left
    // over for the title.
    if (dodlist < 0) {
        akt_dodlist = 0;
        akt_faktura = 0;
        tiskni();
        return;
    }
    try {
        const std::optional<DodaciListBaliku> list = NajdiDodaciListBaliku(dodlist);
        if (!list) {
            Upozorneni(QStringLiteral("Není uložena faktura zadaného čísla"));
            return;
        }
        // The number is taken from the found record, since a call with 0 carries no number of its
        // own.
        akt_dodlist = list->dodlist;
        akt_faktura = list->cisfa;
        if (dodlist > 0) {
            SES32_MD_polozky = RadkySeznamuBaliku(akt_dodlist);
            tiskni();
            return;
        }
        // setText does not fire editingFinished, so the date has to be filled here as well.
        E_Dodlist->setText(QString::number(list->dodlist));
        E_DatVys->setText(DatumText(list->dat_vys.date()));
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaSeznamuBaliku, chyba);
        return;
    }
    exec();
}

void TQZ_F_SES32::prevezmiDodaciList()
{
    akt_dodlist = TextNaCele(E_Dodlist->text());
    try {
        const std::optional<DodaciListBaliku> list = NajdiDodaciListBaliku(akt_dodlist);
        // The test for above 0 is needed because the lookup answers 0 with the last note; without
        // it a 0 in the edit would bring up that note's invoice and date.
        akt_faktura = list && akt_dodlist > 0 ? list->cisfa : 0;
        E_DatVys->setText(list && akt_dodlist > 0 ? DatumText(list->dat_vys.date()) : QString());
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaSeznamuBaliku, chyba);
    }
}

void TQZ_F_SES32::Spustit()
{
    // Read again because editingFinished is not emitted while the validator finds the text
    // incomplete, as with an emptied edit.
    prevezmiDodaciList();
    ButtonSpustit->setEnabled(false);
    ButtonZpet->setEnabled(false);
    try {
        SES32_MD_polozky = RadkySeznamuBaliku(akt_dodlist);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaSeznamuBaliku, chyba);
        ButtonSpustit->setEnabled(true);
        ButtonZpet->setEnabled(true);
        return;
    }
    tiskni();
}

void TQZ_F_SES32::tiskni()
{
    const QString titulek = TitulekSeznamuBaliku(akt_dodlist, vol_dodlist > 0, akt_faktura);
    try {
        QByteArray sablona;
        int levyOkraj = 0;
        int horniOkraj = 0;
        // The template is fetched before the shared report is cleared, so a missing one leaves the
        // report untouched. The throw brings that case to the handler below, which enables the
        // buttons again.
        if (!NactiVychoziSablonu(SablonaSeznamuBaliku, sablona, levyOkraj, horniOkraj))
            throw VelorError(QStringLiteral("Tisková šablona %1 není k dispozici.").arg(SablonaSeznamuBaliku));
        TQZ_F_FastRep &report = TQZ_F_FastRep::instance();
        report.Vycisti();
        report.NactiSablonu(sablona, levyOkraj, horniOkraj);
        report.NastavJmeno(titulek);
        report.NastavParametr(QStringLiteral("zahlsest"), Zahlsest(HodnotaParametru(QStringLiteral("ICO")),
                                                                   HodnotaParametru(QStringLiteral("NAZEV1"))));
        report.NastavParametr(QStringLiteral("nazsest"), titulek);
        report.NastavTabulku(TabulkaSeznamuBaliku, SES32_MD_polozky);
        report.VytvorReport(TAkceReport::AkceReportShow, 0, QString(), this);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaSeznamuBaliku, chyba);
        ButtonSpustit->setEnabled(true);
        ButtonZpet->setEnabled(true);
    }
}
