/*
 * Checks that changing a partner's key rewrites five tables together or, when it is refused or
 * fails, changes nothing. init() builds the same small data before each test, and stav() reads the
 * tables back as texts to compare with Vychozi or an expected list. Two tests drive the window
 * TQZ_F_ADR02 through proved(), with the answers to its questions queued in ScriptedMessages
 * beforehand; the last calls ProvedZmenuIco directly.
 */
#include "core/VelorError.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "masterdata/logic/IcoChange.h"
#include "masterdata/ADR/QZ_U_ADR02.h"
#include "tests/masterdata/ADR/PartnerFixture.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace PartnerFixture;

namespace
{
// The two questions must match the shown text in full, so OtazkaPrevodu fits only a change that
// starts from number 100. ChybaPrevodu is looked for inside a longer message.
const QString OtazkaProvedeni = u"Opravdu chcete spustit provedení změny ?"_s;
const QString OtazkaPrevodu = u"Uvedené nové IČ už existuje. Mají se pod něj převést záznamy z původního čísla: 100 ?"_s;
const QString ChybaPrevodu = u"Chyba databáze, převod nebyl proveden"_s;

// Columns are joined by a slash and rows by a space: (100, 0) and (100, 1) become "100/0 100/1". A
// null column gives an empty text but keeps its slash, as in "100/1/" for a partner without DRČ.
QString radky(const QString &select)
{
    QSqlQuery dotaz = Sql::exec(db(), select);
    QStringList hodnoty;
    while (dotaz.next()) {
        QStringList sloupce;
        for (int i = 0; i < dotaz.record().count(); ++i)
            sloupce << dotaz.value(i).toString().trimmed();
        hodnoty << sloupce.join(u'/');
    }
    return hodnoty.join(u' ');
}

// Every key the change may touch, table by table in row order.
QStringList stav()
{
    // Ordering by id keeps a row in its place when its key changes: 100/0 turned into 300/0 still
    // comes before 100/1.
    return {u"F "_s + radky(u"select ico, orgj from faktury order by id"_s),
            u"Z "_s + radky(u"select ico, orgj from zakazky order by id"_s),
            u"H "_s + radky(u"select p_ico, p_drc from faktzahlavi order by id"_s),
            u"P "_s + radky(u"select ico, orgj, drc from partneri order by id"_s),
            u"N "_s + radky(u"select kod, obsah from poznamky order by id"_s)};
}

// The note code is the IČO followed by the ORGJ: 100/0 has 1000, and 100/5 would have 1005.
// Expected lists pick elements by index, such as Vychozi[2] for the headers, so the order must
// stay that of stav().
const QStringList Vychozi{u"F 100/0 100/1 200/0"_s, u"Z 100/0 100/0 100/1"_s,
                          u"H 100/CZ100 100/CZ100 200/CZ200"_s, u"P 100/0/CZ100 100/1/ 200/0/CZ200"_s,
                          u"N 1000/Alfa 2000/Beta"_s};

// init() inserts the row of key 100/0 first in the tables asked for here, so the smallest id
// belongs to the key being changed.
qint64 prvniId(const QString &tabulka)
{
    return Sql::value(db(), u"select min(id) from "_s + tabulka).toLongLong();
}

// The window for the partner 100/0 with the new key typed, "Provést" pressed.
void proved(int icoNov, int orgjNov, const QString &drcNov, QString *chyba = nullptr)
{
    // A failed check in this helper returns from proved() alone; the calling test goes on, already
    // marked as failed, with chyba untouched.
    TQZ_F_ADR02 okno(nullptr);
    // The old key has to be set before Zobrazeni(), as the title and the old number checked below
    // depend on it.
    okno.vol_ico = 100;
    okno.vol_orgj = 0;
    okno.Zobrazeni();
    QCOMPARE(okno.windowTitle(), u"Změna IČ u partnera Alfa"_s);
    QVERIFY(okno.E_ICOPuv->Cteni());
    QCOMPARE(okno.E_ICOPuv->asInteger(), 100);
    okno.E_ICONov->setAsInteger(icoNov);
    okno.E_OrgjNov->setAsInteger(orgjNov);
    okno.E_DrcNov->setText(drcNov);
    okno.AProvest->trigger();
    // An empty text means that the status bar holds no error.
    if (chyba)
        *chyba = okno.StatusBar->JeChyba() ? okno.StatusBar->TextChyba() : QString();
}
} // namespace

// One database serves the whole run, so the tests are kept apart by init(), which runs again
// before each data row.
class TestZmenaIco : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void change_data();
    void change();
    void heldRowChangesNothing_data();
    void heldRowChangesNothing();
    void failureBeforeCommitChangesNothing();

private:
    TestDatabase m_database;
};

void TestZmenaIco::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
}

void TestZmenaIco::init()
{
    for (const char *tabulka : {"faktury", "zakazky", "faktzahlavi", "poznamky", "partneri"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // Two partners, the first with two organisational units.
    const qint64 alfa = partner(100, 0, u"Alfa"_s);
    partner(100, 1, u"Alfa pobočka"_s);
    const qint64 beta = partner(200, 0, u"Beta"_s);
    // The unit 100/1 gets no DRČ and therefore reads "100/1/" in the expected lists.
    Sql::exec(db(), u"update partneri set drc = 'CZ100' where id = ?"_s, {alfa});
    Sql::exec(db(), u"update partneri set drc = 'CZ200' where id = ?"_s, {beta});
    // The number runs on through both loops: invoices take 1 to 3, stored headers 4 to 6.
    int dodlist = 1;
    for (const auto &[ico, orgj] : {std::pair{100, 0}, {100, 1}, {200, 0}})
        Sql::exec(db(), u"insert into faktury (dodlist, ico, orgj) values (?, ?, ?)"_s, {dodlist++, ico, orgj});
    zakazka(1, 100, 0);
    zakazka(2, 100, 0);
    zakazka(3, 100, 1);
    // The stored headers keep only the IČO: two of IČO 100 (one for each unit).
    for (const auto &[ico, drc] : {std::pair{100, "CZ100"}, {100, "CZ100"}, {200, "CZ200"}})
        Sql::exec(db(), u"insert into faktzahlavi (dodlist, p_ico, p_drc) values (?, ?, ?)"_s,
                  {dodlist++, ico, QString::fromLatin1(drc)});
    poznamka(100, 0, u"Alfa"_s);
    poznamka(200, 0, u"Beta"_s);
    // When this comparison fails, Qt Test skips the test function, so no test runs on a wrong
    // starting state.
    QCOMPARE(stav(), Vychozi);
}

void TestZmenaIco::change_data()
{
    // The column asked holds the texts of the messages in the order shown. "Hotovo" is among them
    // although no answer is queued for it, so asked can be longer than answers.
    QTest::addColumn<int>("icoNov");
    QTest::addColumn<int>("orgjNov");
    QTest::addColumn<QString>("drcNov");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("after");
    const auto ano = QMessageBox::Yes;
    const auto ne = QMessageBox::No;
    const QString hotovo = u"Hotovo"_s;

    // The headers hold no ORGJ and stay as they were, while the note moves from 1000 to 1005.
    QTest::newRow("ORGJ only") << 100 << 5 << QString() << QList{ano} << QString()
                               << QStringList{OtazkaProvedeni, hotovo}
                               << QStringList{u"F 100/5 100/1 200/0"_s, u"Z 100/5 100/5 100/1"_s, Vychozi[2],
                                              u"P 100/5/CZ100 100/1/ 200/0/CZ200"_s, u"N 1005/Alfa 2000/Beta"_s};
    // The DRČ typed in small letters is stored as CZ300. Both headers of IČO 100 change, since
    // they can't be told apart by unit; the invoice and the order of 100/1 stay.
    QTest::newRow("IČO with DRČ") << 300 << 0 << u"cz300"_s << QList{ano} << QString()
                                  << QStringList{OtazkaProvedeni, hotovo}
                                  << QStringList{u"F 300/0 100/1 200/0"_s, u"Z 300/0 300/0 100/1"_s,
                                                 u"H 300/CZ300 300/CZ300 200/CZ200"_s,
                                                 u"P 300/0/CZ300 100/1/ 200/0/CZ200"_s, u"N 3000/Alfa 2000/Beta"_s};
    // A DRČ of blanks counts as not given, so the old CZ100 is kept.
    QTest::newRow("IČO, empty DRČ") << 300 << 0 << u"  "_s << QList{ano} << QString()
                                    << QStringList{OtazkaProvedeni, hotovo}
                                    << QStringList{u"F 300/0 100/1 200/0"_s, u"Z 300/0 300/0 100/1"_s,
                                                   u"H 300/CZ100 300/CZ100 200/CZ200"_s,
                                                   u"P 300/0/CZ100 100/1/ 200/0/CZ200"_s, u"N 3000/Alfa 2000/Beta"_s};
    // The key 200/0 exists already: invoices, orders and headers move under it, while the partner
    // rows and the notes of both keys stay. The moved headers keep CZ100.
    QTest::newRow("merge") << 200 << 0 << QString() << QList{ano, ano} << QString()
                           << QStringList{OtazkaPrevodu, OtazkaProvedeni, hotovo}
                           << QStringList{u"F 200/0 100/1 200/0"_s, u"Z 200/0 200/0 100/1"_s,
                                          u"H 200/CZ100 200/CZ100 200/CZ200"_s, Vychozi[3], Vychozi[4]};
    QTest::newRow("merge declined") << 200 << 0 << QString() << QList{ne} << QString() << QStringList{OtazkaPrevodu}
                                    << Vychozi;
    QTest::newRow("run declined") << 300 << 0 << QString() << QList{ne} << QString() << QStringList{OtazkaProvedeni}
                                  << Vychozi;
    // Answers are ready here and in the next row, yet asked is empty: these errors stop the run
    // before its first question.
    QTest::newRow("same key") << 100 << 0 << QString() << QList{ano, ano} << u"Je stejné nové a původní IČ"_s
                              << QStringList{} << Vychozi;
    QTest::newRow("no IČO") << 0 << 3 << QString() << QList{ano, ano} << u"Chybí IČ"_s << QStringList{} << Vychozi;
}

void TestZmenaIco::change()
{
    QFETCH(int, icoNov);
    QFETCH(int, orgjNov);
    QFETCH(QString, drcNov);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QString, error);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, after);
    // The answers must be queued before proved(), because the window asks its questions during
    // that call.
    ScriptedMessages zpravy;
    for (QMessageBox::StandardButton odpoved : answers)
        zpravy.answer(odpoved);
    QString chyba;
    proved(icoNov, orgjNov, drcNov, &chyba);
    QCOMPARE(chyba, error);
    QStringList texty;
    for (const ZpravaOkna &zprava : zpravy.shown())
        texty << zprava.text;
    // Comparing the whole list also catches a question too many or out of order.
    QCOMPARE(texty, asked);
    QCOMPARE(stav(), after);
}

void TestZmenaIco::heldRowChangesNothing_data()
{
    // Whichever table has the held row, the other tables must stay unchanged too, as stav()
    // compares all five.
    QTest::addColumn<QString>("tabulka");
    QTest::newRow("partner") << u"partneri"_s;
    QTest::newRow("order") << u"zakazky"_s;
    QTest::newRow("delivery note") << u"faktury"_s;
}

void TestZmenaIco::heldRowChangesNothing()
{
    QFETCH(QString, tabulka);
    // Another user has the first row (of the old key) open.
    CiziZamek zamek(m_database.settings(), tabulka, prvniId(tabulka));
    // The lock object stays in scope to the end of the test, so the row is still held while the
    // change runs.
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    proved(300, 0, u"CZ300"_s);
    QCOMPARE(stav(), Vychozi);
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(0).text, OtazkaProvedeni);
    QCOMPARE(zpravy.shown().at(1).icon, QMessageBox::Critical);
    QVERIFY2(zpravy.shown().at(1).text.contains(ChybaPrevodu), qPrintable(zpravy.shown().at(1).text));
}

void TestZmenaIco::failureBeforeCommitChangesNothing()
{
    // Three tables rewritten, then a failure before the partner row and the commit.
    int kroky = 0;
    QVERIFY_THROWS_EXCEPTION(VelorError, ProvedZmenuIco({100, 0, 300, 0, u"CZ300"_s}, false, [&kroky] {
                                 if (++kroky == 4)
                                     throw VelorError(u"Přerušeno"_s);
                             }));
    // The count of 4 shows that the exception came from the callback and not from an earlier
    // failure of the change itself.
    QCOMPARE(kroky, 4);
    QCOMPARE(stav(), Vychozi);
}

// The Q_OBJECT class is defined in this source, so its moc output has to be included here.
QTEST_MAIN(TestZmenaIco)
#include "tst_zmenaico.moc"
