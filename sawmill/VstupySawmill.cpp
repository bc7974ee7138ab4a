#include "sawmill/VstupySawmill.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "invoicing/VstupyInvoicing.h"
#include "masterdata/VstupyMasterdata.h"
#include "sawmill/CIS/QZ_U_CIS20.h"
#include "sawmill/CIS/QZ_U_CIS24.h"
#include "sawmill/CIS/QZ_U_CIS25.h"
#include "sawmill/FAM/QZ_U_FAM06.h"
#include "sawmill/FAM/QZ_U_FAM20.h"
#include "sawmill/FAP/QZ_U_FAP06.h"
#include "sawmill/FAP/QZ_U_FAP07.h"
#include "sawmill/FAP/QZ_U_FAP20.h"
#include "sawmill/POM/QZ_U_POM01.h"
#include "sawmill/POP/QZ_U_POP01.h"
#include "sawmill/SES/QZ_U_SES32.h"
#include "sawmill/STP/QZ_U_STP01.h"
#include "sawmill/STM/QZ_U_STM01.h"
#include "sawmill/STM/QZ_U_STM05.h"
#include "sawmill/STP/QZ_U_STP05.h"
#include "sawmill/STK/QZ_U_STK01.h"
#include "sawmill/STK/QZ_U_STK05.h"

void RegistrujSawmill()
{
    // The product and dimension-table lists, which the code-list catalogue
    // opens; each is made with its detail for the one call.
    VstupyMasterdata::Ciselniky::CIS20.registruj([] { return TQZ_F_CIS20(HlavniOkno()).Ciselnik20Spust(); });
    VstupyMasterdata::Ciselniky::CIS24.registruj([] { return TQZ_F_CIS24(HlavniOkno()).Ciselnik24Spust(); });
    // The cubing tables are made with their detail for the one call.
    VstupyFrame::Nabidka::KubirovaciTabulky.registruj([] {
        TQZ_F_CIS25 okno(HlavniOkno());
        okno.CIS25Spust();
    });
    // The sawn-timber stock overview is kept between calls; "Standardní tvar
    // obrazovky" asks for it to be made anew.
    VstupyFrame::Nabidka::SkladReziva.registruj([] {
        TQZ_F_STP01 &okno = VytvorSTP01();
        okno.SkladSpust();
        if (okno.vol_release)
            delete &okno;
    });
    VstupyFrame::Nabidka::ManipulacniList.registruj([] { VytvorSTM05().PorizeniSpust(); });
    // The sawn-timber receipt is made once and kept.
    VstupyFrame::Nabidka::PrijemReziva.registruj([] { VytvorSTP05().SkladPrijemSpust(); });
    VstupyFrame::Nabidka::PorezovyList.registruj([] { VytvorSTK05().PorizeniSpust(); });
    // The log stock overview is kept between calls; "Standardní nastavení
    // obrazovky" asks for it to be made anew.
    VstupyFrame::Nabidka::SkladKulatiny.registruj([] {
        TQZ_F_STM01 &okno = VytvorSTM01();
        okno.SkladSpust();
        if (okno.vol_release)
            delete &okno;
    });
    // The log movements are kept between calls; a delivery note shows its own for one opening.
    VstupyFrame::Nabidka::PohybyKulatiny.registruj([] { VytvorPOM01().PohybySpust(); });
    VstupyInvoicing::PohybyKulatiny.registruj([](int dodlist) {
        TQZ_F_POM01 &okno = VytvorPOM01();
        okno.vol_dodlist = dodlist;
        okno.PohybySpust();
    });
    VstupyFrame::Nabidka::PorezoveListy.registruj([] { VytvorSTK01().PorezListySpust(); });
    // The sawn-timber invoice reprint and the package list of a note; the
    // package list is made for each call.
    VstupyInvoicing::TiskFakturyReziva.registruj([](int dodlist) { VytvorFAP06().OpisDBSpust(dodlist); });
    // The log invoice reprint from the register, always previewed.
    VstupyInvoicing::TiskFakturyKulatiny.registruj([](int dodlist) {
        TQZ_F_FAM06 &opis = VytvorFAM06();
        opis.zobrazFak = true;
        opis.OpisDBSpust(dodlist);
    });
    VstupyInvoicing::BalikyDodacihoListu.registruj([](int dodlist) {
        TQZ_F_SES32 okno(HlavniOkno());
        okno.Sestava32Spust(dodlist);
    });
    VstupyFrame::Sestavy::SES32.registruj([] {
        TQZ_F_SES32 okno(HlavniOkno());
        okno.Sestava32Spust(0);
    });
    // The sawn-timber movements are kept between calls; a delivery note shows its own for one opening.
    VstupyFrame::Nabidka::PohybyReziva.registruj([] { VytvorPOP01().SkladSpust(); });
    VstupyInvoicing::PohybyReziva.registruj([](int dodlist) {
        TQZ_F_POP01 &okno = VytvorPOP01();
        okno.vol_dodlist = dodlist;
        okno.SkladSpust();
    });
    // The slip of a sawn-timber document, made for each call.
    VstupySawmill::VydejkaRezivaDokladu.registruj(
        [](int doklad, int pohyb) { TQZ_F_FAP07(HlavniOkno()).OpisDBSpust(doklad, pohyb); });
    // The log sale is made once and kept; the picked lines are its rows.
    VstupySawmill::VydejFaktura.registruj([](std::vector<LogSaleLine> radky) {
        TQZ_F_FAM20 &okno = VytvorFAM20();
        std::vector<LogSaleRow> &md = okno.doklad().MD_Radky;
        md.clear();
        for (const LogSaleLine &radek : radky)
            md.push_back(LogSaleRow::zeSkladu(radek));
        okno.VydejFakturaSpust();
    });
}

void PorezovyListZeSkladu(const TRec_PorezList &hlavicka, std::vector<TRec_PorezPol> radky)
{
    TQZ_F_STK05 &okno = VytvorSTK05();
    okno.Rec_Vstupni = hlavicka;
    okno.ZeSkladuSpust(std::move(radky));
}

void PorezovyListProhlizeni(const TRec_PorezList &hlavicka)
{
    TQZ_F_STK05 &okno = VytvorSTK05();
    okno.Rec_Vstupni = hlavicka;
    okno.ProhlizeniSpust();
}

void PorezovyListOprava(const TRec_PorezList &hlavicka)
{
    TQZ_F_STK05 &okno = VytvorSTK05();
    okno.Rec_Vstupni = hlavicka;
    okno.PretrideniSpust();
}

void ProdejReziva(std::vector<SawnSaleItem> polozky, const QString &MZSpresun, bool scitatBaliky)
{
    TQZ_F_FAP20 &okno = VytvorFAP20();
    SawnSaleDocument &doklad = okno.doklad();
    doklad.MD_Polozky = std::move(polozky);
    doklad.MZSpresun = MZSpresun;
    doklad.scitatBaliky = scitatBaliky;
    okno.VydejFakturaSpust();
}
