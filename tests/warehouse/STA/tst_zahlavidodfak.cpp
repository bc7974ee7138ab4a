/*
 * Drives the invoice header window against a test database and compares its fields, messages and
 * returned values. Tests that save go through the helper zahlavi, which opens the window by its
 * Zahlavi call, fills it and gathers the outcome; the others set Akce, call Zobrazeni and work on
 * the fields directly. Both ways rely on VytvorSTA06D giving the same window at each call. That
 * window outlives a test, so init puts back the tables, the login, the session values, the
 * remembered folder and the file choice.
 */
#include "tests/support/TestRows.h"
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/shell/Registr.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "warehouse/STA/QZ_U_STA06D.h"
#include "warehouse/VstupyWarehouse.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using namespace Qt::StringLiterals;

// The supplier invoice header window: its checks on a new invoice and on a
// correction, the file chosen by F1 in the number, and what it hands back.
namespace
{

// A stored invoice to be corrected.
TRec_DodFak ulozena()
{
    // Number, supplier, movement, period and warehouse agree with the dodfak row that init
    // inserts. That row has document 0, so the 4711 expected by kontroly can come only from this
    // record.
    TRec_DodFak h;
    h.id = 7;
    h.cisfa = u"FA-1"_s;
    h.ico = 12345678;
    h.ORGJ = 1;
    h.datum = QDateTime(QDate(2026, 12, 3), QTime(0, 0));
    h.pohyb = 10;
    h.obdobi = 202612;
    h.stredisko = 1001;
    h.doklad = 4711;
    return h;
}

// What showing the header window as the list shows it left: the saving
// (status-bar error, focus, whether it stayed open), the answer and the call.
struct VysledekZahlavi {
    Ulozeni ulozeni;
    bool ulozeno = false;
};

// The answers come back in two ways: in the returned struct, and in volani with the header it was
// built on. The tests read their own TRec_DodFak after the call, so that record has to outlive
// volani.
VysledekZahlavi zahlavi(VolaniZahlaviDodFak &volani, const std::function<void(TQZ_F_STA06D &)> &vypln)
{
    VysledekZahlavi vysledek;
    // The first lambda makes the call, and vypln enters the values before the saving. The lambda
    // writes ulozeno while the result is assigned to ulozeni, so neither overwrites the other.
    vysledek.ulozeni = ulozDetailVolanim<TQZ_F_STA06D>(
        [&] { vysledek.ulozeno = VytvorSTA06D().Zahlavi(volani); }, vypln);
    return vysledek;
}

// Turns a name from the data table into the widget of the given window. std::map::at throws
// std::out_of_range for a name not listed, so a row of kontroly_data that expects the focus in
// another field needs an entry here too.
QWidget *poleOkna(TQZ_F_STA06D &d, const QString &nazev)
{
    const std::map<QString, QWidget *> pole{
        {u"EditD_DOKLAD"_s, d.EditD_DOKLAD}, {u"EditD_ICO"_s, d.EditD_ICO},
        {u"EditPOHYB"_s, d.EditPOHYB},       {u"EDITSTREDISKO"_s, d.EDITSTREDISKO},
        {u"EditDAT_POH"_s, d.EditDAT_POH},   {u"EditZAKAZKA"_s, d.EditZAKAZKA}};
    return pole.at(nazev);
}

QByteArray xmlFaktury(const QByteArray &ico)
{
    // The ico argument goes in as a complete element, so an empty one leaves the element out
    // altogether. The byte \x8a belongs to the declared windows-1250 and is not valid UTF-8 here,
    // so the content has to stay a QByteArray.
    return "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Faktura>" + ico +
           "<Items><Item><Kod>A1</Kod><Nazev>\x8arob</Nazev><Mnozstvi>1</Mnozstvi><Cena>2.50</Cena>"
           "<CenaCelkem>2.50</CenaCelkem><SazbaDPH>21</SazbaDPH></Item></Items></Faktura>\n";
}
} // namespace

// Qt Test runs initTestCase once and init before every test function and every data row. A slot
// whose name ends in _data feeds the test of the same name, so the two are renamed together.
class TestZahlaviDodFak : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void kontroly_data();
    void kontroly();
    void vyberSouboru_data();
    void vyberSouboru();
    void slozkaVyberu();
    void novaFakturaSeSouborem();
    void opravaBezVolbySouboru();
    void novyPartner_data();
    void novyPartner();

private:
    TestDatabase m_database;
    // The registry values of this run, apart from the user's own.
    QTemporaryDir m_nastaveni;
    // Holds the files offered to the window and goes with the test object. The tests share it:
    // FA2023-001.csv is written by vyberSouboru and again by novaFakturaSeSouborem, where opening
    // with WriteOnly truncates the earlier content.
    QTemporaryDir m_soubory;
};

void TestZahlaviDodFak::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_nastaveni.isValid());
    QVERIFY(m_soubory.isValid());
    // setPath affects only QSettings objects created afterwards, so it has to come before anything
    // that reads or writes the registry values.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_nastaveni.path());
    m_database.createSeededAndConnect();
    RegistrujWarehouse();
}

void TestZahlaviDodFak::init()
{
    // Emptying the tables first gives exact counts: later tests expect one row in dodfak and one
    // in partneri, the ones inserted below.
    for (const char *tabulka : {"dodfak", "cis01", "cis09", "partneri", "zakazky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // 1001 has to come first in the pick list, as the row with an empty warehouse in kontroly_data
    // expects. 1009 is not inserted, so it can serve as the unknown one.
    radek("cis01", u"kod, obsah"_s, {1001, u"Sklad hlavní"_s});
    radek("cis01", u"kod, obsah"_s, {1002, u"Sklad druhý"_s});
    // The codes lie on both sides of the limit: 49 has to pass, and 50, though it exists here, has
    // to be refused for its size. Code 33 is absent and gives the other message, about an existing
    // code.
    radek("cis09", u"kod, obsah, prijem, druh"_s, {10, u"Příjem zboží"_s, 1, 131});
    radek("cis09", u"kod, obsah, prijem, druh"_s, {49, u"Příjem jiný"_s, 1, 131});
    radek("cis09", u"kod, obsah, vydej, druh"_s, {50, u"Výdej"_s, 2, 131});
    radek("partneri", u"ico, orgj, nazev1, nazev2"_s, {12345678, 1, u"Dodavatel"_s, u"s.r.o."_s});
    radek("zakazky", u"zakazka, nazev"_s, {500, u"Stavba"_s});
    radek("dodfak", u"cisfa, ico, orgj, pohyb, obdobi, stredisko, zakazka, doklad, zapsano"_s,
          {u"FA-1"_s, 12345678, 1, 10, 202612, 1001, 0, 0, 0});
    prihlas(u"spravce"_s, true);
    // A new header takes its period from the session, not from its date: novaFakturaSeSouborem
    // expects 202612 together with today's date.
    Relace().AktualniStredisko = 1001;
    Relace().AktualniObdobi = u"202612"_s;
    // An empty folder counts as none remembered, which slozkaVyberu needs for its first
    // expectation.
    Registr::ZapisDoRegistru(QString(), u"DodFakCesta"_s);
    // An empty path means that no file was chosen. The assignment also drops the function left by
    // the previous test; the one from slozkaVyberu refers to a local list that no longer exists by
    // then.
    VytvorSTA06D().VolbaSouboru = [](const QString &) { return QString(); };
}

void TestZahlaviDodFak::kontroly_data()
{
    QTest::addColumn<bool>("oprava");
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<QString>("cisfa");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<int>("ico");
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<QString>("zakazka");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("odpoved"); // the answer to "Neznámé IČO": Y, N or none asked
    QTest::addColumn<QString>("chyba");   // the status-line text; "-" saved
    QTest::addColumn<QString>("pole");    // the field with the focus after a refusal

    // newRow returns a reference, which a lambda with a deduced return type would turn into a
    // copy. The pointer keeps the row itself, and the star at each use gives it back for
    // streaming.
    auto row = [](const char *nazev) { return &QTest::newRow(nazev); };
    *row("a new header") << false << true << "FA2023-001"
                         << "1001" << 12345678 << "10"
                         << "500"
                         << "3.12.2026"
                         << ""
                         << "-"
                         << "";
    *row("no number") << false << true << " "
                      << "1001" << 12345678 << "10"
                      << ""
                      << "3.12.2026"
                      << ""
                      << "Zadejte číslo faktury!"
                      << "EditD_DOKLAD";
    *row("the number of a stored invoice, other case") << false << true << "fa-1"
                                                       << "1001" << 12345678 << "10"
                                                       << ""
                                                       << "3.12.2026"
                                                       << ""
                                                       << "Faktura s tímto označením je již zapsána!"
                                                       << "EditD_DOKLAD";
    *row("a correction keeps its number") << true << true << "FA-1"
                                          << "1001" << 12345678 << "10"
                                          << ""
                                          << "3.12.2026"
                                          << ""
                                          << "-"
                                          << "";
    *row("no supplier: no question") << false << true << "FA-2"
                                     << "1001" << 0 << "10"
                                     << ""
                                     << "3.12.2026"
                                     << ""
                                     << "-"
                                     << "";
    *row("unknown supplier kept after Yes") << false << true << "FA-2"
                                            << "1001" << 99999999 << "10"
                                            << ""
                                            << "3.12.2026"
                                            << "Y"
                                            << "-"
                                            << "";
    *row("unknown supplier refused after No") << false << true << "FA-2"
                                              << "1001" << 99999999 << "10"
                                              << ""
                                              << "3.12.2026"
                                              << "N"
                                              << "Zadejte existujícího partnera!"
                                              << "EditD_ICO";
    *row("movement 49 passes") << false << true << "FA-2"
                               << "1001" << 12345678 << "49"
                               << ""
                               << "3.12.2026"
                               << ""
                               << "-"
                               << "";
    *row("movement 50 is refused") << false << true << "FA-2"
                                   << "1001" << 12345678 << "50"
                                   << ""
                                   << "3.12.2026"
                                   << ""
                                   << "Kód pohybu musí být nižší než 50!"
                                   << "EditPOHYB";
    *row("movement 50 is refused on correction") << true << true << "FA-1"
                                                 << "1001" << 12345678 << "50"
                                                 << ""
                                                 << "3.12.2026"
                                                 << ""
                                                 << "Kód pohybu musí být nižší než 50!"
                                                 << "EditPOHYB";
    *row("movement 49 passes on correction") << true << true << "FA-1"
                                             << "1001" << 12345678 << "49"
                                             << ""
                                             << "3.12.2026"
                                             << ""
                                             << "-"
                                             << "";
    *row("unknown movement") << false << true << "FA-2"
                             << "1001" << 12345678 << "33"
                             << ""
                             << "3.12.2026"
                             << ""
                             << "Zadejte existující kód pohybu!"
                             << "EditPOHYB";
    *row("unknown warehouse on correction") << true << true << "FA-1"
                                            << "1009" << 12345678 << "10"
                                            << ""
                                            << "3.12.2026"
                                            << ""
                                            << "Zadejte existující středisko!"
                                            << "EDITSTREDISKO";
    *row("a warehouse without the data right") << false << false << "FA-2"
                                               << "1001" << 12345678 << "10"
                                               << ""
                                               << "3.12.2026"
                                               << ""
                                               << "S tímto skladem nemáte právo pracovat!"
                                               << "EDITSTREDISKO";
    *row("no warehouse: the first of the pick list") << false << true << "FA-2"
                                                     << "" << 12345678 << "10"
                                                     << ""
                                                     << "3.12.2026"
                                                     << ""
                                                     << "-"
                                                     << "";
    *row("a date that is none") << false << true << "FA-2"
                                << "1001" << 12345678 << "10"
                                << ""
                                << "31.2.2026"
                                << ""
                                << "Zadejte platné datum!"
                                << "EditDAT_POH";
    *row("unknown order on correction") << true << true << "FA-1"
                                        << "1001" << 12345678 << "10"
                                        << "777"
                                        << "3.12.2026"
                                        << ""
                                        << "Zadejte existující zakázku!"
                                        << "EditZAKAZKA";
}

void TestZahlaviDodFak::kontroly()
{
    QFETCH(bool, oprava);
    QFETCH(bool, spravce);
    QFETCH(QString, odpoved);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    prihlas(spravce ? u"spravce"_s : u"skladnik"_s, spravce);
    TRec_DodFak hlavicka = oprava ? ulozena() : TRec_DodFak();
    VolaniZahlaviDodFak volani{oprava ? AkceUpdate : AkceNew, hlavicka};
    ScriptedMessages zpravy;
    if (!odpoved.isEmpty())
        zpravy.answer(odpoved == u"Y"_s ? QMessageBox::Yes : QMessageBox::No);
    QFETCH(QString, cisfa);
    QFETCH(QString, stredisko);
    QFETCH(int, ico);
    QFETCH(QString, pohyb);
    QFETCH(QString, zakazka);
    QFETCH(QString, datum);
    const VysledekZahlavi vysledek = zahlavi(volani, [&](TQZ_F_STA06D &d) {
        // The number of a correction is read-only in the window, so the cisfa column is not typed
        // there and the header keeps FA-1.
        if (!oprava)
            d.EditD_DOKLAD->setText(cisfa);
        d.EDITSTREDISKO->setText(stredisko);
        d.EditD_ICO->setAsInteger(ico);
        // The stored partner has the key 12345678 with ORGJ 1, so only that number gets 1;
        // 99999999 and 0 go with 0.
        d.EditD_ORGJ->setAsInteger(ico == 12345678 ? 1 : 0);
        d.EditPOHYB->setText(pohyb);
        d.EditZAKAZKA->setText(zakazka);
        // Set as text, because a QDate could not carry 31.2.2026 into the field.
        d.EditDAT_POH->setText(datum);
    });
    QVERIFY(vysledek.ulozeni.zobrazeno);
    QStringList otazky;
    for (const ZpravaOkna &z : zpravy.shown())
        otazky << z.caption + u": "_s + z.text;
    // The whole list is compared, so a question too many fails a row just as a missing one does.
    // For 99999999 exactly one is expected, for IČO 0 none.
    QCOMPARE(otazky, odpoved.isEmpty() ? QStringList()
                                       : QStringList{u"Neznámé IČO: IČO není v seznamu partnerů.\n\n"
                                                     u"Chcete jej přesto ponechat ?"_s});
    if (chyba == u"-"_s) {
        QCOMPARE(vysledek.ulozeni.chyba, QString());
        QVERIFY(vysledek.ulozeno);
        QVERIFY(!vysledek.ulozeni.otevreno);
        QCOMPARE(hlavicka.stredisko, 1001);
        QCOMPARE(hlavicka.datum, QDateTime(QDate(2026, 12, 3), QTime(0, 0)));
        QCOMPARE(hlavicka.obdobi, 202612);
        // A correction keeps what the window does not show.
        QCOMPARE(hlavicka.id, oprava ? 7 : 0);
        QCOMPARE(hlavicka.doklad, oprava ? 4711 : 0);
        return;
    }
    QVERIFY(!vysledek.ulozeno);
    QVERIFY(vysledek.ulozeni.otevreno);
    QCOMPARE(vysledek.ulozeni.chyba, chyba);
    // Compares widget pointers, which works only because VytvorSTA06D returns the window that was
    // just shown.
    QVERIFY(jeFokusV(vysledek.ulozeni.fokus, poleOkna(VytvorSTA06D(), pole)));
}

// The test enters 87654321 before choosing the file, so that number in icoPo means the file left
// the IČO alone, and the supplier's name stays empty because partneri has no such row.
void TestZahlaviDodFak::vyberSouboru_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("cisloPo");
    QTest::addColumn<int>("icoPo");
    QTest::addColumn<QString>("dodavatelPo");

    QTest::newRow("a CSV file gives its name and leaves the IČO")
        << "FA2023-001.csv" << QByteArray("123;ABC;\x8arob;ks;10;2,50\n") << "FA2023-001" << 87654321 << "";
    QTest::newRow("an XML file names the supplier") << "dodavka.xml" << xmlFaktury("<ICO> 12345678 </ICO>")
                                                    << "dodavka" << 12345678 << "Dodavatel s.r.o.";
    QTest::newRow("only the last extension goes")
        << "FA.2023.XML" << xmlFaktury("<ICO>12345678</ICO>") << "FA.2023" << 12345678 << "Dodavatel s.r.o.";
    QTest::newRow("an XML file without ICO") << "bez.xml" << xmlFaktury("") << "bez" << 87654321 << "";
    QTest::newRow("an ICO that is no number")
        << "cz.xml" << xmlFaktury("<ICO>CZ12345678</ICO>") << "cz" << 87654321 << "";
    // The first 90 bytes still hold the whole ICO element, which ends at byte 74; the cut falls
    // inside the opening Kod tag. The supplier must not be taken all the same, since the file as a
    // whole cannot be parsed.
    QTest::newRow("a broken XML file")
        << "rozbita.xml" << xmlFaktury("<ICO>12345678</ICO>").left(90) << "rozbita" << 87654321 << "";
    QTest::newRow("an XML file with a DTD")
        << "dtd.xml"
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Faktura [<!ENTITY x \"12345678\">]>"
                      "<Faktura><ICO>&x;</ICO><Items/></Faktura>")
        << "dtd" << 87654321 << "";
}

void TestZahlaviDodFak::vyberSouboru()
{
    QFETCH(QString, soubor);
    QFETCH(QByteArray, obsah);
    const QString cesta = m_soubory.filePath(soubor);
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    f.close();
    TQZ_F_STA06D &okno = VytvorSTA06D();
    // The path is captured by value because the function stays in the window after this test
    // returns.
    okno.VolbaSouboru = [cesta](const QString &) { return cesta; };
    // Akce comes first because Zobrazeni prepares the fields according to it; the values below are
    // entered only after that, or they could be replaced.
    okno.Akce = AkceNew;
    QVERIFY(okno.Zobrazeni());
    okno.EditD_ICO->setAsInteger(87654321);
    okno.EditD_ORGJ->setAsInteger(1);
    // F1 released in the number opens the choice.
    QTest::keyRelease(okno.EditD_DOKLAD, Qt::Key_F1);
    QTEST(okno.EditD_DOKLAD->text(), "cisloPo");
    QTEST(static_cast<int>(okno.EditD_ICO->asInteger()), "icoPo");
    QTEST(okno.EditDODAVATEL->text(), "dodavatelPo");
    QCOMPARE(okno.cesta, m_soubory.path() + u'/');
    QCOMPARE(okno.soubor, soubor);
}

void TestZahlaviDodFak::slozkaVyberu()
{
    TQZ_F_STA06D &okno = VytvorSTA06D();
    QStringList slozky;
    okno.VolbaSouboru = [&](const QString &slozka) {
        slozky << slozka;
        return QString();
    };
    okno.Akce = AkceNew;
    QVERIFY(okno.Zobrazeni());
    okno.EditD_DOKLAD->setText(u"FA-9"_s);
    // VyberSouboru is called twice with only the registry value changed in between: empty leads to
    // the Documents folder, a stored path is offered as it is.
    okno.VyberSouboru();
    Registr::ZapisDoRegistru(m_soubory.path(), u"DodFakCesta"_s);
    okno.VyberSouboru();
    QCOMPARE(slozky, (QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                  m_soubory.path()}));
    // A choice left without a file changes nothing.
    QCOMPARE(okno.EditD_DOKLAD->text(), u"FA-9"_s);
    QVERIFY(okno.cesta.isEmpty());
    QVERIFY(okno.soubor.isEmpty());
    // The number of a stored invoice is fixed: F1 offers no file.
    okno.Rec_dodfak_ex = ulozena();
    // The record has to be in place before Zobrazeni, which loads the fields from it.
    okno.Akce = AkceUpdate;
    QVERIFY(okno.Zobrazeni());
    QTest::keyRelease(okno.EditD_DOKLAD, Qt::Key_F1);
    QCOMPARE(slozky.size(), 2);
    QCOMPARE(okno.EditD_DOKLAD->text(), u"FA-1"_s);
}

void TestZahlaviDodFak::novaFakturaSeSouborem()
{
    const QString cesta = m_soubory.filePath(u"FA2023-001.csv"_s);
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Doklad;Kod;Nazev;MJ;Mnozstvi;Cena\n123;ABC;\x8arob;ks;10;2,50\n");
    f.close();
    VytvorSTA06D().VolbaSouboru = [cesta](const QString &) { return cesta; };
    TRec_DodFak hlavicka;
    // An old number in the header must not appear in a new invoice; the second entry of stav is
    // therefore expected empty.
    hlavicka.cisfa = u"staré"_s;
    VolaniZahlaviDodFak volani{AkceNew, hlavicka};
    QStringList stav;
    ScriptedMessages zpravy;
    const VysledekZahlavi vysledek = zahlavi(volani, [&](TQZ_F_STA06D &d) {
        // The state is noted before the fields are changed and compared after the call, because a
        // failed QCOMPARE inside the lambda would leave only the lambda. The date becomes the word
        // today so that the expected list stays fixed.
        stav << d.windowTitle() << d.EditD_DOKLAD->text() << d.EditOBDOBI->text()
             << (d.EditDAT_POH->date() == QDate::currentDate() ? u"today"_s : d.EditDAT_POH->text())
             << (d.CheckNADPIS->isChecked() ? u"heading"_s : u"no heading"_s);
        QTest::keyRelease(d.EditD_DOKLAD, Qt::Key_F1);
        d.EditPOHYB->setText(u"10"_s);
        d.CheckNADPIS->setChecked(false);
    });
    QVERIFY(vysledek.ulozeni.zobrazeno);
    QCOMPARE(vysledek.ulozeni.chyba, QString());
    QVERIFY(vysledek.ulozeno);
    QCOMPARE(stav, (QStringList{u"Dodavatelská farktura - nový doklad"_s, QString(), u"202612"_s, u"today"_s,
                                u"heading"_s}));
    QCOMPARE(hlavicka.cisfa, u"FA2023-001"_s);
    QCOMPARE(hlavicka.pohyb, 10);
    QCOMPARE(hlavicka.obdobi, 202612);
    QCOMPARE(hlavicka.stredisko, 1001);
    QCOMPARE(hlavicka.datum.date(), QDate::currentDate());
    QCOMPARE(volani.cesta, m_soubory.path() + u'/');
    QCOMPARE(volani.soubor, u"FA2023-001.csv"_s);
    QVERIFY(!volani.prvniRadekNadpis);
    // The window writes nothing itself.
    QCOMPARE(Sql::value(db(), u"select count(*) from dodfak"_s).toInt(), 1);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestZahlaviDodFak::opravaBezVolbySouboru()
{
    // A file chosen for an earlier invoice is not handed back with a correction.
    const QString cesta = m_soubory.filePath(u"FA-5.csv"_s);
    // FA-5.csv is not created by this test; the name and folder are enough for the window, and the
    // save still has to succeed.
    VytvorSTA06D().VolbaSouboru = [cesta](const QString &) { return cesta; };
    TRec_DodFak nova;
    VolaniZahlaviDodFak prvni{AkceNew, nova};
    // This call has to succeed, since it leaves a chosen file in the shared window for the
    // correction to forget.
    QVERIFY(zahlavi(prvni, [](TQZ_F_STA06D &d) {
                d.VyberSouboru();
                d.EditPOHYB->setText(u"10"_s);
            }).ulozeno);
    QCOMPARE(prvni.soubor, u"FA-5.csv"_s);

    TRec_DodFak hlavicka = ulozena();
    // The row in dodfak has zapsano 0, so the expected word posted can come only from the header
    // passed in.
    hlavicka.zapsano = true;
    VolaniZahlaviDodFak volani{AkceUpdate, hlavicka};
    QStringList stav;
    const VysledekZahlavi vysledek = zahlavi(volani, [&](TQZ_F_STA06D &d) {
        stav << d.windowTitle()
             << d.EditD_DOKLAD->text() + (d.EditD_DOKLAD->Cteni() ? u" read-only"_s : u""_s)
             << d.EditDODAVATEL->text() << d.EditPOHYB_N->text() << d.EditSTREDISKO_N->text()
             << (d.CheckZAPSANO->isChecked() ? u"posted"_s : u"not posted"_s);
        d.EditZAKAZKA->setText(u"500"_s);
    });
    QVERIFY(vysledek.ulozeno);
    QCOMPARE(stav, (QStringList{u"Dodavatelská farktura - oprava položky"_s, u"FA-1 read-only"_s,
                                u"Dodavatel s.r.o."_s, u"Příjem zboží"_s, u"Sklad hlavní"_s, u"posted"_s}));
    QCOMPARE(hlavicka.zakazka, 500);
    QCOMPARE(hlavicka.cisfa, u"FA-1"_s);
    QVERIFY(hlavicka.zapsano);
    QVERIFY(volani.cesta.isEmpty());
    QVERIFY(volani.soubor.isEmpty());
}

void TestZahlaviDodFak::novyPartner_data()
{
    QTest::addColumn<int>("ico");
    QTest::addColumn<int>("orgj");
    QTest::addColumn<QString>("chyba");
    // IČO 0 counts as missing even though ORGJ is filled; the second row repeats the key of the
    // partner from init.
    QTest::newRow("no IČO") << 0 << 1 << "Musí být uveden kód položky!";
    QTest::newRow("a partner of the register") << 12345678 << 1 << "Partner je už zaevidován";
}

// Triggers the partner action and expects a refusal in the status bar, without a message box and
// with partneri still at its one row.
void TestZahlaviDodFak::novyPartner()
{
    QFETCH(int, ico);
    QFETCH(int, orgj);
    TQZ_F_STA06D &okno = VytvorSTA06D();
    okno.Akce = AkceNew;
    QVERIFY(okno.Zobrazeni());
    okno.EditD_ICO->setAsInteger(ico);
    okno.EditD_ORGJ->setAsInteger(orgj);
    ScriptedMessages zpravy;
    okno.ANovyPart->trigger();
    QTEST(okno.StatusBar->TextChyba(), "chyba");
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(Sql::value(db(), u"select count(*) from partneri"_s).toInt(), 1);
}

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestZahlaviDodFak)
#include "tst_zahlavidodfak.moc"
