#include "accounting/UE/RozuctovaniObdobiOkno.h"

#include "db/Session.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"

#include <QFormLayout>

RozuctovaniObdobiOkno::RozuctovaniObdobiOkno(TvarRozuctovani tvar, QWidget *parent, Collaborators spolupracovnici)
    : RozuctovaniOkno(tvar, parent, std::move(spolupracovnici))
{
    EditOBDOBI = TWqEdit::Textove(this, 6);
    EditDATZAC = new TWqDateEdit(this);
    EditDATKON = new TWqDateEdit(this);
    Kriteria->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    Kriteria->addRow(QStringLiteral("Datum  od:"), EditDATZAC);
    Kriteria->addRow(QStringLiteral("do:"), EditDATKON);
    const QString obdobi = Relace().AktualniObdobi;
    EditOBDOBI->setText(obdobi);
    EditDATZAC->setDate(prvniDenRozuctovani(obdobi));
    EditDATKON->setDate(posledniDenRozuctovani(obdobi));
}

void RozuctovaniObdobiOkno::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); })
        .date(EditDATZAC)
        .date(EditDATKON)
        .dateRange(EditDATZAC, EditDATKON);
}

KriteriaRozuctovani RozuctovaniObdobiOkno::kriteriaRozuctovani() const
{
    return {EditOBDOBI->text().trimmed(), EditDATZAC->date(), EditDATKON->date()};
}

QString RozuctovaniObdobiOkno::nazevSestavy() const
{
    return QStringLiteral("Rozúčtování faktur: ") + QStringLiteral(" období: ") + EditOBDOBI->text().trimmed() +
           QStringLiteral(" - ") + QStringLiteral("vystavené: ") + EditDATZAC->text() + QStringLiteral(" - ") +
           EditDATKON->text();
}
