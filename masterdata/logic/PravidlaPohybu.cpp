/*
 * Supplies the fixed choices of three combo boxes, converts between a box's text and its stored
 * one-character value, and checks a movement type before saving. The leading character of an item
 * is the stored value, so HodnotaPolozky cuts it off the text and PolozkaHodnoty searches for it
 * to find the position again. KontrolaVetyCis09 uses the same search for the boxes and looks up
 * the other references in their code lists.
 */
#include "masterdata/logic/PravidlaPohybu.h"

#include "core/Cisla.h"
#include "db/Vyhledavani.h"

#include <algorithm>

namespace
{
bool jeNula(const QString &hodnota)
{
    return CzechNumberText::wholeNumber(hodnota) == 0;
}

// A box's value stands for no item when it is 0 (or empty).
bool zadnaPolozka(const QString &hodnota)
{
    const QString kod = hodnota.trimmed();
    return kod.isEmpty() || kod == QLatin1String("0");
}

// The first item that begins with the value; -1 when none does.
int polozkaZacinajici(const QStringList &polozky, const QString &hodnota)
{
    const QString kod = hodnota.trimmed();
    // The whole trimmed value is compared with one character of the item, so "12" matches nothing
    // even when an item begins with 1.
    for (qsizetype i = 0; i < polozky.size(); ++i)
        if (polozky.at(i).left(1) == kod)
            return static_cast<int>(i);
    return -1;
}

// A box's value is valid when it stands for no item or an item begins with it.
bool platnaPolozka(const QStringList &polozky, const QString &hodnota)
{
    return zadnaPolozka(hodnota) || polozkaZacinajici(polozky, hodnota) >= 0;
}

// A code that is not 0 must exist in the list.
bool chybiVCiselniku(int ciselnik, const QString &kod)
{
    // The zero test comes first, so a reference left at 0 is accepted without a query.
    return !jeNula(kod) && !ExistujeKodCiselniku(ciselnik, OcistiCislo(kod));
}
} // namespace

const QStringList &DruhyPrijmu()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The wording after the digit can change freely, but a changed digit would give stored
    // rows another meaning.
    static const QStringList polozky{
        QStringLiteral("1 - Zboží - nákupní cena"),    QStringLiteral("2 - Zboží - výrobní cena"),
        QStringLiteral("3 - Materiál - nákupní cena"), QStringLiteral("4 - Výrobek včetně vlastních nákladů"),
        QStringLiteral("5 - Nákup v cizí měně"),       QStringLiteral("6 - Přetřídění")};
    return polozky;
}

const QStringList &DruhyVydeje()
{
    static const QStringList polozky{QStringLiteral("1 - Prodejní cena včetně DPH"),
                                     QStringLiteral("2 - Prodejní cena bez DPH"),
                                     QStringLiteral("3 - Výdej bez daňového dokladu"),
                                     QStringLiteral("4 - Výdej do výroby"),
                                     QStringLiteral("5 - Výdej do spotřeby"),
                                     QStringLiteral("6 - Převod mezi sklady"),
                                     QStringLiteral("7 - Převod se změnou výrobku"),
                                     QStringLiteral("8 - Prodej s přenesením daň.povinnosti")};
    return polozky;
}

const QStringList &TypyDokladu()
{
    // The digits jump from 4 to 9, so a value is not a position: "9" is found at index 4. Code
    // must go through PolozkaHodnoty instead of calculating the index.
    static const QStringList polozky{QStringLiteral("1 - Splatnost"), QStringLiteral("2 - Bez splatnosti"),
                                     QStringLiteral("3 - Zálohová faktura"), QStringLiteral("4 - Dobropis"),
                                     QStringLiteral("9 - Příjem z pilnice")};
    return polozky;
}

int PolozkaHodnoty(const QStringList &polozky, const QString &hodnota)
{
    if (zadnaPolozka(hodnota))
        return -1;
    // An unknown value gives -1 from the search and is raised to 0, the first item. For example,
    // "7" in TypyDokladu shows "1 - Splatnost", while "0" has already returned -1 for an empty
    // box.
    return std::max(polozkaZacinajici(polozky, hodnota), 0);
}

QString HodnotaPolozky(const QString &text)
{
    // "3 - Materiál - nákupní cena" gives "3"; a text of spaces counts as empty and gives "0".
    const QString oriznuty = text.trimmed();
    return oriznuty.isEmpty() ? QStringLiteral("0") : oriznuty.left(1);
}

// Returns at the first failure, so one message is shown at a time; the code itself is tested only
// for a new row.
ChybaPohybu KontrolaVetyCis09(TTypAkce akce, const TCiselnik09 &veta)
{
    if (akce == AkceNew) {
        if (veta.kod.trimmed().isEmpty())
            return {QStringLiteral("Zadejte pohyb!"), PolePohybu::Kod};
        if (ExistujeKodCiselniku(CiselnikPohybu, veta.kod))
            return {QStringLiteral("Zadený pohyb již existuje!"), PolePohybu::Kod};
    }
    if (veta.obsah.trimmed().isEmpty())
        return {QStringLiteral("Zadejte název!"), PolePohybu::Obsah};
    // The box values are strict here: a value that no item begins with is refused, although
    // PolozkaHodnoty would display the first item for it.
    if (!platnaPolozka(DruhyPrijmu(), veta.prijem))
        return {QStringLiteral("Zadejte platný druh příjmu!"), PolePohybu::Prijem};
    if (!platnaPolozka(DruhyVydeje(), veta.vydej))
        return {QStringLiteral("Zadejte platný druh výdaje!"), PolePohybu::Vydej};
    if (!platnaPolozka(TypyDokladu(), veta.typ))
        return {QStringLiteral("Zadejte platný typ dokladu!"), PolePohybu::Typ};
    if (chybiVCiselniku(CiselnikPohybu, veta.pohyb_realizace))
        return {QStringLiteral("Zadaný pohyb neexistuje!"), PolePohybu::PohybRealizace};
    if (chybiVCiselniku(CiselnikPohybu, veta.pohyb_prevod))
        return {QStringLiteral("Zadaný pohyb neexistuje!"), PolePohybu::PohybPrevod};
    // This reference is looked up in list 4, unlike the movement fields around it, which refer
    // back to list 9 itself.
    if (chybiVCiselniku(CiselnikDruhuSpotreby, veta.druh))
        return {QStringLiteral("Zadejte platný druh spotřeby!"), PolePohybu::Druh};
    if (chybiVCiselniku(CiselnikPohybu, veta.pohyb_prijem))
        return {QStringLiteral("Zadaný pohyb neexistuje!"), PolePohybu::PohybPrijem};
    return {};
}
