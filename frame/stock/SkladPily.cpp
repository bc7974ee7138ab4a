/*
 * Posts one movement into the stock of sawn timber or of logs. Both functions take the same path:
 * lock the stock key, read the rows with equal key columns, pick the one whose dimensions agree to
 * hundredths, add to it or build a new row, save, and delete the row once it has come to nothing.
 * Neither opens or commits a transaction, so the caller has to provide one that spans the whole
 * posting.
 */
#include "frame/stock/SkladPily.h"

#include "core/Rounding.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/stock/VsechnyRadky.h"
#include "frame/stock/ZamekSkladu.h"
#include "records/RowIO.h"
#include "records/Tabulky.h"

#include <QSqlRecord>

namespace
{
// Dimensions are stored as doubles, so they are compared only after rounding: 2.004 and 2.0 both
// become 2.00 and count as the same size.
long double naSetiny(double rozmer)
{
    return RoundTo(rozmer, 2);
}

// Uses the same rounding as the comparison, so movements that match the same row also ask for the
// same lock; 2.5 becomes "2.50".
QString klicRozmeru(double rozmer)
{
    return QString::number(static_cast<double>(naSetiny(rozmer)), 'f', 2);
}

QSqlDatabase spojeni()
{
    return TQZ_F_DATA::instance().Connection();
}

// The rows of a key's exact columns, locked to the end of the transaction,
// of which the caller picks the one of the same dimensions.
std::vector<QSqlRecord> kandidati(const QString &tabulka, const QString &podminka, const QVariantList &hodnoty)
{
    // The order by id makes the choice repeatable: if several rows share the dimensions, the
    // lowest id wins.
    return VsechnyRadky(spojeni(),
                     QStringLiteral("select * from ") + tabulka + podminka + QStringLiteral(" order by id") +
                         TQZ_F_DATA::instance().dialect().forUpdate(),
                     hodnoty);
}

void smaz(const QString &tabulka, qint64 id)
{
    Sql::exec(spojeni(), QStringLiteral("delete from ") + tabulka + QStringLiteral(" where id = ?"), {id});
}

struct RadekReziva {
    qint64 id = 0;
    int stredisko = 0, balik = 0, ucet_zasob = 0, drevina = 0, jakost = 0, druhr = 0, zakazka = 0;
    QString bos, omit, cvyr, uziv;
    double rozmtlo = 0, rozmsir = 0, rozmdel = 0, kusy = 0, kubiky = 0;
    Money kc_nakup, kc_prodej;
    QDateTime datum;

    // Maps column names to the addresses of the members, so the same list serves for reading and
    // for saving. The list points into this object and must not outlive it.
    RowIO::Fields pole()
    {
        return {{QStringLiteral("id"), &id},           {QStringLiteral("stredisko"), &stredisko},
                {QStringLiteral("balik"), &balik},     {QStringLiteral("ucet_zasob"), &ucet_zasob},
                {QStringLiteral("drevina"), &drevina}, {QStringLiteral("jakost"), &jakost},
                {QStringLiteral("druhr"), &druhr},     {QStringLiteral("bos"), &bos},
                {QStringLiteral("omit"), &omit},       {QStringLiteral("rozmtlo"), &rozmtlo},
                {QStringLiteral("rozmsir"), &rozmsir}, {QStringLiteral("rozmdel"), &rozmdel},
                {QStringLiteral("kusy"), &kusy},       {QStringLiteral("kubiky"), &kubiky},
                {QStringLiteral("cvyr"), &cvyr},       {QStringLiteral("zakazka"), &zakazka},
                {QStringLiteral("kc_nakup"), &kc_nakup}, {QStringLiteral("kc_prodej"), &kc_prodej},
                {QStringLiteral("datum"), &datum},     {QStringLiteral("uziv"), &uziv}};
    }
};

// Same scheme as RadekReziva; cena is not taken from a movement but worked out from kc_celk and
// kubiky at each posting.
struct RadekKulatiny {
    qint64 id = 0;
    int stredisko = 0, ucet_zasob = 0, drevina = 0, jakost = 0, druhkul = 0, kusy = 0;
    double prumer = 0, delka = 0, kubiky = 0;
    QString cvyr, uziv;
    Money cena, kc_celk;
    QDateTime datum;

    RowIO::Fields pole()
    {
        return {{QStringLiteral("id"), &id},         {QStringLiteral("stredisko"), &stredisko},
                {QStringLiteral("ucet_zasob"), &ucet_zasob}, {QStringLiteral("drevina"), &drevina},
                {QStringLiteral("jakost"), &jakost}, {QStringLiteral("druhkul"), &druhkul},
                {QStringLiteral("prumer"), &prumer}, {QStringLiteral("delka"), &delka},
                {QStringLiteral("cvyr"), &cvyr},     {QStringLiteral("kusy"), &kusy},
                {QStringLiteral("kubiky"), &kubiky}, {QStringLiteral("cena"), &cena},
                {QStringLiteral("kc_celk"), &kc_celk}, {QStringLiteral("datum"), &datum},
                {QStringLiteral("uziv"), &uziv}};
    }
};

// For a new row the id from the insert goes back into the caller's record through the reference;
// the delete that may follow depends on it.
void uloz(const QString &tabulka, bool novy, qint64 &id, const RowIO::Fields &pole)
{
    const Schema::Table &popis = RowIO::table(tabulka);
    if (novy)
        id = RowIO::insert(spojeni(), popis, pole, RowIO::Matching::Strict);
    else
        RowIO::update(spojeni(), popis, id, pole, RowIO::Matching::Strict);
}
} // namespace

// Pieces, volume and purchase value are added as they come, whatever the movement type, so an
// issue has to carry negative amounts to lower the stock.
void ZapisSkladuReziva(const TRec_RPohyby &m)
{
    // The key is locked before the search because a row lock cannot hold a row that does not exist
    // yet; otherwise two sessions could both find nothing and both insert. The parts are the
    // columns of the search plus the three dimensions, and have to stay in step with them.
    ZamkniKlicSkladu(spojeni(), Tab_rsklad,
                     QStringList{QString::number(m.stredisko), QString::number(m.balik),
                                 QString::number(m.ucet_zasob), m.cvyr, klicRozmeru(m.rozmtlo),
                                 klicRozmeru(m.rozmsir), klicRozmeru(m.rozmdel)}
                         .join(u'|'));
    const std::vector<QSqlRecord> radky = kandidati(Tab_rsklad,
                                QStringLiteral(" where stredisko = ? and balik = ? and ucet_zasob = ? and cvyr = ?"),
                                {m.stredisko, m.balik, m.ucet_zasob, m.cvyr});
    RadekReziva radek;
    bool nalezen = false;
    // Each pass overwrites radek, and the loop stops at the first match, so radek then holds the
    // matching row with its id.
    for (auto it = radky.begin(); !nalezen && it != radky.end(); ++it) {
        RowIO::read(*it, RowIO::table(Tab_rsklad), radek.pole(), RowIO::Matching::Strict);
        nalezen = naSetiny(radek.rozmtlo) == naSetiny(m.rozmtlo) && naSetiny(radek.rozmsir) == naSetiny(m.rozmsir) &&
                  naSetiny(radek.rozmdel) == naSetiny(m.rozmdel);
    }
    const bool prijem = m.pohyb < 50;
    // Only the amounts change in a found row. Wood, quality, kind, bos, omit and zakazka are not
    // part of the key and stay as the first posting set them.
    if (nalezen) {
        radek.kusy += m.kusy;
        // Rounding after each addition keeps binary remainders from piling up, which would stop
        // the volume from returning to exactly zero.
        radek.kubiky = static_cast<double>(RoundTo(static_cast<long double>(radek.kubiky) + m.kubiky, DesetinyMnozstvi));
        radek.kc_nakup = (radek.kc_nakup + m.kc_nakup).rounded(DesetinyCastky);
    } else {
        // After a search without a match radek still holds the last candidate, id included, so it
        // has to be cleared first.
        radek = RadekReziva();
        radek.stredisko = m.stredisko;
        radek.balik = m.balik;
        radek.ucet_zasob = m.ucet_zasob;
        radek.drevina = m.drevina;
        radek.jakost = m.jakost;
        radek.druhr = m.druhr;
        radek.bos = m.BOS;
        radek.omit = m.omit;
        radek.rozmtlo = m.rozmtlo;
        radek.rozmsir = m.rozmsir;
        radek.rozmdel = m.rozmdel;
        radek.kusy = m.kusy;
        radek.kubiky = m.kubiky;
        radek.cvyr = m.cvyr;
        radek.zakazka = m.zakazka;
        radek.kc_nakup = m.kc_nakup;
    }
    // Types below 50 set the sale value: 49 does, 50 does not. Otherwise a found row keeps its own
    // value and a new one starts at zero.
    if (prijem)
        radek.kc_prodej = m.kc_prodej;
    radek.datum = m.datum;
    radek.uziv = m.uziv;
    uloz(Tab_rsklad, !nalezen, radek.id, radek.pole());
    // All three amounts must be zero. A row of 10 pieces, 0.5 and 1000 goes after a movement of
    // -10, -0.5 and -1000, but after -900 it stays with a value of 100. The delete follows the
    // save, so a new row already has its id here.
    if (radek.kusy == 0 && RoundTo(radek.kubiky, DesetinyMnozstvi) == 0 && radek.kc_nakup.rounded(DesetinyCastky).isZero())
        smaz(Tab_rsklad, radek.id);
}

void ZapisSkladuKulatiny(const TRec_PorezPol &m)
{
    // The stock of logs is optional: unless the parameter is "ano" in any letter case, the call
    // leaves without touching the database.
    if (HodnotaParametru(QStringLiteral("SKLAD_KUL")).toLower() != QLatin1String("ano"))
        return;
    ZamkniKlicSkladu(spojeni(), Tab_msklad,
                     QStringList{QString::number(m.stredisko), QString::number(m.drevina),
                                 QString::number(m.jakost), QString::number(m.druhkul), klicRozmeru(m.prumer),
                                 klicRozmeru(m.delka), m.cvyr}
                         .join(u'|'));
    // The account is not among the search columns, so ucet_zasob of an existing row does not split
    // the stock and is not changed.
    const std::vector<QSqlRecord> radky = kandidati(
        Tab_msklad, QStringLiteral(" where stredisko = ? and drevina = ? and jakost = ? and druhkul = ? and cvyr = ?"),
        {m.stredisko, m.drevina, m.jakost, m.druhkul, m.cvyr});
    RadekKulatiny radek;
    bool nalezen = false;
    for (auto it = radky.begin(); !nalezen && it != radky.end(); ++it) {
        RowIO::read(*it, RowIO::table(Tab_msklad), radek.pole(), RowIO::Matching::Strict);
        nalezen = naSetiny(radek.prumer) == naSetiny(m.prumer) && naSetiny(radek.delka) == naSetiny(m.delka);
    }
    if (nalezen) {
        radek.kusy += m.kusy;
        radek.kubiky = static_cast<double>(RoundTo(static_cast<long double>(radek.kubiky) + m.kubiky, DesetinyMnozstvi));
        radek.kc_celk = (radek.kc_celk + m.kc_celk).rounded(DesetinyCastky);
    } else {
        // Drops the values of the last candidate that did not match, as for sawn timber.
        radek = RadekKulatiny();
        radek.stredisko = m.stredisko;
        radek.ucet_zasob = m.ucet_zasob;
        radek.drevina = m.drevina;
        radek.jakost = m.jakost;
        radek.druhkul = m.druhkul;
        radek.prumer = m.prumer;
        radek.delka = m.delka;
        radek.kusy = m.kusy;
        radek.kubiky = m.kubiky;
        radek.kc_celk = m.kc_celk;
        radek.cvyr = m.cvyr;
        radek.uziv = Relace().AktualniUzivatel;
    }
    radek.datum = m.dat_poh;
    // The unit price is the average of the whole row after the posting: 3000 for a volume of 1.5
    // gives 2000. A zero volume would mean a division by zero, so the price is then zero.
    radek.cena = radek.kubiky != 0
                     ? Money::fromLongDouble(RoundTo(radek.kc_celk.toLongDouble() / radek.kubiky, DesetinyCastky))
                     : Money();
    uloz(Tab_msklad, !nalezen, radek.id, radek.pole());
    if (radek.kusy == 0 && radek.kubiky == 0 && radek.kc_celk.isZero())
        smaz(Tab_msklad, radek.id);
}
