/*
 * The tests book one delivery note straight into the database, correct its header through the
 * window, its logic functions or the register's entry call, and read the tables back to see what
 * changed. Before each test the tables are emptied and the same note is booked again, so the
 * expected values in the tests all refer to the fixture built by zauctuj. Okno opens the window on
 * that note, chybaOkna reads its status-bar error, and stavDokladu condenses the stored state for
 * before-and-after comparisons. The database connection, the Word folders, the code lists and the
 * logged-in user are set up once and shared by all tests.
 */
#include "tests/support/TestMoney.h"
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "output/Word.h"
#include "invoicing/logic/HeaderCorrection.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "invoicing/FAK/QZ_U_FAK22.h"
#include "invoicing/VstupyInvoicing.h"
#include "records/TDodlist.h"
#include "records/TDokumenty.h"
#include "records/TFakturaHlavicka.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace DocxFixture;
using namespace Qt::StringLiterals;

// The header correction of a booked delivery note: what the window loads,
// its checks with the issue-date window, saving (nothing without a change,
// the header, the register row and the header's print lines rewritten, the
// archived documents rebuilt from the stored totals), the rollback of a
// failed write, the memo's standard-text mark and the window through the
// register's entry key.
class TestFak22 : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, then init and cleanup around each test. A slot ending in
    // _data is no test itself: it supplies the rows with which the slot of the same name runs.
    void initTestCase();
    void init();
    void cleanup();
    void loads();
    void storedBankCode_data();
    void storedBankCode();
    void checks_data();
    void checks();
    void noChangeWritesNothing();
    void correctionRewritesNote();
    void emptyCustomerStoredAsRecipient();
    void rebuildsArchivedDocument();
    void failedWriteLeavesEverything();
    void failedRebuildThrowsWithoutBox();
    void memoMarkWithoutNumber();
    void bankEdit();
    void fromRegister();

private:
    TestDatabase m_database;
    // Holds the template and temp folders as well as files written by the tests; it is deleted
    // with the test object. Templates written by one test stay there for the later ones.
    QTemporaryDir m_root;

    QString path(const QString &name) const { return QDir(m_root.path()).filePath(name); }
};

namespace
{
constexpr int Dodlist = 7001;
constexpr int Faktura = 2024017;
// The booking time stored in the register row together with the user "jiny". Both must survive a
// correction, which correctionRewritesNote checks.
const QDateTime Zapsano(QDate(2024, 3, 6), QTime(10, 30));


// Gives midnight of the day, the form in which the header's dates are stored and compared here.
QDateTime den(int rok, int mesic, int den)
{
    return QDateTime(QDate(rok, mesic, den), QTime(0, 0));
}

// A booked invoice at 15 % and 21 %: its stored header (the bank without a
// prefix, so that code list 7 finds it), register row and print lines.
TFakturaHlavicka zauctovanaHlavicka()
{
    // The amounts belong together: the bases 1000 + 200 give kc_celk 1200, and adding the taxes
    // 150 + 42 gives kc_zaokr 1392. A correction must not recompute them, so a test that changes
    // one amount has to keep the sums consistent. The customer's o_nazev2 and o_psc are left empty
    // on purpose for the check in loads.
    TFakturaHlavicka h;
    h.dodlist = Dodlist;
    h.cisfa = Faktura;
    h.pohyb = 51;
    h.obdobi = 202403;
    h.ksymbol = u"0308"_s;
    h.prikaz = u"PR-1"_s;
    h.objednavka = u"OBJ-7"_s;
    h.d_ico = 87654321;
    h.d_nazev1 = u"Dodavatel s.r.o."_s;
    h.d_nazban = u"Komerční"_s;
    h.d_ucban = u"123456789"_s;
    h.d_kodban = u"0100"_s;
    h.p_ico = 1234;
    h.p_nazev1 = u"Příjemce s.r.o."_s;
    h.p_nazev2 = u"divize Sever"_s;
    h.p_ulice = u"Lesní 1"_s;
    h.p_psc = u"602 00"_s;
    h.p_mesto = u"Brno"_s;
    h.o_nazev1 = u"Odběratel a.s."_s;
    h.o_ulice = u"Polní 9"_s;
    h.o_mesto = u"Olomouc"_s;
    h.dat_dph = den(2024, 3, 4);
    h.dat_vys = den(2024, 3, 5);
    h.dat_spla = den(2024, 3, 19);
    h.fuhrady = u"převodem"_s;
    h.DPH1 = 15;
    h.DPH2 = 21;
    h.kc_zakl1 = castka("1000");
    h.kc_DPH1 = castka("150");
    h.kc_zakl2 = castka("200");
    h.kc_DPH2 = castka("42");
    h.kc_celk = castka("1200");
    h.kc_zaokr = castka("1392");
    return h;
}

// Fills only the key and the texts. Unit, rate, quantity and amounts are left for the caller to
// set on item lines.
TDataFaktPolozky tiskovyRadek(const QString &typ, int poradi, const QString &oznaceni, const QString &nazev)
{
    TDataFaktPolozky r;
    r.dodlist = Dodlist;
    r.typ = typ;
    r.poradi = poradi;
    r.oznaceni = oznaceni;
    r.nazev = nazev;
    return r;
}

// Writes the note as booking leaves it: header, register row and print lines, all under the key
// Dodlist. The tables must hold no such note yet, which init ensures by emptying them first.
void zauctuj(TFakturaHlavicka h = zauctovanaHlavicka())
{
    h.Zapis(AkceNew);
    // The recipient is stored here as one text joined from p_nazev1 and p_nazev2. The correction
    // has to build it the same way when a name changes.
    Sql::exec(db(),
              u"insert into faktury (dodlist, cisfa, ico, prikaz, prijemce, datum, uziv) "
              "values (?, ?, ?, ?, ?, ?, ?)"_s,
              {Dodlist, Faktura, h.p_ico, h.prikaz, u"Příjemce s.r.o. divize Sever"_s,
               TQZ_F_DATA::instance().dialect().dateTimeValue(Zapsano), u"jiny"_s});
    TDataFaktPolozky deska = tiskovyRadek(u"POL"_s, 2, u"A1"_s, u"Deska<D>DL 5<D>"_s);
    deska.mj = u"ks"_s;
    deska.dphproc = 15;
    deska.mnozstvi = 2;
    deska.cena = castka("500");
    deska.celkem = castka("1000");
    TDataFaktPolozky lista = tiskovyRadek(u"POL"_s, 1, u"B2"_s, u"Lišta"_s);
    lista.mj = u"m"_s;
    lista.dphproc = 21;
    lista.mnozstvi = 4;
    lista.cena = castka("50");
    lista.celkem = castka("200");
    // The item with PORADI 1 comes first. The memo and transport lines hold 3 to 5 and the recap 6
    // and 7, so that replacing the header's texts leaves a gap in the middle of the numbering.
    std::vector<TDataFaktPolozky> radky{lista,
                                        deska,
                                        tiskovyRadek(u"POZ"_s, 3, {}, u"Stará poznámka"_s),
                                        tiskovyRadek(u"DOP"_s, 4, u"Doprava"_s, u"vlastní"_s),
                                        tiskovyRadek(u"DOP"_s, 5, u"Balík"_s, u"3"_s),
                                        tiskovyRadek(u"DPH"_s, 6, {}, u"Rekapitulace DPH"_s),
                                        tiskovyRadek(u"DPH"_s, 7, {}, u"Rekapitulace DPH"_s)};
    TDataFaktPolozky::VlozNove(radky);
}

// The note's print lines as "PORADI TYP OZNACENI NAZEV".
QStringList tiskoveRadky()
{
    // An empty OZNACENI leaves two spaces in the result, as in "6 DPH  Rekapitulace DPH". Expected
    // texts must keep that double space; only the ends are trimmed.
    QSqlQuery q = Sql::exec(db(),
                            u"select poradi, typ, oznaceni, nazev from faktpolozky where dodlist = ? "
                            "order by poradi"_s,
                            {Dodlist});
    QStringList radky;
    while (q.next())
        radky << u"%1 %2 %3 %4"_s.arg(q.value(0).toInt())
                     .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString())
                     .trimmed();
    return radky;
}

// Everything a correction writes, as one text to compare before and after.
QString stavDokladu()
{
    // The header is read through its record class and the register row by a plain select. Without
    // a register row d keeps its initial values, so a lost row shows as a difference too.
    TFakturaHlavicka h;
    h.Nacti(Dodlist);
    TDodlist d;
    QSqlQuery q = Sql::exec(db(), u"select * from faktury where dodlist = ?"_s, {Dodlist});
    if (q.next())
        d.NactiPole(q.record());
    QStringList dokumenty;
    QSqlQuery dok = Sql::exec(
        db(), u"select id, dokument, obsah from dokumenty where dodlist = ? order by id"_s, {Dodlist});
    // The id is part of the text, so a document deleted and stored again counts as a change even
    // with equal content. The content goes in as a hash, which keeps a failed comparison readable.
    while (dok.next())
        dokumenty << dok.value(0).toString() + u':' + dok.value(1).toString() + u':' +
                         QString::number(qHash(dok.value(2).toByteArray()));
    return QStringList{h.p_ulice,
                       h.prikaz,
                       h.datum.toString(Qt::ISODate),
                       h.uziv,
                       d.prikaz,
                       d.prijemce,
                       d.dat_vys.toString(Qt::ISODate),
                       d.datum.toString(Qt::ISODate),
                       d.uziv,
                       tiskoveRadky().join(u'/'),
                       dokumenty.join(u'/')}
        .join(u'|');
}

// The window on the booked note, shown without its own event loop.
struct Okno {
    TQZ_F_FAK22 okno{nullptr};
    Okno()
    {
        // The note's key and the action have to be set before Zobrazeni, which loads the window.
        // The window is shown only when that succeeds, so a failed load leaves it invisible.
        okno.vol_dodlist = Dodlist;
        okno.Akce = AkceDetail;
        if (okno.Zobrazeni())
            okno.show();
    }
    // A field changed as typing changes it (the change is noted).
    void napis(TWqEdit *pole, const QString &text)
    {
        // QLineEdit emits textEdited only for the user's own typing, not for setText. Without the
        // explicit signal the window would see no change and saving would write nothing.
        pole->setText(text);
        emit pole->textEdited(text);
    }
};

// The validation error on the status-bar line, empty when none is shown.
QString chybaOkna(const TQZ_F_FAK22 &okno)
{
    return okno.StatusBar->JeChyba() ? okno.StatusBar->TextChyba() : QString();
}

// Archives a document under the given code with the placeholder content "puvodni", which is no
// real Word file. For a rebuild the code must also have a row in cis15 that names its template.
void archivovanyDokument(const QString &kod)
{
    TDokumenty stary;
    stary.dodlist = Dodlist;
    stary.dokument = kod;
    stary.obsah = stary.celytext = QByteArrayLiteral("puvodni");
    stary.Zapis(AkceNew);
}
} // namespace

void TestFak22::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_root.isValid());
    m_database.createSeededAndConnect();
    // The logged-in user differs from "jiny" in the register row, so a correction that overwrote
    // the booking user would be noticed.
    prihlas(u"fakturant"_s, true);
    QDir root(m_root.path());
    QVERIFY(root.mkpath(u"dokum"_s) && root.mkpath(u"temp"_s));
    // Points the Word output at the temporary folders. The tests reach the template folder through
    // wordProstredi().dokumenty, so they write where the rebuild reads.
    wordProstredi() = {path(u"dokum"_s), path(u"temp"_s), m_root.path()};
    // Code list 7 is reduced to two known banks: KB without an account prefix, matching the booked
    // header, and CS with the prefix 19. The bank tests depend on exactly these rows.
    Sql::exec(db(), u"delete from cis07"_s);
    Sql::exec(db(), u"insert into cis07 (kod, obsah, banka, pred, ucet) values (?, ?, ?, ?, ?)"_s,
              {u"KB"_s, u"Komerční"_s, u"0100"_s, QString(), u"123456789"_s});
    Sql::exec(db(), u"insert into cis07 (kod, obsah, banka, pred, ucet) values (?, ?, ?, ?, ?)"_s,
              {u"CS"_s, u"Spořitelna"_s, u"0800"_s, u"19"_s, u"555666"_s});
    // Code 51 is the header's pohyb; its text is what loads expects beside the code.
    Sql::exec(db(), u"delete from cis09 where kod = ?"_s, {51});
    Sql::exec(db(), u"insert into cis09 (kod, obsah, vydej, typ) values (51, 'Prodej zboží', 1, 1)"_s);
    Sql::exec(db(), u"delete from poznamky"_s);
    RegistrujInvoicing();
}

// Empties every table a test may change through the note, and cis15 too, so that no template row
// of an earlier test takes part in a rebuild. The code lists 7 and 9 and the standard texts are
// not reset here; a test that changes them changes them for the tests after it.
void TestFak22::init()
{
    for (const char *tabulka : {"faktzahlavi", "faktury", "faktpolozky", "dokumenty", "cis15"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    zauctuj();
}

// bankEdit registers a selection handler that refers to its own local variable. Qt Test runs
// cleanup after a failed test as well, so the handler never outlives the test into the next one.
void TestFak22::cleanup()
{
    VstupyFrame::Vybery::Ciselnik.zrus();
}

// The memo and the transport fields come from the print lines, not from the header: the POZ line
// gives the memo, and the DOP lines "Doprava" and "Balík" give "vlastní" and 3. The recipient's
// text replaces the customer's line by line, so a filled O_NAZEV1 stays while the empty O_NAZEV2
// next to it is replaced.
void TestFak22::loads()
{
    ScriptedMessages zpravy;
    Okno o;
    TQZ_F_FAK22 &w = o.okno;
    QCOMPARE(w.EditDodlist->text(), QString::number(Dodlist));
    QCOMPARE(w.EditPohyb_N->text(), u"Prodej zboží"_s);
    QCOMPARE(w.ME_pozn->toPlainText(), u"Stará poznámka"_s);
    QCOMPARE(w.EditDOPRAVA->text(), u"vlastní"_s);
    QCOMPARE(w.EditPAKET->asInteger(), qint64(3));
    QCOMPARE(w.EditO_NAZEV1->text(), u"Odběratel a.s."_s);
    // Customer lines left empty show the recipient's.
    QCOMPARE(w.EditO_NAZEV2->text(), u"divize Sever"_s);
    QCOMPARE(w.EditO_PSC->text(), u"602 00"_s);
    for (TWqEdit *pevne : {w.EditDodlist, w.EditCisfa, w.EditZAKAZKA, w.EditPohyb, w.EditKsymbol})
        QVERIFY(pevne->Cteni());
    // The casts give the list one element type. The edits are of different classes, and a braced
    // list of mixed pointers would not compile.
    for (TWqEdit *upravitelne : {static_cast<TWqEdit *>(w.EditD_ICO), w.EditD_NAZEV1, w.EditD_B_KOD,
                                 static_cast<TWqEdit *>(w.EditP_ICO), w.EditP_NAZEV1, w.EditFUHRADY,
                                 static_cast<TWqEdit *>(w.DateEditDAT_VYS)})
        QVERIFY(!upravitelne->Cteni());
    QVERIFY(!w.ME_pozn->Cteni());
    // Filling the fields while loading must not count as a change, otherwise closing an untouched
    // window with save would rewrite the note.
    QCOMPARE(w.zmena, 0);
    QVERIFY(zpravy.shown().isEmpty());
}

// A stored bank is recognised only when both the bank code and the account match a row of code
// list 7. The last row keeps KB's account and changes just the bank code, which is enough to lose
// the match.
void TestFak22::storedBankCode_data()
{
    QTest::addColumn<QString>("kodban");
    QTest::addColumn<QString>("ucban");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("ucet");
    QTest::newRow("account without prefix") << u"0100"_s << u"123456789"_s << u"KB"_s << u"123456789"_s;
    // Stored as PRED-UCET, which code list 7 never holds: chosen again.
    QTest::newRow("account with prefix") << u"0800"_s << u"19-555666"_s << QString() << QString();
    QTest::newRow("another bank code") << u"0300"_s << u"123456789"_s << QString() << QString();
}

void TestFak22::storedBankCode()
{
    QFETCH(QString, kodban);
    QFETCH(QString, ucban);
    QFETCH(QString, kod);
    QFETCH(QString, ucet);
    // Needs no condition, because init leaves exactly one header in the table. It has to run
    // before the window is opened, since the window reads the bank while loading.
    Sql::exec(db(), u"update faktzahlavi set d_kodban = ?, d_ucban = ?"_s, {kodban, ucban});
    ScriptedMessages zpravy;
    Okno o;
    QCOMPARE(o.okno.EditD_B_KOD->text(), kod);
    QCOMPARE(o.okno.EditD_UCET->text(), ucet);
    if (kod.isEmpty()) {
        // Marks the window as changed. Without a change the save closes the window without running
        // into the bank check.
        o.okno.AZmena();
        o.okno.AUloz->trigger();
        QCOMPARE(chybaOkna(o.okno), u"Zadejte banku!"_s);
        QVERIFY(o.okno.isVisible());
    }
}

void TestFak22::checks_data()
{
    QTest::addColumn<std::function<void(TQZ_F_FAK22 &)>>("zmen");
    QTest::addColumn<QString>("zprava");
    using Zmena = std::function<void(TQZ_F_FAK22 &)>;
    // Builds a change that sets all three dates. The due date follows the issue date by 14 days,
    // so only the relation of the issue date to the tax date decides the result.
    const auto vystaveni = [](QDate dph, QDate vys) {
        return Zmena([dph, vys](TQZ_F_FAK22 &o) {
            o.DateEditDAT_DPH->setDate(dph);
            o.DateEditDAT_VYS->setDate(vys);
            o.DateEditDAT_SPLA->setDate(vys.addDays(14));
        });
    };
    // The rows walk both edges of the allowed window, which are themselves allowed. For the tax
    // date 4 March 2024 it runs from 4 March to 15 April: 3 March and 16 April are refused.
    QTest::newRow("issued on the tax date") << vystaveni(QDate(2024, 3, 4), QDate(2024, 3, 4)) << QString();
    QTest::newRow("issued on the 15th of the next month")
        << vystaveni(QDate(2024, 3, 4), QDate(2024, 4, 15)) << QString();
    QTest::newRow("issued on the 16th of the next month")
        << vystaveni(QDate(2024, 3, 4), QDate(2024, 4, 16)) << u"Zadejte datum v platném rozmezí!"_s;
    QTest::newRow("issued before the tax date")
        << vystaveni(QDate(2024, 3, 4), QDate(2024, 3, 3)) << u"Zadejte datum v platném rozmezí!"_s;
    // In December the next month lies in the next year, so the limit for 20 December 2024 is 15
    // January 2025.
    QTest::newRow("December to 15 January")
        << vystaveni(QDate(2024, 12, 20), QDate(2025, 1, 15)) << QString();
    QTest::newRow("December to 16 January")
        << vystaveni(QDate(2024, 12, 20), QDate(2025, 1, 16)) << u"Zadejte datum v platném rozmezí!"_s;
    QTest::newRow("no bank") << Zmena([](TQZ_F_FAK22 &o) { o.EditD_B_KOD->clear(); }) << u"Zadejte banku!"_s;
    QTest::newRow("unknown bank") << Zmena([](TQZ_F_FAK22 &o) { o.EditD_B_KOD->setText(u"XX"_s); })
                                  << u"Zadejte existující banku!"_s;
    // Two errors at once, as 31 February is no date either. Only the bank is reported, which fixes
    // the order of the checks.
    QTest::newRow("bank before dates") << Zmena([](TQZ_F_FAK22 &o) {
        o.EditD_B_KOD->clear();
        o.DateEditDAT_VYS->setText(u"31.2.2024"_s);
    }) << u"Zadejte banku!"_s;
    QTest::newRow("no due date") << Zmena([](TQZ_F_FAK22 &o) { o.DateEditDAT_SPLA->clear(); })
                                 << u"Zadejte platné datum!"_s;
    QTest::newRow("no payment form") << Zmena([](TQZ_F_FAK22 &o) { o.EditFUHRADY->clear(); })
                                     << u"Zadejte formu úhrady!"_s;
}

// An empty zprava means the change is accepted: the window closes and Navrat is 1. Otherwise the
// window stays open with Navrat 0 and the error on the status bar. Neither case may raise a
// message box.
void TestFak22::checks()
{
    QFETCH(std::function<void(TQZ_F_FAK22 &)>, zmen);
    QFETCH(QString, zprava);
    ScriptedMessages zpravy;
    Okno o;
    zmen(o.okno);
    // The rows change the fields by setters, which do not count as typing, so the change is noted
    // by hand before saving.
    o.okno.AZmena();
    o.okno.AUloz->trigger();
    QCOMPARE(chybaOkna(o.okno), zprava);
    QCOMPARE(o.okno.isVisible(), !zprava.isEmpty());
    QCOMPARE(o.okno.Navrat, zprava.isEmpty() ? 1 : 0);
    QVERIFY(zpravy.shown().isEmpty());
}

// Saving an untouched window closes it like a save but leaves Navrat at 0, which tells the caller
// that nothing was written.
void TestFak22::noChangeWritesNothing()
{
    const QString pred = stavDokladu();
    ScriptedMessages zpravy;
    Okno o;
    o.okno.AUloz->trigger();
    QVERIFY(!o.okno.isVisible());
    QCOMPARE(o.okno.Navrat, 0);
    QCOMPARE(stavDokladu(), pred);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestFak22::correctionRewritesNote()
{
    // No archived document: the entry window is not needed.
    delete UschovaneOkno<TQZ_F_FAK20>::instance();
    ScriptedMessages zpravy;
    Okno o;
    o.napis(o.okno.EditP_ULICE, u"Horní 12"_s);
    o.napis(o.okno.EditP_NAZEV1, u"Nový příjemce"_s);
    o.napis(o.okno.EditPRIKAZ, u"PR-2"_s);
    o.napis(o.okno.EditDOPRAVA, u"kamion"_s);
    // Each line of the memo becomes a POZ print line of its own.
    o.okno.ME_pozn->setPlainText(u"Nová 1\nNová 2"_s);
    o.okno.DateEditDAT_SPLA->setDate(QDate(2024, 4, 2));
    o.okno.AUloz->trigger();
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    QCOMPARE(o.okno.Navrat, 1);
    QVERIFY(!o.okno.isVisible());
    QVERIFY(!UschovaneOkno<TQZ_F_FAK20>::instance());

    TFakturaHlavicka h;
    h.Nacti(Dodlist);
    QCOMPARE(h.p_ulice, u"Horní 12"_s);
    QCOMPARE(h.p_nazev1, u"Nový příjemce"_s);
    QCOMPARE(h.prikaz, u"PR-2"_s);
    QCOMPARE(h.dat_spla, den(2024, 4, 2));
    QCOMPARE(h.d_kodban, u"0100"_s);
    QCOMPARE(h.kc_zaokr, castka("1392"));
    QSqlQuery f = Sql::exec(
        db(), u"select prikaz, prijemce, dat_spla, datum, uziv from faktury where dodlist = ?"_s, {Dodlist});
    QVERIFY(f.next());
    QCOMPARE(f.value(0).toString(), u"PR-2"_s);
    QCOMPARE(f.value(1).toString(), u"Nový příjemce divize Sever"_s);
    QCOMPARE(Dialect::readDateTime(f.value(2)), den(2024, 4, 2));
    QCOMPARE(Dialect::readDateTime(f.value(3)), Zapsano);
    QCOMPARE(f.value(4).toString(), u"jiny"_s);
    // The header texts follow the last item and recap lines.
    QCOMPARE(tiskoveRadky(),
             (QStringList{u"1 POL B2 Lišta"_s, u"2 POL A1 Deska<D>DL 5<D>"_s, u"6 DPH  Rekapitulace DPH"_s,
                          u"7 DPH  Rekapitulace DPH"_s, u"8 POZ  Nová 1"_s, u"9 POZ  Nová 2"_s,
                          u"10 DOP Doprava kamion"_s, u"11 DOP Balík 3"_s}));
}

// The window shows the recipient's texts in place of the empty customer, and a save stores what is
// shown. After that the customer is a copy of its own: it no longer follows from being empty.
void TestFak22::emptyCustomerStoredAsRecipient()
{
    Sql::exec(db(), u"update faktzahlavi set o_nazev1 = '', o_ulice = '', o_mesto = ''"_s);
    ScriptedMessages zpravy;
    Okno o;
    QCOMPARE(o.okno.EditO_NAZEV1->text(), u"Příjemce s.r.o."_s);
    QCOMPARE(o.okno.EditO_MESTO->text(), u"Brno"_s);
    // An unrelated field is changed, because without any change the save would not write the
    // customer at all.
    o.napis(o.okno.EditOBJEDNAVKA, u"OBJ-8"_s);
    o.okno.AUloz->trigger();
    QCOMPARE(o.okno.Navrat, 1);
    TFakturaHlavicka h;
    h.Nacti(Dodlist);
    QCOMPARE((QStringList{h.o_nazev1, h.o_nazev2, h.o_ulice, h.o_psc, h.o_mesto}),
             (QStringList{u"Příjemce s.r.o."_s, u"divize Sever"_s, u"Lesní 1"_s, u"602 00"_s, u"Brno"_s}));
    QCOMPARE(h.objednavka, u"OBJ-8"_s);
}

// Calls the load and save functions directly, without the correction window. The total without tax
// has to come out as the stored kc_celk and the final total as kc_zaokr, that is 1200 and 1392.
void TestFak22::rebuildsArchivedDocument()
{
    // The first table is the pattern for one item row and the second for one tax rate. Each is
    // repeated for its data, so the two items and the two rates give four rows in the result.
    write(QDir(wordProstredi().dokumenty).filePath(u"faktura.docx"_s),
          paragraph({u"Faktura #FAKTURA# pro #NAZEV1#, #ULICE#"_s}) +
              paragraph({u"Celkem #CELKEM# bez daně #CELKEM_BD#"_s}) +
              table({row({u"#KOD#"_s, u"#NAZEV#"_s, u"#MNOZ#"_s, u"#CENA_CELK#"_s})}) +
              table({row({u"#ZAKLAD#"_s, u"#ZAKLAD_CZK#"_s, u"#DAN#"_s, u"#DAN_CZK#"_s})}));
    Sql::exec(
        db(),
        u"insert into cis15 (kod, obsah, soubor, p1, p3) values ('FA', 'Faktura', 'faktura.docx', 'X', 'X')"_s);
    archivovanyDokument(u"FA"_s);

    // The documents are rebuilt without the entry window.
    delete UschovaneOkno<TQZ_F_FAK20>::instance();
    TFakturaHlavicka h = loadHeaderForCorrection(Dodlist);
    h.p_ulice = u"Horní 12"_s;
    ScriptedMessages zpravy;
    QVERIFY(saveHeaderCorrection(h));
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    QVERIFY(!UschovaneOkno<TQZ_F_FAK20>::instance());

    // Exactly one row may remain: the rebuilt document replaces the archived one and does not
    // stand beside it.
    QSqlQuery q = Sql::exec(db(), u"select dokument, obsah from dokumenty where dodlist = ?"_s, {Dodlist});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), u"FA"_s);
    const QByteArray obsah = q.value(1).toByteArray();
    QVERIFY(!q.next());
    // The content is written to a file first because the fixture reads the parts of a document by
    // file name.
    QFile soubor(path(u"prestaveny.docx"_s));
    QVERIFY(soubor.open(QIODevice::WriteOnly) && soubor.write(obsah) == obsah.size());
    soubor.close();
    // The recap of the rates whose base is not 0 and the items in PORADI order.
    QCOMPARE(texts(part(soubor.fileName(), u"word/document.xml"_s)),
             (QStringList{u"Faktura 2024017 pro Příjemce s.r.o., Horní 12"_s,
                          u"Celkem 1 392,00 bez daně 1 200,00"_s, u"B2|Lišta|4,00|200,00"_s,
                          u"A1|Deska<D>DL 5<D>|2,00|1 000,00"_s, u"Základ daně 15 %:|1 000,00|daň: |150,00"_s,
                          u"Základ daně 21 %:|200,00|daň: |42,00"_s}));
}

// Checks that header, register row, print lines and documents are written in one transaction.
// Document A can be rebuilt and B cannot, so even the finished rebuild of A has to disappear
// again.
void TestFak22::failedWriteLeavesEverything()
{
    // The second document's template is missing: its rebuild fails after
    // the header, the register row, the print lines and the first document.
    write(QDir(wordProstredi().dokumenty).filePath(u"a.docx"_s), paragraph({u"#FAKTURA#"_s}));
    Sql::exec(db(),
              u"insert into cis15 (kod, obsah, soubor, p1, p3) values ('A', 'A', 'a.docx', 'X', 'X')"_s);
    Sql::exec(db(),
              u"insert into cis15 (kod, obsah, soubor, p1, p3) values ('B', 'B', 'chybi.docx', 'X', 'X')"_s);
    archivovanyDokument(u"A"_s);
    archivovanyDokument(u"B"_s);
    // Taken only after both documents are archived, so that they belong to the state that must
    // come back.
    const QString pred = stavDokladu();

    ScriptedMessages zpravy;
    Okno o;
    o.napis(o.okno.EditP_ULICE, u"Horní 12"_s);
    o.napis(o.okno.EditPRIKAZ, u"PR-2"_s);
    o.okno.ME_pozn->setPlainText(u"Nová"_s);
    o.okno.AUloz->trigger();
    QCOMPARE(stavDokladu(), pred);
    // One box, after the rollback: none from the rebuild inside the transaction.
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().last().text.contains(u"Chyba zápisu"_s), qPrintable(zpravy.shown().last().text));
    // The typed correction stays for another try.
    QVERIFY(o.okno.isVisible());
    QCOMPARE(o.okno.Navrat, 0);
    QCOMPARE(o.okno.EditP_ULICE->text(), u"Horní 12"_s);
}

// Here the template exists but cannot be opened as a package. The save function reports the
// failure only by throwing VelorError; showing a box is left to the window, as
// failedWriteLeavesEverything sees it.
void TestFak22::failedRebuildThrowsWithoutBox()
{
    // A template that is no document package: the rebuild fails inside the
    // transaction, which throws and leaves the header and the old document.
    QFile rozbita(QDir(wordProstredi().dokumenty).filePath(u"rozbita.docx"_s));
    QVERIFY(rozbita.open(QIODevice::WriteOnly) && rozbita.write("nejde o zip") > 0);
    rozbita.close();
    Sql::exec(db(),
              u"insert into cis15 (kod, obsah, soubor, p1, p3) values ('FA', 'FA', 'rozbita.docx', 'X', 'X')"_s);
    archivovanyDokument(u"FA"_s);
    const QString pred = stavDokladu();

    TFakturaHlavicka h = loadHeaderForCorrection(Dodlist);
    h.p_ulice = u"Horní 12"_s;
    ScriptedMessages zpravy;
    QVERIFY_THROWS_EXCEPTION(VelorError, saveHeaderCorrection(h));
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    QCOMPARE(stavDokladu(), pred);
}

// A mark is a number between two # signs and stands for the standard text with that KOD. "#abc#"
// is no number, so the memo stays as it is and the status bar names the mark. "#4#" is taken out
// and the standard text is added after the user's own lines; its title line "#Dodání#" is left
// out, so only "Zboží převzal:" arrives.
void TestFak22::memoMarkWithoutNumber()
{
    Sql::exec(db(), u"insert into poznamky (typ, kod, obsah) values ('T', 4, ?)"_s,
              {u"#Dodání#\nZboží převzal:"_s});
    ScriptedMessages zpravy;
    Okno o;
    o.okno.ME_pozn->setPlainText(u"#abc#\nVlastní"_s);
    o.okno.DoplnStandardniText();
    QCOMPARE(o.okno.ME_pozn->toPlainText(), u"#abc#\nVlastní"_s);
    QVERIFY(chybaOkna(o.okno).contains(u"abc"_s));
    o.okno.ME_pozn->setPlainText(u"#4#\nVlastní"_s);
    o.okno.DoplnStandardniText();
    QCOMPARE(o.okno.ME_pozn->toPlainText(), u"Vlastní\nZboží převzal:"_s);
}

void TestFak22::bankEdit()
{
    // Declared before the handler, which writes to it by reference: it receives the code list and
    // the code the window asked for.
    QString dotaz;
    VstupyFrame::Vybery::Ciselnik.registruj([&dotaz](int ciselnik, const QString &kod) {
        dotaz = u"%1:%2"_s.arg(ciselnik).arg(kod);
        return u"CS"_s;
    });
    ScriptedMessages zpravy;
    Okno o;
    TQZ_F_FAK22 &w = o.okno;
    // F1 asks for code list 7 with the current code KB. The answer CS fills the code, the prefix
    // and the account, and counts as a change.
    QTest::keyClick(w.EditD_B_KOD, Qt::Key_F1);
    QCOMPARE(dotaz, u"7:KB"_s);
    QCOMPARE(w.EditD_B_KOD->text(), u"CS"_s);
    QCOMPARE(w.EditD_PRED->text(), u"19"_s);
    QCOMPARE(w.EditD_UCET->text(), u"555666"_s);
    QCOMPARE(w.zmena, 1);
    // Leaving the edit fills them too.
    w.EditD_B_KOD->setText(u"KB"_s);
    // The event is sent directly, so the check does not depend on the test window really having
    // the keyboard focus.
    QFocusEvent odchod(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.EditD_B_KOD, &odchod);
    QCOMPARE(w.EditD_PRED->text(), QString());
    QCOMPARE(w.EditD_UCET->text(), u"123456789"_s);
    // Saving stores the chosen bank's texts as booking does.
    w.EditD_B_KOD->setText(u"CS"_s);
    // The code was set to CS without leaving the edit, so the prefix and account last filled in
    // belong to KB. The save must still store the texts of CS, with prefix and account joined as
    // 19-555666.
    w.AUloz->trigger();
    QCOMPARE(w.Navrat, 1);
    TFakturaHlavicka h;
    h.Nacti(Dodlist);
    QCOMPARE((QStringList{h.d_nazban, h.d_ucban, h.d_kodban}),
             (QStringList{u"Spořitelna"_s, u"19-555666"_s, u"0800"_s}));
}

// runHeaderCorrection runs the window modally and returns only after it closes, so the steps are
// prepared beforehand and carried out from inside. Its result tells the register what happened:
// the action passed in when nothing was saved, AkceUpdate after a save.
void TestFak22::fromRegister()
{
    ScriptedMessages zpravy;
    {
        // Closed without a change: the register's action comes back.
        ModalniKroky kroky({[](QWidget *w) { jako<TQZ_F_FAK22>(w)->AZpet->trigger(); }});
        QCOMPARE(runHeaderCorrection(Dodlist, AkceDetail), AkceDetail);
        QVERIFY(kroky.hotovo());
    }
    // The first script ended with its block, so only this one serves the second window.
    ModalniKroky kroky({[](QWidget *w) {
        auto *okno = jako<TQZ_F_FAK22>(w);
        // Selecting all makes the typed text replace the stored "PR-1" instead of being added to
        // it. Real key clicks note the change by themselves.
        okno->EditPRIKAZ->selectAll();
        QTest::keyClicks(okno->EditPRIKAZ, u"PR-9"_s);
        okno->AUloz->trigger();
    }});
    QCOMPARE(runHeaderCorrection(Dodlist, AkceDetail), AkceUpdate);
    // Makes sure the step really ran, so the result does not come from a window that was never
    // shown.
    QVERIFY(kroky.hotovo());
    QCOMPARE(Sql::value(db(), u"select prikaz from faktury where dodlist = ?"_s, {Dodlist}).toString(),
             u"PR-9"_s);
}

// Supplies main with the application object that the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestFak22)
#include "tst_fak22.moc"
