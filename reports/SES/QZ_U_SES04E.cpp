/*
 * Asks for a date range and makes the stock balance for it. Both dates start at today, so the
 * window opens with a valid range of one day. kontroly() describes the checks, and sestava() reads
 * the same two edits again for stockBalance().
 */
#include "reports/SES/QZ_U_SES04E.h"

#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "reports/SES/ReportRowProgress.h"
#include "reports/logic/StockBalance.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

TQZ_F_SES04E::TQZ_F_SES04E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Bilance skladu"), parent, std::move(spolupracovnici))
{
    EditDATOD = new TWqDateEdit(this);
    EditDATDO = new TWqDateEdit(this);
    auto *datumy = new QHBoxLayout;
    datumy->addWidget(EditDATOD);
    datumy->addWidget(new QLabel(QStringLiteral("do:"), this));
    datumy->addWidget(EditDATDO);
    datumy->addStretch();
    Kriteria->addRow(QStringLiteral("Datum od:"), datumy);

    // An empty result still shows the report, with no lines and a zero sum;
    // a failed computation has its own error code.
    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4634");
    EditDATOD->setDate(QDate::currentDate());
    EditDATDO->setDate(QDate::currentDate());
}

// The dates are not set again here; today's date comes from the constructor.
void TQZ_F_SES04E::Sestava004Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES04E::kontroly(CriteriaCheck &kontrola)
{
    // Each date is checked by itself before the two are compared.
    kontrola.date(EditDATOD).date(EditDATDO).dateRange(EditDATOD, EditDATDO);
}

std::optional<VystupSestavy> TQZ_F_SES04E::sestava()
{
    // Each date is passed twice, as a QDate and as the trimmed text of its field.
    // reportRowProgress() supplies the last argument, which concerns the progress of the rows.
    return stockBalance(TQZ_F_DATA::instance().Connection(),
                        {EditDATOD->date(), EditDATDO->date(), EditDATOD->text().trimmed(), EditDATDO->text().trimmed()},
                        reportRowProgress());
}
