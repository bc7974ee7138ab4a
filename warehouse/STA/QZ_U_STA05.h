#pragma once

#include "services/stock/StockDocumentPosting.h"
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
    // How the document's posting changes the price list, read when the
    // window was last shown; the line window proposes its prices by it.
    const ParametryNaskladneni &parametryNaskladneni() const { return m_parametry; }

protected:
    int ukazRadek(TTypAkce akce) override;
    StockDocument::Zauctovani zapisDokladu(const TSkladPrijemData &radky) override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4616"); }
    void priZobrazeni() override;

private:
    TQZ_F_STA05D *m_radek = nullptr;
    ParametryNaskladneni m_parametry;
};

// Makes the kept receipt window with its line window when missing; the
// shutdown then saves its settings.
TQZ_F_STA05 &VytvorSTA05();
