#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

// The removal of one kind of old records up to and including a period, in
// one transaction: stock levels, orders, partners and price lists stay.

enum class DruhRuseni {
    Dokumenty,    // the archived documents of delivery notes (the notes stay)
    DodaciListy,  // whole delivery notes with their movements and print images
    Polozky,      // invoiced order items
    Komponenty,   // the components of billed power items (the items stay)
    PohybySkladu, // goods movements
    PohybyReziva, // sawn-timber movements
    PorezListy,   // cutting and handling sheets
    PorezPol,     // log movements
    DodFaktury    // supplier invoices with their lines
};

// The check of the period typed for a kind: the message, or an empty text
// when it passes. The latest period accepted is the one before the current
// one; delivery notes only of a year before the current one.
QString kontrolaObdobiRuseni(const QString &obdobi, const QString &aktualniObdobi, DruhRuseni druh);

// Deletes the kind's rows of the periods up to obdobi in one transaction on
// db; the rows are locked, and a row that a window elsewhere holds (a
// delivery note, an order, a movement) fails the kind with "ZamcenaVeta".
// krok is called after each statement of the kind's steps. Throws
// VelorError; a failure leaves every row of the kind in place.
void ZrusStareZaznamy(const QSqlDatabase &db, DruhRuseni druh, int obdobi,
                      const std::function<void(int pocetKroku)> &zacatek = {},
                      const std::function<void()> &krok = {});

// Removes the saved window settings of user names no longer in code list 12.
void ZrusNastaveniZmizelychUzivatelu(const QSqlDatabase &db);
