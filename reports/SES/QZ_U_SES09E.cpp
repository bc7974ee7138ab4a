/*
 * Makes contract attachments for the selected orders with a run of its own in place of the base
 * window's. The run button is rewired to ZpracujPrilohy, which checks the criteria, finds the
 * orders, computes every attachment and only then starts the output. A failure while computing
 * therefore leaves nothing half printed.
 */
#include "reports/SES/QZ_U_SES09E.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/SES/PartnerOrderFields.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportRun.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

TQZ_F_SES09E::TQZ_F_SES09E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Příloha ke smlouvě"), parent, std::move(spolupracovnici))
{
    Vyber = new PartnerOrderFields(this, Kriteria);
    EditOBDOBI = wholeNumberEdit(this, 6);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    Kriteria->addRow(QStringLiteral("Platnost od:"), todayRange(this, EditPLATNOSTOD, EditPLATNOSTDO));
    // The output follows the number of orders: one previewed, several printed.
    ComboVystup->hide();
    // Removes every receiver of the button's click, the one set by the base window included, or a
    // click would start both runs. It must stay ahead of the connect below, which it would
    // otherwise undo.
    disconnect(ButtonSestava, &QPushButton::clicked, nullptr, nullptr);
    connect(ButtonSestava, &QPushButton::clicked, this, &TQZ_F_SES09E::ZpracujPrilohy);
}

void TQZ_F_SES09E::Sestava009Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES09E::kontroly(CriteriaCheck &kontrola)
{
    Vyber->kontroly(kontrola);
    kontrola.date(EditPLATNOSTOD).date(EditPLATNOSTDO).dateRange(EditPLATNOSTOD, EditPLATNOSTDO);
    // An empty period is allowed, and kriteria then leaves k.obdobi unset.
    kontrola.field(EditOBDOBI, [this] {
        const QString obdobi = EditOBDOBI->text().trimmed();
        return obdobi.isEmpty() ? QString() : periodError(obdobi);
    });
}

ContractAttachmentCriteria TQZ_F_SES09E::kriteria() const
{
    ContractAttachmentCriteria k;
    k.ico = Vyber->ico();
    k.zakazkaOd = Vyber->zakazkaOd();
    k.zakazkaDo = Vyber->zakazkaDo();
    const QString obdobi = EditOBDOBI->text().trimmed();
    if (!obdobi.isEmpty())
        k.obdobi = obdobi.toLongLong();
    k.platnostOd = EditPLATNOSTOD->date();
    k.platnostDo = EditPLATNOSTDO->date();
    return k;
}

// Works in two passes, computing first and output second. The button ignores the returned value;
// it serves callers that need to know whether the run got as far as the output.
bool TQZ_F_SES09E::ZpracujPrilohy()
{
    CriteriaCheck kontrola(*StatusBar);
    kontroly(kontrola);
    if (!kontrola.run())
        return false;
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    // The criteria are read once, so the choice of orders and all their attachments work from the
    // same values.
    const ContractAttachmentCriteria k = kriteria();
    std::vector<VystupSestavy> prilohy;
    try {
        const std::vector<ContractOrder> zakazky = contractAttachmentOrders(db, k);
        // No order found ends the run before any progress is started.
        if (zakazky.empty())
            return false;
        // Counts one step per order: five orders make five steps. It lives only inside the try
        // block, so it is gone before the output starts and also before an error box is shown.
        ReportRun run({ButtonSestava, ButtonZpet}, static_cast<int>(zakazky.size()));
        for (const ContractOrder &zakazka : zakazky) {
            prilohy.push_back(contractAttachment(db, zakazka, k, dnes()));
            run.step();
        }
    } catch (const VelorError &chyba) {
        // One failing order gives up the whole batch, including the attachments already computed.
        ukazChybu(QStringLiteral("ERR4656"), chyba);
        return false;
    }
    // A failed attachment shows its error box and the next one goes on.
    const ReportOutput vystup = prilohy.size() == 1 ? ReportOutput::Preview : ReportOutput::PrintWithoutDialog;
    for (const VystupSestavy &priloha : prilohy)
        VydejSestavu(priloha, vystup, QString(), this);
    // Says that the attachments were handed over, not that each was printed: the outcome of the
    // single outputs is not looked at.
    return true;
}
