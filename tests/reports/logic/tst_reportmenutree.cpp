/*
 * Turns rows of table cis17 into a report menu tree and compares the tree, flattened to text
 * lines, with an expected list. For a case of tree, zapis replaces the contents of the table, then
 * strom reads the rows back through reportMenuRows, builds the tree with reportMenuTree and has
 * popis write it out. The cases share one database, which initTestCase has to connect first, and
 * stay independent because zapis empties the table before it inserts. The long menu is checked on
 * the nodes themselves, without the text form.
 */
#include "reports/logic/ReportMenuTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_reportmenutree
{
// A row of code list 17: skupina, por_skup, kod, nazev, por_det, expand, zapnuto.
struct Radek17 {
    QString skupina;
    int porSkup;
    // Empty for a group header, whose caption is then nazev; filled for an entry.
    QString kod;
    QString nazev;
    // Headers use 0 here and entries count from 1, so that a header sorts before its entries.
    int porDet;
    // Shows in the text of a header only: SES33 has 1 and its line looks like that of an entry
    // with 0.
    int expand;
    int zapnuto;
};

// Fills in volani, which Radek17 lacks, from the code: SES01 gets V-SES01, so an entry that ends
// up with another row's call shows in the comparison.
void zapis(const QList<Radek17> &radky)
{
    Sql::exec(db(), u"delete from cis17"_s);
    for (const Radek17 &r : radky)
        radek("cis17", u"skupina, por_skup, kod, nazev, por_det, expand, volani, zapnuto"_s,
              {r.skupina, r.porSkup, r.kod, r.nazev, r.porDet, r.expand, u"V-"_s + r.kod, r.zapnuto});
}

// The tree as lines: "+Group" or "-Group" (expanded or not), "  KOD Caption"
// for an entry under a group, "KOD Caption" for one under the root.
void popis(const QList<ReportMenuNode> &uzly, const QString &odsazeni, QStringList &radky)
{
    for (const ReportMenuNode &uzel : uzly) {
        if (uzel.skupina)
            radky << (uzel.expand ? u"+"_s : u"-"_s) + uzel.nazev;
        else
            radky << odsazeni + uzel.kod + u" "_s + uzel.nazev + u" ("_s + uzel.volani + u")"_s;
        // The indentation is a fixed two spaces and does not grow with depth; a group line gets
        // none at all.
        popis(uzel.polozky, u"  "_s, radky);
    }
}

QStringList strom()
{
    QStringList radky;
    popis(reportMenuTree(reportMenuRows(db())), QString(), radky);
    return radky;
}
} // namespace tst_reportmenutree

// QTest keeps column values in QVariant, which needs the type declared. The macro has to stand
// outside the namespace, hence the qualified name.
Q_DECLARE_METATYPE(tst_reportmenutree::Radek17)

using namespace tst_reportmenutree;

class TestReportMenuTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tree_data();
    void tree();
    void manyEntriesKeepTheirCodes();

private:
    // A member, so that the object outlives initTestCase and stays there for the later slots.
    TestDatabase m_database;
};

void TestReportMenuTree::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestReportMenuTree::tree_data()
{
    QTest::addColumn<QList<Radek17>>("radky");
    QTest::addColumn<QStringList>("ocekavano");

    // Group SES has position 1 and PILA 5, so SES comes first although PILA is inserted first and
    // precedes it in the alphabet.
    QTest::newRow("ordered by group then position, not by insertion")
        << QList<Radek17>{{u"PILA"_s, 5, u"SES31"_s, u"Opis pohybů"_s, 2, 0, 1},
                          {u"PILA"_s, 5, QString(), u"Pilařina"_s, 0, 1, 1},
                          {u"SES"_s, 1, u"SES02"_s, u"Regleta skladu"_s, 2, 0, 1},
                          {u"PILA"_s, 5, u"SES30"_s, u"Balíky na skladě"_s, 1, 0, 1},
                          {u"SES"_s, 1, QString(), u"Sestavy faktur"_s, 0, 0, 1},
                          {u"SES"_s, 1, u"SES01"_s, u"Soupis faktur"_s, 1, 0, 1}}
        << QStringList{u"-Sestavy faktur"_s, u"  SES01 Soupis faktur (V-SES01)"_s,
                       u"  SES02 Regleta skladu (V-SES02)"_s, u"+Pilařina"_s,
                       u"  SES30 Balíky na skladě (V-SES30)"_s, u"  SES31 Opis pohybů (V-SES31)"_s};
    QTest::newRow("disabled entry and disabled header left out")
        << QList<Radek17>{{u"SES"_s, 1, QString(), u"Faktury"_s, 0, 1, 1},
                          {u"SES"_s, 1, u"SES01"_s, u"Soupis faktur"_s, 1, 0, 0},
                          {u"SES"_s, 1, u"SES06"_s, u"Saldo faktur"_s, 2, 0, 1},
                          {u"SKL"_s, 2, QString(), u"Sklad"_s, 0, 1, 0},
                          {u"SKL"_s, 2, u"SES02"_s, u"Regleta skladu"_s, 1, 0, 1}}
        // Without its header, an entry goes under the header before it.
        << QStringList{u"+Faktury"_s, u"  SES06 Saldo faktur (V-SES06)"_s, u"  SES02 Regleta skladu (V-SES02)"_s};
    // The entry has position 1 and the only header 2, so no header has been met yet when SES05 is
    // placed.
    QTest::newRow("entry before any header stands under the root")
        << QList<Radek17>{{u"A"_s, 1, u"SES05"_s, u"Předpoklad fakturace"_s, 1, 0, 1},
                          {u"B"_s, 2, QString(), u"Skupina"_s, 0, 0, 1},
                          {u"B"_s, 2, u"SES33"_s, u"Soupis dodacích listů"_s, 1, 1, 1}}
        << QStringList{u"SES05 Předpoklad fakturace (V-SES05)"_s, u"-Skupina"_s,
                       u"  SES33 Soupis dodacích listů (V-SES33)"_s};
    QTest::newRow("empty group and empty list")
        << QList<Radek17>{{u"A"_s, 1, QString(), u"Prázdná"_s, 0, 1, 1}} << QStringList{u"+Prázdná"_s};
    QTest::newRow("no rows") << QList<Radek17>{} << QStringList{};
}

void TestReportMenuTree::tree()
{
    QFETCH(QList<Radek17>, radky);
    QFETCH(QStringList, ocekavano);
    zapis(radky);
    QCOMPARE(strom(), ocekavano);
}

// More enabled rows than the old table of 200 held: every entry keeps its
// own code, the last ones too.
void TestReportMenuTree::manyEntriesKeepTheirCodes()
{
    // One header and 240 entries. The position is the number i, since sorting by code as text
    // would put K10 before K2.
    QList<Radek17> radky{{u"A"_s, 1, QString(), u"Vše"_s, 0, 1, 1}};
    for (int i = 1; i <= 240; ++i)
        radky.append({u"A"_s, 1, u"K%1"_s.arg(i), u"Položka %1"_s.arg(i), i, 0, 1});
    zapis(radky);
    const QList<ReportMenuNode> koren = reportMenuTree(reportMenuRows(db()));
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(koren.size(), 1);
    const QList<ReportMenuNode> &polozky = koren.first().polozky;
    QCOMPARE(polozky.size(), 240);
    for (int i = 0; i < polozky.size(); ++i) {
        QCOMPARE(polozky[i].kod, u"K%1"_s.arg(i + 1));
        QCOMPARE(polozky[i].volani, u"V-K%1"_s.arg(i + 1));
    }
}

QTEST_GUILESS_MAIN(TestReportMenuTree)
#include "tst_reportmenutree.moc"
