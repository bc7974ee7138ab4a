/*
 * Runs the recap of invoices by calculation items for one period, its only criterion. The period
 * is preset from the session, judged in kontroly and converted to a number in sestava.
 */
#include "reports/SES/QZ_U_SES08E.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/logic/InvoiceCalculationRecap.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

#include <QFormLayout>

TQZ_F_SES08E::TQZ_F_SES08E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Rekapitulace faktur podle kalkulačních položek"), parent,
                   std::move(spolupracovnici))
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    EditOBDOBI->setText(Relace().AktualniObdobi.trimmed());
    kodChyby = QStringLiteral("ERR4645");
}

void TQZ_F_SES08E::Sestava008Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES08E::kontroly(CriteriaCheck &kontrola)
{
    // Unlike in windows where the period is optional, an empty field gets no exemption here and
    // goes to periodError too.
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); });
}

std::optional<VystupSestavy> TQZ_F_SES08E::sestava()
{
    // toLongLong gives 0 for a text that is no number, so the conversion relies on kontroly having
    // accepted the period first.
    return invoiceCalculationRecap(TQZ_F_DATA::instance().Connection(), EditOBDOBI->text().trimmed().toLongLong());
}
