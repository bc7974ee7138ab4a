#include "app/Registrace.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/ProchazeniOken.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pattern/DokladOkno.h"
#include "frame/pattern/SeznamOkno.h"
#include "frame/shell/HlavniNabidka.h"
#include "frame/shell/QZ_U.h"
#include "masterdata/VstupyMasterdata.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// What a window may take of the 1366 x 768 screen: the whole width, the
// height less a task bar (40 px) and the window's title bar (30 px).
const QSize Plocha(1366, 768 - 40 - 30);
// A field shows whole at most this many characters of a longer text; the
// rest scrolls.
constexpr int NejviceZnaku = 40;
// An unlimited line edit (Qt's default length).
constexpr int BezOmezeni = 32767;

// The width for the text inside a line edit: its width less what Qt's own
// size adds to the text (frame, margins, icons of its actions).
int sirkaProText(const QLineEdit &pole)
{
    constexpr int znakuQt = 17; // Qt sizes a line edit for 17 characters "x"
    const int okraje = pole.QLineEdit::sizeHint().width() - pole.fontMetrics().horizontalAdvance(u'x') * znakuQt;
    return pole.width() - okraje;
}

// The width the longest text of a field needs; 0 for a field without a limit.
int potrebnaSirka(const QLineEdit &pole)
{
    const QFontMetrics metriky = pole.fontMetrics();
    if (qobject_cast<const TWqDateEdit *>(&pole))
        return metriky.horizontalAdvance(u"25.12.2026"_s);
    if (pole.maxLength() >= BezOmezeni)
        return 0;
    return metriky.averageCharWidth() * std::min(pole.maxLength(), NejviceZnaku);
}

// Whether the widget sits in a scroll area of the window, which may scroll it into view.
bool vPosuvneOblasti(const QWidget &prvek, const QWidget &okno)
{
    for (const QWidget *rodic = prvek.parentWidget(); rodic && rodic != &okno; rodic = rodic->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(rodic))
            return true;
    return false;
}

QString popis(const QWidget &prvek)
{
    QString text;
    if (const auto *tlacitko = qobject_cast<const QAbstractButton *>(&prvek))
        text = tlacitko->text();
    return QString::fromUtf8(prvek.metaObject()->className()) + u' ' +
           (prvek.objectName().isEmpty() ? text : prvek.objectName());
}

QString rozmer(QSize velikost)
{
    return u"%1 x %2"_s.arg(velikost.width()).arg(velikost.height());
}

// The faults of one window as shown: too large for the screen, a button or
// the status line outside it or squeezed, a field narrower than its text.
QStringList chybyOkna(QWidget &okno)
{
    QStringList chyby;
    const QString jmeno = u"%1 \"%2\": "_s.arg(QString::fromUtf8(okno.metaObject()->className()), okno.windowTitle());
    auto omez = [&](const QString &co, QSize velikost) {
        if (velikost.width() > Plocha.width() || velikost.height() > Plocha.height())
            chyby << jmeno + co + u' ' + rozmer(velikost) + u" over "_s + rozmer(Plocha);
    };
    omez(u"size hint"_s, okno.sizeHint());
    omez(u"minimum size"_s, okno.minimumSizeHint().expandedTo(okno.minimumSize()));
    omez(u"size"_s, okno.size());
    const QRect vidno(QPoint(0, 0), okno.size().boundedTo(Plocha));

    QList<QWidget *> dulezite;
    for (QAbstractButton *tlacitko : okno.findChildren<QAbstractButton *>())
        if (!qobject_cast<QLineEdit *>(tlacitko->parentWidget()))
            dulezite << tlacitko;
    for (TWqStatusBar *radek : okno.findChildren<TWqStatusBar *>())
        dulezite << radek;
    for (QWidget *prvek : std::as_const(dulezite)) {
        if (!prvek->isVisibleTo(&okno) || vPosuvneOblasti(*prvek, okno))
            continue;
        const QRect kde(prvek->mapTo(&okno, QPoint(0, 0)), prvek->size());
        if (!vidno.contains(kde))
            chyby << jmeno + popis(*prvek) + u" outside the window"_s;
        const QSize nejmene = prvek->minimumSizeHint();
        if (prvek->width() < nejmene.width() || prvek->height() < nejmene.height())
            chyby << jmeno + popis(*prvek) + u" squeezed to "_s + rozmer(prvek->size());
    }

    // A form scrolls only where it is taller than three quarters of the screen.
    for (QScrollArea *plocha : okno.findChildren<QScrollArea *>()) {
        if (!plocha->isVisibleTo(&okno) || !plocha->widget() || !plocha->widgetResizable())
            continue;
        const int formular = plocha->widget()->minimumSizeHint().height();
        if (plocha->viewport()->height() < std::min(formular, Plocha.height() * 3 / 4) - 2)
            chyby << jmeno + u"form of %1 px shown in %2 px"_s.arg(formular).arg(plocha->viewport()->height());
    }

    for (QLineEdit *pole : okno.findChildren<QLineEdit *>()) {
        if (!pole->isVisibleTo(&okno) || qobject_cast<QAbstractScrollArea *>(pole->parentWidget()))
            continue;
        const int potreba = potrebnaSirka(*pole);
        if (sirkaProText(*pole) < potreba)
            chyby << jmeno + u"field %1 (%2 characters) shows %3 px of the %4 it needs"_s.arg(
                                 popis(*pole), QString::number(pole->maxLength()),
                                 QString::number(sirkaProText(*pole)), QString::number(potreba));
    }
    return chyby;
}

// Qt's own dialogs (files, printers) are not the program's windows.
bool jeOknoProgramu(const QWidget &okno)
{
    return !okno.inherits("QFileDialog") && !okno.inherits("QPrintDialog") && !okno.inherits("QPageSetupDialog") &&
           !okno.inherits("QMessageBox") && !okno.inherits("QInputDialog");
}

// The action that enters a new row in a list or a document window, where it has one.
QAction *akceNovy(QWidget &okno)
{
    if (auto *seznam = qobject_cast<SeznamOkno *>(&okno))
        return seznam->ANovy;
    if (auto *doklad = qobject_cast<DokladOkno *>(&okno))
        return doklad->ANovy;
    return nullptr;
}

// A command that opens windows: how to run it.
struct Prikaz {
    const VstupZaklad *vstup = nullptr;
    std::function<void()> spust;
};

// Commands the test does not run: the end of the program, the help's PDF
// viewer, and the system's printer dialog.
bool vynechany(const PolozkaNabidky &polozka)
{
    namespace V = VstupyFrame::Nabidka;
    return polozka.vstup == &V::Konec || polozka.vstup == &V::Napoveda || polozka.vstup == &V::NastaveniTiskarny;
}
} // namespace

Q_DECLARE_METATYPE(Prikaz)

// Every window that the registered entry points open, and the detail or
// header that its "Nová" opens, shown on a 1366 x 768 screen: it fits with
// its buttons and status line, and each field is as wide as its longest text.
class TestOknaNaObrazovce : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screenIs1366x768();
    void mainWindowFits();
    void windowFits_data();
    void windowFits();
    void cleanupTestCase();

private:
    TestDatabase m_database;
    std::unique_ptr<ScriptedMessages> m_zpravy;
    std::unique_ptr<TQZ_F> m_hlavni;
};

void TestOknaNaObrazovce::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    m_zpravy = std::make_unique<ScriptedMessages>();
    m_hlavni = std::make_unique<TQZ_F>();
    RegistrujSubsystemy();
    // The firm's preparation runs once the main window shows, whenever the
    // event loop turns next, and its modal windows would wait for a clerk
    // outside the walks below (tst_pripravafirmy tests it).
    VstupyFrame::Okna::PripravaFirmy.zrus();
}

void TestOknaNaObrazovce::cleanupTestCase()
{
    m_hlavni.reset();
    m_zpravy.reset();
}

void TestOknaNaObrazovce::screenIs1366x768()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
}

void TestOknaNaObrazovce::mainWindowFits()
{
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
    const QStringList chyby = chybyOkna(*m_hlavni);
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
}

void TestOknaNaObrazovce::windowFits_data()
{
    QTest::addColumn<Prikaz>("prikaz");
    for (const PolozkaNabidky &polozka : PolozkyHlavniNabidky()) {
        if (!polozka.dostupna() || vynechany(polozka))
            continue;
        QTest::newRow(qPrintable(polozka.cesta.join(u'/'))) << Prikaz{polozka.vstup, polozka.spust};
    }
    namespace B = VstupyFrame::Vybery;
    QTest::newRow("picker: price list") << Prikaz{&B::Cenik, [] { B::Cenik.funkce()({}); }};
    QTest::newRow("picker: calculation") << Prikaz{&B::Kalkulace, [] { B::Kalkulace.funkce()({}); }};
    QTest::newRow("picker: partner") << Prikaz{&B::Partner, [] { B::Partner.funkce()({}); }};
    QTest::newRow("picker: order") << Prikaz{&B::Zakazka, [] { B::Zakazka.funkce()({}); }};
    QTest::newRow("picker: stock") << Prikaz{&B::Sklad, [] { B::Sklad.funkce()({}); }};
    QTest::newRow("picker: code list") << Prikaz{&B::Ciselnik, [] { B::Ciselnik.funkce()(7, {}); }};
    namespace C = VstupyMasterdata::Ciselniky;
    for (const Vstup<bool()> *ciselnik : {&C::CIS12, &C::CIS13, &C::CIS14, &C::CIS16, &C::CIS20, &C::CIS24})
        QTest::newRow(qPrintable(ciselnik->nazev())) << Prikaz{ciselnik, [ciselnik] { ciselnik->funkce()(); }};
}

void TestOknaNaObrazovce::windowFits()
{
    QFETCH(Prikaz, prikaz);
    if (!prikaz.vstup->registrovan())
        QSKIP("entry not registered");
    QStringList chyby;
    ProchazeniOken prochazeni([&chyby](QWidget &okno) {
        if (!jeOknoProgramu(okno))
            return;
        QTest::qWait(10);
        chyby << chybyOkna(okno);
        QAction *novy = akceNovy(okno);
        if (novy && novy->isEnabled() && novy->isVisible())
            novy->trigger();
    });
    QVERIFY2(prochazeni.spust(prikaz.spust), qPrintable(u"stopped after: "_s + prochazeni.okna().join(u", ")));
    qInfo("%s", qPrintable(u"windows: "_s + prochazeni.okna().join(u", ")));
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
    m_zpravy->clear();
}

int main(int argc, char *argv[])
{
    // The screen of the smallest office notebook.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=" VELOR_OBRAZOVKA));
    QApplication app(argc, argv);
    TestOknaNaObrazovce test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_oknanaobrazovce.moc"
