/*
 * Fills a workbook template with the item list by replacing markers: single ones through setValue,
 * repeated ones row by row between beginRows and endRows. PlnenSesitu takes the rows in list
 * order, starts a template row for each and collects two sum formulas from the addresses of the
 * total cells. The component formula belongs to one product and is emptied by souhrnKomponent,
 * while the product formula grows to the end and fills "$Suma" last. The rows therefore have to
 * arrive grouped by product position, with the components after their product.
 */
#include "orders/logic/ItemListWorkbook.h"

#include "output/XlsxTemplate.h"
#include "orders/logic/OrderFileName.h"

namespace
{
const QString Polozka = QStringLiteral("$Polozka");
const QString Komponenta = QStringLiteral("$Komponenta");
const QString NazevPolozky = QStringLiteral("$NazevPolozky");
const QString NazevKomponenty = QStringLiteral("$NazevKomponenty");
// The cells write "$TextCenaKomponent"; the other spelling is taken too.
const QString TextCenaKomponent = QStringLiteral("$TextCenaKomponent");
const QString TextCenaKommponent = QStringLiteral("$TextCenaKommponent");
const QString Mnozstvi = QStringLiteral("$Mnozstvi");
const QString Mj = QStringLiteral("$Mj");
const QString Cena = QStringLiteral("$Cena");
const QString CenaCelk = QStringLiteral("$CenaCelk");

// Adds a cell to a sum formula "F12+F14".
void pridejClen(QString &vzorec, const QString &adresa)
{
    // A cell the template lacks has an empty address and adds no term, so the formula never gets a
    // stray plus sign.
    if (adresa.isEmpty())
        return;
    if (!vzorec.isEmpty())
        vzorec += u'+';
    vzorec += adresa;
}

class PlnenSesitu
{
public:
    explicit PlnenSesitu(XlsxTemplate &sesit) : m_sesit(sesit) {}

    void text(const QString &znacka, const QString &hodnota)
    {
        m_sesit.setRowValue(znacka, hodnota);
        if (znacka == TextCenaKomponent)
            m_sesit.setRowValue(TextCenaKommponent, hodnota);
    }

    // The cells of a product row shown in bold.
    void tucnyRadek()
    {
        for (const QString &znacka : {Polozka, NazevPolozky, Mnozstvi, Mj, CenaCelk})
            m_sesit.setRowBold(znacka);
    }

    void komponenta(const ItemListPrintRow &r)
    {
        m_sesit.nextRow();
        // The same template row serves products, components and the summary, so the markers that
        // do not apply to this kind are blanked.
        for (const QString &znacka : {TextCenaKomponent, Polozka, NazevPolozky})
            text(znacka, QString());
        text(Komponenta, r.cvyr.trimmed());
        text(NazevKomponenty, r.nvyr);
        m_sesit.setRowValue(Mnozstvi, r.mnoz);
        text(Mj, r.mj);
        m_sesit.setRowValue(Cena, r.cena);
        // With the price in F7 and the quantity in D7 the total becomes "=F7*D7" and follows later
        // edits of either cell.
        const QString cena = m_sesit.rowAddress(Cena);
        const QString mnozstvi = m_sesit.rowAddress(Mnozstvi);
        // Without both cells in the template the total goes in as a value.
        if (cena.isEmpty() || mnozstvi.isEmpty())
            m_sesit.setRowValue(CenaCelk, r.cenaCelk);
        else
            m_sesit.setRowValue(CenaCelk, XlsxFormula{u'=' + cena + u'*' + mnozstvi});
        // The formula is what the summary row prints; the money sum beside it only decides whether
        // that row appears.
        pridejClen(m_vzorecKomponent, m_sesit.rowAddress(CenaCelk));
        m_sumaKomponent += r.cenaCelk;
    }

    void vyrobek(const ItemListPrintRow &r)
    {
        m_sesit.nextRow();
        tucnyRadek();
        // Only product rows add a term here, so neither components nor their summary row are
        // counted in "$Suma".
        pridejClen(m_vzorecCelkem, m_sesit.rowAddress(CenaCelk));
        for (const QString &znacka : {Komponenta, Cena, NazevKomponenty, TextCenaKomponent})
            text(znacka, QString());
        text(Polozka, r.cvyr_p);
        text(NazevPolozky, r.nvyr_p);
        m_sesit.setRowValue(Mnozstvi, r.mnoz_p);
        text(Mj, r.mj_p);
        m_sesit.setRowValue(CenaCelk, r.cenaCelk_p);
    }

    // The sum of the product's components and an empty row, when they cost
    // anything; then the next product starts from nothing.
    void souhrnKomponent()
    {
        // Decided by the sum, not by the number of components: totals of 0, or of 50 and -50, give
        // no summary row.
        if (!m_sumaKomponent.isZero()) {
            m_sesit.nextRow();
            tucnyRadek();
            for (const QString &znacka :
                 {Polozka, Komponenta, NazevPolozky, NazevKomponenty, Mnozstvi, Mj, Cena})
                text(znacka, QString());
            text(TextCenaKomponent, QStringLiteral("Cena zobrazených komponent"));
            m_sesit.setRowValue(CenaCelk, XlsxFormula{u'=' + m_vzorecKomponent});
            m_sesit.nextRow();
        }
        // Cleared even when no row was written, or the terms of components that cost nothing would
        // slip into the next product's formula.
        m_sumaKomponent = Money();
        m_vzorecKomponent.clear();
    }

    void celkem()
    {
        // Without any term the formula would be a bare "=", so a plain zero is written instead.
        if (m_vzorecCelkem.isEmpty())
            m_sesit.setValue(QStringLiteral("$Suma"), Money());
        else
            m_sesit.setValue(QStringLiteral("$Suma"), XlsxFormula{u'=' + m_vzorecCelkem});
    }

private:
    // Held by reference: the workbook must outlive this object.
    XlsxTemplate &m_sesit;
    Money m_sumaKomponent;
    QString m_vzorecKomponent;
    QString m_vzorecCelkem;
};
} // namespace

void fillItemListWorkbook(XlsxTemplate &sesit, const ItemListPrint &tisk, int zakazka, const QString &nazev,
                          const QDate &dnes)
{
    sesit.setValue(QStringLiteral("$NazevFormulare"), QStringLiteral("Opis položek"));
    sesit.setValue(QStringLiteral("$CisloZakazky"), QString::number(zakazka));
    sesit.setValue(QStringLiteral("$NazevZakazky"), nazev);
    sesit.setValue(QStringLiteral("$Datum"), dnes);

    // Both spellings are declared as row markers because text() writes the value to each of them.
    sesit.beginRows({Polozka, Komponenta, NazevPolozky, NazevKomponenty, TextCenaKommponent,
                     TextCenaKomponent, Mnozstvi, Mj, Cena, CenaCelk});
    PlnenSesitu plneni(sesit);
    // A first row at a position other than 0 calls souhrnKomponent on empty totals, which writes
    // nothing.
    int poradi = 0;
    for (const ItemListPrintRow &r : tisk.radky) {
        // A new product: the summary of the one before.
        if (r.poradi_p != poradi)
            plneni.souhrnKomponent();
        poradi = r.poradi_p;
        if (r.komponenta())
            plneni.komponenta(r);
        else
            plneni.vyrobek(r);
    }
    // No further row triggers the summary of the last product, so it is written here, while rows
    // can still be added.
    plneni.souhrnKomponent();
    sesit.endRows();
    // The formula is complete only when every row has been through vyrobek.
    plneni.celkem();
}

QString itemListWorkbookFileName(const QString &maska, int zakazka, const QString &nazev)
{
    return orderFileName(maska, QStringLiteral("ZAKAZKA_#ZAKAZKA#"), zakazka, nazev) +
           QStringLiteral(".xlsx");
}
