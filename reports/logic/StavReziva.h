#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The sawn-timber stock at a past moment: today's stock rows united with the
// movement rows made after that moment, walked into lines of store, bundle,
// quality and dimensions.

// A row of the stock or of a later movement, and a line of the stock at the
// moment: the same fields.
struct PolozkaStavuReziva {
    int stredisko = 0;
    int balik = 0;
    int drevina = 0;
    int jakost = 0;
    QString bos;
    QString omit;
    int pohyb = 0; // movement code; 0 for a stock row
    double rozmtlo = 0; // mm
    double rozmsir = 0; // mm
    double rozmdel = 0; // m
    double kusy = 0;
    double kubiky = 0; // m³
    QString cvyr;
    QString nvyr;
};

// The moment of the stock: the end of a period or the start of a day (the
// day decides when both are given), for one store or for all.
struct StavRezivaKriteria {
    std::optional<qint64> stredisko;
    std::optional<qint64> obdobi;
    QDate datum;
};

// Today's stock rows united with the movement rows made after the period or
// written from the day on, each with its price-list name, in the order the
// line walk needs: store, bundle, item, quality, dimensions, the stock row
// before the movements. Throws VelorError.
QList<PolozkaStavuReziva> radkyStavuReziva(const QSqlDatabase &db, const StavRezivaKriteria &kriteria);

// The lines of rows ordered by store, bundle, item, quality and dimensions:
// a change of store, bundle, quality or a dimension begins a new line; the
// movements coded 2 to 49 are backed out (their pieces and volume
// subtracted), every other row is added; lines of no pieces or fewer are
// left out.
QList<PolozkaStavuReziva> stavRezivaPoRadcich(const QList<PolozkaStavuReziva> &radky);

// Writes the lines into a new workbook, sheet "Stav řeziva": row 2 the
// titles, from row 4 a row a line. Throws VelorError.
void zapisStavRezivaXlsx(const QList<PolozkaStavuReziva> &polozky, const QString &soubor);
