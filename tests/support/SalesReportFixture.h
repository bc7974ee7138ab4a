#pragma once

#include "tests/support/ReportFixture.h"

// The movements behind the recapitulations of issues and the statistics by
// partner, written into a test database (seeded or not).
namespace SalesReportFixture
{
using namespace Qt::StringLiterals;

inline void kodPohybu(int kod, const QString &obsah, int prijem, int vydej)
{
    Sql::exec(db(), QStringLiteral("delete from cis09 where kod = ?"), {kod});
    radek("cis09", QStringLiteral("kod, obsah, prijem, vydej"), {kod, obsah, prijem, vydej});
}

inline void kod(const char *ciselnik, int kod, const QString &obsah)
{
    Sql::exec(db(), QStringLiteral("delete from ") + QLatin1String(ciselnik) + QStringLiteral(" where kod = ?"), {kod});
    radek(ciselnik, QStringLiteral("kod, obsah"), {kod, obsah});
}

// Movement codes, stock accounts, centres, calculations and items.
// ZB1 and ZB2 belong to the calculations 00000001 and 00000002 (a supplier
// item repeating ZB1 under the other one must not count), ZB3 to none;
// SLUZ and montaz are services, SLEVA a discount (unit "SL%"); REZ1 is sawn
// timber of calculation 00000001.
inline void naplnCiselniky()
{
    kodPohybu(10, QStringLiteral("Příjem nákup"), 1, 0);
    kodPohybu(20, QStringLiteral("Příjem převod"), 4, 0);
    kodPohybu(60, QStringLiteral("Prodej"), 0, 1);
    kodPohybu(61, QStringLiteral("Výdej spotřeba"), 0, 2);
    kodPohybu(70, QStringLiteral("Výdej převod"), 0, 3);
    kod("cis04", 311, QStringLiteral("Materiál"));
    kod("cis04", 312, QStringLiteral("Zboží"));
    kod("cis01", 5000, QStringLiteral("Středisko Pět"));
    kod("cis01", 500, QStringLiteral("Malé středisko"));
    const QString kalkulace = QStringLiteral("kalkulace, nazev");
    radek("kalkulace", kalkulace, {QStringLiteral("00000001"), QStringLiteral("Kalk A")});
    radek("kalkulace", kalkulace, {QStringLiteral("00000002"), QStringLiteral("Kalk B")});
    const QString cenik = QStringLiteral("cvyr, nvyr, skupina, druh, mj, kalk");
    radek("cenik", cenik, {u"ZB1"_s, u"Zboží 1"_s, QString(), QString(), u"ks"_s, u"00000001"_s});
    radek("cenik", cenik, {u"ZB1"_s, u"Zboží 1 dod."_s, u"D"_s, QString(), u"ks"_s, u"00000002"_s});
    radek("cenik", cenik, {u"ZB2"_s, u"Zboží 2"_s, QString(), QString(), u"ks"_s, u"00000002"_s});
    radek("cenik", cenik, {u"ZB3"_s, u"Zboží 3"_s, QString(), QString(), u"ks"_s, QString()});
    radek("cenik", cenik, {u"SLUZ"_s, u"Doprava"_s, QString(), u"V"_s, u"km"_s, QString()});
    radek("cenik", cenik, {u"montaz"_s, u"Montáž"_s, QString(), u"V"_s, u"hod"_s, QString()});
    radek("cenik", cenik, {u"SLEVA"_s, u"Sleva"_s, QString(), u"V"_s, u"SL%"_s, QString()});
    radek("cenik", cenik, {u"REZ1"_s, u"Řezivo"_s, QString(), QString(), u"m3"_s, u"00000001"_s});
}

inline void pohyb(int obdobi, int kodPohybu, int stredisko, const QString &polozka, const QString &komponenta,
                  const QString &cvyr, int ucet, const QString &kcProdej, double mnoz)
{
    radek("pohyby", QStringLiteral("obdobi, pohyb, stredisko, polozka, komponenta, cvyr, ucet_zasob, kc_prodej, mnoz"),
          {obdobi, kodPohybu, stredisko, polozka, komponenta, cvyr, ucet, kcProdej, mnoz});
}

inline void faktpolozka(int dodlist, const QString &typ, const QString &oznaceni, const QString &celkem)
{
    radek("faktpolozky", QStringLiteral("dodlist, typ, oznaceni, celkem"), {dodlist, typ, oznaceni, celkem});
}

// The issues of May 2026. Centre 5000 (stores 5001, 5002): ZB1 100 and 50
// Kč, a component of ZB1 999 Kč, ZB3 7 Kč, the service SLUZ 40 Kč, a
// discount -5 Kč, a receipt of 500 Kč; store 6001: ZB2 30 Kč; store 500:
// ZB2 11 Kč; April: ZB1 1 Kč. Sawn timber of store 5001: 1.5 m³ for 300 Kč.
// A sawn-timber invoice of store 5001 bills SLUZ 60 Kč, montaz 20 Kč and a
// discount; an invoice of another kind bills SLUZ 1000 Kč.
// June 2026 holds only an issue of ZB3 and a service.
inline void naplnRekapitulace()
{
    const QString S = QStringLiteral("S");
    pohyb(202605, 60, 5001, S, QString(), u"ZB1"_s, 311, u"100"_s, 2);
    pohyb(202605, 60, 5002, S, QString(), u"ZB1"_s, 311, u"50"_s, 1);
    pohyb(202605, 60, 5001, S, u"K"_s, u"ZB1"_s, 311, u"999"_s, 9);
    pohyb(202605, 60, 5001, S, QString(), u"ZB3"_s, 312, u"7"_s, 1);
    pohyb(202605, 60, 6001, S, QString(), u"ZB2"_s, 312, u"30"_s, 1);
    pohyb(202605, 60, 500, S, QString(), u"ZB2"_s, 312, u"11"_s, 1);
    pohyb(202605, 10, 5001, S, QString(), u"ZB1"_s, 311, u"500"_s, 5);
    pohyb(202605, 60, 5001, u"N"_s, QString(), u"SLUZ"_s, 311, u"40"_s, 4);
    pohyb(202605, 60, 5001, u"N"_s, QString(), u"SLEVA"_s, 311, u"-5"_s, 1);
    pohyb(202604, 60, 5001, S, QString(), u"ZB1"_s, 311, u"1"_s, 1);
    pohyb(202606, 60, 5001, S, QString(), u"ZB3"_s, 312, u"7"_s, 1);
    pohyb(202606, 60, 5001, u"N"_s, QString(), u"SLUZ"_s, 311, u"40"_s, 4);
    radek("rpohyby", QStringLiteral("obdobi, pohyb, stredisko, druh, cvyr, ucet_zasob, kc_prodej, kubiky"),
          {202605, 60, 5001, S, u"REZ1"_s, 311, u"300"_s, 1.5});

    const QString faktura = QStringLiteral("obdobi, cisfa, dodlist, pohyb, stredisko, druh, ico, orgj");
    radek("faktury", faktura, {202605, 7001, 7001, 60, 5001, u"R"_s, 100, 0});
    radek("faktury", faktura, {202605, 7002, 7002, 60, 5001, QString(), 100, 0});
    faktpolozka(7001, u"POL"_s, u"SLUZ"_s, u"60"_s);
    faktpolozka(7001, u"POL"_s, u"montaz"_s, u"20"_s);
    faktpolozka(7001, u"POL"_s, u"SLEVA"_s, u"-8"_s);
    faktpolozka(7001, u"TXT"_s, u"SLUZ"_s, u"99"_s);
    faktpolozka(7002, u"POL"_s, u"SLUZ"_s, u"1000"_s);
}

// Partners: 111 with two units (0 and 1), 222, and 333 with only unit 2.
// August 2026. Purchases (code 10): from 111 the supplier's documents FA-1
// (3.8., ZB1 2 pcs 80 Kč, ZB2 1 pc 20 Kč) and FA-2 (10.8. in the afternoon,
// ZB1 1 pc 40 Kč), from 222 FB-9 (20.8., ZB2 5 pcs 100 Kč); a transfer in
// (code 20) that is no purchase; sawn timber on note 8004 of 111 (8.8.,
// 1 m³ 250 Kč). Sales: note 8001 of 222 on invoice 9001 (5.8., ZB1 3 pcs
// 300 Kč code 60, ZB2 1 pc 50 Kč code 61), uninvoiced note 8002 of 333
// (6.8., ZB1 1 pc 90 Kč; a transfer out of code 70), sawn timber on note
// 8003 of 222 on invoice 9003 (7.8., 2 m³ 400 Kč).
inline void naplnStatistiku()
{
    const QString partner = QStringLiteral("ico, orgj, nazev1");
    radek("partneri", partner, {111, 0, u"Dodavatel A"_s});
    radek("partneri", partner, {111, 1, u"Dodavatel A pobočka"_s});
    radek("partneri", partner, {222, 0, u"Odběratel B"_s});
    radek("partneri", partner, {333, 2, u"Odběratel C"_s});

    const QString nakup =
        QStringLiteral("obdobi, pohyb, dat_poh, d_ico, d_doklad, polozka, cvyr, mnoz, kc_nakup, kc_prodej");
    const auto prijem = [&nakup](int kod, const QVariant &datum, int ico, const QString &doklad, const QString &cvyr,
                                 double mnoz, const QString &kc) {
        radek("pohyby", nakup, {202608, kod, datum, ico, doklad, u"S"_s, cvyr, mnoz, kc, u"0"_s});
    };
    using ReportFixture::datum;
    prijem(10, datum(2026, 8, 3), 111, u"FA-1"_s, u"ZB1"_s, 2, u"80"_s);
    prijem(10, datum(2026, 8, 3), 111, u"FA-1"_s, u"ZB2"_s, 1, u"20"_s);
    prijem(10, datum(2026, 8, 10, 14, 30), 111, u"FA-2"_s, u"ZB1"_s, 1, u"40"_s);
    prijem(10, datum(2026, 8, 20), 222, u"FB-9"_s, u"ZB2"_s, 5, u"100"_s);
    prijem(20, datum(2026, 8, 3), 111, u"FA-1"_s, u"ZB1"_s, 7, u"700"_s);

    const QString faktura = QStringLiteral("obdobi, cisfa, dodlist, pohyb, druh, ico, orgj");
    radek("faktury", faktura, {202608, 9001, 8001, 60, QString(), 222, 0});
    radek("faktury", faktura, {202608, 0, 8002, 60, QString(), 333, 2});
    radek("faktury", faktura, {202608, 9003, 8003, 60, u"R"_s, 222, 0});
    radek("faktury", faktura, {202608, 0, 8004, 10, u"R"_s, 111, 0});

    const QString prodej = QStringLiteral("obdobi, pohyb, dat_poh, dodlist, polozka, cvyr, mnoz, kc_nakup, kc_prodej");
    const auto vydej = [&prodej](int kod, const QVariant &datum, int dodlist, const QString &cvyr, double mnoz,
                                 const QString &kc) {
        radek("pohyby", prodej, {202608, kod, datum, dodlist, u"S"_s, cvyr, mnoz, u"1"_s, kc});
    };
    vydej(60, datum(2026, 8, 5), 8001, u"ZB1"_s, 3, u"300"_s);
    vydej(61, datum(2026, 8, 5), 8001, u"ZB2"_s, 1, u"50"_s);
    vydej(60, datum(2026, 8, 6), 8002, u"ZB1"_s, 1, u"90"_s);
    vydej(70, datum(2026, 8, 6), 8002, u"ZB2"_s, 4, u"44"_s);

    const QString rezivo = QStringLiteral("obdobi, pohyb, dat_poh, dodlist, druh, cvyr, kubiky, kc_nakup, kc_prodej");
    radek("rpohyby", rezivo, {202608, 60, datum(2026, 8, 7), 8003, u"S"_s, u"REZ1"_s, 2, u"0"_s, u"400"_s});
    radek("rpohyby", rezivo, {202608, 10, datum(2026, 8, 8), 8004, u"S"_s, u"REZ1"_s, 1, u"250"_s, u"0"_s});
}
} // namespace SalesReportFixture
