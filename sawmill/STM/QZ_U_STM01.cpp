#include "sawmill/STM/QZ_U_STM01.h"

#include "core/Cisla.h"
#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ListQuery.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "sawmill/STM/LogSelectionModel.h"
#include "services/Meny.h"
#include "services/Opravneni.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QActionGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace stm01
{
namespace
{
const QString ProgramMrizky = QStringLiteral("STM01_G");

bool nahradit()
{
    return ukazZpravu({TitulekUpozorneni, QStringLiteral("Řádka už byla jednou vybrána. Chcete ji nahradit?"),
                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No}) == QMessageBox::Yes;
}

DotazSeznamu dotazSkladu(int sklad, LogStockSort sort, const QString &znackaMeny)
{
    DotazSeznamu dotaz;
    dotaz.tabulka = LogStockRows::zdroj();
    constexpr auto R = ListColumn::Right;
    dotaz.sloupce = ListQuery::columns(
        {{"drevina", QStringLiteral("Dřevina"), R},
         {"jakost", QStringLiteral("Jakost"), R},
         {"prumer", QStringLiteral("Čep"), R},
         {"delka", QStringLiteral("Délka"), R},
         {"kusy", QStringLiteral("Kusy"), R},
         {"kubiky", QStringLiteral("Kubíky"), R,
          [](const QVariant &v) { return NumberMask::format(v.toDouble(), QStringLiteral("#0.000")); }},
         {"kc_celk", znackaMeny + QStringLiteral(" sklad"), R,
          [](const QVariant &v) { return NumberMask::format(Money::fromSql(v), QStringLiteral("#0.00")); }}});
    if (sklad != 0)
        dotaz.podminka = {QStringLiteral("stredisko = ?"), {sklad}};
    dotaz.razeni = logStockOrder(sort);
    dotaz.dalsiPole = {QStringLiteral("stredisko"), QStringLiteral("cvyr"), QStringLiteral("nvyr"),
                       QStringLiteral("kc_prodej")};
    return dotaz;
}
} // namespace
} // namespace stm01

TQZ_F_STM01::TQZ_F_STM01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("STM01"))
{
    predani = LogStockHandOvers::skutecne();
    vyberSkladu = [](int vychozi) { return VyberSkladu(vychozi, true); };
    resize(1200, 620);
    // No detail of its own: no new row, change or deletion.
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni}) {
        a->setEnabled(false);
        removeAction(a);
    }
    vytvorAkce();

    LabelHledani = new QLabel(PanelVYBER);
    E_Rozmery = TWqEdit::Textove(PanelVYBER, 13, true);
    E_Drevina = TWqEdit::Textove(PanelVYBER, 13);
    layoutVYBER()->addWidget(LabelHledani);
    for (TWqEdit *pole : {E_Rozmery, E_Drevina}) {
        layoutVYBER()->addWidget(pole);
        pole->installEventFilter(this);
    }
    layoutVYBER()->addStretch(1);
    ButtonNastav->hide();

    auto *levy = new QWidget(this);
    auto *sloupecLevy = new QVBoxLayout(levy);
    sloupecLevy->setContentsMargins(0, 0, 0, 0);
    layout()->replaceWidget(DBGridSeznam, levy);
    sloupecLevy->addWidget(DBGridSeznam, 1);
    LabelVyrobek = new QLabel(levy);
    LabelProdej = new QLabel(levy);
    sloupecLevy->addWidget(LabelVyrobek);
    sloupecLevy->addWidget(LabelProdej);
    Splitter = new QSplitter(this);
    layout()->replaceWidget(levy, Splitter);
    Splitter->addWidget(levy);
    Splitter->addWidget(vytvorPanelVyberu());
    Splitter->setStretchFactor(0, 3);
    Splitter->setStretchFactor(1, 2);
    connect(DBGridSeznam, &QAbstractItemView::doubleClicked, this, [this] {
        if (AVybrad->isEnabled())
            VyberRadky();
    });
    DBGridSeznam->installEventFilter(this);

    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        QMenu *aplikace = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst()->menu();
        if (aplikace)
            aplikace->insertAction(aplikace->actions().value(1), AStandard);
        QMenu *polozka = menu.addMenu(QStringLiteral("&Položka"));
        polozka->addActions({AVybrad, APrechod, ASklad});
        menu.addMenu(MTrideni);
    });
    nastavMistniNabidku({AVybrad, APrechod, nullptr, ASklad, ANastaveniPrehledu, nullptr, AZpet});
    toolBar()->clear();
    toolBar()->addActions({AZpet, AVybrad, APrechod, ASklad, AHelp});

    try {
        trideni_akt = logStockSortOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")));
        sklad_akt = NactiUlozenouPolozku(JmenoFormu, QStringLiteral("sklad"));
        const int sirka = NactiUlozenouPolozku(JmenoFormu, QStringLiteral("splitter")).toInt();
        if (sirka > 0)
            Splitter->setSizes({sirka, qMax(1, width() - sirka)});
        NactiNastaveniFormulare(*this, stm01::ProgramMrizky, DBGridVyber);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    ATridRozmery->setChecked(trideni_akt == LogStockSort::Rozmery);
    ATridDrevina->setChecked(trideni_akt == LogStockSort::Drevina);
}

void TQZ_F_STM01::vytvorAkce()
{
    AVybrad = AkceOkna(this, QStringLiteral("Výběr řádky"), QStringLiteral("Aktuální řádka se vybere pro výdej"),
                       Qt::Key_F5);
    APrechod = AkceOkna(this, QStringLiteral("Do výběru ->"), QStringLiteral("Do výběru"), Qt::Key_F3);
    ASklad = AkceOkna(this, QStringLiteral("Změna skladu"), QStringLiteral("Výběr jiného skladu"));
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    AStandard = AkceOkna(this, QStringLiteral("Standardní nastavení obrazovky"),
                         QStringLiteral("Standardní nastavení obrazovky"));
    AVybradZrus = AkceOkna(this, QStringLiteral("Zrušení řádky "),
                           QStringLiteral("Aktuální řádka se odstraní ze seznamu pro výběr"), Qt::Key_F5);
    AVybZrus = AkceOkna(this, QStringLiteral("Zrušení výběru"), QStringLiteral("Zrušení všech řádek výběru"));
    AVybSort = AkceOkna(this, QStringLiteral("Třídění výběru"), QStringLiteral("Třídění výběru"));
    AVybPrehled = AkceOkna(this, QStringLiteral("<- Do přehledu"), QStringLiteral("Návrat do přehledu skladu "),
                           QKeySequence(Qt::SHIFT | Qt::Key_F3));
    AVYBZpet = AkceOkna(this, QStringLiteral("Zpět "), QStringLiteral("Návrat do přehledu skladu "),
                        Qt::Key_Escape);
    AProved = AkceOkna(this, QStringLiteral("Pořezový list"),
                       QStringLiteral("Přejde se na zpracování pořezového listu"), Qt::Key_F2);
    AProvedSklad =
        AkceOkna(this, QStringLiteral("Výdejka"),
                 QStringLiteral("Provede se výdej vybraných položek do spotřeby, nebo na jiný sklad "));
    AprovedFakt =
        AkceOkna(this, QStringLiteral("Faktura"), QStringLiteral("Vybrané položky se přenesou do faktury "));

    connect(AVybrad, &QAction::triggered, this, &TQZ_F_STM01::VyberRadky);
    connect(APrechod, &QAction::triggered, this, &TQZ_F_STM01::PrechodDoVyberu);
    connect(ASklad, &QAction::triggered, this, &TQZ_F_STM01::ZmenaSkladu);
    connect(ANastaveniPrehledu, &QAction::triggered, this,
            [this] { ZmenaPrehledu(DBGridVyber->hasFocus() ? *DBGridVyber : *DBGridSeznam); });
    connect(AStandard, &QAction::triggered, this, &TQZ_F_STM01::StandardniNastaveni);
    connect(AVybradZrus, &QAction::triggered, this, &TQZ_F_STM01::ZrusRadekVyberu);
    connect(AVybZrus, &QAction::triggered, this, &TQZ_F_STM01::ZrusVyber);
    connect(AVybSort, &QAction::triggered, this, &TQZ_F_STM01::TrideniVyberu);
    connect(AVybPrehled, &QAction::triggered, this, &TQZ_F_STM01::OpustVyber);
    connect(AVYBZpet, &QAction::triggered, this, &TQZ_F_STM01::OpustVyber);
    connect(AProved, &QAction::triggered, this, &TQZ_F_STM01::Proved);
    connect(AProvedSklad, &QAction::triggered, this, &TQZ_F_STM01::ProvedSklad);
    connect(AprovedFakt, &QAction::triggered, this, &TQZ_F_STM01::ProvedFakt);

    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    auto *skupina = new QActionGroup(this);
    ATridRozmery = MTrideni->addAction(QStringLiteral("Rozměry"));
    ATridDrevina = MTrideni->addAction(QStringLiteral("Dřevina, jakost"));
    for (QAction *a : {ATridRozmery, ATridDrevina}) {
        a->setCheckable(true);
        skupina->addAction(a);
    }
    connect(ATridRozmery, &QAction::triggered, this, [this] { NastavTrideni(LogStockSort::Rozmery); });
    connect(ATridDrevina, &QAction::triggered, this, [this] { NastavTrideni(LogStockSort::Drevina); });

    m_akceSeznamu = {AVybrad, APrechod, ASklad, AStandard, AZpet};
    m_akceVyberu = {AVybradZrus, AVybZrus, AVybSort, AVybPrehled, AVYBZpet, AProved, AProvedSklad, AprovedFakt};
}

QWidget *TQZ_F_STM01::vytvorPanelVyberu()
{
    auto *panel = new QWidget(this);
    auto *sloupec = new QVBoxLayout(panel);
    sloupec->setContentsMargins(0, 0, 0, 0);
    LabelVyber = new QLabel(panel);
    sloupec->addWidget(LabelVyber);

    m_modelVyberu = new LogSelectionModel(m_vyber, this);
    DBGridVyber = new TWqDBGrid(panel);
    DBGridVyber->NastavSeznam(m_modelVyberu);
    DBGridVyber->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGridVyber->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    DBGridVyber->horizontalHeader()->setSectionsMovable(true);
    DBGridVyber->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGridVyber->addActions(m_akceVyberu);
    DBGridVyber->installEventFilter(this);
    sloupec->addWidget(DBGridVyber, 1);
    // Columns cannot be moved: a moved one goes back.
    connect(DBGridVyber->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int logicky, int, int) {
        QHeaderView *hlavicka = DBGridVyber->horizontalHeader();
        const QSignalBlocker blok(hlavicka);
        hlavicka->moveSection(hlavicka->visualIndex(logicky), logicky);
    });
    connect(DBGridVyber->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &novy, const QModelIndex &stary) {
                if (!m_prepocet && novy.isValid() && stary.isValid() && novy.row() != stary.row())
                    QTimer::singleShot(0, this, [this] { PrepoctiVyber(); });
            });
    connect(DBGridVyber->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this, [this] { enterVeVyberu(); });
            });

    LabelKubiky = new QLabel(panel);
    LabelCastka = new QLabel(panel);
    auto *soucty = new QHBoxLayout;
    soucty->addWidget(LabelKubiky);
    soucty->addStretch(1);
    soucty->addWidget(LabelCastka);
    sloupec->addLayout(soucty);

    auto *tlacitka = new QGridLayout;
    const QList<QAction *> akce{AProved, AProvedSklad, AprovedFakt, AVybPrehled, AVybSort, AVYBZpet};
    for (int i = 0; i < akce.size(); ++i)
        tlacitka->addWidget(ActionButton(akce[i]->text(), akce[i], panel), i / 3, i % 3);
    sloupec->addLayout(tlacitka);
    return panel;
}

bool TQZ_F_STM01::Priprav()
{
    oblast = TOblast::seznam;
    stav = TStav::prohlizeni;
    m_vyber.vyprazdni();
    m_vyber.nulujPoradi();
    ukazVyber(-1);
    try {
        m_znackaMeny = ZnackaAktualniMeny();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    ukazHledani();
    return SeznamOkno::Priprav();
}

QString TQZ_F_STM01::titulek() const
{
    QString nazev;
    if (!sklad_akt.isEmpty()) {
        try {
            nazev = HodnotaCiselniku(1, sklad_akt, QString(), false);
        } catch (const VelorError &) {
            // The caption goes without the name; the list reports a failing database.
        }
    }
    return QStringLiteral("Přehled skladu kulatiny ") + sklad_akt + QStringLiteral("  ") + nazev;
}

DotazSeznamu TQZ_F_STM01::dotazSeznamu() const
{
    return stm01::dotazSkladu(sklad_akt.toInt(), trideni_akt, m_znackaMeny);
}

void TQZ_F_STM01::nactiKlic(int radek)
{
    if (radek < 0) {
        LabelVyrobek->clear();
        LabelProdej->clear();
        return;
    }
    const LazyTableModel &m = model();
    sklad_akt = m.hodnota(radek, QStringLiteral("stredisko")).toString();
    ID_akt = m.idRadku(radek);
    LabelVyrobek->setText(QStringLiteral("Výrobek: ") + m.hodnota(radek, QStringLiteral("cvyr")).toString() +
                          QLatin1Char(' ') + m.hodnota(radek, QStringLiteral("nvyr")).toString());
    LabelProdej->setText(QStringLiteral("Prodejní cena: ") +
                         CzechNumberText::format(Money::fromSql(m.hodnota(radek, QStringLiteral("kc_prodej"))), 2));
    const QSignalBlocker b1(E_Rozmery), b2(E_Drevina);
    E_Drevina->setText(m.hodnota(radek, QStringLiteral("drevina")).toString());
    E_Rozmery->setText(m.hodnota(radek, QStringLiteral("prumer")).toString());
}

void TQZ_F_STM01::najdiKlic()
{
    const qint64 id = LogStockRows::prvniRadek(sklad_akt.toInt(), trideni_akt, poleHledani()->text());
    if (id != 0)
        ID_akt = id;
}

TWqEdit *TQZ_F_STM01::poleHledani() const
{
    return trideni_akt == LogStockSort::Drevina ? E_Drevina : E_Rozmery;
}

void TQZ_F_STM01::ukazHledani()
{
    LabelHledani->setText(trideni_akt == LogStockSort::Drevina ? QStringLiteral("Dřevina:")
                                                               : QStringLiteral("Čep:"));
    E_Rozmery->setVisible(trideni_akt == LogStockSort::Rozmery);
    E_Drevina->setVisible(trideni_akt == LogStockSort::Drevina);
}

void TQZ_F_STM01::znakDoHledani(QChar znak)
{
    poleHledani()->setFocus();
    poleHledani()->setText(QString(znak));
}

void TQZ_F_STM01::NastavTrideni(LogStockSort sort)
{
    trideni_akt = sort;
    ATridRozmery->setChecked(sort == LogStockSort::Rozmery);
    ATridDrevina->setChecked(sort == LogStockSort::Drevina);
    ukazHledani();
    NactiSeznam();
}

QString TQZ_F_STM01::polozkyNastaveni() const
{
    return QStringLiteral("trideni:") + logStockSortKey(trideni_akt) + QStringLiteral(";splitter:") +
           QString::number(Splitter->sizes().value(0)) + QStringLiteral(";sklad:") + sklad_akt + QLatin1Char(';');
}

void TQZ_F_STM01::ZapisNastaveni()
{
    SeznamOkno::ZapisNastaveni();
    ZapisNastaveniFormulare(*this, stm01::ProgramMrizky, QString(), DBGridVyber);
}

void TQZ_F_STM01::NastavTlacitka()
{
    SeznamOkno::NastavTlacitka();
    ButtonNastav->hide();
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni})
        a->setEnabled(false);
    const bool seznam = oblast == TOblast::seznam;
    for (QAction *a : std::as_const(m_akceSeznamu))
        a->setEnabled(seznam);
    for (QAction *a : std::as_const(m_akceVyberu))
        a->setEnabled(!seznam);
    PanelVYBER->setEnabled(seznam);
    if (seznam) {
        AVybrad->setEnabled(model().rowCount() > 0);
        APrechod->setEnabled(vybrano());
    }
    MTrideni->setEnabled(seznam && !vybrano());
    // Issuing writes the stock: it needs the right to enter new documents.
    if (!MaPravo(Security, 2, u'N'))
        AProvedSklad->setEnabled(false);
    // The log sale is another part of the program; until it is there, no invoice.
    if (!predani.faktura)
        AprovedFakt->setEnabled(false);
    ANastaveniPrehledu->setEnabled(true);
}

void TQZ_F_STM01::prejdiDo(TOblast kam)
{
    oblast = kam;
    if (kam == TOblast::seznam && !vybrano())
        stav = TStav::prohlizeni;
    NastavTlacitka();
    (kam == TOblast::vyber ? DBGridVyber : DBGridSeznam)->setFocus();
}

int TQZ_F_STM01::radekVyberu() const
{
    return DBGridVyber->currentIndex().isValid() ? DBGridVyber->currentIndex().row() : -1;
}

void TQZ_F_STM01::ukazVyber(int aktualni)
{
    m_prepocet = true;
    m_modelVyberu->nastavVybery(vybrano());
    m_modelVyberu->obnov();
    if (aktualni >= 0 && aktualni < m_modelVyberu->rowCount())
        DBGridVyber->setCurrentIndex(m_modelVyberu->index(aktualni, LogSelectionModel::SloupecKusy));
    m_prepocet = false;
    LabelVyber->setText(vybrano() ? QStringLiteral("Vybráno pro výdej") : QString());
    LabelKubiky->setText(QStringLiteral("Vybráno kubíků : ") + CisloText(m_vyber.kubikyCelkem(), 3));
    LabelCastka->setText(QStringLiteral("částka: ") + CzechNumberText::format(m_vyber.castkaCelkem(), 2));
}

bool TQZ_F_STM01::PrepoctiVyber()
{
    if (m_prepocet)
        return vybrano();
    const LogRecalculation vysledek = m_vyber.prepocti(radekVyberu());
    ukazVyber(vysledek.aktualni);
    for (int i = 0; i < vysledek.prekrocenych; ++i)
        Upozorneni(QStringLiteral("Požadováno víc, než kolik je na skladě"));
    return vybrano();
}

void TQZ_F_STM01::VyberRadky()
{
    if (model().rowCount() == 0)
        return;
    NactiKlic();
    try {
        const std::optional<LogStockRow> radek = LogStockRows::radek(static_cast<int>(ID_akt));
        if (!radek) {
            NactiSeznam();
            return;
        }
        if (m_vyber.indexId(radek->sklad.id) >= 0 && !stm01::nahradit())
            return;
        m_vyber.vloz(LogSelectionRow::zeSkladu(radek->sklad, radek->nvyr, radek->kc_prodej, radek->dph,
                                               m_vyber.dalsiPoradi()));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    ukazVyber(m_vyber.indexId(static_cast<int>(ID_akt)));
    if (PrepoctiVyber()) {
        stav = TStav::vybery;
        ukazVyber(radekVyberu());
        prejdiDo(TOblast::vyber);
    }
}

void TQZ_F_STM01::PrechodDoVyberu()
{
    if (vybrano())
        prejdiDo(TOblast::vyber);
}

void TQZ_F_STM01::ZmenaSkladu()
{
    const int sklad = vyberSkladu(sklad_akt.toInt());
    if (sklad == 0)
        return;
    sklad_akt = QString::number(sklad);
    ID_akt = 0;
    NactiSeznam();
}

void TQZ_F_STM01::ZrusRadekVyberu()
{
    m_vyber.odeber(radekVyberu());
    ukazVyber(qMin(radekVyberu(), static_cast<int>(m_vyber.radky().size()) - 1));
    if (!PrepoctiVyber())
        prejdiDo(TOblast::seznam);
}

void TQZ_F_STM01::ZrusVyber()
{
    m_vyber.vyprazdni();
    PrepoctiVyber();
    prejdiDo(TOblast::seznam);
}

void TQZ_F_STM01::TrideniVyberu()
{
    ukazVyber(m_vyber.setrid(radekVyberu()));
}

void TQZ_F_STM01::OpustVyber()
{
    PrepoctiVyber();
    prejdiDo(TOblast::seznam);
}

void TQZ_F_STM01::enterVeVyberu()
{
    if (oblast != TOblast::vyber)
        return;
    const int radek = radekVyberu();
    const LogRecalculation vysledek = m_vyber.prepocti(radek);
    ukazVyber(vysledek.aktualni);
    for (int i = 0; i < vysledek.prekrocenych; ++i)
        Upozorneni(QStringLiteral("Požadováno víc, než kolik je na skladě"));
    if (!vybrano() || (!vysledek.nechatKurzor && vysledek.aktualni == m_modelVyberu->rowCount() - 1)) {
        prejdiDo(TOblast::seznam);
        return;
    }
    if (!vysledek.nechatKurzor)
        DBGridVyber->setCurrentIndex(m_modelVyberu->index(vysledek.aktualni + 1, LogSelectionModel::SloupecKusy));
}

void TQZ_F_STM01::poPredani(TOblast kam)
{
    m_vyber.vyprazdni();
    PrepoctiVyber();
    if (kam == TOblast::seznam)
        stav = TStav::prohlizeni;
    NactiSeznam();
    prejdiDo(kam);
}

void TQZ_F_STM01::Proved()
{
    if (stav != TStav::vybery || !PrepoctiVyber())
        return;
    predani.porezovyList(m_vyber.hlavickaPorezovehoListu(QDate::currentDate()), m_vyber.radkyPorezovehoListu());
    poPredani(TOblast::seznam);
}

void TQZ_F_STM01::ProvedSklad()
{
    if (stav != TStav::vybery || !MaPravo(Security, 2, u'N') || !PrepoctiVyber())
        return;
    predani.vydejka(m_vyber.radkyVydejky());
    poPredani(TOblast::vyber);
}

void TQZ_F_STM01::ProvedFakt()
{
    if (stav != TStav::vybery || !predani.faktura || !PrepoctiVyber())
        return;
    predani.faktura(m_vyber.radkyFaktury());
    poPredani(TOblast::vyber);
}

void TQZ_F_STM01::StandardniNastaveni()
{
    try {
        vymazNastaveniPrehleduKulatiny(Relace().AktualniUzivatel);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    Upozorneni(QStringLiteral("Hotovo, spusťte znovu přehled skladu"));
    vol_release = true;
    m_vyber.vyprazdni();
    QDialog::done(QDialog::Rejected);
}

bool TQZ_F_STM01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            if (watched == E_Rozmery || watched == E_Drevina) {
                Vyhledej();
                StatusBar->SkryjChybu();
                return true;
            }
            if (watched == DBGridSeznam) {
                if (AVybrad->isEnabled())
                    VyberRadky();
                return true;
            }
            // Enter closing an open edit counts once, when the edit closes.
            if (watched == DBGridVyber && !DBGridVyber->indexWidget(DBGridVyber->currentIndex())) {
                enterVeVyberu();
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn &&
               static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason) {
        if (watched == DBGridSeznam && oblast == TOblast::vyber)
            QTimer::singleShot(0, this, &TQZ_F_STM01::OpustVyber);
        else if (watched == DBGridVyber && oblast == TOblast::seznam)
            QTimer::singleShot(0, this, [this] {
                if (vybrano())
                    prejdiDo(TOblast::vyber);
                else
                    DBGridSeznam->setFocus();
            });
    }
    return SeznamOkno::eventFilter(watched, event);
}

void TQZ_F_STM01::done(int vysledek)
{
    if (vybrano() &&
        Otazka(QStringLiteral("Jsou vybrány položky. Opravdu chcete odejít?")) != QMessageBox::Yes)
        return;
    m_vyber.vyprazdni();
    SeznamOkno::done(vysledek);
}

TQZ_F_STM01 &VytvorSTM01()
{
    return UschovaneOkno<TQZ_F_STM01>::vytvor(VstupyFrame::ZapisNastaveni::STM01);
}
