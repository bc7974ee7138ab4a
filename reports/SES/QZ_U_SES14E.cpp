/*
 * Takes a period and an order range and passes them to uninvoicedServicesRecap. The order range
 * belongs to the PartnerOrderFields block, which gets the criteria form when built, registers its
 * own checks and supplies both ends of the range; the period is handled here.
 */
#include "reports/SES/QZ_U_SES14E.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/SES/PartnerOrderFields.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

#include <QFormLayout>

TQZ_F_SES14E::TQZ_F_SES14E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Rekapitulace nefakturovaných služeb"), parent, std::move(spolupracovnici))
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    Vyber = new PartnerOrderFields(this, Kriteria, PartnerOrderFields::Partner::Ne);
    // The session's period is just a starting value; periodError judges whatever text stands here
    // at the check.
    EditOBDOBI->setText(Relace().AktualniObdobi.trimmed());
    // Without calculation codes the report still shows its VAT rows.
    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4666");
}

void TQZ_F_SES14E::Sestava014Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES14E::kontroly(CriteriaCheck &kontrola)
{
    Vyber->kontroly(kontrola);
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); });
}

UninvoicedServicesCriteria TQZ_F_SES14E::kriteria() const
{
    // The values are matched by position: order from, order to, period.
    return {Vyber->zakazkaOd(), Vyber->zakazkaDo(), EditOBDOBI->text()};
}

std::optional<VystupSestavy> TQZ_F_SES14E::sestava()
{
    return uninvoicedServicesRecap(TQZ_F_DATA::instance().Connection(), kriteria());
}
