/*
 * Adds a period and a range of issue dates to the allocation window and turns them into the
 * criteria and the title of the report. The fields start from the current period of the session;
 * after that the three are independent, so changing the period does not move the dates.
 */
#include "accounting/UE/RozuctovaniObdobiOkno.h"

#include "db/Session.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"

#include <QFormLayout>

RozuctovaniObdobiOkno::RozuctovaniObdobiOkno(TvarRozuctovani tvar, QWidget *parent, Collaborators spolupracovnici)
    : RozuctovaniOkno(tvar, parent, std::move(spolupracovnici))
{
    EditOBDOBI = TWqCurrencyEdit::CeleCislo(this, 6, true);
    EditDATZAC = new TWqDateEdit(this);
    EditDATKON = new TWqDateEdit(this);
    Kriteria->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    Kriteria->addRow(QStringLiteral("Datum  od:"), EditDATZAC);
    Kriteria->addRow(QStringLiteral("do:"), EditDATKON);
    const QString obdobi = Relace().AktualniObdobi;
    EditOBDOBI->setAsInteger(obdobi.toLongLong());
    EditDATZAC->setDate(prvniDenRozuctovani(obdobi));
    EditDATKON->setDate(posledniDenRozuctovani(obdobi));
}

void RozuctovaniObdobiOkno::kontroly(CriteriaCheck &kontrola)
{
    // The period's check is a function, as it has no ready-made rule like the dates; it reads the
    // field when it is called.
    kontrola.field(EditOBDOBI, [this] { return periodError(QString::number(EditOBDOBI->asInteger())); })
        .date(EditDATZAC)
        .date(EditDATKON)
        .dateRange(EditDATZAC, EditDATKON);
}

KriteriaRozuctovani RozuctovaniObdobiOkno::kriteriaRozuctovani() const
{
    // Only the first three criteria are given; invoice and partner keep their defaults.
    return {QString::number(EditOBDOBI->asInteger()), EditDATZAC->date(), EditDATKON->date()};
}

QString RozuctovaniObdobiOkno::nazevSestavy() const
{
    return QStringLiteral("Rozúčtování faktur: ") + QStringLiteral(" období: ") + QString::number(EditOBDOBI->asInteger()) +
           QStringLiteral(" - ") + QStringLiteral("vystavené: ") + EditDATZAC->text() + QStringLiteral(" - ") +
           EditDATKON->text();
}
