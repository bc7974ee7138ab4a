/*
 * Decides whether typed parameter values may be kept and whether a save may go ahead.
 * PotvrzeniHodnoty picks a rule by key and returns either the value to keep, possibly rewritten,
 * or the typed value with a message. ZkontrolujUlozeni looks at the period and the grid as a whole
 * but does not repeat the rules for single values, so those have to be applied when a value is
 * confirmed.
 */
#include "admin/logic/PravidlaParametru.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Vyhledavani.h"

namespace
{
constexpr int CiselnikBank = 7;
constexpr int CiselnikUctuZasob = 4;
constexpr int DelkaCislaDavky = 3;
constexpr int DelkaDatumuDavky = 10;


// The leading characters of the text that pass, at most `nejvice` of them.
QString uvodniZnaky(const QString &text, int nejvice, bool (*projde)(QChar))
{
    // The size test stands first because text.at must not be called past the end. With a limit of
    // 3, "12345" gives "123".
    qsizetype delka = 0;
    while (delka < text.size() && delka < nejvice && projde(text.at(delka)))
        ++delka;
    return text.left(delka);
}

PotvrzeniParametru cisloFaktury(const QString &hodnota)
{
    // The cleaned text is both tested and returned, so the number kept is the one looked up among
    // the invoices.
    const QString cislo = OcistiCislo(hodnota);
    int cele = 0;
    try {
        cele = TextNaCele(cislo);
    } catch (const VelorError &chyba) {
        // A number that is no whole number is refused in the reader's words.
        return {hodnota, chyba.zprava()};
    }
    if (ExistujeCisloFaktury(cele))
        return {hodnota, QStringLiteral("Zadané číslo již existuje!")};
    return {cislo, {}};
}

PotvrzeniParametru zaokrouhleni(const QString &hodnota)
{
    // Text that cannot be read gives an empty optional, which equals neither amount, so it ends as
    // "100", just as 70 does.
    const std::optional<Money> cislo = CzechNumberText::parse(OcistiCislo(hodnota));
    if (cislo == Money())
        return {QStringLiteral("0"), {}};
    if (cislo == Money::fromWhole(50))
        return {QStringLiteral("50"), {}};
    return {QStringLiteral("100"), {}};
}

// "UEKOR 7 5.3.2018" becomes "UEKOR 007 5.3.2018"; another variant stays as typed.
PotvrzeniParametru davkaPrevodu(const QString &hodnota)
{
    // For "uekor 7 5.3.2018" varianta is "UEKOR", zbytek "7 5.3.2018", cislo "7" and datumText
    // "5.3.2018". No space is needed after the variant: "UEKOR7 5.3.2018" gives the same result.
    const QString text = hodnota.trimmed().toUpper();
    const QString varianta = text.left(5);
    if (varianta != QLatin1String("UEKOR") && varianta != QLatin1String("DARER"))
        return {hodnota, {}};
    const QString zbytek = text.mid(varianta.size()).trimmed();
    const QString cislo = uvodniZnaky(zbytek, DelkaCislaDavky, JeCislice);
    if (cislo.isEmpty())
        return {hodnota, QStringLiteral("Chybí číslo dávky!")};
    // Ten characters hold a full "05.03.2018". Reading stops at the first character that is
    // neither a digit nor a dot, and what follows the date is dropped from the kept value.
    const QString datumText = uvodniZnaky(zbytek.mid(cislo.size()).trimmed(), DelkaDatumuDavky,
                                          [](QChar znak) { return JeCislice(znak) || znak == u'.'; });
    const QDate datum = PrectiDatum(datumText);
    if (!datum.isValid())
        return {hodnota, QStringLiteral("Chybí číslo dávky, nebo je chybné datum poslední dávky!")};
    return {varianta + u' ' + cislo.rightJustified(DelkaCislaDavky, u'0') + u' ' + DatumText(datum), {}};
}

// The index of the key's row, -1 when the grid lacks it.
int indexKlice(const std::vector<RadekParametru> &radky, const QString &kod)
{
    // The comparison is exact, including case, and the first match wins.
    for (size_t i = 0; i < radky.size(); ++i)
        if (radky[i].kod == kod)
            return static_cast<int>(i);
    return -1;
}

// The word may stand anywhere in the value and in any case, so "Ano" counts as well as "ano".
bool obsahujeAno(const QString &hodnota)
{
    return hodnota.contains(QLatin1String("ano"), Qt::CaseInsensitive);
}
} // namespace

PotvrzeniParametru PotvrzeniHodnoty(const QString &kod, const QString &hodnota)
{
    // The key is matched without regard to case and outer spaces, so " banka " follows the BANKA
    // rule.
    const QString klic = kod.trimmed().toUpper();
    if (klic == QLatin1String("CISFA"))
        return cisloFaktury(hodnota);
    if (klic == QLatin1String("BANKA")) {
        if (!ExistujeKodCiselniku(CiselnikBank, hodnota))
            return {hodnota, QStringLiteral("Zadejte existující banku!")};
        return {hodnota, {}};
    }
    if (klic == QLatin1String("UCET_ZASOB")) {
        if (!ExistujeKodCiselniku(CiselnikUctuZasob, hodnota))
            return {hodnota, QStringLiteral("Zadejte existující účet zásob!")};
        return {hodnota, {}};
    }
    if (klic == QLatin1String("ZAOKROUHLENI"))
        return zaokrouhleni(hodnota);
    // Only "s" or "S" gives "S"; any other text, the empty one included, becomes "C".
    if (klic == QLatin1String("NABIDKA"))
        return {hodnota.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 ? QStringLiteral("S")
                                                                                        : QStringLiteral("C"),
                {}};
    if (klic == QLatin1String("UEPREVOD"))
        return davkaPrevodu(hodnota);
    return {hodnota, {}};
}

QString KontrolaObdobi(const QString &nactene, const QString &zadane)
{
    // The period as loaded passes without a check, so a stored value that is no period does not
    // block saving other parameters.
    if (zadane == nactene)
        return {};
    bool platne = false;
    try {
        platne = PlatneObdobi(zadane);
    } catch (const VelorError &) {
        // A part that is no whole number makes no period.
        platne = false;
    }
    return platne ? QString() : QStringLiteral("Zadejte platné období!");
}

KontrolaUlozeni ZkontrolujUlozeni(const QString &obdobiNactene, const QString &obdobi, bool zmeneno,
                                  bool rezimObdobi, const std::vector<RadekParametru> &radky)
{
    KontrolaUlozeni vysledek;
    // A wrong period is reported before the grid is looked at, with radek left at -1.
    vysledek.chyba = KontrolaObdobi(obdobiNactene, obdobi);
    if (!vysledek.chyba.isEmpty())
        return vysledek;
    // Here ulozit is false and chyba empty: the caller has nothing to save, which is not a
    // refusal.
    if (!zmeneno && obdobi == obdobiNactene)
        return vysledek;
    if (!rezimObdobi) {
        // The first empty required row in grid order ends the check, and its index tells the
        // caller which row to show.
        for (size_t i = 0; i < radky.size(); ++i) {
            const RadekParametru &radek = radky[i];
            const bool povinny = radek.kod == QLatin1String("ICO") || radek.kod == QLatin1String("NAZEV1") ||
                                 radek.kod == QLatin1String("MESTO");
            if (povinny && radek.hodnota.trimmed().isEmpty())
                return {false, QStringLiteral("Zadejte položku!"), static_cast<int>(i)};
        }
        const int sklad = indexKlice(radky, QStringLiteral("SKLAD_KUL"));
        const int pila = indexKlice(radky, QStringLiteral("MENU_PILA"));
        // A key missing from the grid counts as not switched on. Without SKLAD_KUL the rule is
        // met; with SKLAD_KUL on, a missing MENU_PILA is refused just like one that is off.
        const auto ano = [&radky](int index) { return index >= 0 && obsahujeAno(radky[index].hodnota); };
        if (ano(sklad) && !ano(pila))
            return {false, QStringLiteral("Je zapnut sklad kulatiny, musí být i Menu-pila!"), pila};
    }
    vysledek.ulozit = true;
    return vysledek;
}
