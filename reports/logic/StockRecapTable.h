#pragma once

#include "core/Money.h"
#include "output/ReportData.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// The lines of the stock movement recapitulation: per group (centre label,
// stock account, product) an opening line (code 1), one line per movement
// code and a closing line (code 99).

inline constexpr int RecapOpeningCode = 1;
inline constexpr int RecapClosingCode = 99;

// One line, also the working record that sums a movement group before it is
// written (the accumulator).
struct StockRecapLine {
    int stredisko = 0; // centre number of the pass; 0 for the whole firm
    int pohyb = 0;
    QString popis;
    int ucetZasob = 0;
    QString stredNazev;
    QString vyrobek;
    QString vyrNazev;
    double mnoz = 0;
    Money kcProdej;
    Money kcRozdil;
    Money kcSleva;
    Money kcSklad;
    QString zdroj;
    // Filled when the table is finished.
    Money kcRabat;
    QString uzasNazev;

    // Adds the five sums of another record.
    void add(const StockRecapLine &jiny);
};

// The names the lines take (code lists 9 and 4, the calculation items).
struct StockRecapNames {
    std::function<QString(int pohyb)> pohyb;
    std::function<QString(const QString &kalkulace)> vyrobek;
    std::function<QString(int ucet)> ucetZasob; // empty: lines keep no account name
};

class StockRecapTable
{
public:
    explicit StockRecapTable(StockRecapNames nazvy);

    // Writes the accumulator into its group's lines and clears it. A
    // receipt (code below 50) lowers the opening line, an issue raises it,
    // so that opening = closing − receipts + issues. A closing record of
    // nothing for a group without an opening line is left out.
    void flush(StockRecapLine &akumulator);
    // The closing record's sale value, margin and discount: the signed sums
    // of the group's movement lines written so far (issues added, receipts
    // taken away).
    void setClosingSales(StockRecapLine &konecny) const;
    // Sorts by centre label, account, product and code (case ignored), and
    // fills the account names and the values per unit.
    void finish();

    const QList<StockRecapLine> &lines() const { return m_lines; }
    ReportTable reportTable() const;

private:
    struct Key {
        QString stredNazev;
        int ucetZasob;
        QString vyrobek;
        int pohyb;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &klic, size_t seed) { return qHashMulti(seed, klic.stredNazev, klic.ucetZasob, klic.vyrobek, klic.pohyb); }

    StockRecapLine *find(const StockRecapLine &skupina, int pohyb);
    StockRecapLine &findOrAppend(const StockRecapLine &skupina, int pohyb, const QString &popis);

    StockRecapNames m_nazvy;
    QList<StockRecapLine> m_lines;
    QHash<Key, qsizetype> m_index;
};

// The report columns of a line, in the order of the report table.
QStringList stockRecapColumns();
