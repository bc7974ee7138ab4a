#include "warehouse/STA/StockDocumentWindow.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "core/NumberMask.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/MrizkaOkna.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "services/Opravneni.h"
#include "warehouse/STA/QZ_U_STA07.h"
#include "warehouse/STA/StockLineModel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <optional>

namespace
{
QLabel *hodnotaSouctu(QWidget *okno)
{
    auto *label = new QLabel(okno);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(120);
    return label;
}
} // namespace

StockDocumentWindow::StockDocumentWindow(QWidget *parent, const QString &jmenoFormu, const QString &titulek,
                                         bool sloupecDruhu)
    : QDialog(parent), JmenoFormu(jmenoFormu)
{
    setWindowTitle(titulek);
    Klic.Init();
    okna.opis = [](const QString &doklad, int pohyb) { TQZ_F_STA07().OpisDBSpust(doklad, pohyb); };
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    ANovyDoklad = AkceOkna(this, QStringLiteral("Nový doklad"), QStringLiteral("Nový doklad"));
    ANovy = AkceOkna(this, QStringLiteral("Nová"), QStringLiteral("Nová položka"), QKeySequence(Qt::Key_F5));
    AOprava =
        AkceOkna(this, QStringLiteral("Oprava"), QStringLiteral("Oprava položky"), QKeySequence(Qt::Key_F6));
    AZruseni = AkceOkna(this, QStringLiteral("Zrušení"), QStringLiteral("Zrušení položky"),
                        QKeySequence(Qt::Key_F7));
    AUloz =
        AkceOkna(this, QStringLiteral("Ulož"), QStringLiteral("Uložení dokladu"), QKeySequence(Qt::Key_F2));
    ATisk = AkceOkna(this, QStringLiteral("Tisk"), QStringLiteral("Tisk dokladu"), QKeySequence(Qt::Key_F9));
    AHelp = AkceOkna(this, QStringLiteral("Nápověda"), QStringLiteral("Nápověda"));
    AOAplikaci = AkceOkna(this, QStringLiteral("O Aplikaci"), QStringLiteral("O Aplikaci"));

    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);
    connect(ANovyDoklad, &QAction::triggered, this, [this] {
        VycistiDoklad();
        ObnovSeznam();
    });
    connect(ANovy, &QAction::triggered, this, [this] { ProvedAkci(AkceNew); });
    connect(AOprava, &QAction::triggered, this, [this] { ProvedAkci(AkceUpdate); });
    connect(AZruseni, &QAction::triggered, this, [this] { ProvedAkci(AkceDelete); });
    connect(AUloz, &QAction::triggered, this, &StockDocumentWindow::UlozDoklad);
    connect(ATisk, &QAction::triggered, this, &StockDocumentWindow::Tisk);
    connect(AHelp, &QAction::triggered, this, [this] { ZobrazNapovedu(JmenoFormu); });
    connect(AOAplikaci, &QAction::triggered, this, [] {
        if (const auto &oAplikaci = VstupyFrame::Nabidka::OAplikaci.funkce())
            oAplikaci();
    });

    auto *menu = new QMenuBar(this);
    MenuAplikace = menu->addMenu(QStringLiteral("&Aplikace"));
    MenuAplikace->addActions({ANovyDoklad, AUloz, ATisk, ANastaveniPrehledu});
    MenuAplikace->addSeparator();
    MenuAplikace->addAction(AZpet);
    menu->addMenu(QStringLiteral("&Položka"))->addActions({ANovy, AOprava, AZruseni});
    menu->addMenu(QStringLiteral("&Nápověda"))->addActions({AHelp, AOAplikaci});

    Lista = new QToolBar(this);
    Lista->addActions({AZpet, ANovyDoklad, ANovy, AOprava, AZruseni, AUloz, ATisk, AHelp});

    m_model = new StockLineModel(MemoryData, this, sloupecDruhu);
    DBGridSeznam = MrizkaOkna(this, m_model, {ANovy, AOprava, AZruseni, AUloz, ATisk},
                              [this] { ProvedAkci(AkceUpdate); });
    connect(DBGridSeznam->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_ovladaniVypnuto)
            nactiKlic();
    });

    LabelDoklad = hodnotaSouctu(this);
    LabelMnozstvi = hodnotaSouctu(this);
    LabelCena = hodnotaSouctu(this);
    auto *soucty = new QHBoxLayout;
    soucty->addWidget(new QLabel(QStringLiteral("Doklad:"), this));
    soucty->addWidget(LabelDoklad);
    soucty->addStretch(1);
    soucty->addWidget(new QLabel(QStringLiteral("Celkem množství:"), this));
    soucty->addWidget(LabelMnozstvi);
    soucty->addWidget(new QLabel(QStringLiteral("Celkem cena:"), this));
    soucty->addWidget(LabelCena);

    ButtonUloz = ActionButton(QStringLiteral("F2 - Ulož"), AUloz, this);
    ButtonTisk = ActionButton(QStringLiteral("F9 - Tisk"), ATisk, this);
    ButtonZpet = ActionButton(QStringLiteral("Esc - Zpět"), AZpet, this);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonUloz);
    tlacitka->addWidget(ButtonTisk);
    tlacitka->addWidget(ButtonZpet);

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(Lista);
    layout->addWidget(DBGridSeznam, 1);
    layout->addLayout(soucty);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(820, 520);
}

StockDocumentWindow::~StockDocumentWindow() = default;

bool StockDocumentWindow::Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    VycistiDoklad();
    exec();
    return true;
}

void StockDocumentWindow::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, JmenoFormu, {}, DBGridSeznam);
}

void StockDocumentWindow::VycistiDoklad()
{
    Stav = StavNova;
    Pocitadlo = 0;
    MemoryData.clear();
    Klic.Init();
    cisloDokladu = 0;
    m_ovladaniVypnuto = true;
    m_model->obnov();
    m_ovladaniVypnuto = false;
    LabelDoklad->clear();
    vycistiZahlavi();
}

void StockDocumentWindow::showEvent(QShowEvent *event)
{
    try {
        if (!m_nastaveniNactena) {
            m_nastaveniNactena = true;
            NactiNastaveniFormulare(*this, JmenoFormu, DBGridSeznam);
        }
        Security = PravaProgramu(JmenoFormu);
        priZobrazeni();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
    StatusBar->SkryjChybu();
    QDialog::showEvent(event);
    UmistiNadOtevirajicim(*this);
    ObnovSeznam();
}

void StockDocumentWindow::obnovSoucty()
{
    long double mnozstvi = 0;
    Money cena;
    for (const TSkladPrijemRadek &radek : std::as_const(MemoryData)) {
        mnozstvi += radek.MNOZ;
        cena += radek.CENA_CELK;
    }
    LabelMnozstvi->setText(NumberMask::format(mnozstvi, QStringLiteral("### ### ##0.000")));
    LabelCena->setText(NumberMask::format(cena.rounded(2), QStringLiteral("### ### ##0.00")));
}

void StockDocumentWindow::ObnovSeznam()
{
    m_ovladaniVypnuto = true;
    m_model->obnov();
    m_ovladaniVypnuto = false;
    obnovSoucty();
    NastavAkce();
    prejdiNaKlic();
    DBGridSeznam->setFocus();
    nactiKlic();
    StatusBar->SkryjChybu();
}

void StockDocumentWindow::NastavAkce()
{
    for (QAction *a : {ANovyDoklad, ANovy, AOprava, AZruseni, AUloz, ATisk})
        a->setEnabled(false);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
    const bool nova = Stav == StavNova;
    ANovy->setEnabled(nova && MaPravo(Security, 2, u'N'));
    if (!MemoryData.empty()) {
        if (nova) {
            AUloz->setEnabled(true);
            AOprava->setEnabled(MaPravo(Security, 1, u'A'));
            AZruseni->setEnabled(MaPravo(Security, 3, u'Z'));
        } else {
            // A printed document may be printed again and left for a new one.
            ANovyDoklad->setEnabled(true);
            ATisk->setEnabled(true);
        }
    }
    ButtonUloz->setEnabled(AUloz->isEnabled());
    ButtonTisk->setEnabled(ATisk->isEnabled());
    nastavAkceDokladu();
}

int StockDocumentWindow::aktualniRadek() const
{
    const QModelIndex index = DBGridSeznam->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void StockDocumentWindow::nactiKlic()
{
    Klic.Nacti(MemoryData, aktualniRadek());
}

void StockDocumentWindow::prejdiNaKlic()
{
    if (MemoryData.empty())
        return;
    int radek = 0;
    for (size_t i = 0; i < MemoryData.size(); ++i)
        if (MemoryData[i].PORADI == Klic.poradi)
            radek = static_cast<int>(i);
    m_ovladaniVypnuto = true;
    DBGridSeznam->setCurrentIndex(m_model->index(radek, 0));
    m_ovladaniVypnuto = false;
}

void StockDocumentWindow::ProvedAkci(TTypAkce akce)
{
    if (Stav != StavNova)
        akce = AkceDetail;
    else if (!kontrolaPredAkci())
        return;
    nactiKlic();
    int navrat = 0;
    const int radek = aktualniRadek();
    switch (akce) {
    case AkceDetail:
    case AkceUpdate:
        if (radek >= 0)
            navrat = ukazRadek(akce);
        break;
    case AkceNew:
        navrat = ukazRadek(akce);
        break;
    case AkceDelete: {
        if (radek < 0)
            break;
        const TSkladPrijemRadek &polozka = MemoryData[static_cast<size_t>(radek)];
        const ZpravaOkna otazka{QStringLiteral("Vymazání položky"),
                                QStringLiteral("Chcete opravdu vymazat položku: \n\n") + polozka.CVYR +
                                    QStringLiteral("\n\n") + polozka.NVYR + QStringLiteral(" ?"),
                                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
        if (ukazZpravu(otazka) == QMessageBox::Yes) {
            MemoryData.erase(MemoryData.begin() + radek);
            // The grid stands on the line that took the deleted one's place.
            Klic.Nacti(MemoryData, std::min<qsizetype>(radek, std::ssize(MemoryData) - 1));
            navrat = 1;
        }
        break;
    }
    default:
        break;
    }
    if (navrat == 1)
        ObnovSeznam();
    else
        DBGridSeznam->setFocus();
}

void StockDocumentWindow::UlozDoklad()
{
    if (MemoryData.empty() || Stav != StavNova || !kontrolaPredAkci())
        return;
    const TSkladPrijemKlic drzeny = Klic;
    m_ovladaniVypnuto = true;
    DBGridSeznam->setEnabled(false);
    PrubehInit(QString(), QStringLiteral("Probíhá zápis položek ..."), static_cast<int>(MemoryData.size()),
               10);
    int cislo = 0;
    std::optional<VelorError> chyba;
    try {
        Transakce transakce;
        cislo = zapisDokladu();
        if (cislo > 0)
            transakce.commit();
    } catch (const VelorError &e) {
        cislo = 0;
        chyba = e;
    }
    PrubehKonec();
    Klic = drzeny;
    prejdiNaKlic();
    DBGridSeznam->setEnabled(true);
    m_ovladaniVypnuto = false;
    if (cislo > 0) {
        // The number is shown only once it is committed.
        Stav = StavUlozena;
        cisloDokladu = cislo;
        LabelDoklad->setText(QString::number(cislo));
        ukazZpravu({TitulekUpozorneni,
                    QStringLiteral("Doklad: ") + QString::number(cislo) + QStringLiteral(" byl uložen."),
                    QMessageBox::Information});
    } else if (chyba) {
        ukazChybuOperace(kodChybyZapisu(), *chyba);
    } else {
        ChybovaZprava(kodChybyZapisu());
    }
    NastavAkce();
    DBGridSeznam->setFocus();
}

void StockDocumentWindow::Tisk()
{
    if (cisloDokladu == 0)
        return;
    okna.opis(QString::number(cisloDokladu), pomPoh);
    Stav = StavOK;
}

QString StockDocumentWindow::OtazkaZavreni() const
{
    QString text;
    switch (Stav) {
    case StavNova:
        text = QStringLiteral("Doklad nebude zaúčtován");
        break;
    case StavUlozena:
        text = QStringLiteral("Doklad byl zaúčtován, nebyl  vytištěn");
        break;
    case StavOK:
        text = QStringLiteral("Doklad byl zaúčtován a vytištěn");
        break;
    }
    return text + konecOtazkyZavreni();
}

void StockDocumentWindow::done(int vysledek)
{
    if (!MemoryData.empty() && Otazka(OtazkaZavreni()) != QMessageBox::Yes)
        return;
    QDialog::done(vysledek);
}

bool StockDocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridSeznam && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            ProvedAkci(AkceUpdate);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
