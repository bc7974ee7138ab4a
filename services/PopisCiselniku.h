#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

inline const QString ChybaTabulkyCiselniku = QStringLiteral("ERR4628");

// A code list as its catalogue row (cis00) describes it: the kind, length and
// range of its codes and the table that holds its rows.
struct PopisCiselniku {
    int cislo = 0;
    QString nazev; // OBSAH of the catalogue row
    QString typ;   // "N" whole number, "Z" text, "F" decimal number
    int delka = 0;
    qint64 min = 0;
    qint64 max = 0;
    QString tabulka; // lower case, checked
    bool kodJeCislo = false; // the table's KOD column holds numbers

    // Reads the list's catalogue row afresh. List 2 (VAT rates) of another
    // kind is corrected to "F" in the catalogue for good. A table name that
    // is no table of the database throws VelorError with ERR4628.
    static PopisCiselniku nacti(const QSqlDatabase &db, int cislo);

    bool sdileny() const { return tabulka == QLatin1String("cis99"); }
    // A typed code as the value bound for the KOD column: a number for "N"
    // (empty gives 0) and "F", the text for "Z"; text when the column holds text.
    QVariant hodnotaKodu(const QString &kod) const;
    // A stored code as the list shows it (decimal codes with the decimal comma,
    // trailing zeros dropped).
    QString textKodu(const QVariant &kod) const;
};
