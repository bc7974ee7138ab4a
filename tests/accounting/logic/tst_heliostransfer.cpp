/*
 * Computes an invoice transfer for January 2025 over the shared fixture and compares its
 * semicolon-separated rows, and the file written from them, with expected texts. The engine check,
 * the database and the session user are set once, and init then lays the fixture before each test
 * function and data row. The row tests and the file test get their rows through januaryRows, so
 * both look at the same calculation. The default file names are checked on their own, from the
 * firm's number to the finished path.
 */
#include "accounting/logic/HeliosTransfer.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "output/TransferFile.h"
#include "tests/accounting/logic/MagmaFixture.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace HeliosTransferTest
{
// Item rows have the same 27 fields as this heading. Several headings are empty although the item
// rows fill the field, such as field 8 with the invoice total and field 24 with the account.
const QString HeaderRow =
    u";lcs.faktura_vydana_hlavicka.reference_subjektu;lcs.faktura_vydana_hlavicka.organizace_refer;"
    "lcs.faktura_vydana_hlavicka.datum_porizeni;lcs.faktura_vydana_hlavicka.datum_duzp;"
    "lcs.faktura_vydana_hlavicka.datum_splatnosti;lcs.faktura_vydana_hlavicka.datum_pripadu;;"
    "lcs.faktura_vydana_hlavicka.variabilni_symbol;;;;;lcs.faktura_vydana_polozka.cislo_radky;"
    "lcs.faktura_vydana_polozka.zdroj_refer;lcs.faktura_vydana_polozka.nazev;lcs.faktura_vydana_polozka.pocet;;;"
    "lcs.faktura_vydana_polozka.cena_jedn;lcs.faktura_vydana_polozka.cena_zaklad;"
    "lcs.faktura_vydana_polozka.dph_celkem;;;lcs.faktura_vydana_polozka.utvar_refer;;"_s;

QByteArray heliosFileBytes(const QString &path)
{
    // Opened without the text flag, so line endings are compared exactly as written. A file that
    // cannot be opened gives an empty array.
    QFile soubor(path);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// The rows of a transfer of January 2025 over the shared fixture.
QStringList januaryRows(const KriteriaPrevodu &kriteria = {u"202501"_s, QDate(2024, 12, 30), QDate(2025, 1, 31)})
{
    HeliosTransferFormat format(db());
    return VypocetPrevoduFaktur(db(), kriteria, format).radky;
}
} // namespace HeliosTransferTest

using namespace HeliosTransferTest;

class TestHeliosTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void itemRow_data();
    void itemRow();
    void fileMatchesTheExpectedBytes();
    void noInvoiceGivesTheHeaderRowAlone();
    void prefixByOwnIco_data();
    void prefixByOwnIco();

private:
    TestDatabase m_database;
    QTemporaryDir m_slozka;
};

void TestHeliosTransfer::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"ucetni"_s;
}

void TestHeliosTransfer::init()
{
    MagmaFixture::fixture();
}

void TestHeliosTransfer::itemRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    // Rows of the file: 0 is the header, then items in invoice and position order.
    QTest::newRow("header") << 0 << HeaderRow;
    // The base is 2.500 * 280.00 = 700.00, and 21 % of it is 147.00, which makes 847.00. The name
    // is expected with a comma, because a semicolon inside it would add a 28th field.
    QTest::newRow("21 %, name with ;") << 1
                                      << u";250001;11111111;06.01.2025;06.01.2025;20.01.2025;06.01.2025;1770.30;"
                                         "250001;P;;;;1;A1;Prkno, smrk;2.500;m3;21;280.00;700.00;147.00;847.00;"
                                         "604/1;10;;"_s;
    // The rate is written with a decimal comma, 10,5, while quantities and amounts keep the point.
    QTest::newRow("10,5 %, name with ř") << 2
                                         << u";250001;11111111;06.01.2025;06.01.2025;20.01.2025;06.01.2025;1770.30;"
                                            "250001;P;;;;2;S1;Pořez;4.000;hod;10,5;125.00;500.00;52.50;552.50;"
                                            "602/2;30;;"_s;
    // Without a price-list item the name, the unit and both parts of the account stay empty, which
    // leaves a lone slash in the account field.
    QTest::newRow("no price-list item") << 3
                                        << u";250001;11111111;06.01.2025;06.01.2025;20.01.2025;06.01.2025;1770.30;"
                                           "250001;P;;;;3;X9;;1.000;;0;300.00;300.00;0.00;300.00;/;10;;"_s;
    // The base is -100.00 although -0.357 * 280.00 gives -99.96, so it must not be expected to
    // equal the product of the printed quantity and price.
    QTest::newRow("credit note") << 5
                                 << u";250004;11111111;20.01.2025;20.01.2025;03.02.2025;20.01.2025;-121.00;"
                                    "250004;P;;;;1;A1;Prkno, smrk;-0.357;m3;21;280.00;-100.00;-21.00;-121.00;"
                                    "604/1;10;;"_s;
    // The number is filled with zeros to eight digits, and a total of zero is written as an empty
    // field, not as 0.00.
    QTest::newRow("six-digit IČO, total 0") << 7
                                            << u";250008;00470112;15.01.2025;15.01.2025;29.01.2025;15.01.2025;;"
                                               "250008;P;;;;1;A1;Prkno, smrk;0.500;m3;21;20.20;10.10;2.12;12.22;"
                                               "604/1;10;;"_s;
}

void TestHeliosTransfer::itemRow()
{
    QFETCH(int, row);
    QFETCH(QString, expected);
    const QStringList radky = januaryRows();
    // One header and eight items. The size is checked first, so that at(row) below stays within
    // the list.
    QCOMPARE(radky.size(), 9);
    QCOMPARE(radky.at(row), expected);
    QCOMPARE(radky.at(row).split(u';').size(), 27);
}

void TestHeliosTransfer::fileMatchesTheExpectedBytes()
{
    const QByteArray expected = heliosFileBytes(QFINDTESTDATA("../../support/helios_prevod.csv"));
    // An unreadable expected file would give an empty array here, and the comparison below would
    // then say nothing useful.
    QVERIFY(!expected.isEmpty());
    // The same bytes whatever the machine's locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
        // The rows are computed again under each locale, so the calculation is covered as well as
        // the writing.
        QLocale::setDefault(locale);
        const QString cesta = m_slozka.filePath(u"uct_"_s + locale.name() + u".csv"_s);
        writeTransferFile(cesta, januaryRows());
        QCOMPARE(heliosFileBytes(cesta), expected);
    }
    // The default locale belongs to the whole process, so it is set to C before later tests run.
    QLocale::setDefault(QLocale::c());
}

void TestHeliosTransfer::noInvoiceGivesTheHeaderRowAlone()
{
    QCOMPARE(januaryRows({u"202502"_s, QDate(2025, 2, 1), QDate(2025, 2, 28)}), QStringList{HeaderRow});
}

void TestHeliosTransfer::prefixByOwnIco_data()
{
    QTest::addColumn<QString>("ico");
    QTest::addColumn<QString>("soubor");
    QTest::newRow("47391856") << u"47391856"_s << u"PRLAXVT_uct_FVP_202501.csv"_s;
    QTest::newRow("03968514") << u"03968514"_s << u"PRLUZOVT_uct_FVP3_202501.csv"_s;
    QTest::newRow("58164290") << u"58164290"_s << u"uct_FVP3_202501.csv"_s;
    // An unknown number gives neither a prefix nor a client code, and the two underscores then
    // meet.
    QTest::newRow("another") << u"12345678"_s << u"uct__202501.csv"_s;
}

void TestHeliosTransfer::prefixByOwnIco()
{
    QFETCH(QString, ico);
    QFETCH(QString, soubor);
    // The name is the prefix, "uct_", the client code, "_", the period and the extension. Only the
    // prefix is particular to this format, as the code comes from klientPrevoduPodleIco.
    QCOMPARE(vychoziSouborPrevodu(u"/doc"_s, prefixHelios(ico), klientPrevoduPodleIco(ico).mandant, u"202501"_s,
                                  u".csv"_s),
             u"/doc/"_s + soubor);
}

QTEST_MAIN(TestHeliosTransfer)
#include "tst_heliostransfer.moc"
