/*
 * Calls window creation routines and looks at the instance UschovaneOkno keeps, then calls picker
 * routines with lambdas registered in place of the picker windows. A lambda stores what it is
 * given and returns a fixed choice, so both directions can be checked without a dialog. Kept
 * windows and registered entries outlive a single test, and QTest runs the slots in the order
 * declared. So the creation rows come first, while no instance exists, and the picker tests take
 * their registrations back, which the last test relies on.
 */
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/output/QZ_U_Rep02.h"
#include "frame/output/QZ_U_Rep03.h"
#include "frame/output/VytvorSestavy.h"
#include "frame/pickers/QZ_U_SYS12.h"
#include "frame/pickers/QZ_U_SYS27.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/QZ_U_SYS02.h"

#include <QTest>

// Windows made on first use and kept, and the picker entry routines that
// preset a picker and read its choice back.
class TestVytvoreniFormularu : public QObject
{
    Q_OBJECT
private slots:
    void vytvoreniJenJednou_data();
    void vytvoreniJenJednou();
    void zruseneOknoVznikneZnovu();

    void skladHledaniPodlePole_data();
    void skladHledaniPodlePole();
    void cenikPredvolbaAUcet();
    void cenikBezUctu();
    void partnerPredvolba();
    void zakazkaPodleCislaANazvu();
    void kalkulaceACeny();
    void bezVyberuPrazdnyKod();
};

namespace
{
// A creation routine with the kept instance it makes.
struct Vytvoreni {
    std::function<void()> vytvor;
    // Looks the instance up at each call, so it can be asked both before and after a creation.
    std::function<QWidget *()> instance;
};

// The window type appears only in the body, so the caller must name it. The cast to QWidget gives
// different window types one signature, which lets them share a data column.
template <class Okno> Vytvoreni vytvoreni(void (*vytvor)())
{
    return {vytvor, [] { return static_cast<QWidget *>(UschovaneOkno<Okno>::instance()); }};
}
} // namespace

Q_DECLARE_METATYPE(Vytvoreni)

void TestVytvoreniFormularu::vytvoreniJenJednou_data()
{
    QTest::addColumn<Vytvoreni>("routine");
    QTest::addColumn<QString>("caption");
    // The type and the routine are given separately and must belong together, or the row looks at
    // another window's instance.
    QTest::newRow("VytvorSYS02") << vytvoreni<TQZ_F_SYS02>(VytvorSYS02) << QStringLiteral("Nastavení přehledu");
    QTest::newRow("VytvorSYS12") << vytvoreni<TQZ_F_SYS12>(VytvorSYS12) << QStringLiteral("Kalkulačka");
    QTest::newRow("VytvorSYS27") << vytvoreni<TQZ_F_SYS27>(VytvorSYS27) << QStringLiteral("Hledání");
    QTest::newRow("VytvorRep02") << vytvoreni<TQZ_F_Rep02>(VytvorRep02)
                                 << QStringLiteral("Prohlížení sestavy");
    QTest::newRow("VytvorRep03") << vytvoreni<TQZ_F_Rep03>(VytvorRep03) << QStringLiteral("Tisk sestavy");
}

void TestVytvoreniFormularu::vytvoreniJenJednou()
{
    QFETCH(Vytvoreni, routine);
    QFETCH(QString, caption);
    // Fails if anything earlier in the run has already made this window.
    QVERIFY(!routine.instance());
    routine.vytvor();
    QWidget *prvni = routine.instance();
    QVERIFY(prvni);
    QCOMPARE(prvni->windowTitle(), caption);
    // Without a parent, no other widget deletes the window along with itself.
    QVERIFY(!prvni->parent());
    routine.vytvor();
    QCOMPARE(routine.instance(), prvni);
}

void TestVytvoreniFormularu::zruseneOknoVznikneZnovu()
{
    VytvorSYS27();
    // A mark on the old object. A new window could get the same address, so the empty text at the
    // end, not the pointer, shows that it was built anew.
    UschovaneOkno<TQZ_F_SYS27>::instance()->vol_text = QStringLiteral("naposled");
    delete UschovaneOkno<TQZ_F_SYS27>::instance();
    // Deleting the window must leave the kept instance null, or a later caller would be handed a
    // dead window.
    QVERIFY(!UschovaneOkno<TQZ_F_SYS27>::instance());
    VytvorSYS27();
    QVERIFY(UschovaneOkno<TQZ_F_SYS27>::instance());
    QCOMPARE(UschovaneOkno<TQZ_F_SYS27>::instance()->vol_text, QString());
}

void TestVytvoreniFormularu::skladHledaniPodlePole_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("nvyr");
    // Only the exact, upper-case CVYR puts the text in the code field; the other values, the empty
    // one included, put it in the name field. QTest converts the plain literals to QString as
    // UTF-8.
    QTest::newRow("by code") << "CVYR"
                             << "šroub"
                             << "";
    QTest::newRow("cvyr in lower case goes by name") << "cvyr"
                                                     << ""
                                                     << "šroub";
    QTest::newRow("by name") << "NVYR"
                             << ""
                             << "šroub";
    QTest::newRow("no search field") << ""
                                     << ""
                                     << "šroub";
}

void TestVytvoreniFormularu::skladHledaniPodlePole()
{
    QFETCH(QString, pole);
    QFETCH(QString, cvyr);
    QFETCH(QString, nvyr);
    VstupyFrame::Vybery::PredvolbaSkladu predvolba;
    VstupyFrame::Vybery::Sklad.registruj([&predvolba](const VstupyFrame::Vybery::PredvolbaSkladu &p) {
            predvolba = p;
            return VstupyFrame::Vybery::VysledekSkladu{QStringLiteral("A-100"), 131};
        });
    int ucet = 0;
    // ucet is an output: it starts at 0 and takes the 131 that the lambda returns beside the code.
    const QString kod = VyberZeSkladu(pole, QStringLiteral("šroub"), QStringLiteral("*"), ucet);
    // Taken back before the checks: a failing QCOMPARE leaves the function at once, and the entry
    // would keep a lambda that refers to the dead local predvolba. The other picker tests keep the
    // same order.
    VstupyFrame::Vybery::Sklad.zrus();
    QCOMPARE(predvolba.Kod, pole);
    QCOMPARE(predvolba.Vyber, QStringLiteral("*"));
    QCOMPARE(predvolba.EditCVYR, cvyr);
    QCOMPARE(predvolba.EditNVYR, nvyr);
    QCOMPARE(kod, QStringLiteral("A-100"));
    QCOMPARE(ucet, 131);
}

void TestVytvoreniFormularu::cenikPredvolbaAUcet()
{
    VstupyFrame::Vybery::PredvolbaCeniku predvolba;
    VstupyFrame::Vybery::Cenik.registruj([&predvolba](const VstupyFrame::Vybery::PredvolbaCeniku &p) {
            predvolba = p;
            return VstupyFrame::Vybery::VysledekCeniku{QStringLiteral("B-7"), 132};
        });
    int ucet = 0;
    // The flags arrive in the order given, as Skladove true, Vykonove false and Slevy true, and
    // 5000 as Stredisko. The text goes to EditCVYR because the field is CVYR.
    const QString kod =
        VyberZCenikuUcet(QStringLiteral("CVYR"), QStringLiteral("B-"), true, false, true, 5000, ucet);
    VstupyFrame::Vybery::Cenik.zrus();
    QCOMPARE(kod, QStringLiteral("B-7"));
    QCOMPARE(ucet, 132);
    QCOMPARE(predvolba.Kod, QStringLiteral("CVYR"));
    QCOMPARE(predvolba.EditCVYR, QStringLiteral("B-"));
    QCOMPARE(predvolba.EditNVYR, QString());
    QVERIFY(predvolba.Skladove);
    QVERIFY(!predvolba.Vykonove);
    QVERIFY(predvolba.Slevy);
    QCOMPARE(predvolba.Stredisko, 5000);
}

void TestVytvoreniFormularu::cenikBezUctu()
{
    VstupyFrame::Vybery::PredvolbaCeniku predvolba;
    VstupyFrame::Vybery::Cenik.registruj([&predvolba](const VstupyFrame::Vybery::PredvolbaCeniku &p) {
            predvolba = p;
            // An empty code with an account: VyberZCeniku has no parameter for the account, so 132
            // is not handed on and the empty code is returned as it is.
            return VstupyFrame::Vybery::VysledekCeniku{QString(), 132};
        });
    const QString kod = VyberZCeniku(QStringLiteral("NVYR"), QStringLiteral("deska"), true, true, false, 0);
    VstupyFrame::Vybery::Cenik.zrus();
    QCOMPARE(kod, QString());
    QCOMPARE(predvolba.EditNVYR, QStringLiteral("deska"));
    QCOMPARE(predvolba.EditCVYR, QString());
}

void TestVytvoreniFormularu::partnerPredvolba()
{
    VstupyFrame::Vybery::PredvolbaPartnera predvolba;
    VstupyFrame::Vybery::Partner.registruj([&predvolba](const VstupyFrame::Vybery::PredvolbaPartnera &p) {
            predvolba = p;
            return QStringLiteral("12345678  1");
        });
    const QString klic = VyberPartnera(12345678, 1, QStringLiteral("Dřevo s.r.o."));
    VstupyFrame::Vybery::Partner.zrus();
    // Both spaces inside the key come back, so it is handed on as the picker wrote it.
    QCOMPARE(klic, QStringLiteral("12345678  1"));
    QCOMPARE(predvolba.EditICO, 12345678);
    QCOMPARE(predvolba.Orgj, 1);
    QCOMPARE(predvolba.EditNAZEV1, QStringLiteral("Dřevo s.r.o."));
    QCOMPARE(predvolba.vol_naz1, QStringLiteral("Dřevo s.r.o."));
}

void TestVytvoreniFormularu::zakazkaPodleCislaANazvu()
{
    // Both routines go through the one Zakazka entry, so the list keeps a pair per call; the empty
    // half shows that the other field was left unset.
    QList<std::pair<QString, QString>> predvolby;
    VstupyFrame::Vybery::Zakazka.registruj([&predvolby](const VstupyFrame::Vybery::PredvolbaZakazky &p) {
            predvolby.append({p.EditZAKAZKA, p.EditNAZEV});
            return QStringLiteral("2026017");
        });
    QCOMPARE(VyberZakazky(QStringLiteral("2026")), QStringLiteral("2026017"));
    QCOMPARE(VyberZakazkyPodleNazvu(QStringLiteral("Hala")), QStringLiteral("2026017"));
    VstupyFrame::Vybery::Zakazka.zrus();
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // macro arguments.
    QCOMPARE(predvolby, (QList<std::pair<QString, QString>>{{QStringLiteral("2026"), QString()},
                                                            {QString(), QStringLiteral("Hala")}}));
}

void TestVytvoreniFormularu::kalkulaceACeny()
{
    QStringList predano;
    VstupyFrame::Vybery::Kalkulace.registruj([&predano](const QString &text) {
            predano << text;
            return QStringLiteral("00000042");
        });
    VstupyFrame::Vybery::Ceny.registruj([&predano](const QString &cvyr) {
            predano << cvyr;
            return QStringLiteral("125,50");
        });
    QCOMPARE(VyberZKalkulace(QStringLiteral("00000040")), QStringLiteral("00000042"));
    QCOMPARE(VyberCeny(QStringLiteral("A-1")), QStringLiteral("125,50"));
    VstupyFrame::Vybery::Kalkulace.zrus();
    VstupyFrame::Vybery::Ceny.zrus();
    QCOMPARE(predano, (QStringList{QStringLiteral("00000040"), QStringLiteral("A-1")}));
}

void TestVytvoreniFormularu::bezVyberuPrazdnyKod()
{
    // A value no lambda here returns, so a write of 0 or of an account would show. The one check
    // below covers both calls that take ucet.
    int ucet = 77;
    QCOMPARE(VyberZeSkladu(QStringLiteral("CVYR"), QStringLiteral("x"), QString(), ucet), QString());
    QCOMPARE(VyberZCenikuUcet(QStringLiteral("CVYR"), QStringLiteral("x"), true, true, true, 0, ucet),
             QString());
    QCOMPARE(ucet, 77);
    QCOMPARE(VyberZCeniku(QStringLiteral("CVYR"), QStringLiteral("x"), true, true, true, 0), QString());
    QCOMPARE(VyberCeny(QStringLiteral("x")), QString());
    QCOMPARE(VyberZKalkulace(QStringLiteral("x")), QString());
    QCOMPARE(VyberPartnera(1, 0, QStringLiteral("x")), QString());
    QCOMPARE(VyberZakazky(QStringLiteral("x")), QString());
    QCOMPARE(VyberZakazkyPodleNazvu(QStringLiteral("x")), QString());
    // The lookup left without a choice gives the code it was opened with.
    QCOMPARE(VyberKodZCiselniku(3, QStringLiteral("ks")), QStringLiteral("ks"));
}

QTEST_MAIN(TestVytvoreniFormularu)
#include "tst_vytvoreniformularu.moc"
