/*
 * Exercises the document window base class through a small subclass whose lines are plain strings
 * and whose actions just record that they ran. The subclass answers the base class's questions
 * about its state, and NastavAkce turns those answers into enabled actions and buttons. Tests
 * change the lines or the saved flag, refresh the actions and then act through keys, buttons or
 * triggers. Message boxes are answered by a script, so closing can be tested without a user.
 */
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/pattern/DokladOkno.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

// The document window pattern: the menus, tool bar and buttons it builds,
// the enabling by the document's state, the line actions of the grid and
// the question on closing a document with lines.
namespace
{
// A document of text lines, new until it is saved.
class Doklad : public DokladOkno
{
public:
    // An empty text for printing gives a window without the print action, in which ATisk stays
    // null.
    explicit Doklad(bool tisk)
        : DokladOkno(nullptr, {u"TEST01"_s, u"Doklad"_s, u"Uložení dokladu"_s,
                               tisk ? u"Tisk dokladu"_s : QString(), QString(), QKeySequence()})
    {
        // The model must exist before it is handed to the grid. The overrides below use it without
        // a null check.
        m_model = new QStringListModel(this);
        nastavMrizku(m_model, {ANovy, AOprava, AZruseni});
        pridejNabidku(u"&Třídění"_s);
    }

    void nastavRadky(const QStringList &radky)
    {
        m_model->setStringList(radky);
        // The enabling depends on the number of lines, so it is refreshed after every change of
        // the list.
        NastavAkce();
    }

    // The panel below the grid, behind a splitter.
    void rozdel(QWidget *panel) { rozdelMrizku(panel, 3, 2); }

    void ProvedAkci(TTypAkce akce) override { akce_ << akce; }
    // Only the flag changes here; the actions keep their old state until NastavAkce is called.
    void Uloz() override { ulozeny = true; }
    void Tisk() override { ++tisky; }
    QString OtazkaZavreni() const override { return u"Doklad nebude zaúčtován"_s; }

    bool ulozeny = false;
    int tisky = 0;
    QList<TTypAkce> akce_;

protected:
    // States what the document allows. Saving and correcting need an unsaved document with at
    // least one line, printing needs a saved one, and AZruseni is not mentioned at all.
    void nastavAkceStavu() override
    {
        const bool radky = m_model->rowCount() > 0;
        ANovy->setEnabled(!ulozeny);
        AOprava->setEnabled(!ulozeny && radky);
        AUloz->setEnabled(!ulozeny && radky);
        // The action is null in a window built without printing.
        if (ATisk)
            ATisk->setEnabled(ulozeny);
    }
    // The answer depends on the lines alone, so a saved document with lines asks too.
    bool ptatSePriZavreni() const override { return m_model->rowCount() > 0; }
    QString kodChyby() const override { return u"ERR_TEST"_s; }

private:
    // Owned by the window as its QObject parent, so it is not deleted here.
    QStringListModel *m_model = nullptr;
};

// Texts of the actions in their order, with a dash for a separator, so a whole menu compares as
// one list.
QStringList texty(const QList<QAction *> &akce)
{
    QStringList texty;
    for (const QAction *a : akce)
        texty << (a->isSeparator() ? u"-"_s : a->text());
    return texty;
}

QStringList tlacitka(const QHBoxLayout &rada)
{
    QStringList texty;
    // Items that hold no push button, such as spacers, are passed over: their widget is null or
    // fails the cast.
    for (int i = 0; i < rada.count(); ++i)
        if (const auto *b = qobject_cast<QPushButton *>(rada.itemAt(i)->widget()))
            texty << b->text();
    return texty;
}
} // namespace

class TestDokladOkno : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shape_data();
    void shape();
    void enabling_data();
    void enabling();
    void lineActions();
    void gridWithPanelBelow();
    void closing_data();
    void closing();

private:
    TestDatabase m_database;
};

void TestDokladOkno::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // The login comes after the seeded database is connected and before the first window is built.
    prihlas(u"spravce"_s, true);
}

// Printing adds one entry to the menu, one to the tool bar and one button. Nastavení přehledu is
// in the menu but not in the tool bar in both cases.
void TestDokladOkno::shape_data()
{
    QTest::addColumn<bool>("tisk");
    QTest::addColumn<QStringList>("aplikace");
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QStringList>("tlacitka");

    QTest::newRow("with print") << true
                                << QStringList{u"Ulož"_s, u"Tisk"_s, u"Nastavení přehledu"_s, u"-"_s, u"Zpět"_s}
                                << QStringList{u"Zpět"_s, u"Nová"_s, u"Oprava"_s, u"Zrušení"_s, u"Ulož"_s,
                                               u"Tisk"_s, u"Nápověda"_s}
                                << QStringList{u"F2 - Ulož"_s, u"F9 - Tisk"_s, u"Esc - Zpět"_s};
    QTest::newRow("without print")
        << false << QStringList{u"Ulož"_s, u"Nastavení přehledu"_s, u"-"_s, u"Zpět"_s}
        << QStringList{u"Zpět"_s, u"Nová"_s, u"Oprava"_s, u"Zrušení"_s, u"Ulož"_s, u"Nápověda"_s}
        << QStringList{u"F2 - Ulož"_s, u"Esc - Zpět"_s};
}

// The menus with a window's own menu before "Nápověda", the tool bar and
// the buttons, with or without printing; the keys of the actions.
void TestDokladOkno::shape()
{
    QFETCH(bool, tisk);
    Doklad okno(tisk);
    const auto *menu = okno.findChild<QMenuBar *>();
    QVERIFY(menu);
    QCOMPARE(texty(menu->actions()), (QStringList{u"&Aplikace"_s, u"&Položka"_s, u"&Třídění"_s, u"&Nápověda"_s}));
    // QTEST compares with the column of that name in the current data row.
    QTEST(texty(okno.MenuAplikace->actions()), "aplikace");
    QCOMPARE(texty(okno.MenuPolozka->actions()), (QStringList{u"Nová"_s, u"Oprava"_s, u"Zrušení"_s}));
    QTEST(texty(okno.Lista->actions()), "lista");
    QTEST(tlacitka(*okno.RadaTlacitek), "tlacitka");
    QCOMPARE(okno.ANovy->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(okno.AOprava->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(okno.AZruseni->shortcut(), QKeySequence(Qt::Key_F7));
    QCOMPARE(okno.AUloz->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(okno.AZpet->shortcut(), QKeySequence(Qt::Key_Escape));
    // ATisk exists exactly when printing was asked for, and its key may be read only then.
    QCOMPARE(okno.ATisk != nullptr, tisk);
    if (tisk)
        QCOMPARE(okno.ATisk->shortcut(), QKeySequence(Qt::Key_F9));
}

void TestDokladOkno::enabling_data()
{
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<bool>("ulozeny");
    // The texts of the enabled actions, joined by spaces in the order in which the test goes
    // through them.
    QTest::addColumn<QString>("povolene");

    QTest::newRow("new, no lines") << QStringList{} << false << u"Nová"_s;
    QTest::newRow("new with lines") << QStringList{u"a"_s} << false << u"Nová Oprava Ulož"_s;
    QTest::newRow("saved") << QStringList{u"a"_s} << true << u"Tisk"_s;
}

// NastavAkce disables what the state does not enable (Zrušení, which this
// document never enables, included), and the buttons follow their actions.
void TestDokladOkno::enabling()
{
    QFETCH(QStringList, radky);
    QFETCH(bool, ulozeny);
    QFETCH(QString, povolene);
    Doklad okno(true);
    // Everything is switched on first, so an action that ends up disabled was disabled by
    // NastavAkce and not left so from the start.
    for (QAction *a : {okno.ANovy, okno.AOprava, okno.AZruseni, okno.AUloz, okno.ATisk})
        a->setEnabled(true);
    // The flag must be set before the lines, because nastavRadky is what refreshes the actions.
    okno.ulozeny = ulozeny;
    okno.nastavRadky(radky);
    QStringList zapnute;
    for (QAction *a : {okno.ANovy, okno.AOprava, okno.AZruseni, okno.AUloz, okno.ATisk})
        if (a->isEnabled())
            zapnute << a->text();
    QCOMPARE(zapnute.join(u' '), povolene);
    QCOMPARE(okno.ButtonUloz->isEnabled(), okno.AUloz->isEnabled());
    QCOMPARE(okno.ButtonTisk->isEnabled(), okno.ATisk->isEnabled());
}

// Enter on the grid and a double click run the line action; the buttons
// run Ulož and Tisk only while their actions are enabled.
void TestDokladOkno::lineActions()
{
    ScriptedMessages zpravy;
    Doklad okno(true);
    okno.nastavRadky({u"a"_s, u"b"_s});
    // Return and the Enter of the numeric keypad are different keys in Qt, and both must run the
    // action.
    QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
    QTest::keyClick(okno.DBGridSeznam, Qt::Key_Enter);
    const QModelIndex bunka = okno.DBGridSeznam->model()->index(1, 0);
    // The signal is emitted directly, so the test does not depend on where the cell is drawn.
    emit okno.DBGridSeznam->doubleClicked(bunka);
    okno.ANovy->trigger();
    // Triggering a disabled action does nothing, and this document never enables Zrušení, so it is
    // enabled by hand.
    okno.AZruseni->setEnabled(true);
    okno.AZruseni->trigger();
    // The first three updates come from the two keys and the double click, in that order.
    QCOMPARE(okno.akce_, (QList<TTypAkce>{AkceUpdate, AkceUpdate, AkceUpdate, AkceNew, AkceDelete}));

    // The document is not saved yet, so the print button is disabled and the click must be lost.
    okno.ButtonTisk->click();
    QCOMPARE(okno.tisky, 0);
    okno.ButtonUloz->click();
    QVERIFY(okno.ulozeny);
    // Saving only set the flag, so the actions have to be refreshed before printing becomes
    // possible.
    okno.NastavAkce();
    okno.ButtonTisk->click();
    QCOMPARE(okno.tisky, 1);
}

// A panel divided from the grid stands with it where the grid stood,
// between the tool bar and the button row, and the grid keeps its line
// action.
void TestDokladOkno::gridWithPanelBelow()
{
    Doklad okno(true);
    // Created without a parent; the splitter takes it over when it is inserted.
    auto *panel = new QWidget;
    okno.rozdel(panel);
    // The grid's parent is now the splitter, which shows that the grid was moved and not copied.
    auto *delic = qobject_cast<QSplitter *>(okno.DBGridSeznam->parentWidget());
    QVERIFY(delic);
    QCOMPARE(delic->orientation(), Qt::Vertical);
    QCOMPARE(delic->widget(0), okno.DBGridSeznam);
    QCOMPARE(delic->widget(1), panel);
    // The shares 3 and 2 passed by rozdel() are read from the size policies, where QSplitter keeps
    // its stretch factors.
    QCOMPARE(okno.DBGridSeznam->sizePolicy().verticalStretch(), 3);
    QCOMPARE(panel->sizePolicy().verticalStretch(), 2);
    auto *layout = qobject_cast<QBoxLayout *>(okno.layout());
    QVERIFY(layout);
    const int mrizka = layout->indexOf(delic);
    // A position above zero also makes the look at the item before it valid.
    QVERIFY(mrizka > 0);
    QCOMPARE(layout->itemAt(mrizka - 1)->widget(), okno.Lista);
    QCOMPARE(layout->itemAt(mrizka + 1)->layout(), okno.RadaTlacitek);
    QCOMPARE(layout->stretch(mrizka), 1);
    // Lines are set after the split, so the key reaches a grid that already stands in the
    // splitter.
    okno.nastavRadky({u"a"_s});
    QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
    QCOMPARE(okno.akce_, QList<TTypAkce>{AkceUpdate});
}

void TestDokladOkno::closing_data()
{
    // The columns are the lines, the scripted answer, the number of questions expected and whether
    // the window is still open afterwards.
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    QTest::addColumn<int>("otazek");
    QTest::addColumn<bool>("otevrene");

    // The answer No is prepared although no question is expected; had it been asked, the window
    // would have stayed open.
    QTest::newRow("no lines: closed without a question") << QStringList{} << QMessageBox::No << 0 << false;
    QTest::newRow("lines, No: stays open") << QStringList{u"a"_s} << QMessageBox::No << 1 << true;
    QTest::newRow("lines, Yes: closed") << QStringList{u"a"_s} << QMessageBox::Yes << 1 << false;
}

// Esc with lines asks the window's question; only Yes closes.
void TestDokladOkno::closing()
{
    QFETCH(QStringList, radky);
    QFETCH(QMessageBox::StandardButton, odpoved);
    ScriptedMessages zpravy;
    Doklad okno(true);
    okno.nastavRadky(radky);
    // The window must be shown first, since a hidden one would look closed from the beginning.
    okno.show();
    QVERIFY(okno.isVisible());
    // Messages recorded until now are dropped, so the count below covers the closing alone.
    zpravy.clear();
    zpravy.answer(odpoved);
    // The action is triggered directly; that Esc is its key is checked in shape().
    okno.AZpet->trigger();
    QTEST(int(zpravy.shown().size()), "otazek");
    // Without a question there is no first message to read, so its text is compared only when one
    // was shown.
    if (!zpravy.shown().isEmpty())
        QCOMPARE(zpravy.shown().first().text, u"Doklad nebude zaúčtován"_s);
    QTEST(okno.isVisible(), "otevrene");
}

QTEST_MAIN(TestDokladOkno)
#include "tst_dokladokno.moc"
