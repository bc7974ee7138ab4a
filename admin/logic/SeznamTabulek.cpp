/*
 * Holds the one fixed list of tables that go into a data archive and answers two questions from
 * it: which rows an export choice offers, and whether an archive entry may be imported. Both
 * answers walk the same list, so a row added or removed there changes export and import together.
 * The import test also has two exceptions of its own, which the export selection does not share.
 */
#include "admin/logic/SeznamTabulek.h"

const std::vector<TabulkaArchivu> &SeznamTabulek()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The two flags are given by position, first the code list and then the sawmill;
    // swapping them still compiles but puts the table into the wrong selection. The spelling of
    // the second text matters as well, since the import compares it exactly.
    static const std::vector<TabulkaArchivu> seznam = {
        {QStringLiteral("Ceník"), QStringLiteral("cenik"), true, false},
        {QStringLiteral("Kalkulační číselník"), QStringLiteral("kalkulace"), true, false},
        {QStringLiteral("Zákl.parametry"), QStringLiteral("zaklparam"), true, false},
        {QStringLiteral("Seznam číselníků"), QStringLiteral("cis00"), true, false},
        {QStringLiteral("Střediska"), QStringLiteral("cis01"), true, false},
        {QStringLiteral("Daně"), QStringLiteral("cis02"), true, false},
        {QStringLiteral("Měrné jednotky"), QStringLiteral("cis03"), true, false},
        {QStringLiteral("Účty zásob"), QStringLiteral("cis04"), true, false},
        {QStringLiteral("Bankovní spojení"), QStringLiteral("cis07"), true, false},
        {QStringLiteral("Pohyby"), QStringLiteral("cis09"), true, false},
        {QStringLiteral("Uživatelé"), QStringLiteral("cis12"), true, false},
        {QStringLiteral("Uživatel-skupina"), QStringLiteral("cis12d"), true, false},
        {QStringLiteral("Skupiny oprávnění"), QStringLiteral("cis13"), true, false},
        {QStringLiteral("Oprávnění"), QStringLiteral("cis14"), true, false},
        {QStringLiteral("Dokumenty"), QStringLiteral("cis15"), true, false},
        {QStringLiteral("Převod do účetnictví"), QStringLiteral("cis16"), true, false},
        {QStringLiteral("Uložené nastavení"), QStringLiteral("cis90"), false, false},
        {QStringLiteral("Archivované dok."), QStringLiteral("dokumenty"), false, false},
        {QStringLiteral("Faktury"), QStringLiteral("faktury"), false, false},
        {QStringLiteral("Partneři"), QStringLiteral("partneri"), false, false},
        {QStringLiteral("Pohyby skladu"), QStringLiteral("pohyby"), false, false},
        {QStringLiteral("Položky zakázek"), QStringLiteral("polozky"), false, false},
        {QStringLiteral("Poznámky"), QStringLiteral("poznamky"), false, false},
        {QStringLiteral("Stav skladu"), QStringLiteral("sklad"), false, false},
        {QStringLiteral("Už.param. původní"), QStringLiteral("uparametry"), false, false},
        {QStringLiteral("Zakázky"), QStringLiteral("zakazky"), false, false},
        {QStringLiteral("Faktury - hlavičky"), QStringLiteral("faktzahlavi"), false, false},
        {QStringLiteral("Faktury - položky"), QStringLiteral("faktpolozky"), false, false},
        {QStringLiteral("Sestavy"), QStringLiteral("cis17"), true, false},
        {QStringLiteral("Pilařské výrobky"), QStringLiteral("cis20"), true, true},
        {QStringLiteral("Dřeviny"), QStringLiteral("cis21"), true, true},
        {QStringLiteral("Druh řeziva"), QStringLiteral("cis22"), true, true},
        {QStringLiteral("Jakosti"), QStringLiteral("cis23"), true, true},
        {QStringLiteral("Tabulka rozměrů"), QStringLiteral("cis24"), true, true},
        {QStringLiteral("Sklad řeziva"), QStringLiteral("rsklad"), false, true},
        {QStringLiteral("Pohyby řeziva"), QStringLiteral("rpohyby"), false, true},
        {QStringLiteral("Verse databáze"), QStringLiteral("versions"), false, false},
        {QStringLiteral("Kubírovací tabulky"), QStringLiteral("cis25"), true, true},
        {QStringLiteral("Drobné číselníky"), QStringLiteral("cis99"), true, false},
        {QStringLiteral("Pořezové listy"), QStringLiteral("porezlist"), false, true},
        {QStringLiteral("Poř. listy - položky"), QStringLiteral("porezpol"), false, true},
        {QStringLiteral("Sklad kulatiny"), QStringLiteral("msklad"), false, true},
        {QStringLiteral("Protok.tisku dokumen"), QStringLiteral("protoktiskdok"), false, false},
        {QStringLiteral("Dodav.materiálu fak."), QStringLiteral("DodFak"), false, false},
        {QStringLiteral("Dodav mat.položky"), QStringLiteral("DodFakPol"), false, false},
        {QStringLiteral("Typy protokolů"), QStringLiteral("cis26"), true, false},
    };
    return seznam;
}

std::vector<TabulkaArchivu> TabulkyVyberu(VyberTabulek vyber, bool pila)
{
    // The rows are copied in list order, so the caller may change its selection without touching
    // the shared list.
    std::vector<TabulkaArchivu> radky;
    for (const TabulkaArchivu &t : SeznamTabulek()) {
        // The sawmill test comes on top of the choice: "cis20" is both a code list and a sawmill
        // table, so with the sawmill off it is missing even from the code lists.
        if (t.pila && !pila)
            continue;
        // VyberTabulek::Vse matches neither half of the condition, so it lets through every row
        // that passed the sawmill test. For the other two choices the ciselnik flag puts a row in
        // exactly one of them.
        if ((vyber == VyberTabulek::Ciselniky && !t.ciselnik) || (vyber == VyberTabulek::Ostatni && t.ciselnik))
            continue;
        radky.push_back(t);
    }
    return radky;
}

bool ImportovanaTabulka(const QString &nazevPolozky)
{
    // These two stand in the list and can be offered for export, so they must be refused here,
    // before the search below would find them.
    if (nazevPolozky == QLatin1String("versions") || nazevPolozky == QLatin1String("cis26"))
        return false;
    // An entry "DodFak" is accepted and "dodfak" is not. The sawmill flag is not consulted, so
    // "rsklad" is accepted whether the sawmill is on or off. A name outside the list ends in
    // false.
    for (const TabulkaArchivu &t : SeznamTabulek())
        if (t.tabulka == nazevPolozky)
            return true;
    return false;
}
