/*
 * Runs the slip of one stored stock document. The opener's document number and movement code are
 * put into the two criteria fields, and the checks and the report both read them back from there,
 * so preset values pass through the same fields as typed ones.
 */
#include "warehouse/STA/QZ_U_STA07.h"

#include "frame/controls/TWqEdit.h"
#include "frame/entry/PravoVstupu.h"
#include "warehouse/logic/StockSlip.h"

#include <QFormLayout>
#include <QIntValidator>

TQZ_F_STA07::TQZ_F_STA07(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Opis dokladu"), parent, std::move(spolupracovnici))
{
    EditDOKLAD = TWqEdit::Textove(this, 10);
    EditPOHYB = TWqEdit::Textove(this, 2);
    EditPOHYB->setValidator(new QIntValidator(0, 99, EditPOHYB));
    Kriteria->addRow(QStringLiteral("Doklad:"), EditDOKLAD);
    Kriteria->addRow(QStringLiteral("Pohyb:"), EditPOHYB);
    // A slip without stock lines of its side shows nothing, as before the run.
    bezDat = BezDat::BezVystupu;
    kodChyby.clear();
}

// Without the view right it returns before the criteria are touched. Both fields and the preview
// output have to be set before Zpracuj starts the run.
void TQZ_F_STA07::OpisDBSpust(const QString &vol_doklad, int vol_pohyb)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    EditDOKLAD->setText(vol_doklad.trimmed());
    EditPOHYB->setText(QString::number(vol_pohyb));
    setVystup(ReportOutput::Preview);
    Zpracuj();
}

void TQZ_F_STA07::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditDOKLAD, [this] { return stockSlipDocumentError(EditDOKLAD->text()); })
        .field(EditPOHYB, [this] { return stockSlipMovementError(EditPOHYB->text()); });
}

std::optional<VystupSestavy> TQZ_F_STA07::sestava()
{
    return stockSlip(EditDOKLAD->text().trimmed().toInt(), EditPOHYB->text().toInt());
}
