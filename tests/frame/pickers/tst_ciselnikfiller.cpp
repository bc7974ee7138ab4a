/*
 * Drives TQZ_F_Ciselnik from both ends: loading codes and values from a table or an open query,
 * and moving codes in and out of combo boxes, radio groups and tree lists. The loading tests need
 * the database that initTestCase connects, and those using cis26 refill it first because the tests
 * share its content. The control tests take three codes from pridejKody instead, then fill a
 * control, set a code and read it back. Unknown codes and controls with nothing chosen are covered
 * along the way and give an empty code or no selection.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TRadioGroup.h"
#include "frame/pickers/QZ_U_FCE_Cis.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

// The code-list filler: loading a code list and translating between the
// controls it fills and the codes.
class TestCiselnikFiller : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void nactiTabulku();
    void prazdnaTabulka();
    void nazvySeOveruji_data();
    void nazvySeOveruji();
    void hodnotyZViceSloupcu();
    void vychoziZDotazu();
    void zavrenyDotaz();

    void kodPodlePozice_data();
    void kodPodlePozice();
    void comboBox();
    void comboBoxVyber();
    void radioGroup();
    void listView();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static void naplnCis26();
    static void pridejKody(TQZ_F_Ciselnik &seznam);
    TestDatabase m_database;
};

void TestCiselnikFiller::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

// Clears the table first, so it can be called by any test whatever the previous one left. The
// codes go in as 02, 01, 03, so a list that comes back in ascending order was sorted on loading.
void TestCiselnikFiller::naplnCis26()
{
    Sql::exec(db(), QStringLiteral("delete from cis26"));
    for (const auto &[kod, obsah] :
         {std::pair{"02", u"Objednávka"}, std::pair{"01", u"Nabídka"}, std::pair{"03", u"Soupis položek"}})
        Sql::exec(db(), QStringLiteral("insert into cis26 (kod, obsah) values (?, ?)"),
                  {QString::fromLatin1(kod), QString::fromUtf16(obsah)});
}

// Fills the list without a database. The codes stand at positions 0 to 2, which the tests below
// use as indexes.
void TestCiselnikFiller::pridejKody(TQZ_F_Ciselnik &seznam)
{
    seznam.Add(QStringLiteral("01"), QStringLiteral("Nabídka"), false);
    seznam.Add(QStringLiteral("02"), QStringLiteral("Objednávka"), false);
    seznam.Add(QStringLiteral("03"), QStringLiteral("Soupis"), false);
}

void TestCiselnikFiller::nactiTabulku()
{
    naplnCis26();
    TQZ_F_Ciselnik seznam;
    // The column names are in capitals here and in small letters in the other tests; both are
    // accepted.
    QVERIFY(seznam.NactiCiselnik(QStringLiteral("cis26"), QStringLiteral("KOD"), QStringLiteral("OBSAH")));
    QCOMPARE(seznam.Kody, (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
    // Each display item is the code, a dash and the value, while Kody holds the bare codes in the
    // same order.
    QCOMPARE(seznam.PolozkyCiselniku,
             (QStringList{QStringLiteral("01 - Nabídka"), QStringLiteral("02 - Objednávka"),
                          QStringLiteral("03 - Soupis položek")}));
    QCOMPARE(seznam.ZjistiHodnotu_Kod(QStringLiteral("02")), QStringLiteral("Objednávka"));
    // Nothing in this load marks a default, so the default code stays empty.
    QCOMPARE(seznam.VychoziKod, QString());
    QVERIFY(seznam.KontrolaKod(QStringLiteral("03")));
    // The whole code must match: "3" is not taken for "03".
    QVERIFY(!seznam.KontrolaKod(QStringLiteral("3")));
}

void TestCiselnikFiller::prazdnaTabulka()
{
    naplnCis26();
    TQZ_F_Ciselnik seznam;
    QVERIFY(seznam.NactiCiselnik(QStringLiteral("cis26"), QStringLiteral("kod"), QStringLiteral("obsah")));
    Sql::exec(db(), QStringLiteral("delete from cis26"));
    // The same object is loaded again. An empty table gives false, and the entries of the first
    // load must be gone, not kept beside the failure.
    QVERIFY(!seznam.NactiCiselnik(QStringLiteral("cis26"), QStringLiteral("kod"), QStringLiteral("obsah")));
    QVERIFY(seznam.IsEmpty());
    QVERIFY(seznam.Hodnoty.isEmpty());
    QVERIFY(seznam.PolozkyCiselniku.isEmpty());
}

void TestCiselnikFiller::nazvySeOveruji_data()
{
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QString>("kod");
    // Table and column names cannot be bound as parameters the way values are, so a name that the
    // database does not know has to be refused before it becomes part of a statement.
    QTest::newRow("table not in the database") << "cis26x"
                                               << "kod";
    QTest::newRow("statement in the table name") << "cis26; delete from cis01"
                                                 << "kod";
    QTest::newRow("column not in the table") << "cis26"
                                             << "nazev";
    QTest::newRow("statement in the column") << "cis26"
                                             << "kod; delete from cis01";
}

void TestCiselnikFiller::nazvySeOveruji()
{
    QFETCH(QString, tabulka);
    QFETCH(QString, kod);
    TQZ_F_Ciselnik seznam;
    // A bad name throws, which keeps it apart from the plain false returned for an empty table.
    QVERIFY_THROWS_EXCEPTION(VelorError, seznam.NactiCiselnik(tabulka, kod, QStringLiteral("obsah")));
}

void TestCiselnikFiller::hodnotyZViceSloupcu()
{
    Sql::exec(db(), QStringLiteral("delete from cis07"));
    Sql::exec(db(), QStringLiteral("insert into cis07 (kod, obsah, ucet) values (?, ?, ?)"),
              {QStringLiteral("B1"), QStringLiteral("Banka jedna"), QStringLiteral("123-456")});
    // The empty account must add nothing to the value, not even the separating space: the result
    // is "Banka dvě", against "Banka jedna 123-456" for the first bank.
    Sql::exec(db(), QStringLiteral("insert into cis07 (kod, obsah, ucet) values (?, ?, ?)"),
              {QStringLiteral("B2"), QStringLiteral("Banka dvě"), QString()});
    TQZ_F_Ciselnik seznam;
    // The columns come in the query's order, whatever order they are named in.
    QVERIFY(seznam.NactiCiselnikHodnoty(QStringLiteral("cis07"), QStringLiteral("kod"),
                                        {QStringLiteral("UCET"), QStringLiteral("obsah")}));
    QCOMPARE(seznam.Hodnoty,
             (QStringList{QStringLiteral("Banka jedna 123-456"), QStringLiteral("Banka dvě")}));
}

void TestCiselnikFiller::vychoziZDotazu()
{
    naplnCis26();
    // Two rows, 02 and 03, are marked as default, to show which one the load picks.
    QSqlQuery dotaz =
        Sql::exec(db(), QStringLiteral("select kod, obsah, case when kod in ('02', '03') then 1 "
                                       "else 0 end as vychozi from cis26 order by kod"));
    // Moves the query to its second row. All three items are still expected, so the load must
    // begin at the first row and not at the current one.
    dotaz.next();
    dotaz.next();
    TQZ_F_Ciselnik seznam;
    QVERIFY(seznam.NactiCiselnikDataSet(dotaz, QStringLiteral("kod"), QStringLiteral("obsah")));
    QCOMPARE(seznam.PocetPolozek(), 3);
    // The first marked row wins, so 02 is the default and 03 is not.
    QCOMPARE(seznam.VychoziKod, QStringLiteral("02"));
    // The query belongs to the caller, and the load must leave it open.
    QVERIFY(dotaz.isActive());
}

void TestCiselnikFiller::zavrenyDotaz()
{
    // This query has never been executed, so there is nothing to read. The load returns false and
    // still drops the three codes added before.
    QSqlQuery dotaz(db());
    TQZ_F_Ciselnik seznam;
    pridejKody(seznam);
    QVERIFY(!seznam.NactiCiselnikDataSet(dotaz, QStringLiteral("kod"), QStringLiteral("obsah")));
    QVERIFY(seznam.IsEmpty());
}

void TestCiselnikFiller::kodPodlePozice_data()
{
    QTest::addColumn<int>("pozice");
    QTest::addColumn<QString>("kod");
    QTest::newRow("first") << 0 << "01";
    QTest::newRow("last") << 2 << "03";
    // Valid positions are 0 to 2 for three codes, so 3 is the first one past the end.
    QTest::newRow("equal to the count") << 3 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestCiselnikFiller::kodPodlePozice()
{
    QFETCH(int, pozice);
    QFETCH(QString, kod);
    TQZ_F_Ciselnik seznam;
    pridejKody(seznam);
    QCOMPARE(seznam.ZjistiKod_Index(pozice), kod);
    QString nalezeny;
    QString hodnota;
    // Get reports by its result whether the position exists; outside the range it returns false
    // and the code stays empty.
    QCOMPARE(seznam.Get(pozice, nalezeny, hodnota), !kod.isEmpty());
    QCOMPARE(nalezeny, kod);
}

void TestCiselnikFiller::comboBox()
{
    TQZ_F_Ciselnik seznam;
    pridejKody(seznam);
    QComboBox combo;
    // Only an editable box can have its text cleared while an item remains current, which is the
    // case tested below.
    combo.setEditable(true);
    seznam.Napln_ComboBox(combo);
    QCOMPARE(combo.itemText(1), QStringLiteral("02 - Objednávka"));
    seznam.NastavKod_ComboBox(combo, QStringLiteral("03"));
    QCOMPARE(combo.currentIndex(), 2);
    QCOMPARE(seznam.ZjistiKod_ComboBox(combo), QStringLiteral("03"));
    // The current index is still 2, yet the code read is empty, so the cleared text counts and not
    // the index alone.
    combo.clearEditText();
    QCOMPARE(combo.currentIndex(), 2);
    QCOMPARE(seznam.ZjistiKod_ComboBox(combo), QString());
    // A code that is not in the list takes the selection away instead of leaving the earlier one.
    seznam.NastavKod_ComboBox(combo, QStringLiteral("09"));
    QCOMPARE(combo.currentIndex(), -1);
    // Filling again replaces the items: position 0 now holds the bare value in place of "01 -
    // Nabídka".
    seznam.NaplnHodnota_ComboBox(combo);
    QCOMPARE(combo.itemText(0), QStringLiteral("Nabídka"));
}

void TestCiselnikFiller::comboBoxVyber()
{
    TQZ_F_Ciselnik seznam;
    pridejKody(seznam);
    QComboBox combo;
    // The items follow the order of the codes asked for, not that of the list, and the unknown 09
    // is left out: 03 comes first, then 01.
    seznam.NaplnVyber_ComboBox(combo, {QStringLiteral("03"), QStringLiteral("09"), QStringLiteral("01")});
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(0), QStringLiteral("03 - Soupis"));
    QCOMPARE(combo.itemText(1), QStringLiteral("01 - Nabídka"));
    seznam.NaplnVyberHodnota_ComboBox(combo, {QStringLiteral("02")});
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.itemText(0), QStringLiteral("Objednávka"));
}

void TestCiselnikFiller::radioGroup()
{
    TQZ_F_Ciselnik seznam;
    pridejKody(seznam);
    TRadioGroup skupina;
    // Reading is allowed before the group has any items, and gives an empty code. The same holds
    // once it is filled and nothing is chosen.
    QCOMPARE(seznam.ZjistiKod_RadioGroup(skupina), QString());
    seznam.Napln_RadioGroup(skupina);
    QCOMPARE(skupina.items(), seznam.Hodnoty);
    QCOMPARE(seznam.ZjistiKod_RadioGroup(skupina), QString());
    seznam.NastavKod_RadioGroup(skupina, QStringLiteral("02"));
    QCOMPARE(seznam.ZjistiKod_RadioGroup(skupina), QStringLiteral("02"));
    // An unknown code clears the choice of 02 rather than keeping it.
    seznam.NastavKod_RadioGroup(skupina, QStringLiteral("xx"));
    QCOMPARE(skupina.itemIndex(), -1);
    QCOMPARE(seznam.ZjistiKod_RadioGroup(skupina), QString());
}

void TestCiselnikFiller::listView()
{
    TQZ_F_Ciselnik seznam;
    pridejKody(seznam);
    QTreeWidget seznamPolozek;
    // Column 0 keeps an empty text, column 1 takes the code and column 2 the value.
    seznamPolozek.setColumnCount(3);
    seznam.Napln_CheckListView(seznamPolozek);
    QCOMPARE(seznamPolozek.topLevelItemCount(), 3);
    QCOMPARE(seznamPolozek.topLevelItem(1)->text(0), QString());
    QCOMPARE(seznamPolozek.topLevelItem(1)->text(1), QStringLiteral("02"));
    QCOMPARE(seznamPolozek.topLevelItem(1)->text(2), QStringLiteral("Objednávka"));
    // The codes are checked in the order 03, 01 but read back as 01, 03, since reading goes by the
    // order of the items.
    seznam.NastavKody_CheckListView(seznamPolozek, {QStringLiteral("03"), QStringLiteral("01")});
    QCOMPARE(seznam.ZjistiKody_ListView(seznamPolozek),
             (QStringList{QStringLiteral("01"), QStringLiteral("03")}));
    // Setting a single code also unchecks the others, so 01 and 03 are gone from the next reading.
    seznam.NastavKod_CheckListView(seznamPolozek, QStringLiteral("02"));
    QCOMPARE(seznam.ZjistiKod_CheckListView(seznamPolozek), QStringLiteral("02"));
    QCOMPARE(seznam.ZjistiKody_ListView(seznamPolozek), QStringList{QStringLiteral("02")});

    // This reads the current item and not the checks: 02 is checked, but with no current item the
    // code is empty.
    QCOMPARE(seznam.ZjistiKod_ListView(seznamPolozek), QString());
    // NoUpdate makes the item current without selecting it, and its code is still found, so the
    // selection does not matter either.
    seznamPolozek.setCurrentItem(seznamPolozek.topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    QCOMPARE(seznam.ZjistiKod_ListView(seznamPolozek), QStringLiteral("01"));
    seznam.NastavKod_ListView(seznamPolozek, QStringLiteral("03"));
    QCOMPARE(seznam.ZjistiKod_ListView(seznamPolozek), QStringLiteral("03"));

    // The previous three items are replaced, and the unknown 07 adds none, which leaves one.
    seznam.NaplnVyber_CheckListView(seznamPolozek, {QStringLiteral("02"), QStringLiteral("07")});
    QCOMPARE(seznamPolozek.topLevelItemCount(), 1);
    QCOMPARE(seznamPolozek.topLevelItem(0)->text(1), QStringLiteral("02"));
    // This variant puts the value into column 1, where the other fills put the code.
    seznam.Napln_CheckListView_Hodnoty(seznamPolozek);
    QCOMPARE(seznamPolozek.topLevelItem(2)->text(1), QStringLiteral("Soupis"));
}

QTEST_MAIN(TestCiselnikFiller)
#include "tst_ciselnikfiller.moc"
