#pragma once

#include "db/Dialect.h"
#include "tests/support/TestRows.h"

#include <QDateTime>

// The data of the sales recaps by calculation code and of the order
// breakdown, written into a fresh test database.
namespace ServiceRecapFixture
{
inline void firma()
{
    parametr(QStringLiteral("ICO"), QStringLiteral("12345678"));
    parametr(QStringLiteral("NAZEV1"), QStringLiteral("Pila Dubina s.r.o."));
    parametr(QStringLiteral("ZAOKROUHLENI"), QStringLiteral("100"));
}

inline void cenik(const QString &cvyr, const QString &kalk, double dph, const QString &skupina = QString())
{
    radek("cenik", QStringLiteral("cvyr, nvyr, skupina, kalk, dph"), {cvyr, cvyr, skupina, kalk, dph});
}

// The price list: SRV1 and SRV1B under K1 (21 %, the second row's 15 % not
// taken), MAT under K2 (12 %), K3 (TRAN) without sales, SRV2 and OST without
// a code; supplier rows repeating SRV2 and OST under K1 and K2, which must
// not move them there. SKOL under K4 at 0 %.
inline void naplnCenik()
{
    cenik(QStringLiteral("SRV1"), QStringLiteral("K1"), 21);
    cenik(QStringLiteral("SRV1B"), QStringLiteral("K1"), 15);
    cenik(QStringLiteral("MAT"), QStringLiteral("K2"), 12);
    cenik(QStringLiteral("TRAN"), QStringLiteral("K3"), 21);
    cenik(QStringLiteral("SRV2"), QString(), 21);
    cenik(QStringLiteral("OST"), QString(), 21);
    cenik(QStringLiteral("SRV2"), QStringLiteral("K1"), 21, QStringLiteral("D"));
    cenik(QStringLiteral("OST"), QStringLiteral("K2"), 21, QStringLiteral("D"));
    cenik(QStringLiteral("SKOL"), QStringLiteral("K4"), 0);
    const QString kalkulace = QStringLiteral("kalkulace, nazev");
    radek("kalkulace", kalkulace, {QStringLiteral("K1"), QStringLiteral("Servis")});
    radek("kalkulace", kalkulace, {QStringLiteral("K1"), QStringLiteral("Servis jinak")});
    radek("kalkulace", kalkulace, {QStringLiteral("K2"), QStringLiteral("Materiál")});
    radek("kalkulace", kalkulace, {QStringLiteral("K3"), QStringLiteral("Doprava")});
    radek("kalkulace", kalkulace, {QStringLiteral("K4"), QStringLiteral("Školení")});
}

// Sales of movements and invoices. 202601: SRV1 100.05 (K1), MAT 50 (K2),
// OST 30 (no code), an order component of SRV1 999 (counts nowhere);
// invoices with bases 10 / 100 / 100.05 and VAT 0 / 12 / 21.01, one without
// a mark, one marked blank and a cancelled one. 202602: SRV1 77 and SRV1B 10,
// all under K1.
inline void naplnProdeje()
{
    const QString pohyb = QStringLiteral("obdobi, cvyr, komponenta, kc_prodej");
    radek("pohyby", pohyb, {202601, QStringLiteral("SRV1"), QString(), QStringLiteral("100.05")});
    radek("pohyby", pohyb, {202602, QStringLiteral("SRV1B"), QStringLiteral(""), QStringLiteral("10")});
    radek("pohyby", pohyb, {202601, QStringLiteral("MAT"), QString(), QStringLiteral("50")});
    radek("pohyby", pohyb, {202601, QStringLiteral("OST"), QString(), QStringLiteral("30")});
    radek("pohyby", pohyb, {202601, QStringLiteral("SRV1"), QStringLiteral("K"), QStringLiteral("999")});
    radek("pohyby", pohyb, {202602, QStringLiteral("SRV1"), QString(), QStringLiteral("77")});
    const QString faktura = QStringLiteral("obdobi, cisfa, znak, kc0, kc_dph0, kc1, kc_dph1, kc2, kc_dph2");
    radek("faktury", faktura,
          {202601, 1, QString(), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("60"), QStringLiteral("7.2"),
           QStringLiteral("100.05"), QStringLiteral("21.01")});
    radek("faktury", faktura,
          {202601, 2, QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("40"),
           QStringLiteral("4.8"), QStringLiteral("0"), QStringLiteral("0")});
    radek("faktury", faktura,
          {202601, 3, QStringLiteral("!"), QStringLiteral("500"), QStringLiteral("0"), QStringLiteral("500"),
           QStringLiteral("60"), QStringLiteral("500"), QStringLiteral("105")});
}

inline void sluzba(int zakazka, int polozka, int komponenta, const QString &cvyr, double dph, const QString &celkem,
                   const QString &druh = QStringLiteral("V"), const QString &puvod = QStringLiteral("P"))
{
    radek("polozky",
          QStringLiteral("zakazka, polozka, komponenta, cvyr, nvyr, dph, mnoz, cena, cena_celk, puvod, druh, zpusob_uh"),
          {zakazka, polozka, komponenta, cvyr, cvyr, dph, 1.0, celkem, celkem, puvod, druh, QStringLiteral("N")});
}

// Service orders still to invoice. 601 (sales price 1000): a lone SRV1
// 100.03, a product with the components SRV1 10.03 and SRV2 20.04 (no code:
// its supplier row is not its own), SKOL 50 at 0 %, and goods and a done
// item that do not count; 602 with no sales price; 603: SRV1 200; 604 a
// service at a rate the code list lacks (10 %) with an item code outside the
// price list.
inline void naplnSluzby()
{
    const QString zakazka = QStringLiteral("zakazka, nazev, kc_prodej");
    radek("zakazky", zakazka, {601, QStringLiteral("Servis A"), QStringLiteral("1000")});
    radek("zakazky", zakazka, {602, QStringLiteral("Bez ceny"), QStringLiteral("0")});
    radek("zakazky", zakazka, {603, QStringLiteral("Servis B"), QStringLiteral("200")});
    radek("zakazky", zakazka, {604, QStringLiteral("Servis C"), QStringLiteral("100")});
    sluzba(601, 1, 0, QStringLiteral("SRV1"), 21, QStringLiteral("100.03"));
    sluzba(601, 2, 0, QStringLiteral("BALIK"), 21, QStringLiteral("999"));
    sluzba(601, 2, 1, QStringLiteral("SRV1"), 21, QStringLiteral("10.03"));
    sluzba(601, 2, 2, QStringLiteral("SRV2"), 21, QStringLiteral("20.04"));
    sluzba(601, 3, 0, QStringLiteral("SKOL"), 0, QStringLiteral("50"));
    sluzba(601, 4, 0, QStringLiteral("SRV1"), 21, QStringLiteral("700"), QStringLiteral("S"));
    sluzba(601, 5, 0, QStringLiteral("SRV1"), 21, QStringLiteral("800"), QStringLiteral("V"), QStringLiteral("S"));
    sluzba(602, 1, 0, QStringLiteral("SRV1"), 21, QStringLiteral("500"));
    sluzba(603, 1, 0, QStringLiteral("SRV1"), 21, QStringLiteral("200"));
    sluzba(604, 1, 0, QStringLiteral("NEZNAMA"), 10, QStringLiteral("10"));
}

inline QVariant den(int mesic, int den)
{
    return Dialect::of(db()).dateTimeValue(QDateTime(QDate(2026, mesic, den), QTime()));
}

inline void rozpis(int zakazka, int polozka, int komponenta, const QString &cvyr, const QString &puvod,
                   const QString &frekvence, const QString &zpusob, double mnoz, const QString &cena,
                   const QString &celkem, int obdobi, const QVariant &datPln)
{
    radek("polozky",
          QStringLiteral("zakazka, polozka, komponenta, cvyr, nvyr, puvod, frekvence, zpusob_uh, mnoz, cena, "
                         "cena_celk, obdobi, dat_pln"),
          {zakazka, polozka, komponenta, cvyr, QStringLiteral("Výrobek ") + cvyr, puvod, frekvence, zpusob, mnoz, cena,
           celkem, obdobi, datPln});
}

// Orders to break down. 701 (partner 100 "Alfa", DRC CZ100, period 202603):
// product AB100 with the required components AB110 (2 × 300) and CD120
// (400) and the actual AB130 (2 × 400), and QQ of another origin; 702 (no
// partner, period 202604): a lone actual product AB500 (3 × 10.5, irregular)
// and ZZ1 not billed; 703 only an item of another origin; 704 only an item
// not billed.
inline void naplnRozpis()
{
    radek("partneri", QStringLiteral("ico, orgj, nazev1, drc"),
          {100, 0, QStringLiteral("Alfa"), QStringLiteral("CZ100")});
    const QString zakazka = QStringLiteral("zakazka, nazev, ico, orgj");
    radek("zakazky", zakazka, {701, QStringLiteral("Stavba"), 100, 0});
    radek("zakazky", zakazka, {702, QStringLiteral("Oprava"), 0, 0});
    radek("zakazky", zakazka, {703, QStringLiteral("Jiná"), 0, 0});
    radek("zakazky", zakazka, {704, QStringLiteral("Nevyfakturovaná"), 0, 0});
    const QString p = QStringLiteral("P"), s = QStringLiteral("S"), m = QStringLiteral("M"), u = QStringLiteral("U");
    rozpis(701, 1, 0, QStringLiteral("AB100"), p, m, u, 1, QStringLiteral("1000"), QStringLiteral("1000"), 202603, den(1, 1));
    rozpis(701, 1, 1, QStringLiteral("AB110"), p, m, u, 2, QStringLiteral("300"), QStringLiteral("600"), 202603, den(3, 5));
    rozpis(701, 1, 2, QStringLiteral("CD120"), p, m, u, 1, QStringLiteral("400"), QStringLiteral("400"), 202603, den(3, 6));
    rozpis(701, 1, 3, QStringLiteral("AB130"), s, m, u, 2, QStringLiteral("400"), QStringLiteral("800"), 202603, den(3, 10));
    rozpis(701, 3, 0, QStringLiteral("QQ"), QStringLiteral("X"), m, u, 1, QStringLiteral("0"), QStringLiteral("0"), 202603,
           den(3, 1));
    rozpis(702, 1, 0, QStringLiteral("AB500"), s, QStringLiteral("N"), u, 3, QStringLiteral("10.5"), QStringLiteral("31.5"),
           202604, den(4, 2));
    rozpis(702, 2, 0, QStringLiteral("ZZ1"), p, QStringLiteral("N"), QStringLiteral("N"), 1, QStringLiteral("5"),
           QStringLiteral("5"), 202604, den(4, 3));
    rozpis(703, 1, 0, QStringLiteral("AB900"), QStringLiteral("X"), m, u, 1, QStringLiteral("1"), QStringLiteral("1"),
           202603, den(3, 1));
    rozpis(704, 1, 0, QStringLiteral("EF1"), p, m, QStringLiteral("N"), 1, QStringLiteral("7"), QStringLiteral("7"),
           202603, den(3, 1));
}
} // namespace ServiceRecapFixture
