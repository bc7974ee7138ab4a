/*
 * Checks the slip that VydejkaReziva makes from the movements of one document and one movement
 * code. initTestCase stores the company, centres, products and four movements of document 8 once,
 * and the tests then read the slip's parameters and its table of rows. The issue and the receipt
 * of the transfer share the document number, so the code is what separates them, and each supplies
 * facts for the other's checks.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/SawnSlip.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The slip of a sawn-timber document: its title by receipt or issue, the
// other centre of a transfer and the receiving stock account, and its rows
// in bundle, item and thickness order with their computed texts.

namespace tst_sawnslip
{
// A movement of document 8, 25 mm thick, 4 m long.
void pohyb(int kod, int stredisko, int balik, int ucet, const QString &bos, double sirka, const QString &cvyr,
           double kusy, double kubiky, const QString &prodej, int stredPrij)
{
    // The document number, period, order and date are the same on every movement, because the slip
    // prints them once in its head. The stock value is fixed at 100 and is not the amount the rows
    // are expected to show.
    radek("rpohyby",
          u"doklad, pohyb, stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, rozmtlo, rozmsir, rozmdel, "
          "kusy, kubiky, cvyr, kc_nakup, kc_prodej, obdobi, zakazka, dat_poh, stred_prij"_s,
          {8, kod, stredisko, balik, ucet, 1, 2, 5, bos, 25.0, sirka, 4.0, kusy, kubiky, cvyr, u"100"_s, prodej,
           202603, 33, ReportFixture::datum(2026, 3, 12), stredPrij});
}

QString obsahPohybu(int kod)
{
    // The movement's name comes from the seeded code list, so the test does not depend on its
    // wording.
    return Sql::value(db(), u"select obsah from cis09 where kod = ?"_s, {kod}).toString();
}
} // namespace tst_sawnslip

class TestSawnSlip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parametersOfReceiptAndIssue_data();
    void parametersOfReceiptAndIssue();
    void rowsOfTheIssue();
    void documentWithoutRowsOfTheCode();

private:
    TestDatabase m_database;
};

void TestSawnSlip::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // The expected Firma text is put together from these two parameters.
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cis01", u"kod, obsah"_s, {200, u"Sklad Brno"_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1101010250"_s, u"Fošna smrk"_s, u""_s});
    // A supplier item repeating the code names nothing of ours.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1101010250"_s, u"Dodavatelská fošna"_s, u"D"_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1102010250"_s, u"Boční smrk"_s, u""_s});
    using tst_sawnslip::pohyb;
    // Written out of the slip's order.
    pohyb(61, 100, 7, 1, u"S"_s, 100, u"1101010250"_s, 4, 0.3, u"1000"_s, 200);
    // The volume is zero on purpose: the price per m3 must come out as zero and not from a
    // division by zero.
    pohyb(61, 100, 3, 1, u"B"_s, 125, u"1102010250"_s, 2, 0.0, u"0"_s, 200);
    pohyb(61, 100, 3, 1, u"S"_s, 150, u"1101010250"_s, 3, 0.45, u"1350"_s, 200);
    // The receiving side of the same transfer. Its account 4 is what the issue slip must show,
    // since the issue rows themselves carry account 1.
    pohyb(11, 200, 51, 4, u"S"_s, 100, u"1101010250"_s, 4, 0.3, u"0"_s, 100);
}

void TestSawnSlip::parametersOfReceiptAndIssue_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("textStrediska");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("textUctu");
    QTest::addColumn<QString>("ucet");
    // The title names the issuing centre 100, while the other centre is 200. The account 4 has to
    // be looked up in the receipt movement of the document.
    QTest::newRow("issue of a transfer") << 61 << u"Výdejka řeziva ze skladu 100  Pila"_s
                                         << u"Přijímající středisko"_s << u"200"_s << u"Účet zásob"_s << u"4"_s;
    // Seen from the receipt the centres change places, and no account is expected, neither its
    // label nor its value.
    QTest::newRow("receipt of a transfer") << 11 << u"Příjemka řeziva na sklad 200  Sklad Brno"_s
                                           << u"Vydávající středisko"_s << u"100"_s << QString() << QString();
}

void TestSawnSlip::parametersOfReceiptAndIssue()
{
    QFETCH(int, kod);
    QFETCH(QString, nazev);
    QFETCH(QString, textStrediska);
    QFETCH(QString, stredisko);
    QFETCH(QString, textUctu);
    QFETCH(QString, ucet);
    const std::optional<VystupSestavy> slip = VydejkaReziva(8, kod);
    // The slip is optional, so it must be known to exist before its members are read.
    QVERIFY(slip);
    QCOMPARE(slip->JmSest, u"R_FAKR07"_s);
    QCOMPARE(slip->NazSest, nazev);
    const QHash<QString, QString> &p = slip->parametry;
    QCOMPARE(p.value(u"Firma"_s), u"VELOR     IČO 12345678    Pila Dubina s.r.o."_s);
    QCOMPARE(p.value(u"pohyb"_s), QString::number(kod) + u"  "_s + tst_sawnslip::obsahPohybu(kod));
    QCOMPARE(p.value(u"doklad"_s), u"8"_s);
    QCOMPARE(p.value(u"obdobi"_s), u"202603"_s);
    // Day and month are written without leading zeros.
    QCOMPARE(p.value(u"datum"_s), u"12.3.2026"_s);
    QCOMPARE(p.value(u"zakazka"_s), u"33"_s);
    QCOMPARE(p.value(u"TextPStred"_s), textStrediska);
    QCOMPARE(p.value(u"stred_prij"_s), stredisko);
    QCOMPARE(p.value(u"TextUzas"_s), textUctu);
    // A missing key reads as an empty string here, so for a receipt it makes no difference whether
    // the account is left out or stored empty.
    QCOMPARE(p.value(u"uzas_prijem"_s), ucet);
}

void TestSawnSlip::rowsOfTheIssue()
{
    const std::optional<VystupSestavy> slip = VydejkaReziva(8, 61);
    QVERIFY(slip);
    const ReportTable &radky = slip->tabulky.value(SawnSlipTable);
    // Document 8 has four movements, and the receipt must not appear among the rows of the issue.
    QCOMPARE(radky.rowCount(), 3);
    // Collects one column from top to bottom, finding it by name, so the checks also cover the
    // order of the rows.
    const auto sloupec = [&radky](const char *pole) {
        QStringList hodnoty;
        for (int i = 0; i < radky.rowCount(); ++i)
            hodnoty << radky.row(i).at(radky.columnIndex(QString::fromLatin1(pole))).toString();
        return hodnoty;
    };
    // The rows were written with bundle 7 first. Within bundle 3 the code 1101010250 must come
    // before 1102010250, though it was written after it.
    QCOMPARE(sloupec("balik"), (QStringList{u"3"_s, u"3"_s, u"7"_s}));
    QCOMPARE(sloupec("nazev"), (QStringList{u"1101010250  Fošna smrk"_s, u"1102010250  Boční smrk"_s,
                                             u"1101010250  Fošna smrk"_s}));
    // One text joins the BOS letter with wood 1 and grade 2.
    QCOMPARE(sloupec("BOS"), (QStringList{u"S   1   2"_s, u"B   1   2"_s, u"S   1   2"_s}));
    // Side timber shows its width in tenths.
    QCOMPARE(sloupec("rozmSir"), (QStringList{u"150"_s, u"12,5"_s, u"100"_s}));
    QCOMPARE(sloupec("rozmTlo"), (QStringList{u"25"_s, u"25"_s, u"25"_s}));
    QCOMPARE(sloupec("rozmDel"), (QStringList{u"4,00"_s, u"4,00"_s, u"4,00"_s}));
    // The price per cubic metre; none without a volume.
    QCOMPARE(sloupec("cena"), (QStringList{u"3 000,00"_s, u"0,00"_s, u"3 333,33"_s}));
    // The totals are the sale values, and the prices above follow from them: 1350 for 0.45 m3 is
    // 3000, and 1000 for 0.3 m3 is 3333.33.
    QCOMPARE(sloupec("celkem"), (QStringList{u"1 350,00"_s, u"0,00"_s, u"1 000,00"_s}));
}

void TestSawnSlip::documentWithoutRowsOfTheCode()
{
    // A code the document does not have and a document that does not exist both give no slip at
    // all, not one with an empty table.
    QVERIFY(!VydejkaReziva(8, 62));
    QVERIFY(!VydejkaReziva(9, 61));
}

QTEST_GUILESS_MAIN(TestSawnSlip)
#include "tst_sawnslip.moc"
