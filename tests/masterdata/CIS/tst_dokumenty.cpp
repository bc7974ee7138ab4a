/*
 * Tests the list of documents and its detail window, stored in cis15 as a code, a name, a template
 * file and nine flags. The template names are checked against real files: initTestCase builds a
 * temporary folder once and enters it in the shared Word settings, while init resets the table to
 * the one row NABIDKA before each test. The tests cover a row's whole life with its flags, the
 * order of the input checks, and the question asked on leaving a changed detail.
 */
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqEdit.h"
#include "output/Word.h"
#include "masterdata/CIS/QZ_U_CIS15.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

QString sloupecDokumentu(const QString &kod, const QString &pole)
{
    return Sql::value(db(), u"select "_s + pole + u" from cis15 where kod = ?"_s, {kod}).toString();
}

// Missing parent folders are made first, because opening a QFile for writing does not create them.
// QVERIFY leaves only this helper when it fails: the failure is recorded, but the caller carries
// on.
void vytvorSoubor(const QString &cesta)
{
    QDir().mkpath(QFileInfo(cesta).path());
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write("sablona");
}
} // namespace

class TestDokumenty : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newUpdateDelete();
    void checksInOrder_data();
    void checksInOrder();
    void leavingAfterAChangeAsks_data();
    void leavingAfterAChangeAsks();

private:
    TestDatabase m_database;
    // The folder is removed together with the test object, so it outlasts all the tests that look
    // for files in it.
    QTemporaryDir m_slozka;
};

// The templates lie in "dokum" of a folder that holds other files too: one
// beside the documents folder, one in a sub-folder of it, and a folder with
// a template's name.
void TestDokumenty::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    QVERIFY(m_slozka.isValid());
    const QDir dokum(m_slozka.filePath(u"dokum"_s));
    // A global setting that has to be in place before a detail is saved, as the file names are
    // looked up below this path.
    wordProstredi().dokumenty = dokum.path();
    vytvorSoubor(dokum.filePath(u"fa.docx"_s));
    vytvorSoubor(m_slozka.filePath(u"x.docx"_s));
    vytvorSoubor(dokum.filePath(u"vzory/fa.docx"_s));
    QVERIFY(dokum.mkpath(u"slozka.docx"_s));
}

void TestDokumenty::init()
{
    Sql::exec(db(), u"delete from cis15"_s);
    // Only p1 and p5 are set. leavingAfterAChangeAsks relies on p2 being empty here to see that a
    // dropped change was not stored.
    Sql::exec(db(),
              u"insert into cis15 (kod, obsah, soubor, p1, p2, p3, p4, p5, p6, p7, p8, p8_typprotokolu, p9) "
              "values ('NABIDKA', 'Nabídka', 'fa.docx', 'X', '', '', '', 'X', '', '', '', '', '')"_s);
}

void TestDokumenty::newUpdateDelete()
{
    auto okno = otevriSeznam<TQZ_F_CIS15>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 15 - Dokumenty"_s);

    QString titulek;
    const Ulozeni nova = ulozDetail<TQZ_F_CIS15D>(*okno, AkceNew, [&](TQZ_F_CIS15D &detail) {
        titulek = detail.windowTitle();
        QTest::keyClicks(detail.EditKOD, u"faktura"_s);
        detail.EditOBSAH->setText(u"Příloha faktury"_s);
        detail.EditSOUBOR->setText(u"fa.docx"_s);
        // The boxes count from 0 and the columns from 1: boxes 0, 2 and 7 are stored in p1, p3 and
        // p8. A set flag is stored as X, an unset one as empty text.
        detail.CheckBoxP[0]->setChecked(true);
        detail.CheckBoxP[2]->setChecked(true);
        detail.CheckBoxP[7]->setChecked(true);
        detail.EditP8_TypProtokolu->setText(u"01"_s);
    });
    QVERIFY(nova.zobrazeno);
    QCOMPARE(titulek, u"Detail číselníku 15 - Dokumenty - nový"_s);
    QCOMPARE(nova.chyba, QString());
    QStringList priznaky;
    for (int i = 1; i <= 9; ++i)
        priznaky << sloupecDokumentu(u"FAKTURA"_s, u"p%1"_s.arg(i));
    QCOMPARE(priznaky, (QStringList{u"X"_s, QString(), u"X"_s, QString(), QString(), QString(), QString(),
                                    u"X"_s, QString()}));
    QCOMPARE(sloupecDokumentu(u"FAKTURA"_s, u"p8_typprotokolu"_s), u"01"_s);
    QCOMPARE(okno->Klic.kod, u"FAKTURA"_s);
    QVERIFY(okno->Zmeneno);

    // The change shows the flags as stored; the name takes the focus.
    QList<bool> zaskrtnuto;
    const Ulozeni zmena = ulozDetail<TQZ_F_CIS15D>(*okno, AkceUpdate, [&](TQZ_F_CIS15D &detail) {
        QVERIFY(detail.EditKOD->Cteni());
        QVERIFY(jeFokusV(detail.focusWidget(), detail.EditOBSAH));
        // The states are collected before a box is changed below, so they show what was loaded
        // from the row.
        for (QCheckBox *box : detail.CheckBoxP)
            zaskrtnuto << box->isChecked();
        // This box was saved as X above, so the empty p3 expected later shows that unchecking
        // overwrites the stored flag.
        detail.CheckBoxP[2]->setChecked(false);
        detail.EditP8_TypProtokolu->clear();
    });
    QCOMPARE(zmena.chyba, QString());
    QCOMPARE(zaskrtnuto, (QList<bool>{true, false, true, false, false, false, false, true, false}));
    QCOMPARE(sloupecDokumentu(u"FAKTURA"_s, u"p3"_s), QString());
    QCOMPARE(sloupecDokumentu(u"FAKTURA"_s, u"p8_typprotokolu"_s), QString());

    ScriptedMessages zpravy;
    // Queued ahead of the trigger, which asks before it deletes.
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text,
             u"Chcete opravdu vymazat položku: \n\nFAKTURA\n\nPříloha faktury ?"_s);
    QVERIFY(!Sql::exists(db(), u"select id from cis15 where kod = 'FAKTURA'"_s));
    // The list must move to the remaining row from init.
    QCOMPARE(okno->Klic.kod, u"NABIDKA"_s);
}

// In each faulty row the fields checked later are filled in, apart from the flags, so the message
// and the focus point at one cause. An empty chyba marks input that must be saved.
void TestDokumenty::checksInOrder_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    const QString neexistuje = u"Zadaný soubor neexistuje!"_s;
    QTest::newRow("no code") << QString() << u"Faktura"_s << u"fa.docx"_s << u"Zadejte dokument!"_s
                             << u"kod"_s;
    QTest::newRow("code exists, in any case")
        << u"nabidka"_s << u"Faktura"_s << u"fa.docx"_s << u"Zadaný dokument již existuje!"_s << u"kod"_s;
    QTest::newRow("no name") << u"FAKTURA"_s << QString() << u"fa.docx"_s << u"Zadejte název!"_s
                             << u"obsah"_s;
    QTest::newRow("no file") << u"FAKTURA"_s << u"Faktura"_s << u" "_s << u"Zadejte jméno dokumentu!"_s
                             << u"soubor"_s;
    // The file must exist even when no flag is set.
    QTest::newRow("missing file, every flag off")
        << u"FAKTURA"_s << u"Faktura"_s << u"chybi.docx"_s << neexistuje << u"soubor"_s;
    // This file does exist beside the documents folder, so the refusal comes from where it lies
    // and not from its absence.
    QTest::newRow("a file beyond the folder")
        << u"FAKTURA"_s << u"Faktura"_s << u"../x.docx"_s << neexistuje << u"soubor"_s;
    // This one exists as well, and under the name of a valid template, but only files directly in
    // the documents folder count.
    QTest::newRow("a file in a sub-folder")
        << u"FAKTURA"_s << u"Faktura"_s << u"vzory/fa.docx"_s << neexistuje << u"soubor"_s;
    // Without the drive the name would be that of an existing template, so it is the prefix that
    // must be refused.
    QTest::newRow("a drive") << u"FAKTURA"_s << u"Faktura"_s << u"C:fa.docx"_s << neexistuje << u"soubor"_s;
    // initTestCase made a folder of this name, so a test for mere existence would let it pass.
    QTest::newRow("a folder, not a file")
        << u"FAKTURA"_s << u"Faktura"_s << u"slozka.docx"_s << neexistuje << u"soubor"_s;
    // The blanks must be cut off before the file is looked up, or the existing template would not
    // be found.
    QTest::newRow("the template, blanks around")
        << u"FAKTURA"_s << u"Faktura"_s << u" fa.docx "_s << QString() << QString();
}

void TestDokumenty::checksInOrder()
{
    QFETCH(QString, kod);
    QFETCH(QString, obsah);
    QFETCH(QString, soubor);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    auto okno = otevriSeznam<TQZ_F_CIS15>();
    QVERIFY(okno);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS15D>(*okno, AkceNew, [&](TQZ_F_CIS15D &detail) {
        detail.EditKOD->setText(kod);
        detail.EditOBSAH->setText(obsah);
        detail.EditSOUBOR->setText(soubor);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, chyba);
    // NABIDKA alone gives 1; a saved document makes it 2.
    QCOMPARE(Sql::value(db(), u"select count(*) from cis15"_s).toInt(), chyba.isEmpty() ? 2 : 1);
    if (!pole.isEmpty()) {
        const QHash<QString, QWidget *> pole15{{u"kod"_s, okno->Detail->EditKOD},
                                               {u"obsah"_s, okno->Detail->EditOBSAH},
                                               {u"soubor"_s, okno->Detail->EditSOUBOR}};
        QVERIFY(jeFokusV(ulozeni.fokus, pole15.value(pole)));
    }
}

// The column akce says how the detail is opened, zmenit whether a box is changed in it, and ptaSe
// whether leaving must ask.
void TestDokumenty::leavingAfterAChangeAsks_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<bool>("zmenit");
    QTest::addColumn<bool>("ptaSe");
    QTest::newRow("a check box changed") << int(AkceUpdate) << true << true;
    QTest::newRow("nothing changed") << int(AkceUpdate) << false << false;
    QTest::newRow("viewing") << int(AkceDetail) << false << false;
}

// The editors and the check boxes set the change flag, so leaving a changed
// row asks; No keeps the window open with the change.
void TestDokumenty::leavingAfterAChangeAsks()
{
    QFETCH(int, akce);
    QFETCH(bool, zmenit);
    QFETCH(bool, ptaSe);
    auto okno = otevriSeznam<TQZ_F_CIS15>();
    QVERIFY(okno);
    ScriptedMessages zpravy;
    // The answer is queued in every case; whether it was needed shows in the count of messages at
    // the end.
    zpravy.answer(QMessageBox::No);
    bool otevrenoPoNe = false;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS15D>(w);
        // The boxes can be changed only when the row is not just being viewed.
        QCOMPARE(detail->CheckBoxP[1]->isEnabled(), akce != int(AkceDetail));
        if (zmenit)
            detail->CheckBoxP[1]->setChecked(true);
        detail->reject();
        // Taken straight after the first attempt to leave: a window still visible means that No
        // kept it open.
        otevrenoPoNe = detail->isVisible();
        // Clearing the change flag lets the second attempt close the window without a question,
        // for which no answer is queued. Otherwise the modal call below would not return.
        detail->zmena = 0;
        detail->reject();
    }});
    okno->ProvedAkci(static_cast<TTypAkce>(akce));
    QVERIFY(kroky.hotovo());
    QCOMPARE(otevrenoPoNe, ptaSe);
    QCOMPARE(zpravy.shown().size(), ptaSe ? 1 : 0);
    // p2 is still empty as in init, so the box that was checked and then abandoned was not saved.
    QCOMPARE(sloupecDokumentu(u"NABIDKA"_s, u"p2"_s), QString());
}

QTEST_MAIN(TestDokumenty)
#include "tst_dokumenty.moc"
