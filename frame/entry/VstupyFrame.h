#pragma once

#include "frame/entry/Vstup.h"

#include <QString>

struct TPolozkyMDData;

// The entry points that the frame calls and higher layers provide: the
// commands of the main menu, the windows that the main window and the report
// menu open, the pickers and the saving of window settings at shutdown.
namespace VstupyFrame
{

// The commands of the main menu. Those the main window runs itself are
// registered by it (Konec, NastaveniTiskarny, ZmenaSkladu, PreceneniPrijemek,
// SestavyMenu, ObnovaDatabaze, PrevodDoUcetnictvi).
namespace Nabidka
{
inline const Vstup<void()> UzivatelskeParametry{u"TQZ_F_SYS051.ZaklparamSpustit"};
inline const Vstup<void()> Ciselniky{u"TQZ_F_CIS00.Ciselnik00Spust"};
// The backup: true when a backup was made (the structure upgrade asks for one first).
inline const Vstup<bool()> ArchivDatabaze{u"ArchivDatabaze"};
inline const Vstup<void()> ObnovaDatabaze{u"ObnovaDatabaze"};
inline const Vstup<void()> ExportDat{u"TQZ_F_SYS13.VytvoreniExportuSpust"};
inline const Vstup<void()> ImportDat{u"TQZ_F_SYS15.ImportArchivuSpust"};
inline const Vstup<void()> ImportCenikuAspera{u"TQZ_F_SYS04.ImportCenikuSpust(ASPERA)"};
inline const Vstup<void()> ImportCenikuHagard{u"TQZ_F_SYS04.ImportCenikuSpust(HAGARD)"};
inline const Vstup<void()> NastaveniPripojeni{u"TQZ_F_SYS03.NastaveniPripojeniSpust"};
inline const Vstup<void()> RuseniStarychZaznamu{u"TQZ_F_SYS16.RuseniStarychZaznamuSpust"};
inline const Vstup<void()> ExportDoExcelu{u"TQZ_F_SYS26.VytvoreniExportuSpust"};
inline const Vstup<void()> ZmenaHesla{u"TQZ_F_SYS11.ZmenaHeslaSpust"};
inline const Vstup<void()> ZmenaSkladu{u"TQZ.ZmenaSkladu"};
inline const Vstup<void()> PrevodDoUcetnictvi{u"TQZ.PrevodDoUcetnictvi"};
inline const Vstup<void()> NastaveniTiskarny{u"TQZ.NastaveniTiskarny"};
inline const Vstup<void()> Konec{u"TQZ.Konec"};
inline const Vstup<void()> Cenik{u"TQZ_F_CEN01.CenikSpust"};
inline const Vstup<void()> Kalkulace{u"TQZ_F_CEN20.KalkulaceSpust"};
inline const Vstup<void()> Partneri{u"TQZ_F_ADR01.PartneriSpust"};
inline const Vstup<void()> Zakazky{u"TQZ_F_ZAK01.ZakazkySpust"};
inline const Vstup<void()> FakturaProdej{u"TQZ_F_FAK20.FakturaProdejSpust"};
inline const Vstup<void()> DodaciListy{u"TQZ_F_FAK01.DodaciListySpust"};
inline const Vstup<void()> PrehledZasob{u"TQZ_F_STA01.SkladSpust"};
inline const Vstup<void()> PrijemNaSklad{u"TQZ_F_STA05.SkladPrijemSpust"};
inline const Vstup<void()> PrijemZDodListu{u"TQZ_F_STA06.SkladPrijemSpust"};
inline const Vstup<void()> VydejZeSkladu{u"TQZ_F_STA10.SkladVydejSpust"};
inline const Vstup<void()> PrehledPohybu{u"TQZ_F_POH01.PohybySpust"};
inline const Vstup<void()> PreceneniPrijemek{u"TQZ.PreceneniPrijemek"};
inline const Vstup<void()> PrijemReziva{u"TQZ_F_STP05.SkladPrijemSpust"};
inline const Vstup<void()> SkladReziva{u"TQZ_F_STP01.SkladSpust"};
inline const Vstup<void()> PohybyReziva{u"TQZ_F_POP01.SkladSpust"};
inline const Vstup<void()> PorezoveListy{u"TQZ_F_STK01.PorezListySpust"};
inline const Vstup<void()> ManipulacniList{u"TQZ_F_STM05.PorizeniSpust"};
inline const Vstup<void()> PorezovyList{u"TQZ_F_STK05.PorizeniSpust"};
inline const Vstup<void()> SkladKulatiny{u"TQZ_F_STM01.SkladSpust"};
inline const Vstup<void()> PohybyKulatiny{u"TQZ_F_POM01.PohybySpust"};
inline const Vstup<void()> KubirovaciTabulky{u"TQZ_F_CIS25.CIS25Spust"};
inline const Vstup<void()> SestavyMenu{u"TQZ.SestavyMenu"};
inline const Vstup<void()> Protokoly{u"TQZ_F_PROT01.ProtokolySpust"};
inline const Vstup<void()> Napoveda{u"ZobrazNapovedu"};
inline const Vstup<void()> OAplikaci{u"TQZ_F_SYS09.AboutSpust"};
} // namespace Nabidka

// Windows that the main window's own commands open.
namespace Okna
{
// The restore from a backup: true when the database was replaced.
inline const Vstup<bool()> ObnovaZArchivu{u"TQZ_F_SYS23.ObnovaDatabaze"};
// The report menu: the code of the report chosen, empty when the user left it.
inline const Vstup<QString()> MenuSestav{u"TQZ_F_SYS21.spustit"};
// The period of the revaluation of receipts for a rights key; empty when cancelled.
inline const Vstup<QString(const QString &)> ObdobiPreceneni{u"TQZ_F_POH10.PreceneniSpust"};
// The revaluation of receipts of a period.
inline const Vstup<void(const QString &)> PreceneniPrijemek{u"TQZ_F_POH11.PreceneniSpust"};
// After the log-in: what a firm not yet set up still needs for its first
// invoice, and the windows where it is entered.
inline const Vstup<void()> PripravaFirmy{u"PripravaFirmy"};
} // namespace Okna

// Invoice entry from the marked items of an order, which the order item
// tree opens ("Převzetí do faktury"): true when the invoice was booked.
namespace Fakturace
{
inline const Vstup<bool(int zak, TPolozkyMDData &PolozkyZakazka)> FakturaZeZakazky{
    u"TQZ_F_FAK20.FakturaProdejZeZakazkySpust"};
} // namespace Fakturace

// The transfers into the accounting systems, by the variant of the basic
// parameter UEPREVOD.
namespace Prevody
{
inline const Vstup<void()> UEKOR{u"TQZ_F_UEKOR.PrevodSpust"};
inline const Vstup<void()> DARER{u"TQZ_F_DARER.PrevodSpust"};
inline const Vstup<void()> UEDUBR{u"TQZ_F_UEDUBR.PrevodSpust"};
inline const Vstup<void()> UEHOL{u"TQZ_F_UEHOL.PrevodSpust"};
inline const Vstup<void()> UEDUV{u"TQZ_F_UEDUV.PrevodSpust"};
} // namespace Prevody

// The repair utilities that the report menu offers beside the reports.
namespace Opravy
{
inline const Vstup<void()> SYSP1{u"SpustSYSP1"};
inline const Vstup<void()> SYSP2{u"SpustSYSP2"};
inline const Vstup<void()> SYSP3{u"SpustSYSP3"};
inline const Vstup<void()> SYSP4{u"SpustSYSP4"};
inline const Vstup<void()> SYSP5{u"SpustSYSP5"};
} // namespace Opravy

// The report windows of the "Tisky" menu and the report menu, by report code.
namespace Sestavy
{
inline const Vstup<void()> SES01{u"TQZ_F_SES01E.Sestava001Spust"};
inline const Vstup<void()> SES02{u"TQZ_F_SES02E.Sestava002Spust"};
inline const Vstup<void()> SES03{u"TQZ_F_SES03E.Sestava003Spust(0)"};
inline const Vstup<void()> SES03S{u"TQZ_F_SES03E.Sestava003Spust(1)"};
inline const Vstup<void()> SES04{u"TQZ_F_SES04E.Sestava004Spust"};
inline const Vstup<void()> SES05{u"TQZ_F_SES05"};
inline const Vstup<void()> SES06{u"TQZ_F_SES06E.Sestava006Spust"};
inline const Vstup<void()> SES07{u"TQZ_F_SES07E.Sestava007Spust"};
inline const Vstup<void()> SES08{u"TQZ_F_SES08E.Sestava008Spust"};
inline const Vstup<void()> SES09{u"TQZ_F_SES09E.Sestava009Spust"};
inline const Vstup<void()> SES10{u"TQZ_F_SES10E.Sestava010Spust"};
inline const Vstup<void()> SES11{u"TQZ_F_SES11E.Sestava011Spust"};
inline const Vstup<void()> SES12{u"TQZ_F_SES12E.Sestava012Spust"};
inline const Vstup<void()> SES13{u"TQZ_F_SES13E.Sestava013Spust"};
inline const Vstup<void()> SES14{u"TQZ_F_SES14E.Sestava014Spust"};
inline const Vstup<void()> SES15{u"TQZ_F_SES15E.Sestava015Spust"};
inline const Vstup<void()> SES16{u"TQZ_F_SES16.Sestava016Spust"};
inline const Vstup<void()> SES30{u"TQZ_F_SES30.Sestava30Spust"};
inline const Vstup<void()> SES31{u"TQZ_F_SES31.Sestava31Spust"};
inline const Vstup<void()> SES32{u"TQZ_F_SES32.Sestava32Spust(0)"};
inline const Vstup<void()> SES33{u"TQZ_F_SES33.Sestava033Spust"};
inline const Vstup<void()> SES34{u"TQZ_F_SES34.Sestava34Spust"};
inline const Vstup<void()> SES35{u"TQZ_F_SES35.Sestava35Spust"};
inline const Vstup<void()> SES36{u"TQZ_F_SES36.Sestava36pust"};
inline const Vstup<void()> SES37{u"TQZ_F_SES37.Sestava37Spust"};
inline const Vstup<void()> SES38{u"TQZ_F_SES38.Sestava38Spust"};
inline const Vstup<void()> SES39{u"TQZ_F_SES39.Sestava39Spust"};
inline const Vstup<void()> SES40{u"TQZ_F_SES40.Sestava40Spust"};
inline const Vstup<void()> SES41{u"TQZ_F_SES41.Sestava41Spust"};
inline const Vstup<void()> SES42{u"TQZ_F_SES42.Sestava42Spust(0)"};
inline const Vstup<void()> SES42P{u"TQZ_F_SES42.Sestava42Spust(1)"};
inline const Vstup<void()> SES43{u"TQZ_F_SES43.VytvoreniExportuSpust"};
} // namespace Sestavy

// The pickers that windows open with F1. Each makes itself if needed, takes
// the preset (all of it at once, as while its Inicializace is set), shows
// itself modally and returns its fields.
namespace Vybery
{
// The price-list picker TQZ_F_CEN01P.
struct PredvolbaCeniku {
    QString Kod; // the search field: "CVYR" searches by item code, anything else by name
    QString EditCVYR;
    QString EditNVYR;
    bool Skladove = false;
    bool Vykonove = false;
    bool Slevy = false;
    int Stredisko = 0; // the centre whose stock account is wanted
};
struct VysledekCeniku {
    QString EditCVYR; // the chosen item code, empty after "Esc - Zpět"
    int Uzas = 0;     // the stock account of the last choice
};
inline const Vstup<VysledekCeniku(const PredvolbaCeniku &)> Cenik{u"TQZ_F_CEN01P.Vyber"};

// The price the user takes among the prices of an item, as text.
inline const Vstup<QString(const QString &cvyr)> Ceny{u"TQZ_F_CEN02.CenikSeznamCen"};

// The calculation price-list picker TQZ_F_CEN20P: EditKALKULACE in and out.
inline const Vstup<QString(const QString &EditKALKULACE)> Kalkulace{u"TQZ_F_CEN20P.Vyber"};

// The partner picker TQZ_F_ADR01P; it returns its Vysledek: IČO right-aligned
// in 8 characters followed by ORGJ right-aligned in 3.
struct PredvolbaPartnera {
    int EditICO = 0;
    int Orgj = 0;
    QString EditNAZEV1;
    QString vol_naz1;
};
inline const Vstup<QString(const PredvolbaPartnera &)> Partner{u"TQZ_F_ADR01P.Vyber"};

// The order picker TQZ_F_ZAK01P.
struct PredvolbaZakazky {
    QString EditZAKAZKA;
    QString EditNAZEV;
};
inline const Vstup<QString(const PredvolbaZakazky &)> Zakazka{u"TQZ_F_ZAK01P.Vyber"};

// The stock picker TQZ_F_STA01P.
struct PredvolbaSkladu {
    QString Kod;   // the search field, as with the price-list picker
    QString Vyber; // the store filter: "*" all stores, another text the stores its data right
                   // grants, empty the own centre
    QString EditCVYR;
    QString EditNVYR;
};
struct VysledekSkladu {
    QString EditCVYR;
    int uzas = 0;
};
inline const Vstup<VysledekSkladu(const PredvolbaSkladu &)> Sklad{u"TQZ_F_STA01P.Vyber"};

// The code-list lookup: the list's number and the code typed, giving the
// chosen code, or the code passed in when the user left it.
inline const Vstup<QString(int ciselnik, const QString &kod)> Ciselnik{u"VyberZCiselniku"};
} // namespace Vybery

// The saving of a window's settings at shutdown, registered by the window
// when it is made (its routine ZapisNastaveni).
namespace ZapisNastaveni
{
inline const Vstup<void()> QZ{u"TQZ_F.ZapisNastaveni"};
inline const Vstup<void()> CIS16{u"TQZ_F_CIS16.ZapisNastaveni"};
inline const Vstup<void()> ADR01{u"TQZ_F_ADR01.ZapisNastaveni"};
inline const Vstup<void()> CEN01{u"TQZ_F_CEN01.ZapisNastaveni"};
inline const Vstup<void()> CEN20{u"TQZ_F_CEN20.ZapisNastaveni"};
inline const Vstup<void()> FAK01{u"TQZ_F_FAK01.ZapisNastaveni"};
inline const Vstup<void()> FAK20{u"TQZ_F_FAK20.ZapisNastaveni"};
inline const Vstup<void()> FAP20{u"TQZ_F_FAP20.ZapisNastaveni"};
inline const Vstup<void()> FAK21{u"TQZ_F_FAK21.ZapisNastaveni"};
inline const Vstup<void()> POH01{u"TQZ_F_POH01.ZapisNastaveni"};
inline const Vstup<void()> POP01{u"TQZ_F_POP01.ZapisNastaveni"};
inline const Vstup<void()> POM01{u"TQZ_F_POM01.ZapisNastaveni"};
inline const Vstup<void()> STA01{u"TQZ_F_STA01.ZapisNastaveni"};
inline const Vstup<void()> STP01{u"TQZ_F_STP01.ZapisNastaveni"};
inline const Vstup<void()> STK01{u"TQZ_F_STK01.ZapisNastaveni"};
inline const Vstup<void()> STM01{u"TQZ_F_STM01.ZapisNastaveni"};
inline const Vstup<void()> STA05{u"TQZ_F_STA05.ZapisNastaveni"};
inline const Vstup<void()> STA06{u"TQZ_F_STA06.ZapisNastaveni"};
inline const Vstup<void()> STM05{u"TQZ_F_STM05.ZapisNastaveni"};
inline const Vstup<void()> STP05{u"TQZ_F_STP05.ZapisNastaveni"};
inline const Vstup<void()> STK05{u"TQZ_F_STK05.ZapisNastaveni"};
inline const Vstup<void()> STA10{u"TQZ_F_STA10.ZapisNastaveni"};
inline const Vstup<void()> SYS10{u"TQZ_F_SYS10.ZapisNastaveni"};
inline const Vstup<void()> SYS21{u"TQZ_F_SYS21.ZapisNastaveni"};
inline const Vstup<void()> SYS051{u"TQZ_F_SYS051.ZapisNastaveni"};
inline const Vstup<void()> ZAK01{u"TQZ_F_ZAK01.ZapisNastaveni"};
inline const Vstup<void()> ZAK02{u"TQZ_F_ZAK02.ZapisNastaveni"};
inline const Vstup<void()> ZAK04{u"TQZ_F_ZAK04.ZapisNastaveni"};
inline const Vstup<void()> PROT01{u"TQZ_F_PROT01.ZapisNastaveni"};
} // namespace ZapisNastaveni

} // namespace VstupyFrame
