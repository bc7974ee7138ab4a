#include "sawmill/logic/SawnLineText.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The sawn-timber columns of an invoice line packed into its stored name by
// position and read back by the print.

Q_DECLARE_METATYPE(SawnLineColumns)

class TestSawnLineText : public QObject
{
    Q_OBJECT
private slots:
    void zpet_data();
    void zpet();
    void pokracovaniAPrazdnaJakost();
};

void TestSawnLineText::zpet_data()
{
    QTest::addColumn<SawnLineColumns>("sloupce");
    QTest::addColumn<SawnLineColumns>("precteno");

    const SawnLineColumns stred{u"S"_s,           u"1"_s,          u"25 x 100"_s,        u"2"_s,
                                u"Balik 7"_s,     u"4 / 4,00"_s,   u"5 / 4,50"_s,        QString(),
                                u"110101   Prkno smrkové, omítané, sušené"_s};
    QTest::newRow("centre line with a Czech name") << stred << stred;
    const SawnLineColumns bocni{u"B"_s, u"12"_s, u"32 x 125"_s, u"1"_s, u"Balik 123456"_s, u"3 / 12,5"_s,
                                QString(), QString(), u"Boční řezivo – dubové, ŽÁDNÉ vady"_s};
    QTest::newRow("side-timber line") << bocni << bocni;
    // Each column cut to its width; blanks around a value are not kept.
    SawnLineColumns dlouhe{u"S"_s, u" 3 "_s, u"0123456789ABCDEFGH"_s, u"4"_s, u"Balík č. 1234567890123"_s,
                           u"111111111111111111"_s, QString(), QString(), QString(80, u'ř')};
    SawnLineColumns oriznute = dlouhe;
    oriznute.drevina = u"3"_s;
    oriznute.rozmAB = u"0123456789ABCDE"_s;
    oriznute.balik = u"Balík č. 12345678"_s;
    oriznute.kusy1 = u"11111111111111"_s;
    oriznute.nazev = QString(70, u'ř');
    QTest::newRow("over-long columns cut") << dlouhe << oriznute;
}

void TestSawnLineText::zpet()
{
    QFETCH(SawnLineColumns, sloupce);
    QFETCH(SawnLineColumns, precteno);
    const QString nazev = ZabalRadekReziva(sloupce);
    QCOMPARE(nazev.size(), 148);
    const SawnLineColumns r = RozbalRadekReziva(nazev);
    QCOMPARE(r.bos, precteno.bos);
    QCOMPARE(r.drevina, precteno.drevina);
    QCOMPARE(r.rozmAB, precteno.rozmAB);
    QCOMPARE(r.jakost, precteno.jakost);
    QCOMPARE(r.balik, precteno.balik);
    QCOMPARE(r.kusy1, precteno.kusy1);
    QCOMPARE(r.kusy2, precteno.kusy2);
    QCOMPARE(r.kusy3, precteno.kusy3);
    QCOMPARE(r.nazev, precteno.nazev);
}

void TestSawnLineText::pokracovaniAPrazdnaJakost()
{
    // A continuation line keeps a blank BOS and grade; a short stored name
    // (trimmed by the database) reads as if padded.
    const QString nazev = ZabalRadekReziva({QString(), QString(), QString(), QString(), QString(), u"2 / 3,00"_s,
                                            QString(), QString(), QString()});
    const SawnLineColumns r = RozbalRadekReziva(nazev.trimmed().prepend(QString(36, u' ')));
    QCOMPARE(r.bos, u" "_s);
    QCOMPARE(r.jakost, QString());
    QCOMPARE(r.kusy1, u"2 / 3,00"_s);
    QCOMPARE(r.nazev, QString());
}

QTEST_GUILESS_MAIN(TestSawnLineText)
#include "tst_sawnlinetext.moc"
