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
#include "invoicing/FAK/InvoiceDocumentArchive.h"
#include "invoicing/FAK/InvoiceItemModel.h"
#include "invoicing/logic/InvoiceLineOrder.h"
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

    m_polozkyModel = new InvoiceItemModel(MemoryData, this);
    DBGridPolozky = MrizkaOkna(this, m_polozkyModel, {ANovy, AOprava, AZruseni, ANahoru, ADolu},
                               [this] { ProvedAkci(AkceUpdate); });
    connect(DBGridPolozky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_ovladaniVypnuto)
            NactiKlic();
    });

    m_rekapModel = new InvoiceRecapModel(MemoryDataRekap, this);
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
    MemoryData = TFakturaData();
    MemoryDataRekap.clear();
    MD_Ostat.clear();
    MD_SeznKomp.clear();
    suma.clear();
    rekap = rekapitulace();
    Klic.Init();
    vol_Funkce = funkce;
    vol_Zakazka = zak;
    vol_Stav = FakturaPrazdna;
    vol_Pocitadlo = 0;
    konec = false;
    m_vypocetPlatny = false;
    obnovMrizky();
    VetaHlavicka.Init(zak);
}

bool TQZ_F_FAK20::zadejZahlavi(TTypAkce akce)
{
    const auto &zahlavi = VstupyInvoicing::Zahlavi.funkce();
    if (!zahlavi) {
        StandardniZprava(QStringLiteral("NeniKMani"));
        return false;
    }
    vol_Stav = zahlavi({akce, vol_Funkce, vol_Stav, VetaHlavicka, MemoryData});
    return vol_Stav != FakturaPrazdna;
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
    konec = false;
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
        PrevezmiPolozkyZakazky(PolozkyZakazka, MemoryData, vol_Pocitadlo, MD_SeznKomp,
                               HodnotaParametru(QStringLiteral("TRIDIT_FAK_N")).toLower() ==
                                   QLatin1String("ano"));
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozekZakazky, chyba);
        return false;
    }
    obnovMrizky();
    exec();
    return konec;
}

void TQZ_F_FAK20::showEvent(QShowEvent *event)
{
    if (VetaHlavicka.stredisko == 0)
        VetaHlavicka.stredisko = Relace().AktualniStredisko;
    Akt_Stredisko = VetaHlavicka.stredisko;
    QString titulek = QStringLiteral("Prodej na fakturu");
    try {
        if (!m_nastaveniNactena) {
            m_nastaveniNactena = true;
            NactiNastaveniFormulare(*this, JmenoFormu, DBGridPolozky);
        }
        if (vol_Funkce == QLatin1String("FAKTURA") &&
            HodnotaParametru(QStringLiteral("NABIDKA")) != QLatin1String("S"))
            titulek = QStringLiteral("Prodej na fakturu ze skladu  ") + QString::number(Akt_Stredisko) +
                      QStringLiteral("  ") + HodnotaCiselniku(1, QString::number(Akt_Stredisko), {}, true);
        Security = PravaProgramu(JmenoFormu);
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
    const bool zeptat = !MemoryData.prazdna() && !JenOpravaDokumentu;
    JenOpravaDokumentu = false;
    if (zeptat && Otazka(OtazkaZavreni(vol_Stav)) != QMessageBox::Yes)
        return;
    QDialog::done(vysledek);
}

bool TQZ_F_FAK20::OpravaDokumentu(qint64 ID, const QString &formul)
{
    JenOpravaDokumentu = true;
    rekap = totalsFromHeader(VetaHlavicka);
    bool hotovo = true;
    try {
        rebuildInvoiceDocument(invoiceDocumentSource(*this), ID, formul);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4629"), chyba);
        hotovo = false;
    }
    // Closing clears JenOpravaDokumentu without the question.
    done(QDialog::Rejected);
    return hotovo;
}

void TQZ_F_FAK20::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, JmenoFormu, {}, DBGridPolozky);
}

InvoiceInput TQZ_F_FAK20::vstupVypoctu()
{
    InvoiceInput vstup;
    vstup.hlavicka = VetaHlavicka;
    vstup.polozky = MemoryData.radky;
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    vstup.DphZakl = Sql::value(db, QStringLiteral("select max(kod) from ") + Tab_cis02).toDouble();
    vstup.zaokrouhleni = HodnotaParametru(QStringLiteral("ZAOKROUHLENI")).trimmed();
    if (const auto banka =
            RecordStore::prvni(Tab_cis07, {QStringLiteral(" where kod = ?"), {VetaHlavicka.d_b_kod}}))
        vstup.banka.NactiPole(*banka);
    vstup.obdobi = Relace().AktualniObdobi.toInt();
    vstup.dnes = todayAtMidnight();
    vstup.uzivatel = Relace().AktualniUzivatel;
    return vstup;
}

void TQZ_F_FAK20::Vypocet()
{
    try {
        const InvoiceInput vstup = vstupVypoctu();
        InvoiceResult vysledek = computeInvoice(vstup);
        DphZakl = vstup.DphZakl;
        MemoryData.radky = std::move(vysledek.polozky);
        VetaHlavicka = std::move(vysledek.hlavicka);
        suma = std::move(vysledek.suma);
        rekap = vysledek.rekap;
        MemoryDataRekap = std::move(vysledek.radkyRekapitulace);
        MD_Ostat = std::move(vysledek.ostatni);
        m_vypocetPlatny = true;
    } catch (const VelorError &chyba) {
        m_vypocetPlatny = false;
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
    const bool radky = !MemoryData.prazdna();
    const bool zadana = vol_Stav == FakturaZadana;
    AZahlavi->setEnabled(MaPravo(Security, 1, u'A') && VstupyInvoicing::Zahlavi.registrovan());
    ATisk->setEnabled(radky && VstupyInvoicing::Tisk.registrovan());
    if (zadana) {
        const bool polozka = VstupyInvoicing::Polozka.registrovan();
        ANovy->setEnabled(MaPravo(Security, 2, u'N') && polozka);
        // Booking takes the last results: none after a failed computation.
        AUloz->setEnabled(radky && m_vypocetPlatny && VstupyInvoicing::Zauctovani.registrovan());
        AOprava->setEnabled(radky && MaPravo(Security, 1, u'A') && polozka);
        AZruseni->setEnabled(radky && MaPravo(Security, 3, u'Z'));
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
    const qsizetype radek = MemoryData.najdi(static_cast<int>(Klic.poradi));
    if (radek >= 0)
        MemoryData.aktualni = radek;
    if (MemoryData.prazdna())
        return;
    MemoryData.aktualni = std::clamp<qsizetype>(MemoryData.aktualni, 0, std::ssize(MemoryData.radky) - 1);
    m_ovladaniVypnuto = true;
    DBGridPolozky->setCurrentIndex(m_polozkyModel->index(static_cast<int>(MemoryData.aktualni), 0));
    m_ovladaniVypnuto = false;
}

void TQZ_F_FAK20::NactiKlic()
{
    const QModelIndex index = DBGridPolozky->currentIndex();
    if (index.isValid())
        MemoryData.aktualni = index.row();
    Klic.Nacti(MemoryData);
    StatusBar->SkryjChybu();
}

void TQZ_F_FAK20::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceUpdate && !AOprava->isEnabled())
        akce = AkceDetail;
    const bool radky = !MemoryData.prazdna();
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
            MemoryData.radky.erase(MemoryData.radky.begin() + MemoryData.aktualni);
            MemoryData.aktualni = std::min<qsizetype>(MemoryData.aktualni, std::ssize(MemoryData.radky) - 1);
            Klic.Nacti(MemoryData);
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
    if (!PosunRadkuNahoru(MemoryData))
        return;
    obnovMrizky();
    prejdiNaKlic();
}

void TQZ_F_FAK20::PosunDolu()
{
    if (!PosunRadkuDolu(MemoryData))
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
