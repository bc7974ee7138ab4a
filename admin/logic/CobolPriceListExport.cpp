/*
 * Exports the price list and the calculations as fixed-width text. Both public exports run through
 * the exportuj template, which reads the table in order, has a line function format each record
 * and commits the file at the end. The line functions define the layout, and cisloProCobol
 * supplies their decimal numbers.
 */
#include "admin/logic/CobolPriceListExport.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/FixedWidth.h"
#include "output/TransferFile.h"
#include "records/RecordStore.h"
#include "records/TCenik.h"
#include "records/TKalkulace.h"

#include <QSqlRecord>
#include <cmath>

namespace
{
constexpr auto L = FieldAlignment::Left;
constexpr auto R = FieldAlignment::Right;

// A number given in units of its last decimal place, with a point.
QString zJednotek(qint64 jednotky, int decimals)
{
    return CisloTextZJednotek(jednotky, decimals, false).replace(u',', u'.');
}

QString mezery(int pocet)
{
    return QString(pocet, u' ');
}

// The fields joined without separators.
QString radek(const QList<FixedWidthField> &pole)
{
    return fixedWidthLine(pole, QString());
}

// The record type and its line function are the only things that differ between the exports. One
// record object is refilled for each row, and the file is committed only after the last line, so
// an exception on the way skips the commit.
template <class Veta>
int exportuj(const QString &soubor, const QString &tabulka, const QString &poradi,
             QString (*radekVety)(const Veta &))
{
    TransferFileWriter vystup(soubor);
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select * from ") + tabulka + QStringLiteral(" order by ") + poradi);
    int radku = 0;
    Veta veta;
    while (dotaz.next()) {
        veta.NactiPole(dotaz.record());
        vystup.writeLine(radekVety(veta));
        ++radku;
    }
    vystup.commit();
    return radku;
}
} // namespace

QString cisloProCobol(Money value, int decimals)
{
    // Ten-thousandths per unit of the last decimal place, for 0 to 4 decimals.
    static constexpr qint64 Podil[] = {10000, 1000, 100, 10, 1};
    // Rounding comes first, so the division leaves no remainder. For 1234.5 with 2 decimals,
    // 12345000 ten-thousandths divided by 100 give 123450, written as "1234.50". The table limits
    // decimals to 0 to 4.
    return zJednotek(value.rounded(decimals).raw() / Podil[decimals], decimals);
}

QString cisloProCobol(double value, int decimals)
{
    // The scaled value is rounded to the nearest integer because a binary fraction can fall just
    // short: 0.29 times 100 may come out slightly below 29, and a plain cast would give 28.
    return zJednotek(static_cast<qint64>(std::llround(RoundTo(value, decimals) * std::pow(10.0L, decimals))), decimals);
}

QString radekCenikuCobol(const TCenik &p)
{
    // Positions follow from the widths alone, so changing one shifts every later field; they add
    // up to 200. The name is split, with characters 1 to 45 here and 46 to 75 in the last field.
    return radek({{p.cvyr, 13, L},
                  {p.nvyr, 45, L},
                  {p.mj, 4, L},
                  {p.kalk, 10, R},
                  {cisloProCobol(p.kc_vyrob, 2), 10, R},
                  {cisloProCobol(p.kc_prodej, 2), 10, R},
                  {mezery(2), 2, L},
                  {p.uj, 4, L},
                  {p.druh, 1, L},
                  {cisloProCobol(p.dph, 2), 7, R},
                  {cisloProCobol(p.spdan, 3), 7, R},
                  {cisloProCobol(p.rabat, 2), 7, R},
                  {cisloProCobol(p.koeficient, 6), 9, R},
                  {QStringLiteral("0"), 8, R},
                  {QStringLiteral("0"), 8, R},
                  {cisloProCobol(p.cena1, 1), 5, R},
                  {cisloProCobol(p.cena2, 1), 5, R},
                  {cisloProCobol(p.cena3, 1), 5, R},
                  {cisloProCobol(p.cena4, 1), 5, R},
                  {cisloProCobol(p.cena5, 1), 5, R},
                  {p.nvyr.mid(45, 30), 30, L}});
}

QString radekKalkulaceCobol(const TKalkulace &k)
{
    // The blank and constant fields hold their places in the line, whose widths add up to 104.
    return radek({{k.kalkulace, 8, L},
                  {k.nazev, 30, L},
                  {mezery(1), 1, L},
                  {mezery(4), 4, L},
                  {cisloProCobol(k.kc_vyrobni, 2), 10, R},
                  {cisloProCobol(k.kc_naklady, 2), 10, R},
                  {cisloProCobol(k.kc_plan, 2), 10, R},
                  {cisloProCobol(Money(), 3), 10, R},
                  {cisloProCobol(k.koeficient, 4), 7, R},
                  {mezery(2), 2, L},
                  {QStringLiteral("0000"), 4, L},
                  {QStringLiteral("00000000"), 8, L}});
}

int exportujCenikCobol(const QString &soubor)
{
    // The id settles the order of items that share a code.
    return exportuj<TCenik>(soubor, Tab_cenik, QStringLiteral("cvyr, id"), radekCenikuCobol);
}

int exportujKalkulaceCobol(const QString &soubor)
{
    return exportuj<TKalkulace>(soubor, Tab_kalkulace, QStringLiteral("kalkulace, id"), radekKalkulaceCobol);
}
