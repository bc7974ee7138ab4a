/*
 * Tests the rules that decide which menu entries are offered, with no window: parameter values go
 * in as plain strings and come out as hidden entries, a sawmill mode or a list of transfer
 * entries. Each of the first three tests takes its rows from the _data function of the same name,
 * which the test framework calls first. The last test looks up single report and repair codes and
 * then goes through the whole menu table.
 */
#include "frame/shell/HlavniNabidka.h"
#include "frame/shell/SkryteNabidky.h"

#include <QHash>
#include <QTest>

using Parametry = QHash<QString, QString>;
// The alias lets the type pass through this macro and QFETCH, which would split QHash<QString,
// QString> at its comma.
Q_DECLARE_METATYPE(Parametry)

class TestHlavniNabidka : public QObject
{
    Q_OBJECT
private slots:
    void gating_data();
    void gating();
    void sawmillSwitch_data();
    void sawmillSwitch();
    void accountingTransfer_data();
    void accountingTransfer();
    void everyReportCodeHasAnEntry();
};

// Each row changes a copy of the base parameters and names the entries that must be hidden and
// those that must stay. An entry in neither list is not checked.
void TestHlavniNabidka::gating_data()
{
    using namespace Nabidka;
    QTest::addColumn<Parametry>("parametry");
    QTest::addColumn<bool>("pravoPreceneni");
    QTest::addColumn<QStringList>("skryte");
    QTest::addColumn<QStringList>("viditelne");

    // The base sets the two parameters that would hide an entry when empty. MENU_PILA is left out,
    // so the sawmill menu is hidden from the start.
    const Parametry zaklad{{QStringLiteral("MENU_PROTOKOLY"), QStringLiteral("ANO")},
                           {QStringLiteral("UEPREVOD"), QStringLiteral("UEKOR")}};
    QTest::newRow("nothing hidden but the sawmill") << zaklad << true << QStringList{PilVyroba}
                                                    << QStringList{Ceniky, Protokoly, PrevodDoUE, PreceneniPrijemek};
    Parametry skryt = zaklad;
    // The second c and the question mark must do no harm: c, p and z hide three menus, and
    // invoicing and stock stay.
    skryt[QStringLiteral("MENU_SKRYT")] = QStringLiteral("cpzc?");
    QTest::newRow("small letters hide menus") << skryt << true << QStringList{Ceniky, Partneri, Zakazky}
                                              << QStringList{Fakturace, Sklad};
    Parametry vse = zaklad;
    // Ten letters for ten menus. Protocols are hidden here although their own switch is still ANO,
    // so a letter outweighs the switch.
    vse[QStringLiteral("MENU_SKRYT")] = QStringLiteral("CPZFDKTSRL");
    QTest::newRow("every letter") << vse << true
                                  << QStringList{Ceniky, Partneri, Zakazky, Fakturace, DodaciListy, Sklad, Tisky,
                                                 Sestavy, Protokoly, PrijemZDodListu}
                                  << QStringList{};
    Parametry protokoly = zaklad;
    protokoly[QStringLiteral("MENU_PROTOKOLY")] = QString();
    QTest::newRow("empty protocols switch hides them") << protokoly << true << QStringList{Protokoly} << QStringList{};
    protokoly[QStringLiteral("MENU_PROTOKOLY")] = QStringLiteral("ano");
    QTest::newRow("small ano shows protocols") << protokoly << true << QStringList{} << QStringList{Protokoly};
    // This copy is changed in place from row to row, so the order matters: the last sawmill row
    // still has the cutting value set for the row before it.
    Parametry pila = zaklad;
    pila[QStringLiteral("MENU_PILA")] = QStringLiteral("ano");
    QTest::newRow("sawmill without cutting") << pila << true << QStringList{EvidencePorezu}
                                             << QStringList{PilVyroba};
    pila[QStringLiteral("MENU_PILA")] = QStringLiteral("ano pořez");
    pila[QStringLiteral("SKLAD_KUL")] = QStringLiteral("ano");
    QTest::newRow("cutting with log stock") << pila << true << QStringList{PorezovyList}
                                            << QStringList{PilVyroba, EvidencePorezu, ManipulacniList, SkladKulatiny};
    // Emptying SKLAD_KUL turns the result round: the cutting list appears, and the handling list
    // and log stock go.
    pila[QStringLiteral("SKLAD_KUL")] = QString();
    QTest::newRow("cutting without log stock") << pila << true << QStringList{ManipulacniList, SkladKulatiny}
                                               << QStringList{PorezovyList};
    Parametry bezPrevodu = zaklad;
    bezPrevodu[QStringLiteral("UEPREVOD")] = QString();
    QTest::newRow("no transfer kind") << bezPrevodu << true << QStringList{PrevodDoUE} << QStringList{};
    QTest::newRow("no revaluation right") << zaklad << false << QStringList{PreceneniPrijemek} << QStringList{};
}

void TestHlavniNabidka::gating()
{
    QFETCH(Parametry, parametry);
    QFETCH(bool, pravoPreceneni);
    QFETCH(QStringList, skryte);
    QFETCH(QStringList, viditelne);
    // The lookup gives an empty string for a code the row does not set, so a parameter left out
    // counts as an empty one.
    const SkryteNabidky vysledek =
        VypocitejSkryteNabidky([&](const QString &kod) { return parametry.value(kod); }, pravoPreceneni);
    for (const QString &id : skryte)
        QVERIFY2(vysledek.skryto(id), qPrintable(id));
    for (const QString &id : viditelne)
        QVERIFY2(!vysledek.skryto(id), qPrintable(id));
}

void TestHlavniNabidka::sawmillSwitch_data()
{
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<bool>("zapnuto");
    QTest::addColumn<QString>("druh");
    QTest::newRow("capitals") << "ANO" << true << "";
    QTest::newRow("off") << "ne" << false << "";
    QTest::newRow("cutting plus") << "ano porez_plus" << true << "porez_plus";
    // Spaces around the value, capitals and the hook of ř are all ignored: " Ano Pořez " gives the
    // kind "porez".
    QTest::newRow("cutting with diacritics") << " Ano Pořez " << true << "porez";
}

void TestHlavniNabidka::sawmillSwitch()
{
    QFETCH(QString, hodnota);
    QFETCH(bool, zapnuto);
    QFETCH(QString, druh);
    // Starts with a value no row expects, so the test also proves that the kind is emptied when
    // the switch is off or names none.
    QString zjisteny = QStringLiteral("x");
    QCOMPARE(PilaZapnuta(hodnota, zjisteny), zapnuto);
    QCOMPARE(zjisteny, druh);
}

void TestHlavniNabidka::accountingTransfer_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QStringList>("vstupy");
    // UEKOR2 is matched by its first five characters, UEKOR, whereas the rows below need the exact
    // text: uehol and UEDUBR1 find nothing.
    QTest::newRow("first five characters") << "UEKOR2" << QStringList{QStringLiteral("TQZ_F_UEKOR.PrevodSpust")};
    QTest::newRow("case matters") << "uehol" << QStringList{};
    QTest::newRow("whole text") << "UEHOL" << QStringList{QStringLiteral("TQZ_F_UEHOL.PrevodSpust")};
    QTest::newRow("whole text only") << "UEDUBR1" << QStringList{};
}

void TestHlavniNabidka::accountingTransfer()
{
    QFETCH(QString, druh);
    QFETCH(QStringList, vstupy);
    QStringList nazvy;
    // Entries are compared by name and in order, so an additional entry or another order fails
    // too.
    for (const Vstup<void()> *vstup : VstupyPrevoduDoUcetnictvi(druh))
        nazvy << vstup->nazev();
    QCOMPARE(nazvy, vstupy);
}

void TestHlavniNabidka::everyReportCodeHasAnEntry()
{
    QCOMPARE(VstupSestavy(QStringLiteral("SES03S")), &VstupyFrame::Sestavy::SES03S);
    QCOMPARE(VstupSestavy(QStringLiteral("SES42P")), &VstupyFrame::Sestavy::SES42P);
    // An unknown code must give null, and so must a report code asked of the repairs, as the two
    // lookups are separate.
    QVERIFY(!VstupSestavy(QStringLiteral("SES99")));
    QCOMPARE(VstupOpravy(QStringLiteral("SYSP3")), &VstupyFrame::Opravy::SYSP3);
    QVERIFY(!VstupOpravy(QStringLiteral("SES01")));
    // No two commands share a path.
    QSet<QString> cesty;
    for (const PolozkaNabidky &polozka : PolozkyHlavniNabidky()) {
        QVERIFY2(!cesty.contains(polozka.cesta.join(u'/')), qPrintable(polozka.cesta.join(u'/')));
        cesty.insert(polozka.cesta.join(u'/'));
    }
}

QTEST_GUILESS_MAIN(TestHlavniNabidka)
#include "tst_hlavninabidka.moc"
