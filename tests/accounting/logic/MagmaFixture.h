/*
 * Fills the tables read by the invoice transfer with a small set of invoices, their sold items,
 * partners, orders and calculations. fixture() empties the tables first and then writes the shared
 * rows, followed by each invoice() with its sale() rows under the same delivery note number. The
 * tests rely on exact sums, dates and numbers from here, so a changed amount or a new invoice also
 * changes the expected totals and stored files.
 */
#pragma once

#include "core/Money.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QDate>

// Booked invoices of January 2025 for the MAGMA transfer: two rates with
// rounding and three kinds of sale (no calculation, goods, a service); an
// invoice without a customer number, one with a service but no cost centre,
// a credit note, a December invoice with a January tax date, and two that
// are not taken (another period, cancelled). The last transfer kept is
// "UEKOR 007 29.12.2024"; the own IČO is 58164290.
namespace MagmaFixture
{
using namespace Qt::StringLiterals;

struct Invoice {
    int cisfa;
    int dodlist;
    int obdobi;
    int ico;
    int zakazka;
    // The number of the invoice that a credit note corrects, 0 for an ordinary invoice.
    int dobropis;
    // Filled by position: each tax follows its base here, while the insert below lists all bases
    // before the taxes. The total is given, not computed, and must agree: 1000 + 210 + 500 + 60 +
    // 0.30 = 1770.30.
    const char *kc0, *kc1, *kcDph1, *kc2, *kcDph2, *zaokr, *celkem;
    QDate vystaveno, dph;
    const char *znak;
};

// Adds what the invoices have in common: movement code 1, rates 21 and 12 % and a due date 14 days
// after issue, so 6.1.2025 gives 20.1.2025. The recipient follows from the IČO, and any number
// other than the first two gets "Gama".
inline void invoice(const Invoice &f)
{
    const Dialect dialect = Dialect::of(db());
    radek("faktury",
          u"druh, dodlist, cisfa, obdobi, ico, orgj, zakazka, dobropis, pohyb, stredisko, prijemce, znak, kc0, kc1, "
          "kc2, kc3, kc_dph1, kc_dph2, kc_dph3, dph1, dph2, kc_zaokr, kc_celkem, dat_vys, dat_spla, dat_dph"_s,
          {u"F"_s,
           f.dodlist,
           f.cisfa,
           f.obdobi,
           f.ico,
           0,
           f.zakazka,
           f.dobropis,
           1,
           10,
           f.ico == 11111111 ? u"Alfa s.r.o."_s : f.ico == 22222222 ? u"Beta a syn"_s : u"Gama"_s,
           QString::fromLatin1(f.znak),
           castka(f.kc0).toSql(),
           castka(f.kc1).toSql(),
           castka(f.kc2).toSql(),
           castka("0").toSql(),
           castka(f.kcDph1).toSql(),
           castka(f.kcDph2).toSql(),
           castka("0").toSql(),
           21.0,
           12.0,
           castka(f.zaokr).toSql(),
           castka(f.celkem).toSql(),
           dialect.dateTimeValue(QDateTime(f.vystaveno, QTime(0, 0))),
           dialect.dateTimeValue(QDateTime(f.vystaveno.addDays(14), QTime(0, 0))),
           dialect.dateTimeValue(QDateTime(f.dph, QTime(0, 0)))});
}

// A sold item of a delivery note: its position, code, quantity, unit price
// and value.
inline void sale(int dodlist, int poradi, const char *cvyr, double mnoz, const char *kcJedn, const char *kc,
                 int stredisko = 10)
{
    // The value is stored as given, not as quantity times price: -0.357 at 280 would be -99.96,
    // but the credit note has -100. The period is 202501 even for the sale of the December
    // invoice.
    radek("pohyby", u"dodlist, poradi, cvyr, mnoz, kc_jedn, kc_prodej, stredisko, obdobi"_s,
          {dodlist, poradi, QString::fromLatin1(cvyr), mnoz, castka(kcJedn).toSql(), castka(kc).toSql(), stredisko,
           202501});
}

inline void fixture()
{
    // Runs before each test, so leftovers would double the sums.
    for (const char *tabulka : {"faktury", "pohyby", "partneri", "zakazky", "cenik", "kalkulace", "cis16"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    parametr(u"ICO"_s, u"58164290"_s);
    parametr(u"NAZEV1"_s, u"Pila Perlanor"_s);
    // Written each time, as a successful transfer replaces it and the next test expects to start
    // from 007.
    parametr(u"UEPREVOD"_s, u"UEKOR 007 29.12.2024"_s);

    // One row for each rate used in invoice(): the account 311 stands at rate 0, the tax accounts
    // at 21 and 12 %.
    radek("cis16", u"pohyb, dph, md_su, md_au, dal_su, dal_au"_s, {1, 0.0, 311, 0, 0, 0});
    radek("cis16", u"pohyb, dph, md_su, md_au, dal_su, dal_au"_s, {1, 21.0, 0, 0, 343, 21});
    radek("cis16", u"pohyb, dph, md_su, md_au, dal_su, dal_au"_s, {1, 12.0, 0, 0, 343, 12});

    // The vazba is stored with blanks around it.
    radek("partneri",
          u"ico, orgj, kategorie, nazev1, nazev2, ulice, psc, mesto, drc, tel, email, vazba, platcedph"_s,
          {11111111, 0, u"OD"_s, u"Alfa s.r.o."_s, u"Sklad Jih"_s, u"Dlouhá 5"_s, u"60200"_s, u"Brno"_s,
           u"CZ11111111"_s, u"541000111"_s, u"alfa@example.cz"_s, u" 501 "_s, 1});
    // The empty vazba makes invoice 250002 faulty.
    radek("partneri", u"ico, orgj, nazev1, mesto, vazba, platcedph"_s,
          {22222222, 0, u"Beta a syn"_s, u"Jihlava"_s, QString(), 0});
    radek("partneri", u"ico, orgj, kategorie, nazev1, mesto, drc, vazba, platcedph"_s,
          {470112, 0, u"VO"_s, u"Gama"_s, u"Tábor"_s, u"CZ00470112"_s, u"77"_s, 1});

    radek("zakazky", u"zakazka, nazev, stred_nakl"_s, {900, u"Řezání"_s, u"NS1"_s});
    // Orders 901 and 902 both lack stred_nakl. Only 901 leads to an error, as a service is sold on
    // it, while 902 has goods.
    radek("zakazky", u"zakazka, nazev, stred_nakl"_s, {901, u"Servis"_s, QString()});
    radek("zakazky", u"zakazka, nazev, stred_nakl"_s, {902, u"Prodej"_s, QString()});

    // The calculation of goods, used by item A1; the next one, with vykon 5, is that of the
    // service S1. X9 is not in the price list and so has no calculation.
    radek("kalkulace", u"kalkulace, vykon, ucet_dal_su, ucet_dal_au, specifikace, stredisko"_s,
          {u"00000100"_s, 0, 604, 1, 9.0, 0});
    radek("kalkulace", u"kalkulace, vykon, ucet_dal_su, ucet_dal_au, specifikace, stredisko"_s,
          {u"00000200"_s, 5, 602, 2, 0.0, 30});
    radek("cenik", u"cvyr, nvyr, mj, dph, skupina, kalk"_s,
          {u"A1"_s, u"Prkno; smrk"_s, u"m3"_s, 21.0, QString(), u"00000100"_s});
    radek("cenik", u"cvyr, nvyr, mj, dph, skupina, kalk"_s,
          {u"S1"_s, u"Pořez"_s, u"hod"_s, 10.5, QString(), u"00000200"_s});
    // A supplier's item under an own code: it must not count the sale again.
    radek("cenik", u"cvyr, nvyr, skupina, kalk"_s, {u"A1"_s, u"Prkno dodavatele"_s, u"D"_s, u"00000200"_s});

    invoice({250001, 5001, 202501, 11111111, 900, 0, "0", "1000", "210", "500", "60", "0.30", "1770.30",
             QDate(2025, 1, 6), QDate(2025, 1, 6), ""});
    // Written out of order, position 3 first, so the order of the rows in the table differs from
    // that of the positions. X9 and A1 make up the base 1000, S1 the base 500.
    sale(5001, 3, "X9", 1, "300", "300");
    sale(5001, 1, "A1", 2.5, "280", "700");
    sale(5001, 2, "S1", 4, "125", "500", 30);
    invoice({250002, 5002, 202501, 22222222, 900, 0, "100", "0", "0", "0", "0", "0", "100", QDate(2025, 1, 8),
             QDate(2025, 1, 8), ""});
    sale(5002, 1, "A1", 1, "100", "100");
    invoice({250003, 5003, 202501, 11111111, 901, 0, "0", "400", "84", "0", "0", "0", "484", QDate(2025, 1, 9),
             QDate(2025, 1, 9), ""});
    sale(5003, 1, "S1", 3.2, "125", "400");
    // The latest issue date of the invoices taken, so this one decides the date kept after the
    // transfer.
    invoice({250004, 5004, 202501, 11111111, 900, 250001, "0", "-100", "-21", "0", "0", "0", "-121",
             QDate(2025, 1, 20), QDate(2025, 1, 20), ""});
    sale(5004, 1, "A1", -0.357, "280", "-100");
    // Issued on 30.12.2024, exactly the proposed start, so it also shows that the first day
    // belongs to the range.
    invoice({250005, 5005, 202501, 11111111, 902, 0, "250", "0", "0", "0", "0", "0", "250", QDate(2024, 12, 30),
             QDate(2025, 1, 2), ""});
    sale(5005, 1, "A1", 1, "250", "250");
    // Its issue date lies within the proposed range; only the period 202412 keeps it out.
    invoice({250006, 5006, 202412, 11111111, 900, 0, "50", "0", "0", "0", "0", "0", "50", QDate(2024, 12, 31),
             QDate(2024, 12, 31), ""});
    sale(5006, 1, "A1", 1, "50", "50");
    invoice({250007, 5007, 202501, 11111111, 900, 0, "70", "0", "0", "0", "0", "0", "70", QDate(2025, 1, 10),
             QDate(2025, 1, 10), "!"});
    sale(5007, 1, "A1", 1, "70", "70");
    // An invoice of 0.00 for a partner whose IČO has six digits: a sale of
    // 10.10 at 21 % and its return.
    invoice({250008, 5008, 202501, 470112, 900, 0, "0", "0", "0", "0", "0", "0", "0", QDate(2025, 1, 15),
             QDate(2025, 1, 15), ""});
    sale(5008, 1, "A1", 0.5, "20.20", "10.10");
    sale(5008, 2, "A1", -0.5, "20.20", "-10.10");
}

} // namespace MagmaFixture
