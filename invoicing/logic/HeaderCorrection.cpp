/*
 * Loads a booked invoice's header for correction and saves it back everywhere it is stored.
 * Loading takes the header record, picks its notes and transport texts out of the print lines, and
 * finds the bank's code from its stored name and account. Saving runs in one transaction: the
 * header, the register row, the text lines, and lastly the archived documents, which are rebuilt
 * from the corrected header and the stored item lines. The tax recapitulation for those documents
 * is derived from the header's sums, not from the items.
 */
#include "invoicing/logic/HeaderCorrection.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "invoicing/logic/InvoiceBooking.h"
#include "invoicing/logic/InvoiceComputation.h"
#include "invoicing/logic/InvoiceDocumentArchive.h"
#include "invoicing/logic/InvoiceDocumentSource.h"
#include "output/RecapText.h"
#include "records/RecordStore.h"
#include "services/DocumentPlaceholders.h"

#include <QSqlQuery>
#include <cmath>

namespace
{

QSqlDatabase db()
{
    return TQZ_F_DATA::instance().Connection();
}

// The note's print lines in PORADI order, of the types given (all when none).
std::vector<TDataFaktPolozky> printLines(int dodlist, const QString &typ = {})
{
    QString sql = QStringLiteral("select * from ") + Tab_faktpolozky + QStringLiteral(" where dodlist = ?");
    QVariantList hodnoty{dodlist};
    if (!typ.isEmpty()) {
        sql += QStringLiteral(" and typ = ?");
        hodnoty << typ;
    }
    QSqlQuery dotaz = Sql::exec(db(), sql + QStringLiteral(" order by poradi"), hodnoty);
    std::vector<TDataFaktPolozky> radky;
    while (dotaz.next())
        radky.emplace_back().NactiPole(dotaz.record());
    return radky;
}

// The transport text that a "DOP" line of that label holds; null for another label.
QString *transportText(TFakturaHlavicka &h, const QString &oznaceni)
{
    // Pairs each label with a pointer into h, so the result is valid only as long as that header.
    // The label must match exactly once surrounding spaces are trimmed.
    const std::pair<const char16_t *, QString *> texty[] = {
        {u"Doprava", &h.doprava},    {u"Určení", &h.urceni}, {u"Vyskladnění", &h.vyskl},
        {u"Vagon/Kamion", &h.vagon}, {u"Přívěs", &h.prives}, {u"Hmotnost", &h.hmotnost},
        {u"Balík", &h.paket}};
    for (const auto &[popisek, text] : texty)
        if (oznaceni.trimmed() == QStringView(popisek))
            return text;
    return nullptr;
}

// The note lines and the transport texts that the print lines hold; a text
// without its line is empty.
void readHeaderTexts(TFakturaHlavicka &h)
{
    // Everything is emptied first; otherwise a text whose line no longer exists would keep its old
    // value. Notes are collected in line order, and of several lines with one transport label the
    // last wins.
    h.pozn.clear();
    for (QString *text : {&h.doprava, &h.urceni, &h.vyskl, &h.vagon, &h.prives, &h.hmotnost, &h.paket})
        text->clear();
    for (const TDataFaktPolozky &radek : printLines(h.dodlist)) {
        if (radek.typ == QLatin1String("POZ"))
            h.pozn << radek.nazev;
        else if (radek.typ == QLatin1String("DOP"))
            if (QString *text = transportText(h, radek.oznaceni))
                *text = radek.nazev;
    }
}

// The code of the stored bank in code list 7; empty when no row matches.
QString storedBankCode(const TFakturaHlavicka &h)
{
    // Several codes can share one bank and account; the ordering makes the lowest code the result.
    return Sql::value(db(),
                      QStringLiteral("select kod from ") + Tab_cis07 +
                          QStringLiteral(" where banka = ? and ucet = ? order by kod"),
                      {h.d_kodban, h.d_ucban})
        .toString()
        .trimmed();
}

RecapRow recapRow(double sazba, Money zaklad, Money dan)
{
    // Holds the figures both as numbers and as print texts: a rate of 21 gives "Základ daně 21 %:"
    // in SL1, with the formatted base and tax in SL2 and SL4.
    RecapRow r;
    r.DPH = sazba;
    r.CZK = zaklad;
    r.DAN = dan;
    r.TISK = QStringLiteral("X");
    r.SL1 = QStringLiteral("Základ daně ") + QString::number(sazba) + QStringLiteral(" %:");
    r.SL2 = recapAmount(zaklad);
    r.SL3 = QStringLiteral("daň: ");
    r.SL4 = recapAmount(dan);
    return r;
}

// PRIKAZ, PRIJEMCE and the three dates of the register row; DATUM and UZIV stay.
void updateRegisterRow(const TFakturaHlavicka &h)
{
    // Dates go through the connection's dialect so that they are stored in the form its database
    // expects.
    const Dialect dialect = Dialect::of(db());
    Sql::exec(db(),
              QStringLiteral("update ") + Tab_faktury +
                  QStringLiteral(" set prikaz = ?, prijemce = ?, dat_vys = ?, dat_spla = ?, dat_dph = ?"
                                 " where dodlist = ?"),
              {h.prikaz, recipientOfNote(h), dialect.dateTimeValue(h.dat_vys),
               dialect.dateTimeValue(h.dat_spla), dialect.dateTimeValue(h.dat_dph), h.dodlist});
}

void rewriteHeaderTexts(const TFakturaHlavicka &h)
{
    // The old texts must go before the remaining lines are read, or their order numbers would
    // count as well. With items at 1 to 3 and old texts at 4 to 6, the last remaining number is 3,
    // and that is what ZapsatTexty receives; with no lines left it receives 0.
    Sql::exec(db(),
              QStringLiteral("delete from ") + Tab_faktpolozky +
                  QStringLiteral(" where dodlist = ? and (typ = ? or typ = ?)"),
              {h.dodlist, QStringLiteral("POZ"), QStringLiteral("DOP")});
    const std::vector<TDataFaktPolozky> zbyle = printLines(h.dodlist);
    TDataFaktPolozky radek;
    radek.ZapsatTexty(h, zbyle.empty() ? 0 : zbyle.back().poradi);
}

void rebuildArchivedDocuments(const TFakturaHlavicka &h)
{
    QSqlQuery dotaz = Sql::exec(db(),
                                QStringLiteral("select id, dokument from ") + Tab_dokumenty +
                                    QStringLiteral(" where dodlist = ? order by id"),
                                {h.dodlist});
    // The list is read to its end before any document is rebuilt, so the query is not still being
    // stepped through while documents change.
    std::vector<std::pair<qint64, QString>> dokumenty;
    while (dotaz.next())
        dokumenty.emplace_back(dotaz.value(0).toLongLong(), dotaz.value(1).toString().trimmed());
    if (dokumenty.empty())
        return;
    // The booked invoice as its stored rows hold it, with the header's totals.
    const InvoiceDocumentSource zdroj{h, itemRowsOfPrintLines(h.dodlist), recapRowsOfHeader(h),
                                      totalsFromHeader(h)};
    // All documents of the note are rebuilt from the same source, each under its own id and
    // template code.
    for (const auto &[id, kod] : dokumenty)
        rebuildInvoiceDocument(zdroj, id, kod);
}

} // namespace

void customerFromRecipient(TFakturaHlavicka &h)
{
    // Works line by line: a customer line that is already filled stays, and only an empty one
    // takes the recipient's value.
    const std::pair<QString *, const QString *> radky[] = {{&h.o_nazev1, &h.p_nazev1},
                                                           {&h.o_nazev2, &h.p_nazev2},
                                                           {&h.o_ulice, &h.p_ulice},
                                                           {&h.o_psc, &h.p_psc},
                                                           {&h.o_mesto, &h.p_mesto}};
    for (const auto &[odberatel, prijemce] : radky)
        if (odberatel->isEmpty())
            *odberatel = *prijemce;
}

TFakturaHlavicka loadHeaderForCorrection(int dodlist)
{
    TFakturaHlavicka h;
    // Has to come first: the print lines are found by the header's dodlist and the bank code by
    // its stored bank and account.
    h.Nacti(dodlist);
    readHeaderTexts(h);
    h.d_b_kod = storedBankCode(h);
    // Without a code there is nothing to look up, so both bank texts stay empty.
    h.d_pred = h.d_b_kod.isEmpty() ? QString() : HodnotaCiselniku(7, h.d_b_kod, QStringLiteral("PRED"), true);
    h.d_ucet = h.d_b_kod.isEmpty() ? QString() : HodnotaCiselniku(7, h.d_b_kod, QStringLiteral("UCET"), true);
    customerFromRecipient(h);
    return h;
}

std::vector<RecapRow> recapRowsOfHeader(const TFakturaHlavicka &h)
{
    std::vector<RecapRow> radky;
    // The zero rate comes first and carries no tax. With DPH1 at 21, a base of 1000 and a tax of
    // 210, the second entry gives one row with those values; an entry whose base is zero gives
    // none, while a negative base is kept.
    const std::tuple<double, Money, Money> sazby[] = {{0, h.kc_zakl0, Money()},
                                                      {std::trunc(h.DPH1), h.kc_zakl1, h.kc_DPH1},
                                                      {std::trunc(h.DPH2), h.kc_zakl2, h.kc_DPH2}};
    for (const auto &[sazba, zaklad, dan] : sazby)
        if (!zaklad.isZero())
            radky.push_back(recapRow(sazba, zaklad, dan));
    return radky;
}

std::vector<TFakturaPolozka> itemRowsOfPrintLines(int dodlist)
{
    std::vector<TFakturaPolozka> polozky;
    // Only "POL" lines are items; notes and transport texts share the same table and must not turn
    // into item rows.
    for (const TDataFaktPolozky &radek : printLines(dodlist, QStringLiteral("POL"))) {
        TFakturaPolozka &p = polozky.emplace_back();
        p.PORADI = radek.poradi;
        p.CVYR = radek.oznaceni;
        p.NVYR = radek.nazev;
        p.MJ = radek.mj;
        p.DPH = radek.dphproc;
        p.MNOZ = radek.mnozstvi;
        p.CENA = radek.cena;
        p.CENA_CELK = radek.celkem;
    }
    return polozky;
}

bool saveHeaderCorrection(TFakturaHlavicka hlavicka)
{
    // Changes only this function's own copy of the header. The bank is looked up before the
    // transaction opens, which keeps the transaction shorter.
    setHeaderBankTexts(hlavicka, bankOfCode(hlavicka.d_b_kod));
    Transakce transakce(db());
    // Leaving here skips the commit and nothing has been written yet, so a note without a stored
    // header is left as it was.
    if (!RecordStore::existuje(Tab_faktzahlavi, {QStringLiteral(" where dodlist = ?"), {hlavicka.dodlist}}))
        return false;
    hlavicka.Zapis(AkceUpdate);
    updateRegisterRow(hlavicka);
    rewriteHeaderTexts(hlavicka);
    // Runs before the commit, so an error while rebuilding a document also takes back the header,
    // register and text changes.
    rebuildArchivedDocuments(hlavicka);
    transakce.commit();
    return true;
}
