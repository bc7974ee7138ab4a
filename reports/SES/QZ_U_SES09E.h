#pragma once

#include "frame/pattern/ReportWindow.h"
#include "reports/logic/ContractAttachment.h"

#include <functional>

class PartnerOrderFields;
class TWqDateEdit;
class TWqEdit;

// "Příloha ke smlouvě": an attachment to the customer's contract for each
// selected order with monthly services; one order is previewed, several are
// printed one after another on the current printer without the print dialog.
class TQZ_F_SES09E : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_SES09E(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("SES09");

    // With the view right of "SES09": shows the window modally.
    void Sestava009Spust();
    // "Zpracování sestavy": the attachments of the orders selected; false
    // when the criteria failed, nothing qualified or the computing failed.
    bool ZpracujPrilohy();

    PartnerOrderFields *Vyber = nullptr;
    TWqEdit *EditOBDOBI = nullptr;
    TWqDateEdit *EditPLATNOSTOD = nullptr;
    TWqDateEdit *EditPLATNOSTDO = nullptr;

    // The date printed on the attachment; a test sets its own.
    std::function<QDate()> dnes = [] { return QDate::currentDate(); };

    ContractAttachmentCriteria kriteria() const;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    // The attachments are computed and output by ZpracujPrilohy.
    std::optional<VystupSestavy> sestava() override { return std::nullopt; }
};
