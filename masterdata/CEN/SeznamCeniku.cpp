/*
 * Turns the price list filter into what the list window needs: the query with its columns and
 * order, the caption, and the text kept in the settings. Two fixed tables, for group and kind,
 * link each menu key with the column value and the caption suffix, and najdiVolbu serves the
 * reading of settings, the caption and the condition alike. dotazCeniku puts the query together
 * and takes its condition from podminkaCeniku. Nothing changes between calls, so the result
 * depends on the filter and the dialect alone.
 */
#include "masterdata/CEN/SeznamCeniku.h"

#include "db/Dialect.h"
#include "db/Tabulky.h"
#include "core/NumberMask.h"
#include "services/PriceListJoin.h"

#include <QStringList>

namespace
{
const QString MaskaCastkySeznamu = QStringLiteral("### ### ##0.00");
const QString MaskaSazbySeznamu = QStringLiteral("##0.00");
const QString MaskaMnozstviSeznamu = QStringLiteral("### ### ##0.000");

// One menu choice. The key is held as a reference, so the constant it refers to has to outlive the
// table.
struct PolozkaMenuCeniku {
    const QString &klic;
    QString hodnota; // the column value the item filters on
    QString pripona; // the caption suffix
};

const std::vector<PolozkaMenuCeniku> &skupinyCeniku()
{
    // Built at the first call and kept, so the pointers that najdiVolbu returns into it stay
    // valid.
    static const std::vector<PolozkaMenuCeniku> polozky = {
        {KlicCeniku::DodavatelskyCenik, QStringLiteral("D"), QStringLiteral(" - dodavatelský ceník")},
        {KlicCeniku::VlastniCenik, QStringLiteral("V"), QStringLiteral(" - vlastní ceník")},
        {KlicCeniku::SlevaPrirazka, QStringLiteral("S"), QStringLiteral(" - sleva/přirážka")}};
    return polozky;
}

const std::vector<PolozkaMenuCeniku> &druhyCeniku()
{
    // The values belong to the column druh. S and V occur in the group table as well, with another
    // meaning, so the two tables must not be exchanged.
    static const std::vector<PolozkaMenuCeniku> polozky = {
        {KlicCeniku::SkladovePolozky, QStringLiteral("S"), QStringLiteral(" - skladové položky")},
        {KlicCeniku::VykonovePolozky, QStringLiteral("V"), QStringLiteral(" - výkonové položky")},
        {KlicCeniku::ProcentniSlevy, QStringLiteral("%"), QStringLiteral(" - % slevy/přirážky")},
        {KlicCeniku::CastkoveSlevy, QStringLiteral("K"), QStringLiteral(" - částka slevy/přirážky")}};
    return polozky;
}

// Returns null for a key that is not in the table. The callers take that as no choice, so an
// unknown key neither filters nor adds to the caption.
const PolozkaMenuCeniku *najdiVolbu(const std::vector<PolozkaMenuCeniku> &polozky, const QString &klic)
{
    for (const PolozkaMenuCeniku &polozka : polozky)
        if (polozka.klic == klic)
            return &polozka;
    return nullptr;
}

SloupecSeznamu sloupecCeniku(const char *pole, const QString &titulek, Qt::Alignment zarovnani = {},
                             std::function<QString(const QVariant &)> text = {})
{
    // An alignment left out is zero and tests as false, which makes the column left-aligned.
    return {QString::fromLatin1(pole), titulek,
            zarovnani ? zarovnani : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter), std::move(text)};
}

std::function<QString(const QVariant &)> castkaCeniku()
{
    return [](const QVariant &v) { return NumberMask::format(Money::fromSql(v), MaskaCastkySeznamu); };
}

std::function<QString(const QVariant &)> cisloCeniku(const QString &maska)
{
    return [maska](const QVariant &v) {
        // Null gives an empty cell, for example the quantity of an item without a stock card.
        return v.isNull() ? QString() : NumberMask::format(static_cast<long double>(v.toDouble()), maska);
    };
}

QString priznakCeniku(const QVariant &v)
{
    // A null converts to 0, so an item whose flag was never filled shows no mark, the same as a
    // stored 0.
    return v.toInt() != 0 ? QStringLiteral("X") : QString();
}
} // namespace

// Takes over only values it knows, so a damaged or outdated setting leaves the default of the
// filter in place. A sort other than name or supplier also keeps the default.
FiltrCeniku filtrZNastaveni(const QString &trideni, const QString &skupina, const QString &druh)
{
    FiltrCeniku filtr;
    if (trideni == KlicCeniku::Nazev || trideni == KlicCeniku::Dodavatel)
        filtr.trideni = trideni;
    if (najdiVolbu(skupinyCeniku(), skupina))
        filtr.skupina = skupina;
    if (najdiVolbu(druhyCeniku(), druh))
        filtr.druh = druh;
    return filtr;
}

QString polozkyNastaveni(const FiltrCeniku &filtr)
{
    // Writes just the three choices that filtrZNastaveni reads back; the manufacturer, the
    // searched text and the run-out choice are not included.
    return QStringLiteral("trideni:") + filtr.trideni + QStringLiteral(";skupina:") + filtr.skupina +
           QStringLiteral(";druh:") + filtr.druh + u';';
}

QString titulekCeniku(const FiltrCeniku &filtr)
{
    QString titulek = QStringLiteral("Ceník");
    // The suffixes follow in a fixed order. Own price list, stock items and no run-out items
    // together give "Ceník - vlastní ceník - skladové položky - bez výběhových".
    if (const PolozkaMenuCeniku *skupina = najdiVolbu(skupinyCeniku(), filtr.skupina))
        titulek += skupina->pripona;
    if (const PolozkaMenuCeniku *druh = najdiVolbu(druhyCeniku(), filtr.druh))
        titulek += druh->pripona;
    if (filtr.vybeh == KlicCeniku::VcetneVybehovych)
        titulek += QStringLiteral(" - včetně výběhových");
    else if (filtr.vybeh == KlicCeniku::BezVybehovych)
        titulek += QStringLiteral(" - bez výběhových");
    return titulek;
}

// Each condition with a placeholder adds its value in the same step, because values are matched to
// the question marks by order. Own price list with stock items gives "skupina = ? and druh = ?"
// with the values V and S. A new condition has to keep the two lists in step.
SqlPodminka podminkaCeniku(const FiltrCeniku &filtr, const Dialect &dialect)
{
    QStringList casti;
    QVariantList hodnoty;
    if (!filtr.vyrobce.isEmpty()) {
        casti << QStringLiteral("vyrobce = ?");
        hodnoty << filtr.vyrobce;
    }
    if (const PolozkaMenuCeniku *skupina = najdiVolbu(skupinyCeniku(), filtr.skupina)) {
        casti << QStringLiteral("skupina = ?");
        // The value bound is the one stored in the column, not the menu key.
        hodnoty << skupina->hodnota;
    }
    if (const PolozkaMenuCeniku *druh = najdiVolbu(druhyCeniku(), filtr.druh)) {
        casti << QStringLiteral("druh = ?");
        hodnoty << druh->hodnota;
    }
    if (!filtr.hledany.isEmpty()) {
        const bool nazev = filtr.trideni == KlicCeniku::Nazev;
        // The search goes over the column the list is sorted by: name, supplier, or the
        // designation for any other sort.
        const QString &sloupecHledani = nazev                                    ? KlicCeniku::Nazev
                                        : filtr.trideni == KlicCeniku::Dodavatel ? KlicCeniku::Dodavatel
                                                                                 : KlicCeniku::Oznaceni;
        casti << dialect.likeFolded(sloupecHledani);
        // Searching anywhere in the text works for the name only; for the other two columns
        // kdekoliv has no effect and the text has to match from the start.
        hodnoty << (nazev && filtr.kdekoliv ? likeContains(filtr.hledany) : likeStartsWith(filtr.hledany));
    }
    // An item with a null flag counts as not run-out; a plain vybeh = 0 would drop it from the
    // list. The choice that includes run-out items needs no condition and shows in the caption
    // alone.
    if (filtr.vybeh == KlicCeniku::BezVybehovych)
        casti << QStringLiteral("coalesce(vybeh, 0) = 0");
    // With no condition the text is empty and the value list too.
    return {casti.join(QStringLiteral(" and ")), hodnoty};
}

DotazSeznamu dotazCeniku(const FiltrCeniku &filtr, const Dialect &dialect)
{
    const Qt::Alignment stred = Qt::AlignCenter;
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    // An item once per stock card, or once without one.
    const auto seSkladem = [](const QString &pripojeniSkladu) {
        // The join is wrapped as one table, so the condition and the order can use plain column
        // names. The card's id is named sklid to keep it apart from the columns of cen.*.
        return QStringLiteral("(select cen.*, skl.mnoz, skl.id as sklid from ") + Tab_cenik +
               QStringLiteral(" cen") + pripojeniSkladu + QStringLiteral(") seznam");
    };
    // The rows and the count share this join condition and so agree: an item with three stock
    // cards makes three rows and also counts as three.
    const QString kartaPolozky = priceListJoin(QStringLiteral("cen"), QStringLiteral("skl"));
    dotaz.tabulka = seSkladem(dialect.leftJoinPerRow(Tab_sklad, QStringLiteral("skl"),
                                                     QStringLiteral("skl.mnoz, skl.id"), kartaPolozky));
    // A count keeps no order, so the planner may join the cards as it likes
    // (on PostgreSQL a hash join, many times faster than a lookup per item).
    dotaz.tabulkaPoctu = seSkladem(Dialect::leftJoin(Tab_sklad, QStringLiteral("skl"), kartaPolozky));
    // Each field named here has to come out of the inner select: mnoz is the quantity on the stock
    // card, the others come from the price list.
    dotaz.sloupce = {
        sloupecCeniku("vyrobce", QStringLiteral("Výrobce")),
        sloupecCeniku("cvyr", QStringLiteral("Označení")),
        sloupecCeniku("nvyr", QStringLiteral("Název")),
        sloupecCeniku("skupina", QStringLiteral("Skupina"), stred),
        sloupecCeniku("druh", QStringLiteral("Druh"), stred),
        sloupecCeniku("mj", QStringLiteral("MJ")),
        sloupecCeniku("dph", QStringLiteral("DPH"), vpravo, cisloCeniku(MaskaSazbySeznamu)),
        sloupecCeniku("kc_prodej", QStringLiteral("Cena prodej"), vpravo, castkaCeniku()),
        sloupecCeniku("cena1", QStringLiteral("Skupina 1"), vpravo, castkaCeniku()),
        sloupecCeniku("cena2", QStringLiteral("Skupina 2"), vpravo, castkaCeniku()),
        sloupecCeniku("cena3", QStringLiteral("Skupina 3"), vpravo, castkaCeniku()),
        sloupecCeniku("cena4", QStringLiteral("Skupina 4"), vpravo, castkaCeniku()),
        sloupecCeniku("cena5", QStringLiteral("Skupina 5"), vpravo, castkaCeniku()),
        sloupecCeniku("dodavatel", QStringLiteral("Dodavatel")),
        sloupecCeniku("uj", QStringLiteral("UJ")),
        sloupecCeniku("spdan", QStringLiteral("Spotřební daň"), vpravo, cisloCeniku(MaskaSazbySeznamu)),
        sloupecCeniku("kalk", QStringLiteral("Kalkulační položka")),
        sloupecCeniku("kc_nakup", QStringLiteral("Cena nákup"), vpravo, castkaCeniku()),
        sloupecCeniku("kc_vyrob", QStringLiteral("Cena výroba"), vpravo, castkaCeniku()),
        sloupecCeniku("rabat", QStringLiteral("Marže"), vpravo, cisloCeniku(MaskaSazbySeznamu)),
        sloupecCeniku("koeficient", QStringLiteral("Koeficient"), vpravo,
                      cisloCeniku(QStringLiteral("### ### ##0.00000"))),
        sloupecCeniku("hmotnost", QStringLiteral("Hmotnost"), vpravo, cisloCeniku(MaskaMnozstviSeznamu)),
        sloupecCeniku("odpad", QStringLiteral("Odpad"), vpravo, cisloCeniku(MaskaCastkySeznamu)),
        sloupecCeniku("mnoz", QStringLiteral("Na skladě"), vpravo, cisloCeniku(MaskaMnozstviSeznamu)),
        sloupecCeniku("vybeh", QStringLiteral("Výběh"), stred, priznakCeniku),
        sloupecCeniku("zvykon", QStringLiteral("Ztr. výkon"), vpravo, cisloCeniku(QStringLiteral("#0.00"))),
        sloupecCeniku("vvykon", QStringLiteral("Vyz. výkon"), vpravo, cisloCeniku(QStringLiteral("#0.00"))),
        sloupecCeniku("fproud", QStringLiteral("3f. proud"), vpravo, cisloCeniku(QStringLiteral("#0.00")))};
    dotaz.podminka = podminkaCeniku(filtr, dialect);
    // Ends every order below, so that the rows of one item with several cards, say 7 and 12, keep
    // a fixed sequence between loads.
    const QString sklad = QStringLiteral("sklid");
    // The name alone is sorted by the dialect's Czech order; the supplier and the designation sort
    // as plain columns. An unknown sort falls to the last branch, the designation, the same column
    // that podminkaCeniku then searches.
    if (filtr.trideni == KlicCeniku::Nazev)
        dotaz.razeni = {dialect.czechOrder(KlicCeniku::Nazev), KlicCeniku::Oznaceni,
                        QStringLiteral("vyrobce"), sklad};
    else if (filtr.trideni == KlicCeniku::Dodavatel)
        dotaz.razeni = {KlicCeniku::Dodavatel, KlicCeniku::Oznaceni, QStringLiteral("vyrobce"), sklad};
    else
        dotaz.razeni = {KlicCeniku::Oznaceni, QStringLiteral("vyrobce"), sklad};
    return dotaz;
}
