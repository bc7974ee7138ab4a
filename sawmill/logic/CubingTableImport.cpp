/*
 * Replaces the whole cubing table with the contents of a fixed-width text file. The file is read
 * and converted line by line into rows first, and only when every line has passed does a
 * transaction delete the old rows and insert the new ones. The fields are taken by character
 * position, and a cell's place in the line gives its length.
 */
#include "sawmill/logic/CubingTableImport.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/TransferFile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace cubingTableImport
{
namespace
{
constexpr int NejvyseBunek = 25;
constexpr int ZacatekBunek = 14; // position 15, counted from 0
constexpr int SirkaBunky = 6;
constexpr int KrokBunek = 7;
// More decimals than a cell of six characters can hold.
constexpr int DesetinyCisla = 6;

[[noreturn]] void chybaPole(const QString &text, const QString &pole)
{
    throw VelorError(QStringLiteral("„%1“ není číslo (%2).").arg(text, pole));
}

// A whole-number field: blanks alone are 0.
int celeCislo(const QString &pole, const QString &nazev)
{
    static const QRegularExpression cele(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = pole.trimmed();
    if (text.isEmpty())
        return 0;
    if (!cele.match(text).hasMatch())
        chybaPole(pole, nazev);
    return text.toInt();
}

// A number with the decimal comma: blanks alone are 0. An error names the
// field as the file holds it.
double desetinneCislo(const QString &pole, const QString &nazev, const QString &veSouboru)
{
    const QString text = pole.trimmed();
    if (text.isEmpty())
        return 0;
    // A point still present here is refused: radkyZRadky swaps only a cell's point in the second
    // place for a comma, so 10.123 arrives unchanged and fails.
    const std::optional<double> cislo =
        text.contains(u'.') ? std::nullopt : CzechNumberText::readDecimal(text, DesetinyCisla);
    if (!cislo)
        chybaPole(veSouboru, nazev);
    return *cislo;
}

// The length of cell n (from 1) by the fifth character of the line.
double delkaBunky(const QString &radka, int n)
{
    // The fifth character is the second digit of the kind. With 1, 3 or 4, cell n stands for n
    // metres; otherwise cell 1 is 2 m, cell 2 is 2.5 m and so on.
    const QChar znak = radka.size() > 4 ? radka.at(4) : QChar();
    if (znak == u'1' || znak == u'3' || znak == u'4')
        return n;
    return 1.5 + 0.5 * n;
}

void radkyZRadky(const QString &radka, std::vector<TRec_Cis25> &radky)
{
    TRec_Cis25 hlavicka;
    hlavicka.drevina = celeCislo(radka.mid(0, 2), QStringLiteral("dřevina"));
    hlavicka.druh = celeCislo(radka.mid(3, 2), QStringLiteral("druh"));
    hlavicka.tabu = celeCislo(radka.mid(6, 2), QStringLiteral("tabulka"));
    hlavicka.kura = radka.mid(9, 1).trimmed();
    const QString prumer = radka.mid(11, 2);
    hlavicka.prumer = desetinneCislo(prumer, QStringLiteral("průměr"), prumer);
    for (int n = 1; n <= NejvyseBunek; ++n) {
        // Each cell takes 6 characters and a blank, so cell 1 starts at 14, cell 2 at 21 and cell
        // 3 at 28.
        const int zacatek = ZacatekBunek + KrokBunek * (n - 1);
        // A cell is read while it starts before the last character of the line.
        if (zacatek >= radka.size() - 1)
            break;
        const QString veSouboru = radka.mid(zacatek, SirkaBunky);
        QString bunka = veSouboru;
        if (bunka.size() > 1 && bunka.at(1) == u'.')
            bunka[1] = u',';
        const double objem = desetinneCislo(bunka, QStringLiteral("buňka %1").arg(n), veSouboru);
        // Zero or blank cells stand for lengths without a volume; skipping them still advances n,
        // so later cells keep their lengths.
        if (objem == 0)
            continue;
        TRec_Cis25 r = hlavicka;
        r.delka = delkaBunky(radka, n);
        r.kubiky = objem;
        radky.push_back(r);
    }
}
} // namespace
} // namespace cubingTableImport

std::vector<TRec_Cis25> cubingTableRows(const QStringList &lines)
{
    using namespace cubingTableImport;
    std::vector<TRec_Cis25> radky;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        try {
            radkyZRadky(lines.at(i), radky);
        } catch (const VelorError &chyba) {
            // Adds the number of the line, counted from 1, to the message about the field that
            // failed.
            throw VelorError(QStringLiteral("Řádek %1 souboru nelze převést: %2").arg(i + 1).arg(chyba.zprava()));
        }
    }
    return radky;
}

int importCubingTables(const QSqlDatabase &db, const QString &path)
{
    using namespace cubingTableImport;
    if (path.trimmed().isEmpty() || QFileInfo(path).isDir())
        throw VelorError(ChybaPrirazeniSouboru, QStringLiteral("%1: není název souboru").arg(path));
    std::vector<TRec_Cis25> radky = cubingTableRows(readTransferFile(path));

    std::vector<RowIO::Fields> pole;
    pole.reserve(radky.size());
    for (TRec_Cis25 &r : radky)
        pole.push_back(PoleVety(r));
    // Deleting and inserting share one transaction, so a failed insert does not leave the table
    // emptied.
    Transakce transakce(db);
    Sql::exec(db, QStringLiteral("delete from ") + Tab_cis25);
    RowIO::insertMany(db, RowIO::table(Tab_cis25), pole, RowIO::Matching::Strict);
    transakce.commit();
    return static_cast<int>(radky.size());
}
