/*
 * Reads the enabled menu rows and folds the flat list into a tree of headers and entries.
 * reportMenuTree keeps no order of its own: it depends on the sorting done by reportMenuRows.
 */
#include "reports/logic/ReportMenuTree.h"

#include "db/Sql.h"
#include "db/Tabulky.h"

namespace
{
// The widths of the menu's text fields; longer texts are cut to them.
constexpr int SirkaKodu = 20;
constexpr int SirkaNazvu = 60;

// Blanks are trimmed before the cut, so they do not use up the width.
QString textPole(const QVariant &hodnota, int sirka)
{
    return hodnota.toString().trimmed().left(sirka);
}
} // namespace

QList<ReportMenuRow> reportMenuRows(const QSqlDatabase &db)
{
    // Position 0 sorts first within its group, which puts the header ahead of its entries.
    QSqlQuery dotaz = Sql::exec(db,
                                QStringLiteral("select skupina, por_skup, kod, nazev, por_det, expand, volani from ") +
                                    Tab_cis17 + QStringLiteral(" where zapnuto = ? order by por_skup, por_det, id"),
                                {1});
    QList<ReportMenuRow> radky;
    while (dotaz.next())
        radky.append({textPole(dotaz.value(0), SirkaKodu), dotaz.value(1).toInt(), textPole(dotaz.value(2), SirkaKodu),
                      textPole(dotaz.value(3), SirkaNazvu), dotaz.value(4).toInt(), dotaz.value(5).toInt() != 0,
                      textPole(dotaz.value(6), SirkaKodu)});
    return radky;
}

QList<ReportMenuNode> reportMenuTree(const QList<ReportMenuRow> &radky)
{
    QList<ReportMenuNode> koren;
    // An index and not a pointer, because appending to the list may move its elements.
    qsizetype skupina = -1; // the current group header among the root's children
    for (const ReportMenuRow &radek : radky) {
        ReportMenuNode uzel{radek.nazev, radek.kod, radek.volani, radek.porDet == 0, radek.expand, {}};
        if (uzel.skupina) {
            koren.append(uzel);
            skupina = koren.size() - 1;
        } else if (skupina < 0) {
            koren.append(uzel);
        } else {
            // Entries go to the latest header, whatever their own porSkup says. Positions 0, 1, 2,
            // 0, 1 give two headers, with two entries and one.
            koren[skupina].polozky.append(uzel);
        }
    }
    return koren;
}
