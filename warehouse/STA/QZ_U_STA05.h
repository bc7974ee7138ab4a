#pragma once

#include "warehouse/STA/StockDocumentWindow.h"

class TQZ_F_STA05D;

// "Příjem na sklad": a receipt of goods into one warehouse, its lines
// entered in the line window and the whole document posted at once at the
// moving average price, the prices of the price list updated as the
// parameters NASKLAD_NC, NASKLAD_VC and NASKLAD_PC say. Made once with its
// line window (VytvorSTA05) and kept.
class TQZ_F_STA05 : public StockDocumentWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_STA05(QWidget *parent);

    // The entry of the main menu.
    void SkladPrijemSpust() { Spust(); }

    TQZ_F_STA05D &radek() { return *m_radek; }

protected:
    int ukazRadek(TTypAkce akce) override;
    StockDocument::Zauctovani zapisDokladu(const TSkladPrijemData &radky) override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4616"); }
    void priZobrazeni() override;

private:
    TQZ_F_STA05D *m_radek = nullptr;
};

// Makes the kept receipt window with its line window when missing; the
// shutdown then saves its settings.
TQZ_F_STA05 &VytvorSTA05();
