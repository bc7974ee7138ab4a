/*
 * Runs the archive export and import windows against a seeded database and checks their message
 * boxes, the archive written and the rows read back. The file question is answered by a callback
 * that records each request and returns the path in m_soubor, so a test steers a window by
 * changing that field before it starts the run. Modal lists are worked by steps queued beforehand,
 * because Proved() does not return while such a list is open. The setup before each test restores
 * the login, the messages, the recorded requests and the path.
 */
#include "tests/support/TestConnection.h"
#include "admin/logic/ExportArchivu.h"
#include "admin/SYS/QZ_U_SYS13.h"
#include "admin/SYS/QZ_U_SYS15.h"
#include "admin/SYS/VolbaArchivu.h"
#include "output/ZipArchivu.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqCheckListBox.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS25.h"
#include "tests/admin/SYS/ArchivFixture.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{


// Deleting first leaves exactly one MENU_PILA row however many times this runs. Call it before the
// window is built, as exportArchivu() does.
void nastavPilu(const QString &hodnota)
{
    Sql::exec(db(), u"delete from zaklparam where kod = 'MENU_PILA'"_s);
    Sql::exec(db(), u"insert into zaklparam (kod, hodnota) values ('MENU_PILA', ?)"_s, {hodnota});
}

// What a step does with the check list of the tables.
enum class Zaskrtnuti { VsePrevzit, NicPrevzit, JenDodFak, Prerusit };

} // namespace

// Lets the enum travel through a QTest data column. The macro specialises a Qt template, so it has
// to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Zaskrtnuti)

class TestOknaArchivu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QTest pairs this with exportArchivu() by the _data suffix; renaming one without the other
    // leaves the test with no rows.
    void exportArchivu_data();
    void exportArchivu();
    void exportBezSouboruNicNedela();
    void exportDoNeexistujiciSlozky();
    void bezOpravneniSeOknaNeotevrou();

    void importZobraziPopisANacte();
    void importNecitelnehoArchivu();
    void neuspesnyImportNicNezmeni();

private:
    TestDatabase m_database;
    std::unique_ptr<ScriptedMessages> m_zpravy;
    // Shared by the tests of this class, while init() removes only prenos.arh. A test that leaves
    // another file here would break the empty-folder check in exportBezSouboruNicNedela().
    QTemporaryDir m_slozka;
    QList<DotazNaArchiv> m_dotazy;
    // Answer to the next file question; empty stands for no file chosen.
    QString m_soubor;
};

void TestOknaArchivu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Installed once for the whole run. The lambda captures this and reads m_soubor when it is
    // asked, so a path set later in a test still takes effect.
    NastavVolbuArchivu([this](const DotazNaArchiv &dotaz) {
        m_dotazy.append(dotaz);
        return m_soubor;
    });
}

void TestOknaArchivu::init()
{
    prihlas(u"spravce"_s, true);
    m_zpravy = std::make_unique<ScriptedMessages>();
    m_dotazy.clear();
    m_soubor = m_slozka.filePath(u"prenos.arh"_s);
    // With the old archive gone, a file found after an export can only come from the current test
    // or data row.
    QFile::remove(m_soubor);
}

void TestOknaArchivu::cleanup()
{
    m_zpravy.reset();
}

// The column nabidnuto is the number of rows in the check list, with 0 meaning that no list is
// expected; tabulek is the number of tables in the archive, with -1 meaning no archive. The counts
// fit together: without pila 19 + 16 = 35, with it 25 + 21 = 46. A table added to one group
// therefore changes both that group's row and the matching "vše" row.
void TestOknaArchivu::exportArchivu_data()
{
    QTest::addColumn<QString>("pila");
    QTest::addColumn<QString>("volba");
    QTest::addColumn<Zaskrtnuti>("zaskrtnuti");
    QTest::addColumn<int>("nabidnuto");
    QTest::addColumn<int>("tabulek");
    QTest::newRow("vše bez pily") << u"ne"_s << u"vse"_s << Zaskrtnuti::VsePrevzit << 0 << 35;
    QTest::newRow("vše s pilou") << u"ano"_s << u"vse"_s << Zaskrtnuti::VsePrevzit << 0 << 46;
    QTest::newRow("číselníky bez pily") << u"ne"_s << u"cis"_s << Zaskrtnuti::VsePrevzit << 19 << 19;
    QTest::newRow("ostatní s pilou, jen DodFak") << u"ano"_s << u"ost"_s << Zaskrtnuti::JenDodFak << 21 << 1;
    QTest::newRow("nic nezaškrtnuto") << u"ne"_s << u"ost"_s << Zaskrtnuti::NicPrevzit << 16 << 0;
    QTest::newRow("seznam přerušen") << u"ano"_s << u"cis"_s << Zaskrtnuti::Prerusit << 25 << -1;
}

void TestOknaArchivu::exportArchivu()
{
    QFETCH(QString, pila);
    QFETCH(QString, volba);
    QFETCH(Zaskrtnuti, zaskrtnuti);
    QFETCH(int, nabidnuto);
    QFETCH(int, tabulek);
    nastavPilu(pila);
    TQZ_F_SYS13 okno;
    okno.Priprav();
    QCOMPARE(okno.windowTitle(), u"Export dat"_s);
    QCOMPARE(okno.LabelDOTAZ->text(), u"Opravdu chcete spustit export dat?"_s);
    QVERIFY(okno.RB_Vse->isChecked());
    // RB_Vse is already checked, so "vse" needs no action here.
    if (volba == "cis"_L1)
        okno.RB_ciselniky->setChecked(true);
    if (volba == "ost"_L1)
        okno.RB_Ostatni->setChecked(true);

    int radku = 0;
    QString titulek;
    std::vector<std::function<void(QWidget *)>> kroky;
    // The step runs inside Proved() and writes its findings to the locals captured by reference;
    // they are compared only after the window returns. When no list is expected the queue stays
    // empty and radku keeps its 0.
    if (nabidnuto > 0)
        kroky.push_back([&](QWidget *w) {
            auto *seznam = jako<TQZ_F_SYS25>(w);
            // On a window of another type radku stays 0, so the later comparison with nabidnuto
            // fails.
            if (!seznam)
                return;
            radku = seznam->CLB_Seznam->count();
            titulek = seznam->windowTitle();
            if (zaskrtnuti == Zaskrtnuti::Prerusit) {
                seznam->BtnPrerusit->click();
                return;
            }
            // VsePrevzit accepts the list just as it opened, which checks that everything is
            // ticked by default. The other two choices clear it first, and JenDodFak then ticks
            // the one matching row.
            if (zaskrtnuti != Zaskrtnuti::VsePrevzit)
                seznam->BtnZrusitOznaceni->click();
            if (zaskrtnuti == Zaskrtnuti::JenDodFak)
                for (int i = 0; i < seznam->CLB_Seznam->count(); ++i)
                    if (seznam->CLB_Seznam->item(i)->text().contains(u"Dodav.materiálu fak."_s))
                        seznam->CLB_Seznam->setChecked(i, true);
            seznam->BtnPrevzit->click();
        });
    // Has to exist before Proved(), which blocks on the modal list.
    ModalniKroky modalni(kroky);
    okno.Proved();
    QVERIFY(modalni.hotovo());
    QCOMPARE(m_dotazy.size(), 1);
    QCOMPARE(m_dotazy.constFirst().titulek, u"Soubor uložit jako"_s);
    QCOMPARE(m_dotazy.constFirst().nazev, u"prenos.arh"_s);
    QVERIFY(m_dotazy.constFirst().ulozit);
    QCOMPARE(radku, nabidnuto);
    if (nabidnuto > 0)
        QCOMPARE(titulek, u"Vyberte číselníky pro export"_s);
    // The interrupted list must leave neither a file nor a message, although the file question was
    // still asked once.
    if (tabulek < 0) {
        QVERIFY(!QFile::exists(m_soubor));
        QVERIFY(m_zpravy->shown().isEmpty());
        return;
    }
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().constFirst().text, u"Byl vytvořen export dat!"_s);
    const QStringList polozky = CteniZipu(m_soubor).polozky();
    // The extra entry is archiv.nfo. With nothing ticked the archive is still created and holds
    // that entry alone: 0 + 1 = 1.
    QCOMPARE(polozky.size(), tabulek + 1);
    QCOMPARE(polozky.constFirst(), u"archiv.nfo"_s);
    if (zaskrtnuti == Zaskrtnuti::JenDodFak)
        QCOMPARE(polozky.constLast(), u"DodFak"_s);
    QVERIFY(okno.BtnProved->isEnabled());
}

void TestOknaArchivu::exportBezSouboruNicNedela()
{
    m_soubor.clear();
    TQZ_F_SYS13 okno;
    okno.Priprav();
    okno.Proved();
    QCOMPARE(m_dotazy.size(), 1);
    QVERIFY(m_zpravy->shown().isEmpty());
    QVERIFY(QDir(m_slozka.path()).isEmpty());
}

void TestOknaArchivu::exportDoNeexistujiciSlozky()
{
    // The subfolder neni is never created, so the archive cannot be opened for writing.
    m_soubor = m_slozka.filePath(u"neni/prenos.arh"_s);
    TQZ_F_SYS13 okno;
    okno.Priprav();
    okno.Proved();
    QCOMPARE(m_zpravy->shown().size(), 1);
    // Only the first line of the ERR4650 text is used as the expected beginning; the export's own
    // sentence is looked for separately.
    QVERIFY(m_zpravy->shown().constFirst().text.startsWith(TextChyboveZpravy(u"ERR4650"_s).section(u'\n', 0, 0)));
    QVERIFY(m_zpravy->shown().constFirst().text.contains(u"Nepodařilo se provést export dat!"_s));
    QVERIFY(!QFile::exists(m_soubor));
}

// Each window must refuse with one message, and the empty m_dotazy shows that the refusal comes
// before the file question. The underscores are there because export is a C++ keyword.
void TestOknaArchivu::bezOpravneniSeOknaNeotevrou()
{
    prihlas(u"novak"_s, false);
    TQZ_F_SYS13 export_;
    export_.VytvoreniExportuSpust();
    TQZ_F_SYS15 import_;
    import_.ImportArchivuSpust();
    QVERIFY(m_dotazy.isEmpty());
    QCOMPARE(m_zpravy->shown().size(), 2);
    QCOMPARE(m_zpravy->shown().at(0).text, ZakazVstupu);
    QCOMPARE(m_zpravy->shown().at(1).text, ZakazVstupu);
}

void TestOknaArchivu::importZobraziPopisANacte()
{
    Sql::exec(db(), u"delete from cis03"_s);
    Sql::exec(db(), u"insert into cis03 (id, kod, obsah) values (5, 'ks', 'kusy')"_s);
    QCOMPARE(ZapisArchivDat(db(), m_soubor, {u"cis03"_s}, u"Novák"_s, {}), KonecArchivace::Hotovo);
    // Emptying the table after the archive is written means that the row found at the end must
    // have come from the import.
    Sql::exec(db(), u"delete from cis03"_s);

    TQZ_F_SYS15 okno;
    okno.Zobrazeni(m_soubor);
    QCOMPARE(okno.windowTitle(), u"Import dat"_s);
    QCOMPARE(okno.LabelDOTAZ->text(), u"Opravdu chcete spustit import dat?"_s);
    QCOMPARE(okno.EditKDO->text(), u"Novák"_s);
    // The time is that of the run, so only its format can be checked.
    QVERIFY(QDateTime::fromString(okno.EditZEDNE->text(), u"d.M.yyyy H:mm:ss"_s).isValid());
    QCOMPARE(okno.EditZPUSOB->text(), u"export"_s);
    QVERIFY(okno.EditZPUSOB->isHidden());
    QVERIFY(okno.ButtonProved->isEnabled());
    QVERIFY(m_zpravy->shown().isEmpty());

    okno.Proved();
    QVERIFY(okno.restart);
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().constFirst().text, u"Byl proveden import dat!"_s);
    QCOMPARE(Sql::value(db(), u"select obsah from cis03 where id = 5"_s).toString(), u"kusy"_s);
}

void TestOknaArchivu::importNecitelnehoArchivu()
{
    QFile soubor(m_soubor);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write("toto není zip");
    // Closing flushes the text to disk before the window opens the file.
    soubor.close();
    TQZ_F_SYS15 okno;
    okno.Zobrazeni(m_soubor);
    QVERIFY(!okno.ButtonProved->isEnabled());
    QVERIFY(okno.EditKDO->text().isEmpty());
    QCOMPARE(m_zpravy->shown().size(), 1);
    QVERIFY(m_zpravy->shown().constFirst().text.contains(u"Nepodařilo se otevřít archív!"_s));
    QVERIFY(m_zpravy->shown().constFirst().text.contains(m_soubor));
}

// The header is valid, so the window shows its author and the failure comes only in Proved(). The
// table carries just an ID column. The message must name the table, and restart must stay false,
// unlike after a successful import.
void TestOknaArchivu::neuspesnyImportNicNezmeni()
{
    Sql::exec(db(), u"delete from cis03"_s);
    Sql::exec(db(), u"insert into cis03 (id, kod, obsah) values (5, 'ks', 'kusy')"_s);
    QVERIFY(zapisTestovaciZip(m_soubor, {{u"archiv.nfo"_s, testovaciInfo()},
                                         {u"cis03"_s, adoTabulka(adoSloupec("ID", 1, "int"), "<z:row ID='1'/>")}}));
    TQZ_F_SYS15 okno;
    okno.Zobrazeni(m_soubor);
    QCOMPARE(okno.EditKDO->text(), u"spravce"_s);
    okno.Proved();
    QVERIFY(!okno.restart);
    QCOMPARE(m_zpravy->shown().size(), 1);
    QVERIFY(m_zpravy->shown().constFirst().text.contains(u"Nepodařilo se provést import dat!"_s));
    QVERIFY(m_zpravy->shown().constFirst().text.contains(u"cis03"_s));
    QCOMPARE(Sql::value(db(), u"select count(*) from cis03"_s).toInt(), 1);
}

QTEST_MAIN(TestOknaArchivu)
#include "tst_oknaarchivu.moc"
