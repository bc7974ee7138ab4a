/*
 * Gathers the criteria of the list of orders not yet invoiced and passes them to uninvoicedOrders.
 * Partner and range of orders come from Vyber, which also adds its own checks; the period and the
 * sorting are handled here.
 */
#include "reports/SES/QZ_U_SES10E.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/SES/PartnerOrderFields.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

TQZ_F_SES10E::TQZ_F_SES10E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Soupis nefakturovaných zakázek"), parent, std::move(spolupracovnici))
{
    Vyber = new PartnerOrderFields(this, Kriteria);
    EditOBDOBI = wholeNumberEdit(this, 6);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    RBTZakazka = new QRadioButton(QStringLiteral("čísla zakázky"));
    RBTNazev = new QRadioButton(QStringLiteral("názvu partnera"));
    Kriteria->addRow(choiceGroup(this, QStringLiteral("Setřídit dle:"), {RBTZakazka, RBTNazev}));
    // Sorting by order number is the default, and kriteria also falls back to it whenever the
    // partner name is not chosen.
    RBTZakazka->setChecked(true);
    EditOBDOBI->setText(Relace().AktualniObdobi.trimmed());
    // A run without orders still shows the report, with no rows.
    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4659");
}

void TQZ_F_SES10E::Sestava010Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES10E::kontroly(CriteriaCheck &kontrola)
{
    // The checks of partner and orders are registered ahead of the period's.
    Vyber->kontroly(kontrola);
    // The period has no exemption for an empty field, so it is judged on each run.
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); });
}

UninvoicedOrdersCriteria TQZ_F_SES10E::kriteria() const
{
    UninvoicedOrdersCriteria k;
    k.ico = Vyber->ico();
    k.zakazkaOd = Vyber->zakazkaOd();
    k.zakazkaDo = Vyber->zakazkaDo();
    // Passed on as text and untrimmed, exactly as periodError judged it.
    k.obdobi = EditOBDOBI->text();
    k.poradi = RBTNazev->isChecked() ? UninvoicedOrdersOrder::Nazev : UninvoicedOrdersOrder::Zakazka;
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES10E::sestava()
{
    // The criteria are read from the widgets at the moment of the run.
    return uninvoicedOrders(TQZ_F_DATA::instance().Connection(), kriteria());
}
