/*
 * Drives the list and detail windows of the sawmill product code list against a real database.
 * Rows are put into cis20 by SQL, a window is opened, its actions are triggered, and the result is
 * read from the list model or from the table. A detail opens while the triggering call is still
 * running, so the steps to take in it are prepared beforehand as lambdas or scripted answers. Much
 * of the checking concerns zmvyrobek, one number that packs a movement and three rows as pairs of
 * decimal digits, with the movement lowest: 30512 is movement 12, then rows 5 and 3. The tests
 * share the tables and the logged-in user, which init puts back before each run.
 */
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "masterdata/VstupyMasterdata.h"
#include "sawmill/CIS/QZ_U_CIS20.h"
#include "sawmill/CIS/QZ_U_CIS20D.h"
#include "sawmill/VstupySawmill.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// A product: order code, product number, name, packed change, side or centre.
qint64 vloz(int kod, int vyrobek, const QString &nazev, int zmvyrobek = 0, const QString &bos = u"S"_s)
{
    Sql::exec(db(),
              u"insert into cis20 (kod, vyrobek, nazev, zmvyrobek, bos, omit, tabrozm) values (?, ?, ?, ?, ?, 'O', 12)"_s,
              {kod, vyrobek, nazev, zmvyrobek, bos});
    return Sql::value(db(), u"select max(id) from cis20"_s).toLongLong();
}

int pocetRadkuVyrobku()
{
    return Sql::value(db(), u"select count(*) from cis20"_s).toInt();
}

// The rows of the list as "order code/product", in its order.
QStringList seznam(const TQZ_F_CIS20 &okno)
{
    QStringList radky;
    for (int r = 0; r < okno.model().rowCount(); ++r)
        radky << okno.model().hodnota(r, u"kod"_s).toString() + u'/' + okno.model().hodnota(r, u"vyrobek"_s).toString();
    return radky;
}

// With no current row the index is out of range and value() gives an empty string, so a lost
// position shows up as a failed comparison.
QString aktualni(const TQZ_F_CIS20 &okno)
{
    return seznam(okno).value(okno.aktualniRadek());
}

// The four parts of the product change as the detail shows them.
QString casti(const TQZ_F_CIS20D &d)
{
    return QStringList{d.E_zmvyr_poh->text(), d.E_zmvyr_v1->text(), d.E_Zmvyr_v2->text(), d.E_Zmvyr_v3->text()}
        .join(u'/');
}

// The edit of the detail by the column it writes.
TWqEdit *editor(TQZ_F_CIS20D &d, const QString &pole)
{
    const QHash<QString, TWqEdit *> editory{
        {u"kod"_s, d.E_Poradi},          {u"vyrobek"_s, d.E_Vyrobek},     {u"nazev"_s, d.E_Nazev},
        {u"bos"_s, d.E_bos},             {u"tabrozm"_s, d.E_TabRozm},     {u"omit"_s, d.E_Omit},
        {u"poh"_s, d.E_zmvyr_poh},       {u"v1"_s, d.E_zmvyr_v1},         {u"v2"_s, d.E_Zmvyr_v2},
        {u"v3"_s, d.E_Zmvyr_v3}};
    return editory.value(pole);
}
} // namespace

class TestCiselnik20 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listShowsTheProductChange();
    void detailUnpacksTheChange_data();
    void detailUnpacksTheChange();
    void saveThroughTheDetail_data();
    void saveThroughTheDetail();
    void changeFocusesTheName();
    void searchByOrderCode();
    void deletionStandsOnTheRowAbove_data();
    void deletionStandsOnTheRowAbove();
    void rightsGateTheActions_data();
    void rightsGateTheActions();
    void catalogueOpensTheList();

private:
    TestDatabase m_database;
};

void TestCiselnik20::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

// Qt Test calls this before each test function and each data row. The login has to be repeated
// because rightsGateTheActions leaves a user with few rights logged in. The one cis24 row makes 12
// an existing dimension table, while 13 remains unknown.
void TestCiselnik20::init()
{
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from cis20"_s);
    Sql::exec(db(), u"delete from cis24"_s);
    Sql::exec(db(), u"insert into cis24 (tabrozm, kodtlo, kodsir, koddel, rozmtlo, rozmsir, rozmdel, profil, popis) "
                    "values (12, 1, 1, 1, 25, 100, 400, 0, 'Prkno')"_s);
}

void TestCiselnik20::listShowsTheProductChange()
{
    // The rows go in out of order so that the sorting can be seen. 7140355 splits from the right
    // into movement 55 and rows 3, 14 and 7.
    vloz(3, 120, u"Fošna"_s, 7140355, u"B"_s);
    vloz(1, 110, u"Prkno"_s, 512);
    vloz(2, 100, u"Lať"_s, 12);
    vloz(1, 105, u"Hranol"_s);
    auto okno = otevriSeznam<TQZ_F_CIS20>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 20 - Pilařské výrobky"_s);
    QStringList titulky;
    for (int i = 0; i < okno->model().columnCount(); ++i)
        titulky << okno->model().headerData(i, Qt::Horizontal).toString();
    // Three columns share one title, so the checks below address columns by index.
    QCOMPARE(titulky, (QStringList{u"Pořadí"_s, u"Výrobek"_s, u"Název"_s, u"Tab.rozměrů"_s, u"Zm.výr.-pohyb"_s,
                                   u"Z řádky"_s, u"Z řádky"_s, u"Z řádky"_s, u"Bok / Střed"_s,
                                   u"Omítaný/Neomítaný"_s}));
    // Sorted by order code, then by product number: 105 comes before 110 although it was inserted
    // later.
    QCOMPARE(seznam(*okno), (QStringList{u"1/105"_s, u"1/110"_s, u"2/100"_s, u"3/120"_s}));
    // 512: movement 12 from row 5; 12 alone shows nothing.
    QCOMPARE(sloupecSeznamu(*okno, 4), (QStringList{QString(), u"12"_s, QString(), u"55"_s}));
    // The row parts lose their leading zero: the digits 03 in 7140355 show as 3.
    QCOMPARE(sloupecSeznamu(*okno, 5), (QStringList{QString(), u"5"_s, QString(), u"3"_s}));
    QCOMPARE(sloupecSeznamu(*okno, 6), (QStringList{QString(), QString(), QString(), u"14"_s}));
    QCOMPARE(sloupecSeznamu(*okno, 7), (QStringList{QString(), QString(), QString(), u"7"_s}));
    QCOMPARE(sloupecSeznamu(*okno, 8), (QStringList{u"S"_s, u"S"_s, u"S"_s, u"B"_s}));
}

void TestCiselnik20::detailUnpacksTheChange_data()
{
    QTest::addColumn<int>("zmvyrobek");
    QTest::addColumn<QString>("casti");
    QTest::newRow("512: movement 12, row 5") << 512 << u"12/5//"_s;
    // The detail shows a movement without rows, whereas the list leaves the same number blank.
    QTest::newRow("12: the movement alone") << 12 << u"12///"_s;
    QTest::newRow("no change") << 0 << u"///"_s;
    // The largest packed number, with two digits in each of the four parts.
    QTest::newRow("99/99/99/99") << 99999999 << u"99/99/99/99"_s;
}

void TestCiselnik20::detailUnpacksTheChange()
{
    QFETCH(int, zmvyrobek);
    QFETCH(QString, casti);
    vloz(1, 110, u"Prkno"_s, zmvyrobek);
    auto okno = otevriSeznam<TQZ_F_CIS20>();
    QVERIFY(okno);
    // Filled inside the dialog step and compared after it, because a failed check in a lambda
    // leaves just the lambda and not the test function.
    QString zobrazeno;
    // Must exist before the action is triggered, since the trigger returns only once the dialog
    // has closed.
    ModalniKroky kroky({[&zobrazeno](QWidget *w) {
        auto *d = jako<TQZ_F_CIS20D>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), u"Číselník 20 - detail"_s);
        // Opened for viewing, the detail must be read-only and offer no saving.
        QVERIFY(d->E_zmvyr_poh->Cteni());
        QVERIFY(!d->AUloz->isEnabled());
        // The leading :: picks the helper function; the plain name is the fetched column here.
        zobrazeno = ::casti(*d);
        d->reject();
    }});
    okno->ADetail->trigger();
    // Proves that the prepared step ran, so the detail really opened.
    QVERIFY(kroky.hotovo());
    QCOMPARE(zobrazeno, casti);
}

// Each row lists changes as "key=text", laid over a form that is otherwise valid, so a refusal can
// have one cause. An empty chyba means the save must succeed and zmvyrobek is then compared;
// otherwise pole names the edit that must get the focus.
void TestCiselnik20::saveThroughTheDetail_data()
{
    QTest::addColumn<QStringList>("zmeny");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("zmvyrobek");
    const QString mimo = u"Zadejte číslo 0 až 99!"_s;
    // Packs to 5 × 100 + 12 = 512.
    QTest::newRow("movement 12 from row 5") << QStringList{u"poh=12"_s, u"v1=5"_s} << QString() << QString() << 512;
    QTest::newRow("every part at 99") << QStringList{u"poh=99"_s, u"v1=99"_s, u"v2=99"_s, u"v3=99"_s} << QString()
                                      << QString() << 99999999;
    // The lower-case letter is accepted and stored as B.
    QTest::newRow("side in lower case") << QStringList{u"bos=b"_s} << QString() << QString() << 0;
    QTest::newRow("order code missing") << QStringList{u"kod="_s} << u"Chybí pořadové číslo!"_s << u"kod"_s << 0;
    QTest::newRow("product number missing") << QStringList{u"vyrobek=0"_s} << u"Chybí číslo výrobku!"_s
                                            << u"vyrobek"_s << 0;
    QTest::newRow("name missing") << QStringList{u"nazev="_s} << u"Chybí název!"_s << u"nazev"_s << 0;
    QTest::newRow("side or centre empty") << QStringList{u"bos="_s} << u"Je povoleno jen B, nebo S!"_s << u"bos"_s
                                          << 0;
    QTest::newRow("dimension table missing") << QStringList{u"tabrozm="_s} << u"Chybí číslo tabulky rozměrů!"_s
                                             << u"tabrozm"_s << 0;
    QTest::newRow("dimension table not in code list 24")
        << QStringList{u"tabrozm=13"_s} << u"Neexistuje číslo tabulky rozměrů!"_s << u"tabrozm"_s << 0;
    // The limit keeps the parts apart. Packed as it stands, row 100 with movement 12 would be
    // 10012, which unpacks as movement 12, row 0 and row 1.
    QTest::newRow("first row 100") << QStringList{u"poh=12"_s, u"v1=100"_s} << mimo << u"v1"_s << 0;
    QTest::newRow("movement 100") << QStringList{u"poh=100"_s} << mimo << u"poh"_s << 0;
}

void TestCiselnik20::saveThroughTheDetail()
{
    QFETCH(QStringList, zmeny);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    QFETCH(int, zmvyrobek);
    // One row exists beforehand, so the count tells a refused save (1) from a stored one (2), and
    // the list has another row on which it could wrongly stand.
    vloz(9, 900, u"Odřezky"_s);
    auto okno = otevriSeznam<TQZ_F_CIS20>();
    QVERIFY(okno);
    // The list window holds the detail, so its edits can still be compared with the focus after
    // the save has returned.
    TQZ_F_CIS20D *detail = okno->Detail;
    QWidget *fokusNove = nullptr;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS20D>(*okno, AkceNew, [&](TQZ_F_CIS20D &d) {
        // Taken before anything is typed, because the setFocus at the end of this step moves the
        // focus.
        fokusNove = d.focusWidget();
        QCOMPARE(d.windowTitle(), u"Číselník 20 - nové"_s);
        editor(d, u"kod"_s)->setText(u"4"_s);
        editor(d, u"vyrobek"_s)->setText(u"110"_s);
        editor(d, u"nazev"_s)->setText(u"Prkno smrk"_s);
        editor(d, u"bos"_s)->setText(u"S"_s);
        editor(d, u"tabrozm"_s)->setText(u"12"_s);
        // Typed in lower case; the table must hold a capital O.
        editor(d, u"omit"_s)->setText(u"o"_s);
        // Applied last so that they override the valid values. The text after the equals sign may
        // be empty, as in "kod=", which clears the edit.
        for (const QString &zmena : zmeny)
            editor(d, zmena.section(u'=', 0, 0))->setText(zmena.section(u'=', 1));
        // Moves the focus to the name, so that in the other refused cases its arrival in the
        // faulty edit must come from the check.
        d.E_Nazev->setFocus();
    });
    QCOMPARE(fokusNove, detail->E_Poradi);
    QCOMPARE(ulozeni.chyba, chyba);
    if (!chyba.isEmpty()) {
        // A refused save leaves the detail open for correction and inserts nothing.
        QVERIFY(ulozeni.otevreno);
        QVERIFY2(jeFokusV(ulozeni.fokus, editor(*detail, pole)), qPrintable(pole));
        QCOMPARE(pocetRadkuVyrobku(), 1);
        return;
    }
    QVERIFY(!ulozeni.otevreno);
    QCOMPARE(pocetRadkuVyrobku(), 2);
    // The new row has the highest id, as the row inserted by the test came before it.
    const qint64 id = Sql::value(db(), u"select max(id) from cis20"_s).toLongLong();
    QCOMPARE(Sql::value(db(), u"select zmvyrobek from cis20 where id = ?"_s, {id}).toInt(), zmvyrobek);
    QCOMPARE(Sql::value(db(), u"select omit from cis20 where id = ?"_s, {id}).toString(), u"O"_s);
    QCOMPARE(Sql::value(db(), u"select bos from cis20 where id = ?"_s, {id}).toString(),
             zmeny.contains(u"bos=b"_s) ? u"B"_s : u"S"_s);
    // The list stands on the saved row by its order code.
    QCOMPARE(aktualni(*okno), u"4/110"_s);
}

void TestCiselnik20::changeFocusesTheName()
{
    const qint64 id = vloz(1, 110, u"Prkno"_s, 512);
    auto okno = otevriSeznam<TQZ_F_CIS20>();
    QVERIFY(okno);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS20D>(*okno, AkceUpdate, [](TQZ_F_CIS20D &d) {
        QCOMPARE(d.windowTitle(), u"Číselník 20 - oprava"_s);
        QCOMPARE(d.focusWidget(), d.E_Nazev);
        // The order code stays editable in a change, although the list finds its row by it.
        QVERIFY(!d.E_Poradi->Cteni());
        QCOMPARE(casti(d), u"12/5//"_s);
        d.E_Poradi->setText(u"7"_s);
        // Setting the third part must leave the others alone: 12 + 5 × 100 + 3 × 10000 = 30512.
        d.E_Zmvyr_v2->setText(u"3"_s);
    });
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(Sql::value(db(), u"select zmvyrobek from cis20 where id = ?"_s, {id}).toInt(), 30512);
    // The list follows the row to its new order code 7.
    QCOMPARE(aktualni(*okno), u"7/110"_s);
}

void TestCiselnik20::searchByOrderCode()
{
    vloz(1, 110, u"Prkno"_s);
    // Two products share order code 5 and the higher number goes in first, so the search must land
    // on the first match in list order, not in insertion order.
    vloz(5, 130, u"Lať"_s);
    vloz(5, 120, u"Fošna"_s);
    vloz(8, 100, u"Hranol"_s);
    auto okno = otevriSeznam<TQZ_F_CIS20>();
    QVERIFY(okno);
    // On opening, the search edit already holds the order code of the current row.
    QCOMPARE(okno->EditKOD->text(), u"1"_s);
    okno->EditKOD->setText(u"5"_s);
    okno->ButtonNastav->click();
    QCOMPARE(aktualni(*okno), u"5/120"_s);
    okno->EditKOD->setText(u"8"_s);
    // The Return key must search just as the button does.
    QTest::keyClick(okno->EditKOD, Qt::Key_Return);
    QCOMPARE(aktualni(*okno), u"8/100"_s);
    // Moving to the found row must leave the searched code in the edit.
    QCOMPARE(okno->EditKOD->text(), u"8"_s);
}

void TestCiselnik20::deletionStandsOnTheRowAbove_data()
{
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("otazka");
    QTest::addColumn<QString>("pak");
    // The list reads 1/110, 5/120, 5/130, 8/100, so index 2 is product 130. Both cases end on
    // 5/120: here it is the row above the deleted one, in the next case the row that moves up to
    // first place.
    QTest::newRow("third row: the second") << 2 << u"Chcete opravdu vymazat řádku: 130 Lať ?"_s << u"5/120"_s;
    QTest::newRow("first row: the new first row") << 0 << u"Chcete opravdu vymazat řádku: 110 Prkno ?"_s
                                                  << u"5/120"_s;
}

void TestCiselnik20::deletionStandsOnTheRowAbove()
{
    QFETCH(int, radek);
    QFETCH(QString, otazka);
    QFETCH(QString, pak);
    vloz(1, 110, u"Prkno"_s);
    vloz(5, 130, u"Lať"_s);
    vloz(5, 120, u"Fošna"_s);
    vloz(8, 100, u"Hranol"_s);
    auto okno = otevriSeznam<TQZ_F_CIS20>();
    QVERIFY(okno);
    // The deletion applies to the current row, so the row is chosen before the action is
    // triggered.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(radek, 0));
    // The answer has to be ready before the trigger, as the question comes up while it runs.
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    // The detail asks once it is shown and closes itself.
    okno->AZruseni->trigger();
    // Exactly one message: the question, with no further notice after the deletion.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání řádky ze seznamu"_s);
    QCOMPARE(zpravy.shown().first().text, otazka);
    QCOMPARE(pocetRadkuVyrobku(), 3);
    QCOMPARE(aktualni(*okno), pak);
}

// In prava, P goes with viewing, N with new, A with change and Z with delete. The column povoleno
// names the actions that must be enabled; the others must be disabled.
void TestCiselnik20::rightsGateTheActions_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<QString>("prava");
    QTest::addColumn<QString>("povoleno");
    QTest::newRow("view only") << u"pila1"_s << u"P"_s << QString();
    QTest::newRow("new") << u"pila2"_s << u"PN"_s << u"N"_s;
    QTest::newRow("change and delete") << u"pila3"_s << u"PAZ"_s << u"AZ"_s;
}

void TestCiselnik20::rightsGateTheActions()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, prava);
    QFETCH(QString, povoleno);
    vloz(1, 110, u"Prkno"_s);
    // Rights are given before the login and the login comes before the window opens, so the window
    // starts out with this user's rights.
    dejUzivateliPrava(uzivatel, {{u"CIS20"_s, prava}});
    prihlas(uzivatel, false);
    auto okno = otevriSeznam<TQZ_F_CIS20>();
    QVERIFY(okno);
    QCOMPARE(okno->ANovy->isEnabled(), povoleno.contains(u'N'));
    QCOMPARE(okno->AOprava->isEnabled(), povoleno.contains(u'A'));
    QCOMPARE(okno->AZruseni->isEnabled(), povoleno.contains(u'Z'));
    // Viewing the detail needs no more than P, which each of the data rows has.
    QVERIFY(okno->ADetail->isEnabled());
}

void TestCiselnik20::catalogueOpensTheList()
{
    vloz(1, 110, u"Prkno"_s);
    // Fills the catalogue entry with the function that opens this list, so it has to run before
    // the entry is read.
    RegistrujSawmill();
    const auto &otevri = VstupyMasterdata::Ciselniky::CIS20.funkce();
    QVERIFY(otevri);
    // Starts at −1 so that a step that never ran can't pass for an empty list.
    int radku = -1;
    ModalniKroky kroky({[&radku](QWidget *w) {
        auto *seznam = jako<TQZ_F_CIS20>(w);
        QVERIFY(seznam);
        radku = seznam->model().rowCount();
        seznam->reject();
    }});
    // The call blocks until the step rejects the list, and it returns false for a rejected one.
    QVERIFY(!otevri());
    QVERIFY(kroky.hotovo());
    QCOMPARE(radku, 1);
}

// These tests show widgets, so they need the main function that creates a full QApplication.
QTEST_MAIN(TestCiselnik20)
#include "tst_ciselnik20.moc"
