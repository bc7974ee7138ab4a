/*
 * Asks for a single period and passes its trimmed text to deliveryNoteList. The field starts with
 * the session's period, periodError tests it, and the window opens modally once the view right is
 * confirmed.
 */
#include "reports/SES/QZ_U_SES33.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "reports/SES/CriteriaFields.h"
#include "reports/logic/DeliveryNoteList.h"

#include <QFormLayout>

TQZ_F_SES33::TQZ_F_SES33(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Soupis dodacích listů"), parent, std::move(spolupracovnici))
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    // No matching note shows nothing and says nothing; a failed run shows
    // the pattern's error box and the buttons come back.
    bezDat = BezDat::BezVystupu;
    const QString obdobi = Relace().AktualniObdobi.trimmed();
    // A session period of 0 stands for none and leaves the field empty, so that the user has to
    // type one; a period such as 202403 would be shown as it is.
    EditOBDOBI->setText(obdobi == QLatin1String("0") ? QString() : obdobi);
}

void TQZ_F_SES33::Sestava033Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES33::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); });
}

std::optional<VystupSestavy> TQZ_F_SES33::sestava()
{
    return deliveryNoteList(TQZ_F_DATA::instance().Connection(), EditOBDOBI->text().trimmed());
}
