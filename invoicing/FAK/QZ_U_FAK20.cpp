/*
 * Runs the entry of one invoice: a new document is started, its header is saved first, and only
 * then does the window open modally over the items and the recap. The state lives in m_faktura,
 * and both grids show it through their models, so they have to be refreshed once its rows change.
 * The line, header, booking and print steps are reached through collaborators; a state or a flag
 * coming back decides whether the invoice is computed again. Vypocet is the common end of a
 * change: it recomputes, refreshes, sets the actions and puts the cursor back on the current line,
 * in that order.
 */
#include "invoicing/FAK/QZ_U_FAK20.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ZamekVety.h"
#include "invoicing/FAK/InvoiceItemModel.h"
#include "invoicing/FAK/InvoiceRecapModel.h"
#include "invoicing/FAK/QZ_U_FAK20D.h"
#include "invoicing/FAK/QZ_U_FAK21.h"
#include "records/TPolozkyMD.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace
{
const QString ChybaVypoctu = QStringLiteral("ERR4609");
const QString ChybaDodacichListu = QStringLiteral("ERR4612");
const QString ChybaZakazek = QStringLiteral("ERR4635");
const QString ChybaPolozekZakazky = QStringLiteral("ERR4638");

// What closing leaves of the invoice in the state.
QString slovaStavu(TStavFaktury stav)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a state is added. FakturaPrazdna and FakturaZadana leave the switch and share the last
    // text.
    switch (stav) {
    case FakturaZauctovana:
        return QStringLiteral("Doklad byl zaúčtován, nebyl vytištěn");
    case FakturaVytistena:
        return QStringLiteral("Byl proveden tisk");
    case FakturaOK:
        return QStringLiteral("Doklad byl zaúčtován a vytištěn");
    case FakturaPrazdna:
    case FakturaZadana:
        break;
    }
    return QStringLiteral("Doklad nebude zaúčtován");
}
} // namespace

TQZ_F_FAK20::TQZ_F_FAK20(QWidget *parent)
    : DokladOkno(parent, {QStringLiteral("FAK20"), QStringLiteral("Prodej na fakturu"),
                          QStringLiteral("Uložení faktury"), QStringLiteral("Tisk faktury"),
                          QStringLiteral("FAKTURA"), QKeySequence(Qt::Key_F1)})
{
    AZahlavi = AkceOkna(this, QStringLiteral("Zahlaví"), QStringLiteral("Záhlaví faktury"));
    ANahoru = AkceOkna(this, QStringLiteral("Posun řádky nahoru"), QStringLiteral("Posun řádky nahoru"));
    ADolu = AkceOkna(this, QStringLiteral("Posun řádky dolů"), QStringLiteral("Posun řádky dolů"));
    connect(AZahlavi, &QAction::triggered, this, &TQZ_F_FAK20::Zahlavi);
    connect(ANahoru, &QAction::triggered, this, &TQZ_F_FAK20::PosunNahoru);
    connect(ADolu, &QAction::triggered, this, &TQZ_F_FAK20::PosunDolu);
    MenuAplikace->insertAction(ANastaveniPrehledu, AZahlavi);
    MenuPolozka->addSeparator();
    MenuPolozka->addActions({ANahoru, ADolu});

    // Both models are built on tables inside m_faktura. A new document is filled into the same
    // object, so the models are only told to refresh and are not built again.
    m_polozkyModel = new InvoiceItemModel(m_faktura.MemoryData, this);
    nastavMrizku(m_polozkyModel, {ANovy, AOprava, AZruseni, ANahoru, ADolu});

    m_rekapModel = new InvoiceRecapModel(m_faktura.MemoryDataRekap, this);
    DBGridRekap = new QTableView(this);
    DBGridRekap->setModel(m_rekapModel);
    DBGridRekap->horizontalHeader()->hide();
    DBGridRekap->verticalHeader()->hide();
    DBGridRekap->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The recap is display only: without editing, selection and focus it cannot take the keyboard
    // from the item grid.
    DBGridRekap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridRekap->setSelectionMode(QAbstractItemView::NoSelection);
    DBGridRekap->setFocusPolicy(Qt::NoFocus);
    rozdelMrizku(DBGridRekap, 3, 2);

    ButtonZahlavi = ActionButton(QStringLiteral("Záhlaví faktury"), AZahlavi, this);
    RadaTlacitek->insertWidget(0, ButtonZahlavi);
    resize(900, 600);
}

TQZ_F_FAK20::~TQZ_F_FAK20() = default;

TStavFaktury TQZ_F_FAK20::ukazZahlavi(const VolaniZahlavi &volani)
{
    // This runs before instance() so that the kept header window exists by the time it is asked
    // for.
    VytvorFAK21();
    return UschovaneOkno<TQZ_F_FAK21>::instance()->ZahlaviSpust(volani);
}

bool TQZ_F_FAK20::ukazPolozku(RozpracovanaFaktura &faktura, TTypAkce akce)
{
    return VytvorFAK20D().PolozkaSpust(faktura, akce);
}

void TQZ_F_FAK20::zacni(const QString &funkce, int zak)
{
    m_faktura.zacni(funkce, zak);
    obnovMrizky();
}

bool TQZ_F_FAK20::zadejZahlavi(TTypAkce akce)
{
    // The current state goes in with the call and the returned one replaces it, also when the
    // header is only opened again. Anything but FakturaPrazdna counts as a saved header, so an
    // invoice already booked gives true as well.
    m_faktura.vol_Stav = collaborators.zahlavi(
        {akce, m_faktura.vol_Funkce, m_faktura.vol_Stav, m_faktura.VetaHlavicka, m_faktura.MemoryData});
    return m_faktura.vol_Stav != FakturaPrazdna;
}

void TQZ_F_FAK20::FakturaProdejSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    // A failure here is shown as ERR4612 and the entry does not open. exec() stays outside the
    // try, so trouble in the running window is not reported under this code.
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
        // The lock needs the row's ID, which is looked up from the order number. An order without
        // an ID ends the entry with false and no message.
        const QString id = PoleZakazkyText(zak, QStringLiteral("ID"), true).trimmed();
        if (id.isEmpty())
            return false;
        // The row is locked before zacni, so a refused lock leaves m_faktura as it was.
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
        // The parameter is compared in lower case, so "ANO" and "Ano" count like "ano"; an empty
        // or different value passes false.
        m_faktura.prevezmiZakazku(PolozkyZakazka, HodnotaParametru(QStringLiteral("TRIDIT_FAK_N")).toLower() ==
                                                      QLatin1String("ano"));
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozekZakazky, chyba);
        return false;
    }
    // zacni refreshed the grids while the document was still empty; the order's lines came after
    // that, so they need another refresh before the window opens.
    obnovMrizky();
    exec();
    // The answer comes from the invoice and not from exec(), so it does not matter how the window
    // was closed after the booking.
    return m_faktura.zauctovana();
}

void TQZ_F_FAK20::priZobrazeni()
{
    TFakturaHlavicka &hlavicka = m_faktura.VetaHlavicka;
    // A header without a centre takes the session's one. It is written back to the header and to
    // Akt_Stredisko, which the line window uses as the centre of a new line.
    if (hlavicka.stredisko == 0)
        hlavicka.stredisko = Relace().AktualniStredisko;
    m_faktura.Akt_Stredisko = hlavicka.stredisko;
    setWindowTitle(QStringLiteral("Prodej na fakturu"));
    // The longer title replaces the plain one only for an invoice not made from an order, and only
    // while NABIDKA is not "S".
    if (m_faktura.vol_Funkce == QLatin1String("FAKTURA") &&
        HodnotaParametru(QStringLiteral("NABIDKA")) != QLatin1String("S"))
        setWindowTitle(QStringLiteral("Prodej na fakturu ze skladu  ") + QString::number(hlavicka.stredisko) +
                       QStringLiteral("  ") + HodnotaCiselniku(1, QString::number(hlavicka.stredisko), {}, true));
}

QString TQZ_F_FAK20::kodChyby() const
{
    return ChybaVypoctu;
}

QString TQZ_F_FAK20::OtazkaZavreni() const
{
    // FakturaVytistena, for example, asks "Byl proveden tisk, chcete odejít ?".
    return slovaStavu(m_faktura.vol_Stav) + QStringLiteral(", chcete odejít ?");
}

void TQZ_F_FAK20::Vypocet()
{
    // A failed computation does not end the method: the grids and actions still have to be set,
    // and nastavAkceStavu reads vypocetPlatny() to keep booking disabled.
    try {
        m_faktura.prepocitej();
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaVypoctu, chyba);
    }
    // The refresh goes before prejdiNaKlic, which looks up a row in the model. NactiKlic comes
    // last and takes the row the grid ended on as the current one.
    obnovMrizky();
    NastavAkce();
    prejdiNaKlic();
    DBGridSeznam->setFocus();
    NactiKlic();
}

void TQZ_F_FAK20::nastavAkceStavu()
{
    const bool radky = !m_faktura.MemoryData.prazdna();
    AZahlavi->setEnabled(MaPravo(Security, 1, u'A'));
    ATisk->setEnabled(radky);
    // New, save, update and delete are set here only while the invoice is entered and not yet
    // booked or printed; in the other states nothing here enables them.
    if (m_faktura.vol_Stav == FakturaZadana) {
        ANovy->setEnabled(MaPravo(Security, 2, u'N'));
        // Booking takes the last results: none after a failed computation.
        AUloz->setEnabled(radky && m_faktura.vypocetPlatny());
        AOprava->setEnabled(radky && MaPravo(Security, 1, u'A'));
        AZruseni->setEnabled(radky && MaPravo(Security, 3, u'Z'));
    }
    // The button copies the state of its action, so this has to stay after AZahlavi is set.
    ButtonZahlavi->setEnabled(AZahlavi->isEnabled());
}

void TQZ_F_FAK20::Uloz()
{
    // The booking works on the invoice through this window and may change its state, which the
    // actions depend on; hence NastavAkce straight after it.
    collaborators.zauctovani(*this);
    NastavAkce();
    DBGridSeznam->setFocus();
}

void TQZ_F_FAK20::Tisk()
{
    collaborators.tisk(*this);
    NastavAkce();
    DBGridSeznam->setFocus();
}

void TQZ_F_FAK20::obnovMrizky()
{
    // The model refreshes and the cursor move in prejdiNaKlic both run inside bezSledovani.
    // NactiKlic is otherwise reached through poPosunu, so Vypocet calls it itself.
    bezSledovani([this] {
        m_polozkyModel->obnov();
        m_rekapModel->obnov();
    });
}

void TQZ_F_FAK20::prejdiNaKlic()
{
    const qsizetype radek = m_faktura.naKlic();
    // A negative row means the key was not found among the lines; the cursor then stays where it
    // is.
    if (radek < 0)
        return;
    bezSledovani(
        [this, radek] { DBGridSeznam->setCurrentIndex(m_polozkyModel->index(static_cast<int>(radek), 0)); });
}

void TQZ_F_FAK20::NactiKlic()
{
    const QModelIndex index = DBGridSeznam->currentIndex();
    // Without a valid grid index the row already current is passed back, so the position is kept.
    m_faktura.nastavAktualni(index.isValid() ? index.row() : m_faktura.MemoryData.aktualni);
    StatusBar->SkryjChybu();
}

void TQZ_F_FAK20::ProvedAkci(TTypAkce akce)
{
    // An update that is not allowed becomes a detail, so the line can still be viewed. This has to
    // precede the checks below, which judge the changed action.
    if (akce == AkceUpdate && !AOprava->isEnabled())
        akce = AkceDetail;
    // This is a reference, so the checks and the question below see the key as it stands after
    // NactiKlic has taken the selected row.
    const TFakturaKlic &Klic = m_faktura.Klic;
    const bool radky = !m_faktura.MemoryData.prazdna();
    if ((akce == AkceDetail || akce == AkceUpdate || akce == AkceDelete) && !radky)
        return;
    if (akce == AkceNew && !ANovy->isEnabled())
        return;
    if (akce == AkceDelete && !AZruseni->isEnabled())
        return;
    // NactiKlic also hides the status bar error, so it must run before the refusals below; after
    // them it would wipe their message.
    if (radky)
        NactiKlic();
    // Lines with the source "Z" refuse update and delete; detail and a new line still go through.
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
    } else {
        navrat = collaborators.polozka(m_faktura, akce);
    }
    // Only a saved or deleted line is worth a computation. A cancelled window or a "No" just
    // returns the focus to the grid.
    if (navrat)
        Vypocet();
    else
        DBGridSeznam->setFocus();
}

void TQZ_F_FAK20::PosunNahoru()
{
    // When nothing moved there is nothing to refresh. After a move the cursor is put back by key,
    // so it follows the line to its new place.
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
    // The method is public and can be called without the action, so the right is checked here too.
    if (!AZahlavi->isEnabled())
        return;
    try {
        zadejZahlavi(AkceDetail);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaDodacichListu, chyba);
    }
    // The computation runs whether the header was saved, left or failed, which also brings the
    // grids and actions back in step with the state.
    Vypocet();
}

void VytvorFAK20()
{
    UschovaneOkno<TQZ_F_FAK20>::vytvor(VstupyFrame::ZapisNastaveni::FAK20);
}
