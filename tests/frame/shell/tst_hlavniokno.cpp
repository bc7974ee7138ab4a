#include "frame/entry/VstupyFrame.h"
#include "frame/shell/HlavniNabidka.h"
#include "frame/shell/QZ_U.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString NeniKMani = u"Požadovaná funkce programu není přístupná!"_s;

// The menu that is open now, or null.
QMenu *otevrenaNabidka()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void stiskni(QWidget *kam, Qt::Key klavesa, const QString &text = {}, Qt::KeyboardModifiers modifikatory = {})
{
    QTest::keyPress(kam, klavesa, modifikatory);
    QKeyEvent uvolneni(QEvent::KeyRelease, klavesa, modifikatory, text);
    QApplication::sendEvent(kam, &uvolneni);
}

// A key with the text it types (a Czech letter has no Qt::Key of its own).
void napis(QWidget *kam, const QString &znak)
{
    QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, znak);
    QApplication::sendEvent(kam, &stisk);
    QKeyEvent uvolneni(QEvent::KeyRelease, 0, Qt::NoModifier, znak);
    QApplication::sendEvent(kam, &uvolneni);
}
} // namespace

// The main window worked from the keyboard (Alt or F10, then the letters of
// the captions), and the commands whose windows are not there yet.
class TestHlavniOkno : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void altAndLettersReachTheCatalogue();
    void f10OpensTheMenu();
    void everyCaptionHasItsOwnLetter();
    void commandWithoutWindowSaysSo_data();
    void commandWithoutWindowSaysSo();

private:
    std::unique_ptr<ScriptedMessages> m_zpravy;
    std::unique_ptr<TQZ_F> m_okno;
    int m_ciselniky = 0;
};

void TestHlavniOkno::initTestCase()
{
    // Without a database the panels and the version check report their
    // errors; the boxes are answered here.
    m_zpravy = std::make_unique<ScriptedMessages>();
    m_okno = std::make_unique<TQZ_F>();
    VstupyFrame::Nabidka::Ciselniky.registruj([this] { ++m_ciselniky; });
    m_okno->show();
    QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
    QTest::qWait(20);
    m_zpravy->clear();
}

void TestHlavniOkno::cleanup()
{
    while (QMenu *nabidka = otevrenaNabidka())
        nabidka->close();
    m_zpravy->clear();
}

void TestHlavniOkno::altAndLettersReachTheCatalogue()
{
    m_ciselniky = 0;
    stiskni(m_okno.get(), Qt::Key_Alt, {}, Qt::AltModifier);
    QCOMPARE(m_okno->menuBar()->activeAction(), m_okno->nabidka(u"Aplikace"_s)->menuAction());
    QTest::keyClick(m_okno->menuBar(), Qt::Key_A);
    QMenu *aplikace = otevrenaNabidka();
    QCOMPARE(aplikace, m_okno->nabidka(u"Aplikace"_s));
    napis(aplikace, u"č"_s);
    QCOMPARE(m_ciselniky, 1);
    QVERIFY(m_zpravy->shown().isEmpty());
}

void TestHlavniOkno::f10OpensTheMenu()
{
    QTest::keyClick(m_okno.get(), Qt::Key_F10);
    QTRY_COMPARE(otevrenaNabidka(), m_okno->nabidka(u"Aplikace"_s));
}

// Within every menu and the menu bar each caption has a letter, and no two
// share one, so that each letter reaches exactly one command.
void TestHlavniOkno::everyCaptionHasItsOwnLetter()
{
    QList<QList<QAction *>> urovne{m_okno->menuBar()->actions()};
    for (QMenu *nabidka : m_okno->findChildren<QMenu *>())
        urovne << nabidka->actions();
    for (const QList<QAction *> &uroven : std::as_const(urovne)) {
        QSet<int> pismena;
        for (const QAction *akce : uroven) {
            if (akce->isSeparator() || akce->text().isEmpty())
                continue;
            const QKeySequence pismeno = QKeySequence::mnemonic(akce->text());
            QVERIFY2(!pismeno.isEmpty(), qPrintable(akce->text()));
            QVERIFY2(!pismena.contains(pismeno[0].toCombined()), qPrintable(akce->text()));
            pismena.insert(pismeno[0].toCombined());
        }
    }
}

void TestHlavniOkno::commandWithoutWindowSaysSo_data()
{
    QTest::addColumn<QString>("cesta");
    QTest::newRow("report menu") << u"Sestavy"_s;
    QTest::newRow("revaluation of receipts") << u"Sklad/Přecenění příjemek"_s;
    QTest::newRow("restore from an archive") << u"Aplikace/Servis/Archivace/Obnova z archivu dat"_s;
    QTest::newRow("a list window") << u"Ceníky/Ceník"_s;
}

// A command whose window no layer has registered is there and enabled, and
// says "Požadovaná funkce programu není přístupná!" when chosen.
void TestHlavniOkno::commandWithoutWindowSaysSo()
{
    QFETCH(QString, cesta);
    QAction *akce = m_okno->akce(cesta);
    QVERIFY(akce);
    QVERIFY(akce->isEnabled());
    akce->trigger();
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().first().text, NeniKMani);
}

QTEST_MAIN(TestHlavniOkno)
#include "tst_hlavniokno.moc"
