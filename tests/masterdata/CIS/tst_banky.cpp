/*
 * Tests the list of bank connections and its detail window against the table cis07. Before each
 * test the table is reset to the single row CS. One test takes a new row through creation, change
 * and deletion, each step building on the one before; the other feeds faulty and valid input to a
 * new detail and compares the message, the focus and the row count. Both save through ulozDetail,
 * whose callback fills in the open detail and whose result tells what happened.
 */
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqEdit.h"
#include "masterdata/CIS/QZ_U_CIS07.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The column name is joined into the statement because a placeholder can stand only for a value.
// Pass fixed column names here, not input.
QString sloupecBanky(const QString &kod, const QString &pole)
{
    return Sql::value(db(), u"select "_s + pole + u" from cis07 where kod = ?"_s, {kod}).toString();
}
} // namespace

class TestBanky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newUpdateDelete();
    void checksInOrder_data();
    void checksInOrder();

private:
    TestDatabase m_database;
};

void TestBanky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // The creation test expects this login name in the column uziv of the row it saves.
    prihlas(u"spravce"_s, true);
}

void TestBanky::init()
{
    Sql::exec(db(), u"delete from cis07"_s);
    // This row is the duplicate that the check for an existing identification meets, and the one
    // left in the list after the deletion.
    Sql::exec(db(), u"insert into cis07 (kod, obsah, banka, pred, ucet, symbol, sidlo) "
                    "values ('CS', 'Česká spořitelna', '0800', '', '123456789', '', 'Praha')"_s);
}

void TestBanky::newUpdateDelete()
{
    auto okno = otevriSeznam<TQZ_F_CIS07>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 07 - Bankovní spojení"_s);

    // A new connection: the identification typed in lower case shows and is
    // stored in capitals, and so is a bank code set in lower case.
    QString titulek;
    const Ulozeni nova = ulozDetail<TQZ_F_CIS07D>(*okno, AkceNew, [&](TQZ_F_CIS07D &detail) {
        titulek = detail.windowTitle();
        // Real key presses are sent because the capitals must show while typing; setText, used for
        // the other fields, bypasses the key handling.
        QTest::keyClicks(detail.EditKOD, u"kb"_s);
        QCOMPARE(detail.EditKOD->text(), u"KB"_s);
        detail.EditOBSAH->setText(u"Komerční banka"_s);
        detail.EditBANKA->setText(u"kb01"_s);
        detail.EditUCET->setText(u"19-2000"_s);
    });
    // Confirms that the detail was shown and the callback could run; otherwise the title and the
    // stored values below would differ for a less obvious reason.
    QVERIFY(nova.zobrazeno);
    QCOMPARE(titulek, u"Detail číselníku 07 - Bankovní spojení - nové"_s);
    QCOMPARE(nova.chyba, QString());
    QVERIFY(!nova.otevreno);
    QCOMPARE(sloupecBanky(u"KB"_s, u"obsah"_s), u"Komerční banka"_s);
    QCOMPARE(sloupecBanky(u"KB"_s, u"banka"_s), u"KB01"_s);
    QCOMPARE(sloupecBanky(u"KB"_s, u"uziv"_s), u"spravce"_s);
    // After the save the list stands on the new row. The change and the deletion below rely on
    // that, as neither selects a row.
    QCOMPARE(okno->Klic.kod, u"KB"_s);
    QVERIFY(okno->Zmeneno);

    // A change: the identification stays, the name takes the focus.
    const Ulozeni zmena = ulozDetail<TQZ_F_CIS07D>(*okno, AkceUpdate, [](TQZ_F_CIS07D &detail) {
        QVERIFY(detail.EditKOD->Cteni());
        QVERIFY(jeFokusV(detail.focusWidget(), detail.EditOBSAH));
        detail.EditUCET->setText(u"19-3000"_s);
    });
    QCOMPARE(zmena.chyba, QString());
    QCOMPARE(sloupecBanky(u"KB"_s, u"ucet"_s), u"19-3000"_s);

    // The deletion asks with the identification and the name.
    ScriptedMessages zpravy;
    // The answer must be waiting before the action is triggered, because the question appears
    // during that call.
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání položky"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat položku: \n\nKB\n\nKomerční banka ?"_s);
    QVERIFY(!Sql::exists(db(), u"select id from cis07 where kod = 'KB'"_s));
    // Only the row from init is left, and the list has to move its current key to it.
    QCOMPARE(okno->model().rowCount(), 1);
    QCOMPARE(okno->Klic.kod, u"CS"_s);
}

// The rows follow the order of the checks: identification, bank code, name, account. Some leave
// later fields empty as well, so that only the first fault may be reported: without a bank code,
// name and account are missing too, yet the message asks for the bank. An empty chyba marks input
// that must be saved.
void TestBanky::checksInOrder_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("banka");
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("ucet");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    QTest::newRow("no identification") << QString() << u"0100"_s << u"KB"_s << u"1"_s
                                       << u"Zadené identifikaci bankovního spojení!"_s << u"kod"_s;
    // The lower-case cs has to be recognised as the CS stored by init.
    QTest::newRow("identification exists, in any case")
        << u"cs"_s << u"0100"_s << u"KB"_s << u"1"_s << u"Zadená identifikace již existuje!"_s << u"kod"_s;
    QTest::newRow("no bank code") << u"KB"_s << QString() << QString() << QString() << u"Zadejte banku!"_s
                                  << u"banka"_s;
    // The name is a single blank, which must count as empty.
    QTest::newRow("no name") << u"KB"_s << u"0100"_s << u" "_s << QString() << u"Zadejte název!"_s
                             << u"obsah"_s;
    QTest::newRow("no account after bank code and name")
        << u"KB"_s << u"0100"_s << u"Komerční banka"_s << QString() << u"Zadejte účet!"_s << u"ucet"_s;
    QTest::newRow("prefix, symbol and seat may stay empty")
        << u"KB"_s << u"0100"_s << u"Komerční banka"_s << u"1"_s << QString() << QString();
}

void TestBanky::checksInOrder()
{
    QFETCH(QString, kod);
    QFETCH(QString, banka);
    QFETCH(QString, obsah);
    QFETCH(QString, ucet);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    auto okno = otevriSeznam<TQZ_F_CIS07>();
    QVERIFY(okno);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS07D>(*okno, AkceNew, [&](TQZ_F_CIS07D &detail) {
        detail.EditKOD->setText(kod);
        detail.EditBANKA->setText(banka);
        detail.EditOBSAH->setText(obsah);
        detail.EditUCET->setText(ucet);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, chyba);
    // A refused save leaves the detail open for correction, and a successful one closes it.
    QCOMPARE(ulozeni.otevreno, !chyba.isEmpty());
    // The row CS alone gives 1; a saved connection makes it 2.
    QCOMPARE(Sql::value(db(), u"select count(*) from cis07"_s).toInt(), chyba.isEmpty() ? 2 : 1);
    if (!pole.isEmpty()) {
        // The data rows name a field by text, since the editors exist only once the window does;
        // here the text is turned into the editor that should have the focus.
        const QHash<QString, QWidget *> pole07{{u"kod"_s, okno->Detail->EditKOD},
                                               {u"banka"_s, okno->Detail->EditBANKA},
                                               {u"obsah"_s, okno->Detail->EditOBSAH},
                                               {u"ucet"_s, okno->Detail->EditUCET}};
        QVERIFY(jeFokusV(ulozeni.fokus, pole07.value(pole)));
    }
}

QTEST_MAIN(TestBanky)
#include "tst_banky.moc"
