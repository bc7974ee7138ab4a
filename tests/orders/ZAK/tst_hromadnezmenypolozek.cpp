/*
 * Tests two bulk changes of order items, a new VAT rate and the replacement of one item code by
 * another, and then the tree window that starts the replacement and also exports and imports
 * items. Rows are written straight into polozky, a window or function is run on them, and the rows
 * are read back. ScriptedMessages supplies the answers to questions and records what was shown, so
 * it has to exist before the action runs. Several tests make one order or one write fail and
 * expect that no row at all has changed.
 */
#include "core/VelorError.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "orders/logic/OrderItemReplacement.h"
#include "orders/VstupyOrders.h"
#include "orders/logic/OrderVatChange.h"
#include "orders/ZAK/QZ_U_FCE_ZAKAZKY.h"
#include "orders/ZAK/QZ_U_ZAK02.h"
#include "orders/ZAK/QZ_U_ZAK08.h"
#include "orders/ZAK/QZ_U_ZAK10.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;

namespace
{
// The defaults describe a row that the VAT change picks up: requested (P), not delivered, at 21
// percent. Tests fill the fields by position, as in {10, "D", 202401, "P", 5} for a delivered row,
// so a new field belongs at the end.
struct ZmenovanyRadek {
    int zakazka = 0;
    QString cvyr;
    int obdobi = 202401;
    QString puvod = u"P"_s;
    int dodlist = 0;
    double dph = 21;
    double mnoz = 1;
};

qint64 novyRadek(const ZmenovanyRadek &r)
{
    // Price and total are fixed at 10 whatever the quantity, so vatWindow() can tell that prices
    // are untouched. The 1 and 132 are the stredisko and ucet_zasob that the replacement tests
    // pass to Predvypln().
    Sql::exec(db(),
              u"insert into polozky (zakazka, polozka, komponenta, soucastka, cvyr, nvyr, obdobi, puvod, dodlist, "
              "dph, mnoz, cena, cena_celk, stredisko, ucet_zasob) values (?, 1, 0, 0, ?, ?, ?, ?, ?, ?, ?, 10, 10, "
              "1, 132)"_s,
              {r.zakazka, r.cvyr, u"Název "_s + r.cvyr, r.obdobi, r.puvod, r.dodlist, r.dph, r.mnoz});
    // The row just inserted is taken to be the one with the highest id, which holds as long as
    // nothing else inserts items meanwhile.
    return Sql::value(db(), u"select max(id) from polozky"_s).toLongLong();
}

double dph(qint64 id)
{
    return Sql::value(db(), u"select dph from polozky where id = ?"_s, {id}).toDouble();
}

// The items' codes and names, "zakazka cvyr nvyr", by id.
QStringList kody()
{
    // Sorting by id gives the order of insertion, which the expected lists rely on.
    QSqlQuery dotaz = Sql::exec(db(), u"select zakazka, cvyr, nvyr from polozky order by id"_s);
    QStringList radky;
    while (dotaz.next())
        radky << u"%1 %2 %3"_s.arg(dotaz.value(0).toInt())
                     .arg(dotaz.value(1).toString().trimmed(), dotaz.value(2).toString());
    return radky;
}

QStringList texty(const ScriptedMessages &zpravy)
{
    QStringList t;
    for (const ZpravaOkna &z : zpravy.shown())
        t << z.text;
    return t;
}

// Shown and active, so that the focus the window sets can be seen.
bool ukaz(QWidget &okno)
{
    okno.show();
    okno.activateWindow();
    // False if the window does not become active in time; callers check it, since focus cannot be
    // judged in an inactive window.
    return QTest::qWaitForWindowActive(&okno);
}

Money sazba(const char *text)
{
    return kc(text);
}
} // namespace

class TestHromadneZmenyPolozek : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void vatChecks_data();
    void vatChecks();
    void vatChange_data();
    void vatChange();
    void vatWindow();
    void vatFailureChangesNothing();
    void vatHeldOrderChangesNothing();
    void replacement_data();
    void replacement();
    void replacementNothingToReplace();
    void replacementChecks_data();
    void replacementChecks();
    void replacementHeldOrder();
    void replacementFigures();
    void treeReplacesAndReloads();
    void treeImportsFromFile();

private:
    TestDatabase m_database;
};

void TestHromadneZmenyPolozek::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestHromadneZmenyPolozek::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    Sql::exec(db(), u"delete from cis02"_s);
    Sql::exec(db(), u"delete from sklad"_s);
    // The rates that the VAT window accepts as new are looked up here, so 12 passes and 17 does
    // not. 0 is in the list too, yet it is refused as a new rate.
    for (const int kod : {0, 12, 21})
        Sql::exec(db(), u"insert into cis02 (kod, obsah) values (?, ?)"_s, {kod, u"Sazba %1"_s.arg(kod)});
    zakazka({10, u"Hala"_s});
    zakazka({11, u"Sklad"_s});
    // For NEW the first amount comes back as the selling price and the second as the purchase
    // price, as replacementFigures() checks.
    cenik(u"OLD"_s, kc("100"), kc("60"), kc("70"));
    cenik(u"NEW"_s, kc("120"), kc("80"), kc("90"));
    cenik(u"O'K"_s, kc("5"), kc("4"), kc("4"));
    // A name unlike the code shows that a replacement takes over the name from the price list as
    // well; the other two items are named by their code.
    Sql::exec(db(), u"update cenik set nvyr = 'Nová položka' where cvyr = 'NEW'"_s);
}

void TestHromadneZmenyPolozek::vatChecks_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("puvodni");
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<int>("pole");

    // The enum values serve as positions in the widget list of vatChecks(), so both must keep the
    // order period, old rate, new rate. The 0 of the valid case is not read.
    const int obdobi = int(PoleZmenyDph::Obdobi);
    const int puvodni = int(PoleZmenyDph::Puvodni);
    const int nova = int(PoleZmenyDph::Nova);
    QTest::newRow("empty period, valid") << u""_s << u"21"_s << u"12"_s << QString() << 0;
    QTest::newRow("period of four digits") << u"2024"_s << u"21"_s << u"12"_s << u"Chybné období"_s << obdobi;
    QTest::newRow("month 13") << u"202413"_s << u"21"_s << u"12"_s << u"Chybné období"_s << obdobi;
    QTest::newRow("period of letters") << u"2024ab"_s << u"21"_s << u"12"_s << u"Chybné období"_s << obdobi;
    QTest::newRow("no old rate") << u"202401"_s << u"0"_s << u"12"_s << u"Chybí sazba DPH"_s << puvodni;
    QTest::newRow("no new rate") << u"202401"_s << u"21"_s << u"0"_s << u"Chybná sazba DPH"_s << nova;
    QTest::newRow("rate not in the list") << u""_s << u"21"_s << u"17"_s << u"Chybná sazba DPH"_s << nova;
    // 12.5 must not be cut to 12, which is in the list.
    QTest::newRow("fraction not in the list") << u""_s << u"21"_s << u"12.5"_s << u"Chybná sazba DPH"_s << nova;
    // Both rates are in the list, so this case gets as far as the comparison of the two.
    QTest::newRow("same rates") << u""_s << u"21"_s << u"21"_s << u"Sazby DPH musí být rozdílné"_s << nova;
}

void TestHromadneZmenyPolozek::vatChecks()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, puvodni);
    QFETCH(QString, nova);
    QFETCH(QString, chyba);
    QFETCH(int, pole);
    const qint64 radekId = novyRadek({10, u"OLD"_s});
    TQZ_F_ZAK08 okno(nullptr);
    QVERIFY(ukaz(okno));
    okno.Zobrazeni();
    okno.E_Obdobi->setText(obdobi);
    // fromDecimalText() gives an optional that is dereferenced unchecked, so the table may hold
    // just texts that are valid decimal numbers.
    okno.E_SazPuv->setValue(*Money::fromDecimalText(puvodni));
    okno.E_SazNov->setValue(*Money::fromDecimalText(nova));
    ScriptedMessages zpravy;
    okno.Provest();
    if (chyba.isEmpty()) {
        // Valid: the question comes, answered No.
        QCOMPARE(texty(zpravy), QStringList{u"Opravdu chcete spustit převod ?"_s});
        QVERIFY(!okno.StatusBar->JeChyba());
    } else {
        // A failed check is reported in the status bar, without a message box, and puts the focus
        // on the field at fault.
        QVERIFY(zpravy.shown().isEmpty());
        QCOMPARE(okno.StatusBar->TextChyba(), chyba);
        const QList<QWidget *> pole3{okno.E_Obdobi, okno.E_SazPuv, okno.E_SazNov};
        QCOMPARE(okno.focusWidget(), pole3.at(pole));
    }
    // Holds for each case: the invalid ones are stopped by the checks, the valid one by the answer
    // No.
    QCOMPARE(dph(radekId), 21.0);
}

void TestHromadneZmenyPolozek::vatChange_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QList<double>>("sazby");
    QTest::addColumn<int>("zmeneno");

    // The rows: order 10 period 202401 requested; order 11 period 202402
    // requested; actual; delivered; another rate; a rate that is 21 at two
    // decimals; order 11 period 202401.
    QTest::newRow("every period") << QString() << QList<double>{12, 12, 21, 21, 15, 12, 12} << 4;
    // The second row belongs to 202402 and keeps 21, so the first, sixth and seventh change: 3.
    QTest::newRow("one period") << u"202401"_s << QList<double>{12, 21, 21, 21, 15, 12, 12} << 3;
    // The sixth row must keep exactly 21.004, which shows that rows outside the period are not
    // even rounded.
    QTest::newRow("period without items") << u"202312"_s << QList<double>{21, 21, 21, 21, 15, 21.004, 21} << 0;
}

void TestHromadneZmenyPolozek::vatChange()
{
    QFETCH(QString, obdobi);
    QFETCH(QList<double>, sazby);
    QFETCH(int, zmeneno);
    // Elements in braces are evaluated from left to right, so the ids stand in the order of the
    // expected rates.
    const QList<qint64> ids{novyRadek({10, u"A"_s}),
                            novyRadek({11, u"B"_s, 202402}),
                            novyRadek({10, u"C"_s, 202401, u"S"_s}),
                            novyRadek({10, u"D"_s, 202401, u"P"_s, 5}),
                            novyRadek({10, u"E"_s, 202401, u"P"_s, 0, 15}),
                            novyRadek({10, u"F"_s, 202401, u"P"_s, 0, 21.004}),
                            novyRadek({11, u"G"_s})};
    int kroku = 0;
    // -1 tells a callback that was not called from one called with 0, which is expected for a
    // period without items.
    int maximum = -1;
    const int pocet =
        provedZmenuDph({obdobi, sazba("21"), sazba("12")}, {[&](int m) { maximum = m; }, [&] { ++kroku; }});
    QCOMPARE(pocet, zmeneno);
    QList<double> po;
    for (const qint64 id : ids)
        po << dph(id);
    QCOMPARE(po, sazby);
    // Every requested, undelivered row of the period is walked.
    QCOMPARE(maximum, obdobi.isEmpty() ? 5 : obdobi == u"202401"_s ? 4 : 0);
    // A step is counted for a walked row even if its rate does not match: with no period 5 rows
    // are walked and 4 changed, the one at 15 percent staying as it is.
    QCOMPARE(kroku, maximum);
}

void TestHromadneZmenyPolozek::vatWindow()
{
    const qint64 a = novyRadek({10, u"A"_s});
    const qint64 b = novyRadek({11, u"B"_s, 202402});
    TQZ_F_ZAK08 okno(nullptr);
    okno.Zobrazeni();
    okno.E_SazPuv->setValue(sazba("21"));
    okno.E_SazNov->setValue(sazba("12"));
    ScriptedMessages zpravy;
    // The period is left empty, so the run covers 202401 and 202402 and reports 2 records.
    zpravy.answer(QMessageBox::Yes);
    okno.Provest();
    QCOMPARE(texty(zpravy), (QStringList{u"Opravdu chcete spustit převod ?"_s, u"Hotovo - změna DPH u 2 záznamů"_s}));
    const ZpravaOkna &otazka = zpravy.shown().at(0);
    QCOMPARE(otazka.caption, QString());
    // No is the default button, so pressing Enter by mistake does not start the change.
    QCOMPARE(otazka.defaultButton, QMessageBox::No);
    QCOMPARE(dph(a), 12.0);
    QCOMPARE(dph(b), 12.0);
    // Prices stay.
    QCOMPARE(Sql::value(db(), u"select count(*) from polozky where cena = 10 and cena_celk = 10"_s).toInt(), 2);
    // The action has to be available again once the run is over.
    QVERIFY(okno.AProvest->isEnabled());
}

void TestHromadneZmenyPolozek::vatFailureChangesNothing()
{
    const qint64 a = novyRadek({10, u"A"_s});
    const qint64 b = novyRadek({11, u"B"_s});
    TQZ_F_ZAK08 okno(nullptr);
    okno.Zobrazeni();
    okno.E_SazPuv->setValue(sazba("21"));
    okno.E_SazNov->setValue(sazba("12"));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    {
        // Updates of polozky fail while this object lives; the block ends it before the results
        // are checked.
        ChybaZapisu chyba(u"polozky"_s, u"update"_s);
        okno.Provest();
    }
    // The question comes first and the error second; the text "Hotovo" must not appear.
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(1).icon, QMessageBox::Critical);
    QVERIFY(zpravy.shown().at(1).text.contains(u"ERR4676"_s));
    QCOMPARE(dph(a), 21.0);
    QCOMPARE(dph(b), 21.0);
}

void TestHromadneZmenyPolozek::vatHeldOrderChangesNothing()
{
    const qint64 a = novyRadek({10, u"A"_s});
    const qint64 b = novyRadek({11, u"B"_s});
    // Just order 11 is held. Order 10 is free, but its item must keep 21 as well, because the
    // change applies to all orders or to none.
    CiziZamek zamek(m_database.settings(), u"zakazky"_s, idZakazky(11));
    try {
        provedZmenuDph({QString(), sazba("21"), sazba("12")});
        // Reached if no exception comes. The exception must carry the code for a locked row, so
        // another database error does not pass for it.
        QFAIL("the change ran while the order was held");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), ChybaZamceneVety);
    }
    QCOMPARE(dph(a), 21.0);
    QCOMPARE(dph(b), 21.0);
}

void TestHromadneZmenyPolozek::replacement_data()
{
    QTest::addColumn<int>("zakazka");
    QTest::addColumn<QString>("puvodni");
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QStringList>("zpravy");
    QTest::addColumn<QStringList>("polozky");

    // Asked in addition, and first, when the order number is 0, which stands for all orders.
    const QString ptamSe = u"Opravdu chcete nahradit položky u všech zakázek ?"_s;
    // Of the four OLD rows, two change: the delivered one is included, the actual one (S) stays
    // and the one in order 11 is out of reach.
    QTest::newRow("one order, delivered rows too")
        << 10 << u"OLD"_s << u"NEW"_s << QStringList{u"Bude nahraženo 2 položek.\n\nChcete pokračovat ?"_s}
        << QStringList{u"10 NEW Nová položka"_s, u"10 NEW Nová položka"_s, u"10 OLD Název OLD"_s,
                       u"11 OLD Název OLD"_s, u"10 O'K Název O'K"_s};
    // Order 11 now counts too, which makes 3; the actual row still stays.
    QTest::newRow("every order")
        << 0 << u"OLD"_s << u"NEW"_s
        << QStringList{ptamSe, u"Bude nahraženo 3 položek.\n\nChcete pokračovat ?"_s}
        << QStringList{u"10 NEW Nová položka"_s, u"10 NEW Nová položka"_s, u"10 OLD Název OLD"_s,
                       u"11 NEW Nová položka"_s, u"10 O'K Název O'K"_s};
    // One O'K row becomes OLD. Its name turns from "Název O'K" into "OLD", the price list name,
    // while the older rows keep theirs.
    QTest::newRow("apostrophe in the codes")
        << 10 << u"O'K"_s << u"OLD"_s << QStringList{u"Bude nahraženo 1 položek.\n\nChcete pokračovat ?"_s}
        << QStringList{u"10 OLD Název OLD"_s, u"10 OLD Název OLD"_s, u"10 OLD Název OLD"_s,
                       u"11 OLD Název OLD"_s, u"10 OLD OLD"_s};
}

void TestHromadneZmenyPolozek::replacement()
{
    QFETCH(int, zakazka);
    QFETCH(QString, puvodni);
    QFETCH(QString, nova);
    QFETCH(QStringList, zpravy);
    QFETCH(QStringList, polozky);
    // The order of these inserts is the order of the expected lists: requested, delivered, actual,
    // order 11, O'K.
    novyRadek({10, u"OLD"_s});
    novyRadek({10, u"OLD"_s, 202401, u"P"_s, 7});
    novyRadek({10, u"OLD"_s, 202401, u"S"_s});
    novyRadek({11, u"OLD"_s});
    novyRadek({10, u"O'K"_s});
    TQZ_F_ZAK10 okno(nullptr);
    // The fields are prefilled before Zobrazeni() displays the window, as in the other replacement
    // tests.
    okno.Predvypln(puvodni, nova, zakazka, 1, 132);
    okno.Zobrazeni();
    ScriptedMessages odpovedi;
    // One Yes for each expected message, since each of them is a question here.
    for (int i = 0; i < zpravy.size(); ++i)
        odpovedi.answer(QMessageBox::Yes);
    okno.Provest();
    QCOMPARE(texty(odpovedi), zpravy);
    if (zakazka == 0)
        QCOMPARE(odpovedi.shown().at(0).caption, u"Není uvedena zakázka"_s);
    QCOMPARE(odpovedi.shown().constLast().caption, u"Kontrola"_s);
    QCOMPARE(odpovedi.shown().constLast().defaultButton, QMessageBox::No);
    QCOMPARE(kody(), polozky);
    // The dialog result tells the caller that items have changed; after a failed run it must not
    // be Accepted, see replacementHeldOrder().
    QCOMPARE(okno.result(), int(QDialog::Accepted));
}

void TestHromadneZmenyPolozek::replacementNothingToReplace()
{
    // Neither row qualifies for order 10: one belongs to order 11 and the other is an actual row.
    novyRadek({11, u"OLD"_s});
    novyRadek({10, u"OLD"_s, 202401, u"S"_s});
    TQZ_F_ZAK10 okno(nullptr);
    okno.Predvypln(u"OLD"_s, u"NEW"_s, 10, 1, 132);
    okno.Zobrazeni();
    ScriptedMessages zpravy;
    okno.Provest();
    QCOMPARE(texty(zpravy), QStringList{u"Není žádná položka k nahrazení!"_s});
    QCOMPARE(kody(), (QStringList{u"11 OLD Název OLD"_s, u"10 OLD Název OLD"_s}));

    // Every order, the question answered No: nothing is counted or changed.
    zpravy.clear();
    // With 0 the row of order 11 would qualify, so the unchanged codes show that answering No
    // stops the run before the count.
    okno.EditZakazka->setAsInteger(0);
    okno.Provest();
    QCOMPARE(texty(zpravy), QStringList{u"Opravdu chcete nahradit položky u všech zakázek ?"_s});
    QCOMPARE(kody(), (QStringList{u"11 OLD Název OLD"_s, u"10 OLD Název OLD"_s}));
}

void TestHromadneZmenyPolozek::replacementChecks_data()
{
    QTest::addColumn<int>("zakazka");
    QTest::addColumn<QString>("puvodni");
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QString>("chyba");

    QTest::newRow("no such order") << 99 << u"OLD"_s << u"NEW"_s << u"Zadaná zakázka neexistuje!"_s;
    QTest::newRow("no such old item") << 10 << u"XYZ"_s << u"NEW"_s << u"Zadaná původní položka neexistuje!"_s;
    QTest::newRow("no new item") << 10 << u"OLD"_s << QString() << u"Zadaná nová položka neexistuje!"_s;
    // The quotes have to reach the lookup as part of the code, where they match no item, and must
    // not alter the query.
    QTest::newRow("quote in an unknown code") << 10 << u"OLD"_s << u"X' OR '1'='1"_s
                                              << u"Zadaná nová položka neexistuje!"_s;
}

void TestHromadneZmenyPolozek::replacementChecks()
{
    QFETCH(int, zakazka);
    QFETCH(QString, puvodni);
    QFETCH(QString, nova);
    QFETCH(QString, chyba);
    novyRadek({10, u"OLD"_s});
    TQZ_F_ZAK10 okno(nullptr);
    okno.Predvypln(puvodni, nova, zakazka, 1, 132);
    okno.Zobrazeni();
    ScriptedMessages zpravy;
    okno.Provest();
    // The checks come before the questions, so a wrong entry shows no message box and leaves the
    // row alone.
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    QCOMPARE(kody(), QStringList{u"10 OLD Název OLD"_s});
}

void TestHromadneZmenyPolozek::replacementHeldOrder()
{
    novyRadek({10, u"OLD"_s});
    novyRadek({11, u"OLD"_s});
    CiziZamek zamek(m_database.settings(), u"zakazky"_s, idZakazky(11));
    TQZ_F_ZAK10 okno(nullptr);
    okno.Predvypln(u"OLD"_s, u"NEW"_s, 0, 1, 132);
    okno.Zobrazeni();
    ScriptedMessages zpravy;
    // Two questions are answered, the one about all orders and the one with the count; the message
    // about the locked row comes after them.
    zpravy.answer(QMessageBox::Yes);
    zpravy.answer(QMessageBox::Yes);
    okno.Provest();
    QCOMPARE(texty(zpravy).constLast(), ZamcenaVeta);
    // Order 10 was free, yet its item keeps the old code too: one held order stops the whole
    // replacement.
    QCOMPARE(kody(), (QStringList{u"10 OLD Název OLD"_s, u"11 OLD Název OLD"_s}));
    QVERIFY(okno.result() != QDialog::Accepted);
}

void TestHromadneZmenyPolozek::replacementFigures()
{
    // The requested quantity for order 10 is 2.5 + 1.5 = 4. The actual row's 100 is left out, and
    // the 3 of order 11 counts when the order is 0, which gives 7.
    novyRadek({10, u"OLD"_s, 202401, u"P"_s, 0, 21, 2.5});
    novyRadek({10, u"OLD"_s, 202401, u"P"_s, 0, 21, 1.5});
    novyRadek({10, u"OLD"_s, 202401, u"S"_s, 0, 21, 100});
    novyRadek({11, u"OLD"_s, 202401, u"P"_s, 0, 21, 3});
    // The second NEW row, with 99 in stredisko 2, must not enter the stock figure, which stays 7.
    Sql::exec(db(), u"insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena) values "
                    "(1, 'OLD', 132, 40, 1000, 12.345), (1, 'NEW', 132, 7, 0, 0), (2, 'NEW', 132, 99, 0, 0)"_s);
    const InfoPuvodniPolozky puvodni = infoPuvodniPolozky(u"OLD"_s, 10, 1, 132);
    QCOMPARE(puvodni.nazev, u"OLD"_s);
    QCOMPARE(puvodni.naSklade, 40.0);
    QCOMPARE(puvodni.pozadovano, 4.0);
    QCOMPARE(puvodni.cena, kc("12.345"));
    // The total is the requested quantity times the stock price, 4 * 12.345 = 49.38. It comes
    // neither from the 40 in stock nor from the stock value of 1000.
    QCOMPARE(puvodni.celkem, kc("49.38"));
    QCOMPARE(infoPuvodniPolozky(u"OLD"_s, 0, 1, 132).pozadovano, 7.0);
    const InfoNovePolozky nova = infoNovePolozky(u"NEW"_s, 1, 132);
    QCOMPARE(nova.nazev, u"Nová položka"_s);
    QCOMPARE(nova.naSklade, 7.0);
    QCOMPARE(nova.nakupni, kc("80"));
    QCOMPARE(nova.prodejni, kc("120"));

    TQZ_F_ZAK10 okno(nullptr);
    QVERIFY(ukaz(okno));
    // The new code is left empty, so Zobrazeni() must put the focus there, on the field still to
    // be filled.
    okno.Predvypln(u"OLD"_s, QString(), 10, 1, 132);
    okno.Zobrazeni();
    QCOMPARE(okno.EditZakazka_Naz->text(), u"Hala"_s);
    QCOMPARE(okno.EditCelkemPuv->value(), kc("49.38"));
    QCOMPARE(okno.focusWidget(), okno.EditCvyrNov);
    okno.EditCvyrNov->setText(u"NEW"_s);
    // Called directly after the text is set; it fills the account from the prefilled 132 and the
    // price from the price list.
    okno.InfoNove();
    QCOMPARE(okno.EditUczasNov->asInteger(), qint64(132));
    QCOMPARE(okno.EditProdcenaNov->value(), kc("120"));
}

void TestHromadneZmenyPolozek::treeReplacesAndReloads()
{
    RegistrujOrders();
    novyRadek({10, u"OLD"_s});
    TQZ_F_ZAK02 strom(nullptr);
    // Replacement is offered even when the tree is opened in the PROHLIZENI mode.
    QVERIFY(strom.Priprav(u"PROHLIZENI"_s, 10, u"Hala"_s));
    QVERIFY(strom.ANahrada->isEnabled());
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    QString puvodni;
    // The steps must be ready before trigger(), which opens the replacement window and comes back
    // when that window is closed.
    ModalniKroky kroky({[&](QWidget *okno) {
        auto *nahrada = jako<TQZ_F_ZAK10>(okno);
        if (!nahrada)
            return;
        // Read before anything is typed: the tree has passed on the code of its item.
        puvodni = nahrada->EditCVyrPuv->text();
        nahrada->EditCvyrNov->setText(u"NEW"_s);
        nahrada->Provest();
    }});
    strom.ANahrada->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(puvodni, u"OLD"_s);
    QCOMPARE(texty(zpravy), QStringList{u"Bude nahraženo 1 položek.\n\nChcete pokračovat ?"_s});
    // The tree shows the items as they are now.
    QCOMPARE(strom.Polozky.MD_Polozky.radky.size(), std::size_t(1));
    QCOMPARE(strom.Polozky.MD_Polozky.radky.at(0).CVYR.trimmed(), u"NEW"_s);
}

void TestHromadneZmenyPolozek::treeImportsFromFile()
{
    RegistrujOrders();
    novyRadek({10, u"OLD"_s});
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QString soubor = slozka.filePath(u"ZAKAZKA_10.xml"_s);
    // The callbacks supply the folder and the file in place of a user's choice. They refer to
    // local variables, which is why they are cleared again below, while those still exist.
    NastavVolbySouboruPolozek([&] { return slozka.path(); }, [&] { return soubor; });
    TQZ_F_ZAK02 strom(nullptr);
    QVERIFY(strom.Priprav(u"ZMENA"_s, 10, u"Hala"_s));
    ScriptedMessages zpravy;
    strom.AExport->trigger();
    QVERIFY(QFile::exists(soubor));
    // An export leaves the tree unchanged; the import below must set the flag.
    QVERIFY(!strom.Zmena);

    // The items are emptied in memory and the view refreshed, so whatever the tree holds after the
    // import came from the file.
    strom.Polozky.MD_Polozky.radky.clear();
    strom.Polozky.ProvedSQLs();
    QVERIFY(strom.AImportZeSouboru->isEnabled());
    strom.AImportZeSouboru->trigger();
    NastavVolbySouboruPolozek({}, {});
    QVERIFY(strom.Zmena);
    QCOMPARE(strom.Polozky.MD_Polozky.radky.size(), std::size_t(1));
    QCOMPARE(strom.Polozky.MD_Polozky.radky.at(0).CVYR, u"OLD"_s);
    // The imported row must also be among the displayed ones, not just in the full list.
    QCOMPARE(strom.Polozky.zobrazene().size(), std::size_t(1));
}

QTEST_MAIN(TestHromadneZmenyPolozek)
#include "tst_hromadnezmenypolozek.moc"
