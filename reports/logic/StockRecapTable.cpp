/*
 * Gathers movement groups into report lines kept in a list, with a hash that maps label, account,
 * product and code to a position in that list. Each flushed accumulator goes to the line of its
 * own code, and its effect is carried to the group's opening line, so opening and closing lines
 * appear without being asked for. The sale figures of a closing record come from the movement
 * lines already written, which is why it is prepared after them. Once all groups are flushed,
 * finish() sorts the lines and derives names and unit values, and reportTable() then copies them
 * out in column order.
 */
#include "reports/logic/StockRecapTable.h"

#include "core/Rounding.h"
#include "reports/logic/StockRollBack.h"

#include <algorithm>

namespace
{
constexpr int PosledniVydej = 98;

// Ignores case, while the index keys compare exactly: labels that differ only in case stay
// separate groups but tie here.
int compareText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

bool sortedBefore(const StockRecapLine &a, const StockRecapLine &b)
{
    if (const int c = compareText(a.stredNazev, b.stredNazev))
        return c < 0;
    if (a.ucetZasob != b.ucetZasob)
        return a.ucetZasob < b.ucetZasob;
    if (const int c = compareText(a.vyrobek, b.vyrobek))
        return c < 0;
    return a.pohyb < b.pohyb;
}

bool isMovementLine(int pohyb)
{
    return pohyb != RecapOpeningCode && pohyb != RecapClosingCode;
}
} // namespace

void StockRecapLine::add(const StockRecapLine &jiny)
{
    mnoz += jiny.mnoz;
    kcProdej += jiny.kcProdej;
    kcRozdil += jiny.kcRozdil;
    kcSleva += jiny.kcSleva;
    kcSklad += jiny.kcSklad;
}

StockRecapTable::StockRecapTable(StockRecapNames nazvy) : m_nazvy(std::move(nazvy)) {}

// The centre number is not part of the key. The pointer leads into m_lines and may dangle after
// the next append.
StockRecapLine *StockRecapTable::find(const StockRecapLine &skupina, int pohyb)
{
    const auto it = m_index.constFind(Key{skupina.stredNazev, skupina.ucetZasob, skupina.vyrobek, pohyb});
    return it == m_index.constEnd() ? nullptr : &m_lines[*it];
}

StockRecapLine &StockRecapTable::findOrAppend(const StockRecapLine &skupina, int pohyb, const QString &popis)
{
    if (StockRecapLine *radek = find(skupina, pohyb))
        return *radek;
    StockRecapLine novy;
    novy.stredisko = skupina.stredisko;
    novy.stredNazev = skupina.stredNazev;
    novy.ucetZasob = skupina.ucetZasob;
    novy.vyrobek = skupina.vyrobek;
    novy.vyrNazev = skupina.vyrNazev;
    novy.pohyb = pohyb;
    novy.popis = popis;
    // The size before the append is the position the new line will get, so the index entry has to
    // be made first.
    m_index.insert(Key{novy.stredNazev, novy.ucetZasob, novy.vyrobek, pohyb}, m_lines.size());
    m_lines.append(novy);
    return m_lines.last();
}

// With a closing record of 10, a receipt of 4 and an issue of 3, the opening line receives +10, −4
// and +3 and ends at 9. The additions may come in any order, since each flush only adds its own
// share.
void StockRecapTable::flush(StockRecapLine &a)
{
    a.popis = m_nazvy.pohyb(a.pohyb);
    if (!a.vyrobek.isEmpty())
        a.vyrNazev = a.vyrobek + QStringLiteral("  ") + m_nazvy.vyrobek(a.vyrobek);
    const bool prazdnyKonec = a.pohyb == RecapClosingCode && a.mnoz == 0 && a.kcProdej.isZero() &&
                              a.kcSklad.isZero() && a.kcRozdil.isZero();
    if (prazdnyKonec && !find(a, RecapOpeningCode)) {
        a = {};
        return;
    }
    // A group known only from movements still gets its closing line here, with zero sums until a
    // closing record arrives.
    if (!find(a, RecapClosingCode))
        findOrAppend(a, RecapClosingCode, QStringLiteral("Konečný stav")).zdroj = a.zdroj;

    // Looked up only after the closing line is in place, because that append can move the lines in
    // memory.
    StockRecapLine *radek = find(a, a.pohyb);
    // The closing line takes its sale value, margin and discount afresh.
    if (radek && a.pohyb == RecapClosingCode)
        radek->kcProdej = radek->kcRozdil = radek->kcSleva = Money();
    if (!radek)
        radek = &findOrAppend(a, a.pohyb, a.popis);
    radek->zdroj = a.zdroj;
    radek->add(a);

    // This may append as well, so radek must not be used from here on.
    StockRecapLine &pocatek = findOrAppend(a, RecapOpeningCode, QStringLiteral("Počáteční stav"));
    if (isStockReceipt(a.pohyb)) {
        pocatek.mnoz -= a.mnoz;
        pocatek.kcSklad -= a.kcSklad;
    } else {
        pocatek.mnoz += a.mnoz;
        pocatek.kcSklad += a.kcSklad;
    }
    // The group fields are emptied along with the sums, so the caller has to fill in centre,
    // account and product again before the next flush.
    a = {};
}

// The record needs its label, account and product set beforehand, as they select the lines. Issues
// with a sale value of 500 and receipts with 100 give 400.
void StockRecapTable::setClosingSales(StockRecapLine &k) const
{
    k.kcProdej = k.kcRozdil = k.kcSleva = Money();
    for (const StockRecapLine &r : m_lines) {
        if (!isMovementLine(r.pohyb) || r.stredNazev != k.stredNazev || r.ucetZasob != k.ucetZasob ||
            r.vyrobek != k.vyrobek)
            continue;
        const int znamenko = isStockReceipt(r.pohyb) ? -1 : 1;
        k.kcProdej += r.kcProdej * znamenko;
        k.kcRozdil += r.kcRozdil * znamenko;
        k.kcSleva += r.kcSleva * znamenko;
    }
}

void StockRecapTable::finish()
{
    std::stable_sort(m_lines.begin(), m_lines.end(), sortedBefore);
    // Sorting has moved the lines, so the stored positions are stale and are rebuilt in the loop
    // below.
    m_index.clear();
    std::optional<int> predchoziUcet;
    QString nazevUctu;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        StockRecapLine &r = m_lines[i];
        m_index.insert(Key{r.stredNazev, r.ucetZasob, r.vyrobek, r.pohyb}, i);
        // The name is fetched only when the account changes from the line before. The empty
        // optional makes the first line fetch it too, even for account 0.
        if (m_nazvy.ucetZasob && predchoziUcet != r.ucetZasob) {
            nazevUctu = m_nazvy.ucetZasob(r.ucetZasob);
            predchoziUcet = r.ucetZasob;
        }
        r.uzasNazev = m_nazvy.ucetZasob ? nazevUctu : QString();
        // Rounding before the zero test keeps a tiny floating-point remainder from acting as
        // divisor and producing a huge unit value.
        const long double mnoz = RoundTo(r.mnoz, DesetinyMnozstvi);
        // Issue lines are valued at sale, all others, opening and closing included, at stock
        // value. An issue of 4 sold for 500 gives 125.
        const bool prodej = r.pohyb >= 50 && r.pohyb <= PosledniVydej;
        const Money hodnota = prodej ? r.kcProdej : r.kcSklad;
        r.kcRabat = mnoz == 0 ? Money() : Money::fromLongDouble(RoundTo(hodnota.toLongDouble() / mnoz, DesetinyCastky));
    }
}

QStringList stockRecapColumns()
{
    return {QStringLiteral("STREDISKO"), QStringLiteral("POHYB"),     QStringLiteral("POPIS"),
            QStringLiteral("MNOZ"),      QStringLiteral("KC_PRODEJ"), QStringLiteral("KC_ROZDIL"),
            QStringLiteral("KC_SLEVA"),  QStringLiteral("KC_SKLAD"),  QStringLiteral("KC_Rabat"),
            QStringLiteral("ucet_zasob"), QStringLiteral("StredNazev"), QStringLiteral("vyrobek"),
            QStringLiteral("VyrNazev"),  QStringLiteral("Uzas_Nazev"), QStringLiteral("zdroj")};
}

// The values must follow the order of stockRecapColumns(), since a row carries no column names of
// its own.
ReportTable StockRecapTable::reportTable() const
{
    ReportTable tabulka(stockRecapColumns());
    for (const StockRecapLine &r : m_lines)
        tabulka.appendRow({QString::number(r.stredisko), r.pohyb, r.popis, r.mnoz, QVariant::fromValue(r.kcProdej),
                           QVariant::fromValue(r.kcRozdil), QVariant::fromValue(r.kcSleva),
                           QVariant::fromValue(r.kcSklad), QVariant::fromValue(r.kcRabat), r.ucetZasob, r.stredNazev,
                           r.vyrobek, r.vyrNazev, r.uzasNazev, r.zdroj});
    return tabulka;
}
