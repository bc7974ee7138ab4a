/*
 * Exercises the note window TQZ_F_SYS10 for a partner, an order and a general text: editing,
 * locking, deleting, printing and the stored window size. A caller presets the vol_ fields, and
 * the window works out from them the type and number under which the note is kept in poznamky.
 * Partners and orders also carry a flag in their own row, X while a note exists, which has to
 * change together with the note. The window is a single kept object shared by the tests, so each
 * test sets its presets anew and cleanup closes it afterwards. Results are read from the database,
 * past the window.
 */
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "frame/controls/TWqMemo.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/output/QZ_U_Rep02.h"
#include "output/ReportPageFile.h"
#include "masterdata/SYS/QZ_U_SYS10.h"
#include "records/TPartner.h"
#include "records/TZakazky.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// Returns the id the record carries after Zapis. The window needs it for the owner's lock and
// flag, while the note itself is filed under a number made of ico and orgj.
qint64 novyPartner(int ico, int orgj, const QString &nazev1, const QString &nazev2 = {})
{
    TPartner partner;
    partner.Init();
    partner.ico = ico;
    partner.orgj = orgj;
    partner.nazev1 = nazev1;
    partner.nazev2 = nazev2;
    partner.Zapis(AkceNew);
    return partner.id;
}

qint64 novaZakazka(int cislo, const QString &nazev)
{
    TZakazky zakazka;
    zakazka.Init();
    zakazka.zakazka = cislo;
    zakazka.nazev = nazev;
    zakazka.Zapis(AkceNew);
    return zakazka.id;
}

// Writes the note alone and leaves the owner's flag as it is. A test that needs a consistent start
// has to set pozn itself.
void ulozPoznamku(const QString &typ, qint64 kod, const QString &obsah)
{
    Sql::exec(db(), u"insert into poznamky (typ, kod, obsah) values (?, ?, ?)"_s, {typ, kod, obsah});
}

// The texts stored under the key, in the order written.
QStringList poznamky(const QString &typ, qint64 kod)
{
    // Returns every note under the key, so a comparison with a list of one text also proves that
    // no second note was added.
    QSqlQuery dotaz =
        Sql::exec(db(), u"select obsah from poznamky where typ = ? and kod = ? order by id"_s, {typ, kod});
    QStringList obsahy;
    while (dotaz.next())
        obsahy << dotaz.value(0).toString();
    return obsahy;
}

QString priznak(const QString &tabulka, qint64 id)
{
    // A cleared flag may be NULL or empty, and coalesce makes both compare as an empty text. The
    // table name is joined into the statement because a name cannot be bound as a value.
    return Sql::value(db(), u"select coalesce(pozn, '') from "_s + tabulka + u" where id = ?"_s, {id})
        .toString();
}

// An update of the table fails on either engine, as a server error would.
class ChybaZmeny
{
public:
    // The trigger reacts to updates of the given table only, so writing the note in poznamky still
    // succeeds and the failure hits the flag. PostgreSQL needs a function for the trigger to call;
    // the other engine takes the statement in the trigger itself.
    explicit ChybaZmeny(const QString &tabulka) : m_tabulka(tabulka)
    {
        if (TestDatabase::postgresRequested()) {
            Sql::exec(db(), u"create function zkouska_chyby() returns trigger language plpgsql as "
                            "$$ begin raise exception 'Zkouška chyby'; end $$"_s);
            Sql::exec(db(), u"create trigger zkouska_chyby before update on "_s + tabulka +
                                u" for each row execute function zkouska_chyby()"_s);
        } else {
            Sql::exec(db(), u"create trigger zkouska_chyby before update on "_s + tabulka +
                                u" begin select raise(abort, 'Zkouška chyby'); end"_s);
        }
    }
    // Takes the trigger away at the end of the block, after which saving works again. The trigger
    // goes before the function, because PostgreSQL refuses to drop a function that a trigger still
    // uses.
    ~ChybaZmeny()
    {
        if (TestDatabase::postgresRequested()) {
            Sql::exec(db(), u"drop trigger zkouska_chyby on "_s + m_tabulka);
            Sql::exec(db(), u"drop function zkouska_chyby()"_s);
        } else {
            Sql::exec(db(), u"drop trigger zkouska_chyby"_s);
        }
    }

private:
    // Kept for the destructor, as PostgreSQL wants the table named when a trigger is dropped.
    QString m_tabulka;
};
} // namespace

// The tests depend on init for empty tables and on cleanup for a closed window; both run around
// each data row.
class TestPoznamky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveWritesAndDeletesTheNote_data();
    void saveWritesAndDeletesTheNote();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void ownerHeldElsewhere_data();
    void ownerHeldElsewhere();
    void leavingKeepsTheLockUntilClosed();
    void sharedPartnerKeyIsRefused();
    void deleteInCallersTransaction_data();
    void deleteInCallersTransaction();
    void printWrapsEveryLine_data();
    void printWrapsEveryLine();
    void noViewRight();
    void geometrySavedAtShutdown();

private:
    // The kept window preset for the owner and shown as its entry shows it.
    TQZ_F_SYS10 *otevri(const QString &funkce, qint64 id, int ico, int orgj, int zakazka, int kod);

    TestDatabase m_database;
};

void TestPoznamky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The IČO and the name of the company, which printWrapsEveryLine expects in the first line of
    // the printed page.
    Sql::exec(
        db(),
        u"insert into zaklparam (kod, hodnota) values ('ICO', '12345678'), ('NAZEV1', 'Pila Dubová s.r.o.')"_s);
}

void TestPoznamky::init()
{
    // Restores the full rights that noViewRight takes away by logging in as another user.
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from poznamky"_s);
    Sql::exec(db(), u"delete from partneri"_s);
    Sql::exec(db(), u"delete from zakazky"_s);
}

// Runs after failed tests too, so a window left in the middle of an edit does not reach the next
// one.
void TestPoznamky::cleanup()
{
    if (TQZ_F_SYS10 *okno = UschovaneOkno<TQZ_F_SYS10>::instance()) {
        // With zmena at 0 closing does not ask about unsaved text, a question nobody would answer
        // here.
        okno->zmena = 0;
        okno->reject();
    }
}

// Returns null when the window refuses the owner or does not become active, so callers check the
// result first. The presets have to be in place before Zobrazeni, which reads them.
TQZ_F_SYS10 *TestPoznamky::otevri(const QString &funkce, qint64 id, int ico, int orgj, int zakazka, int kod)
{
    TQZ_F_SYS10 &okno = VytvorSYS10();
    okno.vol_Funkce = funkce;
    okno.vol_Id = id;
    okno.vol_Ico = ico;
    okno.vol_Orgj = orgj;
    okno.vol_Zakazka = zakazka;
    okno.vol_kod = kod;
    if (!okno.Zobrazeni())
        return nullptr;
    okno.show();
    // Shortcuts work only in the active window, and the tests send F2, F6, F9 and Escape as keys.
    if (!QTest::qWaitForWindowActive(&okno))
        return nullptr;
    return &okno;
}

// The number of a partner's note is the IČO followed by the ORGJ without padding: 12345678 and 5
// give 123456785, 12345678 and 12 give 1234567812. Orders and general texts use their own number.
void TestPoznamky::saveWritesAndDeletesTheNote_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<qint64>("kod");
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QString>("popis");
    QTest::newRow("partner") << u"PARTNER"_s << u"P"_s << qint64(123456785) << u"partneri"_s
                             << u"Partner: 12345678 - 5 Pila Dubová s.r.o. Závod Jih"_s;
    QTest::newRow("partner, unit of two digits")
        << u"PARTNER"_s << u"P"_s << qint64(1234567812) << u"partneri"_s
        << u"Partner: 12345678 - 12 Pila Dubová s.r.o. Závod Jih"_s;
    QTest::newRow("order") << u"ZAKAZKA"_s << u"Z"_s << qint64(4711) << u"zakazky"_s
                           << u"Zakázka: 4711 Krov rodinného domu"_s;
    // A general text has no owner row, so the table is empty and the checks of flag and lock are
    // left out.
    QTest::newRow("general text") << u"TEXT"_s << u"T"_s << qint64(7) << QString() << u"Obecný text: 7"_s;
}

// Follows one note through its whole life: created, changed, then emptied and thereby deleted.
// After each save the stored text, the owner's flag or the state of the window is compared.
void TestPoznamky::saveWritesAndDeletesTheNote()
{
    QFETCH(QString, funkce);
    QFETCH(QString, typ);
    QFETCH(qint64, kod);
    QFETCH(QString, tabulka);
    QFETCH(QString, popis);
    // Takes the unit back from the expected key, so that the partner and the presets agree with
    // it.
    const int orgj = kod == 1234567812 ? 12 : 5;
    qint64 id = 0;
    if (tabulka == u"partneri"_s)
        id = novyPartner(12345678, orgj, u"Pila Dubová s.r.o."_s, u"Závod Jih"_s);
    else if (tabulka == u"zakazky"_s)
        id = novaZakazka(4711, u"Krov rodinného domu"_s);
    // Another owner's note stays untouched throughout.
    ulozPoznamku(typ, kod + 1, u"Cizí"_s);

    // All the numbers are passed in each case; funkce decides which of them the window uses.
    TQZ_F_SYS10 *okno = otevri(funkce, id, 12345678, orgj, 4711, 7);
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Poznámky - "_s + popis);
    // The window opens for reading: the text is locked against typing, and only editing and
    // printing are on offer.
    QCOMPARE(okno->Akce, AkceDetail);
    QVERIFY(okno->Memo->Cteni());
    QVERIFY(!okno->AUloz->isEnabled());
    QVERIFY(okno->AOprava->isEnabled());
    QVERIFY(okno->ATisk->isEnabled());

    // F6 finds no text: a new one, under the owner's lock.
    QTest::keyClick(okno, Qt::Key_F6);
    QCOMPARE(okno->Akce, AkceNew);
    QCOMPARE(okno->windowTitle(), u"Poznámky - "_s + popis + u" - změna"_s);
    QVERIFY(!okno->Memo->Cteni());
    QVERIFY(okno->AUloz->isEnabled());
    QVERIFY(!okno->AOprava->isEnabled());
    QVERIFY(!okno->ATisk->isEnabled());
    // The lock of the window counts as held elsewhere when asked through the connection of the
    // test, which is how another user would meet it.
    if (!tabulka.isEmpty())
        QVERIFY(RowLock::isHeldElsewhere(db(), tabulka, id));
    // The text goes beyond Windows-1250 on purpose, with a line break and a character of two code
    // units, and must come back unchanged. Setting it from code counts as a change just like
    // typing.
    okno->Memo->setPlainText(u"Dodávat jen ve středu.\nŘezivo Ω ∑ 😀"_s);
    QCOMPARE(okno->zmena, 1);
    QTest::keyClick(okno, Qt::Key_F2);
    QCOMPARE(okno->Akce, AkceDetail);
    QCOMPARE(okno->zmena, 0);
    QCOMPARE(poznamky(typ, kod), QStringList{u"Dodávat jen ve středu.\nŘezivo Ω ∑ 😀"_s});
    // Saving sets the flag and gives the lock back, so that others can edit the owner again.
    if (!tabulka.isEmpty()) {
        QCOMPARE(priznak(tabulka, id), u"X"_s);
        QVERIFY(!RowLock::isHeldElsewhere(db(), tabulka, id));
    }

    // The stored text comes back; changed, it is changed in place.
    QTest::keyClick(okno, Qt::Key_F6);
    // The same key now finds a note, so the window goes to AkceUpdate and not to AkceNew as the
    // first time.
    QCOMPARE(okno->Akce, AkceUpdate);
    QCOMPARE(okno->Memo->toPlainText(), u"Dodávat jen ve středu.\nŘezivo Ω ∑ 😀"_s);
    okno->Memo->setPlainText(u"Dodávat v úterý."_s);
    okno->AUloz->trigger();
    QCOMPARE(poznamky(typ, kod), QStringList{u"Dodávat v úterý."_s});

    // An emptied text deletes the note and clears the flag.
    okno->AOprava->trigger();
    okno->Memo->clear();
    okno->AUloz->trigger();
    QVERIFY(poznamky(typ, kod).isEmpty());
    if (!tabulka.isEmpty())
        QCOMPARE(priznak(tabulka, id), QString());
    // The note one number higher has the same type, so a statement that missed the number would
    // have changed or deleted it.
    QCOMPARE(poznamky(typ, kod + 1), QStringList{u"Cizí"_s});
}

// The cases cover the three ways a save can write: a new note, a changed one and, with an empty
// new text, a deleted one.
void TestPoznamky::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QString>("puvodni");
    QTest::addColumn<QString>("novy");
    QTest::newRow("new partner note") << u"partneri"_s << QString() << u"Nový text"_s;
    QTest::newRow("changed partner note") << u"partneri"_s << u"Původní"_s << u"Změněný"_s;
    QTest::newRow("new order note") << u"zakazky"_s << QString() << u"Nový text"_s;
    QTest::newRow("emptied order note") << u"zakazky"_s << u"Původní"_s << QString();
}

// Makes the second half of a save fail and expects the first half to be undone as well. Note and
// flag belong to one transaction; otherwise a note could exist that its owner's row does not show.
void TestPoznamky::failedSaveChangesNothing()
{
    QFETCH(QString, tabulka);
    QFETCH(QString, puvodni);
    QFETCH(QString, novy);
    const bool partner = tabulka == u"partneri"_s;
    const qint64 id = partner ? novyPartner(12345678, 1, u"Pila"_s) : novaZakazka(4711, u"Krov"_s);
    const QString typ = partner ? u"P"_s : u"Z"_s;
    const qint64 kod = partner ? 123456781 : 4711;
    // The flag the owner must still have after the failed save: X where a note existed before,
    // otherwise empty.
    const QString priznakPred = puvodni.isEmpty() ? QString() : u"X"_s;
    if (!puvodni.isEmpty()) {
        ulozPoznamku(typ, kod, puvodni);
        Sql::exec(db(), u"update "_s + tabulka + u" set pozn = 'X' where id = ?"_s, {id});
    }
    TQZ_F_SYS10 *okno = otevri(partner ? u"PARTNER"_s : u"ZAKAZKA"_s, id, 12345678, 1, 4711, 0);
    QVERIFY(okno);
    okno->AOprava->trigger();
    // The note is written first, then the owner's flag fails.
    okno->Memo->setPlainText(novy);
    ScriptedMessages zpravy;
    {
        // Lives only for this one save. The block ends before the checks, so the second save
        // further down meets no trigger.
        ChybaZmeny chyba(tabulka);
        okno->AUloz->trigger();
    }
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().first().text.contains(u"Nepodařilo se zapsat poznámku!"_s));
    QVERIFY(zpravy.shown().first().text.contains(u"Chyba číslo: ERR4607"_s));
    QVERIFY(zpravy.shown().first().text.contains(u"Zkouška chyby"_s));
    // The note was written without error before the flag failed, so an unchanged list here proves
    // the rollback.
    QCOMPARE(poznamky(typ, kod), puvodni.isEmpty() ? QStringList() : QStringList{puvodni});
    QCOMPARE(priznak(tabulka, id), priznakPred);

    // The typed text stays, still locked, and a second try saves it.
    QVERIFY(okno->Akce != AkceDetail);
    QCOMPARE(okno->Memo->toPlainText(), novy);
    QVERIFY(RowLock::isHeldElsewhere(db(), tabulka, id));
    okno->AUloz->trigger();
    // Still the one message of the first try: the second save went through silently.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(poznamky(typ, kod), novy.isEmpty() ? QStringList() : QStringList{novy});
    QCOMPARE(priznak(tabulka, id), novy.isEmpty() ? QString() : u"X"_s);
}

void TestPoznamky::ownerHeldElsewhere_data()
{
    QTest::addColumn<bool>("partner");
    QTest::newRow("partner") << true;
    QTest::newRow("order") << false;
}

// While someone else holds the owner's row, F6 must leave the window in reading mode with its text
// shown. The message tells the user why.
void TestPoznamky::ownerHeldElsewhere()
{
    QFETCH(bool, partner);
    const qint64 id = partner ? novyPartner(12345678, 1, u"Pila"_s) : novaZakazka(4711, u"Krov"_s);
    ulozPoznamku(partner ? u"P"_s : u"Z"_s, partner ? 123456781 : 4711, u"Text"_s);
    TQZ_F_SYS10 *okno = otevri(partner ? u"PARTNER"_s : u"ZAKAZKA"_s, id, 12345678, 1, 4711, 0);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    {
        // Holds the row just for the one attempt to edit; the lock is gone when the block ends.
        CiziZamek zamek(m_database.settings(), partner ? u"partneri"_s : u"zakazky"_s, id);
        okno->AOprava->trigger();
    }
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, ZamcenaVeta);
    QCOMPARE(okno->Akce, AkceDetail);
    QVERIFY(okno->Memo->Cteni());
    QVERIFY(!okno->AUloz->isEnabled());
    QCOMPARE(okno->Memo->toPlainText(), u"Text"_s);
    // Once the other user has let go, F6 edits.
    okno->AOprava->trigger();
    QCOMPARE(okno->Akce, AkceUpdate);
}

// Leaving with unsaved text asks first. No keeps the window, the text, the lock and the presets;
// Yes closes it, drops the text and frees the owner.
void TestPoznamky::leavingKeepsTheLockUntilClosed()
{
    const qint64 id = novyPartner(12345678, 1, u"Pila"_s);
    TQZ_F_SYS10 *okno = otevri(u"PARTNER"_s, id, 12345678, 1, 0, 0);
    QVERIFY(okno);
    okno->AOprava->trigger();
    okno->Memo->setPlainText(u"Rozepsáno"_s);

    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::No);
    okno->AZpet->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, OtazkaZmeny);
    QVERIFY(okno->isVisible());
    // Still AkceNew, because no note was stored when the editing began.
    QCOMPARE(okno->Akce, AkceNew);
    QCOMPARE(okno->Memo->toPlainText(), u"Rozepsáno"_s);
    QVERIFY(RowLock::isHeldElsewhere(db(), u"partneri"_s, id));
    QCOMPARE(okno->vol_Funkce, u"PARTNER"_s);

    zpravy.answer(QMessageBox::Yes);
    // Escape takes the same way out as the action AZpet, including the question.
    QTest::keyClick(okno, Qt::Key_Escape);
    QCOMPARE(zpravy.shown().size(), 2);
    QVERIFY(!okno->isVisible());
    QVERIFY(!RowLock::isHeldElsewhere(db(), u"partneri"_s, id));
    QVERIFY(poznamky(u"P"_s, 123456781).isEmpty());
    // Closing clears the presets, so the next caller of the kept window cannot work on this
    // partner by mistake.
    QVERIFY(okno->vol_Funkce.isEmpty());
    QCOMPARE(okno->vol_Id, 0);
}

// IČO 12345678 with ORGJ 1 and IČO 1234567 with ORGJ 81 both give the key
// 123456781: neither partner may reach a note under it.
void TestPoznamky::sharedPartnerKeyIsRefused()
{
    novyPartner(12345678, 1, u"První"_s);
    // The second partner whose digits run together to the same key: 1234567 and 81.
    const qint64 druhy = novyPartner(1234567, 81, u"Druhý"_s);
    ulozPoznamku(u"P"_s, 123456781, u"Poznámka prvního"_s);

    ScriptedMessages zpravy;
    TQZ_F_SYS10 &okno = VytvorSYS10();
    okno.vol_Funkce = u"PARTNER"_s;
    okno.vol_Id = druhy;
    okno.vol_Ico = 1234567;
    okno.vol_Orgj = 81;
    // No steps, because the window must not open at all.
    ModalniKroky zadneOkno({});
    okno.PoznamkySpust();
    QVERIFY(zadneOkno.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    // The message names the disputed key, so the user can find the two partners.
    QVERIFY(zpravy.shown().first().text.contains(u"123456781"_s));
    // The text of the first partner must not reach the window either, even though it was refused.
    QVERIFY(!okno.Memo->toPlainText().contains(u"Poznámka prvního"_s));
    QVERIFY(okno.vol_Funkce.isEmpty());

    // Deleting the second partner's note refuses, and the caller's
    // transaction rolls back with the message.
    okno.vol_Funkce = u"PARTNER"_s;
    // The refused call has cleared the presets, so they are all set once more for the deletion.
    okno.vol_Id = druhy;
    okno.vol_Ico = 1234567;
    okno.vol_Orgj = 81;
    bool odmitnuto = false;
    try {
        // The exception leaves this block before commit, and the destructor of the transaction
        // then rolls back.
        Transakce transakce;
        okno.PoznamkyVymaz();
        transakce.commit();
    } catch (const VelorError &chyba) {
        odmitnuto = chyba.zprava().contains(u"123456781"_s);
    }
    QVERIFY(odmitnuto);
    // The note under the shared key belongs to the first partner and has to survive the attempt
    // made for the second.
    QCOMPARE(poznamky(u"P"_s, 123456781), QStringList{u"Poznámka prvního"_s});
    QCOMPARE(priznak(u"partneri"_s, druhy), QString());
}

void TestPoznamky::deleteInCallersTransaction_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<bool>("potvrzeno");
    QTest::newRow("partner, committed") << u"PARTNER"_s << true;
    QTest::newRow("partner, rolled back") << u"PARTNER"_s << false;
    QTest::newRow("order, committed") << u"ZAKAZKA"_s << true;
    QTest::newRow("order, rolled back") << u"ZAKAZKA"_s << false;
}

// PoznamkyVymaz works inside the transaction of its caller and does not commit by itself. The
// caller alone decides whether the note is gone or comes back.
void TestPoznamky::deleteInCallersTransaction()
{
    QFETCH(QString, funkce);
    QFETCH(bool, potvrzeno);
    const bool partner = funkce == u"PARTNER"_s;
    const QString typ = partner ? u"P"_s : u"Z"_s;
    const qint64 kod = partner ? 123456781 : 4711;
    const qint64 id = partner ? novyPartner(12345678, 1, u"Pila"_s) : novaZakazka(4711, u"Krov"_s);
    ulozPoznamku(typ, kod, u"Text"_s);
    // A note of another type under the same number. It shows that the deletion looks at the type
    // as well as the number.
    ulozPoznamku(u"T"_s, kod, u"Obecný text stejného čísla"_s);

    ScriptedMessages zpravy;
    TQZ_F_SYS10 &okno = VytvorSYS10();
    okno.vol_Funkce = funkce;
    okno.vol_Id = id;
    okno.vol_Ico = 12345678;
    okno.vol_Orgj = 1;
    okno.vol_Zakazka = 4711;
    {
        Transakce transakce;
        okno.PoznamkyVymaz();
        // Within the open transaction the note is already gone, whichever way it ends.
        QVERIFY(poznamky(typ, kod).isEmpty());
        // Without the commit the end of the block rolls back and the note returns.
        if (potvrzeno)
            transakce.commit();
    }
    // The deletion asks and reports nothing; that is left to the caller.
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(poznamky(typ, kod), potvrzeno ? QStringList() : QStringList{u"Text"_s});
    QCOMPARE(poznamky(u"T"_s, kod), QStringList{u"Obecný text stejného čísla"_s});
    // The presets stay for the caller.
    QCOMPARE(okno.vol_Funkce, funkce);
}

// A printed row holds at most 100 code units, and a longer line goes on in further rows. So 250
// characters become rows of 100, 100 and 50.
void TestPoznamky::printWrapsEveryLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("radky");
    const QString a150 = QString(100, u'a') + QString(50, u'b');
    const QString a250 = QString(100, u'a') + QString(100, u'b') + QString(50, u'c');
    QTest::newRow("150 characters") << a150 << QStringList{QString(100, u'a'), QString(50, u'b')};
    QTest::newRow("250 characters") << a250
                                    << QStringList{QString(100, u'a'), QString(100, u'b'), QString(50, u'c')};
    // A line of just the full width gives one row and no empty one after it.
    QTest::newRow("exactly 100") << QString(100, u'd') << QStringList{QString(100, u'd')};
    // The empty line in the middle is printed as a row, but the line break at the very end adds
    // none.
    QTest::newRow("short lines, an empty one kept")
        << u"první\n\ntřetí\n"_s << QStringList{u"první"_s, QString(), u"třetí"_s};
    // A character of two code units is not cut in half.
    const QString hudba = QString(99, u'e') + u"\U0001D11E"_s + u"f"_s;
    // The text has 102 code units, and a cut after 100 would fall inside the pair. The first row
    // therefore ends after 99 and the whole character moves to the next.
    QTest::newRow("two code units at the edge")
        << hudba << QStringList{QString(99, u'e'), u"\U0001D11E"_s + u"f"_s};
}

// Prints a stored note through the preview and compares the rows on the page with the expected
// ones.
void TestPoznamky::printWrapsEveryLine()
{
    QFETCH(QString, text);
    QFETCH(QStringList, radky);
    ulozPoznamku(u"T"_s, 3, text);
    TQZ_F_SYS10 *okno = otevri(u"TEXT"_s, 0, 0, 0, 0, 3);
    QVERIFY(okno);
    // Removes the page of an earlier print, so the texts read below can only come from this one.
    QFile::remove(pageFilePath(u"R_SYS10"_s));
    bool nahled = false;
    QTimer zavri;
    // Looks for a visible preview at each tick and closes it, noting that it was there. This has
    // to happen from a timer, since the print key does not return to the test while the preview is
    // open.
    connect(&zavri, &QTimer::timeout, this, [&nahled] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *preview = qobject_cast<TQZ_F_Rep02 *>(w); preview && preview->isVisible()) {
                nahled = true;
                preview->Act_Konec->trigger();
            }
        }
    });
    // Started before the key is sent, or nothing would close the preview.
    zavri.start(20);
    QTest::keyClick(okno, Qt::Key_F9);
    zavri.stop();
    QVERIFY(nahled);

    const QStringList texty = PreviewTexts::reportTexts(u"R_SYS10"_s);
    QCOMPARE(texty.mid(0, 1), QStringList{u"VELOR     IČO 12345678      Pila Dubová s.r.o."_s});
    QVERIFY(texty.contains(u"Opis poznámky"_s));
    QVERIFY(texty.contains(u"Obecný text: 3"_s));
    // The rows of the text follow the header, in order, and lose nothing.
    const qsizetype zacatek = texty.indexOf(u"Obecný text: 3"_s) + 1;
    // Takes exactly as many texts after the heading as there are expected rows, so an order mixed
    // up or a lost piece shows at once.
    QCOMPARE(texty.mid(zacatek, radky.size()), radky);
    // The foot of the page has to follow directly, which proves that no surplus row was printed.
    QVERIFY(texty.at(zacatek + radky.size()).startsWith(u"Strana 1 z 1"_s));
}

// A user without the right gets the message and no window. The presets are cleared in this case
// too, so they cannot act on a later call.
void TestPoznamky::noViewRight()
{
    prihlas(u"host"_s, false);
    ScriptedMessages zpravy;
    TQZ_F_SYS10 &okno = VytvorSYS10();
    okno.vol_Funkce = u"TEXT"_s;
    okno.vol_kod = 3;
    ModalniKroky zadneOkno({});
    okno.PoznamkySpust();
    QVERIFY(zadneOkno.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
    QVERIFY(okno.vol_Funkce.isEmpty());
    QCOMPARE(okno.vol_kod, 0);
}

// Checks that the size of the window survives the end of the program: the registered function
// stores it, and a newly built window takes it over.
void TestPoznamky::geometrySavedAtShutdown()
{
    TQZ_F_SYS10 &okno = VytvorSYS10();
    // A second call must return the same object, as the kept window is created only once.
    QCOMPARE(&VytvorSYS10(), &okno);
    okno.resize(517, 389);
    // The function that the shutdown would call. It is checked first, because calling an empty one
    // would throw.
    const auto &zapis = VstupyFrame::ZapisNastaveni::SYS10.funkce();
    QVERIFY(zapis);
    zapis();
    // Built directly and not through VytvorSYS10, which would hand back the window that already
    // has this size.
    TQZ_F_SYS10 dalsi(nullptr);
    QCOMPARE(dalsi.size(), QSize(517, 389));
}

QTEST_MAIN(TestPoznamky)
#include "tst_poznamky.moc"
