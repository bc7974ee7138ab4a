#include "warehouse/STA/QZ_U_STA05.h"

#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "warehouse/STA/QZ_U_STA05D.h"
#include "warehouse/logic/ReceiptPosting.h"

TQZ_F_STA05::TQZ_F_STA05(QWidget *parent)
    : StockDocumentWindow(parent, QStringLiteral("STA05"), QStringLiteral("Příjem na sklad"))
{
    m_radek = new TQZ_F_STA05D(*this, this);
}

void TQZ_F_STA05::priZobrazeni()
{
    // The price-list update of the posting and the line's proposals follow
    // the parameters as they are now.
    m_parametry = NactiParametryNaskladneni();
}

int TQZ_F_STA05::ukazRadek(TTypAkce akce)
{
    return m_radek->SpustDetail(akce);
}

StockDocument::Zauctovani TQZ_F_STA05::zapisDokladu(const TSkladPrijemData &radky)
{
    return {ZapisPrijmu(radky, m_radek->Veta, m_parametry), m_radek->Veta.pohyb};
}

TQZ_F_STA05 &VytvorSTA05()
{
    return UschovaneOkno<TQZ_F_STA05>::vytvor(VstupyFrame::ZapisNastaveni::STA05);
}
