#include "accounting/logic/MagmaTransfer.h"

#include "accounting/logic/MagmaTransferFile.h"
#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/TransferFile.h"
#include "services/PriceListJoin.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace
{
// An account as MAGMA names it: the synthetic account as three digits, then
// the analytic one the same way when it is not 0 ("311", "311004").
QString magmaAccount(qint64 synteticky, qint64 analyticky)
{
    auto triDigits = [](qint64 ucet) { return QStringLiteral("%1").arg(ucet % 1000, 3, 10, QLatin1Char('0')); };
    return analyticky == 0 ? triDigits(synteticky) : triDigits(synteticky) + triDigits(analyticky);
}

// A number typed into a text field (the partner's customer number); what
// does not read is 0.
qint64 numberInText(const QString &text)
{
    try {
        return CzechNumberText::wholeNumber(text);
    } catch (const VelorError &) {
        return 0;
    }
}

struct AccountMapRow {
    qint64 pohyb = 0;
    double dph = 0;
    qint64 mdSu = 0, mdAu = 0, dalSu = 0, dalAu = 0;
};

const AccountMapRow *mapRow(const QList<AccountMapRow> &mapa, qint64 pohyb, double dph)
{
    for (const AccountMapRow &radek : mapa)
        if (radek.pohyb == pohyb && std::abs(radek.dph - dph) < 1e-6)
            return &radek;
    return nullptr;
}

struct Partner {
    QString kategorie, nazev1, nazev2, ulice, psc, mesto, drc, tel, email, vazba;
    bool platceDph = false;
};

// The sales of one delivery note summed by calculation, in the order the
// calculations first come.
struct SaleByCalculation {
    QString kalkulace;
    Money kc;
    qint64 sUcet = 0, aUcet = 0, specifikace = 0, kalkStredisko = 0;
};

struct Invoice {
    qint64 dodlist = 0, cisfa = 0, ico = 0, orgj = 0, obdobi = 0, pohyb = 0, dobropis = 0, zakazka = 0,
           stredisko = 0;
    QString prijemce, stredNakl;
    Money kc0, kc1, kc2, kcDph1, kcDph2, kcDph3, kcCelkem, kcZaokr;
    double dph1 = 0, dph2 = 0;
    QDate datVys, datSpla, datDph;
};

QDate dateOf(const QVariant &value)
{
    return value.isNull() ? QDate() : Dialect::readDateTime(value).date();
}

QList<AccountMapRow> readAccountMap(const QSqlDatabase &db)
{
    QList<AccountMapRow> mapa;
    QSqlQuery q = Sql::exec(db, QStringLiteral("select pohyb, dph, md_su, md_au, dal_su, dal_au from ") + Tab_cis16 +
                                    QStringLiteral(" order by pohyb, dph, id"));
    while (q.next())
        mapa.append({q.value(0).toLongLong(), q.value(1).toDouble(), q.value(2).toLongLong(),
                     q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toLongLong()});
    return mapa;
}

QHash<QPair<qint64, qint64>, Partner> readPartners(const QSqlDatabase &db, const QString &obdobi)
{
    QHash<QPair<qint64, qint64>, Partner> partneri;
    QSqlQuery q = Sql::exec(
        db,
        QStringLiteral("select ico, orgj, kategorie, nazev1, nazev2, ulice, psc, mesto, drc, tel, email, vazba, "
                       "platcedph from ") +
            Tab_partneri + QStringLiteral(" where ico in (select ico from ") + Tab_faktury +
            QStringLiteral(" where obdobi = ? and coalesce(znak, '') <> '!')"),
        {obdobi.toLongLong()});
    while (q.next())
        partneri.insert({q.value(0).toLongLong(), q.value(1).toLongLong()},
                        {q.value(2).toString(), q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                         q.value(6).toString(), q.value(7).toString(), q.value(8).toString(), q.value(9).toString(),
                         q.value(10).toString(), q.value(11).toString(), q.value(12).toInt() != 0});
    return partneri;
}

QList<Invoice> readInvoices(const QSqlDatabase &db, const KriteriaPrevoduMagma &kriteria)
{
    const Dialect dialect = Dialect::of(db);
    // The upper bound is the day after the last one, so that an issue time
    // within the last day is still taken.
    QSqlQuery q = Sql::exec(
        db,
        QStringLiteral("select fak.dodlist, fak.cisfa, fak.ico, fak.orgj, fak.obdobi, fak.pohyb, fak.dobropis, "
                       "fak.zakazka, fak.stredisko, fak.prijemce, zak.stred_nakl, fak.kc0, fak.kc1, fak.kc2, "
                       "fak.kc_dph1, fak.kc_dph2, fak.kc_dph3, fak.kc_celkem, fak.kc_zaokr, fak.dph1, fak.dph2, "
                       "fak.dat_vys, fak.dat_spla, fak.dat_dph from ") +
            Tab_faktury + QStringLiteral(" as fak left join ") + Tab_zakazky +
            QStringLiteral(" as zak on (fak.zakazka = zak.zakazka) where fak.obdobi = ? and fak.dat_vys >= ? and "
                           "fak.dat_vys < ? and coalesce(fak.znak, '') <> '!' order by fak.cisfa, fak.id"),
        {kriteria.obdobi.toLongLong(), dialect.dateTimeValue(QDateTime(kriteria.od, QTime(0, 0))),
         dialect.dateTimeValue(QDateTime(kriteria.doDne.addDays(1), QTime(0, 0)))});
    QList<Invoice> faktury;
    while (q.next()) {
        Invoice f;
        f.dodlist = q.value(0).toLongLong();
        f.cisfa = q.value(1).toLongLong();
        f.ico = q.value(2).toLongLong();
        f.orgj = q.value(3).toLongLong();
        f.obdobi = q.value(4).toLongLong();
        f.pohyb = q.value(5).toLongLong();
        f.dobropis = q.value(6).toLongLong();
        f.zakazka = q.value(7).toLongLong();
        f.stredisko = q.value(8).toLongLong();
        f.prijemce = q.value(9).toString();
        f.stredNakl = q.value(10).toString().trimmed();
        f.kc0 = Money::fromSql(q.value(11));
        f.kc1 = Money::fromSql(q.value(12));
        f.kc2 = Money::fromSql(q.value(13));
        f.kcDph1 = Money::fromSql(q.value(14));
        f.kcDph2 = Money::fromSql(q.value(15));
        f.kcDph3 = Money::fromSql(q.value(16));
        f.kcCelkem = Money::fromSql(q.value(17));
        f.kcZaokr = Money::fromSql(q.value(18));
        f.dph1 = q.value(19).toDouble();
        f.dph2 = q.value(20).toDouble();
        f.datVys = dateOf(q.value(21));
        f.datSpla = dateOf(q.value(22));
        f.datDph = dateOf(q.value(23));
        faktury.append(f);
    }
    return faktury;
}

// The sales of the delivery note by calculation; hasServices tells whether a
// calculation with a performance code is among them.
QList<SaleByCalculation> readSales(const QSqlDatabase &db, qint64 dodlist, bool &hasServices)
{
    hasServices = false;
    // Movements without a calculation first, as the calculations sort.
    QSqlQuery q = Sql::exec(
        db,
        QStringLiteral("select poh.kc_prodej, kal.kalkulace, kal.vykon, kal.ucet_dal_su, kal.ucet_dal_au, "
                       "kal.specifikace, kal.stredisko from ") +
            Tab_pohyby + QStringLiteral(" as poh left join ") + Tab_cenik + QStringLiteral(" as cen on (") +
            priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) + QStringLiteral(") left join ") +
            Tab_kalkulace +
            QStringLiteral(" as kal on (kal.kalkulace = cen.kalk) where poh.dodlist = ? "
                           "order by case when kal.kalkulace is null then 0 else 1 end, kal.kalkulace, poh.id"),
        {dodlist});
    QList<SaleByCalculation> prodeje;
    while (q.next()) {
        const QString kalkulace = q.value(1).toString();
        const Money kc = Money::fromSql(q.value(0));
        auto existing = std::find_if(prodeje.begin(), prodeje.end(),
                                     [&](const SaleByCalculation &p) { return p.kalkulace == kalkulace; });
        if (existing != prodeje.end()) {
            existing->kc += kc;
            continue;
        }
        prodeje.append({kalkulace, kc, q.value(3).toLongLong(), q.value(4).toLongLong(),
                        static_cast<qint64>(std::llround(q.value(5).toDouble())), q.value(6).toLongLong()});
        if (q.value(2).toLongLong() != 0)
            hasServices = true;
    }
    return prodeje;
}

TRec_UEDat_ADR addressOf(const Partner &partner, qint64 ico, qint64 zakaznik)
{
    TRec_UEDat_ADR adr;
    adr.AB = partner.kategorie;
    adr.CAdresy = zakaznik;
    adr.Matchcode = partner.nazev1.toUpper();
    adr.Nazov1 = partner.nazev1;
    adr.Nazov2 = partner.nazev2;
    adr.Ulica = partner.ulice;
    adr.Stat = QStringLiteral("CR");
    adr.PSC = partner.psc;
    adr.Mesto = partner.mesto;
    adr.ICO = QString::number(ico);
    adr.DRC = partner.drc;
    adr.Telefon = partner.tel;
    adr.Email = partner.email;
    adr.KM = QStringLiteral("CZK");
    adr.D = QStringLiteral("P");
    adr.Up = QStringLiteral("  ");
    adr.email_ = partner.email;
    adr.nedanovaOsoba = partner.platceDph ? QString() : QStringLiteral("A");
    adr.DIC = partner.drc.mid(2);
    return adr;
}

TRec_UEDat_DOK documentOf(const Invoice &f, const TRec_UEDat_ADR &adr, const KlientMagma &klient)
{
    // An invoice issued in another year than its taxable supply is booked
    // under the supply's date.
    const QDate datum = f.datDph.isValid() && f.datDph.year() != f.datVys.year() ? f.datDph : f.datVys;
    TRec_UEDat_DOK dok;
    dok.DD = klient.rada;
    dok.InterC = f.cisfa;
    dok.AB = adr.AB;
    dok.CAdresy = adr.CAdresy;
    dok.DDokl = dok.Valuta = dok.Datum = datum;
    dok.DSpl = f.datSpla;
    dok.DUct = dok.DatDPH = f.datDph;
    dok.SP = QStringLiteral("PP");
    dok.D = QStringLiteral("P");
    dok.VarSymbol = QString::number(f.cisfa);
    dok.ParSymbol = f.dobropis == 0 ? QString() : QString::number(f.dobropis);
    dok.KM = QStringLiteral("CZK");
    dok.Kurz = 1000;
    dok.Jedn = 1;
    dok.SumaCelkom = dok.SumaHM = f.kcCelkem * 100;
    dok.SumaDane = (f.kcDph1 + f.kcDph2 + f.kcDph3) * 100;
    dok.Zakazka = QString::number(f.zakazka);
    dok.Projekt = klient.projekt;
    if (f.dobropis != 0) {
        dok.parovaciDokladRok = f.obdobi / 100;
        dok.parovaciDokladCislo = f.dobropis;
    }
    return dok;
}

void addTaxLines(TXY_F_MAGMA &prevod, const Invoice &f, const TRec_UEDat_DOK &dok)
{
    auto line = [&](Money zaklad, const QString &dnk, Money dan) {
        if (zaklad.isZero())
            return;
        TRec_UEDat_DAN rec;
        rec.DD = dok.DD;
        rec.InterC = dok.InterC;
        rec.D = dok.D;
        rec.DnK = dnk;
        rec.ZakladDane = rec.ZakladDaneZao = zaklad * 100;
        rec.SumaDane = rec.SumaDZaokr = dan * 100;
        prevod.Vloz_DAN(rec);
    };
    line(f.kc0, QStringLiteral("100"), Money());
    line(f.kc1, magmaFloat(100 + f.dph1), f.kcDph1);
    line(f.kc2, magmaFloat(100 + f.dph2), f.kcDph2);
}

void addAccountLines(TXY_F_MAGMA &prevod, const Invoice &f, const QList<AccountMapRow> &mapa,
                     const QList<SaleByCalculation> &prodeje, const KlientMagma &klient)
{
    auto line = [&](const QString &strana, const QString &ucet, Money castka) {
        TRec_UEDat_UCT uct;
        uct.DD = klient.rada;
        uct.InterC = f.cisfa;
        uct.Ucet = ucet;
        uct.SumaUctovan = castka * 100;
        uct.S = strana;
        uct.Textuctovania = f.prijemce;
        return uct;
    };
    if (const AccountMapRow *radek = mapRow(mapa, f.pohyb, 0)) {
        TRec_UEDat_UCT uct = line(QStringLiteral("M"), magmaAccount(radek->mdSu, radek->mdAu), f.kcCelkem);
        uct.Projekt = klient.projekt;
        prevod.Vloz_UCT(uct);
    }
    auto vat = [&](Money zaklad, double sazba, Money dan) {
        if (zaklad.isZero())
            return;
        if (const AccountMapRow *radek = mapRow(mapa, f.pohyb, sazba))
            prevod.Vloz_UCT(line(QStringLiteral("D"), magmaAccount(radek->dalSu, radek->dalAu), dan));
    };
    vat(f.kc1, f.dph1, f.kcDph1);
    vat(f.kc2, f.dph2, f.kcDph2);
    bool prvni = true;
    for (const SaleByCalculation &prodej : prodeje) {
        const qint64 analyticky =
            f.stredNakl.isEmpty() && prodej.specifikace != 0 ? prodej.specifikace : prodej.aUcet;
        TRec_UEDat_UCT uct = line(QStringLiteral("D"), magmaAccount(prodej.sUcet, analyticky),
                                  prvni ? prodej.kc + f.kcZaokr : prodej.kc);
        uct.Stredisko = QString::number(prodej.kalkStredisko != 0 ? prodej.kalkStredisko : f.stredisko);
        uct.Projekt = klient.projekt;
        prevod.Vloz_UCT(uct);
        prvni = false;
    }
}
} // namespace

KlientMagma klientMagmaPodleIco(const QString &ico)
{
    const QString vlastni = ico.trimmed();
    if (vlastni == QLatin1String("47391856"))
        return {QStringLiteral("FVP"), QStringLiteral("0010"), QStringLiteral("korvatex"), QStringLiteral("FVP"), {}};
    if (vlastni == QLatin1String("58164290"))
        return {QStringLiteral("FVP3"), QStringLiteral("0001"), QStringLiteral("perlanor"), QStringLiteral("FVP3"),
                QStringLiteral("KORVATEX")};
    if (vlastni == QLatin1String("03968514"))
        return {QStringLiteral("FVP3"), QStringLiteral("0026"), QStringLiteral("uzo"), QStringLiteral("FVP3"), {}};
    return {};
}

QString vychoziSouborMagma(const QString &adresarDokumentu, const KlientMagma &klient, const QString &obdobi)
{
    const QString nazev = (klient.prefix.isEmpty() ? QString() : klient.prefix + u'_') + QStringLiteral("uct_") +
                          klient.mandant + u'_' + obdobi + QStringLiteral(".txt");
    return QDir(adresarDokumentu).filePath(nazev);
}

VysledekPrevoduMagma VypocetPrevoduMagma(const QSqlDatabase &db, const KriteriaPrevoduMagma &kriteria,
                                         const KlientMagma &klient, const PrubehPrevodu &prubeh)
{
    const QList<AccountMapRow> mapa = readAccountMap(db);
    const QHash<QPair<qint64, qint64>, Partner> partneri = readPartners(db, kriteria.obdobi);
    const QList<Invoice> faktury = readInvoices(db, kriteria);
    if (prubeh.zacatek)
        prubeh.zacatek(static_cast<int>(faktury.size()));

    TXY_F_MAGMA prevod;
    VysledekPrevoduMagma vysledek;
    for (const Invoice &f : faktury) {
        bool hasServices = false;
        const QList<SaleByCalculation> prodeje = readSales(db, f.dodlist, hasServices);

        RadekProtokoluMagma radek{f.cisfa, f.ico, 0, f.prijemce, f.datVys, f.stredNakl, f.kcCelkem, {}};
        vysledek.sumCelk += f.kcCelkem;
        if (!vysledek.datNejvyssi.isValid() || f.datVys > vysledek.datNejvyssi)
            vysledek.datNejvyssi = f.datVys;
        const auto partner = partneri.constFind({f.ico, f.orgj});
        if (partner != partneri.cend())
            radek.zakaznik = numberInText(partner->vazba);

        if ((f.stredNakl.isEmpty() && hasServices) || radek.zakaznik == 0) {
            radek.nahrat = QStringLiteral("***");
            vysledek.sumNeprev += f.kcCelkem;
        } else {
            vysledek.sumPrev += f.kcCelkem;
            prevod.VlozPozn(QStringLiteral("Dodlist:") + QString::number(f.dodlist) + QStringLiteral("; Cisfa:") +
                            QString::number(f.cisfa));
            const TRec_UEDat_ADR adr = addressOf(*partner, f.ico, radek.zakaznik);
            prevod.Vloz_ADR(adr);
            const TRec_UEDat_DOK dok = documentOf(f, adr, klient);
            prevod.Vloz_DOK(dok);
            addTaxLines(prevod, f, dok);
            addAccountLines(prevod, f, mapa, prodeje, klient);
            prevod.ZapisSumy();
        }
        if (!(kriteria.jenChyby && radek.nahrat.isEmpty()))
            vysledek.protokol.append(radek);
        if (prubeh.krok)
            prubeh.krok();
    }
    prevod.Vysledek(vysledek.radky);
    return vysledek;
}

bool UlozPrevodMagma(const QSqlDatabase &db, qint64 cisloPrevodu, const QDate &datNejvyssi)
{
    // A run that read no invoice keeps the zero date of the old system.
    const QDate datum = datNejvyssi.isValid() ? datNejvyssi : QDate(1899, 12, 30);
    QString ulozeneCislo;
    QString ulozeneDatum;
    if (NactiPosledniPrevod(ulozeneCislo, ulozeneDatum)) {
        const QDate ulozene = QDate::fromString(ulozeneDatum.trimmed(), QStringLiteral("d.M.yyyy"));
        if (ulozene.isValid() && ulozene > datum)
            return false;
    }
    const QString cislo = QStringLiteral("%1").arg(std::abs(cisloPrevodu) % 1000, 3, 10, QLatin1Char('0'));
    Transakce transakce(db);
    const QSqlQuery q = Sql::exec(db,
                                  QStringLiteral("update ") + Tab_zaklparam + QStringLiteral(" set hodnota = ? where ") +
                                      Dialect::of(db).caseFolded(QStringLiteral("kod")) +
                                      QStringLiteral(" = 'UEPREVOD'"),
                                  {QStringLiteral("UEKOR ") + cislo + u' ' + transferDate(datum)});
    transakce.commit();
    return Sql::affected(q) > 0;
}
