#include "invoicing/FAK/QZ_U_FAK20.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/MrizkaOkna.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "invoicing/FAK/InvoiceItemModel.h"
#include "invoicing/FAK/InvoiceRecapModel.h"
#include "invoicing/VstupyInvoicing.h"
#include "records/RecordStore.h"
#include "records/TPolozkyMD.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
const QString ChybaVypoctu = QStringLiteral("ERR4609");
const QString ChybaDodacichListu = QStringLiteral("ERR4612");
const QString ChybaZakazek = QStringLiteral("ERR4635");
const QString ChybaPolozekZakazky = QStringLiteral("ERR4638");
} // namespace

TQZ_F_FAK20::TQZ_F_FAK20(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Prodej na fakturu"));
    ANovy = AkceOkna(this, QStringLiteral("Nová"), QStringLiteral("Nová položka"), QKeySequence(Qt::Key_F5));
    AOprava =
        AkceOkna(this, QStringLiteral("Oprava"), QStringLiteral("Oprava položky"), QKeySequence(Qt::Key_F6));
    AZruseni = AkceOkna(this, QStringLiteral("Zrušení"), QStringLiteral("Zrušení položky"),
                        QKeySequence(Qt::Key_F7));
    AUloz =
        AkceOkna(this, QStringLiteral("Ulož"), QStringLiteral("Uložení faktury"), QKeySequence(Qt::Key_F2));
    ATisk = AkceOkna(this, QStringLiteral("Tisk"), QStringLiteral("Tisk faktury"), QKeySequence(Qt::Key_F9));
    AZahlavi = AkceOkna(this, QStringLiteral("Zahlaví"), QStringLiteral("Záhlaví faktury"));
    ANahoru = AkceOkna(this, QStringLiteral("Posun řádky nahoru"), QStringLiteral("Posun řádky nahoru"));
    ADolu = AkceOkna(this, QStringLiteral("Posun řádky dolů"), QStringLiteral("Posun řádky dolů"));
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    AHelp = AkceOkna(this, QStringLiteral("Nápověda"), QStringLiteral("Nápověda"), QKeySequence(Qt::Key_F1));
    AOAplikaci = AkceOkna(this, QStringLiteral("O Aplikaci"), QStringLiteral("O Aplikaci"));
    AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));

    connect(ANovy, &QAction::triggered, this, [this] { ProvedAkci(AkceNew); });
    connect(AOprava, &QAction::triggered, this, [this] { ProvedAkci(AkceUpdate); });
    connect(AZruseni, &QAction::triggered, this, [this] { ProvedAkci(AkceDelete); });
    connect(AUloz, &QAction::triggered, this, [this] {
        if (const auto &zauctovani = VstupyInvoicing::Zauctovani.funkce())
            zauctovani(*this);
        NastavAkce();
        DBGridPolozky->setFocus();
    });
    connect(ATisk, &QAction::triggered, this, [this] {
        if (const auto &tisk = VstupyInvoicing::Tisk.funkce())
            tisk(*this);
        NastavAkce();
        DBGridPolozky->setFocus();
    });
    connect(AZahlavi, &QAction::triggered, this, &TQZ_F_FAK20::Zahlavi);
    connect(ANahoru, &QAction::triggered, this, &TQZ_F_FAK20::PosunNahoru);
    connect(ADolu, &QAction::triggered, this, &TQZ_F_FAK20::PosunDolu);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridPolozky); });
    connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(QStringLiteral("FAKTURA")); });
    connect(AOAplikaci, &QAction::triggered, this, [] {
        if (const auto &oAplikaci = VstupyFrame::Nabidka::OAplikaci.funkce())
            oAplikaci();
    });
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);

    auto *menu = new QMenuBar(this);
    QMenu *aplikace = menu->addMenu(QStringLiteral("&Aplikace"));
    aplikace->addActions({AUloz, ATisk, AZahlavi, ANastaveniPrehledu});
    aplikace->addSeparator();
    aplikace->addAction(AZpet);
    QMenu *polozka = menu->addMenu(QStringLiteral("&Položka"));
    polozka->addActions({ANovy, AOprava, AZruseni});
    polozka->addSeparator();
    polozka->addActions({ANahoru, ADolu});
    menu->addMenu(QStringLiteral("&Nápověda"))->addActions({AHelp, AOAplikaci});

    auto *lista = new QToolBar(this);
    lista->addActions({AZpet, ANovy, AOprava, AZruseni, AUloz, ATisk, AHelp});

    m_polozkyModel = new InvoiceItemModel(m_faktura.MemoryData, this);
    DBGridPolozky = MrizkaOkna(this, m_polozkyModel, {ANovy, AOprava, AZruseni, ANahoru, ADolu},
                               [this] { ProvedAkci(AkceUpdate); });
    connect(DBGridPolozky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_ovladaniVypnuto)
            NactiKlic();
    });

    m_rekapModel = new InvoiceRecapModel(m_faktura.MemoryDataRekap, this);
    DBGridRekap = new QTableView(this);
    DBGridRekap->setModel(m_rekapModel);
    DBGridRekap->horizontalHeader()->hide();
    DBGridRekap->verticalHeader()->hide();
    DBGridRekap->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    DBGridRekap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridRekap->setSelectionMode(QAbstractItemView::NoSelection);
    DBGridRekap->setFocusPolicy(Qt::NoFocus);

    auto *delic = new QSplitter(Qt::Vertical, this);
    delic->addWidget(DBGridPolozky);
    delic->addWidget(DBGridRekap);
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 2);

    ButtonUloz = ActionButton(QStringLiteral("F2 - Ulož"), AUloz, this);
    ButtonTisk = ActionButton(QStringLiteral("F9 - Tisk"), ATisk, this);
    ButtonZahlavi = ActionButton(QStringLiteral("Záhlaví faktury"), AZahlavi, this);
    ButtonZpet = ActionButton(QStringLiteral("Esc - Zpět"), AZpet, this);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(ButtonZahlavi);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonUloz);
    tlacitka->addWidget(ButtonTisk);
    tlacitka->addWidget(ButtonZpet);

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(lista);
    layout->addWidget(delic, 1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(900, 600);
}

TQZ_F_FAK20::~TQZ_F_FAK20() = default;

void TQZ_F_FAK20::zacni(const QString &funkce, int zak)
{
    m_faktura.zacni(funkce, zak);
    obnovMrizky();
}

bool TQZ_F_FAK20::zadejZahlavi(TTypAkce akce)
{
    const auto &zahlavi = VstupyInvoicing::Zahlavi.funkce();
    if (!zahlavi) {
        StandardniZprava(QStringLiteral("NeniKMani"));
        return false;
    }
    m_faktura.vol_Stav =
        zahlavi({akce, m_faktura.vol_Funkce, m_faktura.vol_Stav, m_faktura.VetaHlavicka, m_faktura.MemoryData});
    return m_faktura.vol_Stav != FakturaPrazdna;
}

void TQZ_F_FAK20::FakturaProdejSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    try {
        zacni(QStringLiteral("FAKTURA"), 0);
        if (!zadejZahlavi(AkceNew))
            return;
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaDodacichListu, chyba);
        return;
    }
    exec();
}

bool TQZ_F_FAK20::FakturaProdejZeZakazkySpust(int zak, TPolozkyMDData &PolozkyZakazka)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    // The order's row stays locked until this function returns, whatever way.
    std::unique_ptr<RowLock> zamek;
    try {
        const QString id = PoleZakazkyText(zak, QStringLiteral("ID"), true).trimmed();
        if (id.isEmpty())
            return false;
        zamek = ZamkniVetu(TQZ_F_DATA::instance().Connection(), Tab_zakazky, id.toLongLong());
        if (!zamek) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            return false;
        }
        zacni(QStringLiteral("ZAKAZKA"), zak);
        if (!zadejZahlavi(AkceNew))
            return false;
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaZakazek, chyba);
        return false;
    }
    try {
        m_faktura.prevezmiZakazku(PolozkyZakazka, HodnotaParametru(QStringLiteral("TRIDIT_FAK_N")).toLower() ==
                                                      QLatin1String("ano"));
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozekZakazky, chyba);
        return false;
    }
    obnovMrizky();
    exec();
    return m_faktura.zauctovana();
}

void TQZ_F_FAK20::showEvent(QShowEvent *event)
{
    TFakturaHlavicka &hlavicka = m_faktura.VetaHlavicka;
    if (hlavicka.stredisko == 0)
        hlavicka.stredisko = Relace().AktualniStredisko;
    m_faktura.Akt_Stredisko = hlavicka.stredisko;
    QString titulek = QStringLiteral("Prodej na fakturu");
    try {
        if (!m_nastaveniNactena) {
            m_nastaveniNactena = true;
            NactiNastaveniFormulare(*this, JmenoFormu, DBGridPolozky);
        }
        if (m_faktura.vol_Funkce == QLatin1String("FAKTURA") &&
            HodnotaParametru(QStringLiteral("NABIDKA")) != QLatin1String("S"))
            titulek = QStringLiteral("Prodej na fakturu ze skladu  ") + QString::number(hlavicka.stredisko) +
                      QStringLiteral("  ") + HodnotaCiselniku(1, QString::number(hlavicka.stredisko), {}, true);
        m_prava = PravaProgramu(JmenoFormu);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaVypoctu, chyba);
    }
    setWindowTitle(titulek);
    StatusBar->SkryjChybu();
    QDialog::showEvent(event);
    UmistiNadOtevirajicim(*this);
    Vypocet();
}

QString TQZ_F_FAK20::OtazkaZavreni(TStavFaktury stav)
{
    QString text;
    switch (stav) {
    case FakturaZauctovana:
        text = QStringLiteral("Doklad byl zaúčtován, nebyl vytištěn");
        break;
    case FakturaVytistena:
        text = QStringLiteral("Byl proveden tisk");
        break;
    case FakturaOK:
        text = QStringLiteral("Doklad byl zaúčtován a vytištěn");
        break;
    case FakturaPrazdna:
    case FakturaZadana:
        text = QStringLiteral("Doklad nebude zaúčtován");
        break;
    }
    return text + QStringLiteral(", chcete odejít ?");
}

void TQZ_F_FAK20::done(int vysledek)
{
    if (!m_faktura.MemoryData.prazdna() && Otazka(OtazkaZavreni(m_faktura.vol_Stav)) != QMessageBox::Yes)
        return;
    QDialog::done(vysledek);
}

void TQZ_F_FAK20::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, JmenoFormu, {}, DBGridPolozky);
}

void TQZ_F_FAK20::Vypocet()
{
    try {
        m_faktura.prepocitej();
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaVypoctu, chyba);
    }
    obnovMrizky();
    NastavAkce();
    prejdiNaKlic();
    DBGridPolozky->setFocus();
    NactiKlic();
}

void TQZ_F_FAK20::NastavAkce()
{
    for (QAction *a : {ANovy, AOprava, AZruseni, AUloz, ATisk, AZahlavi})
        a->setEnabled(false);
    ZabezpeceniPrehledu(*DBGridPolozky, ANastaveniPrehledu);
    const bool radky = !m_faktura.MemoryData.prazdna();
    const bool zadana = m_faktura.vol_Stav == FakturaZadana;
    AZahlavi->setEnabled(MaPravo(m_prava, 1, u'A') && VstupyInvoicing::Zahlavi.registrovan());
    ATisk->setEnabled(radky && VstupyInvoicing::Tisk.registrovan());
    if (zadana) {
        const bool polozka = VstupyInvoicing::Polozka.registrovan();
        ANovy->setEnabled(MaPravo(m_prava, 2, u'N') && polozka);
        // Booking takes the last results: none after a failed computation.
        AUloz->setEnabled(radky && m_faktura.vypocetPlatny() && VstupyInvoicing::Zauctovani.registrovan());
        AOprava->setEnabled(radky && MaPravo(m_prava, 1, u'A') && polozka);
        AZruseni->setEnabled(radky && MaPravo(m_prava, 3, u'Z'));
    }
    ButtonUloz->setEnabled(AUloz->isEnabled());
    ButtonTisk->setEnabled(ATisk->isEnabled());
    ButtonZahlavi->setEnabled(AZahlavi->isEnabled());
}

void TQZ_F_FAK20::obnovMrizky()
{
    m_ovladaniVypnuto = true;
    m_polozkyModel->obnov();
    m_rekapModel->obnov();
    m_ovladaniVypnuto = false;
}

void TQZ_F_FAK20::prejdiNaKlic()
{
    const qsizetype radek = m_faktura.naKlic();
    if (radek < 0)
        return;
    m_ovladaniVypnuto = true;
    DBGridPolozky->setCurrentIndex(m_polozkyModel->index(static_cast<int>(radek), 0));
    m_ovladaniVypnuto = false;
}

void TQZ_F_FAK20::NactiKlic()
{
    const QModelIndex index = DBGridPolozky->currentIndex();
    m_faktura.nastavAktualni(index.isValid() ? index.row() : m_faktura.MemoryData.aktualni);
    StatusBar->SkryjChybu();
}

void TQZ_F_FAK20::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceUpdate && !AOprava->isEnabled())
        akce = AkceDetail;
    const TFakturaKlic &Klic = m_faktura.Klic;
    const bool radky = !m_faktura.MemoryData.prazdna();
    if ((akce == AkceDetail || akce == AkceUpdate || akce == AkceDelete) && !radky)
        return;
    if (akce == AkceNew && !ANovy->isEnabled())
        return;
    if (akce == AkceDelete && !AZruseni->isEnabled())
        return;
    if (radky)
        NactiKlic();
    const bool zeZakazky = radky && Klic.zdroj == QLatin1String("Z");
    if (zeZakazky && akce == AkceUpdate) {
        StatusBar->ZobrazChybu(QStringLiteral("Položky ze zakázky nelze opravovat!"));
        return;
    }
    if (zeZakazky && akce == AkceDelete) {
        StatusBar->ZobrazChybu(QStringLiteral("Položky ze zakázky nelze zrušit!"));
        return;
    }
    bool navrat = false;
    if (akce == AkceDelete) {
        const ZpravaOkna otazka{QStringLiteral("Vymazání položky"),
                                QStringLiteral("Chcete opravdu vymazat položku: \n\n") + Klic.cvyr +
                                    QStringLiteral("\n\n") + Klic.nvyr + QStringLiteral(" ?"),
                                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
        if (ukazZpravu(otazka) == QMessageBox::Yes) {
            m_faktura.zrusAktualniRadek();
            navrat = true;
        }
    } else if (const auto &polozka = VstupyInvoicing::Polozka.funkce()) {
        navrat = polozka(*this, akce);
    }
    if (navrat)
        Vypocet();
    else
        DBGridPolozky->setFocus();
}

void TQZ_F_FAK20::PosunNahoru()
{
    if (!m_faktura.posunNahoru())
        return;
    obnovMrizky();
    prejdiNaKlic();
}

void TQZ_F_FAK20::PosunDolu()
{
    if (!m_faktura.posunDolu())
        return;
    obnovMrizky();
    prejdiNaKlic();
}

void TQZ_F_FAK20::Zahlavi()
{
    if (!AZahlavi->isEnabled())
        return;
    try {
        zadejZahlavi(AkceDetail);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaDodacichListu, chyba);
    }
    Vypocet();
}

bool TQZ_F_FAK20::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridPolozky && event->type() == QEvent::KeyPress) {
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            ProvedAkci(AkceUpdate);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void VytvorFAK20()
{
    UschovaneOkno<TQZ_F_FAK20>::vytvor(VstupyFrame::ZapisNastaveni::FAK20);
}
