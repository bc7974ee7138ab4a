/*
 * Holds the fixed list of basic parameters and answers two questions about a key: which entry it
 * has and which place it takes. KatalogParametru owns the entries, ParametrZKatalogu searches them
 * and PoradiParametru turns the entry found into a number. The order of the list carries meaning,
 * since the place is computed from an entry's position: moving or inserting a line renumbers those
 * after it.
 */
#include "admin/logic/KatalogParametru.h"

// Built at the first call and constant from then on, so references and pointers to its entries
// stay valid while the program runs. There are 45 entries and PoradiMimoKatalog is 46; an added
// entry needs that constant raised, or the last entry would share its place with unknown keys.
const std::vector<ParametrKatalogu> &KatalogParametru()
{
    // Descriptions with their inner blanks, as the grid shows them.
    static const std::vector<ParametrKatalogu> katalog = {
        {QStringLiteral("OBDOBI"), QStringLiteral("Účetní období"), 6},
        {QStringLiteral("ICO"), QStringLiteral("IČ"), 9},
        {QStringLiteral("DRC"), QStringLiteral("Daňové registrační číslo"), 12},
        {QStringLiteral("NAZEV1"), QStringLiteral("Název - první část"), 40},
        {QStringLiteral("NAZEV2"), QStringLiteral("Název - druhá část"), 40},
        {QStringLiteral("ULICE"), QStringLiteral("Ulice"), 40},
        {QStringLiteral("PSC"), QStringLiteral("PSČ"), 6},
        {QStringLiteral("MESTO"), QStringLiteral("Místo"), 50},
        {QStringLiteral("TELEFON"), QStringLiteral("Telefon"), 20},
        {QStringLiteral("MOBIL"), QStringLiteral("Mobilní telefon"), 20},
        {QStringLiteral("EMAIL"), QStringLiteral("E-MAIL adresa"), 50},
        {QStringLiteral("WWW"), QStringLiteral("WEB - adresa"), 50},
        {QStringLiteral("REJSTRIK"), QStringLiteral("Zápis v obch. rejstříku"), 150},
        {QStringLiteral("CISFA"), QStringLiteral("Číslo faktury"), 10},
        {QStringLiteral("MASKA"), QStringLiteral("Maska pro fakturu"), 10},
        {QStringLiteral("ZAOKROUHLENI"), QStringLiteral("Zaokrouhl. na 50/100 haléřů"), 3},
        {QStringLiteral("BANKA"), QStringLiteral("Kód banky"), 4},
        {QStringLiteral("UCET_ZASOB"), QStringLiteral("Účet zásob"), 2},
        {QStringLiteral("NABIDKA"), QStringLiteral("Nabídka C(eník) S(klad)"), 1},
        {QStringLiteral("VERZE"), QStringLiteral("Verze programu"), 10},
        {QStringLiteral("TISKFAKTURF"), QStringLiteral("FORM(jen WORD dokument),nebo STAND(stand.tisk)"), 5},
        {QStringLiteral("STATZASTJME"), QStringLiteral("Statut. zástupce - jméno"), 30},
        {QStringLiteral("STATZASTFUN"), QStringLiteral("Statut. zástupce - funkce"), 30},
        {QStringLiteral("MENU_PILA"), QStringLiteral("Nabídka pil.výroby v hlavním menu?"), 20},
        {QStringLiteral("VMESTE"), QStringLiteral("Jméno místa sídla firmy ve 3.pádě"), 50},
        {QStringLiteral("MENU_SKRYT"), QStringLiteral("V hl.menu skrýt T(isky),S(estavy),(s)K(lad) atd"), 10},
        {QStringLiteral("CERTIFIKACE"), QStringLiteral("Certifikace - text do formuláře faktury"), 150},
        {QStringLiteral("VYRNASKLAD"), QStringLiteral("Automat.přijím.vl.výr.na sklad (uvést druh spotř.)"),
         1},
        {QStringLiteral("UEPREVOD"), QStringLiteral("Kód programu pro převod do účetní evidence"), 30},
        {QStringLiteral("STREDSKLAD"), QStringLiteral("Číslo střediska = číslo skladu   (Ano/Ne)"), 3},
        {QStringLiteral("NASKLAD_NC"), QStringLiteral("Nák. cena v ceníku: 1-neměnit 2-nák.cena  3-vážená"),
         1},
        {QStringLiteral("NASKLAD_VC"), QStringLiteral("Výr. cena v ceníku: 1-neměnit 2-opr.nákup.3-vážená"),
         1},
        {QStringLiteral("NASKLAD_PC"), QStringLiteral("Prod.cena v ceníku: 1-neměnit 2-aktualizovat"), 1},
        {QStringLiteral("MENA_AKT"), QStringLiteral("Aktuální měna(CZK, nebo EUR). CZK je implicitní"), 3},
        {QStringLiteral("SKLAD_KUL"), QStringLiteral("Vede se sklad kulatiny ? (Ano,Ne) Ne je implicitní"),
         3},
        {QStringLiteral("TRIDIT_FAK_N"), QStringLiteral("Třídit řádky faktury ze zak.názvem výr.? Ne je imp"),
         3},
        {QStringLiteral("DRC_S"), QStringLiteral("DIČ skupina"), 12},
        {QStringLiteral("MENU_PROTOKOLY"),
         QStringLiteral("Nabídka práce s protokoly v menu(Ne je implicitní"), 3},
        {QStringLiteral("UMISTENI_DOKUM"), QStringLiteral("Složka pro umístění dokumentace"), 50},
        {QStringLiteral("OBCH_NAZ"), QStringLiteral("Zkratka názvu uživatele např.pro faktury(\"DUVnnn\")"),
         10},
        {QStringLiteral("UMISTENI_FAK_P"), QStringLiteral("Složka pro umístění faktur (přijatých)"), 50},
        {QStringLiteral("KO_ULOZENI_FAK"),
         QStringLiteral("Kontrola položek dod.list a objednávka provedena?"), 150},
        {QStringLiteral("MASKA_SOUB_FA"), QStringLiteral("Maska pracovního/exportního souboru faktur"), 50},
        {QStringLiteral("MASKA_SOUB_NAB"), QStringLiteral("Maska pracovního/exportního souboru nabídek"), 50},
        {QStringLiteral("MASKA_SOUB_POL"), QStringLiteral("Maska pracovního/exportního souboru položek zak."),
         50},
    };
    return katalog;
}

const ParametrKatalogu *ParametrZKatalogu(const QString &kod)
{
    // Blanks around the key and its letter case do not count: " ico " is searched as "ICO". This
    // works because the keys in the list are written in capitals.
    const QString klic = kod.trimmed().toUpper();
    // Has to go by reference: the address returned must be that of the entry in the catalogue, not
    // of a copy that ends with the loop. The search is linear and returns the first match, so a
    // repeated key would hide the later entry.
    for (const ParametrKatalogu &parametr : KatalogParametru())
        if (parametr.kod == klic)
            return &parametr;
    return nullptr;
}

int PoradiParametru(const QString &kod)
{
    const ParametrKatalogu *parametr = ParametrZKatalogu(kod);
    // The difference of two pointers into the same vector is the index from 0, and 1 is added:
    // "OBDOBI" gives 1, "ICO" gives 2, "MASKA_SOUB_POL" gives 45, and an unknown key gives 46. It
    // holds only as long as both calls see the one shared list.
    return parametr ? static_cast<int>(parametr - KatalogParametru().data()) + 1 : PoradiMimoKatalog;
}
