// Booking of an invoice of 50 lines (30 goods lines with cards, 12 services,
// 6 text lines and 2 discounts), measured against the same rows written by
// bare SQL in the fewest statements each engine allows, one transaction per
// invoice, in the same run: the register row, 42 movements, 30 cards, the
// print header, 50 item and 2 VAT print lines and the counter, with the
// numbers taken under their locks after the cards.
// Prints both times and their ratio on SQLite, and on PostgreSQL when
// VELOR_TEST_PG names a server, and whether both stored the same rows (the
// rows of each table that only one of them stored, when not).

#include "bench/BenchCards.h"
#include "bench/BenchMeasure.h"
#include "core/Rounding.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "invoicing/logic/InvoiceBooking.h"
#include "tests/invoicing/FAK/BookingFixture.h"
#include "tests/support/TestDatabase.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlRecord>

using namespace BookingFixture;

namespace
{
constexpr int Invoices = 100;
constexpr int GoodsLines = 30;
constexpr int ServiceLines = 12;
constexpr int TextLines = 6;

InvoiceBooking invoice()
{
    std::vector<TFakturaPolozka> lines;
    for (int i = 0; i < GoodsLines; ++i)
        lines.push_back(radek(u"S"_s, u"B%1"_s.arg(i), 1 + i % 3, 30 + i));
    for (int i = 0; i < ServiceLines; ++i)
        lines.push_back(radek(u"V"_s, u"SRV%1"_s.arg(i), 1, 100 + i, 12));
    for (int i = 0; i < TextLines; ++i)
        lines.push_back(radek(u"T"_s, QString(), 0, 0));
    lines.push_back(radek(u"K"_s, QString(), 1, -20));
    TFakturaPolozka procenta = radek(u"%"_s, QString(), -5, 0, 12);
    lines.push_back(procenta);
    return faktura(hlavicka(), lines);
}

void clear()
{
    for (const char *table : {"faktury", "pohyby", "faktzahlavi", "faktpolozky", "sklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(table));
    for (int i = 0; i < GoodsLines; ++i)
        novaKarta(u"B%1"_s.arg(i), 1, 1000000, "5000000.00", "5.00");
    parametr(u"CISFA"_s, u"1"_s);
}

void booked(const InvoiceBooking &base)
{
    for (int i = 0; i < Invoices; ++i) {
        InvoiceBooking f = base;
        f.hlavicka.cisfa = i + 1;
        f.hlavicka.dodlist = i + 1;
        bookInvoice(f);
    }
}

// The same rows by bare SQL in the fewest statements each engine allows, in
// the booking's lock order: the cards read and locked in one statement and
// written in one, then the numbers under their locks, the register row, the
// movements in one statement, the print header and the print lines in one.
void bare(const InvoiceBooking &f)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const QSqlDatabase conn = data.Connection();
    const bool postgres = data.dialect().isPostgres();
    QSqlQuery lock = Sql::prepare(conn, postgres ? u"select pg_advisory_xact_lock(1, ?)"_s
                                                 : u"update faktury set cisfa = cisfa where 0 = ?"_s);
    QSqlQuery used = Sql::prepare(conn, u"select 1 from faktury where cisfa = ? and coalesce(znak, '') <> '!'"_s);
    QSqlQuery dodlist = Sql::prepare(conn, u"select coalesce(max(dodlist), 0) + 1 from faktury"_s);
    QSqlQuery doklad = Sql::prepare(conn, u"select coalesce(max(doklad), 0) + 1 from pohyby"_s);
    // The columns the invoice leaves empty hold their empty values, as the booking writes them.
    QSqlQuery header = Sql::prepare(
        conn, u"insert into faktury (stredisko, stredisko_prijem, druh, dodlist, zakazka, cisfa, ico, orgj, znak, konst, "
              "prikaz, pozn, prijemce, obdobi, pohyb, dobropis, zaloha, kc_cvyr, kc_vykon, kc0, kc1, kc2, kc3, kc_dph0, "
              "kc_dph1, kc_dph2, kc_dph3, dph0, dph1, dph2, dph3, kc_sleva, kc_skontro, kc_celkem, kc_zaokr, dat_vys, "
              "dat_spla, dat_dph, kc_uhrada, kc_preplat, datum, uziv, mena) values (1, 0, '', ?, 0, ?, 0, 0, '', '', '', "
              "'', '', 202412, 60, 0, 0, ?, ?, 0, ?, ?, 0, 0, ?, ?, 0, 0, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"_s);
    // The goods lines' cards, the movements and the print lines of the invoice, each in one statement.
    QVariantList goods;
    int movements = 0;
    for (const TFakturaPolozka &p : f.polozky) {
        if (p.DRUH == QLatin1String("S"))
            goods << p.CVYR;
        if (p.DRUH == QLatin1String("S") || p.DRUH == QLatin1String("V"))
            ++movements;
    }
    const auto rows = [](const QString &row, qsizetype count) {
        return QStringList(count, row).join(u", "_s);
    };
    QSqlQuery cards = Sql::prepare(conn, u"select cvyr, mnoz, kc_sklad, cena from sklad where stredisko = 1 and "
                                         "ucet_zasob = 1 and cvyr in ("_s +
                                             rows(u"?"_s, goods.size()) + u") order by cvyr"_s +
                                             (postgres ? u" collate \"C\""_s : QString()) +
                                             data.dialect().forUpdate());
    // The values' list carries no types on PostgreSQL: its first row casts them.
    const QString typedCard = postgres ? u"(cast(? as varchar(13)), cast(? as double precision), "
                                         "cast(? as numeric(19,4)))"_s
                                       : u"(?, ?, ?)"_s;
    QSqlQuery cardUpdate = Sql::prepare(
        conn, u"with v(cvyr, mnoz, kc_sklad) as (values "_s + typedCard + u", "_s +
                  rows(u"(?, ?, ?)"_s, goods.size() - 1) +
                  u") update sklad set mnoz = v.mnoz, kc_sklad = v.kc_sklad, dat_poh = ?, datum = ?, uziv = ? from v "
                  "where sklad.stredisko = 1 and sklad.ucet_zasob = 1 and sklad.cvyr = v.cvyr"_s);
    QSqlQuery movement = Sql::prepare(
        conn, u"insert into pohyby (doklad, poradi, druh, polozka, komponenta, stredisko, stred_prij, dodlist, zakazka, "
              "obdobi, pohyb, dat_poh, d_ico, d_orgj, d_doklad, cvyr, ucet_zasob, mnoz, kc_jedn, kc_nakup, kc_prodej, "
              "kc_dph, kc_sleva, kc_rozdil, datum, uziv) values "_s +
                  rows(u"(?, ?, 'V', ?, '', 1, 0, ?, 0, 202412, 60, ?, 0, 0, '', ?, 1, ?, ?, ?, ?, 0, ?, ?, ?, ?)"_s,
                       movements));
    QSqlQuery printHeader = Sql::prepare(
        conn, u"insert into faktzahlavi (cena_s_dph, dodlist, pohyb, stredisko, obdobi, cisfa, ksymbol, zakazka, "
              "zakazka_n, objednavka, prikaz, storno_dokladu, d_ico, d_drc, d_drc_s, d_nazev1, d_nazev2, d_ulice, d_psc, "
              "d_mesto, d_rejstrik, d_nazban, d_ucban, d_kodban, p_ico, p_drc, p_drc_s, p_nazev1, p_nazev2, p_ulice, "
              "p_psc, p_mesto, o_ico, o_drc, o_nazev1, o_nazev2, o_ulice, o_psc, o_mesto, dat_vys, dat_dph, dat_spla, "
              "fuhrady, skontro, slevaczk, zaloha, puvkc, kc_celk, kc_zakl0, kc_zakl1, kc_zakl2, kc_dph1, kc_dph2, dph1, "
              "dph2, kc_zaokr, kc_kplaceni, zaokr, sleva_p, sleva_kc, skontro_kc, varianta, datum, uziv, mena) values "
              "(?, ?, 60, 1, ?, ?, '', 0, '', 0, '', 0, 0, '', '', '', '', '', '', '', '', '', '', '', 0, '', '', '', '', "
              "'', '', '', 0, '', '', '', '', '', '', ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, ?, ?, ?)"_s);
    const qsizetype recapLines = std::count_if(f.radkyRekapitulace.cbegin(), f.radkyRekapitulace.cend(),
                                               [](const RecapRow &r) { return r.TISK == QLatin1String("X"); });
    QSqlQuery printLines = Sql::prepare(
        conn, u"insert into faktpolozky (dodlist, typ, poradi, oznaceni, nazev, mj, mnozstvi, kusy, cena, dphproc, dphkc, "
              "celkem, uctovani) values "_s +
                  rows(u"(?, ?, ?, coalesce(?, ''), ?, coalesce(?, ''), ?, 0, ?, ?, ?, ?, ?)"_s,
                       static_cast<qsizetype>(f.polozky.size()) + recapLines));
    QSqlQuery counter = Sql::prepare(conn, u"update zaklparam set hodnota = ? where kod = 'CISFA'"_s);
    const QVariant date = data.dialect().dateTimeValue(f.hlavicka.dat_vys);
    const QString user = Relace().AktualniUzivatel;
    // The recapitulation rows of the basic rate and of the other one.
    RecapRow basic;
    RecapRow other;
    for (const RecapRow &r : f.radkyRekapitulace)
        if (r.TISK == QLatin1String("X") && r.DPH != 0)
            (r.DPH == f.DphZakl ? basic : other) = r;
    for (int i = 0; i < Invoices; ++i) {
        Transakce transakce(conn);
        const int cisfa = i + 1;
        const QVariant now = data.dialect().dateTimeValue(QDateTime::currentDateTime());
        // The cards first (SQLite's write lock before them), the numbers last, as the booking does.
        if (!postgres)
            Sql::execPrepared(lock, {1});
        QHash<QString, StavKarty> before = benchCardStates(cards, goods);
        QVariantList cardValues;
        QVariantList movementValues;
        int poradi = 0;
        for (const TFakturaPolozka &p : f.polozky) {
            if (p.DRUH != QLatin1String("S") && p.DRUH != QLatin1String("V"))
                continue;
            Money nakup = p.POSLEVE;
            if (p.DRUH == QLatin1String("S")) {
                StavKarty &card = before[p.CVYR];
                nakup = card.cena.timesRounded(p.MNOZ, 2);
                card.mnoz -= p.MNOZ;
                card.kcSklad -= nakup;
                cardValues << p.CVYR << card.mnoz << card.kcSklad.toSql();
            }
            const Money unit = p.MNOZ == 0 ? Money()
                                           : Money::fromLongDouble(RoundTo(p.POSLEVE.toLongDouble() / p.MNOZ, 2));
            // The numbers are not known yet: they are put in below.
            movementValues << 0 << ++poradi << p.DRUH << 0 << date << p.CVYR << p.MNOZ << unit.toSql()
                           << nakup.toSql() << p.POSLEVE.toSql() << p.SLEVA.toSql() << (p.POSLEVE - nakup).toSql()
                           << now << user;
        }
        Sql::execPrepared(cardUpdate, cardValues << date << now << user);
        if (postgres)
            for (int series = 1; series <= 3; ++series)
                Sql::execPrepared(lock, {series});
        Sql::execPrepared(used, {cisfa});
        used.finish();
        Sql::execPrepared(dodlist, {});
        dodlist.next();
        const int d = dodlist.value(0).toInt();
        dodlist.finish();
        Sql::execPrepared(doklad, {});
        doklad.next();
        const int k = doklad.value(0).toInt();
        doklad.finish();
        constexpr int MovementValues = 14;
        for (qsizetype at = 0; at < movementValues.size(); at += MovementValues) {
            movementValues[at] = k;
            movementValues[at + 3] = d;
        }
        const TFakturaHlavicka &h = f.hlavicka;
        Sql::execPrepared(header, {d, cisfa, f.rekap.vyrobky.toSql(), f.rekap.vykony.toSql(), other.CZK.toSql(),
                                   basic.CZK.toSql(), other.DAN.toSql(), basic.DAN.toSql(), other.DPH, basic.DPH,
                                   f.rekap.sleva_celkem.toSql(), f.rekap.sleva_skontro.toSql(), f.rekap.celkem.toSql(),
                                   f.rekap.zaokrouhleni.toSql(), date, data.dialect().dateTimeValue(h.dat_spla),
                                   data.dialect().dateTimeValue(h.dat_dph), (-f.rekap.celkem).toSql(), now, user,
                                   h.mena});
        Sql::execPrepared(movement, movementValues);
        Sql::execPrepared(printHeader,
                          {h.cena_s_dph ? 1 : 0, d, h.obdobi, cisfa, date, data.dialect().dateTimeValue(h.dat_dph),
                           data.dialect().dateTimeValue(h.dat_spla), h.skontro, h.slevaCZK.toSql(), h.zaloha.toSql(),
                           h.puvkc.toSql(), h.kc_celk.toSql(), h.kc_zakl0.toSql(), h.kc_zakl1.toSql(),
                           h.kc_zakl2.toSql(), h.kc_DPH1.toSql(), h.kc_DPH2.toSql(), h.DPH1, h.DPH2,
                           h.kc_zaokr.toSql(), h.kc_kplaceni.toSql(), h.zaokr.toSql(), h.sleva_p, h.sleva_kc.toSql(),
                           h.skontro_kc.toSql(), h.varianta, now, user, h.mena});
        QVariantList lineValues;
        poradi = 0;
        for (const TFakturaPolozka &p : f.polozky)
            lineValues << d << u"POL"_s << ++poradi << p.CVYR << p.NVYR << p.MJ << p.MNOZ << p.CENA.toSql() << p.DPH
                       << p.SLEVA.toSql() << p.CENA_CELK.toSql() << (p.DRUH == QLatin1String("T") ? u"T"_s : u""_s);
        for (const RecapRow &r : f.radkyRekapitulace)
            if (r.TISK == QLatin1String("X"))
                lineValues << d << u"DPH"_s << ++poradi << QString() << u"Rekapitulace DPH"_s << QString() << 0
                           << r.CZK.toSql() << r.DPH << r.DAN.toSql() << Money().toSql() << u""_s;
        Sql::execPrepared(printLines, lineValues);
        Sql::execPrepared(counter, {QString::number(cisfa + 1)});
        transakce.commit();
    }
}

// The rows of the tables a booking writes, as text in one order, without
// the identities and the stamps of the moment of writing.
QStringList storedRows()
{
    QStringList rows;
    for (const char *table : {"faktury", "pohyby", "faktzahlavi", "faktpolozky", "sklad", "zaklparam"}) {
        QSqlQuery query = Sql::exec(db(), u"select * from "_s + QLatin1String(table));
        while (query.next()) {
            QStringList values{QLatin1String(table)};
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i)
                if (record.fieldName(i) != QLatin1String("id") && record.fieldName(i) != QLatin1String("datum"))
                    values << record.fieldName(i) + u'=' + (query.isNull(i) ? u"null"_s : query.value(i).toString());
            rows << values.join(u'|');
        }
    }
    rows.sort();
    return rows;
}

// Tells whether both paths stored the same rows, and else how many rows of
// each table only one of them stored, with the first such row of each.
void compareRows(QTextStream &out, const QStringList &bare, const QStringList &booked)
{
    if (bare == booked) {
        out << "  stored rows of both paths the same (" << bare.size() << " rows)" << Qt::endl;
        return;
    }
    const auto onlyIn = [](const QStringList &rows, const QStringList &other) {
        QMap<QString, QStringList> byTable;
        const QSet<QString> others(other.cbegin(), other.cend());
        for (const QString &row : rows)
            if (!others.contains(row))
                byTable[row.section(u'|', 0, 0)] << row;
        return byTable;
    };
    const QMap<QString, QStringList> bareOnly = onlyIn(bare, booked);
    const QMap<QString, QStringList> bookedOnly = onlyIn(booked, bare);
    out << "  STORED ROWS DIFFER" << Qt::endl;
    QStringList tables = bareOnly.keys() + bookedOnly.keys();
    tables.removeDuplicates();
    for (const QString &table : tables)
        out << "    " << table << ": " << bareOnly.value(table).size() << " rows bare only, "
            << bookedOnly.value(table).size() << " booking only\n      bare    " << bareOnly.value(table).value(0)
            << "\n      booking " << bookedOnly.value(table).value(0) << Qt::endl;
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    Relace().AktualniUzivatel = u"bench"_s;
    Relace().AktualniObdobi = u"202412"_s;
    Relace().AktualniStredisko = 1;
    const InvoiceBooking f = invoice();
    // The best of three runs each, every run from the same cards and empty tables.
    qint64 bareNs = std::numeric_limits<qint64>::max();
    qint64 bookedNs = bareNs;
    for (int run = 0; run < 3; ++run) {
        clear();
        bareNs = std::min(bareNs, bestOf(1, [&] { bare(f); }));
        const QStringList bareRows = storedRows();
        clear();
        bookedNs = std::min(bookedNs, bestOf(1, [&] { booked(f); }));
        const QStringList bookedRows = storedRows();
        if (run == 0)
            compareRows(out, bareRows, bookedRows);
    }
    printAgainstBare(out, engine,
                     QString::number(Invoices) + u" invoices of "_s +
                         QString::number(GoodsLines + ServiceLines + TextLines + 2) + u" lines"_s,
                     u"booking"_s, bookedNs, u"bare SQL"_s, bareNs);
}
} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
