#pragma once

#include "core/Money.h"

#include <QDate>
#include <QStringList>

// The writer of the Helios CSV file of invoice items: a header row of the
// Helios column names, then per item one row of 27 columns joined by ";"
// with its invoice's header data repeated. Dates "dd.mm.yyyy", amounts
// "#0.00" and quantities "#0.000" with a decimal point and no grouping,
// whatever the machine's locale.

// The invoice header the items of an invoice repeat.
struct TRec_UEDat_FV {
    QString InterniCislo, CisloFaktury, Odberatel;
    QDate DatumVystaveni, DatumDUZP, DatumSplatnosti, DatumPripadu;
    Money CenaCelkem;
    QString VariabilniSymbol, TypUhrady, Kontace, UcetOrganizace, Utvar;
};

// One item of an invoice.
struct TRec_UEDat_POL {
    qint64 CisloRadky = 0;
    QString CisloZbozi, NazevPolozky;
    double Pocet = 0;
    QString MJ, KodDPH;
    Money JednotkovaCena, CenaZaklad, DPHCelkem, CenaCelkemPolozka;
    QString KontaceUcet, Stredisko, Zakazka, OkruhCinnosti;
};

// One row of the file: its 27 columns as text.
struct TRec_UETxt {
    QStringList sloupce;
};

class TXY_F_HELIOS
{
public:
    TXY_F_HELIOS() { init(); }

    // A new list with the header row.
    void init();
    void ZpracujVetuPol_Zahlavi();
    // Keeps the invoice header for the items that follow.
    void ZpracujVetuFV(const TRec_UEDat_FV &fv);
    void ZpracujVetuPol(const TRec_UEDat_POL &pol);
    // Replaces the contents of list by the rows collected; the writer starts
    // with no rows again.
    void Vysledek(QStringList &list);

private:
    void pridej(const TRec_UETxt &radek);

    QStringList Texty;
    TRec_UEDat_FV Rec_UEDat_FV;
};

// "#0.00" with a decimal point, rounded half to even.
QString heliosMoney(Money value);
// "#0.000" with a decimal point, rounded half to even.
QString heliosQuantity(double value);
// "dd.mm.yyyy"; empty for no date.
QString heliosDate(const QDate &value);
