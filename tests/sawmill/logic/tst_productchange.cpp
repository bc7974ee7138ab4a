/*
 * Tests how a product change of four parts is packed into one integer and read back. Each part
 * takes two decimal digits with the movement lowest, so movement 55 from rows 3, 14 and 7 becomes
 * 7140355. Packing and unpacking are checked against the same table of values, and the list
 * columns against a text joined from the optional parts. Parts outside 0 to 99 must end in a
 * VelorError with a fixed message.
 */
#include "core/VelorError.h"
#include "sawmill/logic/ProductChange.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The list's four columns as "movement/first/second/third", "-" for an empty one.
QString sloupce(const ProductChangeColumns &c)
{
    QStringList casti;
    // An empty column and a zero must stay apart: 90060 gives 60/0/9/-, where first is 0 and third
    // holds no value.
    for (const std::optional<int> &cast : {c.movement, c.first, c.second, c.third})
        casti << (cast ? QString::number(*cast) : u"-"_s);
    return casti.join(u'/');
}
} // namespace

class TestProductChange : public QObject
{
    Q_OBJECT
private slots:
    void packAndUnpack_data();
    void packAndUnpack();
    void listColumns_data();
    void listColumns();
    void partOutsideItsRange_data();
    void partOutsideItsRange();
};

void TestProductChange::packAndUnpack_data()
{
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<int>("prvni");
    QTest::addColumn<int>("druha");
    QTest::addColumn<int>("treti");
    QTest::addColumn<int>("zmvyrobek");
    QTest::newRow("no change") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("movement 12 from row 5") << 12 << 5 << 0 << 0 << 512;
    QTest::newRow("movement only") << 12 << 0 << 0 << 0 << 12;
    QTest::newRow("three sources") << 55 << 3 << 14 << 7 << 7140355;
    QTest::newRow("second source without a first") << 60 << 0 << 9 << 0 << 90060;
    // The largest packed value, 99999999, still fits a 32-bit int.
    QTest::newRow("every part at 99") << 99 << 99 << 99 << 99 << 99999999;
}

void TestProductChange::packAndUnpack()
{
    QFETCH(int, pohyb);
    QFETCH(int, prvni);
    QFETCH(int, druha);
    QFETCH(int, treti);
    QFETCH(int, zmvyrobek);
    const ProductChange zmena{pohyb, prvni, druha, treti};
    QCOMPARE(packProductChange(zmena), zmvyrobek);
    QCOMPARE(unpackProductChange(zmvyrobek), zmena);
}

void TestProductChange::listColumns_data()
{
    QTest::addColumn<int>("zmvyrobek");
    QTest::addColumn<QString>("sloupce");
    QTest::newRow("512: movement 12, first row 5") << 512 << u"12/5/-/-"_s;
    // The same 12 unpacks to movement 12 in packAndUnpack, yet the list shows not even the
    // movement for it.
    QTest::newRow("12: two digits show nothing") << 12 << u"-/-/-/-"_s;
    QTest::newRow("one digit") << 7 << u"-/-/-/-"_s;
    QTest::newRow("zero") << 0 << u"-/-/-/-"_s;
    QTest::newRow("four digits") << 1512 << u"12/15/-/-"_s;
    QTest::newRow("five digits: one digit of the second") << 90060 << u"60/0/9/-"_s;
    QTest::newRow("seven digits") << 7140355 << u"55/3/14/7"_s;
    QTest::newRow("eight digits") << 99999999 << u"99/99/99/99"_s;
}

void TestProductChange::listColumns()
{
    QFETCH(int, zmvyrobek);
    QFETCH(QString, sloupce);
    // The fetched variable hides the helper of the same name, so the helper is reached through the
    // leading ::.
    QCOMPARE(::sloupce(productChangeColumns(zmvyrobek)), sloupce);
}

void TestProductChange::partOutsideItsRange_data()
{
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<int>("prvni");
    QTest::addColumn<int>("druha");
    QTest::addColumn<int>("treti");
    QTest::newRow("movement 100") << 100 << 0 << 0 << 0;
    QTest::newRow("first 100") << 12 << 100 << 0 << 0;
    QTest::newRow("second 100") << 12 << 1 << 100 << 0;
    QTest::newRow("third 100") << 12 << 1 << 2 << 100;
    QTest::newRow("negative") << 12 << -1 << 0 << 0;
}

void TestProductChange::partOutsideItsRange()
{
    QFETCH(int, pohyb);
    QFETCH(int, prvni);
    QFETCH(int, druha);
    QFETCH(int, treti);
    try {
        packProductChange({pohyb, prvni, druha, treti});
        // QFAIL records the failure and leaves the function, so a call that throws nothing cannot
        // pass unnoticed.
        QFAIL("a part outside 0 to 99 was packed");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.zprava(), u"Zadejte číslo 0 až 99!"_s);
    }
}

QTEST_GUILESS_MAIN(TestProductChange)
#include "tst_productchange.moc"
