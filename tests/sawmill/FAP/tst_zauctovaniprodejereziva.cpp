/*
 * Books a document of one line and reads the outcome from three places: the texts of the messages,
 * the state of the window's document and the row counts of the tables. Before every data row, init
 * puts the stock and the invoice tables back, and pripravDoklad fills the window without opening a
 * dialog. The number and printing tests call the booking and print functions directly; the last
 * test goes through the window's own Uloz, with the same functions attached as collaborators.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/messages/Zpravy.h"
#include "sawmill/FAP/QZ_U_FAP20.h"
#include "sawmill/FAP/SawnSaleBookingFlow.h"
#include "sawmill/logic/SawnSaleLines.h"
#include "sawmill/logic/VypocetFaktury.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QTest>

using namespace Qt::StringLiterals;

// "Ulož" of the sawn-timber sale: the invoice-number question when the number
// was taken meanwhile (Yes raises it, No writes nothing), the message after
// booking, and what printing and the package list say before booking.

namespace zauctovaniprodejereziva
{
constexpr int Faktura = 2024001;

// Takes 4 of the 10 pieces that init puts in stock, with matching shares: 0.4 of 1.0 m³ and 800 of
// 2000. Centre, package, account, BOS, dimensions and cvyr equal those of the stock row; change
// them in both places. An empty MZSpresun makes a sale, "sss" a transfer.
void pripravDoklad(TQZ_F_FAP20 &okno, const QString &MZSpresun = {})
{
    SawnSaleItem r;
    r.druh = u"S"_s;
    r.stredisko = 5001;
    r.balik = 7;
    r.ucet_zasob = 1;
    r.drevina = 1;
    r.jakost = 2;
    r.BOS = u"S"_s;
    r.rozmtlo = 25;
    r.rozmsir = 100;
    r.rozmdel = 4;
    r.kusy = 4;
    r.kubiky = 0.4;
    r.cvyr = r.cvyrPuv = u"1101010250"_s;
    r.kc_nakup = r.KC_Puv = castka("800");
    r.cena = castka("5000");
    r.DPH = 21;
    SawnSaleDocument &d = okno.doklad();
    // Replaces the whole document first, so no field keeps an earlier value. The reference stays
    // good, since the object itself is only assigned to.
    d = SawnSaleDocument();
    d.MZSpresun = MZSpresun;
    d.MD_Polozky = {r};
    d.vol_Stav = FakturaZadana;
    d.VetaHlavicka.dodlist = 1;
    d.VetaHlavicka.cisfa = Faktura;
    d.VetaHlavicka.pohyb = 51;
    d.VetaHlavicka.cena_s_dph = true;
    d.VetaHlavicka.dat_vys = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    // The rows are built before the totals are computed, and both need the header and line fields
    // set above.
    SestavRadky(d);
    VypocetFaktury(d).proved(QString());
    // Same VAT rate as the line carries.
    okno.DphZakl = 21;
}

// A table name cannot be bound as a parameter, so it is joined into the statement; pass only
// literals.
int pocet(const char *tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + QLatin1String(tabulka)).toInt();
}
} // namespace zauctovaniprodejereziva

class TestZauctovaniProdejeReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cisloFaktury_data();
    void cisloFaktury();
    void predUlozenim_data();
    void predUlozenim();
    void akcePoZauctovani_data();
    void akcePoZauctovani();

private:
    TestDatabase m_database;
};

void TestZauctovaniProdejeReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // Holds the code the test line carries, with the same VAT rate of 21.
    radek("cenik", u"cvyr, nvyr, dph, mj"_s, {u"1101010250"_s, u"Prkno smrk"_s, 21.0, u"m3"_s});
}

// Qt Test runs this before each data row, not just each test function. A booking writes movements
// and invoice rows, so without the clearing the counts of one row would depend on those before it.
void TestZauctovaniProdejeReziva::init()
{
    for (const char *tabulka : {"rsklad", "rpohyby", "faktury", "faktzahlavi", "faktpolozky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    radek("rsklad", u"stredisko, balik, ucet_zasob, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, kc_nakup"_s,
          {5001, 7, 1, u"S"_s, 25.0, 100.0, 4.0, 10.0, 1.0, u"1101010250"_s, u"2000"_s});
    // Set to the number the prepared document carries, so both start from 2024001 every time.
    parametr(u"CISFA"_s, QString::number(zauctovaniprodejereziva::Faktura));
}

void TestZauctovaniProdejeReziva::cisloFaktury_data()
{
    QTest::addColumn<bool>("obsazeno");
    // Button and state travel as int; the button is cast back where it is queued, the state is
    // cast to int where it is compared.
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<QStringList>("ocekavane");
    QTest::addColumn<int>("cisfa");
    QTest::addColumn<int>("pohybu");
    QTest::addColumn<int>("stav");

    QTest::newRow("free number: booked with its message")
        << false << int(QMessageBox::Ok) << QStringList{u"Doklad byl zaúčtován!\n\nČíslo dokladu: 2024001"_s}
        << 2024001 << 1 << int(FakturaZauctovana);
    QTest::newRow("number taken, Yes: booked under the next one")
        << true << int(QMessageBox::Yes)
        << QStringList{u"Původní číslo faktury (2024001) je mezitím obsazeno. Zvýšit na 2024002 ?"_s,
                       u"Doklad byl zaúčtován!\n\nČíslo dokladu: 2024002"_s}
        << 2024002 << 1 << int(FakturaZauctovana);
    // The refusal leaves everything as it was: number 2024001, no movement and the state before
    // booking. The code ERR4681 is replaced by its full text before comparing.
    QTest::newRow("number taken, No: ERR4681, nothing written")
        << true << int(QMessageBox::No)
        << QStringList{u"Původní číslo faktury (2024001) je mezitím obsazeno. Zvýšit na 2024002 ?"_s, u"ERR4681"_s}
        << 2024001 << 0 << int(FakturaZadana);
}

void TestZauctovaniProdejeReziva::cisloFaktury()
{
    using namespace zauctovaniprodejereziva;
    QFETCH(bool, obsazeno);
    QFETCH(int, odpoved);
    // Another invoice row with the document's number is what makes it taken.
    if (obsazeno)
        radek("faktury", u"dodlist, cisfa, druh"_s, {1, Faktura, QString()});
    TQZ_F_FAP20 okno(nullptr);
    pripravDoklad(okno);
    ScriptedMessages zpravy;
    // Answers are used in order: this one goes to the first box, the question if the number is
    // taken, and the Ok below to the message that follows it.
    zpravy.answer(static_cast<QMessageBox::StandardButton>(odpoved));
    zpravy.answer(QMessageBox::Ok);

    ZauctovaniProdejeReziva(okno);

    // Not const, because the error codes in it are rewritten below.
    QFETCH(QStringList, ocekavane);
    QStringList texty;
    for (const ZpravaOkna &z : zpravy.shown())
        texty << z.text;
    // An error box is known by the texts of its code.
    for (QString &text : ocekavane)
        if (text.startsWith(u"ERR"_s))
            text = TextChyboveZpravy(text);
    QCOMPARE(texty, ocekavane);
    QTEST(okno.doklad().VetaHlavicka.cisfa, "cisfa");
    QTEST(pocet("rpohyby"), "pohybu");
    QTEST(int(okno.doklad().vol_Stav), "stav");
    // Each booked header must have its one row in faktury, besides the row inserted above. A free
    // number gives 0 + 1, Yes gives 1 + 1 and No gives 1 + 0.
    QCOMPARE(pocet("faktury"), (obsazeno ? 1 : 0) + pocet("faktzahlavi"));
}

void TestZauctovaniProdejeReziva::predUlozenim_data()
{
    QTest::addColumn<QString>("MZSpresun");
    QTest::addColumn<bool>("tisk");
    QTest::addColumn<QString>("zprava");
    // The wording follows the kind of document: "sss" speaks of the issue slip, a sale of the
    // delivery note. The flag picks which of the two functions is called.
    QTest::newRow("transfer slip") << u"sss"_s << true << u"Před tiskem výdejky musí být doklad uložen"_s;
    QTest::newRow("package list") << QString() << false << u"Před tiskem dodacího listu musí být doklad uložen"_s;
}

void TestZauctovaniProdejeReziva::predUlozenim()
{
    QFETCH(QString, MZSpresun);
    QFETCH(bool, tisk);
    TQZ_F_FAP20 okno(nullptr);
    zauctovaniprodejereziva::pripravDoklad(okno, MZSpresun);
    ScriptedMessages zpravy;
    if (tisk)
        TiskProdejeReziva(okno);
    else
        OpisDodacihoListuReziva(okno);
    // Exactly one message and an unchanged state: the request must stop at the warning and not
    // book the document on its own.
    QCOMPARE(zpravy.shown().size(), 1);
    QTEST(zpravy.shown().at(0).text, "zprava");
    QCOMPARE(okno.doklad().vol_Stav, FakturaZadana);
}

void TestZauctovaniProdejeReziva::akcePoZauctovani_data()
{
    QTest::addColumn<QString>("MZSpresun");
    // Here the flag is the expected state of the print action after booking, not a choice of
    // function.
    QTest::addColumn<bool>("tisk");
    // A booked transfer has no slip to print until the slip is registered.
    QTest::newRow("sale: the invoice prints") << QString() << true;
    QTest::newRow("transfer: no slip yet") << u"sss"_s << false;
}

void TestZauctovaniProdejeReziva::akcePoZauctovani()
{
    QFETCH(QString, MZSpresun);
    TQZ_F_FAP20 okno(nullptr);
    // Uloz reaches the booking through these hooks, so the real functions are attached before it
    // is called.
    okno.collaborators.zauctovani = ZauctovaniProdejeReziva;
    okno.collaborators.tisk = TiskProdejeReziva;
    okno.collaborators.opisDodacihoListu = OpisDodacihoListuReziva;
    zauctovaniprodejereziva::pripravDoklad(okno, MZSpresun);
    // No answer is queued: init has emptied faktury, so the number is free and no question about
    // it arises.
    ScriptedMessages zpravy;

    okno.Uloz();

    QCOMPARE(okno.doklad().vol_Stav, FakturaZauctovana);
    // A booked document must not be saved a second time, while the package list stays available
    // for a sale and a transfer alike.
    QVERIFY(!okno.AUloz->isEnabled());
    QTEST(okno.ATisk->isEnabled(), "tisk");
    QVERIFY(okno.AOpisDodlist->isEnabled());
}

QTEST_MAIN(TestZauctovaniProdejeReziva)
#include "tst_zauctovaniprodejereziva.moc"
