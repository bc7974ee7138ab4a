/*
 * Tests permission groups from the rules for centre ranges and for mixing permissions up to the
 * windows that edit, save and delete a group. A cis13 group is a header row with an empty
 * opravneni, whose obsah is the name, plus one row per permission. Permissions on data begin with
 * # and take the group's name as a range of centres; the others concern programs, and a group
 * can't hold both kinds. Window cases script the permission picker through VyberOpravneni and the
 * message boxes through ScriptedMessages, both set up before the action that needs them. Rights
 * are then read after a fresh log-in.
 */
#include "tests/support/TestConnection.h"
#include "admin/logic/KontrolaRozsahuStredisek.h"
#include "admin/logic/PravidlaSkupin.h"
#include "admin/CIS/QZ_U_CIS13.h"
#include "admin/CIS/QZ_U_CIS13D.h"
#include "admin/CIS/QZ_U_CIS14.h"
#include "admin/VstupyAdmin.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/VstupyFrame.h"
#include "tests/support/KatalogVTestu.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// The permission codes of a group's rows, header excluded, in code order.
QStringList pravaSkupiny(const QString &kod)
{
    QSqlQuery radky = Sql::exec(
        db(), u"select opravneni from cis13 where kod = ? and opravneni <> '' order by opravneni"_s, {kod});
    QStringList prava;
    while (radky.next())
        prava << radky.value(0).toString();
    return prava;
}

// Reads the header row alone, the one with an empty opravneni. For a data group the result is its
// range of centres.
QString nazevSkupiny(const QString &kod)
{
    return Sql::value(db(), u"select obsah from cis13 where kod = ? and opravneni = ''"_s, {kod}).toString();
}

// Keeps the order of the items, so a comparison also checks where a new permission was put.
QStringList kody(const std::vector<TOpravneniSkupiny> &polozky)
{
    QStringList vysledek;
    for (const TOpravneniSkupiny &p : polozky)
        vysledek << p.opravneni;
    return vysledek;
}

// A group saved as the window saves it.
void ulozSkupinu(const QString &kod, const QString &obsah, const QStringList &prava)
{
    TCiselnik13 veta;
    veta.kod = kod;
    veta.obsah = obsah;
    std::vector<TOpravneniSkupiny> polozky;
    for (const QString &pravo : prava)
        polozky.push_back({pravo, QString(), QString(), QString()});
    UlozSkupinu(veta, polozky, AkceNew);
}

// The code-list picker answers with the scripted codes, one per opening,
// and notes the code it was opened with.
class VyberOpravneni
{
public:
    // The registered function holds a pointer to this object, so the object has to outlive any
    // opening of the picker, and the destructor withdraws the function. Once the scripted codes
    // run out the picker hands back the code it was given, as if the user had kept it.
    explicit VyberOpravneni(QStringList kody) : m_kody(std::move(kody))
    {
        VstupyFrame::Vybery::Ciselnik.registruj([this](int ciselnik, const QString &kod) {
            ciselniky << ciselnik;
            predane << kod;
            return m_kody.isEmpty() ? kod : m_kody.takeFirst();
        });
    }
    ~VyberOpravneni() { VstupyFrame::Vybery::Ciselnik.zrus(); }
    QList<int> ciselniky;
    QStringList predane;

private:
    QStringList m_kody;
};

// A fault of the database for one kind of row change of cis13, on either engine.
void vadnyZapis(const QString &udalost, const QString &podminka)
{
    if (TestDatabase::postgresRequested()) {
        Sql::exec(db(), u"create or replace function vadny_zapis() returns trigger language plpgsql as "
                        "$$ begin raise exception 'vadný zápis'; end $$"_s);
        Sql::exec(db(), u"create trigger cis13_vadny before "_s + udalost +
                            u" on cis13 for each row when ("_s + podminka +
                            u") execute function vadny_zapis()"_s);
    } else {
        Sql::exec(db(), u"create trigger cis13_vadny before "_s + udalost + u" on cis13 when "_s + podminka +
                            u" begin select raise(abort, 'vadný zápis'); end"_s);
    }
}

// PostgreSQL wants the table named when a trigger is dropped, the other engine does not accept it.
// "if exists" allows the call after cases that set no trigger.
void zrusVadnyZapis()
{
    Sql::exec(db(), TestDatabase::postgresRequested() ? u"drop trigger if exists cis13_vadny on cis13"_s
                                                      : u"drop trigger if exists cis13_vadny"_s);
}
} // namespace

class TestSkupinyOpravneni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kontrolaRozsahu_data();
    void kontrolaRozsahu();
    void pridaniOpravneni_data();
    void pridaniOpravneni();
    void dataGroupGrantsItsCentresAtLogIn();
    void rightsOfTwoGroupsAddUp();
    void mixingRefusedInTheWindow();
    void checksInOrder_data();
    void checksInOrder();
    void removingEveryPermissionIsRefused();
    void resaveKeepsStampsOfListedPermissions();
    void deletionRefusedWhileAUserBelongs();
    void failedSaveLeavesTheOldGroup();
    void failedDeletionLeavesTheGroup();
    void catalogueOpensBothListsAndEndsProgram_data();
    void catalogueOpensBothListsAndEndsProgram();

private:
    TestDatabase m_database;
};

void TestSkupinyOpravneni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // The seeded rights make way for the cases' own.
    for (const char *tabulka : {"cis01", "cis12d", "cis13", "cis14"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // Centres are stored in thousands while a range names them by their first digit: 2 in a range
    // stands for centre 2000.
    for (int stredisko : {2, 5, 6, 7, 8, 9})
        Sql::exec(db(), u"insert into cis01 (kod, obsah) values (?, ?)"_s,
                  {stredisko * 1000, u"Středisko %1"_s.arg(stredisko)});
    struct Pravo {
        const char *kod, *program, *p, *a, *n, *z;
    };
    // CEN_P and CEN_AZ split the rights to one program between them, so that two groups can be
    // seen to add up. VADNE serves as the row whose insert is made to fail. init() does not refill
    // cis01 or cis14, so a change made there stays for later cases.
    for (const Pravo &p :
         {Pravo{"#FAK", "FAK", "X", "X", "", ""}, Pravo{"#ZAK", "ZAK", "X", "", "", ""},
          Pravo{"#SKL", "SKL", "X", "", "", ""}, Pravo{"FAK01", "FAK20", "X", "", "", ""},
          Pravo{"CEN_P", "CEN01", "X", "", "", ""}, Pravo{"CEN_AZ", "CEN01", "", "X", "", "X"},
          Pravo{"VADNE", "XXX", "X", "", "", ""}})
        Sql::exec(db(),
                  u"insert into cis14 (kod, obsah, program, prohlizeni, aktualizace, novy, zruseni) "
                  "values (?, ?, ?, ?, ?, ?, ?)"_s,
                  {QString::fromUtf8(p.kod), u"Právo "_s + QString::fromUtf8(p.kod),
                   QString::fromUtf8(p.program), QString::fromUtf8(p.p), QString::fromUtf8(p.a),
                   QString::fromUtf8(p.n), QString::fromUtf8(p.z)});
}

// Sets up one group of each kind: PRODEJ with a program permission and SKLAD with a data
// permission for all centres. PRODEJ comes first in the list, so windows open on it.
void TestSkupinyOpravneni::init()
{
    Sql::exec(db(), u"delete from cis12d"_s);
    Sql::exec(db(), u"delete from cis13"_s);
    Sql::exec(db(), u"insert into cis13 (kod, obsah, opravneni) values ('PRODEJ', 'Prodej', '')"_s);
    // The old date and the user 'stary' let resaveKeepsStampsOfListedPermissions() see whether a
    // save rewrote this row.
    Sql::exec(db(),
              u"insert into cis13 (kod, obsah, opravneni, datum, uziv) values "
              "('PRODEJ', '', 'CEN_P', ?, 'stary')"_s,
              {Dialect::of(db()).dateTimeValue(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)))});
    Sql::exec(db(), u"insert into cis13 (kod, obsah, opravneni) values ('SKLAD', '*', '')"_s);
    Sql::exec(db(), u"insert into cis13 (kod, obsah, opravneni) values ('SKLAD', '', '#SKL')"_s);
    prihlas(u"spravce"_s, true);
}

// Runs after failed cases as well. A trigger on deleting header rows that was left behind would
// make the next init() fail when it empties cis13.
void TestSkupinyOpravneni::cleanup()
{
    zrusVadnyZapis();
}

void TestSkupinyOpravneni::kontrolaRozsahu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rozsah");
    QTest::addColumn<QString>("chyba");
    // An empty error text marks a valid range.
    const QString platny;
    // Blanks go out everywhere, also inside a range: " 1, 3 - 5 ,10 " becomes "1,3-5,10".
    QTest::newRow("blanks removed") << u" 1, 3 - 5 ,10 "_s << u"1,3-5,10"_s << platny;
    QTest::newRow("star alone") << u"*"_s << u"*"_s << platny;
    QTest::newRow("star among blanks") << u"  * "_s << u"*"_s << platny;
    QTest::newRow("star with a centre") << u"1,*"_s << QString() << u"Znak * musí být na rádce samotný"_s;
    QTest::newRow("leading comma") << u",1"_s << QString() << u"Na zacátku rádky nesmí být znak ,"_s;
    QTest::newRow("leading dash") << u"-7"_s << QString() << u"Na zacátku rádky nesmí být znak -"_s;
    QTest::newRow("trailing dash") << u"1-"_s << QString() << u"Na konci rádky nesmí být znak -"_s;
    QTest::newRow("trailing comma after a blank")
        << u"1 ,"_s << QString() << u"Na konci rádky nesmí být znak ,"_s;
    QTest::newRow("two commas") << u"1,,2"_s << QString() << u"Nesmí být za sebou znaky ,,"_s;
    QTest::newRow("dash and comma") << u"1-,2"_s << QString() << u"Nesmí být za sebou znaky -,"_s;
    QTest::newRow("two dashes") << u"3--4"_s << QString() << u"Nesmí být za sebou znaky --"_s;
    // The blank is gone before neighbours are compared, so "3, ,4" is judged as "3,,4".
    QTest::newRow("commas around a blank") << u"3, ,4"_s << QString() << u"Nesmí být za sebou znaky ,,"_s;
    // No two signs stand side by side here; the fault is a second dash before the next comma.
    QTest::newRow("second dash in an item") << u"1-2-3"_s << QString() << u"Chybne použit znak pomlcka"_s;
    QTest::newRow("letter") << u"1a"_s << QString() << u"Neprípustný znak a"_s;
    // The x stands ahead of the two commas and is the one reported.
    QTest::newRow("letter before a later fault") << u"x,,1"_s << QString() << u"Neprípustný znak x"_s;
    // The order of the bounds is not checked, so "5-3" passes unchanged.
    QTest::newRow("bounds not compared") << u"5-3"_s << u"5-3"_s << platny;
    QTest::newRow("nothing but blanks") << u"   "_s << QString() << u"Pred čárkou musí být hodnoty"_s;
}

void TestSkupinyOpravneni::kontrolaRozsahu()
{
    QFETCH(QString, text);
    QFETCH(QString, rozsah);
    QFETCH(QString, chyba);
    const RozsahStredisek vysledek = KontrolaRozsahuStredisek(text);
    // The error, platny() and the range have to agree: with an error the range comes back empty,
    // so a caller can't store half a result.
    QCOMPARE(vysledek.chyba, chyba);
    QCOMPARE(vysledek.platny(), chyba.isEmpty());
    QCOMPARE(vysledek.rozsah, rozsah);
}

void TestSkupinyOpravneni::pridaniOpravneni_data()
{
    QTest::addColumn<QStringList>("seznam");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("vysledek");
    QTest::addColumn<QStringList>("potom");
    // The enum travels as an int, a type that a test column takes without more ado.
    const int pridano = int(PridaniOpravneni::Pridano);
    const int michani = int(PridaniOpravneni::NelzeKombinovat);
    QTest::newRow("data right to a program group")
        << QStringList{u"FAK01"_s} << u"#FAK"_s << michani << QStringList{u"FAK01"_s};
    QTest::newRow("program right to a data group")
        << QStringList{u"#FAK"_s} << u"FAK01"_s << michani << QStringList{u"#FAK"_s};
    QTest::newRow("data right first") << QStringList{} << u"#FAK"_s << pridano << QStringList{u"#FAK"_s};
    QTest::newRow("program right first") << QStringList{} << u"FAK01"_s << pridano << QStringList{u"FAK01"_s};
    // The new code goes between the two listed ones, not to the end.
    QTest::newRow("kept in code order") << QStringList{u"#FAK"_s, u"#ZAK"_s} << u"#SKL"_s << pridano
                                        << QStringList{u"#FAK"_s, u"#SKL"_s, u"#ZAK"_s};
    // Letter case is ignored in the comparison, and the list keeps the spelling it had.
    QTest::newRow("listed code in other letters")
        << QStringList{u"CEN_P"_s} << u"cen_p"_s << int(PridaniOpravneni::UzJeVSeznamu)
        << QStringList{u"CEN_P"_s};
}

void TestSkupinyOpravneni::pridaniOpravneni()
{
    QFETCH(QStringList, seznam);
    QFETCH(QString, kod);
    QFETCH(int, vysledek);
    QFETCH(QStringList, potom);
    std::vector<TOpravneniSkupiny> polozky;
    for (const QString &pravo : seznam)
        polozky.push_back({pravo, QString(), QString(), QString()});
    // PridejOpravneni() changes the list in place, so the next check also shows that a refusal
    // left it as it was.
    QCOMPARE(int(PridejOpravneni(polozky, kod, u"Název"_s)), vysledek);
    QCOMPARE(kody(polozky), potom);
}

void TestSkupinyOpravneni::dataGroupGrantsItsCentresAtLogIn()
{
    auto okno = otevriSeznam<TQZ_F_CIS13>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 13 - Skupiny oprávnění"_s);
    // Header rows only.
    QCOMPARE(okno->model().rowCount(), 2);

    VyberOpravneni vyber({u"#FAK"_s});
    QString titulek;
    QStringList popisy;
    const Ulozeni nova = ulozDetail<TQZ_F_CIS13D>(*okno, AkceNew, [&](TQZ_F_CIS13D &detail) {
        titulek = detail.windowTitle();
        // With no permission in the list there is nothing to remove, so the button waits for the
        // first one.
        QVERIFY(!detail.ButtonOdebrat->isEnabled());
        detail.EditKOD->setText(u"FAKTURY"_s);
        detail.EditOBSAH->setText(u" 2, 6 - 8 "_s);
        detail.ButtonPridat->click();
        QVERIFY(detail.ButtonOdebrat->isEnabled());
        // Column 1 shows the permission's name, which the picker did not return: it gave just the
        // code.
        for (int i = 0; i < detail.MemoryData->rowCount(); ++i)
            popisy << detail.MemoryData->index(i, 1).data().toString();
    });
    QVERIFY(nova.zobrazeno);
    QCOMPARE(titulek, u"Detail číselníku 13 - Skupiny - nová"_s);
    QCOMPARE(vyber.ciselniky, QList<int>{14});
    QCOMPARE(popisy, QStringList{u"Právo #FAK"_s});
    QCOMPARE(nova.chyba, QString());
    QVERIFY(!nova.otevreno);
    QVERIFY(okno->Zmeneno);
    QCOMPARE(okno->Klic.kod, u"FAKTURY"_s);
    // The range is stored in its cleaned form, not as it was typed.
    QCOMPARE(nazevSkupiny(u"FAKTURY"_s), u"2,6-8"_s);
    QCOMPARE(pravaSkupiny(u"FAKTURY"_s), QStringList{u"#FAK"_s});
    // Both the header and the permission row carry the stamp.
    QCOMPARE(
        Sql::value(db(), u"select count(*) from cis13 where kod = 'FAKTURY' and uziv = 'spravce'"_s).toInt(),
        2);

    Sql::exec(db(), u"insert into cis12d (kod, skupina) values ('novak', 'FAKTURY')"_s);
    prihlas(u"novak"_s, false);
    QStringList prava;
    for (int stredisko : {2, 5, 6, 7, 8, 9})
        prava << PravaDat(u"FAK"_s, QString::number(stredisko * 1000));
    // "2,6-8" covers 2000, 6000, 7000 and 8000 and leaves out 5000 and 9000. #FAK allows viewing
    // and update, hence "PA  " for the four.
    QCOMPARE(prava, (QStringList{u"PA  "_s, u"    "_s, u"PA  "_s, u"PA  "_s, u"PA  "_s, u"    "_s}));
    // Centre 2000 is in the range, but the group lists no permission for ZAK.
    QCOMPARE(PravaDat(u"ZAK"_s, u"2000"_s), u"    "_s);
}

void TestSkupinyOpravneni::rightsOfTwoGroupsAddUp()
{
    ulozSkupinu(u"CENY_P"_s, u"Ceník - prohlížení"_s, {u"CEN_P"_s});
    ulozSkupinu(u"CENY_AZ"_s, u"Ceník - oprava a výmaz"_s, {u"CEN_AZ"_s});
    ulozSkupinu(u"ZAK_2"_s, u"2"_s, {u"#ZAK"_s});
    ulozSkupinu(u"ZAK_9"_s, u"9"_s, {u"#ZAK"_s});
    for (const char *skupina : {"CENY_P", "CENY_AZ", "ZAK_2", "ZAK_9"})
        Sql::exec(db(), u"insert into cis12d (kod, skupina) values ('novak', ?)"_s,
                  {QString::fromLatin1(skupina)});
    prihlas(u"novak"_s, false);
    // One group gives P, the other A and Z; together they fill three of the four places.
    QCOMPARE(PravaProgramu(u"CEN01"_s), u"PA Z"_s);
    QCOMPARE(PravaDat(u"ZAK"_s, u"2000"_s), u"P   "_s);
    QCOMPARE(PravaDat(u"ZAK"_s, u"9000"_s), u"P   "_s);
    // Ranges 2 and 9 add up as two single centres and do not grow into a span from 2 to 9.
    QCOMPARE(PravaDat(u"ZAK"_s, u"5000"_s), u"    "_s);
}

void TestSkupinyOpravneni::mixingRefusedInTheWindow()
{
    auto okno = otevriSeznam<TQZ_F_CIS13>();
    QVERIFY(okno);
    QCOMPARE(okno->Klic.kod, u"PRODEJ"_s);
    // The first code is of the wrong kind for PRODEJ, which holds CEN_P, and the second one fits.
    VyberOpravneni vyber({u"#FAK"_s, u"FAK01"_s});
    QString chybaPoPridani;
    QStringList seznam;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS13D>(*okno, AkceUpdate, [&](TQZ_F_CIS13D &detail) {
        detail.ButtonPridat->click();
        chybaPoPridani = detail.StatusBar->TextChyba();
        QVERIFY(detail.StatusBar->JeChyba());
        // The next choice is of the group's kind: the line clears.
        detail.ButtonPridat->click();
        QVERIFY(!detail.StatusBar->JeChyba());
        seznam = kody(detail.Polozky());
    });
    QCOMPARE(chybaPoPridani, u"Nelze kombinovat oprávnění k datům a oprávnění k programům !"_s);
    // The picker opens on the current permission.
    QCOMPARE(vyber.predane.value(0), u"CEN_P"_s);
    QCOMPARE(seznam, (QStringList{u"CEN_P"_s, u"FAK01"_s}));
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(pravaSkupiny(u"PRODEJ"_s), (QStringList{u"CEN_P"_s, u"FAK01"_s}));
}

void TestSkupinyOpravneni::checksInOrder_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QStringList>("prava");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    const QStringList data{u"#SKL"_s, u"#ZAK"_s};
    // A single blank counts as no code. The name and the permissions are missing as well, so this
    // row also shows that the code is checked first.
    QTest::newRow("no code") << u" "_s << QString() << QStringList{} << u"Zadejte skupinu!"_s << u"kod"_s;
    // "Prodej" is no range of centres either, yet the taken code is the fault that gets reported.
    QTest::newRow("code exists, in any case")
        << u"prodej"_s << u"Prodej"_s << data << u"Zadaná skupina již existuje!"_s << u"kod"_s;
    QTest::newRow("no name") << u"NOVA"_s << QString() << QStringList{} << u"Zadejte název!"_s << u"obsah"_s;
    QTest::newRow("no permission") << u"NOVA"_s << u"Nová"_s << QStringList{}
                                   << u"Zadejte alespoň jedno oprávnění!"_s << u"opravneni"_s;
    QTest::newRow("range with a letter")
        << u"NOVA"_s << u"1a"_s << data << u"Neprípustný znak a"_s << u"obsah"_s;
    QTest::newRow("range with a star and more")
        << u"NOVA"_s << u"1,*"_s << data << u"Znak * musí být na rádce samotný"_s << u"obsah"_s;
    // With a program permission the name is free text, so signs that a range would refuse are
    // stored as typed.
    QTest::newRow("program group takes any name")
        << u"NOVA"_s << u"Vše * a-"_s << QStringList{u"FAK01"_s} << QString() << QString();
}

void TestSkupinyOpravneni::checksInOrder()
{
    QFETCH(QString, kod);
    QFETCH(QString, obsah);
    QFETCH(QStringList, prava);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    auto okno = otevriSeznam<TQZ_F_CIS13>();
    QVERIFY(okno);
    VyberOpravneni vyber(prava);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS13D>(*okno, AkceNew, [&](TQZ_F_CIS13D &detail) {
        detail.EditKOD->setText(kod);
        detail.EditOBSAH->setText(obsah);
        // A click opens the picker once, and the picker hands out the next code of the row.
        for (qsizetype i = 0; i < prava.size(); ++i)
            detail.ButtonPridat->click();
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, chyba);
    QCOMPARE(ulozeni.otevreno, !chyba.isEmpty());
    // Counts header rows: two from init(), and a third if the group was saved.
    QCOMPARE(Sql::value(db(), u"select count(*) from cis13 where opravneni = ''"_s).toInt(),
             chyba.isEmpty() ? 3 : 2);
    if (chyba.isEmpty()) {
        QCOMPARE(nazevSkupiny(kod), obsah);
        // After a good save the detail is closed and there is no focus to check.
        return;
    }
    const TQZ_F_CIS13D *d = okno->Detail;
    const QHash<QString, QWidget *> editory{
        {u"kod"_s, d->EditKOD}, {u"obsah"_s, d->EditOBSAH}, {u"opravneni"_s, d->ButtonPridat}};
    QVERIFY(jeFokusV(ulozeni.fokus, editory.value(pole)));
}

void TestSkupinyOpravneni::removingEveryPermissionIsRefused()
{
    auto okno = otevriSeznam<TQZ_F_CIS13>();
    QVERIFY(okno);
    ScriptedMessages zpravy;
    // Answers are used in the order they are queued: the first question is refused, the second
    // confirmed.
    zpravy.answer(QMessageBox::No);
    zpravy.answer(QMessageBox::Yes);
    bool odebratPovoleno = true;
    QStringList poOtazce;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS13D>(*okno, AkceUpdate, [&](TQZ_F_CIS13D &detail) {
        detail.ButtonOdebrat->click();
        poOtazce = kody(detail.Polozky());
        detail.ButtonOdebrat->click();
        odebratPovoleno = detail.ButtonOdebrat->isEnabled();
    });
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().first().caption, u"Odebírání oprávnění"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu odebrat oprávnění: \nCEN_P\n\nPrávo CEN_P ?"_s);
    QCOMPARE(zpravy.shown().first().defaultButton, QMessageBox::No);
    // After "No" the permission is still in the list; the removal follows from the second
    // question.
    QCOMPARE(poOtazce, QStringList{u"CEN_P"_s});
    QVERIFY(!odebratPovoleno);
    QCOMPARE(ulozeni.chyba, u"Zadejte alespoň jedno oprávnění!"_s);
    // Removing changes just the list in the window. As the save was refused, the table still holds
    // the permission.
    QCOMPARE(pravaSkupiny(u"PRODEJ"_s), QStringList{u"CEN_P"_s});
}

void TestSkupinyOpravneni::resaveKeepsStampsOfListedPermissions()
{
    auto okno = otevriSeznam<TQZ_F_CIS13>();
    QVERIFY(okno);
    VyberOpravneni vyber({u"FAK01"_s});
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS13D>(*okno, AkceUpdate, [&](TQZ_F_CIS13D &detail) {
        QVERIFY(detail.EditKOD->Cteni());
        QVERIFY(jeFokusV(detail.focusWidget(), detail.EditOBSAH));
        detail.EditOBSAH->setText(u"Prodejci"_s);
        detail.ButtonPridat->click();
    });
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(nazevSkupiny(u"PRODEJ"_s), u"Prodejci"_s);
    const auto uzivatel = [](const QString &pravo) {
        return Sql::value(db(), u"select uziv from cis13 where kod = 'PRODEJ' and opravneni = ?"_s, {pravo})
            .toString();
    };
    // CEN_P was in the group before, so its row keeps its user and its date. Just the added
    // permission and the header are stamped with the current user.
    QCOMPARE(uzivatel(u"CEN_P"_s), u"stary"_s);
    QCOMPARE(Dialect::readDateTime(
                 Sql::value(db(), u"select datum from cis13 where kod = 'PRODEJ' and opravneni = 'CEN_P'"_s)),
             QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    QCOMPARE(uzivatel(u"FAK01"_s), u"spravce"_s);
    QCOMPARE(Sql::value(db(), u"select uziv from cis13 where kod = 'PRODEJ' and opravneni = ''"_s).toString(),
             u"spravce"_s);
    // The header stays the one row it was.
    QCOMPARE(
        Sql::value(db(), u"select count(*) from cis13 where kod = 'PRODEJ' and opravneni = ''"_s).toInt(), 1);
}

void TestSkupinyOpravneni::deletionRefusedWhileAUserBelongs()
{
    // The membership is written in small letters and still blocks the deletion of PRODEJ.
    Sql::exec(db(), u"insert into cis12d (kod, skupina) values ('novak', 'prodej')"_s);
    auto okno = otevriSeznam<TQZ_F_CIS13>();
    QVERIFY(okno);
    QCOMPARE(okno->Klic.kod, u"PRODEJ"_s);
    ScriptedMessages zpravy;
    okno->AZruseni->trigger();
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno->StatusBar->TextChyba(), u"Skupina je použita u uživatele!"_s);
    QCOMPARE(pravaSkupiny(u"PRODEJ"_s), QStringList{u"CEN_P"_s});
    QVERIFY(!okno->Zmeneno);

    Sql::exec(db(), u"delete from cis12d"_s);
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání položky"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat položku: \n\nPRODEJ\n\nProdej ?"_s);
    QVERIFY(!Sql::exists(db(), u"select id from cis13 where kod = 'PRODEJ'"_s));
    // The rows of the other group must stay when all rows of PRODEJ go.
    QCOMPARE(pravaSkupiny(u"SKLAD"_s), QStringList{u"#SKL"_s});
    QCOMPARE(okno->Klic.kod, u"SKLAD"_s);
    QVERIFY(okno->Zmeneno);
}

void TestSkupinyOpravneni::failedSaveLeavesTheOldGroup()
{
    // The permission rows are written after the header.
    vadnyZapis(u"insert"_s, u"new.opravneni = 'VADNE'"_s);
    auto okno = otevriSeznam<TQZ_F_CIS13>();
    QVERIFY(okno);
    // VADNE is the code the trigger waits for, so the save breaks on the added permission.
    VyberOpravneni vyber({u"VADNE"_s});
    ScriptedMessages zpravy;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS13D>(*okno, AkceUpdate, [&](TQZ_F_CIS13D &detail) {
        detail.EditOBSAH->setText(u"Prodejci"_s);
        detail.ButtonPridat->click();
    });
    QVERIFY(ulozeni.otevreno);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().icon, QMessageBox::Critical);
    QVERIFY(zpravy.shown().first().text.contains(u"vadný zápis"_s));
    // The new name had already been written when the insert failed. Finding the old one shows that
    // the save is undone as a whole.
    QCOMPARE(nazevSkupiny(u"PRODEJ"_s), u"Prodej"_s);
    QCOMPARE(pravaSkupiny(u"PRODEJ"_s), QStringList{u"CEN_P"_s});
    QVERIFY(!okno->Zmeneno);
}

void TestSkupinyOpravneni::failedDeletionLeavesTheGroup()
{
    // The header row goes after the permission rows.
    vadnyZapis(u"delete"_s, u"old.opravneni = ''"_s);
    auto okno = otevriSeznam<TQZ_F_CIS13>();
    QVERIFY(okno);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    // The first message is the question, the second reports the failure.
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(1).icon, QMessageBox::Critical);
    QVERIFY(zpravy.shown().at(1).text.contains(u"Nepodařilo se zrušit skupinu oprávnění!"_s));
    QVERIFY(zpravy.shown().at(1).text.contains(u"Chyba číslo: ERR4657"_s));
    QCOMPARE(nazevSkupiny(u"PRODEJ"_s), u"Prodej"_s);
    // These rows were deleted before the header failed, so their presence shows that the deletion
    // was rolled back.
    QCOMPARE(pravaSkupiny(u"PRODEJ"_s), QStringList{u"CEN_P"_s});
}

void TestSkupinyOpravneni::catalogueOpensBothListsAndEndsProgram_data()
{
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("permission groups") << 13 << u"Číselník 13 - Skupiny oprávnění"_s;
    QTest::newRow("permissions") << 14 << u"Číselník 14 - Oprávnění"_s;
}

// The catalogue opens each list through the entry the administration
// registers; a saved row ends the program once the catalogue is closed.
void TestSkupinyOpravneni::catalogueOpensBothListsAndEndsProgram()
{
    QFETCH(int, cislo);
    QFETCH(QString, titulek);
    // Must come before the catalogue is used, because the entries for lists 13 and 14 are
    // registered here.
    RegistrujAdmin();
    const ZmenaZKatalogu zmena = zmenaZKatalogu(cislo);
    QVERIFY(zmena.otevreno);
    QCOMPARE(zmena.seznam, titulek);
    QCOMPARE(zmena.chyba, QString());
    QVERIFY(zmena.restart);
    // No message may appear while the catalogue is still open; the one announcing the end follows
    // its closing.
    QCOMPARE(zmena.zpravyPredZavrenim, 0);
    QVERIFY(zmena.konec);
    QCOMPARE(zmena.zpravy.size(), 1);
    QVERIFY(zmena.zpravy.first().text.contains(u"Aplikace bude ukončena."_s));
}

QTEST_MAIN(TestSkupinyOpravneni)
#include "tst_skupinyopravneni.moc"
