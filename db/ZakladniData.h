#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The rows a new database starts with: what the program reads before anyone
// has maintained a code list or a parameter.
namespace ZakladniData {

// The structure version a new database is created at and the program works on.
inline const QString VerzeStruktury = QStringLiteral("1.2.12.0");

// A row of the code-list catalogue cis00.
struct Ciselnik {
    int kod;
    QString obsah;
    QString typ; // "N" whole numbers, "Z" texts, "F" decimal numbers
    int delka;
    QString tabulka;
    double min = 0; // bounds of numeric codes; both 0: whole numbers without sign
    double max = 0;
};
const std::vector<Ciselnik> &katalog();

// A code of a list kept in a table of its own with KOD and OBSAH; the code
// typed as its column is (a number or a text).
struct Kod {
    QString tabulka;
    QVariant kod;
    QString obsah;
};
// The codes a firm needs on its first day: the centre and warehouse, the VAT
// rates, the common units, the stock account, the protocol types.
const std::vector<Kod> &kody();

// The centre a new database starts with; its first administrator works in it.
inline constexpr int HlavniStredisko = 1;
// The stock account a new database starts with, also the parameter UCET_ZASOB.
inline constexpr int UcetZasob = 1;

// A basic parameter (zaklparam) with its place in the parameter catalogue.
struct Parametr {
    QString kod;
    int poradi;
    QString hodnota;
    QString popis;
};
// The parameters the program reads, with their documented defaults; the
// current period is the month of `dnes`.
std::vector<Parametr> parametry(const QDate &dnes);
// The period YYYYMM of a date.
QString obdobi(const QDate &datum);

// A movement type of code list 9 (codes below 50 receipts, from 50 issues).
// Invoices take only codes above 50, so the sales begin at 51.
struct Pohyb {
    int kod;
    QString obsah;
    int prijem;
    int vydej;
    int typ;
    int pohybRealizace;
    int pohybPrevod;
    int okruh;
    int pohybPrijem;
    QString preceneni;
};
const std::vector<Pohyb> &pohyby();

// The administrators' permission group: its code, and every rights key of
// the program, each granted with all four rights.
inline const QString SkupinaSpravcu = QStringLiteral("SPRAVCI");
// The group's description, which is also its range of centres: all of them.
inline const QString RozsahSpravcu = QStringLiteral("*");
const QStringList &pravaSpravcu();
// The data rights (permission codes beginning with "#") the group grants.
const QStringList &pravaDatSpravcu();

// A row of the report menu (code list 17); a group heading has por_det 0 and no code.
struct Sestava {
    QString skupina;
    int porSkup;
    QString kod;
    QString nazev;
    int porDet;
};
const std::vector<Sestava> &menuSestav();

} // namespace ZakladniData
