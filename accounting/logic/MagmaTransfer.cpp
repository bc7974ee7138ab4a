/*
 * Turns booked invoices into the lines of a MAGMA file. pripravFakturu reads the sales of an
 * invoice's delivery note and tells whether it can be booked; pridejFakturu then writes its
 * address, document, tax and account lines. The sales wait in m_prodeje between the two calls, so
 * both must be made for the same invoice, in that order. The account map is read once, and the
 * lines gather in m_prevod until radky takes them out.
 */
#include "accounting/logic/MagmaTransfer.h"

#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace
{
using ProdejKalkulace = MagmaTransferFormat::ProdejKalkulace;
using RadekMapy = MagmaTransferFormat::RadekMapy;

// An account as MAGMA names it: the synthetic account as three digits, then
// the analytic one the same way when it is not 0 ("311", "311004").
QString magmaAccount(qint64 synteticky, qint64 analyticky)
{
    // Only the last three digits count, and short numbers get leading zeros: 311 with 4 becomes
    // "311004".
    auto triDigits = [](qint64 ucet) { return QStringLiteral("%1").arg(ucet % 1000, 3, 10, QLatin1Char('0')); };
    return analyticky == 0 ? triDigits(synteticky) : triDigits(synteticky) + triDigits(analyticky);
}

// Rates are doubles, so they match within a millionth instead of exactly. The pointer leads into
// the caller's list and holds only while that list is unchanged; null means the movement has no
// row for the rate.
const RadekMapy *mapRow(const QList<RadekMapy> &mapa, qint64 pohyb, double dph)
{
    for (const RadekMapy &radek : mapa)
        if (radek.pohyb == pohyb && std::abs(radek.dph - dph) < 1e-6)
            return &radek;
    return nullptr;
}

QList<RadekMapy> readAccountMap(const QSqlDatabase &db)
{
    QList<RadekMapy> mapa;
    // Sorting by id last settles duplicates: mapRow takes the first match, so the lowest id wins.
    QSqlQuery q = Sql::exec(db, QStringLiteral("select pohyb, dph, md_su, md_au, dal_su, dal_au from ") + Tab_cis16 +
                                    QStringLiteral(" order by pohyb, dph, id"));
    while (q.next())
        mapa.append({q.value(0).toLongLong(), q.value(1).toDouble(), q.value(2).toLongLong(),
                     q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toLongLong()});
    return mapa;
}

// The sales of the delivery note by calculation; hasServices tells whether a
// calculation with a performance code is among them.
QList<ProdejKalkulace> readSales(const QSqlDatabase &db, qint64 dodlist, bool &hasServices)
{
    hasServices = false;
    // Movements without a calculation first, as the calculations sort.
    QSqlQuery q = Sql::exec(
        db,
        QStringLiteral("select poh.kc_prodej, kal.kalkulace, kal.vykon, kal.ucet_dal_su, kal.ucet_dal_au, "
                       "kal.specifikace, kal.stredisko") +
            pohybyDodacihoListuFrom() +
            QStringLiteral(" order by case when kal.kalkulace is null then 0 else 1 end, kal.kalkulace, poh.id"),
        {dodlist});
    QList<ProdejKalkulace> prodeje;
    while (q.next()) {
        const QString kalkulace = q.value(1).toString();
        const Money kc = Money::fromSql(q.value(0));
        // One entry per calculation: movements of 100 and 50 on the same one leave a single entry
        // of 150. A null calculation reads as an empty text, so movements without one share an
        // entry too.
        auto existing = std::find_if(prodeje.begin(), prodeje.end(),
                                     [&](const ProdejKalkulace &p) { return p.kalkulace == kalkulace; });
        if (existing != prodeje.end()) {
            existing->kc += kc;
            continue;
        }
        // Accounts, specification and cost centre come from the calculation's first movement;
        // later ones add only their amount.
        prodeje.append({kalkulace, kc, q.value(3).toLongLong(), q.value(4).toLongLong(),
                        static_cast<qint64>(std::llround(q.value(5).toDouble())), q.value(6).toLongLong()});
        if (q.value(2).toLongLong() != 0)
            hasServices = true;
    }
    return prodeje;
}

TRec_UEDat_ADR addressOf(const PartnerPrevodu &partner, qint64 ico, qint64 zakaznik)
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
    // Drops the two-letter country prefix: "CZ12345678" gives "12345678". A text of two characters
    // or fewer gives an empty one.
    adr.DIC = partner.drc.mid(2);
    return adr;
}

TRec_UEDat_DOK documentOf(const PrevadenaFaktura &f, const TRec_UEDat_ADR &adr, const KlientPrevodu &klient)
{
    // An invoice issued in another year than its taxable supply is booked
    // under the supply's date.
    const QDate datum = f.datDph.isValid() && f.datDph.year() != f.datVys.year() ? f.datDph : f.datVys;
    TRec_UEDat_DOK dok;
    dok.DD = klient.rada;
    dok.InterC = f.cisfa;
    dok.AB = adr.AB;
    dok.CAdresy = adr.CAdresy;
    // DUct and DatDPH below keep the supply date itself. With issue on 5.1.2022 and supply on
    // 31.12.2021 all five dates are 31.12.2021.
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
    // Amounts go to the file in hundredths: 1210.50 becomes 121050.
    dok.SumaCelkom = dok.SumaHM = f.kcCelkem * 100;
    dok.SumaDane = (f.kcDph1 + f.kcDph2 + f.kcDph3) * 100;
    dok.Zakazka = QString::number(f.zakazka);
    dok.Projekt = klient.projekt;
    if (f.dobropis != 0) {
        // Integer division leaves the year of the invoice's own period: 202105 gives 2021.
        dok.parovaciDokladRok = f.obdobi / 100;
        dok.parovaciDokladCislo = f.dobropis;
    }
    return dok;
}

void addTaxLines(TXY_F_MAGMA &prevod, const PrevadenaFaktura &f, const TRec_UEDat_DOK &dok)
{
    auto line = [&](Money zaklad, const QString &dnk, Money dan) {
        // A zero base writes no line and so adds nothing to the document's DAN count.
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
    // The code is 100 plus the rate, so 21 % gives "121"; the untaxed base above has the fixed
    // "100".
    line(f.kc1, magmaFloat(100 + f.dph1), f.kcDph1);
    line(f.kc2, magmaFloat(100 + f.dph2), f.kcDph2);
}

void addAccountLines(TXY_F_MAGMA &prevod, const PrevadenaFaktura &f, const QList<RadekMapy> &mapa,
                     const QList<ProdejKalkulace> &prodeje, const KlientPrevodu &klient)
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
    // The debit side is the invoice total, on the account mapped for the movement at rate 0; the
    // map needs that row for the line to be written.
    if (const RadekMapy *radek = mapRow(mapa, f.pohyb, 0)) {
        TRec_UEDat_UCT uct = line(QStringLiteral("M"), magmaAccount(radek->mdSu, radek->mdAu), f.kcCelkem);
        uct.Projekt = klient.projekt;
        prevod.Vloz_UCT(uct);
    }
    auto vat = [&](Money zaklad, double sazba, Money dan) {
        if (zaklad.isZero())
            return;
        if (const RadekMapy *radek = mapRow(mapa, f.pohyb, sazba))
            prevod.Vloz_UCT(line(QStringLiteral("D"), magmaAccount(radek->dalSu, radek->dalAu), dan));
    };
    vat(f.kc1, f.dph1, f.kcDph1);
    vat(f.kc2, f.dph2, f.kcDph2);
    bool prvni = true;
    for (const ProdejKalkulace &prodej : prodeje) {
        // Without an order cost centre a nonzero specification replaces the analytic account:
        // specification 5 and account 12 give 5, but 12 once the centre is filled in.
        const qint64 analyticky =
            f.stredNakl.isEmpty() && prodej.specifikace != 0 ? prodej.specifikace : prodej.aUcet;
        // The rounding goes to the first revenue line alone, so it is booked once: sales of 100
        // and 50 with a rounding of 0.40 give 100.40 and 50.
        TRec_UEDat_UCT uct = line(QStringLiteral("D"), magmaAccount(prodej.sUcet, analyticky),
                                  prvni ? prodej.kc + f.kcZaokr : prodej.kc);
        uct.Stredisko = QString::number(prodej.kalkStredisko != 0 ? prodej.kalkStredisko : f.stredisko);
        uct.Projekt = klient.projekt;
        prevod.Vloz_UCT(uct);
        prvni = false;
    }
}
} // namespace

// The map is queried at once, so the connection must be open here; later changes to the table are
// not seen.
MagmaTransferFormat::MagmaTransferFormat(const QSqlDatabase &db, const KlientPrevodu &klient)
    : m_db(db), m_klient(klient), m_mapa(readAccountMap(db))
{
}

bool MagmaTransferFormat::pripravFakturu(const PrevadenaFaktura &faktura)
{
    bool hasServices = false;
    m_prodeje = readSales(m_db, faktura.dodlist, hasServices);
    // Services are booked to the order's cost centre: without one the
    // invoice cannot be booked.
    return !(faktura.stredNakl.isEmpty() && hasServices);
}

void MagmaTransferFormat::pridejFakturu(const PrevadenaFaktura &faktura, const PartnerPrevodu &partner,
                                        qint64 zakaznik)
{
    // ZapisSumy must come last, since it prints the counts of the lines before it and resets them
    // for the next invoice.
    m_prevod.VlozPozn(QStringLiteral("Dodlist:") + QString::number(faktura.dodlist) + QStringLiteral("; Cisfa:") +
                      QString::number(faktura.cisfa));
    const TRec_UEDat_ADR adr = addressOf(partner, faktura.ico, zakaznik);
    m_prevod.Vloz_ADR(adr);
    const TRec_UEDat_DOK dok = documentOf(faktura, adr, m_klient);
    m_prevod.Vloz_DOK(dok);
    addTaxLines(m_prevod, faktura, dok);
    addAccountLines(m_prevod, faktura, m_mapa, m_prodeje, m_klient);
    m_prevod.ZapisSumy();
}

// Empties the writer, so a second call returns no lines.
QStringList MagmaTransferFormat::radky()
{
    QStringList radky;
    m_prevod.Vysledek(radky);
    return radky;
}
