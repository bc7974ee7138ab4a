/*
 * Writes stock rows for tests into the connected database, and clears or counts them. A test fills
 * a Pohyb, whose defaults describe an issue (druh V, code 60) of stredisko 1001, and vlozPohyb
 * saves it through the TPohyby record; the other helpers send plain SQL over the data module's
 * connection. That connection has to be open before the first call, because nothing here opens it.
 */
#pragma once

#include "core/Money.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "records/TPohyby.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Stock movements as a saved receipt, issue or transfer leaves them, and
// the code-list rows the stock documents name.
namespace MovementFixture
{
// The period and the date are separate fields: a test that changes obdobi alone keeps datPoh at 10
// December 2026.
struct Pohyb {
    int doklad = 0;
    int poradi = 1;
    QString druh = QStringLiteral("V");
    int pohyb = 60;
    int stredisko = 1001;
    int stredPrij = 0;
    QString cvyr;
    int ucet = 131;
    double mnoz = 0;
    Money kcJedn;
    Money kcNakup;
    Money kcProdej;
    Money kcRozdil;
    int obdobi = 202612;
    QString polozka = QStringLiteral("S");
    QString komponenta;
    int dodlist = 0;
    int zakazka = 0;
    int dIco = 0;
    int dOrgj = 0;
    QString dDoklad;
    QDateTime datPoh = QDateTime(QDate(2026, 12, 10), QTime());
};

inline qint64 vlozPohyb(const Pohyb &p)
{
    TPohyby veta;
    veta.Init();
    veta.doklad = p.doklad;
    veta.poradi = p.poradi;
    veta.druh = p.druh;
    veta.pohyb = p.pohyb;
    veta.stredisko = p.stredisko;
    veta.stred_prij = p.stredPrij;
    veta.cvyr = p.cvyr;
    veta.ucet_zasob = p.ucet;
    veta.mnoz = p.mnoz;
    veta.kc_jedn = p.kcJedn;
    veta.kc_nakup = p.kcNakup;
    veta.kc_prodej = p.kcProdej;
    veta.kc_rozdil = p.kcRozdil;
    veta.obdobi = p.obdobi;
    veta.polozka = p.polozka;
    veta.komponenta = p.komponenta;
    veta.dodlist = p.dodlist;
    veta.zakazka = p.zakazka;
    veta.d_ico = p.dIco;
    veta.d_orgj = p.dOrgj;
    veta.d_doklad = p.dDoklad;
    veta.dat_poh = p.datPoh;
    // The id is read after the save, so that the caller can address the new movement in later SQL.
    veta.Zapis(AkceNew);
    return veta.id;
}

// One row of a table by its columns ("kod, obsah") and values.
inline void radek(const QString &tabulka, const QString &sloupce, const QVariantList &hodnoty)
{
    QStringList otazniky;
    for (qsizetype i = 0; i < hodnoty.size(); ++i)
        otazniky << QStringLiteral("?");
    // Table and column names are joined into the text while the values are bound, so sloupce must
    // name as many columns as hodnoty has values.
    Sql::exec(TQZ_F_DATA::instance().Connection(),
              QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + sloupce + QStringLiteral(") values (") +
                  otazniky.join(u',') + u')',
              hodnoty);
}

inline void vyprazdniTabulky(const QStringList &tabulky)
{
    for (const QString &tabulka : tabulky)
        Sql::exec(TQZ_F_DATA::instance().Connection(), QStringLiteral("delete from ") + tabulka);
}

inline int pocetPohybu(int doklad)
{
    return Sql::value(TQZ_F_DATA::instance().Connection(), QStringLiteral("select count(*) from pohyby where doklad = ?"),
                      {doklad})
        .toInt();
}
} // namespace MovementFixture
