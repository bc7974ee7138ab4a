/*
 * Checks that window placement, short text items and grid columns survive a trip through the table
 * cis90. A save by ZapisNastaveniFormulare() from one window is read back into a second, fresh one
 * by NactiNastaveniFormulare(), or inspected row by row through ulozeneRadky(). The user whose
 * settings are meant comes from the shared Relace(), not from a parameter, so init() sets it anew
 * before each test. The column dialog edits a list of its own, which reaches the grid through
 * PouzijSloupcePrehledu().
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/GridRoutines.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "services/Opravneni.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <memory>

// Window and grid settings stored per user and program code, and the
// column-settings dialog.
class TestNastaveni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void rozdelPolozky_data();
    void rozdelPolozky();
    void umisteniNaPlose_data();
    void umisteniNaPlose();
    void ulozeneSeObnovi();
    void maximalizovaneOkno();
    void chybaUprostredNechavaPredchozi();
    void sloupceMrizky_data();
    void sloupceMrizky();
    void dialogPrehledu();
    void dialogBezPrava();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

namespace
{
// A list of texts written as plain literals.
QStringList seznam(std::initializer_list<const char *> polozky)
{
    QStringList vysledek;
    for (const char *polozka : polozky)
        vysledek << QString::fromUtf8(polozka);
    return vysledek;
}
// The position in this list is the logical column index used in the tests: 0 ico, 1 nazev1, 2
// mesto, 3 zkratka.
const QStringList Pole{QStringLiteral("ico"), QStringLiteral("nazev1"), QStringLiteral("mesto"),
                       QStringLiteral("zkratka")};

// A window with a grid of four columns in their design order and widths.
struct OknoSMrizkou {
    // Has to stay the first member: the grid and the model are created as its children from
    // okno.get(), and being children they are deleted together with it.
    std::unique_ptr<QWidget> okno = std::make_unique<QWidget>();
    QTableView *mrizka = new QTableView(okno.get());
    QStandardItemModel *model = new QStandardItemModel(1, 4, okno.get());

    OknoSMrizkou()
    {
        for (int i = 0; i < Pole.size(); ++i) {
            model->setHeaderData(i, Qt::Horizontal, Pole.at(i).toUpper());
            model->setHeaderData(i, Qt::Horizontal, Pole.at(i), PoleSloupceRole);
        }
        mrizka->setModel(model);
        for (int i = 0; i < Pole.size(); ++i)
            mrizka->horizontalHeader()->resizeSection(i, 50);
        okno->setGeometry(30, 40, 400, 300);
    }
    // Walks the columns as they stand on screen and maps each visual position to its logical
    // column; hidden ones are included at their place.
    QStringList poradi() const
    {
        QStringList pole;
        for (int v = 0; v < mrizka->horizontalHeader()->count(); ++v)
            pole << PoleSloupce(*model, mrizka->horizontalHeader()->logicalIndex(v));
        return pole;
    }
    int sirka(const QString &pole) const
    {
        return mrizka->horizontalHeader()->sectionSize(IndexSloupce(*mrizka, pole));
    }
    bool skryty(const QString &pole) const
    {
        return mrizka->horizontalHeader()->isSectionHidden(IndexSloupce(*mrizka, pole));
    }
};

// Flattens the rows of the current user into texts of the form KOD|POLOZKA|VELIKOST|PORADI|VIDET,
// so whole layouts can be compared as lists. A width of 300 reads P_Width||300|0| with nothing
// after the last bar, because VIDET is false there.
QStringList ulozeneRadky(const QString &program)
{
    QStringList radky;
    for (const RadekNastaveni &r :
         NactiRadkyNastaveni(TQZ_F_DATA::instance().Connection(), Relace().AktualniUzivatel, program))
        radky << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(r.KOD, r.POLOZKA)
                     .arg(r.VELIKOST)
                     .arg(r.PORADI)
                     .arg(r.VIDET ? QStringLiteral("X") : QString());
    return radky;
}
} // namespace

void TestNastaveni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

// Runs before each test and each data row. Emptying cis90 keeps layouts from leaking between them,
// and the user is reset because ulozeneSeObnovi() ends as another one.
void TestNastaveni::init()
{
    Relace().AktualniUzivatel = QStringLiteral("novak");
    Sql::exec(db(), QStringLiteral("delete from cis90"));
}

// A semicolon ends an item but may be missing after the last one. The first colon parts key from
// value, so cas:10:30 gives the key cas and the value 10:30; a key with no colon gets an empty
// value.
void TestNastaveni::rozdelPolozky_data()
{
    QTest::addColumn<QString>("polozky");
    QTest::addColumn<QStringList>("dvojice");
    QTest::newRow("no final semicolon")
        << "trideni:nazev1;filtr:all" << seznam({"trideni=nazev1", "filtr=all"});
    QTest::newRow("final semicolon") << "trideni:ico;" << seznam({"trideni=ico"});
    QTest::newRow("colon in a value") << "cas:10:30;" << seznam({"cas=10:30"});
    QTest::newRow("key without value at the end") << "trideni" << seznam({"trideni="});
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestNastaveni::rozdelPolozky()
{
    QFETCH(QString, polozky);
    QFETCH(QStringList, dvojice);
    QStringList vysledek;
    for (const auto &[klic, hodnota] : RozdelPolozky(polozky))
        vysledek << klic + u'=' + hodnota;
    QCOMPARE(vysledek, dvojice);
}

// The desktop is 1920 x 1080. A width above 1920 is cut to 1920 while the left edge stays at 100;
// a left edge of 2500 goes to 0, and -8 is kept.
void TestNastaveni::umisteniNaPlose_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("levy");
    QTest::addColumn<int>("horni");
    QTest::addColumn<QRect>("ocekavano");
    QTest::newRow("fits") << 800 << 100 << 50 << QRect(100, 50, 800, 600);
    QTest::newRow("wider than the desktop") << 3000 << 100 << 50 << QRect(100, 50, 1920, 600);
    QTest::newRow("left edge beyond the desktop") << 800 << 2500 << 50 << QRect(0, 50, 800, 600);
    QTest::newRow("negative edges stay") << 800 << -8 << -8 << QRect(-8, -8, 800, 600);
}

void TestNastaveni::umisteniNaPlose()
{
    QFETCH(int, sirka);
    QFETCH(int, levy);
    QFETCH(int, horni);
    QFETCH(QRect, ocekavano);
    // The placement goes to rows and back without the database. The limits tested here belong to
    // reading: UmisteniZRadku() gets the desktop size, RadkyNastaveni() does not.
    const auto radky = RadkyNastaveni({}, {}, QRect(levy, horni, sirka, 600), QStringLiteral("Maximized"));
    const UmisteniOkna umisteni = UmisteniZRadku(radky, QSize(1920, 1080));
    QCOMPARE(QRect(*umisteni.levy, *umisteni.horni, *umisteni.sirka, *umisteni.vyska), ocekavano);
    QCOMPARE(umisteni.stav, std::optional<Qt::WindowState>(Qt::WindowMaximized));
}

void TestNastaveni::ulozeneSeObnovi()
{
    OknoSMrizkou puvodni;
    QHeaderView &zahlavi = *puvodni.mrizka->horizontalHeader();
    // moveSection() takes visual positions, whereas resizeSection() and hideSection() below take
    // logical indexes, so 1 and 3 still mean nazev1 and zkratka after the move.
    zahlavi.moveSection(zahlavi.visualIndex(2), 0); // mesto first
    zahlavi.resizeSection(1, 120);
    zahlavi.resizeSection(3, 77);
    zahlavi.hideSection(3);
    puvodni.okno->setGeometry(60, 70, 500, 350);
    const QString dlouha = QStringLiteral("hodnota-delsi-nez-tricet-znaku-je-oriznuta");
    ZapisNastaveniFormulare(*puvodni.okno, QStringLiteral("ADR01"),
                            QStringLiteral("trideni:nazev1;filtr:") + dlouha, puvodni.mrizka);

    OknoSMrizkou obnovene;
    NactiNastaveniFormulare(*obnovene.okno, QStringLiteral("ADR01"), obnovene.mrizka);
    QCOMPARE(obnovene.okno->geometry(), QRect(60, 70, 500, 350));
    QCOMPARE(obnovene.poradi(), (seznam({"mesto", "ico", "nazev1", "zkratka"})));
    QCOMPARE(obnovene.sirka(QStringLiteral("nazev1")), 120);
    QVERIFY(obnovene.skryty(QStringLiteral("zkratka")));
    // A hidden section reports the size 0; it has to be shown before the stored 77 can be read.
    obnovene.mrizka->horizontalHeader()->showSection(3);
    QCOMPARE(obnovene.sirka(QStringLiteral("zkratka")), 77);
    QCOMPARE(NactiUlozenouPolozku(QStringLiteral("ADR01"), QStringLiteral("trideni")),
             QStringLiteral("nazev1"));
    QCOMPARE(NactiUlozenouPolozku(QStringLiteral("ADR01"), QStringLiteral("filtr")), dlouha.left(30));
    // Another user's and another window's settings are apart.
    QCOMPARE(NactiUlozenouPolozku(QStringLiteral("CEN01"), QStringLiteral("trideni")), QString());
    Relace().AktualniUzivatel = QStringLiteral("dvorak");
    QCOMPARE(NactiUlozenouPolozku(QStringLiteral("ADR01"), QStringLiteral("trideni")), QString());
}

void TestNastaveni::maximalizovaneOkno()
{
    OknoSMrizkou puvodni;
    // The normal size is set before maximizing, because it is what must be stored: the width row
    // below reads 300, not the width of the screen.
    puvodni.okno->setGeometry(20, 30, 300, 200);
    puvodni.okno->show();
    puvodni.okno->showMaximized();
    // The window system may apply the state with a delay, so the test waits for it; saving earlier
    // could record an ordinary window.
    QTRY_VERIFY(puvodni.okno->isMaximized());
    ZapisNastaveniFormulare(*puvodni.okno, QStringLiteral("QZ"));
    QVERIFY(ulozeneRadky(QStringLiteral("QZ")).contains(QStringLiteral("P_WindowState|Maximized|0|0|")));
    QVERIFY(ulozeneRadky(QStringLiteral("QZ")).contains(QStringLiteral("P_Width||300|0|")));

    OknoSMrizkou obnovene;
    NactiNastaveniFormulare(*obnovene.okno, QStringLiteral("QZ"));
    obnovene.okno->show();
    QTRY_VERIFY(obnovene.okno->isMaximized());
    obnovene.okno->showNormal();
    QTRY_COMPARE(obnovene.okno->geometry().size(), QSize(300, 200));
}

void TestNastaveni::chybaUprostredNechavaPredchozi()
{
    OknoSMrizkou okno;
    ZapisNastaveniFormulare(*okno.okno, QStringLiteral("ADR01"), QStringLiteral("trideni:ico;"), okno.mrizka);
    const QStringList predtim = ulozeneRadky(QStringLiteral("ADR01"));
    // Ten rows match one item, four columns and five values of the placement.
    QCOMPARE(predtim.size(), 10);

    // A row the database refuses, after others of the new layout were written.
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    if (postgres) {
        Sql::exec(db(),
                  QStringLiteral("create function zkouska_odmitni() returns trigger language plpgsql as "
                                 "$$ begin raise exception 'odmítnuto'; end $$"));
        Sql::exec(db(), QStringLiteral("create trigger zkouska_odmitni before insert on cis90 for each row "
                                       "when (new.kod = 'filtr') execute function zkouska_odmitni()"));
    } else {
        // SQLite's abort undoes just the failing statement, so the rows deleted or written before
        // it return to their old state only if the save rolls back a transaction of its own.
        Sql::exec(db(), QStringLiteral(
                            "create trigger zkouska_odmitni before insert on cis90 when new.kod = 'filtr' "
                            "begin select raise(abort, 'odmítnuto'); end"));
    }
    // Changes the layout, so rows of the failed save would differ from predtim if some were left
    // behind.
    okno.mrizka->horizontalHeader()->hideSection(0);
    QVERIFY_THROWS_EXCEPTION(VelorError, ZapisNastaveniFormulare(*okno.okno, QStringLiteral("ADR01"),
                                                                 QStringLiteral("trideni:nazev1;filtr:vse;"),
                                                                 okno.mrizka));
    // The trigger goes before the function, since PostgreSQL refuses to drop a function that a
    // trigger still uses.
    Sql::exec(db(), postgres ? QStringLiteral("drop trigger zkouska_odmitni on cis90")
                             : QStringLiteral("drop trigger zkouska_odmitni"));
    if (postgres)
        Sql::exec(db(), QStringLiteral("drop function zkouska_odmitni()"));
    QCOMPARE(ulozeneRadky(QStringLiteral("ADR01")), predtim);
}

// Positions are visual and start at 0, so 40 in a grid of four means the last place. A stored
// field the grid lacks is passed over, and MESTO finds mesto.
void TestNastaveni::sloupceMrizky_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("poradi");
    QTest::addColumn<QStringList>("ocekavano");
    QTest::newRow("position beyond the last puts it last")
        << "ico" << 40 << seznam({"nazev1", "mesto", "zkratka", "ico"});
    QTest::newRow("field the grid no longer has")
        << "psc" << 0 << seznam({"ico", "nazev1", "mesto", "zkratka"});
    QTest::newRow("field names of another case")
        << "MESTO" << 0 << seznam({"mesto", "ico", "nazev1", "zkratka"});
}

void TestNastaveni::sloupceMrizky()
{
    QFETCH(QString, pole);
    QFETCH(int, poradi);
    QFETCH(QStringList, ocekavano);
    OknoSMrizkou okno;
    PouzijSloupce(*okno.mrizka, {{QStringLiteral("Grid"), pole, 90, poradi, true}});
    QCOMPARE(okno.poradi(), ocekavano);
}

void TestNastaveni::dialogPrehledu()
{
    OknoSMrizkou okno;
    {
        // The first dialog is cancelled: its changes to order and width must stay inside it, and
        // konec() tells the caller that nothing was confirmed.
        TQZ_F_SYS02 dialog;
        dialog.Prehled(*okno.mrizka);
        dialog.vyberPolozku(0);
        dialog.dolu(); // ico after nazev1
        dialog.vyberPolozku(3);
        dialog.nastavSirku(QStringLiteral("130"));
        dialog.oznaceniZrusit();
        dialog.reject();
        QVERIFY(!dialog.konec());
    }
    QCOMPARE(okno.poradi(), (seznam({"ico", "nazev1", "mesto", "zkratka"})));

    TQZ_F_SYS02 dialog;
    dialog.Prehled(*okno.mrizka);
    dialog.vyberPolozku(0);
    dialog.dolu();
    dialog.vyberPolozku(3);
    dialog.nastavSirku(QStringLiteral("130"));
    QCOMPARE(dialog.sloupce().at(1).NAME, QStringLiteral("ico"));
    dialog.potvrd();
    QVERIFY(dialog.konec());
    PouzijSloupcePrehledu(*okno.mrizka, dialog.sloupce());
    QCOMPARE(okno.poradi(), (seznam({"nazev1", "ico", "mesto", "zkratka"})));
    QCOMPARE(okno.sirka(QStringLiteral("zkratka")), 130);

    // "Původní hodnoty" discards the changes made in the dialog.
    TQZ_F_SYS02 znovu;
    // The dialog now starts from the changed grid, so the original values it returns to have
    // nazev1 first, not ico.
    znovu.Prehled(*okno.mrizka);
    znovu.oznaceniZrusit();
    znovu.puvodniHodnoty();
    QVERIFY(znovu.sloupce().at(0).VYBER);
    QCOMPARE(znovu.sloupce().at(0).NAME, QStringLiteral("nazev1"));
}

void TestNastaveni::dialogBezPrava()
{
    Relace().JeSpravce = false;
    NactiOpravneni();
    OknoSMrizkou okno;
    QAction polozka;
    ZabezpeceniPrehledu(*okno.mrizka, &polozka);
    QVERIFY(!polozka.isEnabled());
    QCOMPARE(okno.mrizka->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // Created before the call, so that the refusal is collected here and can be read without a
    // user to close it.
    ScriptedMessages zpravy;
    ZmenaPrehledu(*okno.mrizka);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, QStringLiteral("K této činnosti nemáte oprávnění!"));

    Relace().JeSpravce = true;
    NactiOpravneni();
    // The same grid and action are secured again, so the call has to lift the earlier lock as well
    // as set it.
    ZabezpeceniPrehledu(*okno.mrizka, &polozka);
    QVERIFY(polozka.isEnabled());
    QCOMPARE(okno.mrizka->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    Relace().JeSpravce = false;
}

QTEST_MAIN(TestNastaveni)
#include "tst_nastaveni.moc"
