/*
 * Checks the modal pick list together with the functions behind it: start row, title, height and
 * search by code. seznam() makes a table whose cell texts name their own row and column, so a
 * wrong row or field shows up in the compared value. A window test first hands naModalnimOkne() a
 * lambda and then calls VyberZeSeznamu(), which returns once the window has closed, so the lambda
 * has to do the closing. What it sees is kept in local variables and compared afterwards. Rows
 * count from 1, and 0 means nothing was picked.
 */
#include "core/VelorError.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/pickers/PrijmovyDoklad.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "tests/frame/pickers/ModalniOkno.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The pick list: what it shows, which row it returns and when it lets the
// user leave.
class TestVyberZeSeznamu : public QObject
{
    Q_OBJECT
private slots:
    void pocatecniRadek_data();
    void pocatecniRadek();
    void titulek_data();
    void titulek();
    void vyskaVRadcich_data();
    void vyskaVRadcich();
    void radekSKodem_data();
    void radekSKodem();

    void enterVraciRadekANastaviTabulku();
    void startRadek_data();
    void startRadek();
    void escVraciNulu();
    void bezZruseniJenVyberem();
    void prazdnySeznamLzeOpustit();
    void jenProhlizeni();
    void sloupcePodlePoli();
    void nastaveniNaKod();
    void dokladJenProPolozkyZakazky();

    void prijmovyDoklad_data();
    void prijmovyDoklad();
    void dokladSCestouOdmitnut();

private:
    static SeznamKVyberu seznam(int pocetRadku, int pocetPoli = 3);
};

// Builds rows 1 to pocetRadku with the code K1, K2 and so on in the first field and texts such as
// r2p1 in the others. pocetPoli must not exceed the number of names in NazvyPoliSeznamu(), because
// at(i) is not allowed past its end. With pocetRadku 0 the table has fields but no rows.
SeznamKVyberu TestVyberZeSeznamu::seznam(int pocetRadku, int pocetPoli)
{
    SeznamKVyberu tabulka;
    std::vector<PoleSeznamu> pole;
    // Field i is titled Pole i and gets the width 50 + 10 * i, so three fields measure 50, 60 and
    // 70; sloupcePodlePoli() relies on these numbers.
    for (int i = 0; i < pocetPoli; ++i)
        pole.push_back(
            {NazvyPoliSeznamu().at(i), QStringLiteral("Pole %1").arg(i), 50 + 10 * i, 10, Qt::AlignLeft});
    tabulka.nastavPole(pole);
    for (int radek = 1; radek <= pocetRadku; ++radek) {
        QStringList hodnoty;
        for (int i = 0; i < pocetPoli; ++i)
            hodnoty << (i == 0 ? QStringLiteral("K%1").arg(radek)
                               : QStringLiteral("r%1p%2").arg(radek).arg(i));
        tabulka.pridejRadek(hodnoty);
    }
    return tabulka;
}

// The requested start is brought into the range 1 to pocet: -2 and 0 become 1, and 9 of 5 becomes
// 5. An empty list has no such range and yields 0.
void TestVyberZeSeznamu::pocatecniRadek_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<int>("radek");
    QTest::newRow("start row 3") << 3 << 5 << 3;
    QTest::newRow("zero opens on the first") << 0 << 5 << 1;
    QTest::newRow("negative opens on the first") << -2 << 5 << 1;
    QTest::newRow("beyond the list stays on the last") << 9 << 5 << 5;
    QTest::newRow("empty list has no row") << 1 << 0 << 0;
}

void TestVyberZeSeznamu::pocatecniRadek()
{
    QFETCH(int, start);
    QFETCH(int, pocet);
    QFETCH(int, radek);
    QCOMPARE(PocatecniRadek(start, pocet), radek);
}

void TestVyberZeSeznamu::titulek_data()
{
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("jenProhlizeni");
    QTest::newRow("viewing only") << QStringLiteral("#1Doklady") << QStringLiteral("Doklady") << true;
    QTest::newRow("plain title") << QStringLiteral("Vyberte sklad") << QStringLiteral("Vyberte sklad")
                                 << false;
    // The mark counts at the very start alone; further on it is ordinary text and stays in the
    // caption.
    QTest::newRow("#1 inside the title")
        << QStringLiteral("Doklady #1") << QStringLiteral("Doklady #1") << false;
    QTest::newRow("#2 is no mode") << QStringLiteral("#2Doklady") << QStringLiteral("#2Doklady") << false;
}

void TestVyberZeSeznamu::titulek()
{
    QFETCH(QString, titulek);
    QFETCH(QString, caption);
    QFETCH(bool, jenProhlizeni);
    const TitulekSeznamu rozebrany = RozeberTitulek(titulek);
    QCOMPARE(rozebrany.text, caption);
    QCOMPARE(rozebrany.jenProhlizeni, jenProhlizeni);
}

// The expected heights follow the row count plus 9 with a ceiling of 19: 3 gives 12, 10 gives
// exactly 19, and 11 and 200 are held there.
void TestVyberZeSeznamu::vyskaVRadcich_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<int>("radky");
    QTest::newRow("3 rows") << 3 << 12;
    QTest::newRow("10 rows") << 10 << 19;
    QTest::newRow("11 rows") << 11 << 19;
    QTest::newRow("200 rows") << 200 << 19;
}

void TestVyberZeSeznamu::vyskaVRadcich()
{
    QFETCH(int, pocet);
    QFETCH(int, radky);
    QCOMPARE(VyskaSeznamuVRadcich(pocet), radky);
}

// The searched list holds K1 to K4. A match takes the whole code in the same case; a miss gives 0,
// which cannot be mistaken for a row.
void TestVyberZeSeznamu::radekSKodem_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("radek");
    QTest::newRow("exact code") << QStringLiteral("K3") << 3;
    QTest::newRow("other case") << QStringLiteral("k3") << 0;
    QTest::newRow("start of a code") << QStringLiteral("K") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestVyberZeSeznamu::radekSKodem()
{
    QFETCH(QString, kod);
    QFETCH(int, radek);
    QCOMPARE(RadekSKodem(seznam(4), kod), radek);
}

// The window opens on row 2, Down moves to 3 and Return takes it. The choice reaches the caller
// twice, as the returned number and as the current row of the table, from which the fields can
// then be read by name.
void TestVyberZeSeznamu::enterVraciRadekANastaviTabulku()
{
    SeznamKVyberu tabulka = seznam(5);
    naModalnimOkne<TQZ_F_SYS20>([](TQZ_F_SYS20 &okno) {
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Down);
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
    });
    QCOMPARE(VyberZeSeznamu(QStringLiteral("QZ_F_TEST"), tabulka, 2, QStringLiteral("Výběr"), true, false),
             3);
    QCOMPARE(tabulka.aktualniRadek(), 3);
    QCOMPARE(tabulka.aktualni(QStringLiteral("kod")), QStringLiteral("K3"));
}

void TestVyberZeSeznamu::startRadek_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("radek");
    QTest::newRow("third row") << 3 << 3;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -1 << 1;
}

void TestVyberZeSeznamu::startRadek()
{
    QFETCH(int, start);
    QFETCH(int, radek);
    SeznamKVyberu tabulka = seznam(5);
    // -1 is no row, so the comparison below fails if the lambda did not run.
    int otevreno = -1;
    naModalnimOkne<TQZ_F_SYS20>([&otevreno](TQZ_F_SYS20 &okno) {
        otevreno = okno.aktualniRadek();
        QTest::keyClick(&okno, Qt::Key_F2);
    });
    QCOMPARE(VyberZeSeznamu(QStringLiteral("QZ_F_TEST"), tabulka, start, QString(), true, false), radek);
    QCOMPARE(otevreno, radek);
}

// Leaving by Esc must give 0 and not the row the cursor stands on.
void TestVyberZeSeznamu::escVraciNulu()
{
    SeznamKVyberu tabulka = seznam(5);
    tabulka.nastavAktualniRadek(2);
    naModalnimOkne<TQZ_F_SYS20>([](TQZ_F_SYS20 &okno) {
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Down);
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Escape);
    });
    QCOMPARE(VyberZeSeznamu(QStringLiteral("QZ_F_TEST"), tabulka, 1, QString(), true, false), 0);
    QCOMPARE(tabulka.aktualniRadek(), 2);
}

// With the fifth argument false, a filled list is left by taking a row: the cancel button is
// disabled, and neither Esc nor close() hides the window.
void TestVyberZeSeznamu::bezZruseniJenVyberem()
{
    SeznamKVyberu tabulka = seznam(4);
    // The three flags start with the value that would fail the checks, so a lambda that did not
    // run cannot pass.
    bool otevrenoPoEsc = false;
    bool otevrenoPoZavreni = false;
    bool prerusitPovoleno = true;
    naModalnimOkne<TQZ_F_SYS20>([&](TQZ_F_SYS20 &okno) {
        prerusitPovoleno = okno.BtnPrerusit->isEnabled();
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Escape);
        otevrenoPoEsc = okno.isVisible();
        okno.close();
        otevrenoPoZavreni = okno.isVisible();
        okno.BtnPrevzit->click();
    });
    QCOMPARE(VyberZeSeznamu(QStringLiteral("QZ_F_TEST"), tabulka, 4, QString(), false, false), 4);
    QVERIFY(!prerusitPovoleno);
    QVERIFY(otevrenoPoEsc);
    QVERIFY(otevrenoPoZavreni);
}

// An empty list has nothing to pick, so the ban on cancelling must not hold the user in: close()
// has to work even though the fifth argument is false.
void TestVyberZeSeznamu::prazdnySeznamLzeOpustit()
{
    SeznamKVyberu tabulka = seznam(0);
    QString chyba;
    bool prevzitPovoleno = true;
    naModalnimOkne<TQZ_F_SYS20>([&](TQZ_F_SYS20 &okno) {
        chyba = okno.StatusBar->TextChyba();
        prevzitPovoleno = okno.BtnPrevzit->isEnabled();
        QTest::keyClick(&okno, Qt::Key_F2);
        okno.close();
    });
    QCOMPARE(VyberZeSeznamu(QStringLiteral("QZ_F_TEST"), tabulka, 1, QString(), false, false), 0);
    QCOMPARE(chyba, QStringLiteral("Seznam je prázdný"));
    QVERIFY(!prevzitPovoleno);
}

// Under a title starting with #1 the take button is hidden and the cancel button reads Konec.
// Enter and a double-click on the current row, which is row 2, must not return it.
void TestVyberZeSeznamu::jenProhlizeni()
{
    SeznamKVyberu tabulka = seznam(3);
    QString caption;
    QString konec;
    bool prevzitVidet = true;
    naModalnimOkne<TQZ_F_SYS20>([&](TQZ_F_SYS20 &okno) {
        caption = okno.windowTitle();
        konec = okno.BtnPrerusit->text();
        prevzitVidet = okno.BtnPrevzit->isVisible();
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
        QTest::mouseDClick(okno.DBGridSeznam->viewport(), Qt::LeftButton, {},
                           okno.DBGridSeznam->visualRect(okno.DBGridSeznam->currentIndex()).center());
        // Enter or the double-click may have closed the window already; the button ends one that
        // is still open, and the awaited result is 0 either way.
        if (okno.isVisible())
            okno.BtnPrerusit->click();
    });
    QCOMPARE(
        VyberZeSeznamu(QStringLiteral("QZ_F_TEST"), tabulka, 2, QStringLiteral("#1Doklady"), true, false), 0);
    QCOMPARE(caption, QStringLiteral("Doklady"));
    QCOMPARE(konec, QStringLiteral("Konec"));
    QVERIFY(!prevzitVidet);
}

// The grid has ten columns even for a table of three fields; those past the fields must be hidden.
void TestVyberZeSeznamu::sloupcePodlePoli()
{
    SeznamKVyberu tabulka = seznam(2, 3);
    QList<bool> skryte;
    QList<int> sirky;
    QStringList titulky;
    QString treti;
    bool vyplneno = false;
    naModalnimOkne<TQZ_F_SYS20>([&](TQZ_F_SYS20 &okno) {
        for (int sloupec = 0; sloupec < 10; ++sloupec)
            skryte << okno.DBGridSeznam->isColumnHidden(sloupec);
        // vlastniSirka() is asked for the width taken from the field, since the shown width of the
        // last column is stretched beyond 70.
        for (int sloupec = 0; sloupec < 3; ++sloupec) {
            sirky << okno.DBGridSeznam->vlastniSirka(sloupec);
            titulky << okno.DBGridSeznam->model()->headerData(sloupec, Qt::Horizontal).toString();
        }
        // The last column takes the width the others leave.
        vyplneno =
            okno.DBGridSeznam->horizontalHeader()->length() == okno.DBGridSeznam->viewport()->width() &&
            okno.DBGridSeznam->columnWidth(2) > 70;
        treti = okno.DBGridSeznam->model()->index(1, 2).data().toString();
        okno.BtnPrerusit->click();
    });
    VyberZeSeznamu(QStringLiteral("QZ_F_TEST"), tabulka, 1, QString(), true, false);
    QCOMPARE(skryte, (QList<bool>{false, false, false, true, true, true, true, true, true, true}));
    QCOMPARE(sirky, (QList<int>{50, 60, 70}));
    QVERIFY(vyplneno);
    QCOMPARE(titulky,
             (QStringList{QStringLiteral("Pole 0"), QStringLiteral("Pole 1"), QStringLiteral("Pole 2")}));
    QCOMPARE(treti, QStringLiteral("r2p2"));
}

// With the last argument true the window has a field for jumping to a code. It opens showing the
// code of the start row, K5; entering K11 moves to row 11.
void TestVyberZeSeznamu::nastaveniNaKod()
{
    SeznamKVyberu tabulka = seznam(12);
    QString ukazany;
    int poKodu = 0;
    int poNeznamem = 0;
    naModalnimOkne<TQZ_F_SYS20>([&](TQZ_F_SYS20 &okno) {
        ukazany = okno.E_Nastav->text();
        okno.E_Nastav->setText(QStringLiteral("K11"));
        QTest::keyClick(okno.E_Nastav, Qt::Key_Return);
        poKodu = okno.aktualniRadek();
        // The list ends at K12, so K99 is not found and the cursor must stay on row 11 instead of
        // jumping elsewhere.
        okno.E_Nastav->setText(QStringLiteral("K99"));
        QTest::keyClick(okno.E_Nastav, Qt::Key_Return);
        poNeznamem = okno.aktualniRadek();
        okno.BtnPrerusit->click();
    });
    VyberZeSeznamu(QStringLiteral("QZ_F_TEST"), tabulka, 5, QString(), true, true);
    QCOMPARE(ukazany, QStringLiteral("K5"));
    QCOMPARE(poKodu, 11);
    QCOMPARE(poNeznamem, 11);
}

// Whether Act_PrijmovyDoklad is offered depends on the name of the calling window in the first
// argument; the table is the same in both rounds.
void TestVyberZeSeznamu::dokladJenProPolozkyZakazky()
{
    for (const auto &[volajici, nabidnuto] :
         {std::pair{QStringLiteral("QZ_F_ZAK02D"), true}, std::pair{QStringLiteral("QZ_F_FAK20D"), false}}) {
        SeznamKVyberu tabulka = seznam(2);
        bool videt = !nabidnuto;
        naModalnimOkne<TQZ_F_SYS20>([&videt](TQZ_F_SYS20 &okno) {
            videt = okno.Act_PrijmovyDoklad->isVisible() && okno.Act_PrijmovyDoklad->isEnabled();
            okno.BtnPrerusit->click();
        });
        VyberZeSeznamu(volajici, tabulka, 1, QString(), true, false);
        QCOMPARE(videt, nabidnuto);
    }
}

// A row ends in a path to open, in a warning, or in neither when it names no document. A missing
// folder is reported as such, before the file in it is looked for.
void TestVyberZeSeznamu::prijmovyDoklad_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("slozka"); // "<dir>" stands for an existing folder
    QTest::addColumn<bool>("otevrit");
    QTest::addColumn<QString>("upozorneni");
    QTest::newRow("no document in the row") << QString() << QStringLiteral("<dir>") << false << QString();
    QTest::newRow("no folder parameter")
        << QStringLiteral("FP1") << QString() << false
        << QStringLiteral("V uživatelských parametrech chybí adresář pro umístění faktur (přijatých).");
    QTest::newRow("folder missing") << QStringLiteral("FP1") << QStringLiteral("<dir>/chybi") << false
                                    << QStringLiteral("Adresář pro umístění faktur (přijatých) zadaný v "
                                                      "uživatelských patametrech neexistuje.\n\n<dir>/chybi");
    QTest::newRow("file missing") << QStringLiteral("FP9") << QStringLiteral("<dir>") << false
                                  << QStringLiteral("Uvedený soubor '<dir>/FP9.pdf' neexistuje.");
    QTest::newRow("file found") << QStringLiteral("FP1") << QStringLiteral("<dir>") << true << QString();
}

void TestVyberZeSeznamu::prijmovyDoklad()
{
    QFETCH(QString, nazev);
    QFETCH(QString, slozka);
    QFETCH(bool, otevrit);
    QFETCH(QString, upozorneni);
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("FP1.pdf")));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    slozka.replace(QStringLiteral("<dir>/"), dir.path() + u'/').replace(QStringLiteral("<dir>"), dir.path());
    // The warning about the file shows its path with native separators, while the one about the
    // folder repeats the text as given, so the two placeholders are expanded differently.
    upozorneni.replace(QStringLiteral("<dir>/chybi"), dir.path() + QStringLiteral("/chybi"))
        .replace(QStringLiteral("<dir>/FP9.pdf"),
                 QDir::toNativeSeparators(dir.filePath(QStringLiteral("FP9.pdf"))));
    const PrijmovyDokladRadku doklad = NajdiPrijmovyDoklad(nazev, slozka);
    QCOMPARE(doklad.upozorneni, upozorneni);
    QCOMPARE(doklad.soubor,
             otevrit ? QDir::toNativeSeparators(dir.filePath(QStringLiteral("FP1.pdf"))) : QString());
}

// A document name that leads out of the folder is refused by an exception, not by a warning text
// as for a missing file.
void TestVyberZeSeznamu::dokladSCestouOdmitnut()
{
    QTemporaryDir dir;
    QVERIFY_THROWS_EXCEPTION(VelorError, NajdiPrijmovyDoklad(QStringLiteral("../jinde"), dir.path()));
}

QTEST_MAIN(TestVyberZeSeznamu)
#include "tst_vyberzeseznamu.moc"
