/*
 * Brings the value of goods cards or sawn-timber bundle rows to quantity times production price
 * and books each difference as a movement. readCards first lists the candidates without a lock;
 * PrecenPocatecniStavy then locks them by key and takes quantity and value afresh before it
 * computes. The locks come before the first document number, and the changes and their movements
 * share one transaction whose commit is the last database step.
 */
#include "admin/logic/OpeningStockRevaluation.h"

#include "core/Money.h"
#include "core/Rounding.h"
#include "db/Cislovani.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"
#include "records/TRec_RPohyby.h"
#include "services/stock/SkladPily.h"
#include "services/stock/SkladZbozi.h"

#include <QSqlQuery>

namespace
{
// One candidate for revaluation, in the same shape for goods and sawn timber. Its quantity and
// value are a first reading and may be out of date by the time the lock is held.
struct Karta {
    qint64 id = 0;
    int stredisko = 0;
    QString cvyr;
    int ucetZasob = 0;
    double mnozstvi = 0; // quantity, or volume of sawn timber
    Money hodnota;       // KC_SKLAD, or KC_NAKUP of sawn timber
    TRec_RPohyby rezivo; // the bundle row's key and kinds (sawn timber)
};

// The order by cvyr is also the order in which document numbers are taken later, because the
// caller walks the list as returned. Rows with a zero quantity are listed too and passed over in
// the caller's loop.
QList<Karta> readCards(const QSqlDatabase &db, bool rezivo)
{
    QList<Karta> karty;
    if (!rezivo) {
        QSqlQuery q = Sql::exec(db, QStringLiteral("select id, stredisko, cvyr, ucet_zasob, mnoz, kc_sklad from ") +
                                        Tab_sklad + QStringLiteral(" order by cvyr, stredisko, ucet_zasob, id"));
        while (q.next())
            karty.append({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt(),
                          q.value(4).toDouble(), Money::fromSql(q.value(5)), {}});
        return karty;
    }
    // The q.value positions below follow this select list, so a column added in the middle would
    // shift the reads after it.
    QSqlQuery q = Sql::exec(db, QStringLiteral("select id, stredisko, cvyr, ucet_zasob, kubiky, kc_nakup, balik, "
                                               "drevina, jakost, druhr, bos, omit, rozmtlo, rozmsir, rozmdel from ") +
                                    Tab_rsklad + QStringLiteral(" order by cvyr, id"));
    while (q.next()) {
        Karta k{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt(),
                q.value(4).toDouble(), Money::fromSql(q.value(5)), {}};
        TRec_RPohyby &r = k.rezivo;
        r.stredisko = k.stredisko;
        r.cvyr = k.cvyr;
        r.ucet_zasob = k.ucetZasob;
        r.balik = q.value(6).toInt();
        r.drevina = q.value(7).toInt();
        r.jakost = q.value(8).toInt();
        r.druhr = q.value(9).toInt();
        r.BOS = q.value(10).toString();
        r.omit = q.value(11).toString();
        r.rozmtlo = q.value(12).toDouble();
        r.rozmsir = q.value(13).toDouble();
        r.rozmdel = q.value(14).toDouble();
        karty.append(k);
    }
    return karty;
}
} // namespace

int PrecenPocatecniStavy(const PreceneniPocatecnichStavu &preceneni, const std::function<void(int pocet)> &zacatek,
                         const std::function<void()> &krok)
{
    const QSqlDatabase db = RecordStore::spojeni();
    // "201803" gives 1 March 2018; the movements are dated at midnight of that day and signed
    // "PRECENENI 01.03.2018".
    const QDate den(preceneni.obdobi.left(4).toInt(), preceneni.obdobi.mid(4, 2).toInt(), 1);
    const QDateTime datumPohybu(den, QTime(0, 0));
    const QString uziv = QStringLiteral("PRECENENI ") + den.toString(QStringLiteral("dd.MM.yyyy"));
    const int obdobi = preceneni.obdobi.toInt();
    // Taken once, so that the movements of one run carry the same time stamp.
    const QDateTime ted = QDateTime::currentDateTime();
    const Dialect dialect = Dialect::of(db);

    Transakce transakce(db);
    const QList<Karta> karty = readCards(db, preceneni.rezivo);
    if (zacatek)
        zacatek(static_cast<int>(karty.size()));
    // Goods cards are locked and read again at once, in the order of their keys.
    std::vector<KlicKarty> klice;
    if (!preceneni.rezivo)
        for (const Karta &k : karty)
            klice.push_back({k.stredisko, k.cvyr, k.ucetZasob});
    KartyDokladu kartyZbozi(klice);
    // So are the bundle rows, before the first number is taken.
    if (preceneni.rezivo) {
        std::vector<TRec_RPohyby> radky;
        radky.reserve(karty.size());
        for (const Karta &k : karty)
            radky.push_back(k.rezivo);
        ZamkniRadkyReziva(radky);
    }
    int preceneno = 0;
    for (const Karta &k : karty) {
        // Called before a row can be passed over, so the steps add up to the count given to
        // zacatek.
        if (krok)
            krok();
        double mnozstvi = k.mnozstvi;
        Money hodnota = k.hodnota;
        TRec_RPohyby m = k.rezivo;
        if (preceneni.rezivo) {
            // The bundle row as it is under its key's lock.
            QSqlQuery q = Sql::exec(db, QStringLiteral("select kubiky, kc_nakup from ") + Tab_rsklad +
                                            QStringLiteral(" where id = ?"),
                                    {k.id});
            // A bundle row deleted between the first reading and the lock is left out.
            if (!q.next())
                continue;
            mnozstvi = q.value(0).toDouble();
            hodnota = Money::fromSql(q.value(1));
        } else if (const std::optional<StavKarty> stav = kartyZbozi.stav({k.stredisko, k.cvyr, k.ucetZasob})) {
            mnozstvi = stav->mnoz;
            hodnota = stav->kcSklad;
        }
        // A zero quantity has no average price, and the division below needs a divisor other than
        // 0.
        if (mnozstvi == 0)
            continue;
        // The rounded average decides: 3 pieces worth 100.00 average 33.33, so a price of 33.33
        // leaves the card alone although 3 × 33.33 is 99.99.
        const Money prumer = Money::fromLongDouble(RoundTo(hodnota.toLongDouble() / mnozstvi, DesetinyCastky));
        const Money cena = PoleCenikuReal(k.cvyr, QStringLiteral("KC_VYROB"), true);
        if (cena.isZero() || cena == prumer)
            continue;
        // With 3 pieces worth 100.00 and a price of 40.00 the new value is 120.00 and the
        // difference 20.00; a lower price gives a negative difference. The product is rounded
        // before the subtraction, so the old value plus the difference is exactly the rounded
        // amount.
        Money rozdil = Money::fromLongDouble(RoundTo(mnozstvi * cena.toLongDouble(), DesetinyCastky)) - hodnota;
        ++preceneno;
        if (!preceneni.rezivo) {
            // The quantity change is 0, as a revaluation moves value alone.
            kartyZbozi.zmen({k.stredisko, k.cvyr, k.ucetZasob}, 0, rozdil, datumPohybu);
            const int doklad = CisloKUlozeni(db, CiselnaRada::Doklad, 0);
            Sql::exec(db,
                      QStringLiteral("insert into ") + Tab_pohyby +
                          QStringLiteral(" (doklad, poradi, druh, polozka, stredisko, obdobi, pohyb, dat_poh, cvyr, "
                                         "ucet_zasob, kc_nakup, datum, uziv) values (?, 1, 'P', 'S', ?, ?, ?, ?, ?, ?, "
                                         "?, ?, ?)"),
                      {doklad, k.stredisko, obdobi, preceneni.pohyb, dialect.dateTimeValue(datumPohybu), k.cvyr,
                       k.ucetZasob, rozdil.toSql(), dialect.dateTimeValue(ted), uziv});
            continue;
        }
        Sql::exec(db, QStringLiteral("update ") + Tab_rsklad + QStringLiteral(" set kc_nakup = ? where id = ?"),
                  {(hodnota + rozdil).toSql(), k.id});
        // readCards has already filled the key, kinds and dimensions in m. What is added here
        // describes the movement, and kc_nakup takes the difference, not the new value.
        m.druh = QStringLiteral("S");
        m.pohyb = preceneni.pohyb;
        m.doklad = CisloKUlozeni(db, CiselnaRada::DokladReziva, 0);
        m.dat_poh = datumPohybu;
        m.obdobi = obdobi;
        m.kc_nakup = rozdil;
        m.datum = ted;
        m.uziv = uziv;
        RowIO::insert(db, RowIO::table(Tab_rpohyby), PoleVety(m), RowIO::Matching::Strict);
    }
    // Has to come before the commit, so that the cards and their movements are stored together.
    kartyZbozi.zapis();
    transakce.commit();
    return preceneno;
}
