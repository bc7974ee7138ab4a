/*
 * Tests the list and detail windows of cis17, the table of reports from which the report menu is
 * read. Before each test and data row the table is emptied and filled with the same five rows, so
 * the tests can rely on exact counts, titles and neighbours. Rows are found by title, both in SQL
 * and in the list, and the windows are driven through actions, modal steps and scripted answers.
 * What a window reports is then compared with the table, the current key of the list and the menu
 * order.
 */
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "masterdata/CIS/QZ_U_CIS17.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The title serves as the key here, so a test must use titles that occur once. The column name
// becomes part of the SQL text, as it can't be bound; the title is bound.
QVariant sloupec(const QString &nazev, const QString &pole)
{
    return Sql::value(db(), u"select "_s + pole + u" from cis17 where nazev = ?"_s, {nazev});
}

// The titles of the report menu as it is built: the rows shown, in order.
QStringList nabidkaSestav()
{
    // A heading has por_det 0, so ordering by group and then by place within it puts the heading
    // before its reports.
    QSqlQuery dotaz =
        Sql::exec(db(), u"select nazev from cis17 where ZAPNUTO = 1 order by POR_SKUP, POR_DET"_s);
    QStringList nazvy;
    while (dotaz.next())
        nazvy << dotaz.value(0).toString();
    return nazvy;
}

// The list with its row of that title current.
std::unique_ptr<TQZ_F_CIS17> seznamNa(const QString &nazev)
{
    auto okno = otevriSeznam<TQZ_F_CIS17>();
    // The okno test in the condition skips the loop for a window that did not open, and the null
    // goes back to the caller. If no title matches, the list stays on the row where it opened, so
    // a mistyped title shows up later as a wrong row.
    for (int radek = 0; okno && radek < okno->model().rowCount(); ++radek)
        if (okno->model().hodnota(radek, u"nazev"_s).toString() == nazev)
            okno->DBGridSeznam->setCurrentIndex(okno->model().index(radek, 0));
    return okno;
}
} // namespace

class TestSestavy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newRowStartsFromCurrent();
    void checksInOrder_data();
    void checksInOrder();
    void hiddenRowStaysInListNotInMenu();
    void searchPositions_data();
    void searchPositions();
    void deleteMovesToNext_data();
    void deleteMovesToNext();
    void onlyGroupChangeAsks_data();
    void onlyGroupChangeAsks();

private:
    TestDatabase m_database;
};

void TestSestavy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
}

// Two groups: a heading with two reports under it, and one with one report.
void TestSestavy::init()
{
    // Drops the seeded rows too, because checksInOrder expects exactly 5 rows, or 6 after a save.
    Sql::exec(db(), u"delete from cis17"_s);
    // A heading has an empty code and por_det 0; its reports have a code and count from 1. The
    // group orders 1 and 5 leave a gap that searchPositions uses.
    Sql::exec(db(),
              u"insert into cis17 (skupina, por_skup, kod, nazev, por_det, expand, volani, zapnuto) values "
              "('SESTAVY', 1, '', 'Sestavy', 0, 1, '', 1), "
              "('SESTAVY', 1, 'SES01', 'Soupis faktur', 1, 0, '', 1), "
              "('SESTAVY', 1, 'SES02', 'Regleta skladu', 2, 0, 'R', 1), "
              "('PILA', 5, '', 'Pilařina', 0, 0, '', 1), "
              "('PILA', 5, 'SES30', 'Balíky na skladě', 1, 0, '', 1)"_s);
}

// A new row takes over the group and group order of the current row and starts blank otherwise.
// From "Pilařina" that gives PILA and 5, order 0 in the group, not expanded and switched on.
void TestSestavy::newRowStartsFromCurrent()
{
    auto okno = seznamNa(u"Pilařina"_s);
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 17 - Seznam sestav"_s);
    QStringList zacatek;
    QString titulek;
    bool fokusSkupina = false;
    QString chybaKodu;
    // One step does two saves in the same open window: the first is refused and leaves it open,
    // the second succeeds and closes it, which lets ProvedAkci return.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS17D>(w);
        titulek = detail->windowTitle();
        fokusSkupina = jeFokusV(detail->focusWidget(), detail->E_Skupina);
        zacatek << detail->E_Skupina->text() << detail->E_Por_skup->text() << detail->E_Kod->text()
                << detail->E_Nazev->text() << detail->E_Por_Det->text() << detail->E_Volani->text()
                << QString::number(detail->CB_Expand->isChecked())
                << QString::number(detail->CB_Zapnuto->isChecked());
        // A code with the order in group left at 0 is refused.
        detail->E_Kod->setText(u"SES31"_s);
        detail->E_Nazev->setText(u"Opis pohybů"_s);
        detail->AUloz->trigger();
        // Read before the second save, while the status bar still holds the message of the refused
        // one.
        chybaKodu = detail->StatusBar->TextChyba();
        detail->E_Por_Det->setText(u"2"_s);
        // Ticked on purpose on a report row: the stored value must still be 0, as only headings
        // can be expanded.
        detail->CB_Expand->setChecked(true);
        detail->AUloz->trigger();
    }});
    okno->ProvedAkci(AkceNew);
    QVERIFY(kroky.hotovo());
    QCOMPARE(titulek, u"Detail číselníku 17 - Seznam sestav - nové"_s);
    QVERIFY(fokusSkupina);
    // The last two texts are the check boxes turned into numbers: "0" for not expanded, "1" for
    // switched on.
    QCOMPARE(zacatek,
             (QStringList{u"PILA"_s, u"5"_s, QString(), QString(), u"0"_s, QString(), u"0"_s, u"1"_s}));
    QCOMPARE(chybaKodu, u"Kód sestavy nesmí být vyplněn, když pořadí ve skupině je 0!"_s);
    QCOMPARE(sloupec(u"Opis pohybů"_s, u"skupina"_s).toString(), u"PILA"_s);
    QCOMPARE(sloupec(u"Opis pohybů"_s, u"por_det"_s).toInt(), 2);
    QCOMPARE(sloupec(u"Opis pohybů"_s, u"expand"_s).toInt(), 0);
    QCOMPARE(sloupec(u"Opis pohybů"_s, u"zapnuto"_s).toInt(), 1);
    QCOMPARE(okno->Klic.nazev, u"Opis pohybů"_s);
    QVERIFY(okno->Zmeneno);
    // The new row has group order 5 and place 2, so it sorts behind "Balíky na skladě" with 5 and
    // 1.
    QCOMPARE(nabidkaSestav().last(), u"Opis pohybů"_s);
}

// The column rozbalit is the tick set in the window, while expand is the value expected in the
// table after a successful save. For a refused row expand is not looked at.
void TestSestavy::checksInOrder_data()
{
    QTest::addColumn<QString>("skupina");
    QTest::addColumn<QString>("porSkup");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("porDet");
    QTest::addColumn<bool>("rozbalit");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("expand");
    QTest::newRow("no group") << QString() << u"7"_s << QString() << u"0"_s << true
                              << u"Zadejte kód skupiny!"_s << u"skupina"_s << 0;
    QTest::newRow("group order 0") << u"NOVA"_s << u"0"_s << QString() << u"0"_s << true
                                   << u"Zadejte pořadí skupiny!"_s << u"porSkup"_s << 0;
    // This row and the next are two sides of one rule: a place other than 0 needs a code, and
    // place 0 must not have one.
    QTest::newRow("report row without a code")
        << u"SESTAVY"_s << u"1"_s << QString() << u"3"_s << false
        << u"Kód sestavy musí být vyplněn, když pořadí ve skupině není 0!"_s << u"kod"_s << 0;
    QTest::newRow("heading with a code")
        << u"NOVA"_s << u"7"_s << u"SES05"_s << u"0"_s << false
        << u"Kód sestavy nesmí být vyplněn, když pořadí ve skupině je 0!"_s << u"kod"_s << 0;
    // A report can join only a group that exists. A heading may start one, as the rows with NOVA
    // and 7 show.
    QTest::newRow("report row of no group") << u"NIC"_s << u"9"_s << u"SES05"_s << u"1"_s << false
                                            << u"Neexistuje skupina s tímto kódem!"_s << u"skupina"_s << 0;
    // The PILA group has order 5, so a report that gives 4 is refused and the focus goes to the
    // order, not to the group.
    QTest::newRow("report row with another group order")
        << u"PILA"_s << u"4"_s << u"SES31"_s << u"2"_s << false << u"Neshoda poř.čísla skupiny!"_s
        << u"porSkup"_s << 0;
    // "pila" must find the group PILA: the comparison of group codes ignores case.
    QTest::newRow("report row, its group in other case")
        << u"pila"_s << u"5"_s << u"SES31"_s << u"2"_s << false << QString() << QString() << 0;
    QTest::newRow("report row is never expanded")
        << u"SESTAVY"_s << u"1"_s << u"SES04"_s << u"3"_s << true << QString() << QString() << 0;
    QTest::newRow("heading expanded")
        << u"NOVA"_s << u"7"_s << QString() << u"0"_s << true << QString() << QString() << 1;
    // An empty place counts as 0, so the row passes as a heading and needs no code.
    QTest::newRow("heading collapsed, empty order in group is 0")
        << u"NOVA"_s << u"7"_s << QString() << QString() << false << QString() << QString() << 0;
}

void TestSestavy::checksInOrder()
{
    QFETCH(QString, skupina);
    QFETCH(QString, porSkup);
    QFETCH(QString, kod);
    QFETCH(QString, porDet);
    QFETCH(bool, rozbalit);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    QFETCH(int, expand);
    auto okno = otevriSeznam<TQZ_F_CIS17>();
    QVERIFY(okno);
    // Not among the titles of the fixture, so the lookups by title below can only find the row
    // saved here.
    const QString nazev = u"Nový řádek"_s;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS17D>(*okno, AkceNew, [&](TQZ_F_CIS17D &detail) {
        detail.E_Skupina->setText(skupina);
        detail.E_Por_skup->setText(porSkup);
        detail.E_Kod->setText(kod);
        detail.E_Nazev->setText(nazev);
        detail.E_Por_Det->setText(porDet);
        detail.CB_Expand->setChecked(rozbalit);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, chyba);
    QCOMPARE(Sql::value(db(), u"select count(*) from cis17"_s).toInt(), chyba.isEmpty() ? 6 : 5);
    if (chyba.isEmpty()) {
        QCOMPARE(sloupec(nazev, u"expand"_s).toInt(), expand);
        // toInt() turns the empty place of the last data row into 0, the value that must be stored
        // for it.
        QCOMPARE(sloupec(nazev, u"por_det"_s).toInt(), porDet.toInt());
        return;
    }
    const TQZ_F_CIS17D *detail = okno->Detail;
    // Covers the three fields that the refused data rows name. Another name would give a null
    // pointer, so a new check on some other field needs an entry.
    const QHash<QString, QWidget *> pole17{
        {u"skupina"_s, detail->E_Skupina}, {u"porSkup"_s, detail->E_Por_skup}, {u"kod"_s, detail->E_Kod}};
    QVERIFY(jeFokusV(ulozeni.fokus, pole17.value(pole)));
}

// Switching a report off takes it out of the menu but not out of the list, where it must stay
// reachable to be switched on again.
void TestSestavy::hiddenRowStaysInListNotInMenu()
{
    QVERIFY(nabidkaSestav().contains(u"Soupis faktur"_s));
    auto okno = seznamNa(u"Soupis faktur"_s);
    QVERIFY(okno);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS17D>(*okno, AkceUpdate, [](TQZ_F_CIS17D &detail) {
        QVERIFY(detail.CB_Zapnuto->isChecked());
        detail.CB_Zapnuto->setChecked(false);
    });
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(sloupec(u"Soupis faktur"_s, u"zapnuto"_s).toInt(), 0);
    QCOMPARE(okno->model().rowCount(), 5);
    QCOMPARE(okno->Klic.nazev, u"Soupis faktur"_s);
    // Asked for after the save, because the row number depends on where the list stands once the
    // change is stored.
    const int radek = okno->aktualniRadek();
    // Column 8 is addressed by position, so a change in the order of the list's columns has to be
    // followed here.
    QCOMPARE(okno->model().data(okno->model().index(radek, 8)).toString(), u"False"_s);
    QCOMPARE(nabidkaSestav(),
             (QStringList{u"Sestavy"_s, u"Regleta skladu"_s, u"Pilařina"_s, u"Balíky na skladě"_s}));

    // Viewing it again shows the box unticked.
    bool zaskrtnuto = true;
    ModalniKroky prohlizeni({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS17D>(w);
        zaskrtnuto = detail->CB_Zapnuto->isChecked();
        detail->reject();
    }});
    okno->ProvedAkci(AkceDetail);
    QVERIFY(prohlizeni.hotovo());
    QVERIFY(!zaskrtnuto);
}

// The search goes to the first row whose group order is not below the number typed: 3 falls
// between 1 and 5 and lands on the heading of group 5. Nothing reaches 99, so the list goes to its
// first row.
void TestSestavy::searchPositions_data()
{
    QTest::addColumn<QString>("poradi");
    QTest::addColumn<QString>("nalezeny");
    QTest::newRow("the group's order") << u"5"_s << u"Pilařina"_s;
    QTest::newRow("between groups") << u"3"_s << u"Pilařina"_s;
    QTest::newRow("the first group") << u"1"_s << u"Sestavy"_s;
    QTest::newRow("beyond the last: the first row") << u"99"_s << u"Sestavy"_s;
}

void TestSestavy::searchPositions()
{
    QFETCH(QString, poradi);
    QFETCH(QString, nalezeny);
    // Starts on a row that no data row expects, so a search that does nothing can't pass.
    auto okno = seznamNa(u"Balíky na skladě"_s);
    QVERIFY(okno);
    // The search field follows the current row and shows its group order. Typing 5 again must
    // still move from the report up to the heading of its group.
    QCOMPARE(okno->EditKOD->text(), u"5"_s);
    okno->EditKOD->setText(poradi);
    // Setting the text doesn't search; the Return key does.
    QTest::keyClick(okno->EditKOD, Qt::Key_Return);
    QCOMPARE(okno->Klic.nazev, nalezeny);
    QCOMPARE(okno->model().hodnota(okno->aktualniRadek(), u"nazev"_s).toString(), nalezeny);
}

// The neighbour is meant in list order, across groups: after "Regleta skladu", the last of group
// 1, comes the heading of group 5.
void TestSestavy::deleteMovesToNext_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("potom");
    QTest::newRow("a middle row: the next one") << u"Regleta skladu"_s << u"Pilařina"_s;
    QTest::newRow("the last row: the first one") << u"Balíky na skladě"_s << u"Sestavy"_s;
}

void TestSestavy::deleteMovesToNext()
{
    QFETCH(QString, nazev);
    QFETCH(QString, potom);
    auto okno = seznamNa(nazev);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání položky"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat položku: \n\n"_s + nazev + u"\n\n ?"_s);
    QVERIFY(!sloupec(nazev, u"id"_s).isValid());
    // The key must already name the new current row, since the next action would work with it.
    QCOMPARE(okno->Klic.nazev, potom);
    QVERIFY(okno->Zmeneno);
}

void TestSestavy::onlyGroupChangeAsks_data()
{
    QTest::addColumn<bool>("skupina");
    QTest::addColumn<bool>("ptaSe");
    QTest::newRow("the group changed") << true << true;
    QTest::newRow("the title changed") << false << false;
}

// Changes one field and cancels the detail. A changed group brings up a question, a changed title
// is dropped without one, and in neither case may the table change.
void TestSestavy::onlyGroupChangeAsks()
{
    QFETCH(bool, skupina);
    QFETCH(bool, ptaSe);
    auto okno = seznamNa(u"Soupis faktur"_s);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    // Queued for both data rows; where no question is expected, the answer stays unused and the
    // count of messages must be 0.
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS17D>(w);
        (skupina ? detail->E_Skupina : detail->E_Nazev)->setText(u"Jiný"_s);
        // The question belongs to closing the window, so it comes up and is answered inside this
        // call.
        detail->reject();
    }});
    okno->ProvedAkci(AkceUpdate);
    QVERIFY(kroky.hotovo());
    QCOMPARE(zpravy.shown().size(), ptaSe ? 1 : 0);
    // Yes means leaving without saving: "Jiný" must not have reached the table.
    QCOMPARE(sloupec(u"Soupis faktur"_s, u"skupina"_s).toString(), u"SESTAVY"_s);
}

QTEST_MAIN(TestSestavy)
#include "tst_sestavy.moc"
