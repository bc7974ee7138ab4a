/*
 * Tests the list of general texts, which are the rows of type T in the table poznamky, with the
 * title taken from the text itself. Before each test init logs in and removes these rows. A modal
 * window blocks the call that opens it, so the steps to take inside it are handed to ModalniKroky
 * beforehand and hotovo is checked afterwards; answers to prompts are queued in ScriptedMessages
 * in the same way. Results are compared both in the list and in the table, because the list must
 * be read again after a change.
 */
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqMemo.h"
#include "masterdata/CIS/QZ_U_CIS00.h"
#include "masterdata/CIS/QZ_U_CIS18.h"
#include "masterdata/SYS/QZ_U_SYS10.h"
#include "masterdata/VstupyMasterdata.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

void text(int kod, const QString &obsah)
{
    Sql::exec(db(), u"insert into poznamky (typ, kod, obsah) values ('T', ?, ?)"_s, {kod, obsah});
}

// Returns all rows with the number, not just the first. A comparison with a list of one text
// therefore also catches a text stored twice, and an empty list means that it is gone.
QStringList obsahTextu(int kod)
{
    QSqlQuery dotaz = Sql::exec(db(), u"select obsah from poznamky where typ = 'T' and kod = ?"_s, {kod});
    QStringList obsahy;
    while (dotaz.next())
        obsahy << dotaz.value(0).toString();
    return obsahy;
}

} // namespace

class TestCiselnik18 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void titles_data();
    void titles();
    void detailAndChangeOpenTheNotes_data();
    void detailAndChangeOpenTheNotes();
    void newTextAsksForAFreeNumber_data();
    void newTextAsksForAFreeNumber();
    void deleteAsksNothing();
    void emptyListOffersOnlyNew();
    void noViewRight();
    void catalogueOpensItWithoutRestart();

private:
    TestDatabase m_database;
};

void TestCiselnik18::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // Partner and order notes are no general texts.
    Sql::exec(
        db(),
        u"insert into poznamky (typ, kod, obsah) values ('P', 1, '#Partner#'), ('Z', 2, '#Zakázka#')"_s);
}

void TestCiselnik18::init()
{
    // The login is repeated for each test because noViewRight switches to a user without rights.
    // The deletion below is limited to type T, so the partner and order notes from initTestCase
    // stay for all tests.
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from poznamky where typ = 'T'"_s);
}

// A title counts only when the first line both begins and ends with #. So "#Nadpis#" gives Nadpis,
// while a missing mark at either end, or a title on the second line, gives an empty name.
void TestCiselnik18::titles_data()
{
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("title between two #") << u"#Nadpis#\nText dodací podmínky"_s << u"Nadpis"_s;
    QTest::newRow("only the opening #") << u"#Nadpis\nText"_s << QString();
    QTest::newRow("only the closing #") << u"Nadpis#\nText"_s << QString();
    QTest::newRow("no title line") << u"Text bez nadpisu"_s << QString();
    // The carriage return before the line feed must neither hide the closing # nor become part of
    // the title.
    QTest::newRow("title, Windows line ends")
        << u"#Platební podmínky#\r\nSplatnost 14 dní"_s << u"Platební podmínky"_s;
    QTest::newRow("title on the second line") << u"Text\n#Nadpis#"_s << QString();
    // Here one character is both the first and the last of the line, so testing just the two ends
    // would wrongly find a title.
    QTest::newRow("a single #") << u"#"_s << QString();
}

void TestCiselnik18::titles()
{
    QFETCH(QString, obsah);
    QFETCH(QString, nazev);
    text(4, obsah);
    auto okno = otevriSeznam<TQZ_F_CIS18>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 18 - obecné texty"_s);
    QCOMPARE(okno->model().headerData(0, Qt::Horizontal).toString(), u"Kód"_s);
    QCOMPARE(okno->model().headerData(1, Qt::Horizontal).toString(), u"Název"_s);
    // The single entry also shows that the notes of types P and Z stay out of the list; with them
    // there would be three rows.
    QCOMPARE(sloupecSeznamu(*okno, 0), QStringList{u"4"_s});
    QCOMPARE(sloupecSeznamu(*okno, 1), QStringList{nazev});
}

void TestCiselnik18::detailAndChangeOpenTheNotes_data()
{
    QTest::addColumn<int>("akce");
    QTest::newRow("Detail") << int(AkceDetail);
    QTest::newRow("Oprava") << int(AkceUpdate);
}

void TestCiselnik18::detailAndChangeOpenTheNotes()
{
    QFETCH(int, akce);
    text(3, u"#Doprava#\nZdarma"_s);
    text(9, u"#Záruka#\nDva roky"_s);
    auto okno = otevriSeznam<TQZ_F_CIS18>();
    QVERIFY(okno);
    // The second row is chosen so that opening the first one by mistake, or falling back to it
    // after the reload, would be noticed.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(1, 0));
    QCOMPARE(okno->kod_akt, 9);

    // Both open the text for viewing; F6 there starts the change.
    ModalniKroky kroky({[](QWidget *w) {
        auto *poznamky = jako<TQZ_F_SYS10>(w);
        QCOMPARE(poznamky->windowTitle(), u"Poznámky - Obecný text: 9"_s);
        QCOMPARE(poznamky->Akce, AkceDetail);
        QCOMPARE(poznamky->Memo->toPlainText(), u"#Záruka#\nDva roky"_s);
        poznamky->AOprava->trigger();
        poznamky->Memo->setPlainText(u"#Záruka na stavby#\nPět let"_s);
        poznamky->AUloz->trigger();
        // Closes the window after the save; without this the key press that opened it would not
        // return.
        poznamky->reject();
    }});
    if (akce == AkceDetail)
        QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    else
        QTest::keyClick(okno->DBGridSeznam, Qt::Key_F6);
    // If no window had opened, the checks inside the step would not have run at all, and this line
    // reports it.
    QVERIFY(kroky.hotovo());
    QCOMPARE(obsahTextu(9), QStringList{u"#Záruka na stavby#\nPět let"_s});
    // The list is read again and stays on the text.
    QCOMPARE(sloupecSeznamu(*okno, 1), (QStringList{u"Doprava"_s, u"Záruka na stavby"_s}));
    QCOMPARE(okno->kod_akt, 9);
}

// Each row lists the answers typed in turn, the prompts expected for them, the number the notes
// window should open for (0 for no window) and the count of warnings. The test stores text 5
// first, so answering 5 leads to the prompt for another number, and " 12 " with its blanks is then
// taken as 12.
void TestCiselnik18::newTextAsksForAFreeNumber_data()
{
    QTest::addColumn<QList<std::optional<QString>>>("odpovedi");
    QTest::addColumn<QStringList>("vyzvy");
    QTest::addColumn<int>("novy");
    QTest::addColumn<int>("upozorneni");
    const QString prvni = u"Zadejte číslo nového textu"_s;
    const QString znovu = u"Číslo už existuje, zkuste jiné"_s;
    using Odpovedi = QList<std::optional<QString>>;
    QTest::newRow("free number") << Odpovedi{u"6"_s} << QStringList{prvni} << 6 << 0;
    QTest::newRow("existing number, then a free one")
        << Odpovedi{u"5"_s, u" 12 "_s} << QStringList{prvni, znovu} << 12 << 0;
    // An answer of 0 ends the asking without a text, even after a number that was refused.
    QTest::newRow("existing number, then 0")
        << Odpovedi{u"5"_s, u"0"_s} << QStringList{prvni, znovu} << 0 << 0;
    // nullopt stands for a cancelled prompt, unlike the next row, where the prompt is confirmed
    // with nothing in it. Both must end without a new text.
    QTest::newRow("cancelled") << Odpovedi{std::nullopt} << QStringList{prvni} << 0 << 0;
    QTest::newRow("empty answer") << Odpovedi{QString()} << QStringList{prvni} << 0 << 0;
    // The answer 1,5 brings one warning and then the first prompt again, not the one about an
    // existing number.
    QTest::newRow("not a whole number, asked again")
        << Odpovedi{u"1,5"_s, u"7"_s} << QStringList{prvni, prvni} << 7 << 1;
}

void TestCiselnik18::newTextAsksForAFreeNumber()
{
    QFETCH(QList<std::optional<QString>>, odpovedi);
    QFETCH(QStringList, vyzvy);
    QFETCH(int, novy);
    QFETCH(int, upozorneni);
    text(5, u"#Existující#"_s);
    auto okno = otevriSeznam<TQZ_F_CIS18>();
    QVERIFY(okno);
    ScriptedMessages zpravy;
    for (const std::optional<QString> &odpoved : odpovedi)
        zpravy.answerText(odpoved);

    std::vector<std::function<void(QWidget *)>> kroky;
    // When no number results, the list of steps stays empty, as no notes window is expected.
    if (novy != 0) {
        // The notes window opens empty for the new number; F6 starts the text.
        kroky.push_back([novy](QWidget *w) {
            auto *poznamky = jako<TQZ_F_SYS10>(w);
            QCOMPARE(poznamky->windowTitle(), u"Poznámky - Obecný text: %1"_s.arg(novy));
            QVERIFY(poznamky->Memo->toPlainText().isEmpty());
            // No text exists under the number yet, so the same action that changes an existing
            // text must start a new one here, as the next check shows.
            poznamky->AOprava->trigger();
            QCOMPARE(poznamky->Akce, AkceNew);
            poznamky->Memo->setPlainText(u"#Nový#\nText"_s);
            poznamky->AUloz->trigger();
            poznamky->reject();
        });
    }
    ModalniKroky modalni(kroky);
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F5);
    QVERIFY(modalni.hotovo());

    // The counts are compared first because the loop reads the recorded prompts by the index of
    // the expected ones.
    QCOMPARE(zpravy.inputs().size(), vyzvy.size());
    for (qsizetype i = 0; i < vyzvy.size(); ++i) {
        QCOMPARE(zpravy.inputs().at(i).caption, u"Nový text"_s);
        QCOMPARE(zpravy.inputs().at(i).prompt, vyzvy.at(i));
        // Every prompt, a repeated one too, is offered with 0 and not with the answer just
        // refused.
        QCOMPARE(zpravy.inputs().at(i).text, u"0"_s);
    }
    QCOMPARE(zpravy.shown().size(), upozorneni);
    // Answering with the number of an existing text must not touch that text.
    QCOMPARE(obsahTextu(5), QStringList{u"#Existující#"_s});
    if (novy != 0) {
        QCOMPARE(obsahTextu(novy), QStringList{u"#Nový#\nText"_s});
        QCOMPARE(okno->kod_akt, novy);
        QCOMPARE(sloupecSeznamu(*okno, 1), (QStringList{u"Existující"_s, u"Nový"_s}));
    } else {
        // Only text 5 may be listed: giving up at the prompt must leave no empty row behind.
        QCOMPARE(okno->model().rowCount(), 1);
    }
}

void TestCiselnik18::deleteAsksNothing()
{
    text(1, u"#Jedna#"_s);
    text(2, u"#Dva#"_s);
    text(3, u"#Tři#"_s);
    auto okno = otevriSeznam<TQZ_F_CIS18>();
    QVERIFY(okno);
    // The middle of three rows is deleted, so the neighbours on both sides show that nothing else
    // went with it.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(1, 0));
    // No answer is queued, since no question should come; one that did would appear in shown and
    // fail the test.
    ScriptedMessages zpravy;
    ModalniKroky zadneOkno({});
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F7);
    QVERIFY(zadneOkno.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(obsahTextu(2).isEmpty());
    QCOMPARE(sloupecSeznamu(*okno, 0), (QStringList{u"1"_s, u"3"_s}));
    // Partner and order notes are left alone.
    QVERIFY(Sql::exists(db(), u"select id from poznamky where typ = 'P'"_s));
    QVERIFY(Sql::exists(db(), u"select id from poznamky where typ = 'Z'"_s));
}

void TestCiselnik18::emptyListOffersOnlyNew()
{
    auto okno = otevriSeznam<TQZ_F_CIS18>();
    QVERIFY(okno);
    QCOMPARE(okno->model().rowCount(), 0);
    QVERIFY(okno->ANovy->isEnabled());
    QVERIFY(!okno->ADetail->isEnabled());
    QVERIFY(!okno->AOprava->isEnabled());
    QVERIFY(!okno->AZruseni->isEnabled());
    QVERIFY(!okno->PanelVYBER->isVisible());
    ModalniKroky zadneOkno({});
    // On a filled list Return opens the text of the current row; with no row it has to do nothing.
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    QVERIFY(zadneOkno.hotovo());
}

void TestCiselnik18::noViewRight()
{
    prihlas(u"host"_s, false);
    ScriptedMessages zpravy;
    ModalniKroky zadneOkno({});
    // The list is created and started directly because it is expected to refuse with a message
    // instead of opening.
    TQZ_F_CIS18 okno(nullptr);
    okno.Ciselnik18Spust();
    QVERIFY(zadneOkno.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
}

void TestCiselnik18::catalogueOpensItWithoutRestart()
{
    Sql::exec(db(), u"delete from cis00 where kod = 18"_s);
    Sql::exec(db(), u"insert into cis00 (kod, obsah, typ, delka, min, max, tabulka) "
                    "values (18, 'Obecné texty', 'N', 5, 0, 0, 'poznamky')"_s);
    text(1, u"#Jedna#"_s);
    RegistrujMasterdata();
    TQZ_F_CIS00 katalog(nullptr);
    QVERIFY(katalog.Priprav());
    katalog.show();
    katalog.EditKOD->setText(u"18"_s);
    katalog.Vyhledej();
    QCOMPARE(katalog.Klic.kod, u"18"_s);
    // OtevriCiselnik returns only when the list is closed, so the deletion and the closing are
    // prepared here.
    ModalniKroky kroky({[](QWidget *w) {
        auto *seznam = jako<TQZ_F_CIS18>(w);
        QCOMPARE(seznam->model().rowCount(), 1);
        seznam->AZruseni->trigger();
        seznam->reject();
    }});
    katalog.OtevriCiselnik();
    QVERIFY(kroky.hotovo());
    QVERIFY(obsahTextu(1).isEmpty());
    // The deletion made in the list changed data, and even so the catalogue must not ask for a
    // restart.
    QVERIFY(!katalog.Restart);
}

QTEST_MAIN(TestCiselnik18)
#include "tst_ciselnik18.moc"
