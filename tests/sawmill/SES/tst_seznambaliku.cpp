/*
 * Exercises the package list of a delivery note on three levels: the row query and title as plain
 * values, the printed report read back from the preview, and the window started without a note
 * number. Before each test, init() empties the invoice, movement and price-list tables and puts
 * one product code back under two price-list groups; the helpers then add what the case needs.
 * Sestava32Spust() is the common entry: a nonzero note is printed at once, while 0 leads to the
 * window or to a message.
 */
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "sawmill/SES/QZ_U_SES32.h"
#include "sawmill/logic/PackageList.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The package list of a sawn-timber delivery note: its rows (side-timber
// widths in centimetres, names from the own price list), the print with a
// group per bundle, a note without movements, and the window preset with the
// last note or only the message when there is none.

namespace seznambaliku
{
// The expected strings in radkyListu() repeat the fixed thickness 25, length 4.0, quality 2 and
// price 500, so a change here changes them too.
void pohyb(int dodlist, int balik, const QString &bos, double sirka, double kusy, double kubiky)
{
    radek("rpohyby",
          u"stredisko, balik, druh, pohyb, doklad, jakost, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, "
          "kc_nakup, dodlist"_s,
          {5001, balik, u"S"_s, 51, 1, 2, bos, 25.0, sirka, 4.0, kusy, kubiky, u"1101010250"_s, u"500"_s, dodlist});
}

// The default kind makes a note that the window accepts as its preset; an empty kind makes one it
// passes over. The fixed date is the one the window later shows as 5.3.2024.
void dodaciList(int dodlist, int cisfa, const QString &druh = u"R"_s)
{
    radek("faktury", u"dodlist, cisfa, druh, dat_vys"_s,
          {dodlist, cisfa, druh, QDateTime(QDate(2024, 3, 5), QTime(0, 0))});
}

// Flattens the table so that one comparison covers values, column order and row order: colons
// between cells, a bar between rows. An empty table gives an empty string.
QString radky(const ReportTable &t)
{
    QStringList texty;
    for (qsizetype i = 0; i < t.rowCount(); ++i) {
        // Money has to be turned into text through its own method, which yields four decimals such
        // as 500.0000; other cells use the plain QVariant text.
        QStringList r;
        for (const QVariant &v : t.row(i))
            r << (v.userType() == qMetaTypeId<Money>() ? v.value<Money>().toDecimalText() : v.toString());
        texty << r.join(u':');
    }
    return texty.join(u'|');
}
} // namespace seznambaliku

class TestSeznamBaliku : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void radkyListu();
    void tiskPodleBaliku();
    void listBezPohybu();
    void bezDodacihoListuJenZprava();
    void oknoSPoslednimListem();

private:
    TestDatabase m_database;
};

void TestSeznamBaliku::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"fakturant"_s, true);
    NactiTiskoveSablony();
}

void TestSeznamBaliku::init()
{
    // The database is created once for the class, so rows left by an earlier test would otherwise
    // turn up in the next list.
    for (const char *tabulka : {"faktury", "rpohyby", "cenik"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // The supplier's row of the same code does not double the lines.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1101010250"_s, u"Prkno smrkové"_s, u"S"_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1101010250"_s, u"Dodavatelské"_s, u"D"_s});
}

void TestSeznamBaliku::radkyListu()
{
    using namespace seznambaliku;
    // Bundle 8 goes in before bundle 7, so the expected order proves the sorting. The third
    // movement belongs to note 11 and must stay out of the list for note 10.
    pohyb(10, 8, u"S"_s, 100, 5, 0.5);
    pohyb(10, 7, u"B"_s, 125, 3, 0.15);
    pohyb(11, 7, u"S"_s, 150, 1, 0.1);
    // By bundle; the side-timber width 125 mm shows as 12,5.
    QCOMPARE(radky(RadkySeznamuBaliku(10)),
             u"7:2:25:12,5:4,00:3:0.15:500.0000:1101010250  Prkno smrkové|"
             "8:2:25:100:4,00:5:0.5:500.0000:1101010250  Prkno smrkové"_s);
    QCOMPARE(TitulekSeznamuBaliku(10, true, 2024001), u"Dodací list 10 k faktuře 2024001"_s);
    // With false the title ends after its prefix, trailing space included, even though note 10 is
    // passed.
    QCOMPARE(TitulekSeznamuBaliku(10, false, 0), u"Dodací list "_s);
}

void TestSeznamBaliku::tiskPodleBaliku()
{
    using namespace seznambaliku;
    FakePrintServices tiskarny;
    ScriptedMessages zpravy;
    dodaciList(10, 2024001);
    pohyb(10, 7, u"S"_s, 100, 5, 0.5);
    pohyb(10, 7, u"B"_s, 125, 3, 0.15);
    pohyb(10, 9, u"S"_s, 100, 2, 0.2);
    // The window is a temporary that lives for this one call; the report texts are read afterwards
    // by the template's name.
    QVERIFY(PreviewTexts::closingPreviews([] { TQZ_F_SES32().Sestava32Spust(10); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(SablonaSeznamuBaliku);
    // The totals follow from the three movements: bundle 7 has 5 + 3 = 8 pieces and 0.5 + 0.15 =
    // 0.650, and bundle 9 adds 2 pieces and 0.2, which gives 10 and 0.850 overall.
    const QString chybi = PreviewTexts::missingText(
        texty, {u"VELOR              IČO "_s, u"Dodací list 10 k faktuře 2024001"_s, u"Balík"_s, u"12,5"_s,
                u"Součet za balík 7"_s, u"8"_s, u"0,650"_s, u"Součet za balík 9"_s, u"Celkem"_s, u"10"_s,
                u"0,850"_s, u"Vydal:"_s, u"Přijal:"_s});
    QVERIFY2(chybi.isEmpty(), qPrintable(chybi + u"\n"_s + texty.join(u'\n')));
}

void TestSeznamBaliku::listBezPohybu()
{
    FakePrintServices tiskarny;
    ScriptedMessages zpravy;
    seznambaliku::dodaciList(12, 0);
    QVERIFY(PreviewTexts::closingPreviews([] { TQZ_F_SES32().Sestava32Spust(12); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(SablonaSeznamuBaliku);
    // The heading and the totals, no bundle.
    QCOMPARE(PreviewTexts::missingText(texty, {u"Dodací list 12"_s, u"Celkem"_s}), QString());
    // The check is turned round here: missingText() returns the text it was asked to find, which
    // proves that no bundle total was printed.
    QCOMPARE(PreviewTexts::missingText(texty, {u"Součet za balík"_s}), u"Součet za balík"_s);
}

void TestSeznamBaliku::bezDodacihoListuJenZprava()
{
    ScriptedMessages zpravy;
    seznambaliku::dodaciList(5, 100, u""_s); // a goods note only
    TQZ_F_SES32 okno;
    bool ukazano = false;
    // If the window did open, this timer would fire in its event loop, note that it is visible and
    // close it, so the test would fail instead of hanging.
    QTimer::singleShot(0, &okno, [&] {
        ukazano = okno.isVisible();
        okno.reject();
    });
    okno.Sestava32Spust(0);
    // With no window there may have been no event loop yet, so the pending timer is given its turn
    // before ukazano is judged.
    QCoreApplication::processEvents();
    QVERIFY(!ukazano);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, u"Není uložena faktura zadaného čísla"_s);
}

void TestSeznamBaliku::oknoSPoslednimListem()
{
    ScriptedMessages zpravy;
    // Note 30 has the highest number but an empty kind, so a preset of 21 shows both that the last
    // note is taken and that other kinds are skipped.
    seznambaliku::dodaciList(20, 2024001);
    seznambaliku::dodaciList(21, 2024002);
    seznambaliku::dodaciList(30, 2024003, u""_s);
    TQZ_F_SES32 okno;
    QString dodlist, datum;
    // The fields are read from inside the timer because Sestava32Spust(0) returns only after the
    // window is closed, which the Escape key does here.
    QTimer::singleShot(0, &okno, [&] {
        dodlist = okno.E_Dodlist->text();
        datum = okno.E_DatVys->text();
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    okno.Sestava32Spust(0);
    QCOMPARE(dodlist, u"21"_s);
    QCOMPARE(datum, u"5.3.2024"_s);
    QCOMPARE(okno.akt_faktura, 2024002);
    QVERIFY(zpravy.shown().isEmpty());
}

QTEST_MAIN(TestSeznamBaliku)
#include "tst_seznambaliku.moc"
