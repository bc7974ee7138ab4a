/*
 * Builds the frame that document windows share and leaves a place in the layout for the grid. The
 * derived window fills it with nastavMrizku(), which must come before the first show, NastavAkce()
 * and ZapisNastaveni(), since these use DBGridSeznam. From then on the actions, Enter and a double
 * click lead to the derived window's virtual methods. Nothing in this class calls NastavAkce(), so
 * the enabling has to be asked for when the document's state changes.
 */
#include "frame/pattern/DokladOkno.h"

#include "core/VelorError.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/MrizkaOkna.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

DokladOkno::DokladOkno(QWidget *parent, const Popis &popis) : QDialog(parent), JmenoFormu(popis.jmenoFormu)
{
    setWindowTitle(popis.titulek);
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    ANovy = AkceOkna(this, QStringLiteral("Nová"), QStringLiteral("Nová položka"), QKeySequence(Qt::Key_F5));
    AOprava =
        AkceOkna(this, QStringLiteral("Oprava"), QStringLiteral("Oprava položky"), QKeySequence(Qt::Key_F6));
    AZruseni = AkceOkna(this, QStringLiteral("Zrušení"), QStringLiteral("Zrušení položky"),
                        QKeySequence(Qt::Key_F7));
    AUloz = AkceOkna(this, QStringLiteral("Ulož"), popis.napovedaUlozeni, QKeySequence(Qt::Key_F2));
    // Without a hint for printing ATisk stays null, and ButtonTisk with it; code that uses either
    // must test it first, as NastavAkce() does.
    if (!popis.napovedaTisku.isEmpty())
        ATisk = AkceOkna(this, QStringLiteral("Tisk"), popis.napovedaTisku, QKeySequence(Qt::Key_F9));
    AHelp = AkceOkna(this, QStringLiteral("Nápověda"), QStringLiteral("Nápověda"), popis.klavesaNapovedy);
    AOAplikaci = AkceOkna(this, QStringLiteral("O Aplikaci"), QStringLiteral("O Aplikaci"));

    const QString tema = popis.napoveda.isEmpty() ? popis.jmenoFormu : popis.napoveda;
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);
    connect(ANovy, &QAction::triggered, this, [this] { ProvedAkci(AkceNew); });
    connect(AOprava, &QAction::triggered, this, [this] { ProvedAkci(AkceUpdate); });
    connect(AZruseni, &QAction::triggered, this, [this] { ProvedAkci(AkceDelete); });
    connect(AUloz, &QAction::triggered, this, [this] { Uloz(); });
    if (ATisk)
        connect(ATisk, &QAction::triggered, this, [this] { Tisk(); });
    connect(AHelp, &QAction::triggered, this, [tema] { ZobrazNapovedu(tema); });
    connect(AOAplikaci, &QAction::triggered, this, [] {
        if (const auto &oAplikaci = VstupyFrame::Nabidka::OAplikaci.funkce())
            oAplikaci();
    });

    m_menu = new QMenuBar(this);
    MenuAplikace = m_menu->addMenu(QStringLiteral("&Aplikace"));
    MenuAplikace->addAction(AUloz);
    if (ATisk)
        MenuAplikace->addAction(ATisk);
    MenuAplikace->addAction(ANastaveniPrehledu);
    MenuAplikace->addSeparator();
    MenuAplikace->addAction(AZpet);
    MenuPolozka = m_menu->addMenu(QStringLiteral("&Položka"));
    MenuPolozka->addActions({ANovy, AOprava, AZruseni});
    m_napoveda = m_menu->addMenu(QStringLiteral("&Nápověda"));
    m_napoveda->addActions({AHelp, AOAplikaci});

    Lista = new QToolBar(this);
    Lista->addActions({AZpet, ANovy, AOprava, AZruseni, AUloz});
    if (ATisk)
        Lista->addAction(ATisk);
    Lista->addAction(AHelp);

    ButtonUloz = ActionButton(QStringLiteral("F2 - Ulož"), AUloz, this);
    if (ATisk)
        ButtonTisk = ActionButton(QStringLiteral("F9 - Tisk"), ATisk, this);
    ButtonZpet = ActionButton(QStringLiteral("Esc - Zpět"), AZpet, this);
    RadaTlacitek = new QHBoxLayout;
    RadaTlacitek->addStretch(1);
    RadaTlacitek->addWidget(ButtonUloz);
    if (ButtonTisk)
        RadaTlacitek->addWidget(ButtonTisk);
    RadaTlacitek->addWidget(ButtonZpet);

    StatusBar = new TWqStatusBar(this);
    m_layout = new QVBoxLayout(this);
    m_layout->setMenuBar(m_menu);
    m_layout->addWidget(Lista);
    // The menu bar is not an item of the layout, so with the tool bar alone the count is 1 and the
    // grid belongs at index 1. Each panel put above moves that place on: after two panels it is 3.
    m_poziceMrizky = m_layout->count();
    m_layout->addLayout(RadaTlacitek);
    m_layout->addWidget(StatusBar);
}

DokladOkno::~DokladOkno() = default;

void DokladOkno::nastavMrizku(QAbstractItemModel *model, const QList<QAction *> &kontextove)
{
    DBGridSeznam = MrizkaOkna(this, model, kontextove, [this] { ProvedAkci(akceRadku()); });
    connect(DBGridSeznam->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_sledovaniVypnuto)
            poPosunu();
    });
    m_layout->insertWidget(m_poziceMrizky, DBGridSeznam, 1);
}

QMenu *DokladOkno::pridejNabidku(const QString &titul)
{
    auto *nabidka = new QMenu(titul, m_menu);
    m_menu->insertMenu(m_napoveda->menuAction(), nabidka);
    return nabidka;
}

void DokladOkno::pridejNadMrizku(QWidget *panel)
{
    m_layout->insertWidget(m_poziceMrizky++, panel);
}

void DokladOkno::rozdelMrizku(QWidget *panel, int podilMrizky, int podilPanelu)
{
    auto *delic = new QSplitter(Qt::Vertical, this);
    // replaceWidget() hands back the layout item that held the grid, and the caller must delete
    // it; the grid itself lives on. It enters the splitter first, so index 0 below is the grid and
    // 1 the panel.
    delete m_layout->replaceWidget(DBGridSeznam, delic);
    delic->addWidget(DBGridSeznam);
    delic->addWidget(panel);
    delic->setStretchFactor(0, podilMrizky);
    delic->setStretchFactor(1, podilPanelu);
}

void DokladOkno::pridejPodMrizku(QLayout *radek)
{
    // The button row's index is looked up on each call, because insertions move it. The new row
    // goes right above it, under the rows added earlier.
    m_layout->insertLayout(m_layout->indexOf(RadaTlacitek), radek);
}

void DokladOkno::bezSledovani(const std::function<void()> &krok)
{
    // The former value is put back, not false, so that a nested call does not switch poPosunu() on
    // again while the outer krok still runs.
    const bool drive = m_sledovaniVypnuto;
    m_sledovaniVypnuto = true;
    krok();
    m_sledovaniVypnuto = drive;
}

void DokladOkno::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, JmenoFormu, volbyNastaveni(), DBGridSeznam);
}

void DokladOkno::NastavAkce()
{
    // Everything starts disabled, so an action that nastavAkceStavu() does not enable stays off.
    // The buttons come last, because they copy the state it has set.
    for (QAction *a : {ANovy, AOprava, AZruseni, AUloz, ATisk})
        if (a)
            a->setEnabled(false);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
    nastavAkceStavu();
    ButtonUloz->setEnabled(AUloz->isEnabled());
    if (ButtonTisk)
        ButtonTisk->setEnabled(ATisk->isEnabled());
}

void DokladOkno::showEvent(QShowEvent *event)
{
    try {
        // The flag is set before the loading, so a failed load is not tried again at the next
        // show. The rights below are read at every show.
        if (!m_nastaveniNactena) {
            m_nastaveniNactena = true;
            NactiNastaveniFormulare(*this, JmenoFormu, DBGridSeznam);
        }
        Security = PravaProgramu(JmenoFormu);
        priZobrazeni();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // A failure above does not keep the window from showing. The line is cleared after
    // priZobrazeni(), so an error meant to stay on it belongs in poZobrazeni().
    StatusBar->SkryjChybu();
    QDialog::showEvent(event);
    UmistiNadOtevirajicim(*this);
    poZobrazeni();
}

// accept(), reject() and closing the window all end here, and returning without QDialog::done()
// keeps the window open. A window that closes itself after saving needs ptatSePriZavreni() to be
// false by then, or the user is still asked.
void DokladOkno::done(int vysledek)
{
    if (ptatSePriZavreni() && Otazka(OtazkaZavreni()) != QMessageBox::Yes)
        return;
    QDialog::done(vysledek);
}

bool DokladOkno::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridSeznam && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            ProvedAkci(akceRadku());
            // Consumed, or Enter could go on to the dialog and press its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
