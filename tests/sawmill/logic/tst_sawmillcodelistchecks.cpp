/*
 * Tests the checks and saving of two sawmill code lists, dimensions in cis24 and products in
 * cis20. Helpers build a valid record and apply short "field=value" changes, so each data row
 * states only what is wrong with it. The check functions return a message and the field at fault,
 * and the order rows fix which failure is told when there are several. The saving tests write to a
 * test database and read the rows back. Before each test init leaves exactly one dimension row, of
 * table 12, on which both the duplicate check and the product checks depend.
 */
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/DimensionTableRules.h"
#include "sawmill/logic/ProductRules.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// A valid row of code list 24 with the changes "field=value" made.
TRec_Cis24 radek24(const QStringList &zmeny)
{
    TRec_Cis24 r;
    r.tabRozm = 12;
    r.kodTlo = 3;
    r.kodSir = 15;
    r.kodDel = 4;
    r.rozmTlo = 25;
    r.rozmSir = 150;
    r.rozmDel = 600;
    r.popis = u"Prkno"_s;
    // The map points into r, so a change is written straight into the record that is returned.
    // Only the keys listed here may be used in a change, since value() returns a null pointer for
    // others and it is dereferenced at once.
    const QHash<QString, int *> pole{{u"tabrozm"_s, &r.tabRozm}, {u"kodtlo"_s, &r.kodTlo},
                                     {u"kodsir"_s, &r.kodSir},   {u"koddel"_s, &r.kodDel},
                                     {u"rozmtlo"_s, &r.rozmTlo}, {u"rozmsir"_s, &r.rozmSir},
                                     {u"rozmdel"_s, &r.rozmDel}, {u"profil"_s, &r.profil}};
    for (const QString &zmena : zmeny)
        *pole.value(zmena.section(u'=', 0, 0)) = zmena.section(u'=', 1).toInt();
    return r;
}

// A valid product with the changes "field=value" made; the product change
// parts as "movement/first/second/third".
TRec_Cis20 radek20(const QStringList &zmeny)
{
    TRec_Cis20 r;
    r.kod = 5;
    r.vyrobek = 110;
    r.nazev = u"Prkno smrk"_s;
    r.BOS = u"S"_s;
    r.omit = u"O"_s;
    r.tabRozm = 12;
    for (const QString &zmena : zmeny) {
        // The text is split at the first equals sign and the rest is kept as it is, so "nazev=   "
        // yields a name of three blanks and "bos=" an empty one. Field names that the chain below
        // does not list change nothing.
        const QString pole = zmena.section(u'=', 0, 0);
        const QString hodnota = zmena.section(u'=', 1);
        if (pole == u"kod"_s)
            r.kod = hodnota.toInt();
        else if (pole == u"vyrobek"_s)
            r.vyrobek = hodnota.toInt();
        else if (pole == u"nazev"_s)
            r.nazev = hodnota;
        else if (pole == u"bos"_s)
            r.BOS = hodnota;
        else if (pole == u"tabrozm"_s)
            r.tabRozm = hodnota.toInt();
    }
    return r;
}

ProductChange zmena(const QString &casti)
{
    const QStringList c = casti.split(u'/');
    // Parts that are absent become 0, because value() returns an empty string beyond the end and
    // toInt() makes 0 of it. An empty text therefore means no product change.
    return {c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt(), c.value(3).toInt()};
}
} // namespace

class TestSawmillCodeListChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dimensionRowChecks_data();
    void dimensionRowChecks();
    void productChecks_data();
    void productChecks();
    void productSavePacksTheChangeAndKeepsTheOtherColumns();
    void productsNeedNotBeUnique();

private:
    // The database lasts for the whole run, which is why init has to restore the starting rows
    // each time.
    TestDatabase m_database;
};

void TestSawmillCodeListChecks::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // Saving is expected to put this user into the row, which the product save test checks in
    // uziv.
    Relace().AktualniUzivatel = u"pilar"_s;
}

void TestSawmillCodeListChecks::init()
{
    Sql::exec(db(), u"delete from cis24"_s);
    Sql::exec(db(), u"delete from cis20"_s);
    // This row is stored with table 12 and codes 3, 15 and 4. An unchanged radek24 therefore has a
    // duplicate key, and products may refer to table 12 but not to 13.
    TRec_Cis24 r = radek24({});
    UlozVetuCis24(r, AkceNew);
}

void TestSawmillCodeListChecks::dimensionRowChecks_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<QStringList>("zmeny");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<int>("pole");
    const QString tabulka = u"Chybí číslo tabulky!"_s;
    const QString delka = u"Chybí délka!"_s;
    const QString tloustka = u"Chybí tloušťka!"_s;
    const QString sirka = u"Chybí šířka!"_s;
    const QString duplicita = u"Už existuje záznam s uvedeným číslem tabulky a kódy rozměrů!"_s;
    // Width code 16 instead of 15 moves the row away from the key stored by init, so that the
    // duplicate check does not interfere.
    const QStringList novyKod{u"kodsir=16"_s};
    QTest::newRow("new: valid") << int(AkceNew) << novyKod << QString() << 0;
    QTest::newRow("table number missing") << int(AkceNew) << QStringList{u"tabrozm=0"_s} << tabulka
                                          << int(PoleCis24::Tabulka);
    QTest::newRow("length missing") << int(AkceNew) << QStringList{u"rozmdel=0"_s} << delka << int(PoleCis24::Delka);
    QTest::newRow("thickness missing") << int(AkceNew) << QStringList{u"kodsir=16"_s, u"rozmtlo=0"_s} << tloustka
                                       << int(PoleCis24::Tloustka);
    QTest::newRow("width missing") << int(AkceNew) << QStringList{u"kodsir=16"_s, u"rozmsir=0"_s} << sirka
                                   << int(PoleCis24::Sirka);
    // With a profile given, both the thickness and the width may be 0.
    QTest::newRow("profile stands in for thickness and width")
        << int(AkceNew) << QStringList{u"kodsir=16"_s, u"rozmtlo=0"_s, u"rozmsir=0"_s, u"profil=12"_s} << QString()
        << 0;
    QTest::newRow("duplicate key of a new row") << int(AkceNew) << QStringList{} << duplicita
                                                << int(PoleCis24::Tabulka);
    // The table number is part of the key, so the same three codes may occur again in table 13.
    QTest::newRow("same key in another table") << int(AkceNew) << QStringList{u"tabrozm=13"_s} << QString() << 0;
    // The same values that fail as a new row in the duplicate case must pass as an update.
    QTest::newRow("change keeps its own key") << int(AkceUpdate) << QStringList{} << QString() << 0;
    // The first failure in the order of the checks is told.
    QTest::newRow("order: table before length")
        << int(AkceNew) << QStringList{u"rozmdel=0"_s, u"tabrozm=0"_s} << tabulka << int(PoleCis24::Tabulka);
    // The changes are listed in the reverse order of the checks, so the result cannot come from
    // the order in which they were made.
    QTest::newRow("order: length before thickness")
        << int(AkceNew) << QStringList{u"rozmtlo=0"_s, u"rozmdel=0"_s} << delka << int(PoleCis24::Delka);
    QTest::newRow("order: thickness before width")
        << int(AkceNew) << QStringList{u"rozmsir=0"_s, u"rozmtlo=0"_s} << tloustka << int(PoleCis24::Tloustka);
    // The width code stays at 15 here, so the row lacks its width and is a duplicate too, and the
    // width has to be told.
    QTest::newRow("order: width before duplicate")
        << int(AkceNew) << QStringList{u"rozmsir=0"_s} << sirka << int(PoleCis24::Sirka);
}

void TestSawmillCodeListChecks::dimensionRowChecks()
{
    QFETCH(int, akce);
    QFETCH(QStringList, zmeny);
    QFETCH(QString, zprava);
    QFETCH(int, pole);
    const ChybaCis24 chyba = KontrolaVetyCis24(static_cast<TTypAkce>(akce), radek24(zmeny));
    QCOMPARE(chyba.zprava, zprava);
    // The field has a meaning only when there is an error, so the 0 in the valid rows is a filler
    // that is not compared.
    if (chyba)
        QCOMPARE(int(chyba.pole), pole);
}

void TestSawmillCodeListChecks::productChecks_data()
{
    QTest::addColumn<QStringList>("zmeny");
    QTest::addColumn<QString>("casti");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<int>("pole");
    // The product check gives the same message that packProductChange throws for a part outside
    // the range, so the user reads it before anything is saved.
    const QString mimo = u"Zadejte číslo 0 až 99!"_s;
    QTest::newRow("valid") << QStringList{} << u"12/5/0/0"_s << QString() << 0;
    QTest::newRow("order code missing") << QStringList{u"kod=0"_s} << QString() << u"Chybí pořadové číslo!"_s
                                        << int(PoleCis20::Poradi);
    QTest::newRow("product number missing") << QStringList{u"vyrobek=0"_s} << QString() << u"Chybí číslo výrobku!"_s
                                            << int(PoleCis20::Vyrobek);
    // A name made up of blanks counts as missing, so testing the text for emptiness alone would
    // not be enough.
    QTest::newRow("name of blanks") << QStringList{u"nazev=   "_s} << QString() << u"Chybí název!"_s
                                    << int(PoleCis20::Nazev);
    QTest::newRow("side or centre empty") << QStringList{u"bos="_s} << QString() << u"Je povoleno jen B, nebo S!"_s
                                          << int(PoleCis20::Bos);
    QTest::newRow("side or centre other") << QStringList{u"bos=X"_s} << QString()
                                          << u"Je povoleno jen B, nebo S!"_s << int(PoleCis20::Bos);
    QTest::newRow("side accepted") << QStringList{u"bos=B"_s} << QString() << QString() << 0;
    QTest::newRow("dimension table missing") << QStringList{u"tabrozm=0"_s} << QString()
                                             << u"Chybí číslo tabulky rozměrů!"_s << int(PoleCis20::TabRozm);
    // The product itself is complete, but init stored only table 12, so the check has to look into
    // cis24 to refuse 13.
    QTest::newRow("dimension table not in code list 24")
        << QStringList{u"tabrozm=13"_s} << QString() << u"Neexistuje číslo tabulky rozměrů!"_s
        << int(PoleCis20::TabRozm);
    QTest::newRow("movement 100") << QStringList{} << u"100/5/0/0"_s << mimo << int(PoleCis20::ZmenaPohyb);
    QTest::newRow("third row 100") << QStringList{} << u"12/5/0/100"_s << mimo << int(PoleCis20::ZmenaTreti);
    // 99 is the highest value allowed for a part, and the "movement 100" row shows the first one
    // refused.
    QTest::newRow("every part at 99") << QStringList{} << u"99/99/99/99"_s << QString() << 0;
    QTest::newRow("order: code before name") << QStringList{u"nazev="_s, u"kod=0"_s} << QString()
                                             << u"Chybí pořadové číslo!"_s << int(PoleCis20::Poradi);
    QTest::newRow("order: name before side") << QStringList{u"bos="_s, u"nazev="_s} << QString()
                                             << u"Chybí název!"_s << int(PoleCis20::Nazev);
    QTest::newRow("order: side before table") << QStringList{u"tabrozm=13"_s, u"bos="_s} << QString()
                                              << u"Je povoleno jen B, nebo S!"_s << int(PoleCis20::Bos);
    // Both the table and the movement are wrong here. The parts of the change are checked last, so
    // the table is told.
    QTest::newRow("order: table before the change") << QStringList{u"tabrozm=13"_s} << u"100/0/0/0"_s
                                                    << u"Neexistuje číslo tabulky rozměrů!"_s
                                                    << int(PoleCis20::TabRozm);
}

void TestSawmillCodeListChecks::productChecks()
{
    QFETCH(QStringList, zmeny);
    QFETCH(QString, casti);
    QFETCH(QString, zprava);
    QFETCH(int, pole);
    // The change is passed as separate parts beside the record, because a part of 100 could no
    // longer be recognised once packed into two digits.
    const ChybaCis20 chyba = KontrolaVetyCis20(radek20(zmeny), zmena(casti));
    QCOMPARE(chyba.zprava, zprava);
    if (chyba)
        QCOMPARE(int(chyba.pole), pole);
}

void TestSawmillCodeListChecks::productSavePacksTheChangeAndKeepsTheOtherColumns()
{
    // The four zmvyr_ columns get values unlike the change saved later. If saving wrote the parts
    // 12, 5, 0 and 0 into them, the comparison with 41 to 44 would fail.
    Sql::exec(db(), u"insert into cis20 (kod, vyrobek, nazev, zmvyrobek, bos, omit, tabrozm, zmvyr_poh, zmvyr_v1, "
                    "zmvyr_v2, zmvyr_v3) values (5, 110, 'Prkno', 0, 'S', 'O', 12, 41, 42, 43, 44)"_s);
    const qint64 id = Sql::value(db(), u"select max(id) from cis20"_s).toLongLong();
    // The whole record is loaded before the change, so the columns the test does not touch go back
    // into the save with their stored values.
    std::optional<TRec_Cis20> veta = VetaCis20PodleId(id);
    QVERIFY(veta);
    veta->nazev = u"Prkno smrkové"_s;
    UlozVetuCis20(*veta, zmena(u"12/5/0/0"_s), AkceUpdate);
    const std::optional<TRec_Cis20> ulozena = VetaCis20PodleId(id);
    QVERIFY(ulozena);
    // The parts 12/5/0/0 are packed as 5 x 100 + 12 = 512, replacing the 0 that was inserted.
    QCOMPARE(ulozena->zmvyrobek, 512);
    QCOMPARE(ulozena->nazev, u"Prkno smrkové"_s);
    // The insert above set neither the user nor the date, so both must have been filled in by
    // saving.
    QCOMPARE(ulozena->uziv, u"pilar"_s);
    QVERIFY(ulozena->datum.isValid());
    QCOMPARE((QList<int>{ulozena->zmvyr_poh, ulozena->zmvyr_v1, ulozena->zmvyr_v2, ulozena->zmvyr_v3}),
             (QList<int>{41, 42, 43, 44}));

    // A part beyond 99 is not written.
    QVERIFY_THROWS_EXCEPTION(VelorError, UlozVetuCis20(*veta, zmena(u"12/100/0/0"_s), AkceUpdate));
    // The failed save must leave the packed value of the earlier one in place.
    QCOMPARE(VetaCis20PodleId(id)->zmvyrobek, 512);
}

void TestSawmillCodeListChecks::productsNeedNotBeUnique()
{
    for (int i = 0; i < 2; ++i) {
        TRec_Cis20 r = radek20({});
        // In the second pass an identical product is already stored, and the check must still find
        // no error, unlike the check of a new dimension row.
        QVERIFY(!KontrolaVetyCis20(r, {}));
        UlozVetuCis20(r, {}, AkceNew);
    }
    QCOMPARE(Sql::value(db(), u"select count(*) from cis20 where kod = 5 and vyrobek = 110"_s).toInt(), 2);
    const qint64 prvni = Sql::value(db(), u"select min(id) from cis20"_s).toLongLong();
    // With two rows of code 5 the one with the lower id is returned, and 0 stands for a code that
    // has no row.
    QCOMPARE(PrvniRadekPoradiCis20(5), prvni);
    QCOMPARE(PrvniRadekPoradiCis20(6), qint64(0));
}

QTEST_GUILESS_MAIN(TestSawmillCodeListChecks)
#include "tst_sawmillcodelistchecks.moc"
