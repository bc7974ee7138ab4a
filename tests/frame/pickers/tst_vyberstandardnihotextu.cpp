/*
 * Checks how notes of type 'T' in the poznamky table become a pick list and how the chosen row
 * becomes a text number. VyberStandardnihoTextu builds the list and passes it to a callback, which
 * answers with a row counted from 1, or 0 for none; without a callback it opens the real
 * TQZ_F_SYS20 window. The database is created once, and init() refills the table before every test
 * and data row.
 */
#include "tests/frame/pickers/SeznamNeukazovat.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberStandardnihoTextu.h"
#include "tests/frame/pickers/ModalniOkno.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The standard-text pick list: what it offers, what it returns, and that it
// stays hidden when there is no standard text.
class TestVyberStandardnihoTextu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void nabidka();
    void vysledek_data();
    void vysledek();
    void bezTextuNicNeukaze();
    void zvolenyVSeznamu();

private:
    // Usable once initTestCase() has connected the database, since it hands out the application's
    // own connection.
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

namespace
{
// A pick list that must not be shown.
} // namespace

void TestVyberStandardnihoTextu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestVyberStandardnihoTextu::init()
{
    // Seeded notes go as well, so the row positions the tests rely on depend on nothing but the
    // rows inserted here.
    Sql::exec(db(), u"delete from poznamky"_s);
    // Out of number order, with a partner's note that is no standard text.
    Sql::exec(db(),
              u"insert into poznamky (typ, kod, obsah) values ('T', 12, ?), ('T', 3, ?), ('P', 5, ?), ('T', 7, ?)"_s,
              {u"#Dodací podmínky#\nZboží zůstává majetkem dodavatele."_s, u"Bez titulku\ndruhý řádek"_s,
               u"#Poznámka partnera#"_s, u"#Přenesená daňová povinnost#\r\nDaň odvede zákazník."_s});
}

void TestVyberStandardnihoTextu::nabidka()
{
    QString volajici;
    QString titulek;
    int start = 0;
    bool lzeZrusit = false;
    // Starts opposite to the expected value, so the check cannot pass unless the callback ran.
    bool nastav = true;
    QStringList popisky;
    QList<QStringList> radky;
    VyberStandardnihoTextu([&](const QString &kdo, SeznamKVyberu &seznam, int startRadek, const QString &t,
                               bool zrusit, bool kod) {
        volajici = kdo;
        titulek = t;
        start = startRadek;
        lzeZrusit = zrusit;
        nastav = kod;
        for (const PoleSeznamu &pole : seznam.pole())
            popisky << pole.popisek;
        // Rows count from 1 up to and including pocetRadku(), the same numbering the callback's
        // answer uses.
        for (int radek = 1; radek <= seznam.pocetRadku(); ++radek)
            radky << QStringList{seznam.hodnota(radek, u"kod"_s), seznam.hodnota(radek, u"obsah"_s)};
        return 0;
    });
    QCOMPARE(titulek, u"Vyberte text"_s);
    QCOMPARE(volajici, u"QZ_F_DATA"_s);
    QCOMPARE(start, 1);
    QVERIFY(lzeZrusit);
    QVERIFY(!nastav);
    QCOMPARE(popisky, (QStringList{u"Kód textu"_s, u"Označení"_s}));
    // Sorted as numbers; as text, 12 would come first. The label is the title without its # marks
    // or, where there is none, the first line; the body is cut off after "\n" as well as "\r\n".
    QCOMPARE(radky, (QList<QStringList>{{u"3"_s, u"Bez titulku"_s},
                                        {u"7"_s, u"Přenesená daňová povinnost"_s},
                                        {u"12"_s, u"Dodací podmínky"_s}}));
}

void TestVyberStandardnihoTextu::vysledek_data()
{
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("cislo");
    QTest::newRow("first row") << 1 << 3;
    // The callback answers with a position, not a code: 3 means the third row, text 12, although a
    // text numbered 3 exists.
    QTest::newRow("last row") << 3 << 12;
    QTest::newRow("left without choosing") << 0 << 0;
}

void TestVyberStandardnihoTextu::vysledek()
{
    QFETCH(int, radek);
    QFETCH(int, cislo);
    QCOMPARE(VyberStandardnihoTextu(
                 [radek](const QString &, SeznamKVyberu &, int, const QString &, bool, bool) { return radek; }),
             cislo);
}

void TestVyberStandardnihoTextu::bezTextuNicNeukaze()
{
    // The partner's note stays, so the table is not empty and the list is empty by type alone. The
    // caller gets 0, the same as when the user leaves without choosing.
    Sql::exec(db(), u"delete from poznamky where typ = 'T'"_s);
    QCOMPARE(VyberStandardnihoTextu(neukazovat), 0);
}

void TestVyberStandardnihoTextu::zvolenyVSeznamu()
{
    naModalnimOkne<TQZ_F_SYS20>([](TQZ_F_SYS20 &okno) {
        // The list opens on row 1, text 3; one step down is row 2, text 7.
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Down);
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
    });
    QCOMPARE(VyberStandardnihoTextu(), 7);
}

QTEST_MAIN(TestVyberStandardnihoTextu)
#include "tst_vyberstandardnihotextu.moc"
