#pragma once

#include "accounting/logic/MagmaRecords.h"

#include <QDateTime>
#include <QStringList>

// The writer of the MAGMA transfer file's records. Per document the caller
// adds a comment, the address, the document, its tax and account lines and
// then ZapisSumy; Vysledek hands over every line collected. Each line is its
// four-character tag and its fields, each fitted to its width and separated
// by one blank (none after the last).
class TXY_F_MAGMA
{
public:
    TXY_F_MAGMA() { init(); }

    void init();
    void VlozPozn(const QString &pozn);
    void Vloz_ADR(const TRec_UEDat_ADR &adr);
    void Vloz_DOK(const TRec_UEDat_DOK &dok);
    void Vloz_DAN(const TRec_UEDat_DAN &dan);
    void Vloz_UCT(const TRec_UEDat_UCT &uct);
    void Vloz_PHL(const TRec_UEDat_PHL &phl);
    void Vloz_PRD(const TRec_UEDat_PRD &prd);
    void Vloz_PDN(const TRec_UEDat_PDN &pdn);
    // The counts of the document and of the cash-book entry (each only when
    // its InterC is not 0), then ";"; both counts start again.
    void ZapisSumy();
    // Replaces the contents of list by the lines collected; the writer starts
    // with no lines again.
    void Vysledek(QStringList &list);

private:
    QStringList texty;
    TRec_UEDat_SUM Rec_UEDat_Sum;
    TRec_UEDat_SUMP Rec_UEDat_SumP;
};

// Field texts as the file holds them: whole numbers in digits; amounts and
// floating values in their shortest decimal form with a decimal comma and
// no grouping (1234.5 gives "1234,5", 121000 gives "121000"); dates as
// DDMMYY.
QString magmaInteger(qint64 value);
QString magmaMoney(Money value);
QString magmaFloat(double value);
QString magmaDate(const QDate &value);

// The header values of the file.
struct HlavickaSouboruMagma {
    QString verze;
    QString mandant;
    QString klient;
    QString obdobi;       // "YYYYMM": the file names the year by its last two digits
    QString cisloPrevodu; // as the user typed it
    QDateTime ted;        // the moment of writing: "Datum=" and "Cas="
};

// The whole file's lines: the header, the collected lines between
// "[DATA-Start]" and "[DATA-Koniec]".
QStringList magmaFileLines(const HlavickaSouboruMagma &hlavicka, const QStringList &radky);

// Writes the file anew through the transfer-file writer (Windows-1250, CR LF
// after every line); the file appears only when it is complete. Throws
// VelorError ("Chyba při otevření souboru" when it cannot be created).
void ZapisSouborMagma(const QString &path, const HlavickaSouboruMagma &hlavicka, const QStringList &radky);
