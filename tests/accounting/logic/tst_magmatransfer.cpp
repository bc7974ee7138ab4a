/*
 * Runs the January 2025 invoice transfer in a fixed-width text format and checks the file, the
 * protocol with its sums, and the record of the last transfer. Rows come from VypocetPrevoduFaktur
 * with a format object made for one client, and ZapisSouborMagma puts them in a file under a
 * header. The record is a single parameter holding a code, a number and a date, which
 * UlozPrevodFaktur rewrites and the tests read back through keptTransfer. The fixture is laid
 * again before each test function and data row, so a changed parameter does not reach the next
 * case.
 */
#include "accounting/logic/MagmaTransfer.h"
#include "accounting/logic/MagmaTransferFile.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/accounting/logic/MagmaFixture.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace MagmaTransferTest
{
// The last value is jenChyby, which onlyErrorsListsTheFlaggedInvoices turns on in a copy.
const KriteriaPrevodu Leden{u"202501"_s, QDate(2024, 12, 30), QDate(2025, 1, 31), false};

QByteArray fileBytes(const QString &path)
{
    QFile soubor(path);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

QString keptTransfer()
{
    // The same parameter that UlozPrevodFaktur changes, in the form "UEKOR 007 29.12.2024".
    return HodnotaParametru(u"UEPREVOD"_s);
}
} // namespace MagmaTransferTest

using namespace MagmaTransferTest;

class TestMagmaTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fileMatchesTheExpectedBytes();
    void protocolFlagsWhatCannotBeBooked();
    void onlyErrorsListsTheFlaggedInvoices();
    void clientByOwnIco_data();
    void clientByOwnIco();
    void storedTransfer_data();
    void storedTransfer();
    void failedStoreKeepsTheTransfer();

private:
    TestDatabase m_database;
    QTemporaryDir m_slozka;
};

void TestMagmaTransfer::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"ucetni"_s;
}

void TestMagmaTransfer::init()
{
    MagmaFixture::fixture();
}

void TestMagmaTransfer::fileMatchesTheExpectedBytes()
{
    const QByteArray expected = fileBytes(QFINDTESTDATA("../../support/magma_prevod.txt"));
    QVERIFY(!expected.isEmpty());
    // The time is fixed because the header writes it into the file, and the current time would
    // change the bytes with every run.
    const HlavickaSouboruMagma hlavicka{u"3"_s, u"FVP3"_s, u"0001"_s, u"202501"_s, u"8"_s,
                                        QDateTime(QDate(2025, 2, 3), QTime(14, 5, 9))};
    // The same bytes whatever the machine's locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
        // Set before the calculation, so that both the texts of the rows and the writing run under
        // the locale in question.
        QLocale::setDefault(locale);
        const QString cesta = m_slozka.filePath(u"uct_"_s + locale.name() + u".txt"_s);
        MagmaTransferFormat format(db(), klientPrevoduPodleIco(u"58164290"_s));
        const VysledekPrevodu vysledek = VypocetPrevoduFaktur(db(), Leden, format);
        ZapisSouborMagma(cesta, hlavicka, vysledek.radky);
        QCOMPARE(fileBytes(cesta), expected);
    }
    QLocale::setDefault(QLocale::c());
}

void TestMagmaTransfer::protocolFlagsWhatCannotBeBooked()
{
    // Starts at -1 so that a callback that was not called differs from one called with a count of
    // 0.
    int zacatek = -1;
    int kroky = 0;
    MagmaTransferFormat format(db(), klientPrevoduPodleIco(u"58164290"_s));
    // The first callback receives the number of invoices and the second runs once for each of
    // them, flagged ones included, so both end at 6.
    const VysledekPrevodu vysledek =
        VypocetPrevoduFaktur(db(), Leden, format, {[&](int pocet) { zacatek = pocet; }, [&] { ++kroky; }});
    QCOMPARE(zacatek, 6);
    QCOMPARE(kroky, 6);
    QStringList protokol;
    for (const RadekProtokolu &r : vysledek.protokol)
        protokol << QString::number(r.cisfa) + u' ' + QString::number(r.zakaznik) + u' ' + r.nahrat;
    // Invoice, customer and flag. An invoice that cannot be booked carries three asterisks, the
    // others an empty text, which leaves the space at the end.
    QCOMPARE(protokol, (QStringList{u"250001 501 "_s, u"250002 0 ***"_s, u"250003 501 ***"_s, u"250004 501 "_s,
                                    u"250005 501 "_s, u"250008 77 "_s}));
    QCOMPARE(vysledek.sumCelk, castka("2483.30"));
    // The flagged invoices make up 584.00. With the 1899.30 that can be transferred they give the
    // total of 2483.30.
    QCOMPARE(vysledek.sumNeprev, castka("584"));
    QCOMPARE(vysledek.sumPrev, castka("1899.30"));
    // The date storedTransfer also uses as the highest one to keep.
    QCOMPARE(vysledek.datNejvyssi, QDate(2025, 1, 20));
}

void TestMagmaTransfer::onlyErrorsListsTheFlaggedInvoices()
{
    KriteriaPrevodu kriteria = Leden;
    kriteria.jenChyby = true;
    MagmaTransferFormat format(db(), klientPrevoduPodleIco(u"58164290"_s));
    const VysledekPrevodu vysledek = VypocetPrevoduFaktur(db(), kriteria, format);
    // The protocol shrinks to the two flagged invoices, but the total below still covers all six.
    QCOMPARE(vysledek.protokol.size(), 2);
    QCOMPARE(vysledek.protokol.at(0).cisfa, 250002);
    QCOMPARE(vysledek.protokol.at(1).cisfa, 250003);
    QCOMPARE(vysledek.sumCelk, castka("2483.30"));
}

void TestMagmaTransfer::clientByOwnIco_data()
{
    QTest::addColumn<QString>("ico");
    QTest::addColumn<QString>("klient");
    QTest::addColumn<QString>("soubor");
    // The spaces around the number are deliberate: it must be recognised in spite of them. The
    // empty fourth field leaves a space at the end of the joined text.
    QTest::newRow("korvatex") << u" 47391856 "_s << u"FVP 0010 FVP "_s << u"korvatex_uct_FVP_202501.txt"_s;
    QTest::newRow("perlanor") << u"58164290"_s << u"FVP3 0001 FVP3 KORVATEX"_s
                              << u"perlanor_uct_FVP3_202501.txt"_s;
    QTest::newRow("uzo") << u"03968514"_s << u"FVP3 0026 FVP3 "_s << u"uzo_uct_FVP3_202501.txt"_s;
    // Four empty fields joined by spaces give three spaces, and an unknown number is no error.
    QTest::newRow("another firm") << u"12345678"_s << u"   "_s << u"uct__202501.txt"_s;
}

void TestMagmaTransfer::clientByOwnIco()
{
    QFETCH(QString, ico);
    QFETCH(QString, klient);
    QFETCH(QString, soubor);
    const KlientPrevodu k = klientPrevoduPodleIco(ico);
    QCOMPARE(QStringList({k.mandant, k.klient, k.rada, k.projekt}).join(u' '), klient);
    QCOMPARE(vychoziSouborPrevodu(u"/home/ucetni/Dokumenty"_s, k.prefix, k.mandant, u"202501"_s, u".txt"_s),
             u"/home/ucetni/Dokumenty/"_s + soubor);
}

void TestMagmaTransfer::storedTransfer_data()
{
    QTest::addColumn<QString>("pred");
    QTest::addColumn<qint64>("cislo");
    QTest::addColumn<QDate>("nejvyssi");
    QTest::addColumn<QString>("po");
    QTest::newRow("next transfer") << u"UEKOR 007 29.12.2024"_s << qint64(8) << QDate(2025, 1, 20)
                                   << u"UEKOR 008 20.1.2025"_s;
    // The number is kept in three places: 8 becomes 008, and 1234 loses its first digit.
    QTest::newRow("last three digits") << u"UEKOR 007 29.12.2024"_s << qint64(1234) << QDate(2025, 1, 20)
                                       << u"UEKOR 234 20.1.2025"_s;
    // A kept date later than the new one wins, and the number stays with it: 007 is not replaced
    // by 008.
    QTest::newRow("later date kept") << u"UEKOR 007 31.1.2025"_s << qint64(8) << QDate(2025, 1, 20)
                                     << u"UEKOR 007 31.1.2025"_s;
    // A null date is written as 30.12.1899 when the parameter holds just the code, so the number
    // is still recorded.
    QTest::newRow("nothing read, nothing kept before") << u"UEKOR"_s << qint64(1) << QDate()
                                                       << u"UEKOR 001 30.12.1899"_s;
    // With a real date already kept, a null date changes neither the number nor the date.
    QTest::newRow("nothing read, a transfer kept") << u"UEKOR 007 29.12.2024"_s << qint64(8) << QDate()
                                                   << u"UEKOR 007 29.12.2024"_s;
}

void TestMagmaTransfer::storedTransfer()
{
    QFETCH(QString, pred);
    QFETCH(qint64, cislo);
    QFETCH(QDate, nejvyssi);
    QFETCH(QString, po);
    // Replaces the fixture's value, so each case starts from its own kept transfer.
    parametr(u"UEPREVOD"_s, pred);
    UlozPrevodFaktur(db(), u"UEKOR"_s, cislo, nejvyssi);
    QCOMPARE(keptTransfer(), po);
}

void TestMagmaTransfer::failedStoreKeepsTheTransfer()
{
    {
        // The inner block ends the forced failure of updates on zaklparam before the parameter is
        // read back below.
        ChybaZapisu chyba(u"zaklparam"_s, u"update"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, UlozPrevodFaktur(db(), u"UEKOR"_s, 8, QDate(2025, 1, 20)));
    }
    // The failed call must leave both parts as they were. A partly stored transfer would show 008
    // or 20.1.2025 here.
    QCOMPARE(keptTransfer(), u"UEKOR 007 29.12.2024"_s);
}

QTEST_MAIN(TestMagmaTransfer)
#include "tst_magmatransfer.moc"
