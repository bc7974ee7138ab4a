#include "tests/support/TestConnection.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "invoicing/FAK/QZ_U_FAK06.h"
#include "invoicing/FAK/QZ_U_FAK21.h"
#include "invoicing/logic/InvoiceBooking.h"
#include "invoicing/logic/RozpracovanaFaktura.h"
#include "output/ReportDocument.h"
#include "output/ReportPageFile.h"
#include "output/ReportPainter.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/frame/output/PdfText.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// A new database as the program creates it issues, books and prints an
// ordinary VAT invoice once the firm has entered its own data (name,
// address, IČO, DIČ, a bank): the movement the header proposes, the VAT
// rate, the unit, the centre and the stock account all come from the rows
// the database starts with, and no code list is changed.
class TestPrvniFaktura : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newDatabaseInvoicesWithItsOwnRows();

private:
    TestDatabase m_database;
};

namespace
{
constexpr int Odberatel = 27082440;
const QString Zbozi = u"DESKA"_s;


void parametr(const QString &kod, int poradi, const QString &hodnota)
{
    Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values (?, ?, ?)"_s, {kod, poradi, hodnota});
}

// The session as the log-in sets it for the first administrator.
void prihlasSpravce()
{
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = HodnotaParametru(u"OBDOBI"_s);
    Relace().AktualniStredisko =
        Sql::value(db(), u"select stredisko from cis12 where kod = 'spravce'"_s).toInt();
}

// Ten boards received at 100,00 under the receipt movement the database starts with.
void prijemZbozi(int ucetZasob)
{
    TSkladPrijemRadek radek;
    radek.PORADI = 1;
    radek.CVYR = Zbozi;
    radek.UCET_ZASOB = ucetZasob;
    radek.NVYR = u"Deska smrková"_s;
    radek.MNOZ = 10;
    radek.MJ = u"ks"_s;
    radek.CENA = Money::fromWhole(100);
    radek.CENA_CELK = Money::fromWhole(1000);
    TRec_DodFak hlavicka;
    hlavicka.pohyb = 1;
    hlavicka.stredisko = Relace().AktualniStredisko;
    hlavicka.obdobi = Relace().AktualniObdobi.toInt();
    hlavicka.datum = QDateTime(QDate::currentDate(), QTime(0, 0));
    hlavicka.doklad = 1;
    Transakce transakce(db());
    postStockDocument({radek}, hlavicka, u"doklad"_s, NactiParametryNaskladneni());
    transakce.commit();
}
} // namespace

void TestPrvniFaktura::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect(u"spravce"_s);
    prihlasSpravce();
    NactiTiskoveSablony();
}

void TestPrvniFaktura::newDatabaseInvoicesWithItsOwnRows()
{
    ScriptedMessages zpravy;
    QCOMPARE(Relace().AktualniStredisko, 1);

    // What the first log-in asks the administrator for: the firm and its bank.
    Sql::exec(db(), u"insert into cis07 (kod, obsah, banka, pred, ucet) values ('KB', 'Komerční banka', "
                    "'0100', '19', '123456789')"_s);
    parametr(u"ICO"_s, 2, u"12345678"_s);
    parametr(u"DRC"_s, 3, u"CZ12345678"_s);
    parametr(u"NAZEV1"_s, 4, u"Pila Javorník s.r.o."_s);
    parametr(u"ULICE"_s, 6, u"Lesní 12"_s);
    parametr(u"PSC"_s, 7, u"79070"_s);
    parametr(u"MESTO"_s, 8, u"Javorník"_s);
    parametr(u"BANKA"_s, 17, u"KB"_s);

    // What the clerk enters: a customer and a price-list item, in a unit and
    // at a rate of the lists the database starts with; then goods received.
    const int ucetZasob = HodnotaParametru(u"UCET_ZASOB"_s).toInt();
    QVERIFY(ucetZasob != 0);
    Sql::exec(db(), u"insert into partneri (ico, orgj, drc, nazev1, ulice, psc, mesto) "
                    "values (?, 0, 'CZ27082440', 'Stavby Novák a.s.', 'Polní 3', '53002', 'Pardubice')"_s,
              {Odberatel});
    Sql::exec(db(), u"insert into cenik (cvyr, nvyr, skupina, druh, mj, dph, kc_prodej) "
                    "values (?, 'Deska smrková', 'V', 'S', 'ks', 21, 150)"_s,
              {Zbozi});
    prijemZbozi(ucetZasob);

    // The header of a new invoice as the entry window shows it: the movement
    // proposed is saved as it is.
    RozpracovanaFaktura faktura;
    faktura.zacni(u"FAKTURA"_s, 0);
    TQZ_F_FAK21 zahlavi(nullptr);
    zahlavi.Nastav({AkceNew, u"FAKTURA"_s, faktura.vol_Stav, faktura.VetaHlavicka, faktura.MemoryData});
    zahlavi.show();
    zahlavi.OdchodPohyb();
    zahlavi.EditP_ICO->setText(QString::number(Odberatel));
    zahlavi.OdchodIco();
    QVERIFY2(zahlavi.Uloz(), qPrintable(zahlavi.StatusBar->TextChyba()));
    faktura.vol_Stav = zahlavi.vol_stav;
    const TFakturaHlavicka &h = faktura.VetaHlavicka;
    QCOMPARE(h.pohyb_n, u"Prodej na fakturu"_s);
    QVERIFY(h.cena_s_dph);
    QCOMPARE(h.d_nazev1, u"Pila Javorník s.r.o."_s);
    QCOMPARE(h.d_ucet, u"123456789"_s);
    QCOMPARE(h.stredisko, 1);

    // Two boards at 150,00 and 21 %: 300,00 + 63,00.
    TFakturaDetail radek;
    radek.Init();
    radek.druh = u"S"_s;
    radek.cvyr = Zbozi;
    radek.nvyr = u"Deska smrková"_s;
    radek.mj = u"ks"_s;
    radek.dph = 21;
    radek.mnoz = 2;
    radek.cena = Money::fromWhole(150);
    radek.cena_celk = Money::fromWhole(300);
    radek.ucet_zasob = ucetZasob;
    faktura.ulozRadek(radek, AkceNew);
    faktura.prepocitej();
    QVERIFY(faktura.vypocetPlatny());
    const BookingResult zauctovano = bookInvoice(faktura.kZauctovani(RezimVyroby{}, QString()));
    QVERIFY(!zauctovano.cisloObsazeno);
    faktura.oznacZauctovanou();

    QSqlQuery r =
        Sql::exec(db(), u"select cisfa, pohyb, kc2, dph2, kc_dph2, kc_celkem from faktury where dodlist = ?"_s,
                  {zauctovano.dodlist});
    QVERIFY(r.next());
    QCOMPARE(r.value(0).toInt(), h.cisfa);
    QCOMPARE(r.value(1).toInt(), h.pohyb);
    QCOMPARE(Money::fromSql(r.value(2)), Money::fromWhole(300));
    QCOMPARE(r.value(3).toDouble(), 21.0);
    QCOMPARE(Money::fromSql(r.value(4)), Money::fromWhole(63));
    QCOMPARE(Money::fromSql(r.value(5)), Money::fromWhole(363));
    // The goods left the card at its average price.
    QCOMPARE(Sql::value(db(), u"select mnoz from sklad where cvyr = ? and stredisko = 1"_s, {Zbozi}).toDouble(), 8.0);

    // Printed: the invoice image names the firm, its bank, the customer and the total.
    QVERIFY(PreviewTexts::closingPreviews([&] { VytvorFAK06().OpisDBSpust(zauctovano.dodlist); }));
    const QStringList texty = PreviewTexts::reportTexts(FormularFaktury);
    const QString chybi = PreviewTexts::missingText(
        texty, {u"Faktura - daňový doklad č: %1"_s.arg(h.cisfa), u"Pila Javorník s.r.o."_s,
                u"Stavby Novák a.s."_s, u"Deska smrková"_s, u"363,00"_s});
    QVERIFY2(chybi.isEmpty(), qPrintable(chybi + u"\n"_s + texty.join(u'\n')));
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));

    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir slozka;
    const QString pdf = slozka.filePath(u"faktura.pdf"_s);
    writeReportPdf(ReportDocument::load(pageFilePath(FormularFaktury)), pdf);
    const QString text = PdfText::of(pdf);
    QVERIFY2(text.contains(u"Faktura - daňový doklad č: %1"_s.arg(h.cisfa)), qPrintable(text));
    QVERIFY2(text.contains(u"123456789"_s), qPrintable(text));
}

QTEST_MAIN(TestPrvniFaktura)
#include "tst_prvnifaktura.moc"
