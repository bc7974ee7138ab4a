/*
 * Tests the calculation price list end to end: its list, detail, search, export, picker and the
 * revaluation that carries calculation prices into the item price list. Helpers at the top fill
 * the tables kalkulace and cenik, and the tests then drive the real windows and compare what these
 * show with what the database or the exported file holds. All tests share one database and one
 * connection, so init empties both tables and renews the message script before every run.
 * Questions are answered by a script and modal windows by steps, and both must be set up before
 * the action that opens them.
 */
#include "tests/support/TestMoney.h"
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "output/AdresarDokumentu.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "masterdata/logic/CalculationExport.h"
#include "masterdata/CEN/QZ_U_CEN20.h"
#include "masterdata/CEN/QZ_U_CEN20D.h"
#include "masterdata/CEN/QZ_U_CEN20P.h"
#include "records/TCenik.h"
#include "records/TKalkulace.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{


// Stores one calculation and returns the id that Zapis put into the record. Prices come as decimal
// text, so no binary rounding enters the fixture; leaving out naklady gives a sale price of zero.
qint64 vlozKalkulaci(const QString &kod, const QString &nazev, const char *vyrobni, const char *naklady = "0")
{
    TKalkulace veta;
    veta.kalkulace = kod;
    veta.nazev = nazev;
    veta.kc_vyrobni = castka(vyrobni);
    veta.kc_naklady = castka(naklady);
    veta.Zapis(AkceNew);
    return veta.id;
}

// The calculations of the export fixtures, in the list's order: a name over
// 50 characters, Czech letters, a planned price and a coefficient too long
// for their fields, a five-digit analytical account, a name with blanks
// around it.
QList<TKalkulace> kalkulaceExportu()
{
    // The list gets its full size at once because the references below point into it; growing it
    // later could move the records and leave them dangling.
    QList<TKalkulace> radky(3);
    TKalkulace &dlouhy = radky[0];
    // Codes are eight digits with leading zeros, so sorting them as text gives 3, 12, 100. Without
    // the zeros 100 would come before 12.
    dlouhy.kalkulace = u"00000003"_s;
    dlouhy.nazev = u"Montáž a seřízení stroje včetně dopravy na místo určení u zákazníka"_s;
    dlouhy.stredisko = 2;
    dlouhy.kc_vyrobni = castka("50");
    dlouhy.koeficient = 123.456789;

    TKalkulace &cesky = radky[1];
    cesky.kalkulace = u"00000012"_s;
    cesky.nazev = u"Příčné řezání – kulatina"_s;
    cesky.stredisko = 1000;
    cesky.ucetni_kalkulace = u"UK-ŘEZ"_s;
    cesky.kc_vyrobni = castka("1234.5");
    cesky.kc_naklady = castka("1500");
    // Has three decimals on purpose: the list is expected to show 99.999 as 100,00.
    cesky.kc_vysledek = castka("99.999");
    cesky.kc_plan = castka("987654.32");
    cesky.koeficient = 1.23456;
    cesky.specifikace = 12;
    cesky.vykon = 5;
    cesky.ucet_md_su = 311;
    cesky.ucet_md_au = 12345;
    cesky.ucet_dal_su = 604;
    // Shorter than its column: the list is expected to pad 7 to 00007, while 12345 above fills all
    // five places.
    cesky.ucet_dal_au = 7;

    TKalkulace &mezery = radky[2];
    mezery.kalkulace = u"00000100"_s;
    mezery.nazev = u"  Doprava  "_s;
    mezery.kc_vyrobni = castka("0.1");
    mezery.specifikace = 1.5;
    return radky;
}

// The same calculations in the table, saved in another order than the list's;
// the table holds 50 characters of a name.
void ulozKalkulaceExportu()
{
    QList<TKalkulace> radky = kalkulaceExportu();
    // Saving 100 first, then 3, then 12 makes the insertion order differ from the code order, so a
    // list or export that merely followed the ids would fail.
    for (int i : {2, 0, 1}) {
        // Only the saved copy is cut here. The direct file test passes the full name and is
        // compared with the same fixture, so the export has to yield identical bytes from both.
        radky[i].nazev = radky[i].nazev.left(50);
        radky[i].Zapis(AkceNew);
    }
}

// Reads without text translation, so comparisons also cover encoding and line ends. A file that
// cannot be opened gives a marker text and is not mistaken for an empty one.
QByteArray obsahSouboru(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<nelze číst>");
}

// One price-list item as a test row describes it. Tests fill it by position as group, kind and
// calculation code, so the order of the fields matters. The default prices 10 and 20 differ from
// every calculation price used, which is why 10/20 after a revaluation means the item was left
// alone.
struct PolozkaCeniku {
    QString skupina = u"V"_s;
    QString druh = u"S"_s;
    QString kalk;
    const char *vyrob = "10";
    const char *prodej = "20";
};

// Stores an item under the given code and returns its id, by which cenyPolozky later reads the
// prices back.
qint64 vlozPolozku(const QString &cvyr, const PolozkaCeniku &p)
{
    TCenik veta;
    veta.cvyr = cvyr;
    veta.nvyr = u"Položka "_s + cvyr;
    veta.skupina = p.skupina;
    veta.druh = p.druh;
    veta.kalk = p.kalk;
    veta.kc_vyrob = castka(p.vyrob);
    veta.kc_prodej = castka(p.prodej);
    veta.Zapis(AkceNew);
    return veta.id;
}

// The production and sale price of an item as "vyrob/prodej".
QString cenyPolozky(qint64 id)
{
    // Reads the table directly instead of going through a window or a record, so the result is
    // what was really stored.
    QSqlQuery dotaz = Sql::exec(db(), u"select kc_vyrob, kc_prodej from cenik where id = ?"_s, {id});
    // A missing row gives a text that can never equal a price pair, so the comparison fails and
    // names the cause.
    if (!dotaz.next())
        return u"<žádná položka>"_s;
    return Money::fromSql(dotaz.value(0)).toDecimalText() + u'/' +
           Money::fromSql(dotaz.value(1)).toDecimalText();
}

// Builds the expected text with the same conversion as cenyPolozky, so comparisons do not depend
// on how many decimals the text form carries.
QString ceny(const char *vyrob, const char *prodej)
{
    return castka(vyrob).toDecimalText() + u'/' + castka(prodej).toDecimalText();
}

// A fault of the database on the update of one price-list item, on either engine.
void vadnyZapisPolozky(const QString &cvyr)
{
    // PostgreSQL can raise an error from a trigger only through a function. It is created with "or
    // replace" because zrusVadnyZapis drops just the trigger, so the function may still exist from
    // an earlier run.
    if (TestDatabase::postgresRequested()) {
        Sql::exec(db(), u"create or replace function vadny_zapis() returns trigger language plpgsql as "
                        "$$ begin raise exception 'vadný zápis'; end $$"_s);
        // The code is joined into the statement because a trigger definition takes no bound
        // values; it must therefore contain no apostrophe. Only updates of this one item fail, so
        // inserting fixtures and updating other items still work.
        Sql::exec(db(),
                  u"create trigger cenik_vadny before update on cenik for each row when (new.cvyr = '"_s +
                      cvyr + u"') execute function vadny_zapis()"_s);
    } else {
        Sql::exec(db(), u"create trigger cenik_vadny before update on cenik when new.cvyr = '"_s + cvyr +
                            u"' begin select raise(abort, 'vadný zápis'); end"_s);
    }
}

// Called after every test, mostly with no trigger present, hence "if exists". PostgreSQL also
// needs the table name, since trigger names there belong to a table.
void zrusVadnyZapis()
{
    Sql::exec(db(), TestDatabase::postgresRequested() ? u"drop trigger if exists cenik_vadny on cenik"_s
                                                      : u"drop trigger if exists cenik_vadny"_s);
}

// The picker opened by its entry with the text; the step acts on it.
QString vyber(const QString &text, const std::function<void(TQZ_F_CEN20P &)> &krok)
{
    // The step has to be registered before Vyber is called, because the picker is open only while
    // that call runs. Windows of another type are passed over.
    ModalniKroky kroky({[&](QWidget *okno) {
        if (auto *picker = jako<TQZ_F_CEN20P>(okno))
            krok(*picker);
    }});
    const QString vysledek = VytvorCEN20P().Vyber(text);
    // A cancelled picker returns an empty text, so a window that never came needs a text of its
    // own; otherwise the Esc row would pass without any picker.
    return kroky.hotovo() ? vysledek : u"<okno nebylo>"_s;
}
} // namespace

// Needed so that the struct can travel in a test column and be fetched again. The macro has to
// stand at global scope, outside the unnamed namespace that holds the type.
Q_DECLARE_METATYPE(PolozkaCeniku)

class TestKalkulace : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase runs once at the start, init and cleanup run
    // around each test and each of its data rows, and a slot ending in _data supplies the rows of
    // the slot named without that ending.
    void initTestCase();
    void init();
    void cleanup();
    void listShowsTheFormats();
    void searchPadsTheCode_data();
    void searchPadsTheCode();
    void newCalculationChecks_data();
    void newCalculationChecks();
    void changeKeepsTheCode();
    void deletionAfterItsQuestion();
    void exportFile_data();
    void exportFile();
    void exportFromTheList_data();
    void exportFromTheList();
    void revaluation_data();
    void revaluation();
    void revaluationFindsNoItem();
    void revaluationLeavesEverythingOnFailure_data();
    void revaluationLeavesEverythingOnFailure();
    void revaluationOnlyWithAllRights_data();
    void revaluationOnlyWithAllRights();
    void picker_data();
    void picker();

private:
    TestDatabase m_database;
    // Made anew by init, so the messages counted by a test are its own and no unused answer
    // reaches the next one.
    std::unique_ptr<ScriptedMessages> m_zpravy;
};

void TestKalkulace::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // These centres are inserted once and init leaves them alone. Tests rely on 1000 and 2000
    // being present, on 1000 being named Pila, and on 999 being absent.
    Sql::exec(db(), u"insert into cis01 (kod, obsah) values ('1000', 'Pila'), ('2000', 'Truhlárna')"_s);
}

void TestKalkulace::init()
{
    // Logging in again matters because the rights test leaves a user with fewer rights logged in.
    prihlas(u"spravce"_s, true);
    // Table names cannot be bound as parameters, so they come from this fixed list. Tests count
    // rows and select without a condition, which works only from empty tables.
    for (const char *tabulka : {"kalkulace", "cenik"})
        Sql::exec(db(), u"delete from "_s + QString::fromLatin1(tabulka));
    m_zpravy = std::make_unique<ScriptedMessages>();
}

void TestKalkulace::cleanup()
{
    m_zpravy.reset();
    // Dropped here and not at the end of the test, because a failed check returns from the test
    // function early while cleanup still runs.
    zrusVadnyZapis();
}

void TestKalkulace::listShowsTheFormats()
{
    ulozKalkulaceExportu();
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Kalkulační ceník"_s);
    QStringList radek;
    // Joins each column title with the shown text of row 1, which is 00000012 in code order. One
    // comparison thus covers the order of the columns, their titles and the format of every value.
    for (int sloupec = 0; sloupec < okno->model().columnCount(); ++sloupec)
        radek << okno->model().headerData(sloupec, Qt::Horizontal).toString() + u'=' +
                     okno->model().data(okno->model().index(1, sloupec)).toString();
    QCOMPARE(radek, (QStringList{
                        u"Středisko=1000"_s, u"Kalkulace=00000012"_s, u"Název=Příčné řezání – kulatina"_s,
                        u"Účetní kalkulace=UK-ŘEZ"_s, u"Výrobní cena=1 234,50"_s, u"Prodejní cena=1 500,00"_s,
                        u"Výsledná kalkulace=100,00"_s, u"Plánová kalkulace=987 654,32"_s,
                        u"Koeficient=1,23456"_s, u"Specifikace=12"_s, u"Výkon=5"_s, u"Účet MD SU=311"_s,
                        u"Účet MD AU=12345"_s, u"Účet DAL SU=604"_s, u"Účet DAL AU=00007"_s}));
    // The list by code; the exports sit in the pop-up menu only.
    QCOMPARE(sloupecSeznamu(*okno, 1), (QStringList{u"00000003"_s, u"00000012"_s, u"00000100"_s}));
    QStringList nabidky;
    // Stays empty if the menu is not found, so the check for APreceneni below then fails instead
    // of passing unnoticed.
    QList<QAction *> kalkulace;
    for (QAction *nabidka : okno->findChild<QMenuBar *>()->actions()) {
        nabidky << nabidka->text();
        if (nabidka->text() == u"&Kalkulace"_s)
            kalkulace = nabidka->menu()->actions();
    }
    QCOMPARE(nabidky, (QStringList{u"&Aplikace"_s, u"&Kalkulace"_s, u"&Nápověda"_s}));
    QVERIFY(kalkulace.contains(okno->APreceneni));
    QVERIFY(!kalkulace.contains(okno->Aexport));
    QVERIFY(okno->DBGridSeznam->actions().contains(okno->Aexport));
    QVERIFY(okno->DBGridSeznam->actions().contains(okno->AExportNazvy));
}

void TestKalkulace::searchPadsTheCode_data()
{
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("radek");

    QTest::newRow("code that exists") << u"12"_s << u"00000012"_s;
    // 13 becomes 00000013, which does not exist, so the search stops at the next higher code,
    // 00000100.
    QTest::newRow("the next code") << u"13"_s << u"00000100"_s;
    QTest::newRow("typed with its zeros") << u"00000003"_s << u"00000003"_s;
    // 999 becomes 00000999, beyond the last code 00000100, and the search is expected to return to
    // the first row.
    QTest::newRow("after the last code: the first") << u"999"_s << u"00000003"_s;
}

void TestKalkulace::searchPadsTheCode()
{
    QFETCH(QString, napsano);
    QFETCH(QString, radek);
    ulozKalkulaceExportu();
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    okno->EditKALKULACE->setText(napsano);
    QTest::keyClick(okno->EditKALKULACE, Qt::Key_Return);
    // The current row, the key kept by the window and the text of the field have to agree after a
    // search; the typed text is replaced by the full code.
    QCOMPARE(okno->model().hodnota(okno->aktualniRadek(), u"kalkulace"_s).toString(), radek);
    QCOMPARE(okno->Klic.kalkulace, radek);
    QCOMPARE(okno->EditKALKULACE->text(), radek);
}

void TestKalkulace::newCalculationChecks_data()
{
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("vyrobni");
    // Empty where the save must succeed; otherwise the exact message that must refuse it.
    QTest::addColumn<QString>("chyba");

    QTest::newRow("saved padded") << u"1000"_s << u"7"_s << u"12,5"_s << QString();
    QTest::newRow("without a centre") << QString() << u"7"_s << u"12,5"_s << QString();
    QTest::newRow("unknown centre") << u"999"_s << u"7"_s << u"12,5"_s << u"Zadejte existující středisko!"_s;
    QTest::newRow("no code") << u"1000"_s << QString() << u"12,5"_s << u"Zadejte kalkulaci!"_s;
    // The duplicate is found only if 12 is padded to 00000012 before it is compared with the
    // stored code.
    QTest::newRow("12 when 00000012 exists")
        << u"1000"_s << u"12"_s << u"12,5"_s << u"Zadaná kalkulace již existuje!"_s;
    QTest::newRow("no production price") << u"1000"_s << u"7"_s << QString() << u"Zadejte výrobní cenu!"_s;
}

void TestKalkulace::newCalculationChecks()
{
    QFETCH(QString, stredisko);
    QFETCH(QString, kod);
    QFETCH(QString, vyrobni);
    QFETCH(QString, chyba);
    // Gives the duplicate row its conflict, and is the single record that must remain when a save
    // is refused.
    vlozKalkulaci(u"00000012"_s, u"Stávající"_s, "5");
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    QString titulek;
    // The step fills the open detail; the title is carried out and compared afterwards, because a
    // failed check inside the lambda would return only from the lambda.
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CEN20D>(*okno, AkceNew, [&](TQZ_F_CEN20D &detail) {
        titulek = detail.windowTitle();
        detail.EditSTREDISKO->setText(stredisko);
        detail.EditKALKULACE->setText(kod);
        detail.EditNAZEV->setText(u"Nová kalkulace"_s);
        detail.EditKC_VYROBNI->setText(vyrobni);
        detail.EditKOEFICIENT->setText(u"0,12345"_s);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(titulek, u"Detail kalkulačního ceníku - nová"_s);
    QCOMPARE(ulozeni.chyba, chyba);
    // A refused save must leave the detail open for correction and add nothing to the table, so
    // only the record inserted above is counted.
    if (!chyba.isEmpty()) {
        QVERIFY(ulozeni.otevreno);
        QCOMPARE(Sql::value(db(), u"select count(*) from kalkulace"_s).toInt(), 1);
        return;
    }
    TKalkulace ulozena;
    // Looked up by name, since the stored form of the code is itself under test: 7 was typed and
    // 00000007 is expected.
    ulozena.Nacti(
        Sql::value(db(), u"select id from kalkulace where nazev = 'Nová kalkulace'"_s).toLongLong());
    QCOMPARE(ulozena.kalkulace, u"00000007"_s);
    // Converting an empty text gives 0, so the row without a centre expects 0 to be stored.
    QCOMPARE(ulozena.stredisko, stredisko.toInt());
    QCOMPARE(ulozena.kc_vyrobni, castka("12.5"));
    QCOMPARE(ulozena.koeficient, 0.12345);
    // The list stands on the new calculation.
    QCOMPARE(okno->Klic.kalkulace, u"00000007"_s);
    QCOMPARE(okno->EditKALKULACE->text(), u"00000007"_s);
}

void TestKalkulace::changeKeepsTheCode()
{
    Sql::exec(db(),
              u"insert into kalkulace (stredisko, kalkulace, nazev, kc_vyrobni, koeficient, specifikace) "
              "values (1000, '00000042', 'Původní', 10, 2.5, 3)"_s);
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    QString stredisko;
    QString koeficient;
    QString specifikace;
    bool kodJenKCteni = false;
    bool fokusVNazvu = false;
    // The values the detail loaded are read first, before the same step overwrites some of the
    // fields.
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CEN20D>(*okno, AkceUpdate, [&](TQZ_F_CEN20D &detail) {
        stredisko = detail.LabelSTREDISKO_N->text();
        koeficient = detail.EditKOEFICIENT->text();
        specifikace = detail.EditSPECIFIKACE->text();
        kodJenKCteni = detail.EditKALKULACE->Cteni();
        fokusVNazvu = detail.focusWidget() == detail.EditNAZEV;
        detail.EditNAZEV->setText(u"Změněná"_s);
        detail.EditSTREDISKO->setText(u"2000"_s);
        // Typed with a space between thousands and a decimal comma; it must be stored as 1000.25.
        detail.EditKC_NAKLADY->setText(u"1 000,25"_s);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(stredisko, u"Pila"_s);
    // The coefficient is filled up to five decimals, 2.5 becoming 2,50000, while the specification
    // 3 below is shown without any.
    QCOMPARE(koeficient, u"2,50000"_s);
    QCOMPARE(specifikace, u"3"_s);
    QVERIFY(kodJenKCteni);
    QVERIFY(fokusVNazvu);
    QSqlQuery dotaz =
        Sql::exec(db(), u"select kalkulace, nazev, stredisko, kc_naklady, koeficient from kalkulace"_s);
    QVERIFY(dotaz.next());
    QCOMPARE(dotaz.value(0).toString(), u"00000042"_s);
    QCOMPARE(dotaz.value(1).toString(), u"Změněná"_s);
    QCOMPARE(dotaz.value(2).toInt(), 2000);
    QCOMPARE(Money::fromSql(dotaz.value(3)), castka("1000.25"));
    // The coefficient was not edited, so saving the other fields must write it back unchanged.
    QCOMPARE(dotaz.value(4).toDouble(), 2.5);
    // A second row would mean that the change had been saved as a new calculation.
    QVERIFY(!dotaz.next());
}

void TestKalkulace::deletionAfterItsQuestion()
{
    vlozKalkulaci(u"00000001"_s, u"První"_s, "1");
    const qint64 druha = vlozKalkulaci(u"00000002"_s, u"Druhá"_s, "1");
    vlozKalkulaci(u"00000003"_s, u"Třetí"_s, "1");
    // Items that name the calculation do not stop its deletion.
    vlozPolozku(u"A"_s, {u"V"_s, u"S"_s, u"00000002"_s});
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    // Row 1 is 00000002, the middle of three, so there is a following row for the list to move to
    // after the deletion.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(1, 0));

    // The answer is scripted before the trigger, because the question is asked and answered within
    // that call.
    m_zpravy->answer(QMessageBox::No);
    okno->AZruseni->trigger();
    QCOMPARE(Sql::value(db(), u"select count(*) from kalkulace where id = ?"_s, {druha}).toInt(), 1);

    m_zpravy->answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    // Counts both questions, the one refused and the one accepted, and shows that no other message
    // appeared.
    QCOMPARE(m_zpravy->shown().size(), 2);
    const ZpravaOkna &otazka = m_zpravy->shown().last();
    QCOMPARE(otazka.caption, u"Vymazání kalkulace"_s);
    QCOMPARE(otazka.text, u"Chcete opravdu vymazat kalkulaci: \n\n00000002\n\nDruhá ?"_s);
    QCOMPARE(otazka.defaultButton, QMessageBox::No);
    QCOMPARE(sloupecSeznamu(*okno, 1), (QStringList{u"00000001"_s, u"00000003"_s}));
    // The list stands on the row that followed.
    QCOMPARE(okno->Klic.kalkulace, u"00000003"_s);
}

void TestKalkulace::exportFile_data()
{
    QTest::addColumn<bool>("jenNazvy");
    QTest::addColumn<QString>("fixture");

    QTest::newRow("all fields") << false << u"kalkulace.txt"_s;
    QTest::newRow("names only") << true << u"kalkulace_nazvy.txt"_s;
}

void TestKalkulace::exportFile()
{
    QFETCH(bool, jenNazvy);
    QFETCH(QString, fixture);
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"kalk.txt"_s);
    // Writes straight from records in memory, without table or window, so a failure here points to
    // the file format and not to the loading of the list.
    writeCalculationFile(cesta, kalkulaceExportu(), jenNazvy);
    QCOMPARE(obsahSouboru(cesta), obsahSouboru(QFINDTESTDATA(u"fixtures/"_s + fixture)));
}

void TestKalkulace::exportFromTheList_data()
{
    // The same rows and fixtures as the direct test, so the export started from the window must
    // give exactly the same file.
    exportFile_data();
}

void TestKalkulace::exportFromTheList()
{
    QFETCH(bool, jenNazvy);
    QFETCH(QString, fixture);
    ulozKalkulaceExportu();
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    // Starts from the last row, so an export that began at the cursor would lose records, and the
    // later check for row 0 shows a real move.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(2, 0));
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"kalk.txt"_s);
    QString titulek;
    QString nabidnuto;
    // Notes the path the dialog offers, then replaces it with one in the temporary folder before
    // confirming, so the test does not write into the documents folder.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *dotaz = jako<TQZ_F_SYS24>(w);
        if (!dotaz)
            return;
        titulek = dotaz->windowTitle();
        nabidnuto = dotaz->EditSOUBOR->text();
        dotaz->EditSOUBOR->setText(cesta);
        dotaz->BtnPrevzit->click();
    }});
    (jenNazvy ? okno->AExportNazvy : okno->Aexport)->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(titulek, u"Export číselníku"_s);
    QCOMPARE(QFileInfo(nabidnuto).fileName(), u"QZ_CISKalk.txt"_s);
    // Both sides are made absolute, so the same folder matches even if one of them was given as a
    // relative path.
    QCOMPARE(QFileInfo(nabidnuto).absolutePath(), QFileInfo(NactiAdresarDokumentu()).absoluteFilePath());
    QVERIFY(m_zpravy->shown().isEmpty());
    QCOMPARE(obsahSouboru(cesta), obsahSouboru(QFINDTESTDATA(u"fixtures/"_s + fixture)));
    // The list then stands on its first row, with its actions back.
    QCOMPARE(okno->aktualniRadek(), 0);
    QVERIFY(okno->Aexport->isEnabled());
    QVERIFY(okno->AOprava->isEnabled());
}

void TestKalkulace::revaluation_data()
{
    QTest::addColumn<PolozkaCeniku>("polozka");
    QTest::addColumn<QString>("poPreceneni");

    const QString vyrobniIProdejni = u"00000001"_s; // 100 and 150
    const QString jenVyrobni = u"00000002"_s;       // 80, sale price 0
    const QString bezVyrobni = u"00000003"_s;       // 0 and 150
    QTest::newRow("both prices") << PolozkaCeniku{u"V"_s, u"S"_s, vyrobniIProdejni} << ceny("100", "150");
    // From 10/20 to 80/20: the production price is taken over, while the calculation's zero sale
    // price does not overwrite the item's 20.
    QTest::newRow("zero sale price keeps the item's")
        << PolozkaCeniku{u"V"_s, u"S"_s, jenVyrobni} << ceny("80", "20");
    // A zero production price rules out the whole calculation: its sale price of 150 is not taken
    // either, and the item stays at 10/20.
    QTest::newRow("zero production price leaves the item")
        << PolozkaCeniku{u"V"_s, u"S"_s, bezVyrobni} << ceny("10", "20");
    QTest::newRow("no calculation") << PolozkaCeniku{u"V"_s, u"S"_s, QString()} << ceny("10", "20");
    QTest::newRow("unknown calculation") << PolozkaCeniku{u"V"_s, u"S"_s, u"00000009"_s} << ceny("10", "20");
    QTest::newRow("supplier item untouched")
        << PolozkaCeniku{u"D"_s, u"S"_s, vyrobniIProdejni} << ceny("10", "20");
    // Differs from the first row only in its kind, V instead of S, which is enough to keep the
    // item out of the revaluation.
    QTest::newRow("service item untouched")
        << PolozkaCeniku{u"V"_s, u"V"_s, vyrobniIProdejni} << ceny("10", "20");
}

void TestKalkulace::revaluation()
{
    QFETCH(PolozkaCeniku, polozka);
    QFETCH(QString, poPreceneni);
    // These three codes and their prices have to match the constants in revaluation_data. The code
    // 00000009 used there must stay missing here.
    vlozKalkulaci(u"00000001"_s, u"Obě ceny"_s, "100", "150");
    vlozKalkulaci(u"00000002"_s, u"Jen výrobní"_s, "80");
    vlozKalkulaci(u"00000003"_s, u"Bez výrobní"_s, "0", "150");
    // An own stock item is always there, so that the run has something to do.
    vlozPolozku(u"STALA"_s, {u"V"_s, u"S"_s, u"00000001"_s});
    const qint64 id = vlozPolozku(u"X"_s, polozka);
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    QVERIFY(okno->APreceneni->isEnabled());
    // One answer is enough: the first message is the question, the second only announces the
    // result.
    m_zpravy->answer(QMessageBox::Yes);
    okno->APreceneni->trigger();
    // Only the item from the data row is checked. The permanent one lets every row, even those
    // expecting no change, end with the same two messages.
    QCOMPARE(cenyPolozky(id), poPreceneni);
    QCOMPARE(m_zpravy->shown().size(), 2);
    QCOMPARE(m_zpravy->shown().at(0).caption, u"Přecenění"_s);
    QCOMPARE(m_zpravy->shown().at(0).text,
             u"Chcete opravdu změnit ceny v ceníku výrobků podle kalkulačního ceníku ?"_s);
    QCOMPARE(m_zpravy->shown().at(1).text,
             u"Ceny v ceníku výrobků byly opraveny podle kalkulačního ceníku!"_s);
    QVERIFY(okno->APreceneni->isEnabled());
    QVERIFY(okno->Aexport->isEnabled());
}

void TestKalkulace::revaluationFindsNoItem()
{
    vlozKalkulaci(u"00000001"_s, u"Obě ceny"_s, "100", "150");
    // A supplier item is not eligible even though its calculation has prices, so the run finds
    // nothing to do and must not report success.
    const qint64 dodavatelska = vlozPolozku(u"D1"_s, {u"D"_s, u"S"_s, u"00000001"_s});
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    m_zpravy->answer(QMessageBox::Yes);
    okno->APreceneni->trigger();
    // Only the question; nothing changed and the actions as before.
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(cenyPolozky(dodavatelska), ceny("10", "20"));
    QVERIFY(okno->APreceneni->isEnabled());
    QVERIFY(okno->AOprava->isEnabled());

    // Answered No, nothing runs.
    const qint64 vlastni = vlozPolozku(u"V1"_s, {u"V"_s, u"S"_s, u"00000001"_s});
    okno->APreceneni->trigger();
    // The count runs on from the first attempt: one question then and one now, with no message of
    // success.
    QCOMPARE(m_zpravy->shown().size(), 2);
    QCOMPARE(cenyPolozky(vlastni), ceny("10", "20"));
}

void TestKalkulace::revaluationLeavesEverythingOnFailure_data()
{
    QTest::addColumn<bool>("drzenaJinde");

    QTest::newRow("database fault midway") << false;
    QTest::newRow("item held in its detail elsewhere") << true;
}

void TestKalkulace::revaluationLeavesEverythingOnFailure()
{
    QFETCH(bool, drzenaJinde);
    vlozKalkulaci(u"00000001"_s, u"Obě ceny"_s, "100", "150");
    QList<qint64> polozky;
    // The failing item is the middle one, so a run in code order has already dealt with P1 when P2
    // stops it.
    for (const QString &cvyr : {u"P1"_s, u"P2"_s, u"P3"_s})
        polozky << vlozPolozku(cvyr, {u"V"_s, u"S"_s, u"00000001"_s});
    // Declared outside the condition so that the lock lasts through the revaluation and the checks
    // after it.
    std::unique_ptr<CiziZamek> zamek;
    if (drzenaJinde)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), u"cenik"_s, polozky.at(1));
    else
        vadnyZapisPolozky(u"P2"_s);
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    m_zpravy->answer(QMessageBox::Yes);
    okno->APreceneni->trigger();
    // Every item must still be at 10/20. P1 at 100/150 would mean that a part of the failed run
    // had been kept.
    for (qint64 id : polozky)
        QCOMPARE(cenyPolozky(id), ceny("10", "20"));
    QCOMPARE(m_zpravy->shown().size(), 2);
    const ZpravaOkna &chyba = m_zpravy->shown().last();
    QCOMPARE(chyba.caption, ChybovyTitulek);
    QVERIFY2(chyba.text.contains(u"Při přeceňování došlo k technické chybě!"_s), qPrintable(chyba.text));
    // The list works on afterwards.
    QVERIFY(okno->APreceneni->isEnabled());
    zamek.reset();
}

void TestKalkulace::revaluationOnlyWithAllRights_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<QString>("prava");
    QTest::addColumn<bool>("nabizeno");

    // Each letter is one right. PAN lacks Z and PNZ lacks A, so each of these rows shows that a
    // single missing right is enough to disable the revaluation. The user names differ because
    // init does not remove users.
    QTest::newRow("all four") << u"ctyri"_s << u"PANZ"_s << true;
    QTest::newRow("without delete") << u"tri"_s << u"PAN"_s << false;
    QTest::newRow("without update") << u"bezoprav"_s << u"PNZ"_s << false;
    QTest::newRow("view only") << u"divak"_s << u"P"_s << false;
}

void TestKalkulace::revaluationOnlyWithAllRights()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, prava);
    QFETCH(bool, nabizeno);
    // With a calculation in the list, a disabled action cannot be put down to an empty list.
    vlozKalkulaci(u"00000001"_s, u"Obě ceny"_s, "100", "150");
    dejUzivateliPrava(uzivatel, {{u"CEN20"_s, prava}});
    prihlas(uzivatel, false);
    auto okno = otevriSeznam<TQZ_F_CEN20>();
    QVERIFY(okno);
    QCOMPARE(okno->APreceneni->isEnabled(), nabizeno);
    // Deletion depends on Z alone: the user with PNZ may delete but not revalue.
    QCOMPARE(okno->AZruseni->isEnabled(), prava.contains(u'Z'));
}

void TestKalkulace::picker_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QString>("vraceno");

    QTest::newRow("Enter on the code typed") << u"12"_s << u"enter"_s << u"00000012"_s;
    QTest::newRow("the next code taken") << u"13"_s << u"prevzeti"_s << u"00000100"_s;
    QTest::newRow("empty text: the first") << QString() << u"enter"_s << u"00000003"_s;
    // The asterisk is a mark of this test and never reaches the picker: it is opened with an empty
    // text, 100 is typed into the field and Nastav then looks up 00000100.
    QTest::newRow("typed in the field, then Nastav") << u"*100"_s << u"prevzeti"_s << u"00000100"_s;
    QTest::newRow("Esc") << u"12"_s << u"esc"_s << QString();
}

void TestKalkulace::picker()
{
    QFETCH(QString, text);
    QFETCH(QString, jak);
    QFETCH(QString, vraceno);
    ulozKalkulaceExportu();
    QString vPoli;
    // The step runs while the picker is open and has to close it in one of three ways; any value
    // other than enter or prevzeti leaves through ButtonZpet.
    const QString vysledek = vyber(text.startsWith(u'*') ? QString() : text, [&](TQZ_F_CEN20P &okno) {
        if (text.startsWith(u'*')) {
            okno.EditKALKULACE->setText(text.mid(1));
            okno.ButtonNastav->click();
        }
        // Read before the window closes, after the search and before the choice, so it shows the
        // row about to be returned.
        vPoli = okno.EditKALKULACE->text();
        if (jak == u"enter"_s)
            QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
        else if (jak == u"prevzeti"_s)
            okno.ButtonPrevzeti->click();
        else
            okno.ButtonZpet->click();
    });
    QCOMPARE(vysledek, vraceno);
    // The field shows the current row's code.
    if (!vraceno.isEmpty())
        QCOMPARE(vPoli, vraceno);
}

// Supplies main with an application object, which the windows need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestKalkulace)
#include "tst_kalkulace.moc"
