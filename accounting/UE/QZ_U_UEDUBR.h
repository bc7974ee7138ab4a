#pragma once

#include "accounting/UE/PrevodDoUcetnictviOkno.h"
#include "accounting/logic/StockMovementTransfer.h"
#include "output/ReportRows.h"

// "Převod do účetní evidence - Dubrovec": the stock movements of a period
// summed by accounts, centre, performance and code into the TAB-separated
// file "QZ_UEPrevod.txt" and the protocol "R_UEDubr".
class TQZ_F_UEDUBR : public PrevodDoUcetnictviOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_UEDUBR(QWidget *parent = nullptr);

    void Zobrazeni() override;

protected:
    void proved() override;

private:
    void protokol(const QList<SoucetNaUctech> &soucty);
    // The protocol's rows with the names of centres, codes and orders.
    // Throws VelorError.
    VystupSestavy sestava(const QList<SoucetNaUctech> &soucty) const;
};
