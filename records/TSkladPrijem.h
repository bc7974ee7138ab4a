#pragma once

#include "core/Money.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QDateTime>
#include <QString>
#include <vector>

// One line of a stock document being entered, as the receipt windows keep it.
struct TSkladPrijemRadek {
    int PORADI = 0;
    QString CVYR;
    int UCET_ZASOB = 0;
    QString NVYR;
    double MNOZ = 0;
    QString MJ;
    Money CENA;        // the unit price of the line
    Money CENA_CELK;   // the line's total
    Money SKLAD;       // the card's average price when the line was entered; an issue goes out at it
    double RABAT = 0;  // margin, per cent
    Money CENA_C_NOVA; // the new sale price of the price-list item
    QString PRECENENI;
    Money cena_cu; // the new production price of the price-list item
    QString DruhPol; // an issue line: "S" a stock item, "V" any other (no card)
};
using TSkladPrijemData = std::vector<TSkladPrijemRadek>;

// A line of a stock document with the document's common values, which the
// first Init on an empty line table sets and every later Init keeps.
class TSkladPrijem
{
public:
    int poradi = 0;
    int stredisko = 0;
    int obdobi = 0;
    int d_ico = 0;
    int d_orgj = 0;
    QString d_doklad;
    int pohyb = 0;
    QDateTime dat_poh;
    int zakazka = 0;
    QString cvyr;
    int ucet_zasob = 0;
    double mnoz = 0;
    Money cena;
    Money cena_celk;
    double rabat = 0;
    Money cena_c_nova;
    Money cena_cu;
    QString preceneni;
    QString nvyr;
    QString mj;
    Money sklad;

    // Clears the line; on an empty line table also sets the header: the
    // user's centre, the current period, today. The stock account is that of
    // the movement code in code list 9, else the parameter UCET_ZASOB.
    void Init(const TSkladPrijemData &DatovyZdroj);
    // Loads line por; a missing line gives Init.
    void Nacti(int por, const TSkladPrijemData &DatovyZdroj);
    // AkceUpdate rewrites line poradi; any other action appends a line
    // numbered pocit + 1 and raises pocit. The margin is kept to four decimals.
    void Zapis(TTypAkce akce, TSkladPrijemData &DatovyZdroj, int &pocit);
};

// The key of the line list.
class TSkladPrijemKlic
{
public:
    int poradi = 0;
    QString cvyr;
    QString nvyr;

    void Init();
    // The line at index radek; none (an empty table) gives Init.
    void Nacti(const TSkladPrijemData &DatovyZdroj, qsizetype radek);
};
