/*
 * Runs the register window of booked delivery notes on top of SeznamOkno. The menu choices in
 * m_volby and the caller's vol_ fields meet in filtr(), and the query, the title and the search
 * are all built from it, so they agree with each other. The current row is copied into Klic, which
 * decides what povolAkce enables; a row action reloads it with NactiKlic and then hands its
 * dodlist to another window or to a collaborator. The caller's fields must be set before
 * DodaciListySpust, because they are emptied when the run ends.
 */
#include "invoicing/FAK/QZ_U_FAK01.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "frame/shell/SkryteNabidky.h"
#include "invoicing/logic/DeliveryNotePayment.h"
#include "invoicing/FAK/QZ_U_FAK01D.h"
#include "invoicing/FAK/QZ_U_FAK05.h"
#include "invoicing/VstupyInvoicing.h"
#include "orders/logic/DocumentationFolder.h"
#include "services/Opravneni.h"
#include "warehouse/VstupyWarehouse.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace
{
const QString FunkcePartner = QStringLiteral("PARTNER");
const QString FunkceZakazka = QStringLiteral("ZAKAZKA");
// Compared with the row's druh after trimmed(), so a value padded with spaces, such as "R ",
// matches too.
const QString DruhRezivo = QStringLiteral("R");
const QString DruhKulatina = QStringLiteral("M");
} // namespace

TQZ_F_FAK01::TQZ_F_FAK01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("FAK01"))
{
    Klic.Init();
    resize(1000, 600);
    // Booked notes come from the invoice entry only.
    ANovy->setEnabled(false);
    removeAction(ANovy);
    ADetail->setToolTip(QStringLiteral("Detail dodacího listu"));
    ADetail->setStatusTip(ADetail->toolTip());
    AOprava->setText(QStringLiteral("Oprava úhrady"));
    AOprava->setToolTip(AOprava->text());
    AOprava->setStatusTip(AOprava->text());
    AZruseni->setToolTip(QStringLiteral("Zrušení dodacího listu"));
    AZruseni->setStatusTip(AZruseni->toolTip());
    AZahlaviOpr = AkceOkna(this, QStringLiteral("Oprava záhlaví"), QStringLiteral("Oprava záhlaví"));
    ATisk = AkceOkna(this, QStringLiteral("Tisk"), QStringLiteral("Tisk"), QKeySequence(Qt::Key_F9));
    APohyby = AkceOkna(this, QStringLiteral("Pohyby"), QStringLiteral("Pohyby k dodacímu listu"));
    AUpominka = AkceOkna(this, QStringLiteral("Upomínka"), QStringLiteral("Upomínka k dodacímu listu"));
    ABaliky = AkceOkna(this, QStringLiteral("Dodací list k faktuře"),
                       QStringLiteral("Řádkový opis obsahu balíků na dodací list pilařské výroby"));
    // Two actions lead to the same slot because the menu and the pop-up show different texts. Only
    // this one carries Ctrl+D: the same key on both would be ambiguous to Qt and trigger neither.
    ADokumentace = AkceOkna(this, QStringLiteral("Dokumentace zakázky"), QStringLiteral("Dokumentace zakázky"),
                            QKeySequence(Qt::CTRL | Qt::Key_D));
    ADokumentacePopup = AkceOkna(this, QStringLiteral("Dokumentace"), QStringLiteral("Dokumentace zakázky"));
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    connect(AZahlaviOpr, &QAction::triggered, this, &TQZ_F_FAK01::OpravaZahlavi);
    connect(ATisk, &QAction::triggered, this, &TQZ_F_FAK01::Tisk);
    connect(APohyby, &QAction::triggered, this, &TQZ_F_FAK01::Pohyby);
    connect(AUpominka, &QAction::triggered, this, &TQZ_F_FAK01::Upominka);
    connect(ABaliky, &QAction::triggered, this, &TQZ_F_FAK01::Baliky);
    connect(ADokumentace, &QAction::triggered, this, &TQZ_F_FAK01::Dokumentace);
    connect(ADokumentacePopup, &QAction::triggered, this, &TQZ_F_FAK01::Dokumentace);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });

    // Each naplnVolby call fills a menu and returns its actions paired with their values; Priprav
    // later uses the pairs to tick the entries that match m_volby.
    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    m_polozkyTrideni = naplnVolby(*MTrideni, *this, deliveryNoteSortTexts(), &DeliveryNoteSortText::value,
                                  [this](auto h) { NastavTrideni(h); });
    MFiltr = new QMenu(QStringLiteral("&Filtr"), this);
    m_polozkyZdroje = naplnVolby(*MFiltr, *this, deliveryNoteSourceTexts(),
                                 &DeliveryNoteFilterText<DeliveryNoteSource>::value,
                                 [this](auto h) { NastavZdroj(h); });
    MFiltr->addSeparator();
    m_polozkyStavu = naplnVolby(*MFiltr, *this, deliveryNoteStateTexts(),
                                &DeliveryNoteFilterText<DeliveryNoteState>::value, [this](auto h) { NastavStav(h); });
    MFiltr->addSeparator();
    m_polozkyObdobi = naplnVolby(*MFiltr, *this, deliveryNotePeriodTexts(),
                                 &DeliveryNoteFilterText<DeliveryNotePeriod>::value,
                                 [this](auto h) { NastavObdobi(h); });
    vytvorNabidky();

    LabelHledani = new QLabel(PanelVYBER);
    EditDODLIST = TWqCurrencyEdit::CeleCislo(PanelVYBER, 10);
    EditZAKAZKA = TWqCurrencyEdit::CeleCislo(PanelVYBER, 8);
    EditICO = TWqCurrencyEdit::CeleCislo(PanelVYBER, 8);
    EditCISFA = TWqCurrencyEdit::CeleCislo(PanelVYBER, 10);
    EditPRIJEMCE = TWqEdit::Textove(PanelVYBER, 70);
    EditOBDOBI = TWqCurrencyEdit::CeleCislo(PanelVYBER, 6);
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(LabelHledani);
    // The six searches share one place in the panel: every edit is added hidden, and the one of
    // the current sort is shown later. The event filter brings Enter and F1 pressed in them to
    // this window.
    for (const DeliveryNoteSortText &text : deliveryNoteSortTexts()) {
        QLineEdit *pole = poleHledani(text.value);
        panel->addWidget(pole);
        pole->hide();
        pole->installEventFilter(this);
    }
    panel->addStretch(1);

    // The order and the filters saved at the end of the last run; the
    // package list only while the sawmill is switched on.
    try {
        // The sawmill switch is read before the saved choices. If the first read throws, m_pila
        // stays false and m_volby keeps its defaults; if a later one throws, m_pila is already
        // set. The window is built in either case.
        QString druhPily;
        m_pila = PilaZapnuta(HodnotaParametru(QStringLiteral("MENU_PILA")), druhPily);
        m_volby = deliveryNoteSettingsOfKeys(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")),
                                             NactiUlozenouPolozku(JmenoFormu, QStringLiteral("druh")),
                                             NactiUlozenouPolozku(JmenoFormu, QStringLiteral("stav")),
                                             NactiUlozenouPolozku(JmenoFormu, QStringLiteral("obd")));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Done after the try block so that a failed read also hides the package list.
    ABaliky->setVisible(m_pila);
    ABaliky->setEnabled(m_pila);
}

void TQZ_F_FAK01::vytvorNabidky()
{
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        QMenu *dodaciList = menu.addMenu(QStringLiteral("&Dodací list"));
        dodaciList->addActions({ADetail, AOprava, AZahlaviOpr, AZruseni});
        dodaciList->addSeparator();
        dodaciList->addActions({ATisk, APohyby, AUpominka, ABaliky, ADokumentace});
        menu.addMenu(MTrideni);
        menu.addMenu(MFiltr);
    });
    nastavMistniNabidku({ADetail, nullptr, AOprava, AZahlaviOpr, AZruseni, nullptr, ATisk, APohyby, AUpominka,
                         ABaliky, ADokumentacePopup, nullptr, AZpet});

    // The buttons already on the bar are dropped first, so only the chosen set remains, in this
    // order.
    toolBar()->clear();
    toolBar()->addActions({AZpet, ADetail, AOprava, AZruseni, ATisk, APohyby, AHelp});
}

// The fields are emptied here as well as in done, which covers a Spust that returns without the
// window having been closed through done.
void TQZ_F_FAK01::DodaciListySpust()
{
    Spust();
    vyprazdniVolani();
}

void TQZ_F_FAK01::vyprazdniVolani()
{
    vol_Funkce.clear();
    vol_Zakazka = 0;
    vol_Ico = 0;
    vol_Orgj = 0;
}

// The base class finishes while the caller's fields are still set. Emptying them afterwards
// matters because the window is kept: a partner left in vol_Ico would otherwise carry over to the
// next run.
void TQZ_F_FAK01::done(int vysledek)
{
    SeznamOkno::done(vysledek);
    vyprazdniVolani();
}

// Any text other than the two known ones, the empty one included, counts as a call from the menu.
// The comparison is exact, without trimming.
DeliveryNoteCaller TQZ_F_FAK01::volajici() const
{
    if (vol_Funkce == FunkcePartner)
        return DeliveryNoteCaller::Partner;
    if (vol_Funkce == FunkceZakazka)
        return DeliveryNoteCaller::Order;
    return DeliveryNoteCaller::Menu;
}

// False without the view right, before anything is touched. Otherwise the ticks, the visible
// search edit and its label are brought in line with m_volby, which may come from the saved
// settings and not from a click, and only then is the list shown.
bool TQZ_F_FAK01::Priprav()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    for (const auto &[akce, sort] : m_polozkyTrideni)
        akce->setChecked(sort == m_volby.sort);
    for (const auto &[akce, source] : m_polozkyZdroje)
        akce->setChecked(source == m_volby.source);
    for (const auto &[akce, state] : m_polozkyStavu)
        akce->setChecked(state == m_volby.state);
    for (const auto &[akce, period] : m_polozkyObdobi)
        akce->setChecked(period == m_volby.period);
    for (const DeliveryNoteSortText &text : deliveryNoteSortTexts())
        poleHledani(text.value)->setVisible(text.value == m_volby.sort);
    LabelHledani->setText(deliveryNoteSortText(m_volby.sort).label);
    Zobrazeni();
    return true;
}

// The common end of the four setters below: each changes one field of m_volby and calls this, so a
// new filter keeps the sort and a new sort keeps the filters.
void TQZ_F_FAK01::ukazVolbyANactiSeznam()
{
    for (const DeliveryNoteSortText &text : deliveryNoteSortTexts())
        poleHledani(text.value)->setVisible(text.value == m_volby.sort);
    LabelHledani->setText(deliveryNoteSortText(m_volby.sort).label);
    NactiSeznam();
}

// Maps each sort to the edit its search text is typed into. The return after the switch serves a
// value outside the enumeration, so callers can use the pointer without a null check.
QLineEdit *TQZ_F_FAK01::poleHledani(DeliveryNoteSort sort) const
{
    switch (sort) {
    case DeliveryNoteSort::DeliveryNote:
        return EditDODLIST;
    case DeliveryNoteSort::Order:
        return EditZAKAZKA;
    case DeliveryNoteSort::Ico:
        return EditICO;
    case DeliveryNoteSort::Invoice:
        return EditCISFA;
    case DeliveryNoteSort::Recipient:
        return EditPRIJEMCE;
    case DeliveryNoteSort::Period:
        return EditOBDOBI;
    }
    return EditDODLIST;
}

void TQZ_F_FAK01::NastavTrideni(DeliveryNoteSort sort)
{
    m_volby.sort = sort;
    ukazVolbyANactiSeznam();
}

void TQZ_F_FAK01::NastavZdroj(DeliveryNoteSource source)
{
    m_volby.source = source;
    ukazVolbyANactiSeznam();
}

void TQZ_F_FAK01::NastavStav(DeliveryNoteState state)
{
    m_volby.state = state;
    ukazVolbyANactiSeznam();
}

void TQZ_F_FAK01::NastavObdobi(DeliveryNotePeriod period)
{
    m_volby.period = period;
    ukazVolbyANactiSeznam();
}

// Built anew on each call, so it reflects the choices and the caller's fields of that moment. The
// period is the current one of the session as a number; a text that is not a number gives 0.
DeliveryNoteFilter TQZ_F_FAK01::filtr() const
{
    DeliveryNoteFilter f;
    f.source = m_volby.source;
    f.state = m_volby.state;
    f.period = m_volby.period;
    f.sort = m_volby.sort;
    f.caller = volajici();
    f.ico = vol_Ico;
    f.orgj = vol_Orgj;
    f.zakazka = vol_Zakazka;
    f.obdobi = Relace().AktualniObdobi.toInt();
    return f;
}

// A partner with vol_Ico 12345678 and vol_Orgj 1 adds "- partner: 12345678-1 " followed by the two
// names with a space between them. The names are read before anything is appended, so after a
// failed read the title still shows the plain heading with its filter suffix.
QString TQZ_F_FAK01::titulek() const
{
    QString text = QStringLiteral("Dodací listy") + deliveryNoteFilterSuffix(filtr());
    try {
        if (volajici() == DeliveryNoteCaller::Partner)
            text += QStringLiteral("- partner: ") + QString::number(vol_Ico) + u'-' + QString::number(vol_Orgj) +
                    u' ' + PolePartneraText(vol_Ico, vol_Orgj, QStringLiteral("NAZEV1"), true) + u' ' +
                    PolePartneraText(vol_Ico, vol_Orgj, QStringLiteral("NAZEV2"), false);
        else if (volajici() == DeliveryNoteCaller::Order)
            text += QStringLiteral("- zakázka: ") + QString::number(vol_Zakazka) + u' ' +
                    PoleZakazkyText(vol_Zakazka, QStringLiteral("NAZEV"), true);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    return text;
}

DotazSeznamu TQZ_F_FAK01::dotazSeznamu() const
{
    return deliveryNoteListQuery(filtr());
}

// An empty list switches off sorting and searching, but MFiltr is not touched here: a filter that
// matches no rows can still be changed to one that does.
void TQZ_F_FAK01::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    MTrideni->setEnabled(radky);
    PanelVYBER->setEnabled(radky);
    ButtonNastav->setEnabled(radky);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
    povolAkce();
}

// Called on each change of rows and of the current row, since both the number of rows and
// Klic.druh decide. With an empty list druh is taken as empty, so the kind of an earlier row has
// no influence.
void TQZ_F_FAK01::povolAkce()
{
    const bool radky = model().rowCount() > 0;
    const bool oprava = radky && MaPravo(Security, 1, u'A');
    const QString druh = radky ? Klic.druh.trimmed() : QString();
    // Sawn-timber and log notes go to the sawmill's windows, the others to the goods'.
    const auto oknoDruhu = [&druh](const VstupZaklad &rezivo, const VstupZaklad &kulatina, bool zbozi) {
        if (druh == DruhRezivo)
            return rezivo.registrovan();
        if (druh == DruhKulatina)
            return kulatina.registrovan();
        return zbozi;
    };
    // Detail with an empty list does nothing.
    ADetail->setEnabled(true);
    AOprava->setEnabled(oprava);
    AZahlaviOpr->setEnabled(oprava);
    AUpominka->setEnabled(oprava);
    AZruseni->setEnabled(radky && MaPravo(Security, 3, u'Z'));
    ATisk->setEnabled(radky &&
                      oknoDruhu(VstupyInvoicing::TiskFakturyReziva, VstupyInvoicing::TiskFakturyKulatiny, true));
    APohyby->setEnabled(radky && oknoDruhu(VstupyInvoicing::PohybyReziva, VstupyInvoicing::PohybyKulatiny,
                                           VstupyWarehouse::PohybyDodacihoListu.registrovan()));
    // Rows of another kind keep the action enabled, because Baliky answers them with a notice.
    // With the sawmill on, a row "M" can be clicked and gets that notice, while a row "R" needs
    // the registered window.
    ABaliky->setEnabled(m_pila && (druh != DruhRezivo || VstupyInvoicing::BalikyDodacihoListu.registrovan()));
    ADokumentace->setEnabled(radky);
    ADokumentacePopup->setEnabled(radky);
}

// Judges Klic as it stands, so the key has to be loaded first; Tisk, Pohyby and OpravaZahlavi call
// NactiKlic just before. A true result means the message is already shown and the caller only has
// to return.
bool TQZ_F_FAK01::odmitnutoZrusene(const QString &text)
{
    if (Klic.znak.trimmed() != QLatin1String("!"))
        return false;
    StatusBar->ZobrazChybu(text);
    return true;
}

// Deleting never reaches the base class, because a note is cancelled through Zruseni and its
// collaborator. A payment correction is stopped here for a cancelled row; everything else takes
// the usual way of the list.
void TQZ_F_FAK01::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceDelete) {
        Zruseni();
        return;
    }
    if (akce == AkceUpdate && model().rowCount() > 0 &&
        odmitnutoZrusene(paymentCorrectionRefusal(Klic.znak.trimmed())))
        return;
    SeznamOkno::ProvedAkci(akce);
}

QString TQZ_F_FAK01::tabulkaVety() const
{
    return Tab_faktury;
}

// The detail gets its pointer back to this list before it starts.
int TQZ_F_FAK01::ukazDetail(TTypAkce akce)
{
    TQZ_F_FAK01D &detail = VytvorFAK01D();
    detail.Seznam = this;
    return detail.SpustDetail(akce);
}

// Tests the rows and the right itself and does not rely on the action being disabled, as
// ProvedAkci can lead here too. An error leaves zruseno false, so the list is reloaded only after
// a cancellation that succeeded; otherwise the focus returns to the grid.
void TQZ_F_FAK01::Zruseni()
{
    if (model().rowCount() == 0 || !MaPravo(Security, 3, u'Z'))
        return;
    NactiKlic();
    bool zruseno = false;
    try {
        zruseno = collaborators.zruseni(Klic.dodlist);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4613"), chyba);
    }
    if (zruseno)
        NactiSeznam();
    else
        DBGridSeznam->setFocus();
}

// Sends the note to the print of its kind. The sawmill prints are entries filled in by another
// module: when none is registered, funkce() gives an empty function and nothing is opened.
void TQZ_F_FAK01::Tisk()
{
    if (model().rowCount() == 0)
        return;
    NactiKlic();
    if (odmitnutoZrusene(QStringLiteral("Nelze tisknout zrušený dodací list!")))
        return;
    const QString druh = Klic.druh.trimmed();
    try {
        if (druh == DruhRezivo) {
            if (const auto &tisk = VstupyInvoicing::TiskFakturyReziva.funkce())
                tisk(Klic.dodlist);
        } else if (druh == DruhKulatina) {
            if (const auto &tisk = VstupyInvoicing::TiskFakturyKulatiny.funkce())
                tisk(Klic.dodlist);
        } else {
            TQZ_F_FAK05 &tisk = VytvorFAK05();
            // Both fields go in before the start, since DodaciListyTiskSpust takes neither as an
            // argument. The invoice entry sets zobrFak to false for the same kind of window, so it
            // is set explicitly here.
            tisk.vol_Dodlist = Klic.dodlist;
            tisk.zobrFak = true;
            tisk.DodaciListyTiskSpust(1);
        }
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4610"), chyba);
    }
    DBGridSeznam->setFocus();
}

void TQZ_F_FAK01::Pohyby()
{
    if (model().rowCount() == 0)
        return;
    NactiKlic();
    if (odmitnutoZrusene(QStringLiteral("Zrušený dodací list nemá pohyby!")))
        return;
    const QString druh = Klic.druh.trimmed();
    // Binds a reference to one of three entries with the same signature, so a single call below
    // serves all kinds: "R" and "M" open the sawmill's movements, any other kind the warehouse's.
    const Vstup<void(int)> &pohyby = druh == DruhRezivo     ? VstupyInvoicing::PohybyReziva
                                     : druh == DruhKulatina ? VstupyInvoicing::PohybyKulatiny
                                                            : VstupyWarehouse::PohybyDodacihoListu;
    try {
        if (const auto &okno = pohyby.funkce())
            okno(Klic.dodlist);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    DBGridSeznam->setFocus();
}

// The switch is tested again here, so the package list stays closed without the sawmill even if
// the method is called directly. The kind is checked on the freshly loaded key.
void TQZ_F_FAK01::Baliky()
{
    if (!m_pila)
        return;
    NactiKlic();
    if (Klic.druh.trimmed() != DruhRezivo) {
        Upozorneni(QStringLiteral("Lze použít pouze u faktury za řezivo"));
        return;
    }
    try {
        if (const auto &baliky = VstupyInvoicing::BalikyDodacihoListu.funkce())
            baliky(Klic.dodlist);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    DBGridSeznam->setFocus();
}

void TQZ_F_FAK01::OpravaZahlavi()
{
    if (model().rowCount() == 0 || !MaPravo(Security, 1, u'A'))
        return;
    NactiKlic();
    if (odmitnutoZrusene(QStringLiteral("Nelze opravovat zrušený dodací list!")))
        return;
    // Starts as AkceDetail, which stands for no change: if the collaborator throws, the list is
    // not reloaded and only the focus goes back to the grid.
    TTypAkce vysledek = AkceDetail;
    try {
        vysledek = collaborators.opravaZahlavi(Klic.dodlist, AkceDetail);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    if (vysledek == AkceUpdate)
        NactiSeznam();
    else
        DBGridSeznam->setFocus();
}

// Reasons for refusing a reminder are left to the collaborator; the default one asks
// reminderRefusal and reports its own VelorError. The handler here serves a collaborator that lets
// such an error through.
void TQZ_F_FAK01::Upominka()
{
    if (model().rowCount() == 0 || !MaPravo(Security, 1, u'A'))
        return;
    NactiKlic();
    try {
        collaborators.upominka(Klic.dodlist);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    DBGridSeznam->setFocus();
}

void TQZ_F_FAK01::Dokumentace()
{
    if (model().rowCount() == 0)
        return;
    NactiKlic();
    QString slozka;
    try {
        // A note without an order has zakazka 0; no name is looked up then, and the folder name is
        // made from 0 and an empty name.
        const QString nazev =
            Klic.zakazka != 0 ? PoleZakazkyText(Klic.zakazka, QStringLiteral("NAZEV"), true) : QString();
        slozka = ZalozSlozkuDokumentace(HodnotaParametru(QStringLiteral("UMISTENI_DOKUM")),
                                        NazevSlozkyZakazky(Klic.zakazka, nazev));
    } catch (const VelorError &chyba) {
        // An error with the code ChybaDokumentace is shown as a notice with its own text, the
        // others as an error of this list. Both end in the return below, so otevriSlozku never
        // gets an empty path from here.
        if (chyba.kod() == ChybaDokumentace)
            Upozorneni(chyba.zprava());
        else
            ukazChybu(kodChyby(), chyba);
        return;
    }
    collaborators.otevriSlozku(slozka);
}

void TQZ_F_FAK01::NastavPozici()
{
    // A key no longer in the list: the first row, or the last for a partner's notes.
    if (model().rowCount() > 0) {
        try {
            if (model().radekId(Klic.id) < 0) {
                if (volajici() == DeliveryNoteCaller::Partner) {
                    prejdiNaRadek(model().naKonec());
                } else {
                    prejdiNaRadek(0);
                }
            }
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    // Runs in every case, also for an empty list or after an error above; a replaced position has
    // to be set before it.
    SeznamOkno::NastavPozici();
}

// A negative row means there is no current one: the key is reset so that no action works with an
// old note. Otherwise the columns are read by name, so the list query has to deliver them under
// these names. All six edits are filled, the hidden ones too, so after a change of sort the edit
// shown already holds the current row's value. povolAkce comes last because it reads the new
// Klic.druh.
void TQZ_F_FAK01::nactiKlic(int radek)
{
    if (radek < 0) {
        Klic.Init();
        povolAkce();
        return;
    }
    const auto pole = [&](const char *nazev) { return model().hodnota(radek, QString::fromLatin1(nazev)); };
    Klic.id = model().idRadku(radek);
    Klic.znak = pole("znak").toString();
    Klic.dodlist = pole("dodlist").toInt();
    Klic.zakazka = pole("zakazka").toInt();
    Klic.ico = pole("ico").toInt();
    Klic.orgj = pole("orgj").toInt();
    Klic.cisfa = pole("cisfa").toInt();
    Klic.obdobi = pole("obdobi").toInt();
    Klic.prijemce = pole("prijemce").toString();
    Klic.druh = pole("druh").toString();
    EditDODLIST->setText(QString::number(Klic.dodlist));
    EditZAKAZKA->setText(QString::number(Klic.zakazka));
    EditICO->setText(QString::number(Klic.ico));
    EditCISFA->setText(QString::number(Klic.cisfa));
    EditPRIJEMCE->setText(Klic.prijemce);
    EditOBDOBI->setText(QString::number(Klic.obdobi));
    povolAkce();
}

// Takes the text from the edit of the current sort and turns it, together with the active filter,
// into a condition, a search value and an order. Klic.Najdi then looks for the note within the
// same selection the list shows.
void TQZ_F_FAK01::najdiKlic()
{
    const DeliveryNoteSearch hledani = deliveryNoteSearch(filtr(), poleHledani(m_volby.sort)->text());
    Klic.Najdi(hledani.podminka, hledani.hledani, hledani.poradi);
}

// The cast holds because poleHledani returns a TWqCurrencyEdit for every sort but Recipient.
// Another sort with a text edit would need its own branch here before the cast.
void TQZ_F_FAK01::znakDoHledani(QChar znak)
{
    if (m_volby.sort == DeliveryNoteSort::Recipient)
        ZnakDoEditu(*EditPRIJEMCE, znak);
    else
        ZnakDoCiselnehoEditu(*static_cast<TWqCurrencyEdit *>(poleHledani(m_volby.sort)), znak);
}

QString TQZ_F_FAK01::polozkyNastaveni() const
{
    return deliveryNoteSettingsText(m_volby);
}

// Handles keys of the search edits only; the grid is left out so that its Enter still reaches the
// base class. True swallows the key, even when a pick list was left without a choice, and the edit
// then keeps its text.
bool TQZ_F_FAK01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched != DBGridSeznam) {
        auto *klavesa = static_cast<QKeyEvent *>(event);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            Vyhledej();
            return true;
        }
        if (klavesa->key() == Qt::Key_F1 && watched == EditZAKAZKA) {
            const QString zakazka = VyberZakazky(EditZAKAZKA->text());
            if (!zakazka.isEmpty())
                EditZAKAZKA->setText(zakazka);
            return true;
        }
        if (klavesa->key() == Qt::Key_F1 && watched == EditICO) {
            // Spaces are removed before the conversion: "12 345 678" becomes 12345678, while toInt
            // would give 0 for the text with its spaces.
            const QString partner = VyberPartnera(EditICO->text().remove(u' ').toInt(), 0, QString());
            // Only the first eight characters of the chosen partner go into the edit, the same
            // length the edit is created with.
            if (!partner.isEmpty())
                EditICO->setText(partner.left(8));
            return true;
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

// Every caller gets the same window, with the sort and filters of its last use, which is why the
// vol_ fields are emptied after each run.
TQZ_F_FAK01 &VytvorFAK01()
{
    return UschovaneOkno<TQZ_F_FAK01>::vytvor(VstupyFrame::ZapisNastaveni::FAK01);
}
