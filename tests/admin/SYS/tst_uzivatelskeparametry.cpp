/*
 * Checks how user parameters are confirmed, checked and saved, first through the plain rule
 * functions with tables of inputs, then through the real window TQZ_F_SYS051 against a database. A
 * value travels in two steps: confirming the detail puts it into the grid row, and only saving
 * writes it to zaklparam. Before each test init() restores the same stored rows, an empty
 * uparametry, fresh scripted messages and a zero count of program ends. Window tests open the form
 * with otevri(), mostly change values with potvrd(), and then read the table back with
 * ulozeneHodnoty() or ulozeno().
 */
#include "tests/support/TestConnection.h"
#include "admin/logic/KatalogParametru.h"
#include "admin/logic/PravidlaParametru.h"
#include "admin/SYS/QZ_U_SYS051.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "services/Opravneni.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>
#include <map>

using namespace Qt::StringLiterals;

namespace
{
const QString ZpravaUkonceni = u"       POZOR! Byly změněny uživatelské parametry.       \n"
                               "Pro bezchybný chod aplikace je nutné její nové spuštění.\n"
                               "                Aplikace bude ukončena.                 "_s;
const QString OtazkaRejstriku =
    u"Byl změněn text zápisu do rejstříku. Má se upravit v uložených fakturách ?"_s;
// The moment nastavParametry() stores, 1 February 2024 at 8:00, in the form the window shows it:
// day, month and hour without leading zeros.
const QString DatumPuvodni = u"1.2.2024 8:00:00"_s;

using Hodnoty = std::map<QString, QString>;


// A complete set of parameters as an installation keeps them.
Hodnoty zakladniHodnoty()
{
    // Tests depend on what is absent as well as on what is here: DRC serves as the key without a
    // value, and NABIDKA as the key that a save adds. ICO, NAZEV1 and MESTO must be filled, or an
    // ordinary save is refused.
    return {{u"OBDOBI"_s, u"202403"_s},      {u"ICO"_s, u"12345678"_s},
            {u"NAZEV1"_s, u"Pila Horní"_s},  {u"MESTO"_s, u"Horní Ves"_s},
            {u"CISFA"_s, u"10"_s},           {u"WWW"_s, u"www.pila.cz"_s},
            {u"EMAIL"_s, u"pila@pila.cz"_s}, {u"REJSTRIK"_s, u"KS Brno C 1"_s},
            {u"UEPREVOD"_s, u"UEHOL"_s}};
}

// zaklparam holding exactly these values, confirmed by "puvodni" on DatumPuvodni.
void nastavParametry(const Hodnoty &hodnoty)
{
    // The table is emptied first, so that a later comparison with ulozeneHodnoty() covers the
    // whole table and not just the keys written here.
    Sql::exec(db(), u"delete from zaklparam"_s);
    // Every key must exist in the catalogue, because the entry found by ParametrZKatalogu() is
    // dereferenced without a test. The order number and the description come from there as well,
    // the latter cut to 30 characters.
    for (const auto &[kod, hodnota] : hodnoty)
        Sql::exec(
            db(),
            u"insert into zaklparam (kod, poradi, hodnota, popis, datum, uziv) values (?, ?, ?, ?, ?, ?)"_s,
            {kod, PoradiParametru(kod), hodnota, ParametrZKatalogu(kod)->popis.left(30),
             TQZ_F_DATA::instance().dialect().dateTimeValue(QDateTime(QDate(2024, 2, 1), QTime(8, 0))),
             u"puvodni"_s});
}

// The stored rows: key to value.
Hodnoty ulozeneHodnoty()
{
    // The map sorts by key, so comparing two sets doesn't depend on the order in which the
    // database returns the rows.
    Hodnoty hodnoty;
    QSqlQuery dotaz = Sql::exec(db(), u"select kod, hodnota from zaklparam"_s);
    while (dotaz.next())
        hodnoty[dotaz.value(0).toString()] = dotaz.value(1).toString();
    return hodnoty;
}

QString ulozeno(const QString &kod, const QString &sloupec = u"hodnota"_s)
{
    // A column name can't be a bound value, so sloupec is pasted into the statement and must be
    // the name of a column of zaklparam; the key is bound.
    return Sql::value(db(), u"select "_s + sloupec + u" from zaklparam where kod = ?"_s, {kod}).toString();
}

int radekKlice(const TQZ_F_SYS051 &okno, const QString &kod)
{
    // Gives the position in radky(), which is also the row in MD_param. OBDOBI has its own field
    // instead of a row, so it isn't found and gives -1.
    for (size_t i = 0; i < okno.radky().size(); ++i)
        if (okno.radky()[i].kod == kod)
            return static_cast<int>(i);
    return -1;
}

void nastavRadek(TQZ_F_SYS051 &okno, const QString &kod)
{
    okno.G_Param->setCurrentIndex(okno.MD_param->index(radekKlice(okno, kod), 0));
}

// Types the value into the key's detail and confirms it; false when refused.
bool potvrd(TQZ_F_SYS051 &okno, const QString &kod, const QString &hodnota)
{
    // The row has to be current before the edit starts, since the detail box edits the current
    // row.
    nastavRadek(okno, kod);
    okno.Act_Oprava->trigger();
    // Triggering a disabled action does nothing, so a user without the right to change is still
    // browsing here and the function gives up before touching the field.
    if (okno.rezim() != TQZ_F_SYS051::Rezim::Oprava)
        return false;
    okno.E_Hodnota->setText(hodnota);
    okno.Act_Potvrzeni->trigger();
    // An accepted value returns the window to browsing with no error in the status bar. A refused
    // one leaves it in Oprava with the message, so a test can go on from there and correct the
    // text.
    return okno.rezim() == TQZ_F_SYS051::Rezim::Prohlizeni && !okno.StatusBar->JeChyba();
}

std::unique_ptr<TQZ_F_SYS051> otevri()
{
    // Returns null when Zobrazeni() refuses or the window doesn't become active, so each caller
    // checks the pointer first. Waiting for activation matters because many tests check hasFocus()
    // or move the focus, which works only in an active window. The caller owns the window, and it
    // is destroyed when the test returns, even after a failed check.
    auto okno = std::make_unique<TQZ_F_SYS051>();
    if (!okno->Zobrazeni())
        return nullptr;
    okno->show();
    if (!QTest::qWaitForWindowActive(okno.get()))
        return nullptr;
    return okno;
}

// A user whose one group grants these rights ("PA" and the like) on the two keys.
void uzivatelSPravy(const QString &uzivatel, const QString &pravaParametru, const QString &pravaObdobi)
{
    std::vector<std::pair<QString, QString>> prava;
    // Empty letters leave the key out altogether instead of granting it with nothing. For example
    // "PA" and an empty string give a single pair, SYS05 with "PA".
    for (const auto &[program, pismena] : {std::pair{u"SYS05"_s, pravaParametru}, {u"SYS05-OBDOBI"_s, pravaObdobi}})
        if (!pismena.isEmpty())
            prava.emplace_back(program, pismena);
    dejUzivateliPrava(uzivatel, prava);
}

std::vector<RadekParametru> radkyKatalogu(const Hodnoty &hodnoty)
{
    // Builds the rows as ZkontrolujUlozeni() takes them. The loop starts at 1 because entry 0 is
    // OBDOBI, which is passed separately. Catalogue entry 13 (CISFA) thus gets poradi 14 and lands
    // at index 12 of the result. Keys missing from hodnoty still get a row, with an empty value.
    std::vector<RadekParametru> radky;
    for (size_t i = 1; i < KatalogParametru().size(); ++i) {
        RadekParametru radek;
        radek.kod = KatalogParametru()[i].kod;
        radek.poradi = static_cast<int>(i) + 1;
        const auto hodnota = hodnoty.find(radek.kod);
        if (hodnota != hodnoty.end())
            radek.hodnota = hodnota->second;
        radky.push_back(radek);
    }
    return radky;
}
} // namespace

class TestUzivatelskeParametry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void katalog();
    void potvrzeni_data();
    void potvrzeni();
    void kontrolaUlozeni_data();
    void kontrolaUlozeni();

    void oknoUkazujeUlozeneHodnoty();
    void vymazanaHodnotaOdstraniRadek();
    void novaDatabazeSeUlozi();
    void naplneniZUparametru();
    void hodnotyJinychRelaciPrezijiUlozeni();
    void odmitnutaHodnotaZustaneVDetailu();
    void zmenaRejstriku_data();
    void zmenaRejstriku();
    void delkaHodnoty_data();
    void delkaHodnoty();
    void ovladaniPodlePrav_data();
    void ovladaniPodlePrav();
    void bezPravaProhlizeni();
    void zmenaObdobi();
    void zmenaObdobiZrusena();
    void vyberZCiselniku_data();
    void vyberZCiselniku();
    void zpetAZavreni();
    void neuspesneUlozeniSeOdvola();
    void zamcenaTabulka();
    void nastaveniOknaPriUkonceni();

private:
    TestDatabase m_database;
    std::unique_ptr<ScriptedMessages> m_zpravy;
    // Number of times the program was asked to end; init() registers the callback that raises it.
    int m_konce = 0;
};

void TestUzivatelskeParametry::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Two invoices that differ in znak: number 500 counts as taken, while 501, marked '!', is
    // cancelled and its number may be used again. The codes 0800 and 31 below are the existing
    // bank and stock account for potvrzeni_data().
    Sql::exec(db(), u"insert into faktury (cisfa, dodlist, znak) values (500, 1, '')"_s);
    Sql::exec(db(), u"insert into faktury (cisfa, dodlist, znak) values (501, 2, '!')"_s);
    Sql::exec(db(), u"insert into cis07 (kod, obsah) values ('0800', 'Česká spořitelna')"_s);
    Sql::exec(db(), u"insert into cis04 (kod, obsah) values (31, 'Materiál')"_s);
}

void TestUzivatelskeParametry::init()
{
    prihlas(u"spravce"_s, true);
    nastavParametry(zakladniHodnoty());
    // Opening the window over an empty zaklparam copies a row found in uparametry, so a leftover
    // row here would fill the table in novaDatabazeSeUlozi().
    Sql::exec(db(), u"delete from uparametry"_s);
    // A new object for each test, so shown() starts empty and the message counts are absolute.
    m_zpravy = std::make_unique<ScriptedMessages>();
    m_konce = 0;
    // Takes the place of ending the application: a save that would close the program only raises
    // the counter, and the test can go on.
    VstupyFrame::Nabidka::Konec.registruj([this] { ++m_konce; });
}

void TestUzivatelskeParametry::cleanup()
{
    // The callback captures this object, so it is removed after each test; init() registers it
    // anew.
    VstupyFrame::Nabidka::Konec.zrus();
    m_zpravy.reset();
}

void TestUzivatelskeParametry::katalog()
{
    const auto &katalog = KatalogParametru();
    QCOMPARE(katalog.size(), size_t(45));
    QCOMPARE(katalog.front().kod, u"OBDOBI"_s);
    QCOMPARE(katalog.back().kod, u"MASKA_SOUB_POL"_s);
    // The key is found whatever its letter case. An unknown key gets 46, one past the 45 entries,
    // so it sorts behind all the known ones.
    QCOMPARE(PoradiParametru(u"cisfa"_s), 14);
    QCOMPARE(PoradiParametru(u"NEZNAMY"_s), 46);
    QCOMPARE(ParametrZKatalogu(u"STREDSKLAD"_s)->popis, u"Číslo střediska = číslo skladu   (Ano/Ne)"_s);
    QCOMPARE(ParametrZKatalogu(u"REJSTRIK"_s)->delka, 150);
}

void TestUzivatelskeParametry::potvrzeni_data()
{
    // The column hodnota is what the value is rewritten to. It is compared only in rows without an
    // error, so in refused rows it merely repeats the input.
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("zadano");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<QString>("chyba");
    const QString chybiDavka = u"Chybí číslo dávky!"_s;
    const QString chybneDatum = u"Chybí číslo dávky, nebo je chybné datum poslední dávky!"_s;
    QTest::newRow("rounding empty") << u"ZAOKROUHLENI"_s << QString() << u"0"_s << QString();
    QTest::newRow("rounding 0") << u"ZAOKROUHLENI"_s << u"0"_s << u"0"_s << QString();
    // Whole numbers from 1 to 49 are represented by their two ends, and both become 100, while 50
    // and 100 stay as typed. Empty input, 0 and text that is no number all give 0 without an
    // error.
    QTest::newRow("rounding 1") << u"ZAOKROUHLENI"_s << u"1"_s << u"100"_s << QString();
    QTest::newRow("rounding 49") << u"ZAOKROUHLENI"_s << u"49"_s << u"100"_s << QString();
    QTest::newRow("rounding 50") << u"ZAOKROUHLENI"_s << u"50"_s << u"50"_s << QString();
    QTest::newRow("rounding 100") << u"ZAOKROUHLENI"_s << u"100"_s << u"100"_s << QString();
    QTest::newRow("rounding abc") << u"ZAOKROUHLENI"_s << u"abc"_s << u"0"_s << QString();
    // Any letter case of S is accepted and stored as a capital; an unknown letter or nothing falls
    // back to C without a message.
    QTest::newRow("offer s") << u"NABIDKA"_s << u"s"_s << u"S"_s << QString();
    QTest::newRow("offer x") << u"NABIDKA"_s << u"x"_s << u"C"_s << QString();
    QTest::newRow("offer empty") << u"NABIDKA"_s << QString() << u"C"_s << QString();
    // The batch is rewritten to one form: prefix in capitals, batch number padded to three digits,
    // date without leading zeros. So "uekor 7 5.3.2018" becomes "UEKOR 007 5.3.2018", and the two
    // rows below show a missing blank and a date with zeros.
    QTest::newRow("batch padded") << u"UEPREVOD"_s << u"uekor 7 5.3.2018"_s << u"UEKOR 007 5.3.2018"_s
                                  << QString();
    QTest::newRow("batch without blank")
        << u"UEPREVOD"_s << u"UEKOR3 9.9.2021"_s << u"UEKOR 003 9.9.2021"_s << QString();
    QTest::newRow("batch date written short")
        << u"UEPREVOD"_s << u"darer 12 01.02.2022"_s << u"DARER 012 1.2.2022"_s << QString();
    // A prefix with nothing behind it has a message of its own. Once something follows, an
    // impossible date, a four-digit batch and a missing date all share the other message.
    QTest::newRow("prefix alone") << u"UEPREVOD"_s << u"UEKOR"_s << u"UEKOR"_s << chybiDavka;
    QTest::newRow("no such date") << u"UEPREVOD"_s << u"UEKOR 12 31.2.2018"_s << u"UEKOR 12 31.2.2018"_s
                                  << chybneDatum;
    QTest::newRow("batch of four digits")
        << u"UEPREVOD"_s << u"Darer 4567 3.3.2021"_s << u"Darer 4567 3.3.2021"_s << chybneDatum;
    QTest::newRow("batch without date") << u"UEPREVOD"_s << u"UEKOR 5"_s << u"UEKOR 5"_s << chybneDatum;
    // UEHOL is not held to the form of prefix, batch and date, so it passes unchanged.
    QTest::newRow("other transfer as typed") << u"UEPREVOD"_s << u"UEHOL"_s << u"UEHOL"_s << QString();
    QTest::newRow("invoice number stored")
        << u"CISFA"_s << u"500"_s << u"500"_s << u"Zadané číslo již existuje!"_s;
    QTest::newRow("invoice number cancelled") << u"CISFA"_s << u"501"_s << u"501"_s << QString();
    // Blanks are dropped inside the number as well as around it: " 5 02 " is read as 502, which no
    // stored invoice has.
    QTest::newRow("invoice number cleaned") << u"CISFA"_s << u" 5 02 "_s << u"502"_s << QString();
    QTest::newRow("invoice number not whole")
        << u"CISFA"_s << u"1,5"_s << u"1,5"_s << u"„1,5“ není platné celé číslo."_s;
    QTest::newRow("bank known") << u"BANKA"_s << u"0800"_s << u"0800"_s << QString();
    QTest::newRow("bank unknown") << u"BANKA"_s << u"0100"_s << u"0100"_s << u"Zadejte existující banku!"_s;
    QTest::newRow("stock account known") << u"UCET_ZASOB"_s << u"31"_s << u"31"_s << QString();
    QTest::newRow("stock account unknown")
        << u"UCET_ZASOB"_s << u"32"_s << u"32"_s << u"Zadejte existující účet zásob!"_s;
    // Keys without a rule keep even the blanks around the value.
    QTest::newRow("other key as typed") << u"WWW"_s << u" www.pila.cz "_s << u" www.pila.cz "_s << QString();
}

void TestUzivatelskeParametry::potvrzeni()
{
    QFETCH(QString, kod);
    QFETCH(QString, zadano);
    QFETCH(QString, hodnota);
    QFETCH(QString, chyba);
    const PotvrzeniParametru potvrzeni = PotvrzeniHodnoty(kod, zadano);
    QCOMPARE(potvrzeni.chyba, chyba);
    QCOMPARE(bool(potvrzeni), chyba.isEmpty());
    // Only an accepted value has a result worth comparing; for a refused one the message and the
    // false conversion to bool are the whole outcome.
    if (chyba.isEmpty())
        QCOMPARE(potvrzeni.hodnota, hodnota);
}

void TestUzivatelskeParametry::kontrolaUlozeni_data()
{
    // Each entry of zmeny has the form KEY=value and is laid over zakladniHodnoty(). The period is
    // compared with the stored 202403, and naKlici names the key whose row the window should go
    // to, empty when no row is to blame.
    QTest::addColumn<QStringList>("zmeny");
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<bool>("zmeneno");
    QTest::addColumn<bool>("rezimObdobi");
    QTest::addColumn<bool>("ulozit");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("naKlici");
    const QString zadejte = u"Zadejte položku!"_s;
    const QString pila = u"Je zapnut sklad kulatiny, musí být i Menu-pila!"_s;
    const QString obdobi = u"Zadejte platné období!"_s;
    QTest::newRow("a change saves") << QStringList() << u"202403"_s << true << false << true << QString()
                                    << QString();
    QTest::newRow("no change saves nothing")
        << QStringList() << u"202403"_s << false << false << false << QString() << QString();
    QTest::newRow("company number empty")
        << QStringList{u"ICO="_s} << u"202403"_s << true << false << false << zadejte << u"ICO"_s;
    // Three blanks count as an empty name, so a required value can't be satisfied with spaces.
    QTest::newRow("name of blanks") << QStringList{u"NAZEV1=   "_s} << u"202403"_s << true << false << false
                                    << zadejte << u"NAZEV1"_s;
    QTest::newRow("town empty") << QStringList{u"MESTO="_s} << u"202403"_s << true << false << false
                                << zadejte << u"MESTO"_s;
    // The list names MESTO first, but the rows are checked in catalogue order, so ICO is reported.
    QTest::newRow("first empty row wins") << QStringList{u"MESTO="_s, u"ICO="_s} << u"202403"_s << true
                                          << false << false << zadejte << u"ICO"_s;
    // The message leads to MENU_PILA, the row that has to be filled in, not to SKLAD_KUL, which
    // caused the conflict.
    QTest::newRow("log stock without sawmill menu")
        << QStringList{u"SKLAD_KUL=Ano"_s} << u"202403"_s << true << false << false << pila << u"MENU_PILA"_s;
    // Letter case is ignored in both values, and "ANO porez" counts as switched on although more
    // text follows.
    QTest::newRow("log stock with sawmill menu")
        << QStringList{u"SKLAD_KUL=ano"_s, u"MENU_PILA=ANO porez"_s} << u"202403"_s << true << false << true
        << QString() << QString();
    QTest::newRow("sawmill menu alone")
        << QStringList{u"MENU_PILA=ano"_s} << u"202403"_s << true << false << true << QString() << QString();
    // The same rows would be refused twice over in an ordinary save; in period mode only the
    // period is judged.
    QTest::newRow("period mode skips the rows") << QStringList{u"ICO="_s, u"SKLAD_KUL=ano"_s} << u"202404"_s
                                                << true << true << true << QString() << QString();
    // Here zmeneno is false, and the difference between 202403 and 202404 alone is enough to save.
    QTest::newRow("period changed is a change")
        << QStringList() << u"202404"_s << false << false << true << QString() << QString();
    // A period is a four-digit year followed by a month, so 202413 fails on the month, 20244 on
    // its length, and an empty one is refused too. None of these points to a row, because the
    // period isn't in the grid.
    QTest::newRow("month 13") << QStringList() << u"202413"_s << true << true << false << obdobi << QString();
    QTest::newRow("five digits") << QStringList() << u"20244"_s << true << true << false << obdobi
                                 << QString();
    QTest::newRow("period emptied") << QStringList() << QString() << true << true << false << obdobi
                                    << QString();
}

void TestUzivatelskeParametry::kontrolaUlozeni()
{
    QFETCH(QStringList, zmeny);
    QFETCH(QString, obdobi);
    QFETCH(bool, zmeneno);
    QFETCH(bool, rezimObdobi);
    QFETCH(bool, ulozit);
    QFETCH(QString, chyba);
    QFETCH(QString, naKlici);
    Hodnoty hodnoty = zakladniHodnoty();
    // The text is split at the first equals sign only, so a value could itself contain one. "ICO="
    // gives the key ICO with an empty value, which replaces the stored 12345678.
    for (const QString &zmena : zmeny)
        hodnoty[zmena.section(u'=', 0, 0)] = zmena.section(u'=', 1);
    const std::vector<RadekParametru> radky = radkyKatalogu(hodnoty);
    const KontrolaUlozeni kontrola = ZkontrolujUlozeni(u"202403"_s, obdobi, zmeneno, rezimObdobi, radky);
    QCOMPARE(kontrola.ulozit, ulozit);
    QCOMPARE(kontrola.chyba, chyba);
    // Order numbers start at 1 and the rows leave out OBDOBI, hence the 2: a key with order number
    // 14 stands in row 12. Without a key the expected row is -1.
    QCOMPARE(kontrola.radek, naKlici.isEmpty() ? -1 : PoradiParametru(naKlici) - 2);
}

void TestUzivatelskeParametry::oknoUkazujeUlozeneHodnoty()
{
    auto okno = otevri();
    QVERIFY(okno);
    QCOMPARE(okno->E_Obdobi->text(), u"202403"_s);
    // The catalogue has 45 entries; OBDOBI is shown in E_Obdobi, which leaves 44 rows.
    QCOMPARE(okno->MD_param->rowCount(), 44);
    QCOMPARE(okno->MD_param->headerData(0, Qt::Horizontal).toString(), u"Parametr"_s);
    QCOMPARE(okno->MD_param->headerData(1, Qt::Horizontal).toString(), u"Hodnota"_s);
    // The grid stands on the first row, whose detail is shown.
    QCOMPARE(okno->G_Param->currentIndex().row(), 0);
    QCOMPARE(okno->L_nazDetailu->text(), u"IČ"_s);
    QCOMPARE(okno->E_Hodnota->text(), u"12345678"_s);
    QCOMPARE(okno->E_Uziv->text(), u"puvodni"_s);
    QCOMPARE(okno->E_Datum->text(), DatumPuvodni);
    QVERIFY(okno->G_Param->hasFocus());
    // The trailing blank belongs to the title while browsing and is compared exactly; in an edit
    // the words "- oprava" follow it.
    QCOMPARE(okno->windowTitle(), u"Uživatelské parametry "_s);
    QVERIFY(!okno->Act_Uloz->isEnabled());
    // A key without a value shows no date and no user.
    nastavRadek(*okno, u"DRC"_s);
    QCOMPARE(okno->E_Hodnota->text(), QString());
    QCOMPARE(okno->E_Datum->text(), QString());
    QCOMPARE(okno->E_Uziv->text(), QString());
    // MENA_AKT has no stored row here, so its label can't come from the popis column. It is also
    // longer than the 30 characters kept there.
    QCOMPARE(okno->MD_param->item(radekKlice(*okno, u"MENA_AKT"_s), 0)->text(),
             u"Aktuální měna(CZK, nebo EUR). CZK je implicitní"_s);
}

void TestUzivatelskeParametry::vymazanaHodnotaOdstraniRadek()
{
    auto okno = otevri();
    QVERIFY(okno);
    // Confirming an empty value is allowed for EMAIL, and the save then removes the row rather
    // than storing an empty text.
    QVERIFY(potvrd(*okno, u"EMAIL"_s, QString()));
    QVERIFY(potvrd(*okno, u"NABIDKA"_s, u"s"_s));
    QCOMPARE(okno->MD_param->item(radekKlice(*okno, u"NABIDKA"_s), 1)->text(), u"S"_s);
    QVERIFY(okno->Act_Uloz->isEnabled());
    QTest::keyClick(okno->G_Param, Qt::Key_F2);
    QVERIFY(!okno->isVisible());

    // The expected table is the starting set with exactly the two confirmed keys changed, which
    // also proves that no other row was lost or added.
    Hodnoty ocekavane = zakladniHodnoty();
    ocekavane.erase(u"EMAIL"_s);
    ocekavane[u"NABIDKA"_s] = u"S"_s;
    QCOMPARE(ulozeneHodnoty(), ocekavane);
    QCOMPARE(ulozeno(u"NABIDKA"_s, u"uziv"_s), u"spravce"_s);
    QCOMPARE(ulozeno(u"NABIDKA"_s, u"poradi"_s), u"19"_s);
    QCOMPARE(ulozeno(u"NABIDKA"_s, u"popis"_s), u"Nabídka C(eník) S(klad)"_s);
    // Descriptions are stored cut to 30 characters.
    QCOMPARE(ulozeno(u"REJSTRIK"_s, u"popis"_s), u"Zápis v obch. rejstříku"_s);
    // The save ends the program after its notice.
    QCOMPARE(m_konce, 1);
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().first().caption, u"Upozornění"_s);
    QCOMPARE(m_zpravy->shown().first().text, ZpravaUkonceni);
}

// A table without any row is configured like any other: the lock decides,
// not the rows it finds.
void TestUzivatelskeParametry::novaDatabazeSeUlozi()
{
    // init() has already emptied uparametry, so there is nothing to copy either and the window
    // opens with all the values blank.
    Sql::exec(db(), u"delete from zaklparam"_s);
    auto okno = otevri();
    QVERIFY(okno);
    QCOMPARE(okno->E_Obdobi->text(), QString());
    QCOMPARE(okno->E_Hodnota->text(), QString());
    // The empty period field stays empty when the focus passes it.
    okno->E_Obdobi->setFocus();
    okno->G_Param->setFocus();
    QCOMPARE(okno->E_Obdobi->text(), QString());
    // Only ICO is filled before the first save, so the check stops at NAZEV1 and moves the grid
    // there. MESTO is empty too but comes later in the order.
    QVERIFY(potvrd(*okno, u"ICO"_s, u"87654321"_s));
    okno->Act_Uloz->trigger();
    QCOMPARE(okno->StatusBar->TextChyba(), u"Zadejte položku!"_s);
    QCOMPARE(okno->G_Param->currentIndex().row(), radekKlice(*okno, u"NAZEV1"_s));
    QVERIFY(potvrd(*okno, u"NAZEV1"_s, u"Nová firma"_s));
    QVERIFY(potvrd(*okno, u"MESTO"_s, u"Brno"_s));
    okno->Act_Uloz->trigger();
    QVERIFY(!okno->isVisible());
    // The period was never entered, and the save still passes: an empty period is refused only in
    // period mode. It gets no row, like the other empty values.
    QCOMPARE(ulozeneHodnoty(),
             (Hodnoty{{u"ICO"_s, u"87654321"_s}, {u"NAZEV1"_s, u"Nová firma"_s}, {u"MESTO"_s, u"Brno"_s}}));
    QCOMPARE(m_konce, 1);
}

void TestUzivatelskeParametry::naplneniZUparametru()
{
    // An empty zaklparam makes the window take its values from uparametry, which keeps all the
    // parameters in the columns of one row.
    Sql::exec(db(), u"delete from zaklparam"_s);
    Sql::exec(
        db(),
        u"insert into uparametry (ico, nazev1, mesto, www, obdobi, cisfa, ucet_zasob, nabidka, datum, uziv) "
        "values (11223344, 'Stará firma', 'Jihlava', '', 202312, 77, 31, 'S', ?, 'archiv')"_s,
        {TQZ_F_DATA::instance().dialect().dateTimeValue(QDateTime(QDate(2023, 12, 5), QTime(9, 30)))});
    auto okno = otevri();
    QVERIFY(okno);
    // Each filled column becomes a row of its own, with numbers turned into text. The empty www
    // and the columns not named in the insert leave no row.
    QCOMPARE(ulozeneHodnoty(), (Hodnoty{{u"ICO"_s, u"11223344"_s},
                                        {u"NAZEV1"_s, u"Stará firma"_s},
                                        {u"MESTO"_s, u"Jihlava"_s},
                                        {u"OBDOBI"_s, u"202312"_s},
                                        {u"CISFA"_s, u"77"_s},
                                        {u"UCET_ZASOB"_s, u"31"_s},
                                        {u"NABIDKA"_s, u"S"_s}}));
    // The order number and the description are taken from the catalogue, while the user, and the
    // date checked below, are carried over from the old row.
    QCOMPARE(ulozeno(u"CISFA"_s, u"poradi"_s), u"14"_s);
    QCOMPARE(ulozeno(u"MESTO"_s, u"popis"_s), u"Místo"_s);
    QCOMPARE(ulozeno(u"MESTO"_s, u"uziv"_s), u"archiv"_s);
    QCOMPARE(okno->E_Obdobi->text(), u"202312"_s);
    QCOMPARE(okno->E_Datum->text(), u"5.12.2023 9:30:00"_s);
    // Opening only copies, so the old row is still there. The first save below removes it, and the
    // copied values that nobody confirmed, such as CISFA, stay in zaklparam.
    QCOMPARE(Sql::value(db(), u"select count(*) from uparametry"_s).toInt(), 1);

    QVERIFY(potvrd(*okno, u"WWW"_s, u"www.stara.cz"_s));
    okno->Act_Uloz->trigger();
    QVERIFY(!okno->isVisible());
    QCOMPARE(Sql::value(db(), u"select count(*) from uparametry"_s).toInt(), 0);
    QCOMPARE(ulozeno(u"WWW"_s), u"www.stara.cz"_s);
    QCOMPARE(ulozeno(u"CISFA"_s), u"77"_s);
}

// What other sessions write while the window is open (invoicing raises the
// invoice counter, a transfer records its batch) is not undone by a save
// that did not confirm those keys.
void TestUzivatelskeParametry::hodnotyJinychRelaciPrezijiUlozeni()
{
    // The window reads its values here, with CISFA at 10 and UEPREVOD at UEHOL, so from now on it
    // holds older values than the other session is about to write.
    auto okno = otevri();
    QVERIFY(okno);
    {
        // The handle lives in its own block because removeDatabase() may be called only when no
        // QSqlDatabase object for that connection is left.
        QSqlDatabase jina = openDatabase(m_database.settings(), u"jinaRelace"_s);
        Sql::exec(jina, u"update zaklparam set hodnota = '11', uziv = 'fakturace' where kod = 'CISFA'"_s);
        Sql::exec(jina, u"update zaklparam set hodnota = 'UEKOR 004 1.3.2024' where kod = 'UEPREVOD'"_s);
        jina.close();
    }
    QSqlDatabase::removeDatabase(u"jinaRelace"_s);
    QVERIFY(potvrd(*okno, u"WWW"_s, u"www.nova.cz"_s));
    okno->Act_Uloz->trigger();
    QVERIFY(!okno->isVisible());
    QCOMPARE(ulozeno(u"CISFA"_s), u"11"_s);
    // The user is still the other session's, so the save didn't write the row again, not even with
    // the same value.
    QCOMPARE(ulozeno(u"CISFA"_s, u"uziv"_s), u"fakturace"_s);
    QCOMPARE(ulozeno(u"UEPREVOD"_s), u"UEKOR 004 1.3.2024"_s);
    QCOMPARE(ulozeno(u"WWW"_s), u"www.nova.cz"_s);
    QCOMPARE(ulozeno(u"WWW"_s, u"uziv"_s), u"spravce"_s);
    QCOMPARE(ulozeno(u"ICO"_s), u"12345678"_s);
    QCOMPARE(ulozeno(u"OBDOBI"_s), u"202403"_s);
}

void TestUzivatelskeParametry::odmitnutaHodnotaZustaneVDetailu()
{
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(!potvrd(*okno, u"UEPREVOD"_s, u"UEKOR"_s));
    QCOMPARE(okno->StatusBar->TextChyba(), u"Chybí číslo dávky!"_s);
    QCOMPARE(okno->rezim(), TQZ_F_SYS051::Rezim::Oprava);
    QCOMPARE(okno->windowTitle(), u"Uživatelské parametry - oprava"_s);
    QCOMPARE(okno->E_Hodnota->text(), u"UEKOR"_s);
    QVERIFY(okno->E_Hodnota->hasFocus());
    // The refused text stays in the detail box only; the grid row keeps its old value, and since
    // nothing was confirmed, saving stays disabled.
    QCOMPARE(okno->MD_param->item(radekKlice(*okno, u"UEPREVOD"_s), 1)->text(), u"UEHOL"_s);
    QVERIFY(!okno->Act_Uloz->isEnabled());
    // A corrected value is taken, rewritten.
    okno->E_Hodnota->setText(u"uekor 4 1.3.2024"_s);
    okno->Act_Potvrzeni->trigger();
    QCOMPARE(okno->rezim(), TQZ_F_SYS051::Rezim::Prohlizeni);
    // The field shows the rewritten value rather than the typed one, and the user changes at
    // confirmation, before anything is saved.
    QCOMPARE(okno->E_Hodnota->text(), u"UEKOR 004 1.3.2024"_s);
    QCOMPARE(okno->E_Uziv->text(), u"spravce"_s);
    QVERIFY(okno->G_Param->hasFocus());
    QVERIFY(okno->Act_Uloz->isEnabled());
}

void TestUzivatelskeParametry::zmenaRejstriku_data()
{
    QTest::addColumn<bool>("ano");
    QTest::newRow("yes changes the headers") << true;
    QTest::newRow("no keeps them") << false;
}

void TestUzivatelskeParametry::zmenaRejstriku()
{
    QFETCH(bool, ano);
    // The new text contains apostrophes and a comma, so it also checks that the value reaches both
    // tables intact.
    const QString novy = u"KS Brno C 2, vložka 'A'"_s;
    Sql::exec(db(), u"delete from faktzahlavi"_s);
    // Three invoice headers: one with the old register text, one with a different text and one
    // that already has the new text.
    for (const QVariant &rejstrik : {QVariant(u"KS Brno C 1"_s), QVariant(u"Jiný text"_s), QVariant(novy)})
        Sql::exec(db(), u"insert into faktzahlavi (cisfa, d_rejstrik) values (1, ?)"_s, {rejstrik});
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(potvrd(*okno, u"REJSTRIK"_s, novy));
    // The answer has to be set beforehand, because the question is asked inside the trigger() call
    // below.
    m_zpravy->answer(ano ? QMessageBox::Yes : QMessageBox::No);
    okno->Act_Uloz->trigger();
    QVERIFY(!okno->isVisible());
    QCOMPARE(ulozeno(u"REJSTRIK"_s), novy);
    QCOMPARE(m_zpravy->shown().first().caption, u"Změna rejstříku"_s);
    QCOMPARE(m_zpravy->shown().first().text, OtazkaRejstriku);
    QCOMPARE(m_zpravy->shown().first().defaultButton, QMessageBox::No);
    const int snovym =
        Sql::value(db(), u"select count(*) from faktzahlavi where d_rejstrik = ?"_s, {novy}).toInt();
    // Yes rewrites all the headers, including the one whose text matched neither the old nor the
    // new entry, which makes 3. No leaves just the one inserted with the new text. The parameter
    // itself is saved and the program ends in both cases.
    QCOMPARE(snovym, ano ? 3 : 1);
    QCOMPARE(m_konce, 1);
}

void TestUzivatelskeParametry::delkaHodnoty_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("delka");
    QTest::newRow("company number") << u"ICO"_s << 9;
    QTest::newRow("offer letter") << u"NABIDKA"_s << 1;
    QTest::newRow("register entry") << u"REJSTRIK"_s << 150;
    QTest::newRow("certification") << u"CERTIFIKACE"_s << 150;
}

void TestUzivatelskeParametry::delkaHodnoty()
{
    QFETCH(QString, kod);
    QFETCH(int, delka);
    auto okno = otevri();
    QVERIFY(okno);
    nastavRadek(*okno, kod);
    okno->Act_Oprava->trigger();
    okno->E_Hodnota->clear();
    // Types five characters more than the limit and expects the surplus to be ignored: for ICO 14
    // sevens are typed and 9 remain.
    QTest::keyClicks(okno->E_Hodnota, QString(delka + 5, u'7'));
    QCOMPARE(okno->E_Hodnota->text(), QString(delka, u'7'));
}

void TestUzivatelskeParametry::ovladaniPodlePrav_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<QString>("pravaParametru");
    QTest::addColumn<QString>("pravaObdobi");
    QTest::addColumn<bool>("oprava");
    QTest::addColumn<bool>("obdobi");
    // The right to change the parameters also covers the period, although nothing is granted on
    // SYS05-OBDOBI. The next row shows the reverse doesn't hold: the period right alone leaves the
    // values read-only.
    QTest::newRow("parameters changed") << u"spravce_parametru"_s << u"PA"_s << QString() << true << true;
    QTest::newRow("period only") << u"ucetni"_s << u"P"_s << u"PA"_s << false << true;
    QTest::newRow("view only") << u"host_parametru"_s << u"P"_s << u"P"_s << false << false;
}

void TestUzivatelskeParametry::ovladaniPodlePrav()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, pravaParametru);
    QFETCH(QString, pravaObdobi);
    QFETCH(bool, oprava);
    QFETCH(bool, obdobi);
    // The rights must be stored before the log-in and the log-in must come before the window
    // opens, because the actions are checked as soon as it is shown.
    uzivatelSPravy(uzivatel, pravaParametru, pravaObdobi);
    prihlas(uzivatel, false);
    auto okno = otevri();
    QVERIFY(okno);
    QCOMPARE(okno->Act_Oprava->isEnabled(), oprava);
    QCOMPARE(okno->Act_Obdobi->isEnabled(), obdobi);
    QCOMPARE(okno->B_Obdobi->isEnabled(), obdobi);
    QVERIFY(!okno->Act_Potvrzeni->isEnabled());
    QVERIFY(okno->E_Hodnota->Cteni());
    QVERIFY(okno->E_Obdobi->Cteni());
    // Entering the detail box starts the edit where the right allows it.
    okno->E_Hodnota->setFocus();
    QCOMPARE(okno->rezim() == TQZ_F_SYS051::Rezim::Oprava, oprava);
    QCOMPARE(okno->E_Hodnota->Cteni(), !oprava);
    QCOMPARE(okno->Act_Potvrzeni->isEnabled(), oprava);
    // Leaving it returns to browsing and drops what was typed.
    if (oprava) {
        // The first row is ICO, so dropping the typed 99 brings back 12345678. Only Act_Potvrzeni
        // takes a value over; moving the focus away does not.
        okno->E_Hodnota->setText(u"99"_s);
        okno->G_Param->setFocus();
        QCOMPARE(okno->rezim(), TQZ_F_SYS051::Rezim::Prohlizeni);
        QCOMPARE(okno->E_Hodnota->text(), u"12345678"_s);
        QVERIFY(okno->E_Hodnota->Cteni());
    }
    // F6 does nothing without the right.
    QTest::keyClick(okno->G_Param, Qt::Key_F6);
    // A user with the right is browsing again after the focus left the detail, so F6 has to start
    // a new edit.
    QCOMPARE(okno->rezim() == TQZ_F_SYS051::Rezim::Oprava, oprava);
}

void TestUzivatelskeParametry::bezPravaProhlizeni()
{
    prihlas(u"host"_s, false);
    TQZ_F_SYS051 okno;
    // The refusal is expected from ZaklparamSpustit(), the entry that reports the missing right,
    // so the window isn't opened through otevri().
    okno.ZaklparamSpustit();
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().first().text, ZakazVstupu);
    QVERIFY(!okno.isVisible());
}

void TestUzivatelskeParametry::zmenaObdobi()
{
    nastavParametry({{u"OBDOBI"_s, u"202403"_s}, {u"CISFA"_s, u"10"_s}});
    auto okno = otevri();
    QVERIFY(okno);
    m_zpravy->answer(QMessageBox::Ok);
    QTest::keyClick(okno->G_Param, Qt::Key_F7);
    QCOMPARE(m_zpravy->shown().size(), 1);
    // Kept as a copy, so these checks don't depend on the list of messages that m_zpravy goes on
    // filling.
    const ZpravaOkna varovani = m_zpravy->shown().first();
    QCOMPARE(varovani.caption, u"Důležité upozornění:"_s);
    QCOMPARE(varovani.text,
             u"Chystáte se změnit období. Přesvědčili jste se, že v síti není přihlášen jiný uživatel ?"_s);
    QCOMPARE(varovani.icon, QMessageBox::Warning);
    QCOMPARE(varovani.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // Period mode locks the grid and opens only the period field. Saving is enabled at once,
    // before the period differs, and the check of the period happens on F2.
    QCOMPARE(okno->rezim(), TQZ_F_SYS051::Rezim::Obdobi);
    QVERIFY(!okno->G_Param->isEnabled());
    QVERIFY(!okno->E_Obdobi->Cteni());
    QVERIFY(okno->E_Obdobi->hasFocus());
    QVERIFY(okno->Act_Uloz->isEnabled());
    QVERIFY(!okno->Act_Oprava->isEnabled());

    // Month 13 is refused by the save: the window stays open and the stored period is still
    // 202403.
    okno->E_Obdobi->setText(u"202413"_s);
    QTest::keyClick(okno->E_Obdobi, Qt::Key_F2);
    QCOMPARE(okno->StatusBar->TextChyba(), u"Zadejte platné období!"_s);
    QVERIFY(okno->isVisible());
    QCOMPARE(ulozeno(u"OBDOBI"_s), u"202403"_s);

    // The rows are not checked: ICO, NAZEV1 and MESTO are empty.
    okno->E_Obdobi->setText(u"202404"_s);
    QTest::keyClick(okno->E_Obdobi, Qt::Key_F2);
    QVERIFY(!okno->isVisible());
    // Only OBDOBI has changed; the three empty required values were neither demanded nor written
    // as rows.
    QCOMPARE(ulozeneHodnoty(), (Hodnoty{{u"OBDOBI"_s, u"202404"_s}, {u"CISFA"_s, u"10"_s}}));
    QCOMPARE(ulozeno(u"OBDOBI"_s, u"poradi"_s), u"1"_s);
    QCOMPARE(ulozeno(u"OBDOBI"_s, u"popis"_s), u"Účetní období"_s);
    QCOMPARE(m_konce, 1);
}

void TestUzivatelskeParametry::zmenaObdobiZrusena()
{
    auto okno = otevri();
    QVERIFY(okno);
    m_zpravy->answer(QMessageBox::Cancel);
    okno->Act_Obdobi->trigger();
    // After Cancel the window is back in browsing exactly as before the question: period
    // read-only, grid usable, nothing to save.
    QCOMPARE(okno->rezim(), TQZ_F_SYS051::Rezim::Prohlizeni);
    QVERIFY(okno->E_Obdobi->Cteni());
    QVERIFY(okno->G_Param->isEnabled());
    QVERIFY(okno->B_Zpet->hasFocus());
    QVERIFY(!okno->Act_Uloz->isEnabled());
    // Nothing changed: leaving asks nothing and ends nothing.
    okno->Act_Zpet->trigger();
    QVERIFY(!okno->isVisible());
    // The single message is the warning that was cancelled; leaving added none.
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_konce, 0);
}

void TestUzivatelskeParametry::vyberZCiselniku_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("ciselnik");
    // The numbers are those of the lookup lists, 7 for cis07 and 4 for cis04. Zero means that F1
    // must open nothing for the key.
    QTest::newRow("bank") << u"BANKA"_s << 7;
    QTest::newRow("stock account") << u"UCET_ZASOB"_s << 4;
    QTest::newRow("free value") << u"WWW"_s << 0;
}

void TestUzivatelskeParametry::vyberZCiselniku()
{
    QFETCH(QString, kod);
    QFETCH(int, ciselnik);
    int otevreno = 0;
    QString predano;
    // Records which list was asked for and with what value, and always picks "31". It refers to
    // local variables of this function, so it has to be unregistered before they go out of scope.
    VstupyFrame::Vybery::Ciselnik.registruj([&](int seznam, const QString &hodnota) {
        otevreno = seznam;
        predano = hodnota;
        return u"31"_s;
    });
    auto okno = otevri();
    QVERIFY(okno);
    nastavRadek(*okno, kod);
    // Read-only while browsing: the lookup opens, the field keeps its value.
    const QString puvodni = okno->E_Hodnota->text();
    // The lookup reacts to the release of F1, not to the press, so keyRelease() is sent on its
    // own.
    QTest::keyRelease(okno->E_Hodnota, Qt::Key_F1);
    QCOMPARE(otevreno, ciselnik);
    QCOMPARE(okno->E_Hodnota->text(), puvodni);
    // Cleared so that the check after the second F1 can't pass on the number left by the first.
    otevreno = 0;
    okno->Act_Oprava->trigger();
    okno->E_Hodnota->setText(u"3"_s);
    QTest::keyRelease(okno->E_Hodnota, Qt::Key_F1);
    VstupyFrame::Vybery::Ciselnik.zrus();
    QCOMPARE(otevreno, ciselnik);
    // In an edit the picked code replaces the typed "3", and that "3" was handed to the list as
    // its starting value. For WWW no list opens, so the typed text stays.
    QCOMPARE(okno->E_Hodnota->text(), ciselnik ? u"31"_s : u"3"_s);
    if (ciselnik)
        QCOMPARE(predano, u"3"_s);
}

void TestUzivatelskeParametry::zpetAZavreni()
{
    auto okno = otevri();
    QVERIFY(okno);
    // Esc in the edit drops it and stays.
    nastavRadek(*okno, u"WWW"_s);
    okno->Act_Oprava->trigger();
    okno->E_Hodnota->setText(u"www.jina.cz"_s);
    // Escape acts on the innermost state first: in an edit it only drops the typed text, and it
    // takes a second one, while browsing, to leave the window.
    QTest::keyClick(okno->E_Hodnota, Qt::Key_Escape);
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->rezim(), TQZ_F_SYS051::Rezim::Prohlizeni);
    QCOMPARE(okno->E_Hodnota->text(), u"www.pila.cz"_s);
    QVERIFY(okno->G_Param->hasFocus());
    QVERIFY(m_zpravy->shown().isEmpty());

    // After a confirmed change closing asks; No keeps the window.
    QVERIFY(potvrd(*okno, u"WWW"_s, u"www.jina.cz"_s));
    m_zpravy->answer(QMessageBox::No);
    QTest::keyClick(okno->G_Param, Qt::Key_Escape);
    QVERIFY(okno->isVisible());
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().first().text, OtazkaZmeny);
    m_zpravy->answer(QMessageBox::Yes);
    okno->close();
    QVERIFY(!okno->isVisible());
    QCOMPARE(ulozeno(u"WWW"_s), u"www.pila.cz"_s);
    QCOMPARE(m_konce, 0);
}

// A save that fails leaves the parameters as they were and the window open
// with what was typed.
void TestUzivatelskeParametry::neuspesneUlozeniSeOdvola()
{
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(potvrd(*okno, u"WWW"_s, u"www.nova.cz"_s));
    // The old one-row table is emptied last: without it the rewrite fails.
    Sql::exec(db(), u"alter table uparametry rename to uparametry_jinde"_s);
    okno->Act_Uloz->trigger();
    // The table gets its name back before any check, since a failing check returns at once and the
    // following tests need the table.
    Sql::exec(db(), u"alter table uparametry_jinde rename to uparametry"_s);
    QVERIFY(okno->isVisible());
    QCOMPARE(m_zpravy->shown().size(), 1);
    QVERIFY(m_zpravy->shown().first().text.contains(u"Chyba číslo: ERR4603"_s));
    // By the time the last step fails, the other rows have been written, so finding the starting
    // set again proves that the whole save was rolled back. The grid still has the confirmed
    // value, which is why the second try needs no retyping.
    QCOMPARE(ulozeneHodnoty(), zakladniHodnoty());
    QCOMPARE(okno->MD_param->item(radekKlice(*okno, u"WWW"_s), 1)->text(), u"www.nova.cz"_s);
    QCOMPARE(m_konce, 0);
    // The next try goes through.
    okno->Act_Uloz->trigger();
    QVERIFY(!okno->isVisible());
    QCOMPARE(ulozeno(u"WWW"_s), u"www.nova.cz"_s);
}

void TestUzivatelskeParametry::zamcenaTabulka()
{
    // The test needs a second connection that holds a row lock with "for update", so it runs only
    // when PostgreSQL is requested.
    if (!TestDatabase::postgresRequested())
        QSKIP("one process owns an SQLite database");
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(potvrd(*okno, u"WWW"_s, u"www.nova.cz"_s));
    {
        QSqlDatabase jina = openDatabase(m_database.settings(), u"drziteleZamku"_s);
        // The lock lasts as long as this transaction, so it is held during the whole save and
        // released by the rollback below. The locked row is CISFA, a key the save doesn't change:
        // one locked row is enough to refuse it.
        QVERIFY(jina.transaction());
        QVERIFY(Sql::exists(jina, u"select hodnota from zaklparam where kod = 'CISFA' for update"_s));
        // A save that waited for the row would give up after this and fail otherwise.
        Sql::exec(db(), u"set lock_timeout = 5000"_s);
        QElapsedTimer cas;
        cas.start();
        okno->Act_Uloz->trigger();
        const qint64 cekani = cas.elapsed();
        Sql::exec(db(), u"reset lock_timeout"_s);
        // A save that waits would need the full 5000 ms of the lock timeout, so 3000 ms separates
        // it clearly from one that is refused at once.
        QVERIFY2(cekani < 3000, "the save waited for the lock");
        QVERIFY(jina.rollback());
        jina.close();
    }
    QSqlDatabase::removeDatabase(u"drziteleZamku"_s);
    QVERIFY(okno->isVisible());
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().first().text, ZamcenaVeta);
    QCOMPARE(ulozeneHodnoty(), zakladniHodnoty());
    QCOMPARE(m_konce, 0);
    // The refused save must also close its own transaction, because the same connection serves the
    // tests that follow.
    QVERIFY(!isInTransaction(db()));
}

void TestUzivatelskeParametry::nastaveniOknaPriUkonceni()
{
    // Removes sizes stored earlier, so the width read below can only come from this test.
    Sql::exec(db(), u"delete from cis90 where prog = 'SYS051'"_s);
    {
        TQZ_F_SYS051 okno;
        okno.resize(640, 480);
        // Creating the window registers this function, which writes the window's settings. The
        // test calls it directly to check what is written without ending the program.
        const auto &zapis = VstupyFrame::ZapisNastaveni::SYS051.funkce();
        QVERIFY(zapis);
        zapis();
        QCOMPARE(Sql::value(db(), u"select velikost from cis90 where prog = 'SYS051' and kod = 'P_Width'"_s)
                     .toInt(),
                 640);
        // This second size isn't written, so the new window's width of 640 must come from the
        // database and not from the window still open.
        okno.resize(500, 400);
        TQZ_F_SYS051 znovu;
        QCOMPARE(znovu.width(), 640);
    }
    // Both windows are gone after the block, and with them the registration; otherwise the
    // function could be called for a window that no longer exists.
    QVERIFY(!VstupyFrame::ZapisNastaveni::SYS051.registrovan());
}

QTEST_MAIN(TestUzivatelskeParametry)
#include "tst_uzivatelskeparametry.moc"
