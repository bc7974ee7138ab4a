/*
 * Seeds one database with code lists and stock movements, then checks what centreConsumption
 * reports for a centre: rows, running totals, title and the case without a result. initTestCase
 * has to insert the data first, since the expected rows are worked out from it. radky flattens the
 * report's table to text lines, so one comparison covers both order and contents.
 */
#include "core/Money.h"
#include "reports/logic/CentreConsumption.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_centreconsumption
{
void kod(const char *ciselnik, int kod, const QString &obsah)
{
    radek(ciselnik, u"kod, obsah"_s, {kod, obsah});
}

// Prices go in as text, so 2.50 reaches the insert without passing through a double.
void pohyb(int obdobi, const QString &polozka, int stredPrij, int kodPohybu, int ucet, const QString &cvyr, double mnoz,
           const QString &kcJedn, const QString &kcNakup)
{
    radek("pohyby", u"obdobi, polozka, stred_prij, pohyb, ucet_zasob, cvyr, mnoz, kc_jedn, kc_nakup"_s,
          {obdobi, polozka, stredPrij, kodPohybu, ucet, cvyr, mnoz, kcJedn, kcNakup});
}

// A row as "account name | item name | quantity | price | value | running total".
QStringList radky(const std::optional<VystupSestavy> &vystup)
{
    // The optional must hold a value here; rows() makes sure of that with QVERIFY before calling.
    QStringList texty;
    const ReportTable tabulka = vystup->tabulky.value(CentreConsumptionTable);
    for (qsizetype i = 0; i < tabulka.rowCount(); ++i) {
        // Cells are picked by position: 5 and 6 are the account and its name, 0 and 1 the item
        // code and its name. Quantity prints as 5, Money with four decimals.
        const QVariantList r = tabulka.row(i);
        texty << QStringList{r.at(5).toString(), r.at(6).toString(), r.at(0).toString(), r.at(1).toString(),
                             QString::number(r.at(2).toDouble()), r.at(3).value<Money>().toDecimalText(),
                             r.at(4).value<Money>().toDecimalText(), r.at(7).value<Money>().toDecimalText()}
                     .join(u'|');
    }
    return texty;
}
} // namespace tst_centreconsumption


class TestCentreConsumption : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void prefix_data();
    void prefix();
    void rows_data();
    void rows();
    void title_data();
    void title();
    void nothingQualifies();

private:
    TestDatabase m_database;
};

// Issues of May 2026 to the warehouses of centre 5000 and around it.
void TestCentreConsumption::initTestCase()
{
    using namespace tst_centreconsumption;
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Emptied so that a seeded row can't make code 70 valid or replace one of the names below.
    for (const char *tabulka : {"cis01", "cis04", "cis09"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    kod("cis01", 5000, u"Středisko Brno"_s);
    kod("cis01", 5001, u"Sklad Brno 1"_s);
    kod("cis01", 5002, u"Sklad Brno 2"_s);
    kod("cis01", 5123, u"Dílna Brno"_s);
    kod("cis01", 6001, u"Sklad Praha"_s);
    kod("cis04", 1, u"Materiál"_s);
    kod("cis04", 2, u"Zboží"_s);
    // The second number fills pohyb_prevod, which marks 62 as the transfer.
    for (const auto &[kodPohybu, prevod] : {std::pair{50, 0}, std::pair{51, 0}, std::pair{60, 0}, std::pair{62, 1}})
        radek("cis09", u"kod, obsah, pohyb_prevod"_s, {kodPohybu, u"Výdej %1"_s.arg(kodPohybu), prevod});
    // M1 is stored twice: the row with skupina D must neither supply the name nor double the
    // quantity from 5 to 10.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"M1"_s, u"Hřebík"_s, QString()});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"M1"_s, u"Hřebík dodavatele"_s, u"D"_s});

    const QString s = u"S"_s;
    pohyb(202605, s, 5001, 51, 1, u"M1"_s, 2, u"10"_s, u"20"_s);
    pohyb(202605, s, 5001, 50, 1, u"M1"_s, 5, u"10"_s, u"50"_s);    // code 50 is not above 50
    pohyb(202605, s, 5002, 60, 1, u"M1"_s, 3, u"12"_s, u"36"_s);
    pohyb(202605, s, 5001, 60, 1, u"M2"_s, 1, u"7"_s, u"7"_s);
    pohyb(202605, s, 5002, 60, 2, u"M3"_s, 4, u"2.50"_s, u"10"_s);
    pohyb(202605, s, 6001, 60, 1, u"M1"_s, 100, u"1"_s, u"100"_s);  // another centre
    pohyb(202605, u"N"_s, 5001, 60, 1, u"M4"_s, 1, u"1"_s, u"1"_s); // no stock item
    pohyb(202605, s, 5001, 62, 1, u"M5"_s, 1, u"1"_s, u"1"_s);      // a transfer
    pohyb(202605, s, 5001, 70, 1, u"M6"_s, 1, u"1"_s, u"1"_s);      // code not in the list
    pohyb(202604, s, 5001, 60, 1, u"M7"_s, 1, u"1"_s, u"1"_s);      // another period
}

void TestCentreConsumption::prefix_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("prefix");
    // The last three digits are cut off: 12005 leaves 12, while 120 has nothing left and gives an
    // empty prefix.
    QTest::newRow("centre") << u"5000"_s << u"5"_s;
    QTest::newRow("warehouse") << u"5123"_s << u"5"_s;
    QTest::newRow("long code") << u"12005"_s << u"12"_s;
    QTest::newRow("three digits") << u"120"_s << QString();
}

void TestCentreConsumption::prefix()
{
    QFETCH(QString, kod);
    QFETCH(QString, prefix);
    QCOMPARE(centrePrefix(kod), prefix);
}

void TestCentreConsumption::rows_data()
{
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<bool>("jenSuma");
    // M1 is 2 at 10 plus 3 at 12, so 5 pieces worth 56; M2 adds 7 and brings account 1 to 63.
    // Account 2 starts again at 10. M2 and M3 have no row in cenik, hence their empty names.
    QTest::addColumn<QStringList>("ocekavane");
    // Two issues of M1 (codes 51 and 60) to 5001 and 5002 sum up with the
    // first one's price; the totals run within each account.
    const QStringList vsechny{u"1|Materiál|M1|Hřebík|5|10.0000|56.0000|56.0000"_s,
                              u"1|Materiál|M2||1|7.0000|7.0000|63.0000"_s,
                              u"2|Zboží|M3||4|2.5000|10.0000|10.0000"_s};
    QTest::newRow("centre 5000") << u"5000"_s << false << vsechny;
    // No movement names 5123; its prefix 5 alone leads to the same rows as 5000.
    QTest::newRow("warehouse 5123 of the same centre") << u"5123"_s << false << vsechny;
    // One row per account remains, with empty item cells and the account's final running total in
    // the last field.
    QTest::newRow("totals only") << u"5000"_s << true
                                 << QStringList{u"1|Materiál|||0|0.0000|0.0000|63.0000"_s,
                                                u"2|Zboží|||0|0.0000|0.0000|10.0000"_s};
}

void TestCentreConsumption::rows()
{
    using namespace tst_centreconsumption;
    QFETCH(QString, stredisko);
    QFETCH(bool, jenSuma);
    QFETCH(QStringList, ocekavane);
    const std::optional<VystupSestavy> vystup = centreConsumption(db(), {u"202605"_s, stredisko, jenSuma});
    QVERIFY(vystup);
    QCOMPARE(radky(vystup), ocekavane);
}

void TestCentreConsumption::title_data()
{
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("centre") << u"5000"_s << u"Spotřeba na středisko: 5000 Středisko Brno        Období: 202605"_s;
    // The number is the centre's, 5000, but the name belongs to the code asked for.
    QTest::newRow("warehouse") << u"5123"_s << u"Spotřeba na středisko: 5000 Dílna Brno        Období: 202605"_s;
}

void TestCentreConsumption::title()
{
    QFETCH(QString, stredisko);
    QFETCH(QString, nazev);
    const std::optional<VystupSestavy> vystup = centreConsumption(db(), {u"202605"_s, stredisko, false});
    QVERIFY(vystup);
    QCOMPARE(vystup->NazSest, nazev);
    QCOMPARE(vystup->JmSest, u"R_Ses16"_s);
    QVERIFY(vystup->takeJakoFirma);
}

void TestCentreConsumption::nothingQualifies()
{
    // A period or centre without qualifying movements gives an empty optional, not a report with
    // an empty table; asking for totals makes no difference.
    QVERIFY(!centreConsumption(db(), {u"202606"_s, u"5000"_s, false}));
    QVERIFY(!centreConsumption(db(), {u"202605"_s, u"7000"_s, true}));
}

// Runs under QCoreApplication, so nothing here may need a GUI. The moc include below is required
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestCentreConsumption)
#include "tst_centreconsumption.moc"
