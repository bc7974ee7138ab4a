/*
 * Sells picked logs on an invoice held in m_doklad, whose rows the caller fills in beforehand.
 * VydejFakturaSpust asks for the header and opens the window only if the state is then other than
 * FakturaPrazdna. Corrections, deletions, new lines, discounts and header changes all end in
 * VypocetFaktury, which recomputes, refreshes both grids and sets the actions anew. Header, item,
 * booking and print steps run through collaborators, so each can be replaced.
 */
#include "sawmill/FAM/QZ_U_FAM20.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "invoicing/FAK/InvoiceRecapModel.h"
#include "sawmill/FAM/LogSaleBookingFlow.h"
#include "sawmill/FAM/LogSaleRowModel.h"
#include "sawmill/FAP/QZ_U_FAP20.h"
#include "sawmill/FAP/QZ_U_FAP20D.h"
#include "sawmill/FAP/SaleRecapGrid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace
{
const QString ChybaVypoctuKulatiny = QStringLiteral("ERR4609");
const QString ChybaZahlaviKulatiny = QStringLiteral("ERR4612");
const QString DruhVykonu = QStringLiteral("V");
} // namespace

TQZ_F_FAM20::TQZ_F_FAM20(QWidget *parent)
    : DokladOkno(parent, {QStringLiteral("FAM20"), QStringLiteral("Prodej kulatiny"), QStringLiteral("Uložení faktury"),
                          QStringLiteral("Tisk faktury"), QStringLiteral("FAKTURA"), QKeySequence(Qt::Key_F1)})
{
    // The header and item windows are those of the sawn-timber sale. Booking and print stay empty
    // here, which keeps their actions disabled until VytvorFAM20 fills them.
    collaborators.zahlavi = TQZ_F_FAP20::ukazZahlavi;
    collaborators.polozka = TQZ_F_FAP20::ukazPolozku;
    ANovy->setToolTip(QStringLiteral("Nová výkonová položka"));
    ANovy->setStatusTip(ANovy->toolTip());
    ASleva = AkceOkna(this, QStringLiteral("Sleva/Přir."), QStringLiteral("Zavedení slevy, nebo přirážky"),
                      QKeySequence(Qt::CTRL | Qt::Key_F5));
    AZahlavi = AkceOkna(this, QStringLiteral("Zahlaví"), QStringLiteral("Záhlaví faktury"));
    // Kept in the menu as the sawn-timber sale has it; a log sale has no package list.
    AOpisDodlist = AkceOkna(this, QStringLiteral("Opis - dodací list"), QStringLiteral("Opis ve formě dodacího listu"));
    connect(ASleva, &QAction::triggered, this, [this] { NovaPolozka(QStringLiteral("sleva")); });
    connect(AZahlavi, &QAction::triggered, this, &TQZ_F_FAM20::ZahlaviDokladu);

    for (QAction *a : {AUloz, ATisk, ANastaveniPrehledu})
        MenuAplikace->removeAction(a);
    MenuPolozka->clear();
    MenuPolozka->addActions({ANovy, ASleva, AOprava, AZruseni, AUloz, ATisk, AOpisDodlist, AZahlavi});

    // The model holds a reference to MD_Radky, not a copy, so changes are made in that vector and
    // then shown through obnovMrizky.
    m_radkyModel = new LogSaleRowModel(m_doklad.MD_Radky, this);
    nastavMrizku(m_radkyModel, {ANovy, ASleva, AOprava, AZruseni, AUloz, ATisk, AOpisDodlist, AZahlavi});
    // One width for each of the eleven columns in the model's order, from the name (260) to the
    // centre (80).
    const int sirky[] = {260, 60, 60, 70, 70, 70, 90, 100, 120, 60, 80};
    for (int i = 0; i < static_cast<int>(std::size(sirky)); ++i)
        DBGridSeznam->setColumnWidth(i, sirky[i]);

    m_rekapModel = new InvoiceRecapModel(m_doklad.zaklad.MD_Rekap, this);
    G_Rekap = MrizkaRekapitulaceProdeje(m_rekapModel, this);
    rozdelMrizku(G_Rekap, 3, 2);

    ButtonZahlavi = ActionButton(QStringLiteral("Záhlaví faktury"), AZahlavi, this);
    RadaTlacitek->insertWidget(1, ButtonZahlavi);
    resize(1300, 680);
}

TQZ_F_FAM20::~TQZ_F_FAM20() = default;

// The new state is returned and both callers store it in vol_Stav, so a header call that throws
// makes no assignment there.
TStavFaktury TQZ_F_FAM20::zadejZahlavi(TTypAkce akce)
{
    SawnSaleDocument &z = m_doklad.zaklad;
    return collaborators.zahlavi({akce, vol_Funkce, z.vol_Stav, z.VetaHlavicka, m_bezPolozek});
}

void TQZ_F_FAM20::VydejFakturaSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    SawnSaleDocument &z = m_doklad.zaklad;
    try {
        // The window is kept between documents, so the state and header of the last one are reset.
        // MD_Radky is left alone because it already holds the caller's rows.
        z.vol_Stav = FakturaPrazdna;
        z.VetaHlavicka = TFakturaHlavicka();
        z.VetaHlavicka.Init(0);
        z.vol_Stav = zadejZahlavi(AkceNew);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaZahlaviKulatiny, chyba);
        return;
    }
    if (z.vol_Stav != FakturaPrazdna)
        exec();
}

void TQZ_F_FAM20::priZobrazeni()
{
    // Drops the discount captions left from the document shown before. The computation is not done
    // here but in poZobrazeni.
    m_doklad.zaklad.Nslev = TNazvySlev();
    DphZakl = ZakladniSazbaDph();
    obnovMrizky();
    naRadek(0);
}

void TQZ_F_FAM20::VypocetFaktury()
{
    // A failure is reported and the method goes on, so the grids and actions still follow the
    // document as it stands.
    try {
        VypocetFakturyKulatiny(m_doklad, HodnotaParametru(QStringLiteral("ZAOKROUHLENI")));
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaVypoctuKulatiny, chyba);
    }
    obnovMrizky();
    NastavAkce();
    DBGridSeznam->setFocus();
    StatusBar->SkryjChybu();
}

void TQZ_F_FAM20::nastavAkceStavu()
{
    const bool radky = !m_doklad.MD_Radky.empty();
    setWindowTitle(QStringLiteral("Prodej kulatiny"));
    ButtonTisk->setText(QStringLiteral("F9 - Tisk faktury"));
    ButtonZahlavi->setText(QStringLiteral("Záhlaví faktury"));
    // Switched off first and on again only in the branch below, so a discount needs an entered
    // document with at least one row.
    ASleva->setEnabled(false);
    AOpisDodlist->setEnabled(false);
    AZahlavi->setEnabled(true);
    // Not tied to the state: a booked document can still be printed as long as it has rows and a
    // print step is given.
    ATisk->setEnabled(radky && static_cast<bool>(collaborators.tisk));
    if (m_doklad.zaklad.vol_Stav == FakturaZadana && radky) {
        AUloz->setEnabled(static_cast<bool>(collaborators.zauctovani));
        AOprava->setEnabled(true);
        AZruseni->setEnabled(true);
        ANovy->setEnabled(true);
        ASleva->setEnabled(true);
    }
    ButtonZahlavi->setEnabled(true);
}

QString TQZ_F_FAM20::kodChyby() const
{
    return ChybaVypoctuKulatiny;
}

QString TQZ_F_FAM20::OtazkaZavreni() const
{
    // The starting text serves every state but booked and printed. For FakturaVytistena the whole
    // question reads "Byl proveden tisk, chcete odejít ?".
    QString stav = QStringLiteral("Doklad nebude zaúčtován");
    if (m_doklad.zaklad.vol_Stav == FakturaZauctovana)
        stav = QStringLiteral("Doklad byl zaúčtován, nebyl vytištěn");
    else if (m_doklad.zaklad.vol_Stav == FakturaVytistena)
        stav = QStringLiteral("Byl proveden tisk");
    return stav + QStringLiteral(", chcete odejít ?");
}

void TQZ_F_FAM20::poPosunu()
{
    StatusBar->SkryjChybu();
}

void TQZ_F_FAM20::obnovMrizky()
{
    bezSledovani([this] {
        m_radkyModel->obnov();
        m_rekapModel->obnov();
    });
}

// Gives -1 when there is no current row or the grid's index lies past the last row, so callers may
// index MD_Radky after one test for a negative number.
int TQZ_F_FAM20::aktualniRadek() const
{
    const QModelIndex index = DBGridSeznam->currentIndex();
    const int radek = index.isValid() ? index.row() : -1;
    return radek < static_cast<int>(m_doklad.MD_Radky.size()) ? radek : -1;
}

void TQZ_F_FAM20::naRadek(int radek)
{
    const int pocet = static_cast<int>(m_doklad.MD_Radky.size());
    if (pocet == 0)
        return;
    // Anything out of range goes to the last row. With three rows, deleting row 2 leaves two, and
    // the request for row 2 lands on row 1; -1 lands there too.
    if (radek < 0 || radek >= pocet)
        radek = pocet - 1;
    bezSledovani([this, radek] { DBGridSeznam->setCurrentIndex(m_radkyModel->index(radek, 0)); });
}

// Requests that don't come through a QAction pass the same enabled test here, so they can't change
// a document whose actions are off.
void TQZ_F_FAM20::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceNew && ANovy->isEnabled())
        NovaPolozka(QStringLiteral("vykon"));
    else if (akce == AkceUpdate && AOprava->isEnabled())
        OpravaRadku();
    else if (akce == AkceDelete && AZruseni->isEnabled())
        ZruseniRadku();
}

void TQZ_F_FAM20::OpravaRadku()
{
    const int pozice = aktualniRadek();
    if (pozice < 0)
        return;
    LogSaleRow &radek = m_doklad.MD_Radky[static_cast<size_t>(pozice)];
    TQZ_F_FAP20D okno(this);
    okno.vol_funkce = QStringLiteral("oprava");
    okno.vol_Hlav = &m_doklad.zaklad.VetaHlavicka;
    okno.veta.nvyr = radek.nvyr;
    okno.veta.DPH = radek.dph_saz;
    // The current price goes into the item window as kc, while the corrected one comes back in
    // cena as a double and is turned into Money below.
    okno.veta.kc = radek.cena;
    if (!collaborators.polozka(okno))
        return;
    OpravRadekKulatiny(radek, okno.veta.nvyr, okno.veta.DPH, Money::fromDouble(okno.veta.cena));
    VypocetFaktury();
    naRadek(pozice);
    DBGridSeznam->setFocus();
}

void TQZ_F_FAM20::ZruseniRadku()
{
    const int pozice = aktualniRadek();
    if (pozice < 0)
        return;
    // The reference dies with the erase below, so the question has to be built from it first. No
    // is the default button.
    const LogSaleRow &radek = m_doklad.MD_Radky[static_cast<size_t>(pozice)];
    if (ukazZpravu({QStringLiteral("Vymazání položky"), OtazkaZruseniRadkuKulatiny(radek), QMessageBox::Question,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        return;
    m_doklad.MD_Radky.erase(m_doklad.MD_Radky.begin() + pozice);
    VypocetFaktury();
    // The position now holds the row that followed the deleted one, or naRadek falls back to the
    // last. With no rows left it does nothing.
    naRadek(pozice);
}

void TQZ_F_FAM20::NovaPolozka(const QString &funkce)
{
    const int pozice = aktualniRadek();
    SawnSaleDocument &z = m_doklad.zaklad;
    TQZ_F_FAP20D okno(this);
    okno.vol_funkce = funkce;
    okno.vol_Hlav = &z.VetaHlavicka;
    okno.vol_CelkemBD = z.vypoc.celkembd.toDouble();
    if (collaborators.polozka(okno)) {
        const Trec_opr_rez &veta = okno.veta;
        // The record returned by the window decides what is added, not the funkce it was opened
        // with.
        if (veta.akce == QLatin1String("vykon")) {
            LogSaleRow radek;
            radek.druh = DruhVykonu;
            radek.kusy = veta.mnozstvi;
            radek.cvyr = veta.cvyr;
            radek.nvyr = veta.nvyr;
            radek.kc_prodej = veta.kc;
            radek.cena = Money::fromDouble(veta.cena);
            radek.dph_saz = veta.DPH;
            m_doklad.MD_Radky.push_back(radek);
        } else if (veta.druhSlevy == QLatin1String("K")) {
            // Discounts live in the header, not among the rows. A second one of the same kind
            // replaces the first, while the K kind and the other kind stand side by side.
            z.VetaHlavicka.slevaCZK = veta.kc;
            z.Nslev.czk = veta.nvyr;
        } else {
            z.VetaHlavicka.sleva_p = veta.cena;
            z.Nslev.proc = veta.nvyr;
        }
        VypocetFaktury();
    }
    // The cursor returns to the row it was on, not to the new one. If there was none, pozice is -1
    // and the last row is taken, which after a service line is the new row.
    naRadek(pozice);
    DBGridSeznam->setFocus();
}

void TQZ_F_FAM20::ZahlaviDokladu()
{
    try {
        // AkceDetail opens the header of the current document, unlike AkceNew, which starts on a
        // cleared one. The computation below runs even when this fails.
        m_doklad.zaklad.vol_Stav = zadejZahlavi(AkceDetail);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaZahlaviKulatiny, chyba);
    }
    VypocetFaktury();
}

void TQZ_F_FAM20::Uloz()
{
    proved(collaborators.zauctovani);
}

void TQZ_F_FAM20::Tisk()
{
    proved(collaborators.tisk);
}

// Calling an empty std::function would throw, hence the test. The step gets the whole window and
// can change vol_Stav through doklad(), so the actions are set again after it.
void TQZ_F_FAM20::proved(const std::function<void(TQZ_F_FAM20 &okno)> &krok)
{
    if (!krok)
        return;
    krok(*this);
    NastavAkce();
    DBGridSeznam->setFocus();
}

TQZ_F_FAM20 &VytvorFAM20()
{
    TQZ_F_FAM20 &okno = UschovaneOkno<TQZ_F_FAM20>::vytvor();
    // Assigned on every call, also when the window already existed, so a step put in earlier is
    // replaced.
    okno.collaborators.zauctovani = ZauctovaniProdejeKulatiny;
    okno.collaborators.tisk = TiskProdejeKulatiny;
    return okno;
}
