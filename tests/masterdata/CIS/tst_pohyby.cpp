/*
 * Drives the list and detail windows of cis09 against a seeded database and reads the results back
 * by SQL, so a test compares what was stored as well as what a window shows. The database is set
 * up and the user logged in once; the codes from 60 up are then cleared before each test and each
 * data row. Saves go through ulozDetail, which fills the detail in a callback and hands back the
 * error text and the focused widget. The check tests are tables of inputs, where an empty expected
 * error means that the save must succeed.
 */
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "masterdata/CIS/QZ_U_CIS09.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The column name is joined into the SQL text because a name can't be bound as a parameter, so
// pass literal column names here; the code itself is bound. A missing row shows as an invalid
// QVariant, which newUpdateDelete relies on after the delete.
QVariant sloupec(int kod, const QString &pole)
{
    return Sql::value(db(), u"select "_s + pole + u" from cis09 where kod = ?"_s, {kod});
}

// The list with the row of that code current.
std::unique_ptr<TQZ_F_CIS09> seznamNa(int kod)
{
    // A window that did not open is handed on as null. The callers test it with QVERIFY, which
    // can't be used here because it returns without a value.
    auto okno = otevriSeznam<TQZ_F_CIS09>();
    if (okno) {
        okno->EditKOD->setText(QString::number(kod));
        okno->Vyhledej();
    }
    return okno;
}
} // namespace

// The functions don't depend on each other's rows: newUpdateDelete works with code 60,
// storedValueInBox with 61 and checksInOrder with 62, next to the seeded codes that init keeps.
class TestPohyby : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newUpdateDelete();
    void storedValueInBox_data();
    void storedValueInBox();
    void checksInOrder_data();
    void checksInOrder();

private:
    // A member, so that the database made in initTestCase lasts for the whole run and not just for
    // that function.
    TestDatabase m_database;
};

void TestPohyby::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // Gives DRUH 10 an account name to show and to be accepted by. The "unknown DRUH" row counts
    // on 99 having no such record.
    Sql::exec(db(), u"insert into cis04 (kod, obsah) values (10, 'Zboží na skladě')"_s);
}

// The starting movement types below 60 stay; rows from 60 up give way to the tests' own.
void TestPohyby::init()
{
    // Runs before each data row too. Without it, code 62 saved by one row of checksInOrder would
    // make the next row fail with the message that the code exists.
    Sql::exec(db(), u"delete from cis09 where kod >= 60"_s);
}

// Takes one row through new, update and delete in the same list window. The order matters: the
// update and the delete act on the row that the step before left current.
void TestPohyby::newUpdateDelete()
{
    auto okno = otevriSeznam<TQZ_F_CIS09>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 09 - Pohyby"_s);

    QString titulek;
    // Starts as "?" so that the later comparison with an empty text proves that the callback ran
    // and found the box empty.
    QString prijemNoveho = u"?"_s;
    const Ulozeni nova = ulozDetail<TQZ_F_CIS09D>(*okno, AkceNew, [&](TQZ_F_CIS09D &detail) {
        titulek = detail.windowTitle();
        prijemNoveho = detail.ComboBoxPRIJEM->currentText();
        detail.EditKOD->setText(u"60"_s);
        detail.EditOBSAH->setText(u"Výdej vzorků"_s);
        // Indexes count from 0, so index 4 is the fifth item, "5 - Výdej do spotřeby", and 5 is
        // what the table must hold.
        detail.ComboBoxVYDEJ->setCurrentIndex(4);
        // The box takes free text. The leading digit decides, so "9x" must be stored as 9.
        detail.ComboBoxTYP->setEditText(u"9x"_s);
        detail.EditPOHYB_PREVOD->setText(u"5"_s);
        detail.EditDRUH->setText(u"10"_s);
        detail.CheckBoxPRECENENI->setChecked(true);
    });
    // Checked before the rest, because an empty error text says nothing if the detail was never
    // shown.
    QVERIFY(nova.zobrazeno);
    QCOMPARE(titulek, u"Detail číselníku 09 - Pohyby - nový"_s);
    QCOMPARE(prijemNoveho, QString());
    QCOMPARE(nova.chyba, QString());
    QCOMPARE(sloupec(60, u"obsah"_s).toString(), u"Výdej vzorků"_s);
    // A box left empty is stored as no kind. toInt() gives 0 for NULL as well, so this line
    // accepts either.
    QCOMPARE(sloupec(60, u"prijem"_s).toInt(), 0);
    QCOMPARE(sloupec(60, u"vydej"_s).toInt(), 5);
    QCOMPARE(sloupec(60, u"typ"_s).toInt(), 9);
    QCOMPARE(sloupec(60, u"pohyb_prevod"_s).toInt(), 5);
    QCOMPARE(sloupec(60, u"druh"_s).toInt(), 10);
    QCOMPARE(sloupec(60, u"okruh"_s).toInt(), 0);
    QCOMPARE(sloupec(60, u"preceneni"_s).toString(), u"X"_s);
    // The list must now stand on the saved row, since the update below opens whatever row is
    // current.
    QCOMPARE(okno->Klic.kod, u"60"_s);
    QVERIFY(okno->Zmeneno);

    // The change shows the stored values: no receipt kind leaves its box
    // empty, and the names of the movement and the stock account stand
    // beside their codes; leaving a code field names its new code.
    QStringList zobrazeno;
    // A QVERIFY that fails inside this callback leaves the callback alone, not the test function.
    // The checks after it still run, and zobrazeno is then shorter than expected.
    const Ulozeni zmena = ulozDetail<TQZ_F_CIS09D>(*okno, AkceUpdate, [&](TQZ_F_CIS09D &detail) {
        // The code is the key, so an update must not let it be edited while the other fields stay
        // open. With AkceDetail, storedValueInBox expects ComboBoxTYP to report Cteni as well.
        QVERIFY(detail.EditKOD->Cteni());
        QVERIFY(!detail.ComboBoxTYP->Cteni());
        zobrazeno << detail.ComboBoxPRIJEM->currentText() << detail.ComboBoxVYDEJ->currentText()
                  << detail.ComboBoxTYP->currentText() << detail.EditPOHYB_PREVOD_N->text()
                  << detail.EditDRUH_N->text() << detail.EditPOHYB_REALIZACE_N->text();
        QVERIFY(detail.CheckBoxPRECENENI->isChecked());
        // The name is filled in when the field loses focus, and it can lose focus only after
        // having it. So the focus goes in first, then the code is set, and moving to EditOBSAH
        // triggers the lookup before the name is read.
        detail.EditPOHYB_REALIZACE->setFocus();
        detail.EditPOHYB_REALIZACE->setText(u"51"_s);
        detail.EditOBSAH->setFocus();
        zobrazeno << detail.EditPOHYB_REALIZACE_N->text();
        detail.EditOBSAH->setText(u"Výdej vzorků zdarma"_s);
        detail.CheckBoxPRECENENI->setChecked(false);
    });
    QCOMPARE(zmena.chyba, QString());
    // Six texts from the opening of the detail and one read later. The sixth is empty because the
    // new row had no realisation movement; the seventh is the name of code 51, found on leaving
    // the field.
    QCOMPARE(zobrazeno, (QStringList{QString(), u"5 - Výdej do spotřeby"_s, u"9 - Příjem z pilnice"_s,
                                     u"Příjem převodem ze skladu"_s, u"Zboží na skladě"_s, QString(),
                                     u"Prodej na fakturu"_s}));
    QCOMPARE(sloupec(60, u"obsah"_s).toString(), u"Výdej vzorků zdarma"_s);
    QCOMPARE(sloupec(60, u"prijem"_s).toInt(), 0);
    QCOMPARE(sloupec(60, u"pohyb_realizace"_s).toInt(), 51);
    QCOMPARE(sloupec(60, u"preceneni"_s).toString(), QString());

    ScriptedMessages zpravy;
    // The answer has to be queued before the trigger, because the question comes up and is
    // answered inside trigger().
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text,
             u"Chcete opravdu vymazat položku: \n\n60\n\nVýdej vzorků zdarma ?"_s);
    QVERIFY(!sloupec(60, u"id"_s).isValid());
}

// The numbers of the items have gaps: 9 is the last item while 7 has none. A stored value must
// therefore be matched by the number in the item's text, not by its position.
void TestPohyby::storedValueInBox_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("zobrazeny");
    QTest::newRow("0 leaves the box empty") << 0 << QString();
    QTest::newRow("the item of the value") << 2 << u"2 - Bez splatnosti"_s;
    QTest::newRow("the last item") << 9 << u"9 - Příjem z pilnice"_s;
    QTest::newRow("no item of the value: the first") << 7 << u"1 - Splatnost"_s;
}

void TestPohyby::storedValueInBox()
{
    QFETCH(int, typ);
    QFETCH(QString, zobrazeny);
    // Inserted by SQL because the detail would refuse type 7, as checksInOrder shows, and a row
    // that already holds such a value must still open.
    Sql::exec(db(), u"insert into cis09 (kod, obsah, prijem, vydej, typ) values (61, 'Zkouška', 0, 0, ?)"_s,
              {typ});
    auto okno = seznamNa(61);
    QVERIFY(okno);
    QString text;
    bool cteni = false;
    // The step is set up first because ProvedAkci returns only when the modal detail is closed. It
    // copies what it sees and closes the window; the comparisons wait until afterwards, since a
    // failing one in here would return before reject().
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS09D>(w);
        text = detail->ComboBoxTYP->currentText();
        cteni = detail->ComboBoxTYP->Cteni() && !detail->CheckBoxPRECENENI->isEnabled();
        detail->reject();
    }});
    okno->ProvedAkci(AkceDetail);
    QVERIFY(kroky.hotovo());
    QCOMPARE(text, zobrazeny);
    QVERIFY(cteni);
}

// The rows follow the order of the checks. A row that expects an error names the field that must
// get the focus in its last column.
void TestPohyby::checksInOrder_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("prijem");
    QTest::addColumn<QString>("vydej");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("realizace");
    QTest::addColumn<QString>("prevod");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("pohybPrijmu");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    // Leaves a field blank in the input columns; in the last two it means that no error and no
    // focused field are expected.
    const QString nic;
    const QString nazev = u"Zkouška"_s;
    const QString neexistuje = u"Zadaný pohyb neexistuje!"_s;
    QTest::newRow("no code") << nic << nazev << nic << nic << nic << nic << nic << nic << nic
                             << u"Zadejte pohyb!"_s << u"kod"_s;
    // Code 51 is one of the seeded movements, which init keeps because it is below 60.
    QTest::newRow("code exists") << u"51"_s << nazev << nic << nic << nic << nic << nic << nic << nic
                                 << u"Zadený pohyb již existuje!"_s << u"kod"_s;
    // Two mistakes at once: a name of one space and the invalid type 7. Getting the message about
    // the name proves that it is checked first and that a blank counts as empty.
    QTest::newRow("name before document type") << u"62"_s << u" "_s << nic << nic << u"7"_s << nic << nic
                                               << nic << nic << u"Zadejte název!"_s << u"obsah"_s;
    QTest::newRow("receipt kind 7") << u"62"_s << nazev << u"7"_s << nic << nic << nic << nic << nic << nic
                                    << u"Zadejte platný druh příjmu!"_s << u"prijem"_s;
    QTest::newRow("issue kind 9") << u"62"_s << nazev << nic << u"9"_s << nic << nic << nic << nic << nic
                                  << u"Zadejte platný druh výdaje!"_s << u"vydej"_s;
    QTest::newRow("\"7\" in Typ dokladu") << u"62"_s << nazev << nic << nic << u"7"_s << nic << nic << nic
                                          << nic << u"Zadejte platný typ dokladu!"_s << u"typ"_s;
    QTest::newRow("\"9x\" in Typ dokladu is 9")
        << u"62"_s << nazev << nic << nic << u"9x"_s << nic << nic << nic << nic << nic << nic;
    QTest::newRow("unknown realisation movement") << u"62"_s << nazev << nic << nic << nic << u"77"_s << nic
                                                  << nic << nic << neexistuje << u"realizace"_s;
    // In POHYB_PREVOD 0 means no movement, so it is not looked up, while 77 in the next row is
    // looked up and refused.
    QTest::newRow("POHYB_PREVOD 0 needs no movement")
        << u"62"_s << nazev << nic << nic << nic << nic << u"0"_s << nic << nic << nic << nic;
    QTest::newRow("POHYB_PREVOD 77 unknown")
        << u"62"_s << nazev << nic << nic << nic << nic << u"77"_s << nic << nic << neexistuje << u"prevod"_s;
    QTest::newRow("unknown DRUH") << u"62"_s << nazev << nic << nic << nic << nic << nic << u"99"_s << nic
                                  << u"Zadejte platný druh spotřeby!"_s << u"druh"_s;
    QTest::newRow("DRUH 0 is none") << u"62"_s << nazev << nic << nic << nic << nic << nic << u"0"_s << nic
                                    << nic << nic;
    QTest::newRow("unknown claim receipt movement") << u"62"_s << nazev << nic << nic << nic << nic << nic
                                                    << nic << u"77"_s << neexistuje << u"pohybPrijmu"_s;
    // Mixes a full item text with bare numbers: "1 - Zboží - nákupní cena" must be stored as 1,
    // just as "2" and "4" are taken as they are.
    QTest::newRow("an issue code may carry a receipt kind")
        << u"62"_s << nazev << u"1 - Zboží - nákupní cena"_s << u"2"_s << u"4"_s << u"51"_s << u"5"_s
        << u"10"_s << u"7"_s << nic << nic;
}

void TestPohyby::checksInOrder()
{
    QFETCH(QString, kod);
    QFETCH(QString, obsah);
    QFETCH(QString, prijem);
    QFETCH(QString, vydej);
    QFETCH(QString, typ);
    QFETCH(QString, realizace);
    QFETCH(QString, prevod);
    QFETCH(QString, druh);
    QFETCH(QString, pohybPrijmu);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    auto okno = otevriSeznam<TQZ_F_CIS09>();
    QVERIFY(okno);
    // Counted beforehand because the number of seeded rows is not fixed here; a refused save must
    // leave it unchanged.
    const int radku = okno->model().rowCount();
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS09D>(*okno, AkceNew, [&](TQZ_F_CIS09D &detail) {
        detail.EditKOD->setText(kod);
        detail.EditOBSAH->setText(obsah);
        detail.ComboBoxPRIJEM->setEditText(prijem);
        detail.ComboBoxVYDEJ->setEditText(vydej);
        detail.ComboBoxTYP->setEditText(typ);
        detail.EditPOHYB_REALIZACE->setText(realizace);
        detail.EditPOHYB_PREVOD->setText(prevod);
        detail.EditDRUH->setText(druh);
        detail.EditPOHYB_PRIJEM->setText(pohybPrijmu);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, chyba);
    QCOMPARE(okno->model().rowCount(), chyba.isEmpty() ? radku + 1 : radku);
    if (chyba.isEmpty()) {
        // The first character is the expected value: "9x" gives 9, and an empty text gives 0
        // because toInt() fails on it.
        QCOMPARE(sloupec(62, u"typ"_s).toInt(), typ.left(1).toInt());
        QCOMPARE(sloupec(62, u"prijem"_s).toInt(), prijem.left(1).toInt());
        return;
    }
    const TQZ_F_CIS09D *detail = okno->Detail;
    // Maps the names in the pole column to the widgets. A name without an entry gives a null
    // pointer, so a data row for another field needs its entry here.
    const QHash<QString, QWidget *> pole09{{u"kod"_s, detail->EditKOD},
                                           {u"obsah"_s, detail->EditOBSAH},
                                           {u"prijem"_s, detail->ComboBoxPRIJEM},
                                           {u"vydej"_s, detail->ComboBoxVYDEJ},
                                           {u"typ"_s, detail->ComboBoxTYP},
                                           {u"realizace"_s, detail->EditPOHYB_REALIZACE},
                                           {u"prevod"_s, detail->EditPOHYB_PREVOD},
                                           {u"druh"_s, detail->EditDRUH},
                                           {u"pohybPrijmu"_s, detail->EditPOHYB_PRIJEM}};
    QVERIFY(jeFokusV(ulozeni.fokus, pole09.value(pole)));
}

QTEST_MAIN(TestPohyby)
#include "tst_pohyby.moc"
