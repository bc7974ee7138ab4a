#include "app/Registrace.h"
#include "frame/shell/HlavniNabidka.h"
#include "frame/shell/QZ_U.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <vector>

#include <QTest>

namespace
{
struct Cekajici {
    const char *cesta;
    const char *duvod;
};

// The commands of the main menu whose windows are still to come. A command
// leaves this list once its window is built and registered.
const std::vector<Cekajici> CekajiciPrikazy = {};

const char *duvodCekani(const QString &cesta)
{
    for (const Cekajici &prikaz : CekajiciPrikazy)
        if (cesta == QString::fromUtf8(prikaz.cesta))
            return prikaz.duvod;
    return nullptr;
}
} // namespace

// Every command of the main menu finds its window once the frame and every
// subsystem have registered, as the program does at start-up, except the
// commands listed above, which must still find none and say so when chosen.
class TestVstupyNabidky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void prikaz_data();
    void prikaz();
    void cekajiciJsouVNabidce();

private:
    std::unique_ptr<TQZ_F> m_hlavni;
};

void TestVstupyNabidky::initTestCase()
{
    m_hlavni = std::make_unique<TQZ_F>();
    RegistrujSubsystemy();
}

void TestVstupyNabidky::prikaz_data()
{
    QTest::addColumn<int>("index");
    const auto &polozky = PolozkyHlavniNabidky();
    for (size_t i = 0; i < polozky.size(); ++i)
        QTest::newRow(qPrintable(polozky[i].cesta.join(u'/'))) << static_cast<int>(i);
}

void TestVstupyNabidky::prikaz()
{
    QFETCH(int, index);
    const PolozkaNabidky &polozka = PolozkyHlavniNabidky().at(static_cast<size_t>(index));
    const QString cesta = polozka.cesta.join(u'/');
    if (const char *duvod = duvodCekani(cesta)) {
        qInfo("still to come (%s): %s", duvod, qPrintable(cesta));
        // A command that finds its window now must leave the list.
        QVERIFY2(!polozka.dostupna(),
                 qPrintable(cesta + QStringLiteral(" is registered: remove it from the list")));
        // Chosen, it says that the function is not there.
        ScriptedMessages zpravy;
        m_hlavni->akce(cesta)->trigger();
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().first().text, QStringLiteral("Požadovaná funkce programu není přístupná!"));
    } else {
        QVERIFY2(polozka.dostupna(),
                 qPrintable(cesta + QStringLiteral(" finds no entry ") + polozka.vstup->nazev()));
    }
}

void TestVstupyNabidky::cekajiciJsouVNabidce()
{
    // Each listed command is a command of the menu (no stale or misspelt path).
    for (const Cekajici &prikaz : CekajiciPrikazy) {
        const QString cesta = QString::fromUtf8(prikaz.cesta);
        const auto &polozky = PolozkyHlavniNabidky();
        QVERIFY2(std::any_of(polozky.begin(), polozky.end(),
                             [&](const PolozkaNabidky &p) { return p.cesta.join(u'/') == cesta; }),
                 qPrintable(cesta));
    }
}

QTEST_MAIN(TestVstupyNabidky)
#include "tst_vstupynabidky.moc"
