/*
 * Supplies the built-in rows of a new database as plain values and touches no database itself. The
 * fixed tables are built once, on the first call, and handed out by const reference, while
 * parametry() builds a new list each time because one value depends on the date passed in. The
 * tables refer to one another by code: kody() names tables listed in katalog(), some movement
 * types point at other movement types, and the report menu uses codes that also appear among the
 * rights keys. A code changed in one table therefore has to be followed through the others.
 */
#include "db/ZakladniData.h"

namespace ZakladniData {

// Rows are told apart by kod, not by tabulka: lists 51, 52, 53 and 70 share the table cis99, so a
// search by table name would stop at the first of them. List 18 is the one whose table does not
// follow the cisNN pattern, so the name cannot be worked out from the number either.
const std::vector<Ciselnik> &katalog()
{
    // Fields are filled by position: kod, obsah, typ, delka, tabulka, then min and max. Rows that
    // stop after the table name take 0 for both bounds from the defaults in the struct. Only list
    // 2 sets them, so its rates run from 0 to 100.
    static const std::vector<Ciselnik> rows = {
        {1, QStringLiteral("Střediska a sklady"), QStringLiteral("N"), 8, QStringLiteral("cis01")},
        {2, QStringLiteral("Sazby DPH"), QStringLiteral("F"), 5, QStringLiteral("cis02"), 0, 100},
        {3, QStringLiteral("Měrné jednotky"), QStringLiteral("Z"), 4, QStringLiteral("cis03")},
        {4, QStringLiteral("Účty zásob"), QStringLiteral("N"), 2, QStringLiteral("cis04")},
        {7, QStringLiteral("Bankovní spojení"), QStringLiteral("Z"), 6, QStringLiteral("cis07")},
        {9, QStringLiteral("Pohyby"), QStringLiteral("N"), 2, QStringLiteral("cis09")},
        {12, QStringLiteral("Uživatelé"), QStringLiteral("Z"), 30, QStringLiteral("cis12")},
        {13, QStringLiteral("Skupiny oprávnění"), QStringLiteral("Z"), 20, QStringLiteral("cis13")},
        {14, QStringLiteral("Oprávnění"), QStringLiteral("Z"), 20, QStringLiteral("cis14")},
        {15, QStringLiteral("Dokumenty"), QStringLiteral("Z"), 30, QStringLiteral("cis15")},
        {16, QStringLiteral("Převod do účetnictví"), QStringLiteral("N"), 2, QStringLiteral("cis16")},
        {17, QStringLiteral("Seznam sestav"), QStringLiteral("Z"), 20, QStringLiteral("cis17")},
        {18, QStringLiteral("Obecné texty"), QStringLiteral("N"), 6, QStringLiteral("poznamky")},
        {20, QStringLiteral("Pilařské výrobky"), QStringLiteral("N"), 2, QStringLiteral("cis20")},
        {21, QStringLiteral("Dřeviny"), QStringLiteral("N"), 2, QStringLiteral("cis21")},
        {22, QStringLiteral("Druhy řeziva"), QStringLiteral("N"), 2, QStringLiteral("cis22")},
        {23, QStringLiteral("Jakosti"), QStringLiteral("N"), 2, QStringLiteral("cis23")},
        {24, QStringLiteral("Tabulky rozměrů řeziva"), QStringLiteral("N"), 3, QStringLiteral("cis24")},
        {26, QStringLiteral("Typy protokolů"), QStringLiteral("Z"), 2, QStringLiteral("cis26")},
        {51, QStringLiteral("Pracoviště"), QStringLiteral("Z"), 3, QStringLiteral("cis99")},
        {52, QStringLiteral("Druhy kulatiny"), QStringLiteral("Z"), 3, QStringLiteral("cis99")},
        {53, QStringLiteral("Druhy pořezu"), QStringLiteral("Z"), 3, QStringLiteral("cis99")},
        {70, QStringLiteral("Měny"), QStringLiteral("Z"), 3, QStringLiteral("cis99")},
    };
    // The vector is static and const, so the reference and pointers to its rows stay good until
    // the program ends, and callers need no copy.
    return rows;
}

// A row names its table but not its list number, which is enough only while the table belongs to a
// single list. A code for one of the lists sharing cis99 could not be expressed here, since
// nothing in the row would say which of them it belongs to.
const std::vector<Kod> &kody()
{
    // These three names only shorten the rows below. The static vector copies them when it is
    // first built, so it does not depend on these locals after the function returns.
    const QString strediska = QStringLiteral("cis01");
    const QString sazby = QStringLiteral("cis02");
    const QString jednotky = QStringLiteral("cis03");
    // The C++ type of each code decides what the QVariant holds, and it has to suit the typ of the
    // list in katalog(). Centres, rates and stock accounts are ints, units and protocol types are
    // texts. The protocol code "01" must stay a text, because as a number it would lose its
    // leading zero and become 1.
    static const std::vector<Kod> rows = {
        {strediska, HlavniStredisko, QStringLiteral("Hlavní sklad")},
        {sazby, 0, QStringLiteral("Nulová sazba")},
        {sazby, 12, QStringLiteral("Snížená sazba")},
        {sazby, 21, QStringLiteral("Základní sazba")},
        {jednotky, QStringLiteral("ks"), QStringLiteral("kusy")},
        {jednotky, QStringLiteral("m"), QStringLiteral("metry")},
        {jednotky, QStringLiteral("m2"), QStringLiteral("metry čtvereční")},
        {jednotky, QStringLiteral("m3"), QStringLiteral("metry krychlové")},
        {jednotky, QStringLiteral("kg"), QStringLiteral("kilogramy")},
        {jednotky, QStringLiteral("t"), QStringLiteral("tuny")},
        {jednotky, QStringLiteral("bm"), QStringLiteral("běžné metry")},
        {jednotky, QStringLiteral("hod"), QStringLiteral("hodiny")},
        {QStringLiteral("cis04"), UcetZasob, QStringLiteral("Zboží")},
        {QStringLiteral("cis26"), QStringLiteral("01"), QStringLiteral("Protokol typ 01")},
        {QStringLiteral("cis26"), QStringLiteral("02"), QStringLiteral("Protokol typ 02")},
    };
    return rows;
}

// Also used by parametry() for the starting period, so both give the same form. Because the year
// comes first and the month has two digits, periods with four-digit years sort by time even when
// compared as text.
QString obdobi(const QDate &datum)
{
    // Capital MM is the month in Qt's date formats. 5 March 2024 gives "202403". An invalid date
    // gives an empty text rather than an error, so a caller that needs a period must pass a valid
    // date.
    return datum.toString(QStringLiteral("yyyyMM"));
}

// Only OBDOBI depends on dnes; the other values are constants. All values are texts, which is why
// the account number goes through QString::number. It comes from the same constant as the cis04
// row in kody(), so the parameter cannot name an account other than the one created there.
std::vector<Parametr> parametry(const QDate &dnes)
{
    // Descriptions as the parameter administration stores them: its catalogue
    // text cut to 30 characters.
    const auto popis = [](const QString &text) { return text.left(30).trimmed(); };
    // Trimming follows the cut because the cut can land just after a space. For NASKLAD_NC the
    // first 30 characters end with the space after "1-neměnit", so 29 characters are kept and
    // options 2 and 3 are lost from the stored description. The full texts here are thus the place
    // to look up what a value such as "3" selects. Short descriptions pass through unchanged.
    return {
        {QStringLiteral("OBDOBI"), 1, obdobi(dnes), popis(QStringLiteral("Účetní období"))},
        {QStringLiteral("CISFA"), 14, QStringLiteral("1"), popis(QStringLiteral("Číslo faktury"))},
        {QStringLiteral("UCET_ZASOB"), 18, QString::number(UcetZasob), popis(QStringLiteral("Účet zásob"))},
        {QStringLiteral("NABIDKA"), 19, QStringLiteral("C"),
         popis(QStringLiteral("Nabídka C(eník) S(klad)"))},
        // The price-list update after a receipt, stated at the values an
        // empty parameter stands for.
        {QStringLiteral("NASKLAD_NC"), 31, QStringLiteral("3"),
         popis(QStringLiteral("Nák. cena v ceníku: 1-neměnit 2-nák.cena  3-vážená"))},
        {QStringLiteral("NASKLAD_VC"), 32, QStringLiteral("3"),
         popis(QStringLiteral("Výr. cena v ceníku: 1-neměnit 2-opr.nákup.3-vážená"))},
        {QStringLiteral("NASKLAD_PC"), 33, QStringLiteral("2"),
         popis(QStringLiteral("Prod.cena v ceníku: 1-neměnit 2-aktualizovat"))},
        {QStringLiteral("MENA_AKT"), 34, QStringLiteral("CZK"),
         popis(QStringLiteral("Aktuální měna(CZK, nebo EUR). CZK je implicitní"))},
        {QStringLiteral("SKLAD_KUL"), 35, QStringLiteral("Ne"),
         popis(QStringLiteral("Vede se sklad kulatiny ? (Ano,Ne) Ne je implicitní"))},
        {QStringLiteral("TRIDIT_FAK_N"), 36, QStringLiteral("Ne"),
         popis(QStringLiteral("Třídit řádky faktury ze zak.názvem výr.? Ne je imp"))},
        {QStringLiteral("MENU_PROTOKOLY"), 38, QStringLiteral("Ne"),
         popis(QStringLiteral("Nabídka práce s protokoly v menu(Ne je implicitní"))},
    };
}

// Each row has either prijem or vydej above zero, never both: codes 1 to 9 are receipts, 51 to 60
// issues. Some fields hold the code of another row. Credit note 53 has 7 in pohybPrijem, the
// receipt for returns, and transfers 58 and 59 have 5 in pohybPrevod, the receipt by transfer.
// Renumbering a receipt means changing these too. Code 9 is the only row with typ 9, the value by
// which the movement for cutting is looked up. Eight fields in a row are ints, so the compiler
// will not notice two swapped values.
const std::vector<Pohyb> &pohyby()
{
    // kod, obsah, prijem, vydej, typ, realizace, prevod, okruh, pohyb_prijem, preceneni
    static const std::vector<Pohyb> rows = {
        {1, QStringLiteral("Příjem zboží"), 1, 0, 0, 0, 0, 0, 0, {}},
        {2, QStringLiteral("Příjem zboží ve výrobní ceně"), 2, 0, 0, 0, 0, 0, 0, {}},
        {3, QStringLiteral("Příjem materiálu"), 3, 0, 0, 0, 0, 0, 0, {}},
        {4, QStringLiteral("Příjem výrobků"), 4, 0, 0, 0, 0, 0, 0, {}},
        {5, QStringLiteral("Příjem převodem ze skladu"), 1, 0, 0, 0, 0, 0, 0, {}},
        {6, QStringLiteral("Přetřídění"), 6, 0, 0, 0, 0, 0, 0, {}},
        {7, QStringLiteral("Příjem - reklamace, dobropis"), 1, 0, 0, 0, 0, 0, 0, {}},
        {8, QStringLiteral("Přecenění zásob"), 1, 0, 0, 0, 0, 0, 0, QStringLiteral("X")},
        {9, QStringLiteral("Příjem z pořezu"), 4, 0, 9, 0, 0, 0, 0, {}},
        {51, QStringLiteral("Prodej na fakturu"), 0, 1, 1, 0, 0, 0, 0, {}},
        {52, QStringLiteral("Zálohová faktura"), 0, 1, 3, 0, 0, 0, 0, {}},
        {53, QStringLiteral("Dobropis"), 0, 1, 4, 0, 0, 0, 7, {}},
        {54, QStringLiteral("Prodej s přenesením daňové povinnosti"), 0, 8, 1, 0, 0, 0, 0, {}},
        {55, QStringLiteral("Výdej bez daňového dokladu"), 0, 3, 2, 0, 0, 99, 0, {}},
        {56, QStringLiteral("Výdej do výroby"), 0, 4, 2, 0, 0, 99, 0, {}},
        {57, QStringLiteral("Výdej do spotřeby"), 0, 5, 2, 0, 0, 99, 0, {}},
        {58, QStringLiteral("Převod mezi sklady"), 0, 6, 2, 0, 5, 99, 0, {}},
        {59, QStringLiteral("Převod se změnou výrobku"), 0, 7, 2, 0, 5, 99, 0, {}},
        {60, QStringLiteral("Prodej bez DPH"), 0, 2, 1, 0, 0, 0, 0, {}},
    };
    return rows;
}

// The keys are written out by hand and not derived from katalog() or menuSestav(), so a new code
// list or report does not bring its key along. It has to be added here as well, or for a report
// fall within one of the two number ranges at the end.
const QStringList &pravaSpravcu()
{
    // A lambda called on the spot fills the list, so the loops run once, on the first call, and
    // the finished list can still be const.
    static const QStringList keys = [] {
        QStringList all{
            // frame, code lists, price list, partners
            QStringLiteral("DB01"), QStringLiteral("SYS02"), QStringLiteral("CIS00"), QStringLiteral("CIS01"),
            QStringLiteral("CIS02"), QStringLiteral("CIS03"), QStringLiteral("CIS04"),
            QStringLiteral("CIS07"), QStringLiteral("CIS09"), QStringLiteral("CIS12"),
            QStringLiteral("CIS13"), QStringLiteral("CIS14"), QStringLiteral("CIS15"),
            QStringLiteral("CIS16"), QStringLiteral("CIS17"), QStringLiteral("CIS18"),
            QStringLiteral("CIS20"), QStringLiteral("CIS21"), QStringLiteral("CIS22"),
            QStringLiteral("CIS23"), QStringLiteral("CIS24"), QStringLiteral("CIS25"),
            QStringLiteral("CIS26"), QStringLiteral("CEN01"), QStringLiteral("CEN01D"),
            QStringLiteral("CEN01-HROMZMENY"), QStringLiteral("CEN20"), QStringLiteral("ADR01"),
            // warehouse
            QStringLiteral("STA01"), QStringLiteral("STA05"), QStringLiteral("STA06"),
            QStringLiteral("STA07"), QStringLiteral("STA10"), QStringLiteral("POH01"),
            QStringLiteral("POH10"), QStringLiteral("POH11"), QStringLiteral("POH12"),
            // orders
            QStringLiteral("ZAK01"), QStringLiteral("ZAK02"), QStringLiteral("ZAK02-FAKPOL"),
            QStringLiteral("ZAK02-PREVZIT"), QStringLiteral("ZAK04"), QStringLiteral("ZAK05"),
            QStringLiteral("ZAK06"), QStringLiteral("ZAK07"),
            // invoicing
            QStringLiteral("FAK01"), QStringLiteral("FAK05"), QStringLiteral("FAK06"),
            QStringLiteral("FAK20"), QStringLiteral("FAK25"),
            // sawmill
            QStringLiteral("FAP07"), QStringLiteral("FAP20"), QStringLiteral("FAM20"),
            QStringLiteral("STP01"), QStringLiteral("STP05"), QStringLiteral("STK01"),
            QStringLiteral("STK05"), QStringLiteral("STM01"), QStringLiteral("STM05"),
            QStringLiteral("POP01"), QStringLiteral("POM01"),
            // protocols
            QStringLiteral("PROT01"),
            // administration
            QStringLiteral("SYS04"), QStringLiteral("SYS05"), QStringLiteral("SYS05-OBDOBI"),
            QStringLiteral("SYS10"), QStringLiteral("SYS11"), QStringLiteral("SYS13"),
            QStringLiteral("SYS13-EXPORT"), QStringLiteral("SYS14-OBNOVA"), QStringLiteral("SYS15"),
            QStringLiteral("SYS16"), QStringLiteral("SYS16-KOMPVYK"), QStringLiteral("SYS22"),
            QStringLiteral("SYS23"), QStringLiteral("SYS26-EXPORT"), QStringLiteral("SYS27"),
            // the repairs of the report menu
            QStringLiteral("SYSP1"), QStringLiteral("SYSP2"), QStringLiteral("SYSP3"), QStringLiteral("SYSP4"),
            QStringLiteral("SYSP5")};
        // reports
        for (int n = 1; n <= 16; ++n)
            all << QStringLiteral("SES%1").arg(n, 2, 10, QLatin1Char('0'));
        // Both loops include their upper bound: the first gives SES01 to SES16, padded to two
        // digits so that 1 becomes "01", and this one SES30 to SES43, which need no padding.
        // Numbers 17 to 29 get no key. The ranges also take in numbers without a menu row, such as
        // SES05 and SES41.
        for (int n = 30; n <= 43; ++n)
            all << QStringLiteral("SES%1").arg(n);
        return all;
    }();
    return keys;
}

// Kept apart from pravaSpravcu(), whose keys have no "#" in front. The sign is part of the code
// and must be kept when the codes are stored or compared.
const QStringList &pravaDatSpravcu()
{
    static const QStringList codes{QStringLiteral("#SKL"), QStringLiteral("#ZAK"), QStringLiteral("#FAK")};
    return codes;
}

// A group is tied together by skupina and porSkup, which repeat on each of its rows; porDet then
// gives the place within the group. That place is independent of the report number: SES16 has
// place 6, between SES04 and SES07.
const std::vector<Sestava> &menuSestav()
{
    const QString obecne = QStringLiteral("SESTAVY");
    const QString smlouvy = QStringLiteral("KORVATEX");
    const QString pila = QStringLiteral("PILA");
    // Each group starts with its heading, which has an empty code and porDet 0 and so sorts ahead
    // of its reports. The reports count up from 1 without gaps, so a row inserted in the middle
    // means renumbering those after it in the same group.
    static const std::vector<Sestava> rows = {
        {obecne, 1, {}, QStringLiteral("Sestavy"), 0},
        {obecne, 1, QStringLiteral("SES01"), QStringLiteral("Soupis faktur"), 1},
        {obecne, 1, QStringLiteral("SES02"), QStringLiteral("Regleta skladu"), 2},
        {obecne, 1, QStringLiteral("SES03"), QStringLiteral("Rekapitulace pohybů skladu podle středisek"), 3},
        {obecne, 1, QStringLiteral("SES03S"), QStringLiteral("Rekapitulace pohybů podle skladů"), 4},
        {obecne, 1, QStringLiteral("SES04"), QStringLiteral("Bilance skladu"), 5},
        {obecne, 1, QStringLiteral("SES16"), QStringLiteral("Spotřeba na středisko"), 6},
        {obecne, 1, QStringLiteral("SES07"), QStringLiteral("Rozpis zakázky"), 7},
        {obecne, 1, QStringLiteral("SES11"), QStringLiteral("Příjemky - výdejky"), 8},
        {obecne, 1, QStringLiteral("SES12"), QStringLiteral("Stav a pohyb materiálu"), 9},
        {obecne, 1, QStringLiteral("SES15"), QStringLiteral("Rozúčtování faktur"), 10},
        {obecne, 1, QStringLiteral("SES06"), QStringLiteral("Saldo faktur"), 11},
        {obecne, 1, QStringLiteral("SES33"), QStringLiteral("Soupis dodacích listů"), 12},
        {obecne, 1, QStringLiteral("SES37"), QStringLiteral("Rekapitulace výdeje"), 13},
        {obecne, 1, QStringLiteral("SES40"), QStringLiteral("Rekapitulace prodeje"), 14},
        {obecne, 1, QStringLiteral("SES42"), QStringLiteral("Statistika nákupu podle dodavatelů"), 15},
        {obecne, 1, QStringLiteral("SES42P"), QStringLiteral("Statistika prodeje podle odběrateků"), 16},
        {obecne, 1, QStringLiteral("SES43"), QStringLiteral("Řezivo na skladě - výstup EXCEL"), 17},
        {smlouvy, 2, {}, QStringLiteral("KORVATEX"), 0},
        {smlouvy, 2, QStringLiteral("SES08"),
         QStringLiteral("Rekapitulace faktur podle kalkulačních položek"), 1},
        {smlouvy, 2, QStringLiteral("SES10"), QStringLiteral("Soupis nefakturovaných zakázek"), 2},
        {smlouvy, 2, QStringLiteral("SES14"), QStringLiteral("Rekapitulace nefakturovaných služeb"), 3},
        {smlouvy, 2, QStringLiteral("SES09"), QStringLiteral("Příloha ke smlouvě"), 4},
        {smlouvy, 2, QStringLiteral("SES13"), QStringLiteral("Splátkový kalendář"), 5},
        {pila, 3, {}, QStringLiteral("Pilařina"), 0},
        {pila, 3, QStringLiteral("SES30"), QStringLiteral("Balíky na skladě"), 1},
        {pila, 3, QStringLiteral("SES31"), QStringLiteral("Opis pohybů"), 2},
        {pila, 3, QStringLiteral("SES34"), QStringLiteral("Výtěžnost kulatiny"), 3},
        {pila, 3, QStringLiteral("SES35"), QStringLiteral("Deník pořezu"), 4},
        {pila, 3, QStringLiteral("SES38"), QStringLiteral("Deník manipulace"), 5},
        {pila, 3, QStringLiteral("SES36"), QStringLiteral("Řezivo na skladě podle rozměrů"), 6},
        {pila, 3, QStringLiteral("SES32"), QStringLiteral("Dodací list k faktuře za řezivo"), 7},
        {pila, 3, QStringLiteral("SES39"), QStringLiteral("Rekapitulace pohybů kulatiny"), 8},
    };
    return rows;
}

} // namespace ZakladniData
