#include "services/DocumentLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The arithmetic of a document line under the invoice's and the order's
// rules: each kind, a return, no quantity, a result beyond the document's
// fields, and the edges where the two documents differ.
class TestDocumentLine : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
};

namespace
{
Money money(const QString &text)
{
    return *Money::fromDecimalText(text);
}

const DocumentLineRules &rulesOf(const QString &doklad)
{
    return doklad == u"invoice" ? InvoiceLineRules : OrderItemRules;
}

// The document's goods, services and free lines of the line's rate sum to
// 400.00: a "%" line is that percentage of them.
Money percentOf400(double procento)
{
    return money(u"400"_s).timesRounded(procento / 100, 2);
}
} // namespace

void TestDocumentLine::rules_data()
{
    QTest::addColumn<QString>("doklad");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("castka");
    // The amount once the quantity or price changed and the price once the
    // amount changed, each from the same line.
    QTest::addColumn<QString>("novaCastka");
    QTest::addColumn<QString>("novaCena");

    const QStringList doklady{u"invoice"_s, u"order"_s};
    for (const QString &d : doklady) {
        auto row = [&d](const char *popis) { return &QTest::newRow(qPrintable(d + u": "_s + QLatin1String(popis))); };
        *row("goods") << d << u"S"_s << 3.0 << u"33.33"_s << u"100"_s << u"99.99"_s << u"33.33"_s;
        *row("service rounded to the cent")
            << d << u"V"_s << 1.255 << u"1.99"_s << u"100"_s << u"2.50"_s << u"79.68"_s;
        *row("kind with trailing blanks") << d << u"S "_s << 2.0 << u"1.50"_s << u"5"_s << u"3.00"_s << u"2.50"_s;
        *row("half a cent to the even cent")
            << d << u"V"_s << 2.0 << u"0.0625"_s << u"0.25"_s << u"0.12"_s << u"0.12"_s;
        *row("money discount keeps amount and price")
            << d << u"K"_s << 3.0 << u"7"_s << u"-100"_s << u"-100"_s << u"7"_s;
        *row("text line keeps amount and price") << d << u"T"_s << 2.0 << u"7"_s << u"5"_s << u"5"_s << u"7"_s;
        *row("no quantity") << d << u"S"_s << 0.0 << u"7"_s << u"100"_s << u"0"_s << u"0"_s;
        *row("amount beyond both documents' fields")
            << d << u"S"_s << 99999.0 << u"999999999"_s << u"999999999.99"_s << u"0"_s << u"10000.10"_s;
        *row("price beyond the fields") << d << u"V"_s << 0.001 << u"1"_s << u"99999999.99"_s << u"0.00"_s << u"0"_s;
        *row("negative amount beyond both documents' fields")
            << d << u"S"_s << -3.0 << u"500000000"_s << u"0"_s << u"0"_s << u"0"_s;
    }

    // A free line is priced on an invoice and left alone on an order.
    QTest::newRow("invoice: free line") << u"invoice"_s << QString() << 3.0 << u"0.125"_s << u"1"_s << u"0.38"_s
                                        << u"0.33"_s;
    QTest::newRow("order: free line") << u"order"_s << QString() << 3.0 << u"0.125"_s << u"1"_s << u"1"_s
                                      << u"0.125"_s;
    // A "%" line is a percentage of the invoice's lines; an order keeps it.
    QTest::newRow("invoice: -5 %") << u"invoice"_s << u"%"_s << -5.0 << u"0"_s << u"0"_s << u"-20.00"_s << u"0"_s;
    QTest::newRow("order: -5 %") << u"order"_s << u"%"_s << -5.0 << u"0"_s << u"12"_s << u"12"_s << u"0"_s;
    QTest::newRow("invoice: percentage beyond the fields")
        << u"invoice"_s << u"%"_s << 30000000.0 << u"0"_s << u"0"_s << u"0"_s << u"0"_s;
    // A return: both compute its amount; only an invoice prices it.
    QTest::newRow("invoice: return") << u"invoice"_s << u"S"_s << -2.0 << u"10.50"_s << u"-100"_s << u"-21.00"_s
                                     << u"50.00"_s;
    QTest::newRow("order: return") << u"order"_s << u"S"_s << -2.0 << u"10.50"_s << u"-100"_s << u"-21.00"_s
                                   << u"0"_s;
    // Each document's fields bound its amounts and prices.
    QTest::newRow("invoice: at its limit") << u"invoice"_s << u"S"_s << 1.0 << u"99999999.99"_s
                                           << u"99999999.99"_s << u"99999999.99"_s << u"99999999.99"_s;
    QTest::newRow("invoice: beyond its limit")
        << u"invoice"_s << u"S"_s << 3.0 << u"50000000"_s << u"150000000"_s << u"0"_s << u"50000000"_s;
    QTest::newRow("order: within its limit") << u"order"_s << u"S"_s << 3.0 << u"50000000"_s << u"150000000"_s
                                             << u"150000000"_s << u"50000000"_s;
    QTest::newRow("invoice: the widest price and quantity")
        << u"invoice"_s << u"S"_s << 99999999.999 << u"99999999.99"_s << u"0"_s << u"0"_s << u"0"_s;
}

void TestDocumentLine::rules()
{
    QFETCH(QString, doklad);
    QFETCH(QString, druh);
    QFETCH(double, mnoz);
    QFETCH(QString, cena);
    QFETCH(QString, castka);
    QFETCH(QString, novaCastka);
    QFETCH(QString, novaCena);
    const DocumentLine radek{druh, mnoz, money(cena), money(castka)};
    const DocumentLineRules &pravidla = rulesOf(doklad);
    QCOMPARE(pravidla.amount(radek, percentOf400).toDecimalText(), money(novaCastka).toDecimalText());
    QCOMPARE(pravidla.unitPrice(radek).toDecimalText(), money(novaCena).toDecimalText());
}

QTEST_GUILESS_MAIN(TestDocumentLine)
#include "tst_documentline.moc"
