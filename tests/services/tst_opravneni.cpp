/*
 * Checks two layers: helpers that match a code against a range text or a letter against its place
 * in a rights string, and the rights loaded for a logged-in user. initTestCase fills the tables
 * once, and the tests add no rows afterwards. Those that need a user go through prihlas, which
 * sets the shared session and loads the rights again. Rights strings have four places in the order
 * P, A, N, Z, with a blank where a right is not held.
 */
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/entry/PravoVstupu.h"
#include "services/Opravneni.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// Program and data rights of users loaded from their permission groups.
class TestOpravneni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void kodVRozsahu_data();
    void kodVRozsahu();
    void maPravo_data();
    void maPravo();
    void prava_data();
    void prava();
    void seznamStredisek_data();
    void seznamStredisek();
    void kontrolaPravaProhlizeni();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static void prihlas(const QString &uzivatel, bool spravce);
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
} // namespace

// The tables form a chain: cis12d puts a user in a group, cis13 holds the group's range and
// permission codes, and cis14 says what a permission code grants. Changing a row here shifts the
// expected values of the tests that log in.
void TestOpravneni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // Whole thousands are centres, matched by the number of thousands, so 7000 is centre 7; 1001
    // and 2001 are warehouses. 4000 lies outside novak's ranges, and 5000000 must stay out of the
    // centre list.
    for (const auto &[kod, obsah] : std::vector<std::pair<int, QString>>{{1000, QStringLiteral("Střed 1")},
                                                                         {1001, QStringLiteral("Sklad 1-1")},
                                                                         {2000, QStringLiteral("Střed 2")},
                                                                         {2001, QStringLiteral("Sklad 2-1")},
                                                                         {3000, QStringLiteral("Střed 3")},
                                                                         {4000, QStringLiteral("Střed 4")},
                                                                         {7000, QStringLiteral("Střed 7")},
                                                                         {5000000, QStringLiteral("Celek")}})
        Sql::exec(db(), QStringLiteral("insert into cis01 (kod, obsah) values (?, ?)"), {kod, obsah});
    struct Pravo {
        const char *kod, *program, *p, *a, *n, *z;
    };
    // A code with # has no program; its three letters are the kind of data asked for in PravaDat.
    // CEN_P and CEN_AZ split the rights to CEN01, so novak needs both groups to get "PA Z".
    for (const Pravo &p :
         {Pravo{"CEN_P", "CEN01", "X", "", "", ""}, Pravo{"CEN_AZ", "CEN01", "", "X", "", "X"},
          Pravo{"ADR_VSE", "ADR01", "X", "X", "X", "X"}, Pravo{"#ZAKP", "", "X", "", "", ""},
          Pravo{"#ZAKA", "", "X", "X", "", ""}, Pravo{"#SKLA", "", "", "X", "", ""},
          Pravo{"#FAKN", "", "", "", "X", "X"}})
        Sql::exec(db(),
                  QStringLiteral("insert into cis14 (kod, program, prohlizeni, aktualizace, novy, zruseni) "
                                 "values (?, ?, ?, ?, ?, ?)"),
                  {QString::fromUtf8(p.kod), QString::fromUtf8(p.program), QString::fromUtf8(p.p),
                   QString::fromUtf8(p.a), QString::fromUtf8(p.n), QString::fromUtf8(p.z)});
    // Each group: its header row with the range of centres, then its permissions.
    struct Skupina {
        QString kod, popis;
        QStringList prava;
    };
    // The ranges of PRODEJ and VEDENI overlap at centre 2, which lets the tests see rights from
    // two groups combine. OBCHOD has a name where a range would be.
    for (const Skupina &s : {Skupina{QStringLiteral("PRODEJ"),
                                     QStringLiteral("1-3, 7"),
                                     {QStringLiteral("CEN_P"), QStringLiteral("#ZAKP")}},
                             Skupina{QStringLiteral("VEDENI"),
                                     QStringLiteral("2"),
                                     {QStringLiteral("CEN_AZ"), QStringLiteral("#ZAKA")}},
                             Skupina{QStringLiteral("SKLAD"),
                                     QStringLiteral("*"),
                                     {QStringLiteral("#SKLA"), QStringLiteral("#FAKN")}},
                             Skupina{QStringLiteral("OBCHOD"),
                                     QStringLiteral("Obchodníci"),
                                     {QStringLiteral("#ZAKP"), QStringLiteral("ADR_VSE")}}}) {
        Sql::exec(db(), QStringLiteral("insert into cis13 (kod, obsah, opravneni) values (?, ?, '')"),
                  {s.kod, s.popis});
        for (const QString &pravo : s.prava)
            Sql::exec(db(), QStringLiteral("insert into cis13 (kod, obsah, opravneni) values (?, '', ?)"),
                      {s.kod, pravo});
    }
    // The tests also log in nikdo and SYSTEM, which have no row here and so belong to no group.
    for (const auto &[uzivatel, skupina] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("novak"), QStringLiteral("PRODEJ")},
                                                  {QStringLiteral("novak"), QStringLiteral("VEDENI")},
                                                  {QStringLiteral("skladnik"), QStringLiteral("SKLAD")},
                                                  {QStringLiteral("obchodnik"), QStringLiteral("OBCHOD")}})
        Sql::exec(db(), QStringLiteral("insert into cis12d (kod, skupina) values (?, ?)"),
                  {uzivatel, skupina});
}

// The session has to be set first, because NactiOpravneni takes no arguments. Loading again for
// each data row keeps one user's rights from reaching the next.
void TestOpravneni::prihlas(const QString &uzivatel, bool spravce)
{
    Relace().AktualniUzivatel = uzivatel;
    Relace().JeSpravce = spravce;
    NactiOpravneni();
}

void TestOpravneni::kodVRozsahu_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("rozsah");
    QTest::addColumn<bool>("ocekavano");
    QTest::newRow("range with blanks") << "15"
                                       << "10 - 20" << true;
    QTest::newRow("empty range") << "5"
                                 << "" << false;
    // "4-" means 4 alone, not 4 and upwards: this row matches 4 and the next refuses 5.
    QTest::newRow("open upper bound is the number") << "4"
                                                    << "4-" << true;
    QTest::newRow("open upper bound excludes more") << "5"
                                                    << "4-" << false;
    QTest::newRow("last segment of a list") << "7"
                                            << "1-3, 7" << true;
    QTest::newRow("between segments") << "4"
                                      << "1-3, 7" << false;
    QTest::newRow("all") << "5"
                         << "*" << true;
    // Compared as text, "10" would sort before "9" and fall outside the range.
    QTest::newRow("numbers compare as numbers") << "10"
                                                << "9-11" << true;
    QTest::newRow("a name matches nothing") << "5"
                                            << "Obchodníci" << false;
    QTest::newRow("a bad segment skips to the next") << "5"
                                                     << "a-9, 5" << true;
}

void TestOpravneni::kodVRozsahu()
{
    QFETCH(QString, kod);
    QFETCH(QString, rozsah);
    QFETCH(bool, ocekavano);
    QCOMPARE(KodVRozsahu(kod, rozsah), ocekavano);
}

// Places count from 0, so P, A, N and Z stand at 0 to 3. A letter counts only at its own place: N
// sought at 1 in "PANZ" meets A and fails.
void TestOpravneni::maPravo_data()
{
    QTest::addColumn<QString>("prava");
    QTest::addColumn<int>("pozice");
    QTest::addColumn<QChar>("pismeno");
    QTest::addColumn<bool>("ocekavano");
    QTest::newRow("letter at its place") << "PANZ" << 2 << QChar(u'N') << true;
    QTest::newRow("blank for a right not granted") << "P NZ" << 1 << QChar(u'A') << false;
    QTest::newRow("letter of another place") << "PANZ" << 1 << QChar(u'N') << false;
    // Place 3 is past the end of "PA"; the answer is false, so a short string needs no padding.
    QTest::newRow("string shorter than the place") << "PA" << 3 << QChar(u'Z') << false;
    QTest::newRow("no rights at all") << "" << 0 << QChar(u'P') << false;
}

void TestOpravneni::maPravo()
{
    QFETCH(QString, prava);
    QFETCH(int, pozice);
    QFETCH(QChar, pismeno);
    QFETCH(bool, ocekavano);
    QCOMPARE(MaPravo(prava, pozice, pismeno), ocekavano);
}

void TestOpravneni::prava_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<QString>("druh"); // empty: program rights of kod
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("ocekavano");
    const QString program;
    // P comes from CEN_P in PRODEJ, A and Z from CEN_AZ in VEDENI. Neither grants N, so the third
    // place stays blank.
    QTest::newRow("union of two groups") << "novak" << false << program << "CEN01"
                                         << "PA Z";
    QTest::newRow("code no group grants") << "novak" << false << program << "ADR01"
                                          << "    ";
    QTest::newRow("program code is exact") << "novak" << false << program << "cen01"
                                           << "    ";
    QTest::newRow("centre in range, view") << "novak" << false << "ZAK"
                                           << "1000"
                                           << "P   ";
    // Centre 2 is in "1-3, 7" with view from #ZAKP and in "2" with update from #ZAKA, so it gets
    // both letters; centre 1 above is in the first range only.
    QTest::newRow("centre raised by a later group") << "novak" << false << "ZAK"
                                                    << "2000"
                                                    << "PA  ";
    QTest::newRow("last segment") << "novak" << false << "ZAK"
                                  << "7000"
                                  << "P   ";
    QTest::newRow("centre out of range") << "novak" << false << "ZAK"
                                         << "4000"
                                         << "    ";
    // Case does not matter for the kind, so zakazky asks for ZAK, while the cen01 row shows that
    // it does for a program code.
    QTest::newRow("kind by its first three letters") << "novak" << false << "zakazky"
                                                     << "2000"
                                                     << "PA  ";
    QTest::newRow("no right on invoices") << "novak" << false << "FAK"
                                          << "1000"
                                          << "    ";
    // #SKLA marks update without view, yet the result has both letters: for data, update brings
    // view with it.
    QTest::newRow("warehouse of all") << "skladnik" << false << "SKL"
                                      << "2001"
                                      << "PA  ";
    QTest::newRow("centre is no warehouse") << "skladnik" << false << "SKL"
                                            << "1000"
                                            << "    ";
    QTest::newRow("new and delete give no data right") << "skladnik" << false << "FAK"
                                                       << "1000"
                                                       << "    ";
    // A text that is no range takes away only the data rights: #ZAKP gives nothing here, while the
    // next row still gets ADR01 from the same group.
    QTest::newRow("non-numeric description matches nothing") << "obchodnik" << false << "ZAK"
                                                             << "1000"
                                                             << "    ";
    QTest::newRow("log-in survives a non-numeric description") << "obchodnik" << false << program << "ADR01"
                                                               << "PANZ";
    QTest::newRow("user without groups") << "nikdo" << false << program << "CEN01"
                                         << "    ";
    QTest::newRow("login named SYSTEM is no administrator") << "SYSTEM" << false << program << "CEN01"
                                                            << "    ";
    // No permission names XYZ99 and no centre 9000 exists, so an administrator's rights do not
    // depend on the tables.
    QTest::newRow("administrator, any program") << "nikdo" << true << program << "XYZ99"
                                                << "PANZ";
    QTest::newRow("administrator, any centre") << "nikdo" << true << "ZAK"
                                               << "9000"
                                               << "PANZ";
}

void TestOpravneni::prava()
{
    QFETCH(QString, uzivatel);
    QFETCH(bool, spravce);
    QFETCH(QString, druh);
    QFETCH(QString, kod);
    QFETCH(QString, ocekavano);
    prihlas(uzivatel, spravce);
    QCOMPARE(druh.isEmpty() ? PravaProgramu(kod) : PravaDat(druh, kod), ocekavano);
}

// prvniRadek is the first display line: the key padded to ten characters, then the name.
void TestOpravneni::seznamStredisek_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("pravo");
    QTest::addColumn<bool>("vsechna");
    QTest::addColumn<QStringList>("klice");
    QTest::addColumn<QString>("prvniRadek");
    // Centre 2 is missing because its right was raised to update. A centre is listed under its
    // highest right, so asking for P leaves 1, 3 and 7, and asking for A gives 2.
    QTest::newRow("exact letter: view") << "novak" << false << "ZAK"
                                        << "P" << false << seznam({"1", "3", "7"}) << "1         Střed 1";
    QTest::newRow("exact letter: update") << "novak" << false << "ZAK"
                                          << "A" << false << seznam({"2"}) << "2         Střed 2";
    // The range "*" sets vsechna, but the keys are still listed one by one. Warehouse keys keep
    // the full code, whereas centre keys drop the last three zeros.
    QTest::newRow("all warehouses") << "skladnik" << false << "SKL"
                                    << "A" << true << seznam({"1001", "2001"}) << "1001      Sklad 1-1";
    QTest::newRow("nothing held: one empty line") << "novak" << false << "SKL"
                                                  << "A" << false << QStringList{} << "";
    QTest::newRow("administrator: all centres, 000000 left out")
        << "nikdo" << true << "FAK"
        << "A" << true << seznam({"1", "2", "3", "4", "7"}) << "1         Střed 1";
}

void TestOpravneni::seznamStredisek()
{
    QFETCH(QString, uzivatel);
    QFETCH(bool, spravce);
    QFETCH(QString, druh);
    QFETCH(QString, pravo);
    QFETCH(bool, vsechna);
    QFETCH(QStringList, klice);
    QFETCH(QString, prvniRadek);
    prihlas(uzivatel, spravce);
    const StrediskaSPravem seznam = SeznamStredisekSPravem(druh, pravo);
    QCOMPARE(seznam.vsechna, vsechna);
    QCOMPARE(seznam.klice, klice);
    // value(0) gives an empty string when the list has no entry, where at(0) would assert.
    QCOMPARE(seznam.seznam.value(0), prvniRadek);
    // The filter must agree with the list on the flag and the keys, so the same expected values
    // serve for both.
    const StrediskaSPravem filtr = FiltrStredisekSPravem(druh, pravo);
    QCOMPARE(filtr.vsechna, vsechna);
    QCOMPARE(filtr.klice, klice);
}

// novak may view CEN01 through CEN_P but holds nothing for ADR01, so the first check passes
// silently and the second returns false with one message.
void TestOpravneni::kontrolaPravaProhlizeni()
{
    prihlas(QStringLiteral("novak"), false);
    // Has to exist before the checks run, as the messages they raise are read back from it.
    ScriptedMessages zpravy;
    QVERIFY(KontrolaPravaProhlizeni(QStringLiteral("CEN01")));
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(!KontrolaPravaProhlizeni(QStringLiteral("ADR01")));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, QStringLiteral("K této činnosti nemáte oprávnění!"));
}

QTEST_GUILESS_MAIN(TestOpravneni)
#include "tst_opravneni.moc"
