#pragma once

#include "core/Money.h"

#include <QDate>
#include <QString>

// The typed records of the MAGMA transfer file, one per line kind, filled by
// the caller and handed to the writer (MagmaTransferFile.h). Amounts are
// Money, dates QDate, `Real` fields double; the writer turns every field into
// its fixed-width text.

struct TRec_UEDat_ADR {
    QString AB;
    qint64 CAdresy = 0;
    QString Matchcode, Nazov1, Nazov2, Kontakt, Ulica, Stat, PSC, Mesto, ICO, DRC, Telefon, Fax, Email;
    Money Kredit;
    qint64 PP = 0;
    QString KM, D, Up;
    double Penale = 0;
    QString email_, nedanovaOsoba, DIC;
};

struct TRec_UEDat_DOK {
    QString DD;
    qint64 InterC = 0;
    QString AB;
    qint64 CAdresy = 0;
    QDate DDokl, Valuta, DSpl, DUct;
    QString SP, D;
    qint64 PP = 0;
    QString VarSymbol, ParSymbol, Objednavka, KM;
    double Kurz = 0;
    qint64 Jedn = 0;
    QDate Datum;
    Money SumaCelkom, SumaHM, SumaDane;
    QString Stredisko, NaklJedn, Zakazka, Projekt;
    qint64 Spros = 0;
    QDate DatDPH;
    QString P1, P2, P3, P4, skupinoveCislo;
    qint64 parovaciDokladRok = 0;
    QString parovaciDokladDruh;
    qint64 parovaciDokladCislo = 0;
};

// The tax recapitulation of a document; the cash-book tax line has the same
// fields.
struct TRec_UEDat_DAN {
    QString DD;
    qint64 InterC = 0;
    QString D, DnK;
    Money ZakladDane, ZakladDaneZao, SumaDane, SumaDZaokr;
};
using TRec_UEDat_PDN = TRec_UEDat_DAN;

struct TRec_UEDat_UCT {
    QString DD;
    qint64 InterC = 0;
    QString Ucet;
    Money SumaUctovan;
    QString S, Textuctovania, Stredisko, NaklJedn, Zakazka, Projekt;
    qint64 Spros = 0;
};

struct TRec_UEDat_PHL {
    QString DD;
    qint64 InterC = 0;
    QDate Ddokl;
    Money PrijemCelkom, VydajCelkom, Zostatok;
    qint64 Prd = 0, MaxCis = 0;
    QString Obsah;
};

struct TRec_UEDat_PRD {
    QString DD;
    qint64 InterC = 0, Kop = 0;
    QString S, Ro, FaDD;
    qint64 CDokl = 0;
    QString VarSymbol;
    Money KurzRozd;
    QString KurzRozdMD;
    Money SkontovHM;
    QString SkontoMD;
    Money Zaokruhl;
    QString ZaokruhlMD;
    Money SumavHM;
    QString Protistrana, KCM;
    Money SumavCM;
    QString AB;
    qint64 CAdresy = 0;
    QString D, DnK;
    Money SumaDane;
    QDate DatDo;
    QString Stredisko, NaklJedn, Zakazka, Projekt;
    qint64 Spros = 0;
    QString Obsah;
};

// The counts of the current document's lines.
struct TRec_UEDat_SUM {
    QString DD;
    qint64 InterC = 0, PocDok = 0, PocUct = 0, PocDan = 0, PocFRD = 0;
};

// The counts of the current cash-book entry's lines.
struct TRec_UEDat_SUMP {
    QString DD;
    qint64 InterC = 0, PocPHL = 0, PocPRD = 0, PocPDN = 0;
};
