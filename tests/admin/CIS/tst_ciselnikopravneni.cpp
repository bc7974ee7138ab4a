/*
 * Drives the permission list and its detail window as a user would, then reads the cis14 table and
 * the rights a log-in yields to see that both agree. Permissions reach a user in three steps:
 * cis14 says what a permission allows, cis13 lists permissions in a group, and cis12d puts the
 * user in the group. Rights are loaded at log-in, so a case that changes them logs novak in again
 * before asking. The cases share the database and the current log-in, and init() resets the three
 * tables and logs the administrator in.
 */
#include "tests/support/TestConnection.h"
#include "admin/CIS/QZ_U_CIS14.h"
#include "admin/CIS/QZ_U_CIS14D.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The column name is spliced into the statement because a placeholder can stand only for a value.
// toString() turns a NULL into an empty text, so this helper can't tell the two apart.
QString sloupecOpravneni(const QString &kod, const QString &pole)
{
    return Sql::value(db(), u"select "_s + pole + u" from cis14 where kod = ?"_s, {kod}).toString();
}

// The flags p, a, n and z fill prohlizeni, aktualizace, novy and zruseni, the same order as the
// letters of a rights text such as "PANZ".
void pridejPravo(const QString &kod, const QString &program, const QString &p, const QString &a,
                 const QString &n, const QString &z)
{
    Sql::exec(db(),
              u"insert into cis14 (kod, obsah, program, prohlizeni, aktualizace, novy, zruseni) "
              "values (?, ?, ?, ?, ?, ?, ?)"_s,
              {kod, u"Právo "_s + kod, program, p, a, n, z});
}

// A group of the user novak that lists the permissions.
void skupinaNovaka(const QStringList &prava)
{
    // A group is one header row with an empty opravneni plus one row for each permission. The code
    // TEST is fixed, so a case calls this once after init() has emptied the tables.
    Sql::exec(db(), u"insert into cis13 (kod, obsah, opravneni) values ('TEST', 'Test', '')"_s);
    for (const QString &pravo : prava)
        Sql::exec(db(), u"insert into cis13 (kod, obsah, opravneni) values ('TEST', '', ?)"_s, {pravo});
    Sql::exec(db(), u"insert into cis12d (kod, skupina) values ('novak', 'TEST')"_s);
}

// The rights of a program as novak gets them at his next log-in.
QString pravaNovaka(const QString &program)
{
    // The rights must be read before spravce logs in again, since PravaProgramu() answers for the
    // current user. Logging back lets the case go on editing in its windows.
    prihlas(u"novak"_s, false);
    const QString prava = PravaProgramu(program);
    prihlas(u"spravce"_s, true);
    return prava;
}
} // namespace

class TestCiselnikOpravneni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listColumnsAndSearch();
    void newPermissionInCapitalsGrantsItsRights();
    void checksInOrder_data();
    void checksInOrder();
    void foreignFlagShowsTickedAndBecomesX();
    void deletionRefusedWhileAGroupListsIt();
    void onlyAnAdministratorChangesRights();

private:
    TestDatabase m_database;
};

void TestCiselnikOpravneni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
}

// Leaves two permissions, ADR_P with viewing alone and CEN_VSE with all four actions. Cases count
// on these two rows and on ADR_P being the first one in the list. The log-in is repeated because a
// case may end with novak logged in.
void TestCiselnikOpravneni::init()
{
    for (const char *tabulka : {"cis12d", "cis13", "cis14"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    pridejPravo(u"ADR_P"_s, u"ADR01"_s, u"X"_s, QString(), QString(), QString());
    pridejPravo(u"CEN_VSE"_s, u"CEN01"_s, u"X"_s, u"X"_s, u"X"_s, u"X"_s);
    prihlas(u"spravce"_s, true);
}

void TestCiselnikOpravneni::listColumnsAndSearch()
{
    auto okno = otevriSeznam<TQZ_F_CIS14>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 14 - Oprávnění"_s);
    QStringList titulky;
    for (int i = 0; i < okno->model().columnCount(); ++i)
        titulky << okno->model().headerData(i, Qt::Horizontal).toString();
    QCOMPARE(titulky,
             (QStringList{u"Oprávnění"_s, u"Název"_s, u"Program"_s, u"P"_s, u"A"_s, u"N"_s, u"Z"_s}));
    QCOMPARE(okno->Klic.kod, u"ADR_P"_s);

    // A letter typed in the grid goes to the search edit in capitals.
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_C);
    QCOMPARE(okno->EditKOD->text(), u"C"_s);
    QTest::keyClick(okno->EditKOD, Qt::Key_Return);
    QCOMPARE(okno->Klic.kod, u"CEN_VSE"_s);
    // Rows count from zero, so this is the second of the two.
    QCOMPARE(okno->aktualniRadek(), 1);
}

void TestCiselnikOpravneni::newPermissionInCapitalsGrantsItsRights()
{
    auto okno = otevriSeznam<TQZ_F_CIS14>();
    QVERIFY(okno);
    QString titulek;
    // The lambda fills in the open detail before it is saved. A failed QVERIFY inside it leaves
    // just the lambda, so the checks on the returned result still run.
    const Ulozeni nova = ulozDetail<TQZ_F_CIS14D>(*okno, AkceNew, [&](TQZ_F_CIS14D &detail) {
        titulek = detail.windowTitle();
        QVERIFY(jeFokusV(detail.focusWidget(), detail.EditKOD));
        // Typed key by key, so that the change to capitals is tested as the user meets it.
        QTest::keyClicks(detail.EditKOD, u"fak01"_s);
        QCOMPARE(detail.EditKOD->text(), u"FAK01"_s);
        detail.EditOBSAH->setText(u"Mazání faktur"_s);
        QTest::keyClicks(detail.EditPROG, u"fak20"_s);
        detail.CheckBoxZRUSENI->setChecked(true);
    });
    QVERIFY(nova.zobrazeno);
    QCOMPARE(titulek, u"Detail číselníku 14 - Oprávnění - nové"_s);
    QCOMPARE(nova.chyba, QString());
    QVERIFY(!nova.otevreno);
    QVERIFY(okno->Zmeneno);
    QCOMPARE(okno->Klic.kod, u"FAK01"_s);
    QCOMPARE(sloupecOpravneni(u"FAK01"_s, u"program"_s), u"FAK20"_s);
    // The saved row is stamped with the user who is logged in.
    QCOMPARE(sloupecOpravneni(u"FAK01"_s, u"uziv"_s), u"spravce"_s);
    const QStringList priznaky{sloupecOpravneni(u"FAK01"_s, u"prohlizeni"_s), sloupecOpravneni(u"FAK01"_s, u"aktualizace"_s),
                               sloupecOpravneni(u"FAK01"_s, u"novy"_s), sloupecOpravneni(u"FAK01"_s, u"zruseni"_s)};
    QCOMPARE(priznaky, (QStringList{QString(), QString(), QString(), u"X"_s}));
    // Stored empty, never null: the rights loading reads the flags as texts.
    QVERIFY(Sql::exists(db(), u"select id from cis14 where kod = 'FAK01' and prohlizeni = ''"_s));

    // At the next log-in a group listing it grants delete on the program only.
    skupinaNovaka({u"FAK01"_s});
    // A rights text has four fixed places, P, A, N and Z, with a blank for what is not granted.
    // Delete alone is therefore three blanks and a Z.
    QCOMPARE(pravaNovaka(u"FAK20"_s), u"   Z"_s);

    // A change adds update; the code stays, the name takes the focus.
    const Ulozeni zmena = ulozDetail<TQZ_F_CIS14D>(*okno, AkceUpdate, [](TQZ_F_CIS14D &detail) {
        QVERIFY(detail.EditKOD->Cteni());
        QVERIFY(jeFokusV(detail.focusWidget(), detail.EditOBSAH));
        QVERIFY(detail.CheckBoxZRUSENI->isChecked());
        detail.CheckBoxAKTUALIZACE->setChecked(true);
    });
    QCOMPARE(zmena.chyba, QString());
    // The group row was not touched: it names the permission by code, so the new flag arrives with
    // the next log-in.
    QCOMPARE(pravaNovaka(u"FAK20"_s), u" A Z"_s);
}

// Most rows break several checks at once, and the expected message tells which one comes first.
// With "no code" the name, the program and the boxes are missing too, yet the code alone is
// reported.
void TestCiselnikOpravneni::checksInOrder_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("zrusit");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    QTest::newRow("no code") << QString() << QString() << QString() << false << u"Zadejte oprávnění!"_s
                             << u"kod"_s;
    QTest::newRow("code exists, in any case") << u"cen_vse"_s << u"Ceník"_s << u"CEN01"_s << true
                                              << u"Zadané oprávnění již existuje!"_s << u"kod"_s;
    // A name made of blanks counts as missing.
    QTest::newRow("no name") << u"NOVE"_s << u"  "_s << QString() << false << u"Zadejte název!"_s
                             << u"obsah"_s;
    QTest::newRow("no program") << u"NOVE"_s << u"Nové"_s << QString() << false << u"Zadejte kód programu!"_s
                                << u"program"_s;
    // The focus goes to the viewing box, the first of the four.
    QTest::newRow("no box ticked") << u"NOVE"_s << u"Nové"_s << u"CEN01"_s << false
                                   << u"Zadejte alespoň jednu akci!"_s << u"prohlizeni"_s;
    QTest::newRow("delete alone is enough")
        << u"NOVE"_s << u"Nové"_s << u"CEN01"_s << true << QString() << QString();
}

void TestCiselnikOpravneni::checksInOrder()
{
    QFETCH(QString, kod);
    QFETCH(QString, obsah);
    QFETCH(QString, program);
    QFETCH(bool, zrusit);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    auto okno = otevriSeznam<TQZ_F_CIS14>();
    QVERIFY(okno);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS14D>(*okno, AkceNew, [&](TQZ_F_CIS14D &detail) {
        detail.EditKOD->setText(kod);
        detail.EditOBSAH->setText(obsah);
        detail.EditPROG->setText(program);
        detail.CheckBoxZRUSENI->setChecked(zrusit);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, chyba);
    QCOMPARE(ulozeni.otevreno, !chyba.isEmpty());
    // init() leaves two permissions, so three means the new one was stored and two that nothing
    // was written.
    QCOMPARE(Sql::value(db(), u"select count(*) from cis14"_s).toInt(), chyba.isEmpty() ? 3 : 2);
    if (!pole.isEmpty()) {
        // After a refused save the detail is still open, so its editors can be compared with the
        // widget that got the focus.
        const TQZ_F_CIS14D *d = okno->Detail;
        const QHash<QString, QWidget *> editory{{u"kod"_s, d->EditKOD},
                                                {u"obsah"_s, d->EditOBSAH},
                                                {u"program"_s, d->EditPROG},
                                                {u"prohlizeni"_s, d->CheckBoxPROHLIZENI}};
        QVERIFY(jeFokusV(ulozeni.fokus, editory.value(pole)));
    }
}

void TestCiselnikOpravneni::foreignFlagShowsTickedAndBecomesX()
{
    // A flag written by another program as "A" grants nothing at log-in.
    pridejPravo(u"ZAK_CIZI"_s, u"ZAK01"_s, u"A"_s, QString(), QString(), QString());
    skupinaNovaka({u"ZAK_CIZI"_s});
    QCOMPARE(pravaNovaka(u"ZAK01"_s), u"    "_s);

    auto okno = otevriSeznam<TQZ_F_CIS14>();
    QVERIFY(okno);
    okno->EditKOD->setText(u"ZAK_CIZI"_s);
    okno->Vyhledej();
    QCOMPARE(okno->Klic.kod, u"ZAK_CIZI"_s);
    bool zaskrtnuto = false;
    bool jenCteni = false;
    // The step has to be set up before ProvedAkci(), which runs the modal detail. Its findings are
    // kept in variables and checked afterwards: a failed QVERIFY in here would return before
    // reject() and leave the window open.
    ModalniKroky prohlizeni({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS14D>(w);
        zaskrtnuto = detail->CheckBoxPROHLIZENI->isChecked();
        jenCteni = !detail->CheckBoxPROHLIZENI->isEnabled() && detail->EditOBSAH->Cteni() &&
                   !detail->AUloz->isEnabled();
        detail->reject();
    }});
    okno->ProvedAkci(AkceDetail);
    QVERIFY(prohlizeni.hotovo());
    QVERIFY(zaskrtnuto);
    QVERIFY(jenCteni);

    // Nothing is changed in the window; saving alone turns the "A" into an "X". From then on the
    // permission grants viewing, which it did not do before.
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS14D>(*okno, AkceUpdate, [](TQZ_F_CIS14D &) {});
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(sloupecOpravneni(u"ZAK_CIZI"_s, u"prohlizeni"_s), u"X"_s);
    QCOMPARE(pravaNovaka(u"ZAK01"_s), u"P   "_s);
}

void TestCiselnikOpravneni::deletionRefusedWhileAGroupListsIt()
{
    // The group names the permission in other letters.
    skupinaNovaka({u"adr_p"_s});
    auto okno = otevriSeznam<TQZ_F_CIS14>();
    QVERIFY(okno);
    QCOMPARE(okno->Klic.kod, u"ADR_P"_s);
    ScriptedMessages zpravy;
    okno->AZruseni->trigger();
    // The use in a group is found before the question is asked, so the refusal appears in the
    // status bar with no message box.
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno->StatusBar->TextChyba(), u"Oprávnění je použito ve skupině!"_s);
    QVERIFY(Sql::exists(db(), u"select id from cis14 where kod = 'ADR_P'"_s));
    QVERIFY(!okno->Zmeneno);

    // Once no group lists it, it is deleted after the question.
    Sql::exec(db(), u"delete from cis13 where opravneni = 'adr_p'"_s);
    // The answer is queued first because the question opens inside trigger(). The TEST header and
    // novak's membership are still there and do not stand in the way.
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání položky"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat položku: \n\nADR_P\n\nPrávo ADR_P ?"_s);
    QVERIFY(!Sql::exists(db(), u"select id from cis14 where kod = 'ADR_P'"_s));
    QCOMPARE(okno->Klic.kod, u"CEN_VSE"_s);
    QVERIFY(okno->Zmeneno);
}

// Only an administrator changes the rights tables, whatever letters of
// "CIS14" a user holds: nobody else grants rights, his own included.
void TestCiselnikOpravneni::onlyAnAdministratorChangesRights()
{
    // The permission exists but no group lists it yet, so novak is turned away at the door.
    pridejPravo(u"CIS14_VSE"_s, u"CIS14"_s, u"X"_s, u"X"_s, u"X"_s, u"X"_s);
    prihlas(u"novak"_s, false);
    {
        ScriptedMessages zpravy;
        QVERIFY(!otevriSeznam<TQZ_F_CIS14>());
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
    }
    skupinaNovaka({u"CIS14_VSE"_s});
    // The group was added after the last log-in, so novak needs a new one to hold it.
    prihlas(u"novak"_s, false);
    QCOMPARE(PravaProgramu(u"CIS14"_s), u"PANZ"_s);
    auto okno = otevriSeznam<TQZ_F_CIS14>();
    QVERIFY(okno);
    QVERIFY(okno->ADetail->isEnabled());
    QVERIFY(!okno->ANovy->isEnabled());
    QVERIFY(!okno->AOprava->isEnabled());
    QVERIFY(!okno->AZruseni->isEnabled());

    prihlas(u"spravce"_s, true);
    // The window opened for novak stays open; Zobrazeni() brings its actions into line with the
    // new log-in.
    okno->Zobrazeni();
    QVERIFY(okno->ANovy->isEnabled());
    QVERIFY(okno->AOprava->isEnabled());
    QVERIFY(okno->AZruseni->isEnabled());
}

QTEST_MAIN(TestCiselnikOpravneni)
#include "tst_ciselnikopravneni.moc"
