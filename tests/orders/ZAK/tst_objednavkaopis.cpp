/*
 * Checks how an order's item rows become a purchase order and an item list, with no database and
 * no window. Short text descriptions are turned by radky into TPolozkaMD rows, which go to
 * purchaseOrderQuantities, or to itemListRows and from there to itemListPrint. The other tests
 * cover the choice of the kind of item list, where a lambda answers for the dialog, and the
 * mapping of a kind to its output and report name. The tests share no state, so their order does
 * not matter.
 */
#include "frame/pickers/SeznamKVyberu.h"
#include "orders/logic/ItemListRows.h"
#include "orders/ZAK/OfferPrintChoice.h"
#include "orders/logic/PurchaseOrderLines.h"
#include "records/TPolozkyMD.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// An item row written "p.k.s CODE quantity flags": flags X (marked) and S
// (a stock item).
TPolozkaMD radekObjednavky(const QString &popis)
{
    // The first three fields must be present, because at() needs a valid index; the flags may be
    // missing, since value(3) then gives an empty string. For example "1.1.0 K1 2 XS" is component
    // 1 of product 1, quantity 2, marked and a stock item.
    const QStringList casti = popis.split(u' ');
    const QStringList poradi = casti.at(0).split(u'.');
    TPolozkaMD r;
    r.PORADI_P = poradi.at(0).toInt();
    r.PORADI_K = poradi.at(1).toInt();
    r.PORADI_S = poradi.at(2).toInt();
    // The type follows from the numbering: 1.0.0 is a product with an empty type, 1.1.0 gives K
    // and 1.1.1 gives S. This S is unrelated to the flag S, which goes to DRUH.
    r.TYP = r.PORADI_K == 0 ? QString() : r.PORADI_S == 0 ? u"K"_s : u"S"_s;
    r.CVYR = casti.at(1);
    r.NVYR = u"Název "_s + r.CVYR;
    r.MNOZ = casti.at(2).toDouble();
    const QString priznaky = casti.value(3);
    r.X = priznaky.contains(u'X') ? u"X"_s : QString();
    r.DRUH = priznaky.contains(u'S') ? u"S"_s : u"N"_s;
    return r;
}

std::vector<TPolozkaMD> radky(const QStringList &popisy)
{
    std::vector<TPolozkaMD> vysledek;
    for (const QString &p : popisy)
        vysledek.push_back(radekObjednavky(p));
    return vysledek;
}

// The lines as "CODE=quantity;…" in the order met.
QString text(const std::vector<PurchaseOrderLine> &radky)
{
    QStringList casti;
    for (const PurchaseOrderLine &l : radky)
        casti << l.cvyr + u'=' + QString::number(l.mnoz);
    return casti.join(u';');
}
} // namespace

// The purchase order and the item list of an order: which marked rows they
// take and how the item list scales and totals them.
class TestObjednavkaOpis : public QObject
{
    Q_OBJECT
private slots:
    void objednavka_data();
    void objednavka();
    void opis();
    void opisBezVyrobku();
    void tiskOpisu();
    void volbaOpisu_data();
    void volbaOpisu();
    void druhOpisu_data();
    void druhOpisu();
};

void TestObjednavkaOpis::objednavka_data()
{
    QTest::addColumn<QStringList>("polozky");
    QTest::addColumn<QString>("ocekavano");

    // Both components are ordered, so the product is not. Where two lines are expected, the row
    // lower in the tree comes first: K2 at 1.2.0 before K1 at 1.1.0.
    QTest::newRow("product ordered through its components")
        << QStringList{u"1.0.0 P 1 XS"_s, u"1.1.0 K1 2 XS"_s, u"1.2.0 K2 3 XS"_s} << u"K2=3;K1=2"_s;
    QTest::newRow("product alone") << QStringList{u"1.0.0 P 4 XS"_s} << u"P=4"_s;
    QTest::newRow("one item under two products summed")
        << QStringList{u"1.0.0 P1 1 XS"_s, u"1.1.0 K 2 XS"_s, u"2.0.0 P2 1 XS"_s, u"2.1.0 K 5 XS"_s}
        << u"K=7"_s;
    // K is marked but no stock item, so it gives no line, yet the part below it does. That part
    // alone is enough to keep the product out.
    QTest::newRow("parts are ordered too")
        << QStringList{u"1.0.0 P 1 XS"_s, u"1.1.0 K 1 X"_s, u"1.1.1 S1 6 XS"_s} << u"S1=6"_s;
    // K stands under P2, so it must not count as a component of P1, even though P2 between them
    // gives no line. P1 therefore stays with its own quantity 1.
    QTest::newRow("unmarked product does not keep the one above out")
        << QStringList{u"1.0.0 P1 1 XS"_s, u"2.0.0 P2 1 S"_s, u"2.1.0 K 2 XS"_s} << u"K=2;P1=1"_s;
    QTest::newRow("non-stock product does not keep the one above out")
        << QStringList{u"1.0.0 P1 1 XS"_s, u"2.0.0 P2 1 X"_s, u"2.1.0 K 2 XS"_s} << u"K=2;P1=1"_s;
    // K1 lacks the mark and K2 the stock flag, so neither is ordered and the product is ordered
    // itself.
    QTest::newRow("unmarked or non-stock components do not count")
        << QStringList{u"1.0.0 P 1 XS"_s, u"1.1.0 K1 2 S"_s, u"1.2.0 K2 3 X"_s} << u"P=1"_s;
    QTest::newRow("nothing marked") << QStringList{u"1.0.0 P 1 S"_s, u"1.1.0 K 1 S"_s} << QString();
}

void TestObjednavkaOpis::objednavka()
{
    QFETCH(QStringList, polozky);
    QFETCH(QString, ocekavano);
    QCOMPARE(text(purchaseOrderQuantities(radky(polozky))), ocekavano);
}

void TestObjednavkaOpis::opis()
{
    // The factor k is a product's present quantity divided by the loaded one, and it scales the
    // rows below that product. The second product checks that the 1.5 of the first does not carry
    // over: L stays at 4.
    auto polozky = radky({u"1.0.0 P 3 X"_s, u"1.1.0 K 1.1111 X"_s, u"1.1.1 S 2 X"_s, u"1.2.0 N 1 "_s,
                          u"2.0.0 Q 2 X"_s, u"2.1.0 L 4 X"_s});
    polozky[0].mnoz_puv = 2; // changed in the tree from 2 to 3: k = 1.5
    polozky[0].CENA_CELK = Money::fromWhole(300);
    polozky[1].CENA = *Money::fromDecimalText(u"12.345");
    polozky[2].CENA = *Money::fromDecimalText(u"0.5");
    polozky[4].mnoz_puv = 0; // nothing loaded: k = 1
    polozky[4].CENA_CELK = Money::fromWhole(50);
    polozky[5].CENA = *Money::fromDecimalText(u"2.5");

    const ItemList opis = itemListRows(polozky);
    QCOMPARE(opis.radky.size(), 5u); // the unmarked component left out
    const ItemListRow &produkt = opis.radky.at(0);
    QCOMPARE(produkt.cvyr, u"P"_s);
    QCOMPARE(produkt.mnoz, 3.0);
    QCOMPARE(produkt.cenaCelk, Money::fromWhole(300));
    const ItemListRow &komponenta = opis.radky.at(1);
    QCOMPARE(komponenta.cvyr, u"    K"_s);
    QCOMPARE(komponenta.mnoz, 1.667);                                 // 1.66665 to three decimals
    // The price is taken from the quantity already rounded: 1.667 * 12.345 = 20.579115. The
    // unrounded 1.66665 would give 20.57 instead.
    QCOMPARE(komponenta.cenaCelk, *Money::fromDecimalText(u"20.58")); // 20.579115 to cents
    QCOMPARE(opis.radky.at(2).cvyr, u"    S"_s);
    QCOMPARE(opis.radky.at(2).mnoz, 3.0);
    QCOMPARE(opis.radky.at(2).cenaCelk, *Money::fromDecimalText(u"1.5"));
    QCOMPARE(opis.radky.at(4).mnoz, 4.0);
    QCOMPARE(opis.radky.at(4).cenaCelk, Money::fromWhole(10));
    // Every listed row counts here, each with its rounded price: 300 + 20.58 + 1.5 + 50 + 10.
    QCOMPARE(opis.celkem, *Money::fromDecimalText(u"382.08"));
}

void TestObjednavkaOpis::opisBezVyrobku()
{
    auto polozky = radky({u"1.0.0 P 3 "_s, u"1.1.0 K 2 X"_s});
    polozky[1].CENA = Money::fromWhole(7);
    // The component is marked but its product is not. The total of 14 set here must not come
    // through: the row stays in the list with quantity, price and sum all zero.
    polozky[1].CENA_CELK = Money::fromWhole(14);
    const ItemList opis = itemListRows(polozky);
    QCOMPARE(opis.radky.size(), 1u);
    QCOMPARE(opis.radky.at(0).mnoz, 0.0);
    QCOMPARE(opis.radky.at(0).cenaCelk, Money());
    QCOMPARE(opis.celkem, Money());
}

void TestObjednavkaOpis::tiskOpisu()
{
    auto polozky = radky({u"1.0.0 P 1 X"_s, u"1.1.0 K 2 X"_s, u"1.1.1 S 1 X"_s, u"2.0.0 Q 1 X"_s});
    polozky[0].CENA_CELK = Money::fromWhole(100);
    polozky[1].CENA = Money::fromWhole(5);
    polozky[2].CENA = Money::fromWhole(1);
    polozky[3].CENA_CELK = Money::fromWhole(20);
    const ItemListPrint tisk = itemListPrint(itemListRows(polozky));

    QCOMPARE(tisk.radky.size(), 3u); // the part left out
    QCOMPARE(tisk.radky.at(0).cvyr_p, u"P"_s);
    // A product has its code in cvyr_p; a component leaves that empty, has its indented code in
    // cvyr and names its product by poradi_p. The component's 2 * 5 = 10 is printed but kept out
    // of the sum.
    QVERIFY(!tisk.radky.at(0).komponenta());
    QCOMPARE(tisk.radky.at(1).cvyr, u"    K"_s);
    QVERIFY(tisk.radky.at(1).cvyr_p.isEmpty());
    QCOMPARE(tisk.radky.at(1).poradi_p, 1);
    QCOMPARE(tisk.radky.at(1).cenaCelk, Money::fromWhole(10));
    QCOMPARE(tisk.radky.at(2).cvyr_p, u"Q"_s);
    QCOMPARE(tisk.radky.at(2).poradi_p, 2);
    QCOMPARE(tisk.suma, Money::fromWhole(120)); // products only
}

void TestObjednavkaOpis::volbaOpisu_data()
{
    QTest::addColumn<int>("sablon");
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<QString>("zvoleno");

    // The answer is a row number counted from 1: 1 and 2 are the standard kinds, templates start
    // at 3, so 4 picks the second template. Zero means the list was closed without a choice.
    QTest::newRow("asked without templates") << 0 << 1 << u"standard"_s;
    QTest::newRow("with prices") << 1 << 2 << u"standard+"_s;
    QTest::newRow("a template") << 2 << 4 << u"OPIS2"_s;
    QTest::newRow("left without a choice") << 1 << 0 << u"<none>"_s;
}

// The item list always asks, the two standard kinds first, then its templates.
void TestObjednavkaOpis::volbaOpisu()
{
    QFETCH(int, sablon);
    QFETCH(int, odpoved);
    QFETCH(QString, zvoleno);
    std::vector<OfferTemplate> sablony;
    for (int i = 1; i <= sablon; ++i)
        sablony.push_back({u"OPIS%1"_s.arg(i), u"Opis %1"_s.arg(i), u"opis%1.docx"_s.arg(i)});

    QStringList nabidnuto;
    QString formular;
    // Captures by reference, so nabidnuto and formular are filled while chooseItemListKind runs
    // and can be compared after it.
    const UkazSeznam ukaz = [&](const QString &jmeno, SeznamKVyberu &seznam, int, const QString &, bool,
                                bool) {
        formular = jmeno;
        for (int r = 1; r <= seznam.pocetRadku(); ++r)
            nabidnuto << seznam.hodnota(r, u"kod"_s);
        return odpoved;
    };
    QCOMPARE(chooseItemListKind(sablony, ukaz).value_or(u"<none>"_s), zvoleno);
    QStringList ocekavano{u"standard"_s, u"standard+"_s};
    for (const OfferTemplate &s : sablony)
        ocekavano << s.kod;
    QCOMPARE(nabidnuto, ocekavano);
    QCOMPARE(formular, u"ZAK07"_s);
}

void TestObjednavkaOpis::druhOpisu_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("vystup");
    QTest::addColumn<QString>("sestava");

    const int sestava = static_cast<int>(ItemListOutput::Report);
    // Just standard+, in any case, is expected to give R_ZAK07; the other kinds get R_ZAK07b, even
    // those whose output is no report.
    QTest::newRow("standard") << u"standard"_s << sestava << u"R_ZAK07b"_s;
    QTest::newRow("with prices in capitals") << u"STANDARD+"_s << sestava << u"R_ZAK07"_s;
    QTest::newRow("another standard kind") << u"Standard-x"_s << sestava << u"R_ZAK07b"_s;
    QTest::newRow("workbook in any case")
        << u"Excel-opis"_s << static_cast<int>(ItemListOutput::Workbook) << u"R_ZAK07b"_s;
    QTest::newRow("short of excel") << u"exce"_s << static_cast<int>(ItemListOutput::Document)
                                    << u"R_ZAK07b"_s;
    QTest::newRow("template") << u"OPIS1"_s << static_cast<int>(ItemListOutput::Document) << u"R_ZAK07b"_s;
}

void TestObjednavkaOpis::druhOpisu()
{
    QFETCH(QString, kod);
    QFETCH(int, vystup);
    QFETCH(QString, sestava);
    QCOMPARE(static_cast<int>(itemListOutput(kod)), vystup);
    QCOMPARE(itemListReportName(kod), sestava);
}

// Needs no GUI application, as no widget is created. The moc include below it is required because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestObjednavkaOpis)
#include "tst_objednavkaopis.moc"
