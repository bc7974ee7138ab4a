/*
 * Runs the reminder code against one seeded database whose supplier, bank and customer rows are
 * written once, while the delivery note and the list of documents are reset before each test and
 * each data row. Some tests call the logic functions directly for the refusal, the choice, the
 * period and the placeholders. Others run Upominka() as a whole and look at what it leaves behind:
 * messages, the page file of the preview or the file handed to the spooler. Many expected texts
 * come from the rows of initTestCase() and dodaciList(), so a change there has to be carried into
 * the expectations.
 */
#include "tests/support/TestRows.h"
#include "tests/support/TestConnection.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/output/PrintServices.h"
#include "frame/output/QZ_U_Rep02.h"
#include "output/ReportDocument.h"
#include "output/ReportPageFile.h"
#include "output/Word.h"
#include "invoicing/FAK/PaymentReminder.h"
#include "invoicing/logic/ReminderDocument.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/frame/output/PdfText.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace DocxFixture;
using namespace Qt::StringLiterals;

// The payment reminder of a delivery note: when it is refused, the choice
// of its document, the placeholders and their order, the document filled in
// its body, the standard reminder previewed and the document printed.
class TestPaymentReminder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void refusal_data();
    void refusal();
    void documentChoice_data();
    void documentChoice();
    void period_data();
    void period();
    void placeholders();
    void documentFilledInBody();
    void standardReminder_data();
    void standardReminder();
    void withoutPrinter();
    void printsDocument_data();
    void printsDocument();

private:
    TestDatabase m_database;
    QTemporaryDir m_root;

    QString path(const QString &name) const { return QDir(m_root.path()).filePath(name); }
};

namespace
{
// The key dodaciList() writes and reminderSource() and Upominka() are given; both sides have to
// use the same one.
constexpr int DodlistUpominky = 7002;


// Empties faktury before inserting, so a call inside a test replaces the note init() made. The
// sign of preplatek decides whether money is owed: -210 is a debt, 0 and 15.5 count as paid.
void dodaciList(const QString &znak, const QString &preplatek)
{
    // The dates are formed by the dialect of the connected engine, so the insert is not tied to
    // one engine's way of storing them.
    const Dialect dialect = TQZ_F_DATA::instance().dialect();
    Sql::exec(db(), u"delete from faktury"_s);
    Sql::exec(
        db(),
        u"insert into faktury (dodlist, cisfa, ico, orgj, znak, obdobi, kc_celkem, kc_preplat, dat_vys, "
        "dat_spla) values (?, 2024017, 1234, 0, ?, 202403, 1210, ?, ?, ?)"_s,
        {DodlistUpominky, znak, preplatek, dialect.dateTimeValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0))),
         dialect.dateTimeValue(QDateTime(QDate(2024, 3, 19), QTime(0, 0)))});
}

// With both p1 and p7 set to X the document is offered for reminders; documentChoice() empties one
// of them at a time to keep a row out. The label follows from the code: UPO becomes "Upomínka
// UPO".
void dokument(const QString &kod, const QString &soubor, const QString &p1 = u"X"_s,
              const QString &p7 = u"X"_s)
{
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p7) values (?, ?, ?, ?, ?)"_s,
              {kod, u"Upomínka "_s + kod, soubor, p1, p7});
}

// A pick list that must not come up.
int zadnySeznam(const QString &, SeznamKVyberu &, int, const QString &, bool, bool)
{
    // 0 is the answer of a cancelled list, as in the last row of documentChoice_data(), so an
    // unexpected question ends without a document.
    qWarning("unexpected pick list");
    return 0;
}

QString hodnota(const TPoleSoubNahrady &hodnoty, const QString &nazev)
{
    for (const TSoubNahrady &h : hodnoty)
        if (h.Text == u'#' + nazev + u'#')
            return h.Nahrada;
    return u"<none>"_s;
}

// The texts the last preview of the reminder placed.
QStringList vytisteneTexty()
{
    // Page headings are skipped and the first three blank-separated fields of each other line are
    // cut off. The rest is kept with its inner blanks, which "602 00  Brno" with its two blanks
    // relies on.
    QStringList texty;
    for (const QString &radka : ReportDocument::load(pageFilePath(u"R_Fak01"_s)).dumpAll())
        if (!radka.startsWith(u"-- page"_s))
            texty << radka.section(u' ', 3);
    return texty;
}

} // namespace

void TestPaymentReminder::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_root.isValid());
    m_database.createSeededAndConnect();
    prihlas(u"fakturant"_s, true);
    QDir root(m_root.path());
    QVERIFY(root.mkpath(u"dokum"_s) && root.mkpath(u"temp"_s));
    wordProstredi() = {path(u"dokum"_s), path(u"temp"_s), m_root.path()};
    parametr(u"BANKA"_s, u"KB"_s);
    parametr(u"NAZEV1"_s, u"Dodavatel s.r.o."_s);
    parametr(u"ICO"_s, u"87654321"_s);
    Sql::exec(db(), u"delete from cis07"_s);
    // The code KB has to equal the BANKA parameter above, which is how the bank's name and account
    // reach the reminder.
    Sql::exec(db(), u"insert into cis07 (kod, obsah, banka, pred, ucet) values (?, ?, ?, ?, ?)"_s,
              {u"KB"_s, u"Komerční banka"_s, u"0100"_s, u"19"_s, u"123456789"_s});
    // The customer is removed first so that the insert cannot collide with a row already there.
    // Its ico 1234 and orgj 0 are the pair the delivery note carries.
    Sql::exec(db(), u"delete from partneri where ico = 1234"_s);
    Sql::exec(db(),
              u"insert into partneri (ico, orgj, drc, nazev1, nazev2, ulice, psc, mesto) "
              "values (1234, 0, 'CZ00001234', ?, 'provoz Jih', 'Lesní 1', '602 00', 'Brno')"_s,
              {u"Žlutý kůň s.r.o."_s});
}

// Qt Test calls this before each data row too, so documents added for one row are gone in the
// next. The note left here owes 210, which lets a test go straight to the reminder.
void TestPaymentReminder::init()
{
    Sql::exec(db(), u"delete from cis15"_s);
    dodaciList(QString(), u"-210"_s);
}

// An empty zprava means that the reminder may be issued. The row with 0 holds the boundary:
// nothing owed is already refused.
void TestPaymentReminder::refusal_data()
{
    QTest::addColumn<QString>("znak");
    QTest::addColumn<QString>("preplatek");
    QTest::addColumn<QString>("zprava");
    const QString zaplaceny = u"Upomínka nelze vystavit u zaplaceného dodacího listu!"_s;
    QTest::newRow("owing") << QString() << u"-210"_s << QString();
    QTest::newRow("paid exactly") << QString() << u"0"_s << zaplaceny;
    QTest::newRow("overpaid") << QString() << u"15.5"_s << zaplaceny;
    // The debt stays at -210, so only the mark in znak can be the reason for this refusal.
    QTest::newRow("cancelled") << u"!"_s << u"-210"_s
                               << u"Upomínka nelze vystavit u zrušeného dodacího listu!"_s;
}

void TestPaymentReminder::refusal()
{
    QFETCH(QString, znak);
    QFETCH(QString, preplatek);
    QFETCH(QString, zprava);
    dodaciList(znak, preplatek);
    QCOMPARE(reminderRefusal(reminderSource(DodlistUpominky).dodaci), zprava);
    // The owing note ends here, because Upominka() would go on to produce a reminder for it.
    if (zprava.isEmpty())
        return;
    // A refused reminder offers no document.
    dokument(u"A"_s, u"a.docx"_s);
    // Two documents are needed: a single one is used without a question, and zadnySeznam would
    // then prove nothing.
    dokument(u"B"_s, u"b.docx"_s);
    ScriptedMessages zpravy;
    Upominka(DodlistUpominky, zadnySeznam);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, zprava);
}

// vybrany is the row the list answers with, counted from 1; 0 cancels, and -1 stands where the
// list must not open. An empty volba means that no choice was made.
void TestPaymentReminder::documentChoice_data()
{
    QTest::addColumn<QStringList>("dokumenty");
    QTest::addColumn<int>("vybrany");
    QTest::addColumn<QStringList>("nabidka");
    QTest::addColumn<QString>("volba");
    QTest::newRow("none: standard") << QStringList() << -1 << QStringList() << u"standard"_s;
    QTest::newRow("one: used without a question") << QStringList{u"UPO"_s} << -1 << QStringList() << u"UPO"_s;
    // Written as code|label, the way ukaz joins the columns; the standard print comes after the
    // documents, hence row 3 for two of them.
    const QStringList nabidka{u"UPO|Upomínka UPO"_s, u"UPO2|Upomínka UPO2"_s,
                              u"standard|Tisk bez použití formuláře"_s};
    QTest::newRow("several: the second chosen")
        << QStringList{u"UPO"_s, u"UPO2"_s} << 2 << nabidka << u"UPO2"_s;
    QTest::newRow("several: standard chosen")
        << QStringList{u"UPO"_s, u"UPO2"_s} << 3 << nabidka << u"standard"_s;
    QTest::newRow("several: cancelled") << QStringList{u"UPO"_s, u"UPO2"_s} << 0 << nabidka << QString();
}

void TestPaymentReminder::documentChoice()
{
    QFETCH(QStringList, dokumenty);
    QFETCH(int, vybrany);
    QFETCH(QStringList, nabidka);
    QFETCH(QString, volba);
    // Documents switched off or not for reminders are never offered.
    dokument(u"VYP"_s, u"v.docx"_s, QString(), u"X"_s);
    // VYP lacks only p1 and FAKT lacks only p7, so each condition is tested alone. In the row
    // without documents they must not count either, or the standard print would not be chosen.
    dokument(u"FAKT"_s, u"f.docx"_s, u"X"_s, QString());
    for (const QString &kod : dokumenty)
        dokument(kod, kod + u".docx"_s);
    QStringList nabidnuto;
    QString titulek;
    // Takes the place of the pick list: it notes the title and the rows in their order, then
    // answers with vybrany. If it is never called, both notes stay empty, which is how the rows
    // without a question are checked.
    const auto ukaz = [&](const QString &, SeznamKVyberu &seznam, int, const QString &nadpis, bool, bool) {
        titulek = nadpis;
        for (int r = 1; r <= seznam.pocetRadku(); ++r)
            nabidnuto << seznam.hodnota(r, u"kod"_s) + u'|' + seznam.hodnota(r, u"obsah"_s);
        return vybrany;
    };
    const std::optional<QString> vysledek = chooseReminderDocument(reminderDocuments(), ukaz);
    QCOMPARE(vysledek.value_or(QString()), volba);
    // The comparison above turns a missing value into an empty text; this one makes sure a
    // cancelled choice has no value at all rather than an empty code.
    QCOMPARE(vysledek.has_value(), !volba.isEmpty());
    QCOMPARE(nabidnuto, nabidka);
    QCOMPARE(titulek, nabidka.isEmpty() ? QString() : u"Vyberte druh dokumentu"_s);
}

void TestPaymentReminder::period_data()
{
    QTest::addColumn<int>("obdobi");
    QTest::addColumn<QString>("text");
    // The month split off 202403 is 3, so the text needs it padded to two digits.
    QTest::newRow("March keeps its zero") << 202403 << u"2024/03"_s;
    QTest::newRow("December") << 202412 << u"2024/12"_s;
}

void TestPaymentReminder::period()
{
    QFETCH(int, obdobi);
    QFETCH(QString, text);
    QCOMPARE(reminderPeriod(obdobi), text);
}

void TestPaymentReminder::placeholders()
{
    // The day of issue is passed in, which keeps DATUM at 2.5.2024 whatever day the test runs.
    const TPoleSoubNahrady hodnoty = reminderPlaceholders(reminderSource(DodlistUpominky), QDate(2024, 5, 2));
    QStringList nazvy;
    for (const TSoubNahrady &h : hodnoty)
        nazvy << h.Text.mid(1, h.Text.size() - 2);
    // The lists are compared whole, so count and order matter: a new placeholder has to be added
    // here at its own place.
    QCOMPARE(nazvy, (QStringList{u"DOD_NAZEV1"_s, u"DOD_NAZEV2"_s,   u"DOD_ULICE"_s,   u"DOD_PSC"_s,
                                 u"DOD_MESTO"_s,  u"DOD_TELEFON"_s,  u"DOD_MOBIL"_s,   u"DOD_EMAIL"_s,
                                 u"DOD_WWW"_s,    u"DOD_B_NAZEV"_s,  u"DOD_B_BANKA"_s, u"DOD_B_PRED"_s,
                                 u"DOD_B_UCET"_s, u"DOD_B_SYMBOL"_s, u"DOD_B_SIDLO"_s, u"DOD_ICO"_s,
                                 u"DOD_DRC"_s,    u"DOD_REJSTRIK"_s, u"ICO"_s,         u"DRC"_s,
                                 u"NAZEV1"_s,     u"NAZEV2"_s,       u"ULICE"_s,       u"PSC"_s,
                                 u"MESTO"_s,      u"DATUM"_s,        u"FAKTURA"_s,     u"DAT_VYS"_s,
                                 u"DAT_SPLA"_s,   u"CASTKA"_s,       u"OBDOBI"_s,      u"UCET"_s}));
    // Days and months carry no leading zero, the amount has a thousands gap and two decimals, and
    // UCET leaves out the prefix 19 that the bank row holds.
    const std::pair<const char16_t *, QString> ocekavane[] = {{u"DOD_NAZEV1", u"Dodavatel s.r.o."_s},
                                                              {u"DOD_B_NAZEV", u"Komerční banka"_s},
                                                              {u"ICO", u"1234"_s},
                                                              {u"DRC", u"CZ00001234"_s},
                                                              {u"NAZEV1", u"Žlutý kůň s.r.o."_s},
                                                              {u"NAZEV2", u"provoz Jih"_s},
                                                              {u"MESTO", u"Brno"_s},
                                                              {u"DATUM", u"2.5.2024"_s},
                                                              {u"FAKTURA", u"2024017"_s},
                                                              {u"DAT_VYS", u"5.3.2024"_s},
                                                              {u"DAT_SPLA", u"19.3.2024"_s},
                                                              {u"CASTKA", u"1 210,00"_s},
                                                              {u"OBDOBI", u"2024/03"_s},
                                                              {u"UCET", u"123456789/0100"_s}};
    for (const auto &[nazev, text] : ocekavane)
        QCOMPARE(hodnota(hodnoty, QString::fromUtf16(nazev)), text);
}

void TestPaymentReminder::documentFilledInBody()
{
    const QString sablona = u"upominka.docx"_s;
    // The last argument becomes the page header. It repeats a placeholder of the body, so the test
    // can show that only the body is filled.
    write(QDir(wordProstredi().dokumenty).filePath(sablona),
          paragraph({u"Vážení #NAZEV1#,"_s}) +
              paragraph({u"faktura #FAKTURA# za #OBDOBI# na #CASTKA# Kč"_s}) + paragraph({u"účet #UCET#"_s}),
          paragraph({u"Hlavička #NAZEV1#"_s}));
    QString soubor;
    WordSpust();
    WordOtevriKopiiSablony(sablona, soubor, {});
    const TPoleSoubNahrady hodnoty = reminderPlaceholders(reminderSource(DodlistUpominky), QDate(2024, 5, 2));
    qsizetype kroky = 0;
    // The callback runs for placeholders the template does not use as well: 32 steps here for five
    // names in the text.
    fillReminderDocument(hodnoty, [&kroky] { ++kroky; });
    // One step per placeholder.
    QCOMPARE(kroky, hodnoty.size());
    const QString vysledek = path(u"vyplnena.docx"_s);
    WordUlozJako(vysledek);
    WordZavri(soubor);
    WordUkonci();
    WordUvolni();
    QCOMPARE(texts(part(vysledek, u"word/document.xml"_s)),
             (QStringList{u"Vážení Žlutý kůň s.r.o.,"_s, u"faktura 2024017 za 2024/03 na 1 210,00 Kč"_s,
                          u"účet 123456789/0100"_s}));
    // The page header keeps its placeholders.
    QCOMPARE(texts(part(vysledek, u"word/header1.xml"_s)), QStringList{u"Hlavička #NAZEV1#"_s});
}

void TestPaymentReminder::standardReminder_data()
{
    QTest::addColumn<QStringList>("dokumenty");
    QTest::newRow("no reminder document") << QStringList();
    // A single document would normally be used without a question, yet this code still leads to
    // the standard reminder.
    QTest::newRow("a code beginning with Standard") << QStringList{u"Standardni"_s};
}

void TestPaymentReminder::standardReminder()
{
    QFETCH(QStringList, dokumenty);
    for (const QString &kod : dokumenty)
        dokument(kod, u"nic.docx"_s);
    // Removes the page file of an earlier run, so vytisteneTexty() cannot read old output.
    QFile::remove(pageFilePath(u"R_Fak01"_s));
    ScriptedMessages zpravy;
    bool nahled = false;
    QTimer zavri;
    // The timer can fire only while Upominka() runs an event loop for its preview. It then closes
    // the visible window through its own action, without which the call would not return, and
    // nahled records that the window came up.
    connect(&zavri, &QTimer::timeout, this, [&nahled] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<TQZ_F_Rep02 *>(w); preview && preview->isVisible()) {
                nahled = true;
                preview->Act_Konec->trigger();
            }
    });
    zavri.start(20);
    Upominka(DodlistUpominky);
    zavri.stop();
    QVERIFY(nahled);
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    const QStringList texty = vytisteneTexty();
    // Each entry has to equal a whole printed text, not a part of one; their order is not checked.
    for (const QString &text :
         {u"U P O M Í N K A"_s, u"Dodavatel s.r.o."_s, u"Banka: Komerční banka"_s,
          u"Účet: 19-123456789/0100"_s, u"Žlutý kůň s.r.o."_s, u"602 00  Brno"_s, u"2024017"_s, u"2024/03"_s,
          u"5.3.2024"_s, u"19.3.2024"_s, u"1 210,00 Kč"_s, u"123456789/0100"_s, u"Vystavil:"_s})
        QVERIFY2(texty.contains(text), qPrintable(text + u" not in: "_s + texty.join(u" / "_s)));
}

void TestPaymentReminder::withoutPrinter()
{
    FakePrintServices tiskarny;
    tiskarny.printers.clear();
    // One document is chosen without a question, so the run gets as far as needing a printer; with
    // none, the standard preview would open instead.
    dokument(u"UPO"_s, u"upominka.docx"_s);
    ScriptedMessages zpravy;
    Upominka(DodlistUpominky, zadnySeznam);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Není nainstalován WORD, použijte standardní tisk"_s);
}

void TestPaymentReminder::printsDocument_data()
{
    QTest::addColumn<int>("navratLp");
    QTest::newRow("printed") << 0;
    QTest::newRow("printer refuses") << 1;
}

void TestPaymentReminder::printsDocument()
{
    QFETCH(int, navratLp);
    if (!PdfText::canConvert())
        QSKIP("LibreOffice or pdftotext is not installed");
    // The spooler keeps the document it is given and answers as asked.
    QVERIFY(QDir(m_root.path()).mkpath(u"bin"_s));
    QFile lp(path(u"bin/lp"_s));
    QVERIFY(lp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script appends its first two arguments to lp-calls.txt, copies the file named last to
    // printed.pdf and ends with navratLp. It copies before it exits, so the printed text can be
    // checked in the refused row too.
    lp.write(
        u"#!/bin/sh\nprintf '%s\\n' \"$1 $2\" >> '%1'\nfor a; do last=\"$a\"; done\ncp \"$last\" '%2'\nexit %3\n"_s
            .arg(path(u"lp-calls.txt"_s), path(u"printed.pdf"_s))
            .arg(navratLp)
            .toUtf8());
    lp.close();
    QVERIFY(lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The script only appends, so the call of the previous row would otherwise be counted again.
    QFile::remove(path(u"lp-calls.txt"_s));
    const QByteArray puvodniPath = qgetenv("PATH");
    // The folder goes in front so that this lp is found before an installed one; the old path
    // stays behind it for the other programs.
    qputenv("PATH", path(u"bin"_s).toLocal8Bit() + ':' + puvodniPath);
    FakePrintServices tiskarny;
    nastavAktualniTiskarnu(u"Sklad"_s);
    write(QDir(wordProstredi().dokumenty).filePath(u"upominka.docx"_s),
          paragraph({u"Upomínka pro #NAZEV1#: #CASTKA# Kč"_s}));
    dokument(u"UPO"_s, u"upominka.docx"_s);

    ScriptedMessages zpravy;
    Upominka(DodlistUpominky, zadnySeznam);
    // Restored before the first check, because a failing check leaves the function at once and
    // later tests would keep the changed path.
    qputenv("PATH", puvodniPath);

    QFile volani(path(u"lp-calls.txt"_s));
    QVERIFY(volani.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(volani.readAll()), u"-d Sklad\n"_s);
    const QString text = PdfText::of(path(u"printed.pdf"_s));
    QVERIFY2(text.contains(u"Upomínka pro Žlutý kůň s.r.o.: 1 210,00 Kč"_s), qPrintable(text));
    // The working copies have to be gone whether the printer took the document or refused it.
    QVERIFY(QDir(wordProstredi().docasna).isEmpty());
    if (navratLp == 0) {
        QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    } else {
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY2(zpravy.shown().first().text.contains(u"ERR4663"_s), qPrintable(zpravy.shown().first().text));
    }
}

// The preview is a widget, so this test needs the full QApplication that this macro creates.
QTEST_MAIN(TestPaymentReminder)
#include "tst_paymentreminder.moc"
