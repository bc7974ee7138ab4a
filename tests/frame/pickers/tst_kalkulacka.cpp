/*
 * Checks the quantity calculator in two layers. The table-driven tests use VypocetKalkulacky
 * without a window: units go in first, then the input values, vypocti() computes, and hodnota()
 * gives back O, K and the result. The later tests open the modal TQZ_F_SYS12 through
 * Kalkulacka(from, to, K, waste) and act on it from a lambda given to naModalnimOkne beforehand.
 * The F1 tests also register a picker in the shared VstupyFrame::Vybery::Ciselnik and have to
 * remove it again.
 */
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pickers/QZ_U_SYS12.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "tests/frame/pickers/ModalniOkno.h"

#include <QPushButton>
#include <QTest>

// The quantity calculator: its computation per pair of units, which inputs
// a pair opens, and the window's result.
class TestKalkulacka : public QObject
{
    Q_OBJECT
private slots:
    void vypocet_data();
    void vypocet();
    void vstupy_data();
    void vstupy();
    void fokus_data();
    void fokus();
    void textPole_data();
    void textPole();
    void odpadNejvyseSto();

    void prevzetiVraciVysledek();
    void zpetVraciNulu();
    void zmenaJednotkyVyprazdniVstupy();
    void ciselnikJednotekNaF1();
    void cilovaJednotkaJenKCteni();
};

namespace
{
using P = PoleKalkulacky;

// Setting the text from code does not emit editingFinished as leaving the field would, so the
// signal is emitted by hand to make the window take the value over.
void zadej(TWqEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->editingFinished();
}
} // namespace

void TestKalkulacka::vypocet_data()
{
    QTest::addColumn<QString>("zCeho");
    QTest::addColumn<QString>("naCo");
    QTest::addColumn<QList<double>>("vstupy"); // D, Š, T, P, K, waste
    QTest::addColumn<double>("o");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("vysledek");
    using L = QList<double>;
    // O is D times Š, here 2 * 0.5 = 1, and the quantity is divided by it: 10 / 1 = 10. K was
    // passed as 0 and comes back as 1, so for this pair it is an output.
    QTest::newRow("m2 to pieces") << "m2"
                                  << "ks" << L{2, 0.5, 0, 10, 0, 0} << 1.0 << 1.0 << 10.0;
    // Waste is a percentage added on top: 10 * 1.05 = 10.5.
    QTest::newRow("m2 to pieces with 5 % waste") << "m2"
                                                 << "ks" << L{2, 0.5, 0, 10, 0, 5} << 1.0 << 1.0 << 10.5;
    // T enters divided by 100: 4 * 0.2 * 5 / 100 = 0.04 per piece, times 10 pieces gives 0.4.
    QTest::newRow("pieces to m3") << "ks"
                                  << "m3" << L{4, 0.2, 5, 10, 0, 0} << 0.04 << 0.04 << 0.4;
    // O and K differ here: O is the volume 0.04, K the area 4 * 0.2 = 0.8. The result goes through
    // pieces: 1 / 0.04 = 25, then 25 * 0.8 = 20.
    QTest::newRow("m3 to m2") << "m3"
                              << "m2" << L{4, 0.2, 5, 1, 0, 0} << 0.04 << 0.8 << 20.0;
    QTest::newRow("m3 to pieces") << "m3"
                                  << "ks" << L{4, 0.2, 5, 1, 0, 0} << 0.04 << 0.04 << 25.0;
    QTest::newRow("m2 to m3") << "m2"
                              << "m3" << L{2, 1, 10, 3, 0, 0} << 0.2 << 0.2 << 0.6;
    // Two roundings meet: 0.3333 becomes 0.333 in O, and the result is then held to two decimals,
    // 0.33.
    QTest::newRow("pieces to m2, O cut to 3 decimals")
        << "ks"
        << "m2" << L{0.3333, 1, 0, 1, 0, 0} << 0.333 << 0.333 << 0.33;
    // K is the share to take off, not a divisor: 121 - 121 * 0.17355 = 100.00045, which gives
    // 100.00.
    QTest::newRow("price without VAT") << "dph"
                                       << "ks" << L{0, 0, 0, 121, 0.17355, 0} << 0.0 << 0.17355 << 100.0;
    // This pair divides by K: 0.25 / 2 = 0.125, exactly halfway, and half to even gives 0.12 where
    // half up would give 0.13. The packs row below multiplies by K instead.
    QTest::newRow("by coefficient, half to even") << "bm"
                                                  << "ks" << L{0, 0, 0, 0.25, 2, 0} << 0.0 << 2.0 << 0.12;
    QTest::newRow("packs to m2") << "bal"
                                 << "m2" << L{0, 0, 0, 3, 2.5, 0} << 0.0 << 2.5 << 7.5;
    // D is zero, so the area is zero; the result must be 0 instead of infinity or an error.
    QTest::newRow("no area, no division") << "m2"
                                          << "ks" << L{0, 0.5, 0, 10, 0, 0} << 0.0 << 0.0 << 0.0;
    QTest::newRow("coefficient empty, no division") << "kg"
                                                    << "bal" << L{0, 0, 0, 10, 0, 0} << 0.0 << 0.0 << 0.0;
    // The inputs are filled in, yet O and the result stay 0 while K keeps the 3 it was given.
    QTest::newRow("pair not recognised") << "kg"
                                         << "ks" << L{2, 0.5, 0, 10, 3, 5} << 0.0 << 3.0 << 0.0;
    // Unit names match by exact case: with "m2" the same inputs give 10.
    QTest::newRow("unit in upper case") << "M2"
                                        << "ks" << L{2, 0.5, 0, 10, 0, 0} << 0.0 << 0.0 << 0.0;
}

void TestKalkulacka::vypocet()
{
    QFETCH(QString, zCeho);
    QFETCH(QString, naCo);
    QFETCH(QList<double>, vstupy);
    QFETCH(double, o);
    QFETCH(double, k);
    QFETCH(double, vysledek);
    VypocetKalkulacky vypocet;
    vypocet.nastavJednotky(zCeho, naCo);
    // The order has to match the vstupy column, and every row needs six numbers because at() does
    // not accept an index past the end. O is left out, being computed.
    const P pole[] = {P::D, P::S, P::T, P::P, P::K, P::Odpad};
    for (int i = 0; i < 6; ++i)
        vypocet.nastav(pole[i], vstupy.at(i));
    vypocet.vypocti();
    // The casts give QCOMPARE two doubles, which it compares with a small relative tolerance.
    QCOMPARE(static_cast<double>(vypocet.hodnota(P::O)), o);
    QCOMPARE(static_cast<double>(vypocet.hodnota(P::K)), k);
    QCOMPARE(static_cast<double>(vypocet.hodnota(P::Vysledek)), vysledek);
}

void TestKalkulacka::vstupy_data()
{
    QTest::addColumn<QString>("zCeho");
    QTest::addColumn<QString>("naCo");
    QTest::addColumn<QList<int>>("upravitelne"); // the PoleKalkulacky values, in order
    const auto seznam = [](std::initializer_list<P> pole) {
        QList<int> hodnoty;
        for (P p : pole)
            hodnoty << static_cast<int>(p);
        return hodnoty;
    };
    QTest::newRow("pieces by area") << "ks"
                                    << "m2" << seznam({P::D, P::S, P::P, P::Odpad});
    // T opens once m3 is one of the units; the area pair above leaves it closed.
    QTest::newRow("pieces by volume") << "m3"
                                      << "m2" << seznam({P::D, P::S, P::T, P::P, P::Odpad});
    QTest::newRow("by coefficient") << "role"
                                    << "role" << seznam({P::P, P::K, P::Odpad});
    // With "dph" as the source, the target does not matter: even an unknown unit opens P and K.
    QTest::newRow("VAT to anything") << "dph"
                                     << "xyz" << seznam({P::P, P::K, P::Odpad});
    QTest::newRow("kg to pieces: waste only") << "kg"
                                              << "ks" << seznam({P::Odpad});
}

void TestKalkulacka::vstupy()
{
    QFETCH(QString, zCeho);
    QFETCH(QString, naCo);
    QFETCH(QList<int>, upravitelne);
    VypocetKalkulacky vypocet;
    vypocet.nastavJednotky(zCeho, naCo);
    QList<int> skutecne;
    // O and Vysledek are asked about too, so a computed field that became editable would fail the
    // test. Lists compare in order, so the expected rows must follow this sequence.
    for (P p : {P::D, P::S, P::T, P::O, P::P, P::K, P::Odpad, P::Vysledek})
        if (vypocet.upravitelne(p))
            skutecne << static_cast<int>(p);
    QCOMPARE(skutecne, upravitelne);
}

void TestKalkulacka::fokus_data()
{
    QTest::addColumn<QString>("zCeho");
    QTest::addColumn<QString>("naCo");
    QTest::addColumn<int>("fokus");
    // A missing unit takes the focus first. With both present it goes to the first input the pair
    // needs: P where a coefficient is used, D where an area is.
    QTest::newRow("no target") << "m2"
                               << "" << static_cast<int>(FokusKalkulacky::NaCo);
    QTest::newRow("no source") << ""
                               << "ks" << static_cast<int>(FokusKalkulacky::ZCeho);
    QTest::newRow("coefficient pair") << "role"
                                      << "ks" << static_cast<int>(FokusKalkulacky::P);
    QTest::newRow("VAT") << "dph"
                         << "ks" << static_cast<int>(FokusKalkulacky::P);
    QTest::newRow("area pair") << "m2"
                               << "ks" << static_cast<int>(FokusKalkulacky::D);
}

void TestKalkulacka::fokus()
{
    QFETCH(QString, zCeho);
    QFETCH(QString, naCo);
    QFETCH(int, fokus);
    QCOMPARE(static_cast<int>(VypocetKalkulacky::pocatecniFokus(zCeho, naCo)), fokus);
}

void TestKalkulacka::textPole_data()
{
    QTest::addColumn<double>("hodnota");
    QTest::addColumn<int>("desetiny");
    QTest::addColumn<QString>("text");
    QTest::newRow("three decimals") << 1.0 << 3 << "1,000";
    QTest::newRow("five decimals") << 0.17355 << 5 << "0,17355";
    // Zero shows as an empty field, so reading an empty text has to give 0 again.
    QTest::newRow("zero is empty") << 0.0 << 3 << "";
    QTest::newRow("negative") << -2.5 << 2 << "-2,50";
    QTest::newRow("thousands without groups") << 12345.5 << 2 << "12345,50";
}

void TestKalkulacka::textPole()
{
    QFETCH(double, hodnota);
    QFETCH(int, desetiny);
    QFETCH(QString, text);
    QCOMPARE(VypocetKalkulacky::text(hodnota, desetiny), text);
    // Reads the text back, so a row's decimals must be enough to hold its value: 0.17355 with
    // three decimals would fail here.
    QCOMPARE(static_cast<double>(VypocetKalkulacky::cislo(text)), hodnota);
}

void TestKalkulacka::odpadNejvyseSto()
{
    VypocetKalkulacky vypocet;
    vypocet.nastavJednotky(QStringLiteral("m2"), QStringLiteral("ks"));
    // The limit holds without vypocti() being called: 150 reads back as 100.
    vypocet.nastav(P::Odpad, 150);
    QCOMPARE(static_cast<double>(vypocet.hodnota(P::Odpad)), 100.0);
}

void TestKalkulacka::prevzetiVraciVysledek()
{
    QString o;
    QString k;
    naModalnimOkne<TQZ_F_SYS12>([&](TQZ_F_SYS12 &okno) {
        zadej(okno.EditD, QStringLiteral("2"));
        zadej(okno.EditS, QStringLiteral("0,5"));
        zadej(okno.EditP, QStringLiteral("10"));
        zadej(okno.EditODPAD, QStringLiteral("5"));
        // O and K were not typed; the window filled them in from D and Š, 2 * 0.5 = 1, with three
        // and five decimals. The expected 10.5 is 10 / 1 plus 5 % waste.
        o = okno.EditO->text();
        k = okno.EditK->text();
        okno.BtnPrevzeti->click();
    });
    QCOMPARE(Kalkulacka(QStringLiteral("m2"), QStringLiteral("ks"), 0, 0), 10.5);
    QCOMPARE(o, QStringLiteral("1,000"));
    QCOMPARE(k, QStringLiteral("1,00000"));
}

void TestKalkulacka::zpetVraciNulu()
{
    QString spocteno;
    naModalnimOkne<TQZ_F_SYS12>([&spocteno](TQZ_F_SYS12 &okno) {
        zadej(okno.EditP, QStringLiteral("121"));
        // Read before Escape to prove that a result was on display: the 0 returned comes from
        // leaving, not from an empty calculation.
        spocteno = okno.EditTJ->text();
        QTest::keyClick(okno.EditP, Qt::Key_Escape);
    });
    QCOMPARE(Kalkulacka(QStringLiteral("dph"), QStringLiteral("ks"), 0.17355, 0), 0.0);
    QCOMPARE(spocteno, QStringLiteral("100,000"));
}

void TestKalkulacka::zmenaJednotkyVyprazdniVstupy()
{
    QStringList predanoKOdpad;
    QString kPoZmene;
    QString odpadPoZmene;
    // Starts at the value the test rejects, so it fails if the lambda never runs.
    bool kUpravitelnyPoZmene = true;
    naModalnimOkne<TQZ_F_SYS12>([&](TQZ_F_SYS12 &okno) {
        predanoKOdpad << okno.EditK->text() << okno.EditODPAD->text();
        zadej(okno.EditP, QStringLiteral("10"));
        // Plain setText, without zadej: the change of text alone must make the window react. The
        // pair kg to ks is not recognised, so K closes, the inputs empty and the result is 0.
        okno.EditZCEHO->setText(QStringLiteral("kg"));
        kPoZmene = okno.EditK->text();
        odpadPoZmene = okno.EditODPAD->text();
        kUpravitelnyPoZmene = !okno.EditK->isReadOnly();
        okno.BtnPrevzeti->click();
    });
    QCOMPARE(Kalkulacka(QStringLiteral("bm"), QStringLiteral("ks"), 4, 5), 0.0);
    QCOMPARE(predanoKOdpad, (QStringList{QStringLiteral("4,00000"), QStringLiteral("5,00")}));
    QCOMPARE(kPoZmene, QString());
    QCOMPARE(odpadPoZmene, QString());
    QVERIFY(!kUpravitelnyPoZmene);
}

void TestKalkulacka::ciselnikJednotekNaF1()
{
    QList<std::pair<int, QString>> volani;
    // Stands in for the code list window: it records the list number and the current code, and
    // what it returns becomes the new unit.
    VstupyFrame::Vybery::Ciselnik.registruj([&volani](int ciselnik, const QString &kod) {
            volani.append({ciselnik, kod});
            return QStringLiteral("m3");
        });
    QString zdroj;
    naModalnimOkne<TQZ_F_SYS12>([&zdroj](TQZ_F_SYS12 &okno) {
        // Sending just the release, with no press before it, is enough to open the picker.
        QTest::keyRelease(okno.EditZCEHO, Qt::Key_F1);
        zdroj = okno.EditZCEHO->text();
        okno.BtnZpet->click();
    });
    Kalkulacka(QStringLiteral("m2"), QStringLiteral("ks"), 0, 0);
    // Has to come before the comparisons: a failed QCOMPARE leaves the function at once, and the
    // shared picker would keep a reference to the local volani.
    VstupyFrame::Vybery::Ciselnik.zrus();
    QCOMPARE(volani, (QList<std::pair<int, QString>>{{3, QStringLiteral("m2")}}));
    QCOMPARE(zdroj, QStringLiteral("m3"));
}

void TestKalkulacka::cilovaJednotkaJenKCteni()
{
    VstupyFrame::Vybery::Ciselnik.registruj(
                                    [](int, const QString &) { return QStringLiteral("bal"); });
    QString cil;
    bool jenKCteni = false;
    naModalnimOkne<TQZ_F_SYS12>([&](TQZ_F_SYS12 &okno) {
        jenKCteni = okno.EditNACO->isReadOnly();
        // The picker would answer "bal", so an unchanged "ks" shows that F1 leaves the read-only
        // target alone.
        QTest::keyRelease(okno.EditNACO, Qt::Key_F1);
        cil = okno.EditNACO->text();
        okno.BtnZpet->click();
    });
    Kalkulacka(QStringLiteral("m2"), QStringLiteral("ks"), 0, 0);
    VstupyFrame::Vybery::Ciselnik.zrus();
    QVERIFY(jenKCteni);
    QCOMPARE(cil, QStringLiteral("ks"));
}

QTEST_MAIN(TestKalkulacka)
#include "tst_kalkulacka.moc"
