/*
 * Sells sawn timber on an invoice, or issues it as a transfer when m_doklad.prevod() holds. The
 * items in MD_Polozky are the source; SestavRadky builds the display rows MD_Radky from them, and
 * a row's Spoj leads back to its items. A change to the items is therefore followed by SestavRadky
 * and then VypocetFaktury, which computes and sets the actions anew. VydejFakturaSpust takes the
 * header first and opens the window only when the state is no longer FakturaPrazdna. Other
 * windows, booking and prints are reached through collaborators.
 */
#include "sawmill/FAP/QZ_U_FAP20.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "invoicing/FAK/InvoiceRecapModel.h"
#include "invoicing/FAK/QZ_U_FAK21.h"
#include "sawmill/FAP/QZ_U_FAP20D.h"
#include "sawmill/FAP/SaleRecapGrid.h"
#include "sawmill/FAP/QZ_U_FAP20N.h"
#include "sawmill/FAP/SawnSaleBookingFlow.h"
#include "sawmill/FAP/SawnSaleLineModel.h"
#include "sawmill/VstupySawmill.h"
#include "sawmill/logic/SawnSaleLines.h"
#include "sawmill/logic/VypocetFaktury.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace
{
const QString ChybaVypoctuProdeje = QStringLiteral("ERR4609");
const QString ChybaZahlaviProdeje = QStringLiteral("ERR4612");

// There is no default case, so a state added later gets the words after the switch until it has
// its own case.
QString slovaStavuProdeje(TStavFaktury stav)
{
    switch (stav) {
    case FakturaZauctovana:
        return QStringLiteral("Doklad byl zaúčtován, nebyl vytištěn");
    case FakturaVytistena:
        return QStringLiteral("Byl proveden tisk");
    case FakturaPrazdna:
    case FakturaZadana:
    case FakturaOK:
        break;
    }
    return QStringLiteral("Doklad nebude zaúčtován");
}
} // namespace

TQZ_F_FAP20::TQZ_F_FAP20(QWidget *parent)
    : DokladOkno(parent, {QStringLiteral("FAP20"), QStringLiteral("Prodej řeziva"), QStringLiteral("Uložení faktury"),
                          QStringLiteral("Tisk faktury"), QStringLiteral("FAKTURA"), QKeySequence(Qt::Key_F1)})
{
    ANovy->setToolTip(QStringLiteral("Nová výkonová položka"));
    ANovy->setStatusTip(ANovy->toolTip());
    ASleva = AkceOkna(this, QStringLiteral("Sleva/Přir."), QStringLiteral("Zavedení slevy, nebo přirážky"),
                      QKeySequence(Qt::CTRL | Qt::Key_F5));
    AZahlavi = AkceOkna(this, QStringLiteral("Zahlaví"), QStringLiteral("Záhlaví faktury"));
    ASumBal = AkceOkna(this, QStringLiteral("Sčítat balíky"), QStringLiteral("Sčítat balíky"), QKeySequence(Qt::Key_F8));
    // Qt flips a checkable action before it emits triggered, so SumBal already reads the new check
    // state.
    ASumBal->setCheckable(true);
    AOpisDodlist = AkceOkna(this, QStringLiteral("Opis - dodací list"), QStringLiteral("Opis ve formě dodacího listu"));
    connect(ASleva, &QAction::triggered, this, [this] { NovaPolozka(QStringLiteral("sleva")); });
    connect(AZahlavi, &QAction::triggered, this, &TQZ_F_FAP20::ZahlaviDokladu);
    connect(ASumBal, &QAction::triggered, this, &TQZ_F_FAP20::SumBal);
    // The step is tested at each click because VytvorFAP20 fills it in only after the constructor
    // has run.
    connect(AOpisDodlist, &QAction::triggered, this, [this] {
        if (collaborators.opisDodacihoListu)
            collaborators.opisDodacihoListu(*this);
    });

    // "Aplikace" holds Zpět; the document's actions are under "Položka".
    for (QAction *a : {AUloz, ATisk, ANastaveniPrehledu})
        MenuAplikace->removeAction(a);
    MenuPolozka->clear();
    MenuPolozka->addActions({ANovy, ASleva, AOprava, AZruseni, ASumBal, AUloz, ATisk, AOpisDodlist, AZahlavi});

    m_radkyModel = new SawnSaleLineModel(m_doklad.MD_Radky, this);
    nastavMrizku(m_radkyModel, {ANovy, ASleva, AOprava, AZruseni, AUloz, ATisk, AOpisDodlist, AZahlavi});

    // Widths that show every column at the window's default size.
    const int sirky[] = {40, 45, 90, 40, 170, 95, 95, 95, 50, 70, 70, 90, 100, 75};
    for (int i = 0; i < static_cast<int>(std::size(sirky)); ++i)
        DBGridSeznam->setColumnWidth(i, sirky[i]);

    m_rekapModel = new InvoiceRecapModel(m_doklad.MD_Rekap, this);
    G_Rekap = MrizkaRekapitulaceProdeje(m_rekapModel, this);
    rozdelMrizku(G_Rekap, 3, 2);

    ButtonZahlavi = ActionButton(QStringLiteral("Záhlaví faktury"), AZahlavi, this);
    RadaTlacitek->insertWidget(1, ButtonZahlavi);
    resize(1300, 680);
}

TQZ_F_FAP20::~TQZ_F_FAP20() = default;

TStavFaktury TQZ_F_FAP20::ukazZahlavi(const VolaniZahlavi &volani)
{
    // Makes sure the header window exists before instance() is used on the next line.
    VytvorFAK21();
    return UschovaneOkno<TQZ_F_FAK21>::instance()->ZahlaviSpust(volani);
}

bool TQZ_F_FAP20::ukazPrevod(TQZ_F_FAP20N &okno)
{
    // The answer is read from vol_navrat; the result of exec is not used.
    okno.exec();
    return okno.vol_navrat;
}

bool TQZ_F_FAP20::ukazPolozku(TQZ_F_FAP20D &okno)
{
    return okno.PolozkaSpust();
}

TStavFaktury TQZ_F_FAP20::zadejZahlavi(TTypAkce akce)
{
    return collaborators.zahlavi({akce, vol_Funkce, m_doklad.vol_Stav, m_doklad.VetaHlavicka, m_bezPolozek});
}

void TQZ_F_FAP20::VydejFakturaSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    try {
        // The window is kept between documents, so what the last one left in these fields is reset
        // before the header is asked for. MD_Polozky is not touched here.
        m_doklad.vol_Stav = FakturaPrazdna;
        m_doklad.stred_prijem = 0;
        m_doklad.uzas_prijem = 0;
        m_doklad.druh_vydeje = QStringLiteral("0");
        m_doklad.VetaHlavicka = TFakturaHlavicka();
        m_doklad.VetaHlavicka.Init(vol_Zakazka);
        // A transfer has its own header window. If that returns false, vol_Stav stays
        // FakturaPrazdna and the window below is not opened.
        if (!m_doklad.prevod())
            m_doklad.vol_Stav = zadejZahlavi(AkceNew);
        else if (ZahlaviPrevodu())
            m_doklad.vol_Stav = FakturaZadana;
        // setChecked emits toggled but not triggered, so this sets the check without running
        // SumBal.
        ASumBal->setChecked(m_doklad.scitatBaliky);
        // Looked up by the header's pohyb, so it has to wait until the header was given; it
        // replaces the "0" set above.
        m_doklad.druh_vydeje =
            OcistiCislo(HodnotaCiselniku(9, QString::number(m_doklad.VetaHlavicka.pohyb), QStringLiteral("VYDEJ"), true));
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaZahlaviProdeje, chyba);
        return;
    }
    if (m_doklad.vol_Stav != FakturaPrazdna)
        exec();
}

bool TQZ_F_FAP20::ZahlaviPrevodu()
{
    TQZ_F_FAP20N okno(this, m_doklad);
    // A transfer issues from one centre: that of its rows.
    okno.vol_stredisko_puv =
        m_doklad.MD_Polozky.empty() ? QString() : QString::number(m_doklad.MD_Polozky.front().stredisko);
    okno.vol_stredisko_prij = QString::number(m_doklad.stred_prijem);
    okno.vol_uzas = QString::number(m_doklad.uzas_prijem);
    collaborators.prevod(okno);
    // Both numbers travel to the window as text and are converted back here. They are taken over
    // whatever the answer was; vol_navrat only tells the caller about it.
    m_doklad.stred_prijem = TextNaCele(okno.vol_stredisko_prij);
    m_doklad.uzas_prijem = TextNaCele(okno.vol_uzas);
    m_doklad.VetaHlavicka.cena_s_dph = false;
    return okno.vol_navrat;
}

void TQZ_F_FAP20::priZobrazeni()
{
    // Otherwise the kept window would carry over the discount captions of the document shown
    // before.
    m_doklad.Nslev = TNazvySlev();
    SestavRadky();
    DphZakl = ZakladniSazbaDph();
}

// Rebuilds the display rows from the items and moves to the first row, so a caller that wants
// another row calls naRadek afterwards. The leading :: is needed because the method hides the free
// function of the same name.
void TQZ_F_FAP20::SestavRadky()
{
    ::SestavRadky(m_doklad);
    obnovMrizky();
    naRadek(0);
}

// A failed computation is reported, then the grids and actions are refreshed all the same, so they
// follow the document as it stands. Here too :: reaches past the method of the same name.
void TQZ_F_FAP20::VypocetFaktury()
{
    try {
        ::VypocetFaktury(m_doklad).proved(HodnotaParametru(QStringLiteral("ZAOKROUHLENI")));
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaVypoctuProdeje, chyba);
    }
    obnovMrizky();
    NastavAkce();
    DBGridSeznam->setFocus();
    StatusBar->SkryjChybu();
}

void TQZ_F_FAP20::nastavAkceStavu()
{
    const bool prevod = m_doklad.prevod();
    const bool radky = !m_doklad.MD_Polozky.empty();
    setWindowTitle(prevod ? QStringLiteral("Výdej ze skladu řeziva") : QStringLiteral("Prodej řeziva"));
    ButtonTisk->setText(prevod ? QStringLiteral("F9 - tisk výdejky") : QStringLiteral("F9 - Tisk faktury"));
    ButtonZahlavi->setText(prevod ? QStringLiteral("Záhlaví výdejky") : QStringLiteral("Záhlaví faktury"));
    // Off by default; the branches below turn on only what the state and the kind of document
    // allow.
    for (QAction *a : {ASleva, ASumBal, AOpisDodlist})
        a->setEnabled(false);
    AZahlavi->setEnabled(true);
    // A booked transfer prints its slip only once the slip is registered.
    const bool vydejka = !prevod || m_doklad.vol_Stav == FakturaZadana ||
                         VstupySawmill::VydejkaRezivaDokladu.registrovan();
    ATisk->setEnabled(radky && vydejka && static_cast<bool>(collaborators.tisk));
    // Past entry only the delivery-note copy is turned on here. While the document is being
    // entered, changes and booking need at least one item, and a transfer gets neither a discount
    // nor the package summing.
    if (m_doklad.vol_Stav != FakturaZadana) {
        AOpisDodlist->setEnabled(static_cast<bool>(collaborators.opisDodacihoListu));
    } else if (radky) {
        AUloz->setEnabled(static_cast<bool>(collaborators.zauctovani));
        AOprava->setEnabled(true);
        AZruseni->setEnabled(true);
        ANovy->setEnabled(true);
        ASleva->setEnabled(!prevod);
        ASumBal->setEnabled(!prevod);
    }
    ButtonZahlavi->setEnabled(AZahlavi->isEnabled());
}

QString TQZ_F_FAP20::kodChyby() const
{
    return ChybaVypoctuProdeje;
}

QString TQZ_F_FAP20::OtazkaZavreni() const
{
    return slovaStavuProdeje(m_doklad.vol_Stav) + QStringLiteral(", chcete odejít ?");
}

void TQZ_F_FAP20::poPosunu()
{
    StatusBar->SkryjChybu();
}

void TQZ_F_FAP20::obnovMrizky()
{
    bezSledovani([this] {
        m_radkyModel->obnov();
        m_rekapModel->obnov();
    });
}

int TQZ_F_FAP20::aktualniRadek() const
{
    const QModelIndex index = DBGridSeznam->currentIndex();
    // The row is not checked against MD_Radky here; aktualniSpoj and naRadek do their own range
    // check.
    return index.isValid() ? index.row() : -1;
}

// Gives the Spoj of the current row, the key that ties it to its items. Zero stands for no usable
// row, and both callers then do nothing.
int TQZ_F_FAP20::aktualniSpoj() const
{
    const int radek = aktualniRadek();
    return radek < 0 || radek >= static_cast<int>(m_doklad.MD_Radky.size())
               ? 0
               : m_doklad.MD_Radky.at(static_cast<size_t>(radek)).Spoj;
}

void TQZ_F_FAP20::naRadek(int radek)
{
    const int pocet = static_cast<int>(m_doklad.MD_Radky.size());
    if (pocet == 0)
        return;
    // Anything out of range goes to the last row: with five rows both 5 and -1 lead to row 4.
    if (radek < 0 || radek >= pocet)
        radek = pocet - 1;
    bezSledovani([this, radek] { DBGridSeznam->setCurrentIndex(m_radkyModel->index(radek, 0)); });
}

void TQZ_F_FAP20::ProvedAkci(TTypAkce akce)
{
    // Requests that don't come through a QAction are held to the enabled state as well, so a
    // document that may not be changed stays as it is.
    if (akce == AkceNew && ANovy->isEnabled())
        NovaPolozka(QStringLiteral("vykon"));
    else if (akce == AkceUpdate && AOprava->isEnabled())
        OpravaRadku();
    else if (akce == AkceDelete && AZruseni->isEnabled())
        ZruseniRadku();
}

void TQZ_F_FAP20::OpravaRadku()
{
    const int n = aktualniSpoj();
    const int pozice = aktualniRadek();
    const auto &radky = m_doklad.MD_Radky;
    // A group's data is spread over its rows. For n = 3 the name and dimension come from the first
    // row with Spoj 3, the rate and price from the first row with SpojSum 3. Both have to be found
    // before either is read.
    const auto prvni = std::find_if(radky.begin(), radky.end(), [n](const SawnSaleLine &r) { return r.Spoj == n; });
    const auto posledni =
        std::find_if(radky.begin(), radky.end(), [n](const SawnSaleLine &r) { return r.SpojSum == n; });
    if (n == 0 || prvni == radky.end() || posledni == radky.end())
        return;
    TQZ_F_FAP20D okno(this);
    okno.vol_funkce = QStringLiteral("oprava");
    okno.vol_Hlav = &m_doklad.VetaHlavicka;
    okno.veta.RozmAB = prvni->rozmAB;
    okno.veta.nvyr = prvni->nvyr;
    okno.veta.DPH = posledni->DPH;
    okno.veta.kc = posledni->cena;
    if (!collaborators.polozka(okno))
        return;
    const Trec_opr_rez &veta = okno.veta;
    const Money cena = Money::fromDouble(veta.cena);
    try {
        // The correction goes to every item with this Spoj, not just to the row under the cursor,
        // because the display rows are built again from the items.
        for (SawnSaleItem &p : m_doklad.MD_Polozky) {
            if (p.Spoj != n)
                continue;
            p.DPH = veta.DPH;
            // Compared before cena is overwritten below. Only a changed price recomputes the
            // amount: 120.00 for 1.2345 gives 148.14. A correction of the name or rate alone
            // leaves kc_nakup as it was.
            if (cena != p.cena)
                p.kc_nakup = cena.timesRounded(p.kubiky, 2);
            p.cena = cena;
            p.nvyr = veta.nvyr;
        }
        SestavRadky();
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaVypoctuProdeje, chyba);
    }
    VypocetFaktury();
    // SestavRadky moved to the first row, so the cursor is put back where the correction began.
    naRadek(pozice);
    DBGridSeznam->setFocus();
}

void TQZ_F_FAP20::ZruseniRadku()
{
    const int n = aktualniSpoj();
    const int pozice = aktualniRadek();
    const auto prvni = std::find_if(m_doklad.MD_Polozky.begin(), m_doklad.MD_Polozky.end(),
                                    [n](const SawnSaleItem &p) { return p.Spoj == n; });
    if (n == 0 || prvni == m_doklad.MD_Polozky.end())
        return;
    try {
        // The question reads the item behind prvni, which the erase below invalidates, so it has
        // to be asked first. No is the default button, and any answer but Yes leaves the items
        // alone.
        const QString otazka = QStringLiteral("Chcete opravdu vymazat řádky: \n\n") +
                               PoleCenikuText(prvni->cvyr, QStringLiteral("NVYR"), true) +
                               QStringLiteral("\n\nrozměr ") + prvni->RozmAB + QStringLiteral(" ?");
        if (ukazZpravu({QStringLiteral("Vymazání položky"), otazka, QMessageBox::Question,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
            return;
        // Removes all items with this Spoj, so one confirmed question can take away several items.
        std::erase_if(m_doklad.MD_Polozky, [n](const SawnSaleItem &p) { return p.Spoj == n; });
        SestavRadky();
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaVypoctuProdeje, chyba);
    }
    // The same position now holds a following row, or naRadek falls back to the last one.
    if (!m_doklad.MD_Radky.empty())
        naRadek(pozice);
    VypocetFaktury();
}

void TQZ_F_FAP20::NovaPolozka(const QString &funkce)
{
    const int pozice = aktualniRadek();
    TQZ_F_FAP20D okno(this);
    okno.vol_funkce = funkce;
    okno.vol_Hlav = &m_doklad.VetaHlavicka;
    okno.vol_CelkemBD = m_doklad.vypoc.celkembd.toDouble();
    if (collaborators.polozka(okno)) {
        const Trec_opr_rez &veta = okno.veta;
        try {
            // The record returned by the window decides what is added, not the funkce it was
            // opened with.
            if (veta.akce == QLatin1String("vykon")) {
                SawnSaleItem radek;
                radek.druh = QStringLiteral("V");
                // The entered quantity goes into kubiky, the field OpravaRadku multiplies by when
                // the price changes later.
                radek.kubiky = veta.mnozstvi;
                radek.cvyr = radek.cvyrPuv = veta.cvyr;
                radek.nvyr = veta.nvyr;
                radek.kc_nakup = veta.kc;
                radek.cena = Money::fromDouble(veta.cena);
                radek.DPH = veta.DPH;
                m_doklad.MD_Polozky.push_back(radek);
                SestavRadky();
            } else if (veta.druhSlevy == QLatin1String("K")) {
                // Discounts are stored in the header, so no rows are rebuilt for them. A second
                // one of the same kind replaces the first, while the K kind and the other kind can
                // stand together.
                m_doklad.VetaHlavicka.slevaCZK = veta.kc;
                m_doklad.Nslev.czk = veta.nvyr;
            } else {
                m_doklad.VetaHlavicka.sleva_p = veta.cena;
                m_doklad.Nslev.proc = veta.nvyr;
            }
        } catch (const VelorError &chyba) {
            ukazChybuOperace(ChybaVypoctuProdeje, chyba);
        }
        VypocetFaktury();
    }
    // Goes back to the row held before the window opened, also after a refusal. With no row
    // before, pozice is -1 and the last row is taken.
    naRadek(pozice);
    DBGridSeznam->setFocus();
}

void TQZ_F_FAP20::ZahlaviDokladu()
{
    try {
        // A transfer keeps its vol_Stav whatever its header window answers, while a sale takes the
        // state its header window returns. The computation below runs in both cases, even after a
        // failure.
        if (m_doklad.prevod()) {
            ZahlaviPrevodu();
            SestavRadky();
        } else {
            m_doklad.vol_Stav = zadejZahlavi(AkceDetail);
        }
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaZahlaviProdeje, chyba);
    }
    VypocetFaktury();
}

void TQZ_F_FAP20::SumBal()
{
    if (ASumBal->isChecked() == m_doklad.scitatBaliky)
        return;
    // Stored before the rebuild, because the document is all that the free SestavRadky is given.
    m_doklad.scitatBaliky = ASumBal->isChecked();
    try {
        SestavRadky();
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaVypoctuProdeje, chyba);
    }
    VypocetFaktury();
}

void TQZ_F_FAP20::Uloz()
{
    if (!collaborators.zauctovani)
        return;
    collaborators.zauctovani(*this);
    // The booking step gets the whole window and may change the document's state, so the actions
    // are set again after it.
    NastavAkce();
    DBGridSeznam->setFocus();
}

void TQZ_F_FAP20::Tisk()
{
    if (!collaborators.tisk)
        return;
    collaborators.tisk(*this);
    NastavAkce();
    DBGridSeznam->setFocus();
}

TQZ_F_FAP20 &VytvorFAP20()
{
    TQZ_F_FAP20 &okno = UschovaneOkno<TQZ_F_FAP20>::vytvor(VstupyFrame::ZapisNastaveni::FAP20);
    // Assigned on every call, also when the window already existed, so steps put in earlier are
    // replaced. The other collaborators are left as they are.
    okno.collaborators.zauctovani = ZauctovaniProdejeReziva;
    okno.collaborators.tisk = TiskProdejeReziva;
    okno.collaborators.opisDodacihoListu = OpisDodacihoListuReziva;
    return okno;
}
