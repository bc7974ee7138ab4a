/*
 * Describes the main menu as a flat list in which each item carries its full path of captions and
 * the name of the entry it starts. Fixed items are written out by hand, while the report items are
 * generated from one table, which also answers the lookup of an entry by report code, so both give
 * the same entry for a report. The list is built once, on the first request, and then shared by
 * reference. The transfers to accounting are chosen separately, from the text of their kind, and
 * yield entry names of the same form.
 */
#include "frame/main/HlavniNabidka.h"

#include "frame/main/SkryteNabidky.h"

#include <QHash>

namespace {

// One row of the report table. It holds only pointers to string literals, so the table can be
// constexpr and nothing has to be freed.
struct Sestava {
    // The key of VstupSestavy, which returns the first match; a repeated code would leave the
    // later row reachable through the menu only.
    const char *kod;
    // UTF-16, since captions contain letters such as ř and ů that Latin-1 lacks.
    const char16_t *nazev;
    // Read as Latin-1, so it must stay within that set. The text equals the name of the matching
    // key in VstupyFrame::Sestavy character for character, including "Sestava36pust" of SES36;
    // changing it in one place only would end that match.
    const char *vstup;
    const char16_t *skupina; // submenu of "Tisky", or null
    // The hint handed to the menu item, or null for none.
    const char16_t *napoveda;
};

// The reports of the "Tisky" menu with their codes, as the report menu uses them too.
constexpr Sestava SestavyTisku[] = {
    {"SES01", u"Soupis faktur", "TQZ_F_SES01E.Sestava001Spust", nullptr, nullptr},
    {"SES02", u"Regleta skladu", "TQZ_F_SES02E.Sestava002Spust", nullptr, nullptr},
    {"SES03", u"Rekapitulace pohybů skladu podle středisek", "TQZ_F_SES03E.Sestava003Spust(0)", nullptr, nullptr},
    {"SES03S", u"Rekapitulace pohybů podle skladů", "TQZ_F_SES03E.Sestava003Spust(1)", nullptr, nullptr},
    {"SES04", u"Bilance skladu", "TQZ_F_SES04E.Sestava004Spust", nullptr, nullptr},
    {"SES16", u"Spotřeba na středisko", "TQZ_F_SES16.Sestava016Spust", nullptr, nullptr},
    {"SES05", u"Předpoklad fakturace", "TQZ_F_SES05", nullptr, nullptr},
    {"SES07", u"Rozpis zakázky", "TQZ_F_SES07E.Sestava007Spust", nullptr, nullptr},
    {"SES11", u"Příjemky - výdejky", "TQZ_F_SES11E.Sestava011Spust", nullptr, nullptr},
    {"SES12", u"Stav a pohyb materiálu", "TQZ_F_SES12E.Sestava012Spust", nullptr, nullptr},
    {"SES15", u"Rozúčtování faktur", "TQZ_F_SES15E.Sestava015Spust", nullptr, nullptr},
    {"SES06", u"Saldo faktur", "TQZ_F_SES06E.Sestava006Spust", nullptr, nullptr},
    {"SES33", u"Soupis dodacích listů", "TQZ_F_SES33.Sestava033Spust", nullptr, nullptr},
    {"SES37", u"Rekapitulace výdeje", "TQZ_F_SES37.Sestava37Spust", nullptr, nullptr},
    {"SES40", u"Rekapitulace prodeje", "TQZ_F_SES40.Sestava40Spust", nullptr, nullptr},
    {"SES42", u"Statistika nákupu podle dodavatelů", "TQZ_F_SES42.Sestava42Spust(0)", nullptr, nullptr},
    {"SES43", u"Řezivo na skladě - výstup EXCEL", "TQZ_F_SES43.VytvoreniExportuSpust", nullptr, nullptr},
    {"SES41", u"Detail", "TQZ_F_SES41.Sestava41Spust", nullptr, u"Detail položky"},
    {"SES08", u"Rekapitulace faktur podle kalkulačních položek", "TQZ_F_SES08E.Sestava008Spust", u"KORVATEX", nullptr},
    {"SES10", u"Soupis nefakturovaných zakázek", "TQZ_F_SES10E.Sestava010Spust", u"KORVATEX", nullptr},
    {"SES14", u"Rekapitulace nefakturovaných služeb", "TQZ_F_SES14E.Sestava014Spust", u"KORVATEX", nullptr},
    {"SES09", u"Příloha ke smlouvě", "TQZ_F_SES09E.Sestava009Spust", u"KORVATEX", nullptr},
    {"SES13", u"Splátkový kalendář", "TQZ_F_SES13E.Sestava013Spust", u"KORVATEX", nullptr},
    {"SES30", u"Balíky na skladě", "TQZ_F_SES30.Sestava30Spust", u"Pilařina", nullptr},
    {"SES31", u"Opis pohybů", "TQZ_F_SES31.Sestava31Spust", u"Pilařina", nullptr},
    {"SES34", u"Výtěžnost kulatiny", "TQZ_F_SES34.Sestava34Spust", u"Pilařina", nullptr},
    {"SES35", u"Deník pořezu", "TQZ_F_SES35.Sestava35Spust", u"Pilařina", nullptr},
    {"SES38", u"Deník manipulace", "TQZ_F_SES38.Sestava38Spust", u"Pilařina", nullptr},
    {"SES36", u"Řezivo na skladě podle rozměrů", "TQZ_F_SES36.Sestava36pust", u"Pilařina", nullptr},
    {"SES32", u"Dodací list k faktuře za řezivo", "TQZ_F_SES32.Sestava32Spust(0)", u"Pilařina", nullptr},
    {"SES39", u"Rekapitulace pohybů kulatiny", "TQZ_F_SES39.Sestava39Spust", u"Pilařina", nullptr},
    {"SES42P", u"Statistika prodeje podle odběrateků", "TQZ_F_SES42.Sestava42Spust(1)", nullptr, nullptr},
};

// Turns the null of an optional table field into an empty string, so a report without a hint gets
// an empty one.
QString s(const char16_t *text) { return text ? QString::fromUtf16(text) : QString(); }

// Items are appended in the order in which the list is to hold them: the fixed ones, the reports
// in table order, then the closing ones. The last caption of a path is the item itself and those
// before it are the submenus leading to it, so a path of one caption, such as Partneri, lies at
// the top level.
std::vector<PolozkaNabidky> sestavNabidku()
{
    using namespace Nabidka;
    namespace V = VstupHlavnihoOkna;
    // The captions of submenus used by several items are kept in one place, because items belong
    // together only through equal path texts; a different spelling would make a different path.
    const QString aplikace = QStringLiteral("Aplikace");
    const QString servis = QStringLiteral("Servis");
    const QString archivace = QStringLiteral("Archivace");
    const QString importCeniku = QStringLiteral("Import ceníků");
    const QString databaze = QStringLiteral("Databáze");
    // Each initializer gives the path, the entry name, then optionally the hint and the shortcut.
    // The order matters: "Konec" passes an empty {} as its hint so that "Alt+F4" lands in the
    // fourth place.
    std::vector<PolozkaNabidky> polozky = {
        {{aplikace, QStringLiteral("Uživatelské parametry")}, QStringLiteral("TQZ_F_SYS051.ZaklparamSpustit")},
        {{aplikace, QStringLiteral("Číselníky")}, QStringLiteral("TQZ_F_CIS00.Ciselnik00Spust")},
        {{aplikace, servis, archivace, QStringLiteral("Vytvoření archivu dat")}, V::Archiv},
        {{aplikace, servis, archivace, QStringLiteral("Obnova z archivu dat")}, V::Obnova},
        {{aplikace, servis, archivace, QStringLiteral("Export dat")}, QStringLiteral("TQZ_F_SYS13.VytvoreniExportuSpust")},
        {{aplikace, servis, archivace, QStringLiteral("Import dat")}, QStringLiteral("TQZ_F_SYS15.ImportArchivuSpust")},
        {{aplikace, servis, importCeniku, QStringLiteral("Aspera")}, QStringLiteral("TQZ_F_SYS04.ImportCenikuSpust(ASPERA)")},
        {{aplikace, servis, importCeniku, QStringLiteral("Hagard")}, QStringLiteral("TQZ_F_SYS04.ImportCenikuSpust(HAGARD)")},
        {{aplikace, servis, databaze, QStringLiteral("Připojení k databázi")}, V::NastaveniPripojeni},
        {{aplikace, servis, databaze, QStringLiteral("Rušení starých záznamů")},
         QStringLiteral("TQZ_F_SYS16.RuseniStarychZaznamuSpust")},
        {{aplikace, servis, QStringLiteral("Export dat do EXCELu")}, QStringLiteral("TQZ_F_SYS26.VytvoreniExportuSpust"),
         QStringLiteral("Převod faktur, stavů a pohybů skladů do tvaru pro zpracování v EXCELu.")},
        {{aplikace, QStringLiteral("Změna hesla")}, V::ZmenaHesla},
        {{aplikace, QStringLiteral("Změna skladu ost.výroby")}, V::ZmenaSkladu},
        {{aplikace, PrevodDoUE}, V::PrevodDoUE},
        {{aplikace, QStringLiteral("Nastavení tiskárny")}, V::NastaveniTiskarny},
        {{aplikace, QStringLiteral("Konec")}, V::Konec, {}, QStringLiteral("Alt+F4")},
        {{Ceniky, QStringLiteral("Ceník")}, QStringLiteral("TQZ_F_CEN01.CenikSpust")},
        {{Ceniky, QStringLiteral("Kalkulační ceník")}, QStringLiteral("TQZ_F_CEN20.KalkulaceSpust")},
        {{Partneri}, QStringLiteral("TQZ_F_ADR01.PartneriSpust")},
        {{Zakazky}, QStringLiteral("TQZ_F_ZAK01.ZakazkySpust")},
        {{Fakturace, QStringLiteral("Prodej na fakturu")}, QStringLiteral("TQZ_F_FAK20.FakturaProdejSpust")},
        {{DodaciListy}, QStringLiteral("TQZ_F_FAK01.DodaciListySpust")},
        {{Sklad, QStringLiteral("Přehled zásob")}, QStringLiteral("TQZ_F_STA01.SkladSpust")},
        {{Sklad, QStringLiteral("Příjem na sklad")}, QStringLiteral("TQZ_F_STA05.SkladPrijemSpust")},
        {{Sklad, PrijemZDodListu}, QStringLiteral("TQZ_F_STA06.SkladPrijemSpust")},
        {{Sklad, QStringLiteral("Výdej ze skladu")}, QStringLiteral("TQZ_F_STA10.SkladVydejSpust")},
        {{Sklad, QStringLiteral("Přehled pohybů")}, QStringLiteral("TQZ_F_POH01.PohybySpust")},
        {{Sklad, PreceneniPrijemek}, V::PreceneniPrijemek},
        {{PilVyroba, QStringLiteral("Příjem řeziva")}, QStringLiteral("TQZ_F_STP05.SkladPrijemSpust")},
        {{PilVyroba, QStringLiteral("Sklad řeziva")}, QStringLiteral("TQZ_F_STP01.SkladSpust")},
        {{PilVyroba, QStringLiteral("Pohyby skladu řeziva")}, QStringLiteral("TQZ_F_POP01.SkladSpust")},
        {{PilVyroba, EvidencePorezu, QStringLiteral("Manipul. a pořez. listy - přehled")},
         QStringLiteral("TQZ_F_STK01.PorezListySpust")},
        {{PilVyroba, EvidencePorezu, ManipulacniList}, QStringLiteral("TQZ_F_STM05.PorizeniSpust")},
        {{PilVyroba, EvidencePorezu, PorezovyList}, QStringLiteral("TQZ_F_STK05.PorizeniSpust")},
        {{PilVyroba, EvidencePorezu, SkladKulatiny}, QStringLiteral("TQZ_F_STM01.SkladSpust")},
        {{PilVyroba, EvidencePorezu, QStringLiteral("Pohyby kulatiny")}, QStringLiteral("TQZ_F_POM01.PohybySpust")},
        {{PilVyroba, EvidencePorezu, QStringLiteral("Kubírovací tabulky")}, QStringLiteral("TQZ_F_CIS25.CIS25Spust")},
    };
    // Row order in the table becomes item order here, which is why the codes there need not
    // ascend.
    for (const Sestava &sestava : SestavyTisku) {
        // SES01 becomes Tisky / Soupis faktur, while SES30, which has a group, becomes Tisky /
        // Pilařina / Balíky na skladě.
        QStringList cesta{Tisky};
        // Without this test a null group would go through s() and put an empty caption in the
        // middle of the path.
        if (sestava.skupina)
            cesta << s(sestava.skupina);
        cesta << s(sestava.nazev);
        // The report code is not passed on; the item knows its report only by the entry name. The
        // shortcut is left at its default.
        polozky.push_back(PolozkaNabidky{cesta, QString::fromLatin1(sestava.vstup), s(sestava.napoveda)});
    }
    // A top-level item of its own, beside the Tisky submenu filled above.
    polozky.push_back(PolozkaNabidky{{Sestavy}, V::ReportMenu});
    polozky.push_back(PolozkaNabidky{{Protokoly}, QStringLiteral("TQZ_F_PROT01.ProtokolySpust")});
    // The caption appears twice on purpose of the path: first as the submenu, then as the item
    // inside it.
    polozky.push_back(PolozkaNabidky{{QStringLiteral("Nápověda"), QStringLiteral("Nápověda")}, V::Napoveda});
    polozky.push_back(PolozkaNabidky{{QStringLiteral("Nápověda"), QStringLiteral("O aplikaci")}, V::OAplikaci});
    return polozky;
}

} // namespace

// The local static is initialized on the first call only, even if threads call at once. The
// reference stays valid until the statics are destroyed at program exit, and callers cannot alter
// the list through it.
const std::vector<PolozkaNabidky> &PolozkyHlavniNabidky()
{
    static const std::vector<PolozkaNabidky> polozky = sestavNabidku();
    return polozky;
}

// Compares the whole code, case included, so "SES03" and "SES03S" find different rows and "ses03"
// finds none. An unknown or empty code gives an empty string, which the caller has to check before
// using it as an entry name.
QString VstupSestavy(const QString &kod)
{
    for (const Sestava &sestava : SestavyTisku)
        if (kod == QLatin1String(sestava.kod))
            return QString::fromLatin1(sestava.vstup);
    return {};
}

// Gives at most one entry, since the tested texts exclude one another; an unknown or empty kind
// leaves the list empty.
QStringList VstupyPrevoduDoUcetnictvi(const QString &druh)
{
    QStringList vstupy;
    // Only the first five characters count here and for DARER, so "UEKOR2" also selects the UEKOR
    // transfer. A shorter text such as "UEK" is taken whole by left() and does not match.
    if (druh.left(5) == QLatin1String("UEKOR"))
        vstupy << QStringLiteral("TQZ_F_UEKOR.PrevodSpust");
    if (druh.left(5) == QLatin1String("DARER"))
        vstupy << QStringLiteral("TQZ_F_DARER.PrevodSpust");
    // From here on the whole text must match: "UEDUBR" is accepted, "UEDUBR1" is not.
    if (druh == QLatin1String("UEDUBR"))
        vstupy << QStringLiteral("TQZ_F_UEDUBR.PrevodSpust");
    if (druh == QLatin1String("UEHOL"))
        vstupy << QStringLiteral("TQZ_F_UEHOL.PrevodSpust");
    if (druh == QLatin1String("UEDUV"))
        vstupy << QStringLiteral("TQZ_F_UEDUV.PrevodSpust");
    return vstupy;
}
