#pragma once

#include "tests/support/ReportFixture.h"

// The goods stock the stock reports read: warehouse 5001 (and 5002) with
// the cards of March to May 2026, for a run whose current period is April.
//
// Cards of 5001 (account 1 unless said): A1 10 units for 100, B2 0 units for
// 5, C3 2 units for 0, D4 −1 unit for −10, E5 (account 2) 2 units for 10;
// 5002 holds A1 7 for 70.
// March: A1 receipt 700 (4 for 40) and issue 701 without a delivery note (1
// at 10); C3 issue 702 of quantity 0 on delivery note 8801 (invoice 4801);
// E5 issue 703 (1 at 5) on note 8802 without an invoice; a receipt of Z9,
// whose card is gone; a non-stock movement (5002).
// Later: A1 in April an issue (2 at 20) before a receipt (3.004 for
// 30.3333), in May a receipt (1 for 10); 5002 in April a receipt.
// Price list: A1 "Žluté" (group V) with a supplier row, B2 "bílé", C3
// "Modré" (group V, twice), E5 "čaj" (group V) and a second own row, D4
// only a supplier row.
namespace StockReportFixture
{
inline const QString Obdobi = QStringLiteral("202603");
inline const QString AktualniObdobi = QStringLiteral("202604");
inline constexpr int Sklad = 5001;

inline void karta(int stredisko, const QString &cvyr, int ucet, double mnoz, const QString &kc)
{
    radek("sklad", QStringLiteral("stredisko, cvyr, ucet_zasob, mnoz, cena, kc_sklad"),
          {stredisko, cvyr, ucet, mnoz, mnoz != 0 ? QString::number(kc.toDouble() / mnoz, 'f', 4) : kc, kc});
}

struct Pohyb {
    int doklad = 0;
    int obdobi = 0;
    int pohyb = 0;
    QVariant datum;
    QString cvyr;
    double mnoz = 0;
    QString kcNakup = QStringLiteral("0");
    QString kcProdej = QStringLiteral("0");
    QString kcRozdil = QStringLiteral("0");
    int dodlist = 0;
    int stredisko = Sklad;
    int ucet = 1;
    QString polozka = QStringLiteral("S");
    QString dDoklad;
    int stredPrij = 0;
};

inline void pohyb(const Pohyb &p)
{
    radek(
        "pohyby",
        QStringLiteral("doklad, obdobi, pohyb, dat_poh, cvyr, mnoz, kc_nakup, kc_prodej, kc_rozdil, dodlist, "
                       "stredisko, ucet_zasob, polozka, d_doklad, stred_prij"),
        {p.doklad, p.obdobi, p.pohyb, p.datum, p.cvyr, p.mnoz, p.kcNakup, p.kcProdej, p.kcRozdil, p.dodlist,
         p.stredisko, p.ucet, p.polozka, p.dDoklad, p.stredPrij});
}

inline void naplnSklad()
{
    using ReportFixture::datum;
    parametr(QStringLiteral("ICO"), ReportFixture::Ico);
    parametr(QStringLiteral("NAZEV1"), ReportFixture::Firma);
    karta(Sklad, QStringLiteral("A1"), 1, 10, QStringLiteral("100"));
    karta(Sklad, QStringLiteral("B2"), 1, 0, QStringLiteral("5"));
    karta(Sklad, QStringLiteral("C3"), 1, 2, QStringLiteral("0"));
    karta(Sklad, QStringLiteral("D4"), 1, -1, QStringLiteral("-10"));
    karta(Sklad, QStringLiteral("E5"), 2, 2, QStringLiteral("10"));
    karta(5002, QStringLiteral("A1"), 1, 7, QStringLiteral("70"));

    const QString cenik = QStringLiteral("cvyr, nvyr, skupina, mj");
    radek("cenik", cenik,
          {QStringLiteral("A1"), QStringLiteral("Dodavatel A1"), QStringLiteral("D"), QStringLiteral("kg")});
    radek("cenik", cenik,
          {QStringLiteral("A1"), QStringLiteral("Žluté"), QStringLiteral("V"), QStringLiteral("ks")});
    radek("cenik", cenik,
          {QStringLiteral("B2"), QStringLiteral("bílé"), QStringLiteral("V"), QStringLiteral("ks")});
    radek("cenik", cenik,
          {QStringLiteral("C3"), QStringLiteral("Modré"), QStringLiteral("V"), QStringLiteral("ks")});
    radek("cenik", cenik,
          {QStringLiteral("C3"), QStringLiteral("Modré jinak"), QStringLiteral("V"), QStringLiteral("ks")});
    radek("cenik", cenik,
          {QStringLiteral("D4"), QStringLiteral("Dodavatel D4"), QStringLiteral("D"), QStringLiteral("m")});
    radek("cenik", cenik,
          {QStringLiteral("E5"), QStringLiteral("čaj"), QStringLiteral("V"), QStringLiteral("bal")});
    radek("cenik", cenik,
          {QStringLiteral("E5"), QStringLiteral("čaj jinak"), QString(), QStringLiteral("bal")});

    Sql::exec(db(), QStringLiteral("delete from cis09 where kod in (10, 11, 60, 61, 62)"));
    for (const auto &[kod, obsah] :
         {std::pair{10, "Příjem"}, std::pair{11, "Příjem z výroby"}, std::pair{60, "Výdej"},
          std::pair{61, "Výdej na zakázku"}, std::pair{62, "Převod"}})
        radek("cis09", QStringLiteral("kod, obsah"), {kod, QString::fromUtf8(obsah)});
    ReportFixture::faktura(202603, 4801, 100, 0, QString(), QString(), QStringLiteral("Alfa"),
                           datum(2026, 3, 25), datum(2026, 4, 8), QStringLiteral("50"));

    pohyb({.doklad = 700,
           .obdobi = 202603,
           .pohyb = 10,
           .datum = datum(2026, 3, 5),
           .cvyr = QStringLiteral("A1"),
           .mnoz = 4,
           .kcNakup = QStringLiteral("40"),
           .dDoklad = QStringLiteral("FD-1")});
    pohyb({.doklad = 701,
           .obdobi = 202603,
           .pohyb = 60,
           .datum = datum(2026, 3, 20, 15, 30),
           .cvyr = QStringLiteral("A1"),
           .mnoz = 1,
           .kcNakup = QStringLiteral("8"),
           .kcProdej = QStringLiteral("15"),
           .kcRozdil = QStringLiteral("5")});
    pohyb({.doklad = 702,
           .obdobi = 202603,
           .pohyb = 61,
           .datum = datum(2026, 3, 25),
           .cvyr = QStringLiteral("C3"),
           .mnoz = 0,
           .kcNakup = QStringLiteral("3"),
           .dodlist = 8801,
           .stredPrij = 5002});
    pohyb({.doklad = 703,
           .obdobi = 202603,
           .pohyb = 62,
           .datum = datum(2026, 3, 26),
           .cvyr = QStringLiteral("E5"),
           .mnoz = 1,
           .kcNakup = QStringLiteral("5"),
           .kcProdej = QStringLiteral("7"),
           .kcRozdil = QStringLiteral("2"),
           .dodlist = 8802,
           .ucet = 2});
    pohyb({.doklad = 704,
           .obdobi = 202603,
           .pohyb = 10,
           .datum = datum(2026, 3, 10),
           .cvyr = QStringLiteral("Z9"),
           .mnoz = 1,
           .kcNakup = QStringLiteral("1")});
    pohyb({.doklad = 705,
           .obdobi = 202603,
           .pohyb = 60,
           .datum = datum(2026, 3, 11),
           .cvyr = QStringLiteral("A1"),
           .mnoz = 9,
           .stredisko = 5002,
           .polozka = QStringLiteral("N")});

    pohyb({.doklad = 711,
           .obdobi = 202604,
           .pohyb = 60,
           .datum = datum(2026, 4, 1),
           .cvyr = QStringLiteral("A1"),
           .mnoz = 2,
           .kcProdej = QStringLiteral("25"),
           .kcRozdil = QStringLiteral("5")});
    pohyb({.doklad = 710,
           .obdobi = 202604,
           .pohyb = 10,
           .datum = datum(2026, 4, 2),
           .cvyr = QStringLiteral("A1"),
           .mnoz = 3.004,
           .kcNakup = QStringLiteral("30.3333")});
    pohyb({.doklad = 720,
           .obdobi = 202605,
           .pohyb = 11,
           .datum = datum(2026, 5, 4),
           .cvyr = QStringLiteral("A1"),
           .mnoz = 1,
           .kcNakup = QStringLiteral("10")});
    pohyb({.doklad = 712,
           .obdobi = 202604,
           .pohyb = 10,
           .datum = datum(2026, 4, 3),
           .cvyr = QStringLiteral("A1"),
           .mnoz = 100,
           .kcNakup = QStringLiteral("1000"),
           .stredisko = 5002});
}
} // namespace StockReportFixture
