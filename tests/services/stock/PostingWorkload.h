#pragma once

#include "core/Rounding.h"
#include "records/TSkladPrijem.h"
#include "services/stock/ZaznamyPohybu.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>

// Documents that several users post to the same few cards: receipts and
// issues of two or three items each, listed in the items' order or, as
// people enter them, in any order, so that documents wait for each other's
// cards and price-list items.
namespace PostingWorkload
{

inline const QStringList Polozky{QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3")};

// The order of a document's lines.
enum class PoradiRadku { PodlePolozek, Nahodne };
inline constexpr int Stredisko = 1000;
inline constexpr int Ucet = 131;

struct Doklad {
    TRec_DodFak hlavicka;
    TSkladPrijemData radky;
};

// The document number: process index times 100 000 plus the document's own
// number, so that processes do not wait for one another's numbering.
inline Doklad dalsiDoklad(QRandomGenerator &nahoda, int proces, int poradi,
                          PoradiRadku poradiRadku = PoradiRadku::PodlePolozek)
{
    Doklad d;
    const bool prijem = nahoda.bounded(10) < 6;
    d.hlavicka.doklad = proces * 100000 + poradi;
    d.hlavicka.cisfa = QStringLiteral("P%1-%2").arg(proces).arg(poradi);
    d.hlavicka.pohyb = prijem ? 10 : 60;
    d.hlavicka.stredisko = Stredisko;
    d.hlavicka.obdobi = 202612;
    d.hlavicka.datum = QDateTime(QDate(2026, 12, 1 + poradi % 28), QTime(0, 0));
    for (const QString &polozka : Polozky) {
        if (nahoda.bounded(3) == 0 && !d.radky.empty())
            continue;
        TSkladPrijemRadek r;
        r.CVYR = polozka;
        r.UCET_ZASOB = Ucet;
        r.MNOZ = (500 + nahoda.bounded(4500)) / 1000.0;
        r.CENA = Money::fromRaw((100 + nahoda.bounded(1900)) * (Money::Scale / 100));
        r.CENA_CELK = (r.CENA * r.MNOZ).rounded(DesetinyCastky);
        d.radky.push_back(r);
    }
    if (poradiRadku == PoradiRadku::Nahodne)
        std::shuffle(d.radky.begin(), d.radky.end(), nahoda);
    return d;
}

} // namespace PostingWorkload
