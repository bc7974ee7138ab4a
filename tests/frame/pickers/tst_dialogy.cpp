/*
 * Drives three modal prompts from inside their own event loop and checks what the caller gets
 * back. A test first hands naModalnimOkne a lambda, then makes the call that opens the window; the
 * lambda works on the open window and ends it, and its findings travel through captured locals
 * that are compared once the call has returned. The check list and the file-name prompt answer
 * with a bool and a reference argument, whereas the search prompt is a reused window whose
 * vol_text carries over from one run to the next.
 */
#include "frame/controls/TWqCheckListBox.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "frame/pickers/QZ_U_SYS25.h"
#include "frame/pickers/QZ_U_SYS27.h"
#include "tests/frame/pickers/ModalniOkno.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The check list, the search prompt and the file-name prompt.
class TestDialogy : public QObject
{
    Q_OBJECT
private slots:
    void zaskrtavaciSeznamPrevezmeZaskrtnuti();
    void zaskrtavaciSeznamPrerusenNechaTabulku();

    void hledaniNabidnePredchoziText();
    void hledaniPreruseniVyprazdni();
    void hledaniZavreniNechaText();

    // Qt Test finds this table by its name, the name of the test plus _data, and runs bezUvozovek
    // once per row.
    void bezUvozovek_data();
    void bezUvozovek();
    void souborPrevzatBezUvozovek();
    void souborPrerusen();
    void souborZavrenPotvrdiPuvodni();
};

namespace
{
std::vector<RadekZaskrtnuti> tabulka()
{
    // Mixed ticks tell the outcomes apart: ticking everything, clearing everything and inverting
    // the rows all differ from this start.
    return {{QStringLiteral("01"), QStringLiteral("Nabídka"), true},
            {QStringLiteral("02"), QStringLiteral("Objednávka"), false},
            {QStringLiteral("03"), QStringLiteral("Soupis"), true}};
}

std::vector<bool> zaskrtnuti(const std::vector<RadekZaskrtnuti> &radky)
{
    std::vector<bool> vyber;
    for (const RadekZaskrtnuti &radek : radky)
        vyber.push_back(radek.vyber);
    return vyber;
}
} // namespace

void TestDialogy::zaskrtavaciSeznamPrevezmeZaskrtnuti()
{
    std::vector<RadekZaskrtnuti> radky = tabulka();
    QString prvniRadek;
    QString caption;
    naModalnimOkne<TQZ_F_SYS25>([&](TQZ_F_SYS25 &okno) {
        caption = okno.windowTitle();
        prvniRadek = okno.CLB_Seznam->item(0)->text();
        // Clearing first and then ticking index 1 flips the three rows from true/false/true to
        // false/true/false, so a row that was not written back would show.
        okno.BtnZrusitOznaceni->click();
        okno.CLB_Seznam->setChecked(1, true);
        okno.BtnPrevzit->click();
    });
    QVERIFY(ZaskrtavaciSeznam(radky, QStringLiteral("Dokumenty")));
    QCOMPARE(caption, QStringLiteral("Dokumenty"));
    QCOMPARE(prvniRadek, QStringLiteral("01   Nabídka"));
    QCOMPARE(zaskrtnuti(radky), (std::vector<bool>{false, true, false}));
}

void TestDialogy::zaskrtavaciSeznamPrerusenNechaTabulku()
{
    std::vector<RadekZaskrtnuti> radky = tabulka();
    naModalnimOkne<TQZ_F_SYS25>([](TQZ_F_SYS25 &okno) {
        okno.BtnOznacitVse->click();
        // Escape is sent to the list, not to the window, so the key has to reach the dialog from
        // there. The three rows are ticked by now; had they gone straight into radky, the last
        // comparison would see true/true/true.
        QTest::keyClick(okno.CLB_Seznam, Qt::Key_Escape);
    });
    QVERIFY(!ZaskrtavaciSeznam(radky, QStringLiteral("Dokumenty")));
    QCOMPARE(zaskrtnuti(radky), (std::vector<bool>{true, false, true}));
}

void TestDialogy::hledaniNabidnePredchoziText()
{
    // Has to run before instance() is dereferenced, which happens without a null check.
    VytvorSYS27();
    TQZ_F_SYS27 &hledani = *UschovaneOkno<TQZ_F_SYS27>::instance();
    naModalnimOkne<TQZ_F_SYS27>([](TQZ_F_SYS27 &okno) {
        okno.EditTEXT->setText(QStringLiteral("šroub"));
        QTest::keyClick(okno.EditTEXT, Qt::Key_Return);
    });
    hledani.spustit();
    QCOMPARE(hledani.vol_text, QStringLiteral("šroub"));

    QString nabidnuto;
    naModalnimOkne<TQZ_F_SYS27>([&nabidnuto](TQZ_F_SYS27 &okno) {
        nabidnuto = okno.EditTEXT->text();
        // Nothing is typed in this run, so the text read above is what the first run left. Ctrl+F
        // ends the prompt and, like Return, keeps the text.
        QTest::keyClick(okno.EditTEXT, Qt::Key_F, Qt::ControlModifier);
    });
    hledani.spustit();
    QCOMPARE(nabidnuto, QStringLiteral("šroub"));
    QCOMPARE(hledani.vol_text, QStringLiteral("šroub"));
}

void TestDialogy::hledaniPreruseniVyprazdni()
{
    VytvorSYS27();
    TQZ_F_SYS27 &hledani = *UschovaneOkno<TQZ_F_SYS27>::instance();
    // Preset so that an empty result must come from Escape, which clears vol_text instead of
    // restoring it.
    hledani.vol_text = QStringLiteral("hřebík");
    naModalnimOkne<TQZ_F_SYS27>([](TQZ_F_SYS27 &okno) { QTest::keyClick(okno.EditTEXT, Qt::Key_Escape); });
    hledani.spustit();
    QCOMPARE(hledani.vol_text, QString());
}

void TestDialogy::hledaniZavreniNechaText()
{
    VytvorSYS27();
    TQZ_F_SYS27 &hledani = *UschovaneOkno<TQZ_F_SYS27>::instance();
    hledani.vol_text = QStringLiteral("hřebík");
    naModalnimOkne<TQZ_F_SYS27>([](TQZ_F_SYS27 &okno) {
        // This text is dropped and vol_text keeps its earlier value. Closing thus differs from
        // Return, which stores the text, and from Escape, which empties it.
        okno.EditTEXT->setText(QStringLiteral("jiný"));
        okno.close();
    });
    hledani.spustit();
    QCOMPARE(hledani.vol_text, QStringLiteral("hřebík"));
}

void TestDialogy::bezUvozovek_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("between quotes") << QStringLiteral("\"C:\\data\\cenik.txt\"")
                                    << QStringLiteral("C:\\data\\cenik.txt");
    // Quotes go wherever they stand, not just as a pair at the ends; the blank in the next row
    // stays.
    QTest::newRow("quote inside") << QStringLiteral("ce\"nik.txt") << QStringLiteral("cenik.txt");
    QTest::newRow("no quotes") << QStringLiteral("/tmp/a b.txt") << QStringLiteral("/tmp/a b.txt");
}

void TestDialogy::bezUvozovek()
{
    QFETCH(QString, text);
    QFETCH(QString, nazev);
    QCOMPARE(BezUvozovek(text), nazev);
}

void TestDialogy::souborPrevzatBezUvozovek()
{
    QString soubor = QStringLiteral("/tmp/puvodni.txt");
    QString popisek;
    QString poEnteru;
    naModalnimOkne<TQZ_F_SYS24>([&](TQZ_F_SYS24 &okno) {
        popisek = okno.LabelSOUBOR->text();
        okno.EditSOUBOR->setText(QStringLiteral("\"/tmp/novy.txt\""));
        // Return strips the quotes in the edit itself. The second name is quoted again, so
        // BtnPrevzit has to strip them without help from Return.
        QTest::keyClick(okno.EditSOUBOR, Qt::Key_Return);
        poEnteru = okno.EditSOUBOR->text();
        okno.EditSOUBOR->setText(QStringLiteral("\"/tmp/jiny.txt\""));
        okno.BtnPrevzit->click();
    });
    QVERIFY(ZadejNazevSouboru(QStringLiteral("Export"), QStringLiteral("Soubor:"),
                              QStringLiteral("Text (*.txt)|*.txt"), soubor));
    QCOMPARE(popisek, QStringLiteral("Soubor:"));
    QCOMPARE(poEnteru, QStringLiteral("/tmp/novy.txt"));
    QCOMPARE(soubor, QStringLiteral("/tmp/jiny.txt"));
}

void TestDialogy::souborPrerusen()
{
    QString soubor = QStringLiteral("/tmp/puvodni.txt");
    naModalnimOkne<TQZ_F_SYS24>([](TQZ_F_SYS24 &okno) {
        okno.EditSOUBOR->setText(QStringLiteral("/tmp/novy.txt"));
        QTest::keyClick(okno.EditSOUBOR, Qt::Key_Escape);
    });
    QVERIFY(!ZadejNazevSouboru(QStringLiteral("Export"), QStringLiteral("Soubor:"), QString(), soubor));
    QCOMPARE(soubor, QStringLiteral("/tmp/puvodni.txt"));
}

void TestDialogy::souborZavrenPotvrdiPuvodni()
{
    QString soubor = QStringLiteral("/tmp/puvodni.txt");
    naModalnimOkne<TQZ_F_SYS24>([](TQZ_F_SYS24 &okno) {
        okno.EditSOUBOR->setText(QStringLiteral("/tmp/novy.txt"));
        okno.close();
    });
    // Closing returns true with the old name, unlike Escape, which returns false. To the caller it
    // looks the same as confirming an unchanged name.
    QVERIFY(ZadejNazevSouboru(QStringLiteral("Export"), QStringLiteral("Soubor:"), QString(), soubor));
    QCOMPARE(soubor, QStringLiteral("/tmp/puvodni.txt"));
}

QTEST_MAIN(TestDialogy)
#include "tst_dialogy.moc"
