/*
 * Checks how warehouse and centre codes are sorted out of table cis01 or the stock cards in sklad,
 * and how a choice becomes a code. The Nabidka functions build the rows and the start row; the
 * Vyber functions show them and turn the chosen row into its code, 0 if the user leaves. With no
 * rows they return the default code and with one row that row's code, in both cases without
 * asking. A callback can replace the window, and neukazovat marks the calls that must not show
 * one.
 */
#include "tests/frame/pickers/SeznamNeukazovat.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberStrediska.h"
#include "tests/frame/pickers/ModalniOkno.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// Choosing a warehouse or a centre from code list 1 or from the stock cards.
class TestVyberStrediska : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void nabidka_data();
    void nabidka();
    void startNaStredisku();
    void skladySeSkladovymiKartami();
    void bezKaretVychoziKod();
    void jedinySkladBezDotazu();
    void zvolenyRadekDavaKod();
    void escVraciNulu();
    void zmenaSkladuHlavnihoOkna();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static void ciselnik1(const QList<int> &kody);
    TestDatabase m_database;
    ScriptedMessages m_zpravy;
};

namespace
{
// A pick list that must not be shown.

QList<int> kody(const NabidkaVyberu &nabidka)
{
    QList<int> vysledek;
    for (const NabidkaVyberu::Radek &radek : nabidka.radky)
        vysledek << radek.kod;
    return vysledek;
}
} // namespace

void TestVyberStrediska::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestVyberStrediska::init()
{
    Sql::exec(db(), QStringLiteral("delete from sklad"));
    // The session is shared by the tests, and startNaStredisku() leaves 5002 in it, which would
    // move the start row in tests run later.
    Relace().AktualniStredisko = 0;
    ciselnik1({5000, 5001, 5002, 6000, 7, 2000000});
}

// Replaces the whole code list, so an empty argument leaves it empty. Names are derived from the
// codes, which lets the tests work out the expected text.
void TestVyberStrediska::ciselnik1(const QList<int> &kody)
{
    Sql::exec(db(), QStringLiteral("delete from cis01"));
    for (int kod : kody)
        Sql::exec(db(), QStringLiteral("insert into cis01 (kod, obsah) values (?, ?)"),
                  {kod, QStringLiteral("Název %1").arg(kod)});
}

void TestVyberStrediska::nabidka_data()
{
    QTest::addColumn<bool>("sklady");
    QTest::addColumn<QList<int>>("nabidnuto");
    // Code 7 belongs to both lists. 2000000 is in neither, although it is a multiple of 1000.
    QTest::newRow("warehouses: codes between the thousands") << true << QList<int>{7, 5001, 5002};
    QTest::newRow("centres: thousands and codes below 1000") << false << QList<int>{7, 5000, 6000};
}

void TestVyberStrediska::nabidka()
{
    QFETCH(bool, sklady);
    QFETCH(QList<int>, nabidnuto);
    const NabidkaVyberu nabidka = sklady ? NabidkaSkladu(true, 0) : NabidkaStredisek(0);
    QCOMPARE(kody(nabidka), nabidnuto);
    QCOMPARE(nabidka.radky.at(1).obsah, QStringLiteral("Název %1").arg(nabidnuto.at(1)));
    // Neither the current centre nor the default code, both 0, matches a row, so the list starts
    // at the top.
    QCOMPARE(nabidka.startRadek, 1);
}

void TestVyberStrediska::startNaStredisku()
{
    // The offer is 7, 5001, 5002, so the current centre is found in row 3 and the list starts
    // there.
    Relace().AktualniStredisko = 5002;
    int start = 0;
    QString titulek;
    QString volajici;
    bool nastav = true;
    bool lzeZrusit = false;
    int pocet = 0;
    VyberSkladu(0, true,
                [&](const QString &kdo, SeznamKVyberu &seznam, int startRadek, const QString &t, bool zrusit,
                    bool kod) {
                    start = startRadek;
                    titulek = t;
                    volajici = kdo;
                    nastav = kod;
                    lzeZrusit = zrusit;
                    pocet = seznam.pocetRadku();
                    return 0;
                });
    QCOMPARE(pocet, 3);
    QCOMPARE(start, 3);
    QCOMPARE(titulek, QStringLiteral("Vyberte sklad"));
    QCOMPARE(volajici, QStringLiteral("QZ_F_DATA"));
    QVERIFY(lzeZrusit);
    QVERIFY(!nastav);
}

void TestVyberStrediska::skladySeSkladovymiKartami()
{
    // Two cards in 5002 must give a single row. 9001 has a card but no entry in the code list, so
    // it is offered with an empty name.
    for (const auto &[stredisko, cvyr] : {std::pair{5002, "A"}, std::pair{5002, "B"}, std::pair{9001, "A"}})
        Sql::exec(db(), QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob) values (?, ?, ?)"),
                  {stredisko, QString::fromLatin1(cvyr), 131});
    const NabidkaVyberu nabidka = NabidkaSkladu(false, 9001);
    QCOMPARE(kody(nabidka), (QList<int>{5002, 9001}));
    QCOMPARE(nabidka.radky.at(0).obsah, QStringLiteral("Název 5002"));
    QCOMPARE(nabidka.radky.at(1).obsah, QString());
    // The current centre is 0 here, so the default code 9001 sets the start row.
    QCOMPARE(nabidka.startRadek, 2);
}

void TestVyberStrediska::bezKaretVychoziKod()
{
    // The default comes back as it is, even though neither table holds 4321.
    QCOMPARE(VyberSkladu(4321, false, neukazovat), 4321);
    ciselnik1({});
    QCOMPARE(VyberStrediska(1234, neukazovat), 1234);
}

void TestVyberStrediska::jedinySkladBezDotazu()
{
    // Leaves one code of each kind, 5003 for warehouses and 5000 for centres.
    ciselnik1({5000, 5003, 2000000});
    QCOMPARE(VyberSkladu(0, true, neukazovat), 5003);
    QCOMPARE(VyberStrediska(0, neukazovat), 5000);
}

void TestVyberStrediska::zvolenyRadekDavaKod()
{
    QList<int> bezne;
    // Twelve codes, 8001 to 8012, avoid the full thousand 8000, so each counts as a warehouse. The
    // last flag given to the callback is true for this list but false for the three rows in
    // startNaStredisku().
    for (int kod = 1; kod <= 12; ++kod)
        bezne << 8000 + kod;
    ciselnik1(bezne);
    bool nastav = false;
    const int sklad = VyberSkladu(
        0, true, [&nastav](const QString &, SeznamKVyberu &seznam, int, const QString &, bool, bool kod) {
            nastav = kod;
            // Answers 4 if that row really holds 8004; otherwise the 0 makes the comparison below
            // fail.
            return seznam.hodnota(4, QStringLiteral("kod")) == QStringLiteral("8004") ? 4 : 0;
        });
    QCOMPARE(sklad, 8004);
    QVERIFY(nastav);
}

void TestVyberStrediska::escVraciNulu()
{
    QString caption;
    naModalnimOkne<TQZ_F_SYS20>([&caption](TQZ_F_SYS20 &okno) {
        caption = okno.windowTitle();
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Escape);
    });
    // Escape gives 0 and not the default 6000, so callers have to treat 0 as no choice.
    QCOMPARE(VyberStrediska(6000), 0);
    QCOMPARE(caption, QStringLiteral("Vyberte středisko"));
    // The pick list's placement was read and saved without an error box.
    QVERIFY(m_zpravy.shown().isEmpty());
}

void TestVyberStrediska::zmenaSkladuHlavnihoOkna()
{
    // As the main window's change of the warehouse asks: from code list 1.
    ciselnik1({5000, 5004});
    // 5004 is the one warehouse on the list, so it returns without a window; no lambda is waiting
    // here to close one.
    QCOMPARE(VyberSkladu(0, true), 5004);
}

QTEST_MAIN(TestVyberStrediska)
#include "tst_vyberstrediska.moc"
