#pragma once

#include "tests/support/TestRows.h"

// Customer orders with service items for the contract reports: the own firm
// and its bank, partners 100 ("Omega s.r.o.", with a tax number) and 200
// ("Beta", without one), and orders
// 501 (partner 100): product "Servis" with components "Práce technika"
//     (21 %, 1000.33) and "Cestovné" (12 %, 50, period 202604), all monthly
//     and to invoice, plus a yearly "Licence" (21 %, 100);
// 502 (partner 200): monthly "Úklid kanceláří" (21 %, 500, period 202604);
// 503 (IČO 300, no partner, recipient "Gama odběratel"): a one-off
//     "Poradenství" (0 %, 200);
// 504 (partner 100): goods only, which no contract report counts.
namespace ContractFixture
{
inline void polozka(int zakazka, int polozka, int komponenta, const QString &nvyr, double dph, const QString &celkem,
                    const QString &frekvence, int obdobi, const QString &druh = QStringLiteral("V"))
{
    radek("polozky",
          QStringLiteral("zakazka, polozka, komponenta, nvyr, dph, mnoz, mj, cena, cena_celk, puvod, druh, zpusob_uh, "
                         "frekvence, obdobi"),
          {zakazka, polozka, komponenta, nvyr, dph, 1.0, QStringLiteral("hod"), celkem, celkem, QStringLiteral("P"),
           druh, QStringLiteral("N"), frekvence, obdobi});
}

inline void naplnZakazky()
{
    for (const auto &[kod, hodnota] : {std::pair{"ZAOKROUHLENI", "100"}, {"NAZEV1", "Pila Dubina s.r.o."},
                                       {"ICO", "12345678"}, {"DRC", "CZ12345678"}, {"BANKA", "KB"},
                                       {"VMESTE", "V Dubině"}, {"REJSTRIK", "OR KS Brno"}, {"MESTO", "Dubina"}})
        parametr(QString::fromLatin1(kod), QString::fromUtf8(hodnota));
    radek("cis07", QStringLiteral("kod, obsah, banka, ucet"),
          {QStringLiteral("KB"), QStringLiteral("Komerční banka"), QStringLiteral("0100"), QStringLiteral("123-456")});
    const QString partner = QStringLiteral("ico, orgj, nazev1, nazev2, ulice, psc, mesto, drc");
    radek("partneri", partner,
          {100, 0, QStringLiteral("Omega s.r.o."), QStringLiteral("divize Sever"), QStringLiteral("Hlavní 1"),
           QStringLiteral("60200"), QStringLiteral("Brno"), QStringLiteral("CZ00000100")});
    radek("partneri", partner,
          {200, 0, QStringLiteral("Beta"), QString(), QStringLiteral("Nová 2"), QStringLiteral("11000"),
           QStringLiteral("Praha"), QString()});
    const QString zakazka = QStringLiteral("zakazka, nazev, ico, orgj, objednavka, p_nazev1");
    radek("zakazky", zakazka, {501, QStringLiteral("Správa sítě"), 100, 0, QStringLiteral("SML-1"), QString()});
    radek("zakazky", zakazka, {502, QStringLiteral("Úklid"), 200, 0, QStringLiteral("SML-2"), QString()});
    radek("zakazky", zakazka,
          {503, QStringLiteral("Poradenství"), 300, 0, QStringLiteral("OBJ-3"), QStringLiteral("Gama odběratel")});
    radek("zakazky", zakazka, {504, QStringLiteral("Dodávka"), 100, 0, QStringLiteral("SML-4"), QString()});
    const QString m = QStringLiteral("M");
    polozka(501, 1, 0, QStringLiteral("Servis"), 21, QStringLiteral("999"), m, 202603);
    polozka(501, 1, 1, QStringLiteral("Práce technika"), 21, QStringLiteral("1000.33"), m, 202603);
    polozka(501, 1, 2, QStringLiteral("Cestovné"), 12, QStringLiteral("50"), m, 202604);
    polozka(501, 2, 0, QStringLiteral("Licence"), 21, QStringLiteral("100"), QStringLiteral("R"), 202603);
    polozka(502, 1, 0, QStringLiteral("Úklid kanceláří"), 21, QStringLiteral("500"), m, 202604);
    polozka(503, 1, 0, QStringLiteral("Poradenství"), 0, QStringLiteral("200"), QStringLiteral("J"), 202603);
    polozka(504, 1, 0, QStringLiteral("Zboží"), 21, QStringLiteral("80"), m, 202603, QStringLiteral("S"));
}
} // namespace ContractFixture
