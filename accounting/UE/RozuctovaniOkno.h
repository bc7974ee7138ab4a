#pragma once

#include "accounting/logic/InvoiceAllocation.h"
#include "frame/pattern/ReportWindow.h"

// The windows of the invoice allocation: the report window with the
// allocation's selection, "Zpracování sestavy" (the account rows as the
// report "R_Ses15", the file's lines kept) and "Převod do souboru" (the
// lines saved, enabled once a run made some).
class RozuctovaniOkno : public ReportWindow
{
    Q_OBJECT

public:
    RozuctovaniOkno(TvarRozuctovani tvar, QWidget *parent, Collaborators spolupracovnici);

    // "Převod do souboru": the save dialog on the proposed file, then the
    // lines written.
    void PrevodDoSouboru();

    QPushButton *ButtonPREVOD = nullptr;

protected:
    // Shows the window modally when the user may view the rights key.
    void spust(const QString &jmenoFormu);
    std::optional<VystupSestavy> sestava() override;

    virtual KriteriaRozuctovani kriteriaRozuctovani() const = 0;
    // The title of the report.
    virtual QString nazevSestavy() const = 0;

private:
    TvarRozuctovani m_tvar;
    QStringList m_radky;
};
