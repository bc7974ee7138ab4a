#pragma once

#include <QString>

// The action a window performs; given to detail windows and to every Zapis.
// AkceImportDat is the archive import: the row is inserted with the datum and
// uziv that it brings.
enum TTypAkce {
    AkceDetail,
    AkceNew,
    AkceCopy,
    AkceUpdate,
    AkceDelete,
    AkcePrevzeti,
    AkceNewKomponenta,
    AkceNewSoucastka,
    AkceSpecial,
    AkceImportDat,
    AkcePrint,
};

// Booking state of an invoice being entered.
enum TStavFaktury { FakturaPrazdna, FakturaZadana, FakturaZauctovana, FakturaVytistena, FakturaOK };

// State of a stock document being entered: new, saved, done.
enum TStavPrijmuNaSklad { StavNova, StavUlozena, StavOK };

// The operation argument of the print-template designer.
enum TTypOperace { OperaceDetail, OperaceOprava, OperaceNovy, OperaceZmena, OperaceKopie, OperaceZruseni };

// One item of a parsed list filter: a single value in low, or a range from
// low to high, with its sign.
struct veta {
    QString low;
    QString high;
    QString sign;
};
