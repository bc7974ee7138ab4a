#pragma once

#include "tests/support/ReportFixture.h"

// Cutting and handling sheets with their lines and the sawn timber received
// from them, as the sheet windows and the sawn-timber receipt write them:
// headers and movements dated at midnight, cutting sheets with manlist 0,
// handling sheets with porlist 0, lines carrying the header's centre,
// period and date, sawn timber of kind "S" with the sheet in prijlist.
namespace LogSheetFixture
{
inline constexpr int KodZPorezu = 15; // the cutting-receipt movement (type 9)
inline constexpr int JinyPrijem = 16;

inline int obdobi(const QDate &den)
{
    return den.year() * 100 + den.month();
}

// A cutting sheet (porlist) or a handling sheet (manlist).
inline void list(const char *sloupec, int cislo, int stredisko, const QDate &den, int druhpor = 0)
{
    const bool porez = QLatin1String(sloupec) == QLatin1String("porlist");
    radek("porezlist", QStringLiteral("porlist, manlist, stredisko, obdobi, doklad, dat_pohybu, druhpor, pohyb, datum"),
          {porez ? cislo : 0, porez ? 0 : cislo, stredisko, obdobi(den), cislo + 10000,
           ReportFixture::datum(den.year(), den.month(), den.day()), druhpor, porez ? 55 : 5,
           ReportFixture::datum(den.year(), den.month(), den.day(), 9)});
}

// A line of logs of the sheet.
inline void polozka(const char *sloupec, int cislo, int stredisko, const QDate &den, int drevina, int druhkul,
                    double delka, int kusy, double kubiky)
{
    const bool porez = QLatin1String(sloupec) == QLatin1String("porlist");
    radek("porezpol",
          QStringLiteral("porlist, manlist, doklad, stredisko, obdobi, pohyb, drevina, druhkul, delka, kusy, kubiky, "
                         "dat_poh, kalk, cvyr"),
          {porez ? cislo : 0, porez ? 0 : cislo, cislo + 10000, stredisko, obdobi(den), porez ? 55 : 5, drevina,
           druhkul, delka, kusy, kubiky, ReportFixture::datum(den.year(), den.month(), den.day()),
           QStringLiteral("00000001"), QStringLiteral("KUL")});
}

// A sawn-timber movement received from the cutting sheet prijlist.
inline void rezivo(int prijlist, int stredisko, const QDate &den, int drevina, const QString &bos,
                   const QString &cvyr, double kubiky, int pohyb = KodZPorezu)
{
    radek("rpohyby",
          QStringLiteral("stredisko, druh, balik, pohyb, doklad, drevina, bos, cvyr, kubiky, kusy, dat_poh, obdobi, "
                         "prijlist"),
          {stredisko, QStringLiteral("S"), prijlist, pohyb, prijlist + 20000, drevina, bos, cvyr, kubiky, 10,
           ReportFixture::datum(den.year(), den.month(), den.day()), obdobi(den), prijlist});
}

// The firm, the code lists, products and calculations the reports name: centres 1000
// "Pila Dubina", 2000 "Pila Horní", 3000 "Sklad kulatiny", 4000 "Pila Dolní";
// species 1 "Smrk", 2 "Borovice", 3 "Buk"; log kinds 1 "Výřez", 2 "Kmen"
// (list 52); cutting kind 1 "Pásová pila" (list 53); products PR1
// (calculation 00000010 "Prkna", repeated by a supplier item of another
// calculation) and PR2 (00000020 "Hranoly").
inline void naplnCiselniky()
{
    parametr(QStringLiteral("ICO"), ReportFixture::Ico);
    parametr(QStringLiteral("NAZEV1"), ReportFixture::Firma);
    for (const auto &[kod, obsah] : {std::pair{1000, "Pila Dubina"}, std::pair{2000, "Pila Horní"},
                                     std::pair{3000, "Sklad kulatiny"}, std::pair{4000, "Pila Dolní"}})
        radek("cis01", QStringLiteral("kod, obsah"), {kod, QString::fromUtf8(obsah)});
    for (const auto &[kod, obsah] : {std::pair{1, "Smrk"}, std::pair{2, "Borovice"}, std::pair{3, "Buk"}})
        radek("cis21", QStringLiteral("kod, obsah"), {kod, QString::fromUtf8(obsah)});
    for (const auto &[seznam, kod, obsah] :
         {std::tuple{52, "1", "Výřez"}, std::tuple{52, "2", "Kmen"}, std::tuple{53, "1", "Pásová pila"}})
        radek("cis99", QStringLiteral("ciselnik, kodcis, obsah"),
              {seznam, QLatin1String(kod), QString::fromUtf8(obsah)});
    Sql::exec(db(), QStringLiteral("delete from cis09 where kod in (?, ?) or typ = 9"), {KodZPorezu, JinyPrijem});
    radek("cis09", QStringLiteral("kod, obsah, typ"), {KodZPorezu, QStringLiteral("Příjem z pořezu"), 9});
    radek("cis09", QStringLiteral("kod, obsah, typ"), {JinyPrijem, QStringLiteral("Jiný příjem"), 0});
    const QString cenik = QStringLiteral("cvyr, nvyr, skupina, kalk");
    radek("cenik", cenik, {QStringLiteral("PR1"), QStringLiteral("Prkno"), QString(), QStringLiteral("00000010")});
    radek("cenik", cenik, {QStringLiteral("PR1"), QStringLiteral("Prkno dod."), QStringLiteral("D"),
                           QStringLiteral("00000099")});
    radek("cenik", cenik, {QStringLiteral("PR2"), QStringLiteral("Hranol"), QString(), QStringLiteral("00000020")});
    for (const auto &[kod, nazev] : {std::pair{"00000010", "Prkna"}, std::pair{"00000020", "Hranoly"},
                                     std::pair{"00000099", "Dodavatel"}})
        radek("kalkulace", QStringLiteral("kalkulace, nazev"), {QLatin1String(kod), QString::fromUtf8(nazev)});
}

// January 2026 for the log yield. Centre 1000: sheet 501 (5.1.) cuts spruce
// of kind 1 (4 m × 10, 2 m³) and kind 2 (5 m × 2, 1 m³) and pine (3 m × 5,
// 1.5 m³); sheet 502 (6.1.) spruce of kind 1 (4 m × 5, 1 m³). Their sawn
// spruce: side PR2 0.4, centre PR1 1.2 and PR2 0.3; beech 0.7 without logs
// and spruce of another movement 5.0 do not count. Centre 2000: sheet 601
// (10.1.) spruce of no volume with 0.5 m³ sawn. Sheet 503 of February and a
// handling sheet of January stay outside.
inline void naplnVytreznost()
{
    const QDate paty(2026, 1, 5), sesty(2026, 1, 6), desaty(2026, 1, 10);
    list("porlist", 501, 1000, paty, 1);
    polozka("porlist", 501, 1000, paty, 1, 1, 4, 10, 2.0);
    polozka("porlist", 501, 1000, paty, 1, 2, 5, 2, 1.0);
    polozka("porlist", 501, 1000, paty, 2, 1, 3, 5, 1.5);
    list("porlist", 502, 1000, sesty, 1);
    polozka("porlist", 502, 1000, sesty, 1, 1, 4, 5, 1.0);
    rezivo(501, 1000, paty, 1, QStringLiteral("S"), QStringLiteral("PR1"), 1.2);
    rezivo(501, 1000, paty, 1, QStringLiteral("B"), QStringLiteral("PR2"), 0.4);
    rezivo(502, 1000, sesty, 1, QStringLiteral("S"), QStringLiteral("PR2"), 0.3);
    rezivo(501, 1000, paty, 3, QStringLiteral("S"), QStringLiteral("PR1"), 0.7);
    rezivo(501, 1000, paty, 1, QStringLiteral("S"), QStringLiteral("PR1"), 5.0, JinyPrijem);
    list("porlist", 601, 2000, desaty);
    polozka("porlist", 601, 2000, desaty, 1, 1, 4, 0, 0);
    rezivo(601, 2000, desaty, 1, QStringLiteral("S"), QStringLiteral("PR1"), 0.5);
    const QDate unor(2026, 2, 2);
    list("porlist", 503, 1000, unor);
    polozka("porlist", 503, 1000, unor, 1, 1, 4, 10, 9.0);
    list("manlist", 701, 1000, paty);
    polozka("manlist", 701, 1000, paty, 1, 1, 4, 10, 8.0);
}

// Centre 3000 in March and April 2026 for the journals. Cutting: on the 5th
// of March sheet 801 (spruce 2 lines 1 m³ 40 bm each, pine 1 m³ 20 bm) and
// 802 (spruce 3 m³ 30 bm); on the 6th 803 (spruce of no volume) and 804
// (spruce 2 m³ 20 bm); 805 on 5 April (spruce 1 m³ 10 bm) and 806 on 7
// April (pine of no volume). Sawn: 801 spruce centre 1.0 and side 0.5,
// beech 0.7 (no beech line); 803 spruce centre 0.4; 804 spruce side 0.6 and
// 0.2 of no side. Handling: 951 and 952 on 5 March (spruce 1 m³ 10 bm, 2
// m³ 20 bm), 953 (pine 0.5 m³ 5 bm). Centre 4000: spruce sheets 901 on 5
// March and 902 on 5 April, nothing between.
inline void naplnDeniky()
{
    const QDate patyBrezna(2026, 3, 5), sestyBrezna(2026, 3, 6), patyDubna(2026, 4, 5), sedmyDubna(2026, 4, 7);
    list("porlist", 801, 3000, patyBrezna, 1);
    polozka("porlist", 801, 3000, patyBrezna, 1, 1, 4, 10, 1.0);
    polozka("porlist", 801, 3000, patyBrezna, 1, 2, 4, 10, 1.0);
    polozka("porlist", 801, 3000, patyBrezna, 2, 1, 4, 5, 1.0);
    list("porlist", 802, 3000, patyBrezna, 1);
    polozka("porlist", 802, 3000, patyBrezna, 1, 1, 3, 10, 3.0);
    list("porlist", 803, 3000, sestyBrezna, 1);
    polozka("porlist", 803, 3000, sestyBrezna, 1, 1, 4, 0, 0);
    list("porlist", 804, 3000, sestyBrezna, 1);
    polozka("porlist", 804, 3000, sestyBrezna, 1, 1, 4, 5, 2.0);
    list("porlist", 805, 3000, patyDubna, 1);
    polozka("porlist", 805, 3000, patyDubna, 1, 1, 2, 5, 1.0);
    list("porlist", 806, 3000, sedmyDubna, 1);
    polozka("porlist", 806, 3000, sedmyDubna, 2, 1, 4, 0, 0);
    rezivo(801, 3000, patyBrezna, 1, QStringLiteral("S"), QStringLiteral("PR1"), 1.0);
    rezivo(801, 3000, patyBrezna, 1, QStringLiteral("B"), QStringLiteral("PR2"), 0.5);
    rezivo(801, 3000, patyBrezna, 3, QStringLiteral("S"), QStringLiteral("PR1"), 0.7);
    rezivo(803, 3000, sestyBrezna, 1, QStringLiteral("S"), QStringLiteral("PR1"), 0.4);
    rezivo(804, 3000, sestyBrezna, 1, QStringLiteral("B"), QStringLiteral("PR2"), 0.6);
    rezivo(804, 3000, sestyBrezna, 1, QString(), QStringLiteral("PR2"), 0.2);
    list("manlist", 951, 3000, patyBrezna);
    polozka("manlist", 951, 3000, patyBrezna, 1, 1, 2, 5, 1.0);
    list("manlist", 952, 3000, patyBrezna);
    polozka("manlist", 952, 3000, patyBrezna, 1, 1, 4, 5, 2.0);
    list("manlist", 953, 3000, patyBrezna);
    polozka("manlist", 953, 3000, patyBrezna, 2, 1, 1, 5, 0.5);
    list("porlist", 901, 4000, patyBrezna);
    polozka("porlist", 901, 4000, patyBrezna, 1, 1, 4, 5, 1.0);
    list("porlist", 902, 4000, patyDubna);
    polozka("porlist", 902, 4000, patyDubna, 1, 1, 4, 10, 2.0);
}
} // namespace LogSheetFixture
