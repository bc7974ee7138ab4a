/*
 * Drives the cancel action of the movement browser against a database and compares the stock cards
 * and movement counts before and after. The seeding step rebuilds the same cards and documents for
 * each run, so a test may change them freely. A test opens the browser, moves to one movement, and
 * scripts the dialog and messages before triggering the action, because the dialog is answered
 * while the trigger is still running. The executable is also its own second process: started with
 * a special argument, it only keeps one movement locked from a separate session.
 */
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqDBGrid.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/MovementFixture.h"
#include "tests/warehouse/POH/WindowFixture.h"
#include "tests/warehouse/STA/StockCardFixture.h"
#include "warehouse/POP/QZ_U_POP09.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;
using namespace MovementFixture;
using namespace MovementBrowserFixture;

// The cancellation of an issue document from the movement browser: the
// cards given back and the movements deleted in one transaction, the
// refusals, and a document held elsewhere.

namespace
{
const QString HoldMovement = u"--hold-movement"_s;
const QString JenAktualni = u"Lze zpracovat pouze u výdeje aktuálního období"_s;

Money kc(double castka)
{
    return Money::fromDouble(castka);
}

// A card as "quantity/value"; "-" when there is none.
QString karta(int stredisko, const QString &cvyr, int ucet)
{
    QSqlQuery radek = Sql::exec(db(),
                                u"select mnoz, kc_sklad from sklad where stredisko = ? and cvyr = ? and ucet_zasob = ?"_s,
                                {stredisko, cvyr, ucet});
    if (!radek.next())
        return u"-"_s;
    // Fixed decimals make the text comparable as a whole: 10 pieces worth 198.76 read
    // "10.000/198.76".
    return QString::number(radek.value(0).toDouble(), 'f', 3) + u'/' +
           QString::number(Money::fromSql(radek.value(1)).toDouble(), 'f', 2);
}

// Everything the cancellation may change.
QString stav()
{
    // Straight after init() this reads "5.000/99.38 5.000/100.40 - 3 1 1 1": three cards, then the
    // movement counts of the four documents. The "-" is there because init() creates no card for
    // the service item.
    QStringList casti{karta(1001, u"A1"_s, 131), karta(1002, u"A1"_s, 131), karta(1001, u"SL"_s, 131)};
    for (int doklad : {100, 300, 400, 500})
        casti << QString::number(pocetPohybu(doklad));
    return casti.join(u' ');
}

// The second process: holds the movement's row lock in a session of its
// own until told "release".
int holdMovement(const QStringList &arguments)
{
    // Argument 1 is the switch that main() tests, 2 the database name and 3 the movement id;
    // drzenyDoklad() passes them in this order.
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = arguments.value(2);
    QSqlDatabase conn = openDatabase(settings, u"holder"_s);
    // Declared after the connection, so on return the lock is destroyed first, while its
    // connection still exists.
    auto lock = RowLock::tryLock(conn, Tab_pohyby, arguments.value(3).toLongLong());
    // The parent waits for this line before it goes on, so it must be flushed at once; std::endl
    // does that.
    std::cout << (lock ? "HELD" : "REFUSED") << std::endl;
    std::string line;
    // End of input also ends the loop, so the helper does not outlive a parent that closes the
    // pipe without sending "release".
    while (std::getline(std::cin, line) && line != "release") {
    }
    return 0;
}

// Confirms the cancellation. The dialog on screen must be a TQZ_F_POP09, since the cast result is
// used unchecked.
void zrus(QWidget *okno)
{
    qobject_cast<TQZ_F_POP09 *>(okno)->B_Zrusit->click();
}
} // namespace

class TestZruseni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void prevodSeSluzbou();
    void odmitnuti_data();
    void odmitnuti();
    void drzenyDoklad();

private:
    TestDatabase m_database;
    // Id of the first line of document 100, set anew by each init() and locked in drzenyDoklad().
    qint64 m_prevodV = 0;
};

void TestZruseni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Two users who differ only in their right on POH01: "prohlizi" must be refused, while "rusi"
    // must get through without being the administrator-like "spravce".
    dejUzivateliPrava(u"prohlizi"_s, {{u"POH01"_s, u"PAN"_s}});
    dejUzivateliPrava(u"rusi"_s, {{u"POH01"_s, u"PZ"_s}});
}

// Qt Test calls this before each test function and before each data row, so every refusal starts
// from the same stock.
void TestZruseni::init()
{
    prihlas(u"spravce"_s, true);
    // Documents count as current against this period; document 400, in 202611, is the one that
    // falls outside it.
    Relace().AktualniObdobi = u"202612"_s;
    vyprazdniTabulky({u"pohyby"_s, u"sklad"_s, u"cenik"_s, u"cis09"_s, u"faktury"_s});
    StockCardFixture::polozka(u"A1"_s, u"Šroub"_s);
    StockCardFixture::polozka(u"SL"_s, u"Montáž"_s, u"V"_s, u"V"_s);
    radek(u"cis09"_s, u"kod, obsah"_s, {60, u"Převod"_s});
    // Delivery note 77 has to exist here for document 500 to be refused, as that document refers
    // to it.
    radek(u"faktury"_s, u"dodlist, cisfa"_s, {77, 2026001});
    // After a transfer of 5 from 1001 (10 worth 198.76) to 1002, which held
    // a residue of 0.40 without quantity.
    StockCardFixture::karta(1001, u"A1"_s, 131, 5, kc(99.38));
    StockCardFixture::karta(1002, u"A1"_s, 131, 5, kc(100.40));
    // The transfer's issuing line: 5 pieces that cost 99.38 go out at 100.00, and the difference
    // of 0.62 is recorded. Cancelling must return the cost, not the transfer price, to the issuing
    // card.
    m_prevodV = vlozPohyb({.doklad = 100, .poradi = 1, .stredPrij = 1002, .cvyr = u"A1"_s, .mnoz = 5,
                           .kcJedn = kc(20), .kcNakup = kc(99.38), .kcProdej = kc(100), .kcRozdil = kc(0.62)});
    // The matching receipt at 1002 carries the transfer price. Taking 100.00 off that card's
    // 100.40 leaves 0.40 with no quantity, the residue that the cancellation must clear.
    vlozPohyb({.doklad = 100, .poradi = 2, .druh = u"P"_s, .pohyb = 10, .stredisko = 1002, .stredPrij = 1001,
               .cvyr = u"A1"_s, .mnoz = 5, .kcJedn = kc(20), .kcNakup = kc(100)});
    vlozPohyb({.doklad = 100, .poradi = 3, .stredPrij = 1002, .cvyr = u"SL"_s, .mnoz = 1, .kcJedn = kc(50),
               .kcProdej = kc(50), .polozka = u"V"_s});
    vlozPohyb({.doklad = 300, .druh = u"P"_s, .pohyb = 10, .cvyr = u"A1"_s, .mnoz = 10, .kcNakup = kc(198.76)});
    vlozPohyb({.doklad = 400, .cvyr = u"A1"_s, .mnoz = 1, .kcNakup = kc(20), .kcProdej = kc(20), .obdobi = 202611});
    vlozPohyb({.doklad = 500, .pohyb = 70, .cvyr = u"A1"_s, .mnoz = 1, .kcNakup = kc(20), .kcProdej = kc(25),
               .kcRozdil = kc(5), .dodlist = 77});
}

void TestZruseni::prevodSeSluzbou()
{
    prihlas(u"rusi"_s, false);
    auto okno = otevriPohyby({}, 1001);
    QVERIFY(okno);
    QVERIFY(naRadek(*okno, 100, 1));
    QStringList dialog;
    bool nezrusitMaFokus = false;
    // The step only records what it sees and the checks follow after the trigger, since a failing
    // QVERIFY inside the lambda would leave just the lambda. With another dialog the list stays
    // empty and the later comparison fails.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *d = qobject_cast<TQZ_F_POP09 *>(w);
        if (!d)
            return;
        // Read before the click, while the dialog still has the focus: the refusing button must be
        // the default, so that a stray Enter deletes nothing.
        nezrusitMaFokus = QApplication::focusWidget() == d->B_Nezrusit;
        for (QLineEdit *pole : {d->E_Pohyb, d->E_PohybN, d->E_Obdobi, d->E_Doklad, d->E_Den, d->E_VSklad,
                                d->E_PSklad, d->E_Mnoz, d->E_Kc})
            dialog << pole->text();
        zrus(w);
    }});
    ScriptedMessages zpravy;
    okno->AZrusVydej->trigger();
    QVERIFY(kroky.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(nezrusitMaFokus);
    // The sums run over every movement of the document: the transfer's quantity twice.
    QCOMPARE(dialog, (QStringList{u"60"_s, u"Převod"_s, u"202612"_s, u"100"_s, u"10.12.2026"_s, u"1001"_s,
                                  u"1002"_s, u"11,000"_s, u"150,00"_s}));
    // The issuing card has its 10 worth 198.76 again; the receiving card is
    // empty, its residue gone with the last units; the service line moved no card.
    QCOMPARE(stav(), u"10.000/198.76 0.000/0.00 - 0 1 1 1"_s);
    // init() dates the card 1 January 2026, so today's date shows that the cancellation itself
    // stamped it.
    const QDate dnes = QDate::currentDate();
    QCOMPARE(Dialect::readDateTime(Sql::value(db(),
                                              u"select dat_poh from sklad where stredisko = 1001"_s))
                 .date(),
             dnes);
    // The browser must have reloaded as well: the cancelled movement can no longer be found in its
    // rows.
    QVERIFY(!naRadek(*okno, 100, 1));
}

void TestZruseni::odmitnuti_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<int>("sklad");
    QTest::addColumn<int>("doklad");
    QTest::addColumn<int>("poradi");
    QTest::addColumn<QString>("zprava");

    // An empty message in the last column means that the dialog is expected and declined;
    // otherwise the text is the single message that must appear instead of the dialog.
    QTest::newRow("receipt") << u"spravce"_s << 1001 << 300 << 1 << JenAktualni;
    QTest::newRow("receiving side of a transfer") << u"spravce"_s << 1002 << 100 << 2 << JenAktualni;
    QTest::newRow("issue of the previous period") << u"spravce"_s << 1001 << 400 << 1 << JenAktualni;
    QTest::newRow("issue of an existing delivery note")
        << u"spravce"_s << 1001 << 500 << 1 << u"Musíte zrušit příslušný dodací list"_s;
    // The same movement that "rusi" cancels successfully, so only the missing right can cause this
    // refusal.
    QTest::newRow("no delete right") << u"prohlizi"_s << 1001 << 100 << 1 << ZakazVstupu;
    QTest::newRow("Nezrušit") << u"spravce"_s << 1001 << 100 << 1 << QString();
}

void TestZruseni::odmitnuti()
{
    QFETCH(QString, uzivatel);
    QFETCH(int, sklad);
    QFETCH(int, doklad);
    QFETCH(int, poradi);
    QFETCH(QString, zprava);
    prihlas(uzivatel, uzivatel == u"spravce"_s);
    // Taken after seeding and before the window opens; each refusal must leave exactly this state
    // behind.
    const QString pred = stav();
    auto okno = otevriPohyby({}, sklad);
    QVERIFY(okno);
    QVERIFY(naRadek(*okno, doklad, poradi));
    // Only the last case reaches the question, and leaves it.
    ModalniKroky kroky(zprava.isEmpty() ? std::vector<std::function<void(QWidget *)>>{[](QWidget *w) {
        qobject_cast<TQZ_F_POP09 *>(w)->B_Nezrusit->click();
    }}
                                        : std::vector<std::function<void(QWidget *)>>{});
    ScriptedMessages zpravy;
    okno->AZrusVydej->trigger();
    QVERIFY(kroky.hotovo());
    if (zprava.isEmpty()) {
        QVERIFY(zpravy.shown().isEmpty());
    } else {
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().at(0).text, zprava);
    }
    QCOMPARE(stav(), pred);
}

void TestZruseni::drzenyDoklad()
{
    const QString pred = stav();
    auto okno = otevriPohyby({}, 1001);
    QVERIFY(okno);
    QVERIFY(naRadek(*okno, 100, 1));
    std::unique_ptr<HelperProcess> druhyProces;
    std::unique_ptr<RowLock> zamek;
    if (TestDatabase::postgresRequested()) {
        druhyProces = std::make_unique<HelperProcess>(
            QCoreApplication::applicationFilePath(),
            QStringList{HoldMovement, m_database.settings().database, QString::number(m_prevodV)});
        // Waiting for the answer guarantees that the lock is in place before the cancellation
        // starts; otherwise the two processes would race.
        QCOMPARE(druhyProces->nextLine(), u"HELD"_s);
    } else {
        // One process owns an SQLite database: another window of it holds the movement.
        zamek = RowLock::tryLock(db(), Tab_pohyby, m_prevodV);
        QVERIFY(zamek);
    }
    ModalniKroky kroky({zrus});
    ScriptedMessages zpravy;
    okno->AZrusVydej->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, ZamcenaVeta);
    QCOMPARE(stav(), pred);
    if (druhyProces)
        druhyProces->send("release");
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Checked before qExec(), which would reject the switch as an unknown test option. value(1)
    // gives an empty string when there is no argument, so a normal run passes on to the tests.
    if (arguments.value(1) == HoldMovement)
        return holdMovement(arguments);
    TestZruseni test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zruseni.moc"
