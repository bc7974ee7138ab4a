/*
 * Builds invoices ready for booking and reads back, as plain text, the rows that a booking stores.
 * A test fills the code lists with pripravCiselniky, empties the document tables with
 * vycistiDoklady and adds cards, then puts hlavicka and lines from radek through faktura, which
 * runs the invoice computation and hands over an InvoiceBooking. The readers go through radky,
 * which turns a select into "a|b|c" texts that can be compared directly. The functions share the
 * current database connection, and the header, session and parameters agree on period 202412,
 * centre 1 and invoice number 2024001.
 */
#pragma once

#include "tests/support/TestRows.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "invoicing/logic/InvoiceBooking.h"
#include "invoicing/logic/InvoiceComputation.h"

#include <QSqlQuery>
#include <QStringList>

// Invoices to book, and the rows a booking writes read back as text.
namespace BookingFixture
{
using namespace Qt::StringLiterals;



// The counter as stored text, so a test can compare it exactly; after vycistiDoklady it reads
// "2024001".
inline QString parametrCisfa()
{
    return Sql::value(db(), u"select hodnota from zaklparam where kod = 'CISFA'"_s).toString();
}

// The VAT rates, the movement 60 whose default account 7 makes goods to
// stock (received with 10, components issued with 65), and the session.
inline void pripravCiselniky()
{
    // These rows have fixed keys and vycistiDoklady leaves their tables alone, so this is called
    // once per database and not before each test.
    Sql::exec(db(), u"insert into cis00 (kod, obsah, typ, tabulka) values (9, 'Pohyby', 'N', 'cis09')"_s);
    Sql::exec(db(), u"insert into cis09 (kod, obsah, druh, pohyb_prijem, pohyb_realizace) "
                    "values (60, 'Prodej', 7, 10, 65)"_s);
    for (const int sazba : {0, 10, 12, 15, 21})
        Sql::exec(db(), u"insert into cis02 (kod, obsah) values (?, 'Sazba')"_s, {sazba});
    // The same period that faktura passes to the computation; the two have to be changed together.
    Relace().AktualniObdobi = u"202412"_s;
    Relace().AktualniStredisko = 1;
}

// Brings the documents, stock and parameters back to a known start. The counter is set to the
// number that hlavicka carries, so the first invoice is booked under the number proposed.
inline void vycistiDoklady()
{
    // A table name cannot be bound as a parameter, so it is joined into the statement from this
    // fixed list.
    for (const char *tabulka : {"faktury", "pohyby", "sklad", "polozky", "faktzahlavi", "faktpolozky", "dokumenty",
                                "cis15"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    parametr(u"CISFA"_s, u"2024001"_s);
    parametr(u"VYRNASKLAD"_s, QString());
    parametr(u"KO_ULOZENI_FAK"_s, QString());
}

// The value and the price are passed as decimal text, so they do not go through a double on their
// way to the database.
inline void novaKarta(const QString &cvyr, int ucet, double mnoz, const char *kcSklad, const char *cena)
{
    Sql::exec(db(),
              u"insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena) values (1, ?, ?, ?, ?, ?)"_s,
              {cvyr, ucet, mnoz, QString::fromLatin1(kcSklad), QString::fromLatin1(cena)});
}

// A: 10 at 5.00; B: 9 worth 40.13; K1, K2: components; W: goods made to stock.
inline void zakladniKarty()
{
    novaKarta(u"A"_s, 1, 10, "50.00", "5.00");
    // The price is rounded: 40.13 / 9 = 4.4589, kept as 4.46, while 9 x 4.46 = 40.14. Issuing the
    // whole stock at the card price would therefore differ from its value by 0.01.
    novaKarta(u"B"_s, 1, 9, "40.13", "4.46");
    novaKarta(u"K1"_s, 1, 100, "200.00", "2.00");
    novaKarta(u"K2"_s, 1, 50, "100.00", "2.00");
    // Account 7 is the default account given to movement 60 in pripravCiselniky; the other cards
    // are on account 1, as are the lines from radek.
    novaKarta(u"W"_s, 7, 5, "50.00", "10.00");
}

// A header whose three dates all fall in period 202412. Tests change single fields of the copy
// they get.
inline TFakturaHlavicka hlavicka()
{
    TFakturaHlavicka h;
    h.cena_s_dph = true;
    h.dodlist = 101;
    h.cisfa = 2024001;
    h.pohyb = 60;
    h.pohyb_komponenty = 70;
    h.stredisko = 1;
    h.mena = u"CZK"_s;
    h.paket.clear();
    h.dat_vys = h.dat_dph = h.dat_spla = QDateTime(QDate(2024, 12, 10), QTime(0, 0));
    return h;
}

// A line of kind druh: amount celkem for the quantity (the unit price the
// amount per unit), at the rate.
inline TFakturaPolozka radek(const QString &druh, const QString &cvyr, double mnoz, qint64 celkem, double dph = 21)
{
    TFakturaPolozka p;
    p.DRUH = druh;
    p.CVYR = cvyr;
    p.NVYR = u"Název "_s + cvyr;
    p.MJ = u"ks"_s;
    p.DPH = dph;
    p.MNOZ = mnoz;
    p.UCET_ZASOB = 1;
    p.stredisko = 1;
    p.CENA_CELK = Money::fromWhole(celkem);
    // A text line has quantity 0, so the division is skipped and the price stays an empty Money.
    p.CENA = mnoz == 0 ? Money() : Money::fromWhole(celkem) / mnoz;
    return p;
}

// The invoice as the entry window computes it before booking.
inline InvoiceBooking faktura(const TFakturaHlavicka &h, std::vector<TFakturaPolozka> radky)
{
    // Positions count from 1 in the order given, replacing whatever PORADI the caller had set.
    for (size_t i = 0; i < radky.size(); ++i)
        radky[i].PORADI = static_cast<int>(i) + 1;
    InvoiceInput vstup;
    vstup.hlavicka = h;
    vstup.polozky = std::move(radky);
    vstup.DphZakl = 21;
    vstup.obdobi = 202412;
    // Today is taken from the invoice date and not from the clock, so the result does not depend
    // on the day the tests run.
    vstup.dnes = h.dat_vys;
    vstup.uzivatel = u"test"_s;
    InvoiceResult vysledek = computeInvoice(vstup);
    InvoiceBooking f;
    f.hlavicka = vysledek.hlavicka;
    f.polozky = std::move(vysledek.polozky);
    f.radkyRekapitulace = std::move(vysledek.radkyRekapitulace);
    f.rekap = vysledek.rekap;
    f.DphZakl = 21;
    return f;
}

// Two fixed decimals, so that 50 and 50.00 from different engines give the same text.
inline QString castka(const QVariant &hodnota)
{
    return QString::number(Money::fromSql(hodnota).toDouble(), 'f', 2);
}

// Three fixed decimals: 10 becomes "10.000".
inline QString mnozstvi(const QVariant &hodnota)
{
    return QString::number(hodnota.toDouble(), 'f', 3);
}

// Rows of a select as texts "a|b|c": columns listed in castky are money,
// in mnozstvi quantities; others as they are.
inline QStringList radky(const QString &sql, const QVariantList &hodnoty, const QList<int> &castky,
                         const QList<int> &mnozstvi_ = {})
{
    // The column numbers count from 0 in the order of the select, so a column added in the middle
    // shifts the lists. With money {3, 4} and quantity {2}, card A reads "A|1|10.000|50.00|5.00".
    QStringList vysledek;
    QSqlQuery q = Sql::exec(db(), sql, hodnoty);
    while (q.next()) {
        QStringList sloupce;
        for (int i = 0; i < q.record().count(); ++i) {
            if (castky.contains(i))
                sloupce << castka(q.value(i));
            else if (mnozstvi_.contains(i))
                sloupce << mnozstvi(q.value(i));
            else if (q.value(i).typeId() == QMetaType::Double)
                sloupce << QString::number(q.value(i).toDouble());
            else
                sloupce << q.value(i).toString().trimmed();
        }
        vysledek << sloupce.join(u'|');
    }
    return vysledek;
}

// The fixed order lets two snapshots be compared as lists.
inline QStringList karty()
{
    return radky(u"select cvyr, ucet_zasob, mnoz, kc_sklad, cena from sklad order by cvyr, ucet_zasob"_s, {},
                 {3, 4}, {2});
}

// The cards of po that differ from pred.
inline QStringList zmenene(const QStringList &pred, const QStringList &po)
{
    // Cards are compared as whole texts, so a change in any column counts. A new card is listed
    // too, but one that has disappeared from po is not.
    QStringList jine;
    for (const QString &karta : po)
        if (!pred.contains(karta))
            jine << karta;
    return jine;
}

inline QStringList pohybyDokladu(int dodlist)
{
    return radky(u"select poradi, druh, polozka, coalesce(komponenta, ''), pohyb, cvyr, ucet_zasob, mnoz, kc_jedn, "
                 "kc_nakup, kc_prodej, kc_sleva, kc_rozdil from pohyby where dodlist = ? order by poradi"_s,
                 {dodlist}, {8, 9, 10, 11, 12}, {7});
}

// Gives an empty text when the note is not stored, and several lines when its number is there more
// than once.
inline QString radekRegistru(int dodlist)
{
    return radky(u"select coalesce(druh, ''), zakazka, dodlist, cisfa, prijemce, pohyb, kc_cvyr, kc_vykon, kc0, "
                 "dph0, kc1, kc_dph1, dph1, kc2, kc_dph2, dph2, kc3, kc_dph3, dph3, kc_celkem, kc_preplat "
                 "from faktury where dodlist = ?"_s,
                 {dodlist}, {6, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20})
        .join(u'\n');
}

inline QStringList tiskovePolozky(int dodlist)
{
    return radky(u"select poradi, typ, coalesce(oznaceni, ''), coalesce(nazev, ''), coalesce(mj, ''), mnozstvi, "
                 "cena, dphproc, dphkc, celkem, coalesce(uctovani, '') from faktpolozky where dodlist = ? "
                 "order by poradi"_s,
                 {dodlist}, {6, 8, 9}, {5});
}

// A product has component 0, so it comes before its components.
inline QStringList polozkyZakazky(int zakazka)
{
    return radky(u"select zakazka, polozka, komponenta, coalesce(puvod, ''), dodlist, cvyr, druh, mnoz, cena, "
                 "cena_celk from polozky where zakazka = ? order by polozka, komponenta"_s,
                 {zakazka}, {8, 9}, {7});
}

struct Zakazka {
    int cislo = 500;
    // This and the next field are database ids of the rows, 0 until zakazkaSKomponentami fills
    // them in.
    qint64 vyrobek = 0;   // the product, item 1, 6 pieces
    qint64 komponenta = 0; // its component K1, 12 pieces
};

// Order 500: product P1 of 6 pieces with the components K1 (12) and K2 (6).
inline Zakazka zakazkaSKomponentami()
{
    Zakazka z;
    // Inserts one row of item 1 and returns its id, found again by order and component. That pair
    // is unique only if order 500 was not there before, so polozky has to be emptied first.
    const auto vloz = [&](int komponenta, const QString &cvyr, double mnoz, const char *cena, const char *celkem) {
        Sql::exec(db(),
                  u"insert into polozky (zakazka, polozka, komponenta, soucastka, dodlist, puvod, cvyr, nvyr, druh, "
                  "ucet_zasob, mnoz, cena, cena_celk, stredisko) values (?, 1, ?, 0, 0, '', ?, ?, 'S', 1, ?, ?, ?, 1)"_s,
                  {z.cislo, komponenta, cvyr, u"Název "_s + cvyr, mnoz, QString::fromLatin1(cena),
                   QString::fromLatin1(celkem)});
        return Sql::value(db(), u"select id from polozky where zakazka = ? and komponenta = ?"_s,
                          {z.cislo, komponenta})
            .toLongLong();
    };
    z.vyrobek = vloz(0, u"P1"_s, 6, "100.00", "600.00");
    z.komponenta = vloz(1, u"K1"_s, 12, "4.00", "48.00");
    vloz(2, u"K2"_s, 6, "2.00", "12.00");
    return z;
}

// An invoice document whose template is missing: archiving it fails.
inline void dokumentBezSablony()
{
    // vycistiDoklady empties cis15 as well, so this row does not reach the next test that calls
    // it.
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p2, p3) "
                    "values ('FA', 'Faktura', 'chybi_sablona.docx', 'X', 'A', 'X')"_s);
}
} // namespace BookingFixture
