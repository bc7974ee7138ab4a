#include "frame/entry/VstupyFrame.h"
#include "frame/shell/QZ_U.h"
#include "reports/SYS/QZ_U_SYS21.h"
#include "reports/VstupyReports.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace tst_nabidkasestav
{
QTreeWidgetItem *uzel(TQZ_F_SYS21 &menu, const QString &nazev)
{
    const QList<QTreeWidgetItem *> nalezene = menu.TW_Sest->findItems(nazev, Qt::MatchExactly | Qt::MatchRecursive);
    return nalezene.isEmpty() ? nullptr : nalezene.first();
}

// A step that selects the node of that caption and then does what vyber does.
std::function<void(QWidget *)> krok(const QString &nazev, std::function<void(TQZ_F_SYS21 &, QTreeWidgetItem *)> vyber)
{
    return [nazev, vyber](QWidget *okno) {
        auto *menu = jako<TQZ_F_SYS21>(okno);
        QTreeWidgetItem *polozka = menu ? uzel(*menu, nazev) : nullptr;
        // Shortcuts and keys reach only the active window; a loaded machine
        // may take a while to activate it.
        if (!polozka || !QTest::qWaitForWindowActive(menu, 30000)) {
            okno->close();
            return;
        }
        menu->TW_Sest->setCurrentItem(polozka);
        vyber(*menu, polozka);
    };
}

void f2(TQZ_F_SYS21 &menu, QTreeWidgetItem *) { QTest::keyClick(menu.TW_Sest, Qt::Key_F2); }
void enter(TQZ_F_SYS21 &menu, QTreeWidgetItem *) { QTest::keyClick(menu.TW_Sest, Qt::Key_Return); }
void dvojklik(TQZ_F_SYS21 &menu, QTreeWidgetItem *polozka)
{
    menu.TW_Sest->scrollToItem(polozka);
    // The click needs the item laid out inside the tree's viewport, which a
    // loaded machine may do a while after the menu shows.
    const bool rozvrzeno = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QRect radek = menu.TW_Sest->visualItemRect(polozka);
            return !radek.isEmpty() && menu.TW_Sest->viewport()->rect().contains(radek.center());
        },
        30000);
    if (!rozvrzeno) {
        menu.close();
        return;
    }
    const QPoint stred = menu.TW_Sest->visualItemRect(polozka).center();
    QTest::mouseDClick(menu.TW_Sest->viewport(), Qt::LeftButton, {}, stred);
}
void esc(TQZ_F_SYS21 &menu, QTreeWidgetItem *) { QTest::keyClick(&menu, Qt::Key_Escape); }

// Runs one step each time the kept menu is shown: the menu loop shows the
// same window again at once, which a watch of the top modal window misses.
class KrokyNabidky : public QObject
{
public:
    KrokyNabidky(TQZ_F_SYS21 &menu, QList<std::function<void(QWidget *)>> kroky)
        : m_menu(menu), m_kroky(std::move(kroky))
    {
        m_menu.installEventFilter(this);
    }
    ~KrokyNabidky() override { m_menu.removeEventFilter(this); }
    // Every step ran and the menu was shown no more often.
    bool hotovo() const { return m_zobrazeni == m_kroky.size() && !m_zustaloOtevreno; }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (objekt == &m_menu && udalost->type() == QEvent::Show) {
            const qsizetype index = m_zobrazeni++;
            QTimer::singleShot(0, &m_menu, [this, index] {
                if (index < m_kroky.size())
                    m_kroky[index](&m_menu);
                else
                    m_menu.reject();
            });
            // A step that left the menu open fails the test instead of hanging it.
            QTimer::singleShot(10000, &m_menu, [this, index] {
                if (m_zobrazeni == index + 1 && m_menu.isVisible()) {
                    qWarning("menu step %d left the menu open", static_cast<int>(index));
                    m_zustaloOtevreno = true;
                    m_menu.reject();
                }
            });
        }
        return false;
    }

private:
    TQZ_F_SYS21 &m_menu;
    QList<std::function<void(QWidget *)>> m_kroky;
    qsizetype m_zobrazeni = 0;
    bool m_zustaloOtevreno = false;
};
} // namespace tst_nabidkasestav

using namespace tst_nabidkasestav;

class TestNabidkaSestav : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void choice_data();
    void choice();
    void groupHeaderKeepsMenuOpen();
    void mainWindowLoopStartsChosenReports();

private:
    TestDatabase m_database;
};

void TestNabidkaSestav::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Sql::exec(db(), u"delete from cis17"_s);
    const QString sloupce = u"skupina, por_skup, kod, nazev, por_det, expand, volani, zapnuto"_s;
    radek("cis17", sloupce, {u"FAK"_s, 1, QString(), u"Faktury"_s, 0, 1, QString(), 1});
    radek("cis17", sloupce, {u"FAK"_s, 1, u"SES01"_s, u"Soupis faktur"_s, 1, 0, u"X1"_s, 1});
    radek("cis17", sloupce, {u"FAK"_s, 1, u"SES06"_s, u"Saldo faktur"_s, 2, 0, QString(), 1});
    radek("cis17", sloupce, {u"FAK"_s, 1, u"NIC99"_s, u"Neznámá"_s, 3, 0, QString(), 1});
    radek("cis17", sloupce, {u"FAK"_s, 1, u"SES33"_s, u"Vypnutá"_s, 4, 0, QString(), 0});
    RegistrujReports();
}

void TestNabidkaSestav::choice_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<bool>("klavesaEnter");
    QTest::addColumn<QString>("kod");
    QTest::newRow("F2 on an entry") << u"Soupis faktur"_s << false << u"SES01"_s;
    QTest::newRow("Enter on an entry") << u"Saldo faktur"_s << true << u"SES06"_s;
}

void TestNabidkaSestav::choice()
{
    QFETCH(QString, nazev);
    QFETCH(bool, klavesaEnter);
    QFETCH(QString, kod);
    ModalniKroky kroky({krok(nazev, klavesaEnter ? enter : f2)});
    QCOMPARE(VstupyFrame::Okna::MenuSestav.funkce()(), kod);
    QVERIFY(kroky.hotovo());
    TQZ_F_SYS21 &menu = VytvorSYS21();
    QCOMPARE(menu.windowTitle(), u"Nabídka sestav"_s);
    QVERIFY(!uzel(menu, u"Vypnutá"_s));
    QCOMPARE(menu.volani_v, kod == u"SES01"_s ? u"X1"_s : QString());
}

void TestNabidkaSestav::groupHeaderKeepsMenuOpen()
{
    bool otevreno = false;
    bool prevzitOtevreno = false;
    ModalniKroky kroky({krok(u"Faktury"_s, [&](TQZ_F_SYS21 &menu, QTreeWidgetItem *polozka) {
        dvojklik(menu, polozka);
        otevreno = menu.isVisible();
        QTest::keyClick(menu.TW_Sest, Qt::Key_F2);
        menu.TW_Sest->setCurrentItem(uzel(menu, u"Sestavy"_s));
        QTest::keyClick(menu.TW_Sest, Qt::Key_F2);
        prevzitOtevreno = menu.isVisible();
        esc(menu, polozka);
    })});
    QCOMPARE(VstupyFrame::Okna::MenuSestav.funkce()(), QString());
    QVERIFY(kroky.hotovo());
    QVERIFY(otevreno);
    QVERIFY(prevzitOtevreno);
}

// The main window's "Sestavy" starts the entry of each chosen code, nothing
// for a code without one, and shows the menu again until Esc.
void TestNabidkaSestav::mainWindowLoopStartsChosenReports()
{
    ScriptedMessages zpravy;
    TQZ_F hlavni;
    QStringList spustene;
    VstupyFrame::Sestavy::SES01.registruj([&] { spustene << u"SES01"_s; });
    VstupyFrame::Sestavy::SES06.registruj([&] { spustene << u"SES06"_s; });
    KrokyNabidky kroky(VytvorSYS21(), {krok(u"Soupis faktur"_s, dvojklik), krok(u"Neznámá"_s, f2),
                                       krok(u"Saldo faktur"_s, f2), krok(u"Faktury"_s, esc)});
    hlavni.akce(u"Sestavy"_s)->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(spustene, (QStringList{u"SES01"_s, u"SES06"_s}));
    VstupyFrame::Sestavy::SES01.zrus();
    VstupyFrame::Sestavy::SES06.zrus();
}

QTEST_MAIN(TestNabidkaSestav)
#include "tst_nabidkasestav.moc"
