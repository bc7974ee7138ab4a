#pragma once

#include "db/Dialect.h"
#include "tests/support/TestRows.h"

#include <QDateTime>
#include <tuple>

// The data the report tests share, written into a fresh test database: the
// firm, partners and the documents of three periods of 2026. A later report
// adds its own rows here (movements, stock, orders, sawmill), so that every
// report test runs over the same firm.
namespace ReportFixture
{
inline const QString Ico = QStringLiteral("12345678");
inline const QString Firma = QStringLiteral("Pila Dubina s.r.o.");

inline QVariant datum(int rok, int mesic, int den, int hodina = 0, int minuta = 0)
{
    return Dialect::of(db()).dateTimeValue(QDateTime(QDate(rok, mesic, den), QTime(hodina, minuta)));
}

// One invoice of movement 60 (or the one given): its base at rate level 1 is
// the total, its overpayment what was paid beyond the total.
inline void faktura(int obdobi, int cisfa, int ico, int orgj, const QString &druh, const QString &znak,
                    const QString &prijemce, const QVariant &vystaveni, const QVariant &splatnost,
                    const QString &celkem, const QString &uhrada = QStringLiteral("0"), int pohyb = 60)
{
    const QString preplatek = QString::number(uhrada.toDouble() - celkem.toDouble(), 'f', 2);
    radek("faktury",
          QStringLiteral("obdobi, cisfa, dodlist, zakazka, ico, orgj, druh, znak, prijemce, dat_vys, dat_spla, "
                         "kc_celkem, kc1, kc_dph1, kc0, kc_dph0, kc2, kc_dph2, kc_zaokr, kc_sleva, kc_uhrada, "
                         "kc_preplat, pohyb, dobropis"),
          {obdobi, cisfa, cisfa + 4000, cisfa - 900, ico, orgj, druh, znak, prijemce, vystaveni, splatnost, celkem,
           celkem, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), uhrada, preplatek, pohyb,
           celkem.startsWith(u'-') ? 1 : 0});
}

// Partners 100 and 200 (with a second unit 1) and 300, which has only unit 2.
// Invoices: 1001 from an order, 1002 own production, 1003 a log sale of unit
// 200/1 issued late on the period's last day, 1004 cancelled (January);
// 1005 sawn timber (February); 1006 from an order of partner 300 (March).
// April, issued on the 2nd, for the balance as of 15 April: 1101 due the
// 14th and paid in part (movement 61), 1102 due the 15th and unpaid, 1103
// paid in full, 1104 an unpaid credit note, 1105 overpaid.
inline void naplnFaktury()
{
    parametr(QStringLiteral("ICO"), Ico);
    parametr(QStringLiteral("NAZEV1"), Firma);
    const QString partner = QStringLiteral("ico, orgj, nazev1, nazev2");
    radek("partneri", partner, {100, 0, QStringLiteral("Alfa"), QStringLiteral("a.s.")});
    radek("partneri", partner, {200, 0, QStringLiteral("Beta"), QString()});
    radek("partneri", partner, {200, 1, QStringLiteral("Beta pobočka"), QString()});
    radek("partneri", partner, {300, 2, QStringLiteral("Gama"), QString()});
    faktura(202601, 1001, 100, 0, QStringLiteral("Z"), QString(), QStringLiteral("Alfa"), datum(2026, 1, 10),
            datum(2026, 1, 24), QStringLiteral("1210.50"));
    faktura(202601, 1002, 200, 0, QString(), QString(), QStringLiteral("Beta"), datum(2026, 1, 20),
            datum(2026, 2, 3), QStringLiteral("500"));
    faktura(202601, 1003, 200, 1, QStringLiteral("M"), QString(), QStringLiteral("Beta pobočka"),
            datum(2026, 1, 31, 14, 30), datum(2026, 2, 14), QStringLiteral("80"));
    faktura(202601, 1004, 100, 0, QStringLiteral("R"), QStringLiteral("!"), QStringLiteral("Alfa"),
            datum(2026, 1, 15), datum(2026, 1, 29), QStringLiteral("999"));
    faktura(202602, 1005, 100, 0, QStringLiteral("R"), QString(), QStringLiteral("Alfa"), datum(2026, 2, 5),
            datum(2026, 2, 19), QStringLiteral("300"));
    faktura(202603, 1006, 300, 2, QStringLiteral("Z"), QString(), QStringLiteral("Gama"), datum(2026, 3, 2),
            datum(2026, 3, 16), QStringLiteral("42"));
    const QVariant druhyDubna = datum(2026, 4, 2);
    faktura(202604, 1101, 100, 0, QStringLiteral("Z"), QString(), QStringLiteral("Alfa"), druhyDubna,
            datum(2026, 4, 14, 23, 59), QStringLiteral("100"), QStringLiteral("40"), 61);
    faktura(202604, 1102, 100, 0, QStringLiteral("Z"), QString(), QStringLiteral("Alfa"), druhyDubna,
            datum(2026, 4, 15), QStringLiteral("100"));
    faktura(202604, 1103, 100, 0, QStringLiteral("Z"), QString(), QStringLiteral("Alfa"), druhyDubna,
            datum(2026, 4, 1), QStringLiteral("100"), QStringLiteral("100"));
    faktura(202604, 1104, 200, 0, QString(), QString(), QStringLiteral("Beta"), druhyDubna, datum(2026, 4, 1),
            QStringLiteral("-50"));
    faktura(202604, 1105, 200, 0, QStringLiteral("R"), QString(), QStringLiteral("Beta"), druhyDubna,
            datum(2026, 4, 1), QStringLiteral("100"), QStringLiteral("120"));
}

// The delivery notes of July 2026 with their movements and discount lines.
// 1201 goods (centre 2, movement 60): an issue of kind "S" (100 Kč, 2 units),
// a non-stock issue (qty 3 only), a component row and a receipt (neither);
// discount lines of kind "%", "K" and unit "SL%" (-10, -4, -3), and lines
// that are none: type TXT, an ordinary item, unit "slab" (no pattern).
// 1202 sawn timber (centre 1, movement 62): 1.25 m3 of kind "S" for 300 Kč
// and 0.5 m3 of another kind. 1203 cancelled, 1204 a log sale, 1205 a note
// without movements (centre 1, movement 60).
inline void naplnDodaciListy()
{
    const auto list = [](int cisfa, const QString &druh, const QString &znak, int stredisko, int pohyb,
                         const QString &vykon, const QString &sleva) {
        faktura(202607, cisfa, 100, 0, druh, znak, QStringLiteral("Alfa"), datum(2026, 7, 3), datum(2026, 7, 17),
                QStringLiteral("250"), QStringLiteral("0"), pohyb);
        Sql::exec(db(), QStringLiteral("update faktury set stredisko = ?, kc_vykon = ?, kc_sleva = ? where cisfa = ?"),
                  {stredisko, vykon, sleva, cisfa});
    };
    list(1201, QStringLiteral("Z"), QString(), 2, 60, QStringLiteral("200"), QStringLiteral("5"));
    list(1202, QStringLiteral("R"), QString(), 1, 62, QStringLiteral("0"), QStringLiteral("0"));
    list(1203, QStringLiteral("Z"), QStringLiteral("!"), 1, 60, QStringLiteral("10"), QStringLiteral("0"));
    list(1204, QStringLiteral("M"), QString(), 1, 60, QStringLiteral("10"), QStringLiteral("0"));
    list(1205, QString(), QString(), 1, 60, QStringLiteral("70"), QStringLiteral("0"));

    const QString pohyb = QStringLiteral("dodlist, pohyb, komponenta, polozka, kc_prodej, mnoz");
    radek("pohyby", pohyb, {5201, 60, QString(), QStringLiteral("S"), QStringLiteral("100"), 2});
    radek("pohyby", pohyb, {5201, 61, QString(), QStringLiteral("N"), QStringLiteral("50"), 3});
    radek("pohyby", pohyb, {5201, 60, QStringLiteral("K"), QStringLiteral("S"), QStringLiteral("999"), 7});
    radek("pohyby", pohyb, {5201, 10, QString(), QStringLiteral("S"), QStringLiteral("888"), 9});
    radek("pohyby", pohyb, {5203, 60, QString(), QStringLiteral("S"), QStringLiteral("777"), 1});
    const QString rpohyb = QStringLiteral("dodlist, pohyb, druh, kc_prodej, kubiky");
    radek("rpohyby", rpohyb, {5202, 62, QStringLiteral("S"), QStringLiteral("300"), 1.25});
    radek("rpohyby", rpohyb, {5202, 62, QStringLiteral("O"), QStringLiteral("40"), 0.5});

    const QString cenik = QStringLiteral("cvyr, nvyr, skupina, druh, mj");
    radek("cenik", cenik, {QStringLiteral("SLEVA%"), QStringLiteral("Sleva"), QString(), QStringLiteral("%"), QString()});
    // A supplier item repeating the code must not count the line twice.
    radek("cenik", cenik, {QStringLiteral("SLEVA%"), QStringLiteral("Sleva dod."), QStringLiteral("D"),
                           QStringLiteral("%"), QString()});
    radek("cenik", cenik, {QStringLiteral("SLK"), QStringLiteral("Sleva Kč"), QString(), QStringLiteral("K"), QString()});
    radek("cenik", cenik, {QStringLiteral("SLU"), QStringLiteral("Sleva j."), QString(), QString(), QStringLiteral("SL%")});
    radek("cenik", cenik, {QStringLiteral("DESKA"), QStringLiteral("Deska"), QString(), QString(), QStringLiteral("slab")});
    radek("cenik", cenik, {QStringLiteral("MATER"), QStringLiteral("Materiál"), QString(), QString(), QStringLiteral("ks")});
    const QString polozka = QStringLiteral("dodlist, typ, oznaceni, celkem");
    for (const auto &[typ, oznaceni, celkem] :
         {std::tuple{"POL", "SLEVA%", "-10"}, std::tuple{"POL", "SLK", "-4"}, std::tuple{"POL", "SLU", "-3"},
          std::tuple{"TXT", "SLEVA%", "-100"}, std::tuple{"POL", "MATER", "50"}, std::tuple{"POL", "DESKA", "-7"}})
        radek("faktpolozky", polozka,
              {5201, QLatin1String(typ), QLatin1String(oznaceni), QLatin1String(celkem)});
    radek("faktpolozky", polozka, {5203, QStringLiteral("POL"), QStringLiteral("SLK"), QStringLiteral("-1")});
}

// One goods stock card: store, stock account, item, quantity, average price and value.
inline void skladovaKarta(int sklad, int ucet, const QString &cvyr, double mnoz, const QString &cena,
                          const QString &kcSklad)
{
    radek("sklad", QStringLiteral("stredisko, ucet_zasob, cvyr, mnoz, cena, kc_sklad"),
          {sklad, ucet, cvyr, mnoz, cena, kcSklad});
}

// The firm and the sawn-timber stock of stores 5001 and 5002 (on a seeded
// database).
// Code list 20: product number 100001 as a centre (code 1) and a side (code
// 2) product, 100002 (code 3). Item 1000010001 at 5 000 (a supplier item
// repeats its code at 9 999), 1000010002 at 6 000, both of calculation
// 00000011; 1000020001 at 7 000 of 00000012; 9999990001 outside the price
// list. Stock rows of store 5001 (bundle, species, B/S, thickness, width,
// length, pieces, m3): 120 3 S 25/100/4 10 1.0 and 5 0.5 (two items),
// 121 5 B 25/125/3 8 0.3, 130 9 S 50/50/4 20 0.2, 140 10 S 30/150/5 4 0.09
// (outside the price list), 110 4 S 25/100/5 2 0.1; store 5002: 200 3 S
// 25/100/4 6 0.6.
// Movements of store 5001 in March 2026: bundle 120 a receipt 9 of 10 pieces
// (the 10th), an issue 55 of 10 pieces (the 14th), a receipt 49 of 3 pieces
// written at midnight of the 15th; bundle 121 an issue 60 of 2 pieces written
// at 9:30 on the 15th; bundle 120 a receipt 9 of April. Store 5002: a
// receipt 9 of bundle 200.
inline void naplnSkladReziva()
{
    parametr(QStringLiteral("ICO"), Ico);
    parametr(QStringLiteral("NAZEV1"), Firma);
    const QString ciselnik = QStringLiteral("kod, obsah");
    radek("cis01", ciselnik, {5001, QStringLiteral("Sklad řeziva")});
    radek("cis01", ciselnik, {5002, QStringLiteral("Sklad Dolní")});
    // Movement 49 is no starting row; the others are.
    radek("cis09", ciselnik, {49, QStringLiteral("Příjem opravou")});
    const QString vyrobek = QStringLiteral("kod, nazev, vyrobek, bos");
    radek("cis20", vyrobek, {1, QStringLiteral("Fošny střed"), 100001, QStringLiteral("S")});
    radek("cis20", vyrobek, {2, QStringLiteral("Fošny bok"), 100001, QStringLiteral("B")});
    radek("cis20", vyrobek, {3, QStringLiteral("Hranoly"), 100002, QStringLiteral("S")});
    const QString kalkulace = QStringLiteral("kalkulace, nazev");
    radek("kalkulace", kalkulace, {QStringLiteral("00000011"), QStringLiteral("Řezivo smrk")});
    radek("kalkulace", kalkulace, {QStringLiteral("00000012"), QStringLiteral("Hranoly smrk")});
    const QString cenik = QStringLiteral("cvyr, nvyr, skupina, kalk, kc_prodej");
    radek("cenik", cenik, {QStringLiteral("1000010001"), QStringLiteral("Fošna 25"), QString(),
                           QStringLiteral("00000011"), QStringLiteral("5000")});
    radek("cenik", cenik, {QStringLiteral("1000010001"), QStringLiteral("Fošna dod."), QStringLiteral("D"),
                           QStringLiteral("00000011"), QStringLiteral("9999")});
    radek("cenik", cenik, {QStringLiteral("1000010002"), QStringLiteral("Fošna 25 II"), QString(),
                           QStringLiteral("00000011"), QStringLiteral("6000")});
    radek("cenik", cenik, {QStringLiteral("1000020001"), QStringLiteral("Hranol 50"), QString(),
                           QStringLiteral("00000012"), QStringLiteral("7000")});
    const QString sklad =
        QStringLiteral("stredisko, balik, drevina, jakost, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr");
    const auto stav = [&sklad](int stredisko, int balik, int drevina, const char *bos, double tlo, double sir,
                               double del, double kusy, double kubiky, const char *cvyr) {
        radek("rsklad", sklad,
              {stredisko, balik, drevina, 1, QLatin1String(bos), tlo, sir, del, kusy, kubiky, QLatin1String(cvyr)});
    };
    stav(5001, 120, 3, "S", 25, 100, 4, 10, 1.0, "1000010001");
    stav(5001, 120, 3, "S", 25, 100, 4, 5, 0.5, "1000010002");
    stav(5001, 121, 5, "B", 25, 125, 3, 8, 0.3, "1000010001");
    stav(5001, 130, 9, "S", 50, 50, 4, 20, 0.2, "1000020001");
    stav(5001, 140, 10, "S", 30, 150, 5, 4, 0.09, "9999990001");
    stav(5001, 110, 4, "S", 25, 100, 5, 2, 0.1, "1000010001");
    stav(5002, 200, 3, "S", 25, 100, 4, 6, 0.6, "1000010001");

    const QString pohyb = QStringLiteral("stredisko, balik, pohyb, doklad, obdobi, datum, bos, rozmtlo, rozmsir, "
                                         "rozmdel, kusy, kubiky, kc_nakup, cvyr");
    // A movement of 2026 in its month's period.
    const auto pohyby = [&pohyb](int stredisko, int balik, int kod, int doklad, QDate den, QTime cas, const char *bos,
                                 double sir, double kusy, double kubiky, const char *kc) {
        radek("rpohyby", pohyb,
              {stredisko, balik, kod, doklad, 202600 + den.month(),
               datum(den.year(), den.month(), den.day(), cas.hour(), cas.minute()), QLatin1String(bos), 25, sir, 4,
               kusy, kubiky, QLatin1String(kc), QStringLiteral("1000010001")});
    };
    const QDate desatyBrezna(2026, 3, 10);
    const QDate patnactyBrezna(2026, 3, 15);
    pohyby(5001, 120, 9, 701, desatyBrezna, QTime(8, 0), "S", 100, 10, 1.0, "4000");
    pohyby(5001, 120, 55, 702, QDate(2026, 3, 14), QTime(10, 0), "S", 100, 10, 1.0, "4000");
    pohyby(5001, 120, 49, 703, patnactyBrezna, QTime(0, 0), "S", 100, 3, 0.3, "900");
    pohyby(5001, 121, 60, 704, patnactyBrezna, QTime(9, 30), "B", 125, 2, 0.1, "300");
    pohyby(5001, 120, 9, 705, QDate(2026, 4, 1), QTime(7, 0), "S", 100, 1, 0.1, "400");
    pohyby(5002, 200, 9, 706, desatyBrezna, QTime(8, 0), "S", 100, 6, 0.6, "2400");
}
} // namespace ReportFixture
