/*
 * Shows the item tree of one order (products, their components and parts) for browsing, editing,
 * or marking items to be taken over elsewhere. The data, the current key and the chosen sort,
 * filter and tree depth live in Polozky, which the grid model reads and the action windows in Okna
 * receive. Priprav must load the order before the dialog runs. Edits go through ProvedAkci, which
 * asks pravidloAkce first, and the display is rebuilt by ProvedSQLs. Zmena remembers unsaved
 * changes until Uloz writes them and sets Navrat to 1.
 */
#include "orders/ZAK/QZ_U_ZAK02.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pickers/QZ_U_SYS27.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "orders/ZAK/ChoiceActions.h"
#include "orders/logic/DocumentationFolder.h"
#include "orders/logic/ItemMarking.h"
#include "orders/ZAK/OrderItemsModel.h"
#include "orders/ZAK/ProgressWindow.h"
#include "services/Meny.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QActionGroup>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QUrl>

namespace
{
// Used for failed loading and also for failed item actions, searches and the documentation folder;
// only Uloz reports the other code.
const QString ChybaNacteni = QStringLiteral("ERR4638");
const QString ChybaZapisu = QStringLiteral("ERR4664");
const QString Oznacene = QStringLiteral("Nejsou označeny žádné položky!");


// NoFocus keeps the value out of the Tab order and stops a click from taking the focus from the
// grid. The window passed in owns the edit.
TWqEdit *hodnotaPanelu(QWidget *okno)
{
    auto *edit = new TWqEdit(okno);
    edit->setCteni(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// A value of the balance panel, highlighted (yellow, red bold) or normal.
void zvyrazni(TWqEdit &edit, bool zvyraznit)
{
    // Both states are set in full, with the normal colours taken from the style's standard
    // palette, so repeated calls need no memory of the previous look.
    QPalette paleta = edit.palette();
    paleta.setColor(QPalette::Base, zvyraznit ? QColor(Qt::yellow) : edit.style()->standardPalette().color(QPalette::Base));
    paleta.setColor(QPalette::Text, zvyraznit ? QColor(Qt::red) : edit.style()->standardPalette().color(QPalette::Text));
    edit.setPalette(paleta);
    QFont pismo = edit.font();
    pismo.setBold(zvyraznit);
    edit.setFont(pismo);
}

// The rule for changing an item in the takeover mode: marked, a product (empty TYP), and of kind S
// or V. A marked component with TYP "K" and DRUH "S" therefore fails.
bool jeProduktSDruhem(const TPolozkaMD &r)
{
    return r.X == QLatin1String("X") && r.TYP.isEmpty() &&
           (r.DRUH == QLatin1String("S") || r.DRUH == QLatin1String("V"));
}
} // namespace

TQZ_F_ZAK02::TQZ_F_ZAK02(QWidget *parent)
    : DokladOkno(parent, {QStringLiteral("ZAK02"), QStringLiteral("Položky k zakázce"),
                          QStringLiteral("Uložení položek zakázky"), QString(), QStringLiteral("POLOZKY"),
                          QKeySequence(Qt::Key_F1)})
{
    AUloz->setText(QStringLiteral("F2 - Ulož"));
    ANovy->setText(QStringLiteral("Nová položka"));
    ADetail = AkceOkna(this, QStringLiteral("Detail"), QStringLiteral("Detail položky"));
    ANovaKomponenta = AkceOkna(this, QStringLiteral("Nová Komponenta"), QStringLiteral("Nová komponenta"),
                               QKeySequence(Qt::CTRL | Qt::Key_F5));
    ANovaSoucastka = AkceOkna(this, QStringLiteral("Nová součástka"), QStringLiteral("Nová součástka"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
    APrepocitani = AkceOkna(this, QStringLiteral("Přepočítání"), QStringLiteral("Přepočítání položky z komponent"));
    AKopie = AkceOkna(this, QStringLiteral("Kopie"), QStringLiteral("Kopie označených položek"));
    AImportZeZakazky = AkceOkna(this, QStringLiteral("Import ze zakázky"), QStringLiteral("Import ze zakázky"),
                                QKeySequence(Qt::Key_F8));
    AExport = AkceOkna(this, QStringLiteral("Export položek zakázky do souboru"),
                       QStringLiteral("Export položek zakázky do souboru"));
    AImportZeSouboru = AkceOkna(this, QStringLiteral("Import položek zakázky ze souboru"),
                                QStringLiteral("Import položek zakázky ze souboru"));
    ANahrada = AkceOkna(this, QStringLiteral("Náhrada položek zakázky"), QStringLiteral("Náhrada položek zakázky"));
    APrevzeti = AkceOkna(this, QStringLiteral("Převzetí do faktury"), QStringLiteral("Převzetí do faktury"));
    AObjednavka = AkceOkna(this, QStringLiteral("Objednávka"), QStringLiteral("Objednávka"));
    AOpis = AkceOkna(this, QStringLiteral("Opis položek zakázky"), QStringLiteral("Opis položek zakázky"));
    AOznacitVse = AkceOkna(this, QStringLiteral("Označit vše"), QStringLiteral("Označit vše"));
    AOznaceniZrusit = AkceOkna(this, QStringLiteral("Označení zrušit"), QStringLiteral("Označení zrušit"));
    AOznacit = AkceOkna(this, QStringLiteral("Označit"), QStringLiteral("Označit položku"), QKeySequence(Qt::Key_Space));
    AOznacitVyrobek = AkceOkna(this, QStringLiteral("Označit výrobek"), QStringLiteral("Označit výrobek"),
                               QKeySequence(Qt::CTRL | Qt::Key_Space));
    ADokumentace = AkceOkna(this, QStringLiteral("Dokumentace"), QStringLiteral("Adresář dokumentace zakázky"),
                            QKeySequence(Qt::CTRL | Qt::Key_D));
    AHledat = AkceOkna(this, QStringLiteral("Hledat"), QStringLiteral("Hledat"), QKeySequence(Qt::CTRL | Qt::Key_F));
    AHledatDalsi = AkceOkna(this, QStringLiteral("Hledat další"), QStringLiteral("Hledat další"),
                            QKeySequence(Qt::CTRL | Qt::Key_F3));
    // Space and Ctrl+Space mark in the grid only.
    AOznacit->setShortcutContext(Qt::WidgetShortcut);
    AOznacitVyrobek->setShortcutContext(Qt::WidgetShortcut);

    connect(ADetail, &QAction::triggered, this, [this] { ProvedAkci(AkceDetail); });
    connect(ANovaKomponenta, &QAction::triggered, this, [this] { ProvedAkci(AkceNewKomponenta); });
    connect(ANovaSoucastka, &QAction::triggered, this, [this] { ProvedAkci(AkceNewSoucastka); });
    connect(APrepocitani, &QAction::triggered, this, &TQZ_F_ZAK02::Prepocitani);
    // Takes a pointer to a member of ItemTreeWindows rather than the function itself, so Okna is
    // looked up when the action is triggered and may be filled after this constructor has run.
    // Nothing marked ends with a message; obnovit says whether the rows are rebuilt afterwards.
    const auto naOznacenych = [this](std::function<void(PolozkyZakazky &)> ItemTreeWindows::*okno, bool obnovit) {
        StatusBar->SkryjChybu();
        if (!Polozky.Klic.ExistujiOznacenePolozky(Polozky.MD_Polozky)) {
            StatusBar->ZobrazChybu(Oznacene);
            return;
        }
        if (Okna.*okno)
            (Okna.*okno)(Polozky);
        if (obnovit)
            ProvedSQLs();
    };
    connect(AKopie, &QAction::triggered, this, [naOznacenych] { naOznacenych(&ItemTreeWindows::kopie, false); });
    connect(AObjednavka, &QAction::triggered, this,
            [naOznacenych] { naOznacenych(&ItemTreeWindows::objednavka, true); });
    connect(AOpis, &QAction::triggered, this, [naOznacenych] { naOznacenych(&ItemTreeWindows::opisPolozek, true); });
    // The window's answer says whether it changed the items. poAkciPolozek sets Zmena only for
    // true but redraws in both cases.
    const auto importuj = [this](std::function<bool(PolozkyZakazky &)> ItemTreeWindows::*okno) {
        if (Okna.*okno)
            poAkciPolozek((Okna.*okno)(Polozky));
    };
    connect(AImportZeZakazky, &QAction::triggered, this, [importuj] { importuj(&ItemTreeWindows::importZeZakazky); });
    connect(AImportZeSouboru, &QAction::triggered, this, [importuj] { importuj(&ItemTreeWindows::importZeSouboru); });
    connect(AExport, &QAction::triggered, this, [this] {
        if (Okna.exportDoSouboru)
            Okna.exportDoSouboru(Polozky);
    });
    connect(ANahrada, &QAction::triggered, this, [this] {
        if (!Okna.nahrada || Polozky.zobrazene().empty())
            return;
        // The reference is used for this one call and not after the reload below. The replacement
        // window gets plain values and not Polozky, so the tree has to be loaded again to show its
        // effect.
        const TPolozkaMD &r = Polozky.MD_Polozky.aktualniRadek();
        Okna.nahrada(r.CVYR, QString(), Polozky.vol_Zakazka, r.STREDISKO, r.UCET_ZASOB);
        try {
            Polozky.NaplnTabulkuPolozek(progressWindow());
        } catch (const VelorError &chyba) {
            ukazChybuOperace(ChybaNacteni, chyba);
        }
        ProvedSQLs();
    });
    // Takes a plain function pointer, so the lambdas passed to it must not capture anything; they
    // get the items as their argument.
    const auto oznac = [this](void (*oznaceni)(PolozkyZakazky &)) {
        oznaceni(Polozky);
        ProvedSQLs();
    };
    connect(AOznacit, &QAction::triggered, this, [oznac] { oznac([](PolozkyZakazky &p) { OznacPolozku(p, false); }); });
    connect(AOznacitVyrobek, &QAction::triggered, this,
            [oznac] { oznac([](PolozkyZakazky &p) { OznacPolozku(p, true); }); });
    connect(AOznacitVse, &QAction::triggered, this, [oznac] { oznac(OznacVse); });
    connect(AOznaceniZrusit, &QAction::triggered, this, [oznac] { oznac(ZrusOznaceniVse); });
    connect(APrevzeti, &QAction::triggered, this, [this] {
        StatusBar->SkryjChybu();
        if (!Polozky.Klic.ExistujiOznacenePolozky(Polozky.MD_Polozky)) {
            StatusBar->ZobrazChybu(Oznacene);
            return;
        }
        const auto &faktura = VstupyFrame::Fakturace::FakturaZeZakazky.funkce();
        // An unregistered invoice window and an answer of false end the same way: the tree stays
        // as it is and the grid gets the focus back. Only a completed takeover loads the items
        // again.
        if (!faktura || !faktura(Polozky.vol_Zakazka, Polozky.MD_Polozky)) {
            DBGridSeznam->setFocus();
            return;
        }
        try {
            Polozky.NaplnTabulkuPolozek(progressWindow());
        } catch (const VelorError &chyba) {
            ukazChybuOperace(ChybaNacteni, chyba);
        }
        ProvedSQLs();
    });
    connect(ADokumentace, &QAction::triggered, this, &TQZ_F_ZAK02::Dokumentace);
    connect(AHledat, &QAction::triggered, this, [this] { Hledej(true); });
    connect(AHledatDalsi, &QAction::triggered, this, [this] { Hledej(false); });

    m_trideni = new QActionGroup(this);
    m_filtr = new QActionGroup(this);
    m_strom = new QActionGroup(this);
    volba(m_trideni, QStringLiteral("Výrobky+komponenty"), itemSortKey(ItemSort::Product));
    volba(m_trideni, QStringLiteral("Označené"), itemSortKey(ItemSort::Marked));
    volba(m_trideni, QStringLiteral("Název"), itemSortKey(ItemSort::Name));
    volba(m_trideni, QStringLiteral("Požadovaný termín"), itemSortKey(ItemSort::Requested));
    volba(m_trideni, QStringLiteral("Termín plnění"), itemSortKey(ItemSort::Fulfilled));
    volba(m_trideni, QStringLiteral("Období"), itemSortKey(ItemSort::Period));
    volba(m_filtr, QStringLiteral("K fakturaci"), itemInvoicingKey(ItemInvoicing::ToInvoice));
    volba(m_filtr, QStringLiteral("Fakturované"), itemInvoicingKey(ItemInvoicing::Invoiced));
    volba(m_filtr, QStringLiteral("Neúčtované"), itemInvoicingKey(ItemInvoicing::NotCharged));
    volba(m_filtr, QStringLiteral("Všechny"), itemInvoicingKey(ItemInvoicing::All));
    volba(m_strom, QStringLiteral("Výrobky"), itemTreeKey(ItemTree::Products));
    volba(m_strom, QStringLiteral("Výrobky + komponenty + součástky"), itemTreeKey(ItemTree::Whole));
    QAction *jeden = volba(m_strom, QStringLiteral("Komponenty, součástky jen u akt.výrobku "),
                           itemTreeKey(ItemTree::OneProduct));
    jeden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));

    MenuPolozka->insertAction(ANovy, ADetail);
    MenuPolozka->insertActions(AOprava, {ANovaKomponenta, ANovaSoucastka});
    MenuPolozka->addAction(APrepocitani);
    MenuPolozka->addSeparator();
    MenuPolozka->addActions({AKopie, AImportZeZakazky, AExport, AImportZeSouboru, ANahrada});
    MenuPolozka->addSeparator();
    MenuPolozka->addActions({AOznacitVse, AOznaceniZrusit, APrevzeti, AObjednavka, AOpis});
    MenuPolozka->addSeparator();
    MenuPolozka->addActions({ADokumentace, AHledat, AHledatDalsi});
    MMTrideni = pridejNabidku(QStringLiteral("&Třídění"));
    MMTrideni->addActions(m_trideni->actions());
    MMFiltr = pridejNabidku(QStringLiteral("F&iltr"));
    MMFiltr->addActions(m_filtr->actions());
    MMFiltr->addSeparator();
    MMFiltr->addActions(m_strom->actions());

    PanelHledani = new QWidget(this);
    auto *hledani = new QHBoxLayout(PanelHledani);
    hledani->setContentsMargins(0, 0, 0, 0);
    LabelHledani = new QLabel(PanelHledani);
    EditPolozka = TWqEdit::Textove(PanelHledani, 13, true);
    EditNazev = TWqEdit::Textove(PanelHledani, 100);
    EditDatPoz = new TWqDateEdit(PanelHledani);
    EditDatPln = new TWqDateEdit(PanelHledani);
    EditObdobi = TWqCurrencyEdit::CeleCislo(PanelHledani, 6, true);
    ButtonNastav = new QPushButton(QStringLiteral("Nastav"), PanelHledani);
    ButtonNastav->setAutoDefault(false);
    connect(ButtonNastav, &QPushButton::clicked, this, &TQZ_F_ZAK02::Nastav);
    hledani->addWidget(LabelHledani);
    // All five edits exist from the start and ukazHledani shows the one that fits the sort. The
    // filter brings their Enter and F1 keys to eventFilter.
    for (QWidget *edit : std::initializer_list<QWidget *>{EditPolozka, EditNazev, EditDatPoz, EditDatPln, EditObdobi}) {
        hledani->addWidget(edit, 1);
        edit->installEventFilter(this);
    }
    hledani->addWidget(ButtonNastav);
    pridejNadMrizku(PanelHledani);

    m_model = new OrderItemsModel(Polozky, this);
    // The popup has its own action with a longer text that only triggers the menu choice. The
    // first two tree choices are added below by position with mid(0, 2), so the order in which
    // m_strom was filled above matters.
    auto *jedenVPopup = new QAction(QStringLiteral("Zobrazit komponenty, součástky jen u akt.výrobku"), this);
    connect(jedenVPopup, &QAction::triggered, jeden, &QAction::trigger);
    nastavMrizku(m_model, QList<QAction *>{ADetail, ANovy, ANovaKomponenta, ANovaSoucastka, AOprava, AZruseni,
                                           APrepocitani, AOznacit, AOznacitVyrobek, ADokumentace, jedenVPopup} +
                              m_strom->actions().mid(0, 2));

    auto *soucty = new QHBoxLayout;
    LabelProdejni = new QLabel(QStringLiteral("CZK prodejní:"), this);
    LabelVyrobni = new QLabel(QStringLiteral("CZK výrobní:"), this);
    EditProdejni = new TWqCurrencyEdit(this);
    EditVyrobni = new TWqCurrencyEdit(this);
    for (TWqCurrencyEdit *edit : {EditProdejni, EditVyrobni}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    soucty->addWidget(LabelProdejni);
    soucty->addWidget(EditProdejni);
    soucty->addWidget(LabelVyrobni);
    soucty->addWidget(EditVyrobni);
    soucty->addStretch(1);
    pridejPodMrizku(soucty);

    auto *bilance = new QGroupBox(QStringLiteral("Bilance výkonu"), this);
    auto *bilanceForm = new QHBoxLayout(bilance);
    // Each label is paired with the address of the member that will hold its edit, so the loop can
    // both create the edit and store it. A new value of the panel needs a row here and a line in
    // VyhledejInfoFnEle.
    const std::pair<const char *, TWqEdit **> hodnoty[] = {
        {"Hlavní jistič (A):", &EditHlavniJistic}, {"Instalovaný proud (A):", &EditInstProud},
        {"Soudobost:", &EditSoudobost},            {"Ztrátový výkon (W):", &EditZVykon},
        {"Vyzářený výkon (W):", &EditVVykon},      {"Upravený ztrátový výkon (W):", &EditUpravenyZVykon},
        {"Bilance (W):", &EditBilance}};
    for (const auto &[popis, edit] : hodnoty) {
        *edit = hodnotaPanelu(bilance);
        bilanceForm->addWidget(new QLabel(QString::fromUtf8(popis), bilance));
        bilanceForm->addWidget(*edit, 1);
    }
    auto *radekBilance = new QHBoxLayout;
    radekBilance->addWidget(bilance);
    pridejPodMrizku(radekBilance);
    resize(1100, 640);

    // The choices saved at the end of the last run; a missing or unknown
    // one is the group's default.
    try {
        // Reading stops at the first failure: the error is shown and the choices not yet read keep
        // their initial values. The ticks are set after the block in both cases, so they match
        // what Polozky holds.
        Polozky.Trideni = itemSortOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")));
        Polozky.Filtr = itemInvoicingOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("filtr")));
        Polozky.Strom = itemTreeOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("polozky")));
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaNacteni, chyba);
    }
    zaskrtniVolby();
}

TQZ_F_ZAK02::~TQZ_F_ZAK02() = default;

// Passes only the key to NastavKlic, not the group, so a key must be unique across all three
// groups.
QAction *TQZ_F_ZAK02::volba(QActionGroup *skupina, const QString &text, const QString &klic)
{
    return VolbaSkupiny(this, skupina, text, klic, [this](const QString &zvoleny) { NastavKlic(zvoleny); });
}

QList<QAction *> TQZ_F_ZAK02::volbyTrideni() const
{
    return m_trideni->actions();
}

QList<QAction *> TQZ_F_ZAK02::volbyFiltru() const
{
    return m_filtr->actions();
}

QList<QAction *> TQZ_F_ZAK02::volbyStromu() const
{
    return m_strom->actions();
}

void TQZ_F_ZAK02::zaskrtniVolby()
{
    // The keys stand in the same order as the groups in the call below; a swap would look for a
    // key in the wrong group.
    const QStringList klice{itemSortKey(Polozky.Trideni), itemInvoicingKey(Polozky.Filtr),
                            itemTreeKey(Polozky.Strom)};
    ZaskrtniVolby({m_trideni, m_filtr, m_strom}, klice);
    // Without the right to charged items only "Neúčtované" can be chosen.
    for (QAction *a : m_filtr->actions())
        a->setEnabled(!Polozky.jenNeuctovane ||
                      a->data().toString() == itemInvoicingKey(ItemInvoicing::NotCharged));
}

bool TQZ_F_ZAK02::Priprav(const QString &funkce, int zakazka, const QString &nazev)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    // The window is kept between uses, so the results of the previous order have to be reset
    // before the new one is loaded.
    Zmena = false;
    Navrat = 0;
    vol_Funkce = funkce;
    Polozky.vol_Zakazka = zakazka;
    Polozky.vol_Nazev = nazev;
    try {
        // Kept as a string and read by position in nastavAkceStavu, so it has to be set before the
        // first refresh.
        Security = PravaProgramu(JmenoFormu);
        Polozky.jenNeuctovane = !PolozkyZakazky::smiVidetUctovane();
        // Overrides the saved filter before the load. NastavKlic then ignores other filter choices
        // and zaskrtniVolby disables them.
        if (Polozky.jenNeuctovane)
            Polozky.Filtr = ItemInvoicing::NotCharged;
        const QString mena = ZnackaAktualniMeny();
        LabelProdejni->setText(QStringLiteral("Prodejní ") + mena);
        LabelVyrobni->setText(QStringLiteral("Výrobní ") + mena);
        Polozky.NaplnTabulkuPolozek(progressWindow());
    } catch (const VelorError &chyba) {
        // A tree that did not load is not shown: saving it would lose the items.
        ukazChybuOperace(ChybaNacteni, chyba);
        return false;
    }
    Polozky.omezFiltr = false;
    StatusBar->SkryjChybu();
    // The empty key is not meant to choose anything. The call is made for its second half, which
    // sets the ticks, the title and the search edit and builds the rows for the order just loaded.
    NastavKlic(QString());
    return true;
}

// Returns 0 when the order could not be prepared or the window was left without saving, and 1
// after Uloz, which sets Navrat.
int TQZ_F_ZAK02::PolozkySpust(const QString &funkce, int zakazka, const QString &nazev)
{
    if (!Priprav(funkce, zakazka, nazev))
        return 0;
    exec();
    return Navrat;
}

void TQZ_F_ZAK02::poZobrazeni()
{
    DBGridSeznam->setFocus();
}

QString TQZ_F_ZAK02::kodChyby() const
{
    return ChybaNacteni;
}

QString TQZ_F_ZAK02::volbyNastaveni() const
{
    // The names trideni, filtr and polozky are the ones the constructor reads back, so a rename
    // has to be made in both places or the saved choice is lost.
    return QStringLiteral("trideni:") + itemSortKey(Polozky.Trideni) + QStringLiteral(";filtr:") +
           itemInvoicingKey(Polozky.Filtr) + QStringLiteral(";polozky:") + itemTreeKey(Polozky.Strom) + u';';
}

// Finds the group by a round trip. The OfKey functions turn an unknown key into the group's
// default, so only a key that comes back unchanged belongs to that group. The key of
// ItemTree::Products, for example, comes back from the sort and invoicing tests as their default
// keys, fails both, and matches in the third.
void TQZ_F_ZAK02::NastavKlic(const QString &klic)
{
    if (klic == itemSortKey(itemSortOfKey(klic))) {
        Polozky.Trideni = itemSortOfKey(klic);
    } else if (klic == itemInvoicingKey(itemInvoicingOfKey(klic))) {
        // A refused filter needs no message: Filtr stays as it was and zaskrtniVolby moves the
        // tick back to it.
        if (!Polozky.jenNeuctovane)
            Polozky.Filtr = itemInvoicingOfKey(klic);
    } else if (klic == itemTreeKey(itemTreeOfKey(klic))) {
        Polozky.Strom = itemTreeOfKey(klic);
        // The item to expand is the one the cursor is on at the moment of the choice, so it is
        // taken before ProvedSQLs rebuilds the rows below.
        if (Polozky.Strom == ItemTree::OneProduct)
            Polozky.polozka_rozbalit = Polozky.Klic.polozka;
    }
    zaskrtniVolby();
    setWindowTitle(itemTreeCaption(Polozky.vol_Zakazka, Polozky.vol_Nazev, Polozky.Filtr, Polozky.Strom));
    ukazHledani();
    ProvedSQLs();
}

void TQZ_F_ZAK02::ukazHledani()
{
    // ItemSort::Marked has no edit of its own, so with that sort all five are hidden and only the
    // label is left.
    const std::pair<ItemSort, QWidget *> edity[] = {{ItemSort::Product, EditPolozka},
                                                    {ItemSort::Name, EditNazev},
                                                    {ItemSort::Requested, EditDatPoz},
                                                    {ItemSort::Fulfilled, EditDatPln},
                                                    {ItemSort::Period, EditObdobi}};
    for (const auto &[trideni, edit] : edity)
        edit->setVisible(trideni == Polozky.Trideni);
    const std::pair<ItemSort, const char *> popisy[] = {
        {ItemSort::Product, "Položka:"},          {ItemSort::Marked, "Označení:"},
        {ItemSort::Name, "Název:"},               {ItemSort::Requested, "Požadovaný termín:"},
        {ItemSort::Fulfilled, "Termín plnění:"}, {ItemSort::Period, "Období:"}};
    for (const auto &[trideni, popis] : popisy)
        if (trideni == Polozky.Trideni)
            LabelHledani->setText(QString::fromUtf8(popis));
}

void TQZ_F_ZAK02::ProvedSQLs()
{
    // The order matters: Polozky first works out the displayed rows and sums, then the model takes
    // them over, and only then can naAktualni find the row in the grid. NastavAkce also comes
    // after the rebuild because the actions depend on whether any row is displayed.
    bezSledovani([this] {
        Polozky.ProvedSQLs();
        m_model->obnov();
        EditProdejni->setValue(Polozky.soucetProdejni);
        EditVyrobni->setValue(Polozky.soucetVyrobni);
        NastavAkce();
        naAktualni();
    });
    // The balance is filled here explicitly, so it fits the current product even when the cursor
    // has not moved.
    VyhledejInfoFnEle();
    DBGridSeznam->setFocus();
}

void TQZ_F_ZAK02::naAktualni()
{
    const int radek = Polozky.zobrazenyRadek();
    if (radek >= 0) {
        // The column is -1 while the grid has no current cell; max turns that into the first
        // column so that the index is valid.
        const QModelIndex index = m_model->index(radek, std::max(0, DBGridSeznam->currentIndex().column()));
        DBGridSeznam->setCurrentIndex(index);
        // Scrolling first to a row ten below and then back to the wanted one leaves some of the
        // following rows in view. With 8 rows and radek 5 the first target is min(15, 7) = 7, the
        // last row.
        DBGridSeznam->scrollTo(m_model->index(std::min(radek + 10, m_model->rowCount() - 1), index.column()));
        DBGridSeznam->scrollTo(index);
    }
}

void TQZ_F_ZAK02::poPosunu()
{
    // Polozky has to learn the new row first, because the key read below belongs to it. All the
    // search edits are filled, hidden ones too, so a change of sort finds its edit already holding
    // the current row's value.
    Polozky.nastavRadek(DBGridSeznam->currentIndex().row());
    const TPolozkyKlic &k = Polozky.Klic;
    EditPolozka->setText(k.polozka);
    EditNazev->setText(k.nvyr);
    EditDatPoz->setDate(k.dat_poz.date());
    EditDatPln->setDate(k.dat_pln.date());
    EditObdobi->setAsInteger(k.obdobi);
    VyhledejInfoFnEle();
}

bool TQZ_F_ZAK02::zmenovyRezim() const
{
    return vol_Funkce == QLatin1String("ZMENA");
}

bool TQZ_F_ZAK02::prevzetiPovoleno() const
{
    // Taking over needs the browsing mode and an "A" as the second character of a separate right.
    // As vol_Funkce holds one text, this mode and zmenovyRezim cannot both be on.
    return vol_Funkce == QLatin1String("PROHLIZENI") &&
           PravaProgramu(QStringLiteral("ZAK02-PREVZIT")).mid(1, 1) == QLatin1String("A");
}

void TQZ_F_ZAK02::nastavAkceStavu()
{
    const bool radky = !Polozky.zobrazene().empty();
    // The rights are letters at fixed positions counted from 0: A at 1 for changes, N at 2 for new
    // items, Z at 3 for deleting. A string with "AN" at 1 and 2 and another character at 3 allows
    // changes and new items but no deleting. A string that is too short gives an empty mid and so
    // no right.
    const bool nova = Security.mid(2, 1) == QLatin1String("N");
    const bool oprava = Security.mid(1, 1) == QLatin1String("A");
    const bool zruseni = Security.mid(3, 1) == QLatin1String("Z");
    const bool zmena = zmenovyRezim();
    const bool prevzeti = radky && prevzetiPovoleno();
    MMTrideni->setEnabled(radky);
    PanelHledani->setEnabled(radky);
    ButtonNastav->setEnabled(radky);
    // An empty function in Okna means the window is not available, and its action is then disabled
    // whatever the rights are.
    ADetail->setEnabled(radky && Okna.detail);
    AUloz->setEnabled(zmena && (nova || oprava));
    ANovy->setEnabled(zmena && nova && Okna.detail);
    AImportZeZakazky->setEnabled(zmena && nova && Okna.importZeZakazky);
    AImportZeSouboru->setEnabled(zmena && nova && Okna.importZeSouboru);
    ANovaKomponenta->setEnabled(zmena && radky && nova && Okna.detail);
    // One action serves both modes: a normal change with ZMENA, and in the takeover mode the
    // limited change that ProvedAkci turns into AkceSpecial.
    AOprava->setEnabled(((zmena && radky && oprava) || prevzeti) && Okna.detail);
    APrepocitani->setEnabled(zmena && radky && oprava);
    AZruseni->setEnabled(zmena && radky && zruseni);
    AKopie->setEnabled(prevzeti && Okna.kopie);
    APrevzeti->setEnabled(prevzeti && VstupyFrame::Fakturace::FakturaZeZakazky.registrovan());
    AObjednavka->setEnabled(prevzeti && Okna.objednavka);
    AOznacitVse->setEnabled(prevzeti);
    AOznaceniZrusit->setEnabled(prevzeti);
    AOznacit->setEnabled(prevzeti);
    AOznacitVyrobek->setEnabled(prevzeti);
    ANahrada->setEnabled(prevzeti && Okna.nahrada);
    // Never switched off by the mode: only a missing window disables them.
    ANovaSoucastka->setEnabled(true);
    AOpis->setEnabled(static_cast<bool>(Okna.opisPolozek));
    AExport->setEnabled(static_cast<bool>(Okna.exportDoSouboru));
}

// Decides from the current row whether the action may go on. A refusal with a reason shows it in
// the status bar, while a missing row is refused silently. akce1 is filled only when a new
// component is to replace the current one; the detail window and ProvedAkci both get it.
bool TQZ_F_ZAK02::pravidloAkce(TTypAkce akce, QString &akce1)
{
    const bool radky = !Polozky.zobrazene().empty();
    const TPolozkaMD prazdny;
    // The empty record stands in when no row is displayed, so the rules below can read r without
    // asking the table for a row it does not have.
    const TPolozkaMD &r = radky ? Polozky.MD_Polozky.aktualniRadek() : prazdny;
    const auto odmitni = [this](const QString &text) {
        StatusBar->ZobrazChybu(text);
        return false;
    };
    switch (akce) {
    case AkceDetail:
        return radky;
    case AkceNew:
        return true;
    // The current row decides what "new component" means. On a product (empty TYP) a component is
    // added, on a part ("S") it is refused, and on a component ("K") the user is asked about an
    // exchange. Rows whose PUVOD is not "P" are refused before any of that.
    case AkceNewKomponenta:
        if (r.PUVOD != QLatin1String("P"))
            return odmitni(QStringLiteral("Komponentu lze zadávat pouze k požadované položce!"));
        if (r.TYP == QLatin1String("S"))
            return odmitni(QStringLiteral("Novou komponentu lze zadávat pouze k položce!"));
        if (r.TYP == QLatin1String("K")) {
            if (ukazZpravu({QStringLiteral("Kontrola "), QStringLiteral("Chcete vyměnit tuto komponentu za jinou ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) !=
                QMessageBox::Yes)
                return odmitni(QStringLiteral("Novou komponentu lze zadávat pouze k položce!"));
            // Asked only after the user has agreed to the exchange; an existing delivery note
            // still stops it.
            if (Polozky.Klic.ExistujiKomponentySDodacimiListuUPolozky(Polozky.MD_Polozky))
                return odmitni(QStringLiteral("Nelze vyměnit, existují dodací listy ke komponentám!"));
            akce1 = QStringLiteral("vymenakomponenty");
        }
        return true;
    case AkceNewSoucastka:
        if (r.PUVOD != QLatin1String("P"))
            return odmitni(QStringLiteral("Součástku lze zadávat pouze k požadované komponentě!"));
        if (r.TYP != QLatin1String("K"))
            return odmitni(QStringLiteral("Novou součástku lze zadávat pouze ke komponentě!"));
        return true;
    case AkceUpdate:
        if (!radky)
            return false;
        if (r.DODLIST != 0)
            return odmitni(QStringLiteral("Nelze opravovat, již byl vystaven dodací list!"));
        return true;
    case AkceSpecial:
        if (!radky)
            return false;
        // In the takeover mode the DODLIST test of a normal change does not apply; the mark and
        // the kind of the item decide instead.
        if (!jeProduktSDruhem(r))
            return odmitni(QStringLiteral("Upravovat lze pouze označené položky, skladové a výkonové!"));
        return true;
    case AkceDelete:
        if (!radky)
            return false;
        if (r.DODLIST != 0)
            return odmitni(QStringLiteral("Nelze vymazat, již byl vystaven dodací list!"));
        // A product is also held back by delivery notes on its components, even when its own
        // DODLIST is 0. Components and parts are judged by their own DODLIST only.
        if (r.TYP.isEmpty() && Polozky.Klic.ExistujiKomponentySDodacimiListuUPolozky(Polozky.MD_Polozky))
            return odmitni(QStringLiteral("Nelze vymazat, existují dodací listy ke komponentám!"));
        return true;
    default:
        return false;
    }
}

void TQZ_F_ZAK02::ProvedAkci(TTypAkce akce)
{
    // Done before the table below is searched, so the rules of AkceSpecial are used in the
    // takeover mode and not those of a normal change.
    if (akce == AkceUpdate && prevzetiPovoleno())
        akce = AkceSpecial;
    const std::pair<TTypAkce, QAction *> akceOkna[] = {
        {AkceDetail, ADetail}, {AkceNew, ANovy},       {AkceNewKomponenta, ANovaKomponenta},
        {AkceNewSoucastka, ANovaSoucastka}, {AkceUpdate, AOprava}, {AkceSpecial, AOprava}, {AkceDelete, AZruseni}};
    // The method can also be called without going through the menu, so a disabled action is
    // refused here as well. AkceUpdate and AkceSpecial share AOprava.
    for (const auto &[typ, a] : akceOkna)
        if (typ == akce && !a->isEnabled())
            return;
    StatusBar->SkryjChybu();
    QString akce1;
    if (!pravidloAkce(akce, akce1))
        return;
    // A copy, because the detail window and the reads below may move Polozky.Klic. The delete, the
    // exchange and the return to the product need the row the action started on.
    const TPolozkyKlic drzeny = Polozky.Klic;
    int navrat = 0;
    try {
        if (akce == AkceDelete) {
            const QString titulek = drzeny.typ.isEmpty()              ? QStringLiteral("Vymazání položky")
                                    : drzeny.typ == QLatin1String("K") ? QStringLiteral("Vymazání komponenty")
                                                                     : QStringLiteral("Vymazání součástky");
            // No is the preselected button, so a stray Enter does not delete the item.
            if (ukazZpravu({titulek,
                            QStringLiteral("Chcete opravdu vymazat položku: \n\n") + drzeny.cvyr +
                                QStringLiteral("\n\n") + drzeny.nvyr + QStringLiteral(" ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) !=
                QMessageBox::Yes) {
                DBGridSeznam->setFocus();
                return;
            }
            drzeny.Vymaz(Polozky.MD_Polozky);
            // The deleted row's key no longer fits any item, so the key is read again from the row
            // the table now stands on before the display looks for it.
            Polozky.Klic.Nacti(Polozky.MD_Polozky);
            navrat = 1;
        } else {
            if (!Okna.detail)
                return;
            // A return of 1 means the window was confirmed. Anything else counts as cancelled and
            // leads to a plain redraw.
            navrat = Okna.detail(akce, akce1, Polozky);
            // The exchange comes after the new component has been confirmed, so cancelling the
            // detail window leaves the old one in place. The old one is named by the held key, as
            // the current key may have moved by now.
            if (navrat == 1 && akce1 == QLatin1String("vymenakomponenty"))
                Polozky.VymenKomponentu(drzeny.poradi_p, drzeny.poradi_k);
        }
    } catch (const VelorError &chyba) {
        // navrat is still 0 when the delete or the detail window fails, but already 1 when
        // VymenKomponentu does. Zmena is then set, so the component confirmed before the error
        // still counts as an unsaved change.
        ukazChybuOperace(ChybaNacteni, chyba);
    }
    if (navrat == 1 && akce != AkceDetail)
        Zmena = true;
    if (navrat != 1) {
        ProvedSQLs();
        return;
    }
    if (akce == AkceNewKomponenta) {
        // After a new component the cursor goes to its product, whose key has zeros for the
        // component and the part. Started on poradi_p 3 and poradi_k 2, the key becomes 3, 0, 0.
        Polozky.Klic.poradi_p = drzeny.poradi_p;
        Polozky.Klic.poradi_k = 0;
        Polozky.Klic.poradi_s = 0;
    } else if (akce != AkceDelete) {
        // For the other confirmed actions the table's current row gives the key, so the cursor
        // follows the row the detail window left. After a delete this has already been done above.
        Polozky.Klic.Nacti(Polozky.MD_Polozky);
    }
    ProvedSQLs();
}

void TQZ_F_ZAK02::poAkciPolozek(bool zmeneno)
{
    if (zmeneno)
        Zmena = true;
    ProvedSQLs();
}

void TQZ_F_ZAK02::Prepocitani()
{
    if (!APrepocitani->isEnabled() || Polozky.zobrazene().empty())
        return;
    StatusBar->SkryjChybu();
    try {
        // Prepocitej returns an empty text on success and otherwise the reason for refusing. A
        // refusal or an error leaves before Zmena is set.
        const QString odmitnuti = Polozky.Prepocitej();
        if (!odmitnuti.isEmpty()) {
            StatusBar->ZobrazChybu(odmitnuti);
            return;
        }
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaNacteni, chyba);
        return;
    }
    Zmena = true;
    ProvedSQLs();
}

void TQZ_F_ZAK02::Uloz()
{
    if (!AUloz->isEnabled())
        return;
    try {
        // After a failed write the window stays open with Zmena and Navrat as they were, so the
        // user can correct the items and save again.
        Polozky.UlozPolozky(progressWindow());
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaZapisu, chyba);
        return;
    }
    // Cleared before accept so that ptatSePriZavreni no longer has a reason to ask about unsaved
    // changes.
    Zmena = false;
    Navrat = 1;
    accept();
}

bool TQZ_F_ZAK02::ptatSePriZavreni() const
{
    // AUloz is enabled only in the ZMENA mode, so in the takeover mode a question about saving
    // would offer something the window does not do.
    return Zmena && !prevzetiPovoleno();
}

QString TQZ_F_ZAK02::OtazkaZavreni() const
{
    return QString::fromUtf16(TextZmeny);
}

void TQZ_F_ZAK02::Hledej(bool zeptat)
{
    if (zeptat) {
        TQZ_F_SYS27 &dotaz = UschovaneOkno<TQZ_F_SYS27>::vytvor();
        // The last searched text is offered again. An empty answer leaves early, so hledaSe keeps
        // its old value for "Hledat další".
        dotaz.vol_text = hledaSe;
        dotaz.spustit();
        if (dotaz.vol_text.isEmpty())
            return;
        hledaSe = dotaz.vol_text;
    }
    // Reached when "Hledat další" is used before anything has been searched for; there is nothing
    // to continue, so no message appears.
    if (hledaSe.isEmpty())
        return;
    const int radek = Polozky.hledej(hledaSe);
    if (radek < 0) {
        Upozorneni(QStringLiteral("Nic se nenašlo"));
        return;
    }
    DBGridSeznam->setCurrentIndex(m_model->index(radek, std::max(0, DBGridSeznam->currentIndex().column())));
}

void TQZ_F_ZAK02::Nastav()
{
    QString hodnota;
    // Only the edit of the current sort is read, the same one ukazHledani shows. Each value goes
    // to Polozky.najdi as text, whatever the kind of edit.
    switch (Polozky.Trideni) {
    case ItemSort::Product:
        hodnota = EditPolozka->text();
        break;
    case ItemSort::Name:
        hodnota = EditNazev->text();
        break;
    case ItemSort::Requested:
    case ItemSort::Fulfilled: {
        TWqDateEdit *edit = Polozky.Trideni == ItemSort::Requested ? EditDatPoz : EditDatPln;
        // A date is checked before it is used. A wrong one is reported, gets the focus back and
        // leaves the cursor in the grid where it was.
        const QString chyba = KontrolaDatumu(*edit);
        if (!chyba.isEmpty()) {
            StatusBar->ZobrazChybu(chyba);
            edit->setFocus();
            return;
        }
        hodnota = edit->text();
        break;
    }
    case ItemSort::Period:
        hodnota = EditObdobi->text();
        break;
    case ItemSort::Marked:
        // Sorting by marks has no edit to read from, so there is nothing to look for.
        return;
    }
    bezSledovani([this, &hodnota] {
        try {
            Polozky.najdi(hodnota);
            // Inside the try so that the cursor moves only when najdi has finished without an
            // error.
            naAktualni();
        } catch (const VelorError &chyba) {
            ukazChybu(ChybaNacteni, chyba);
        }
    });
    VyhledejInfoFnEle();
}

void TQZ_F_ZAK02::VyhledejInfoFnEle()
{
    // Looked up by poradi_p, so on a component or a part the panel shows the balance of the
    // product it belongs to. The result may be null, both for an empty list and for a product with
    // no balance.
    const TBilanceVykonu *b =
        Polozky.zobrazene().empty() ? nullptr : BilanceProduktu(Polozky.MD_FnEle, Polozky.Klic.poradi_p);
    const TBilanceVykonu prazdna;
    // Without a balance, or with its calculation switched off, the default values of an empty
    // record are shown, so nothing of the previous product stays in the panel.
    const TBilanceVykonu &h = b && b->POCITAT_BILANCI ? *b : prazdna;
    // Rounds halves away from zero: 12.5 becomes "13" and -12.5 becomes "-13". A plain cast would
    // cut the decimals off.
    const auto cele = [](double x) { return QString::number(static_cast<qint64>(std::llround(x))); };
    EditHlavniJistic->setText(QString::number(h.HLAVNIJISTIC));
    EditInstProud->setText(cele(h.INSTPROUD));
    // The Czech locale writes a decimal comma, so 0.8 is shown as "0,80".
    EditSoudobost->setText(QLocale(QLocale::Czech).toString(h.SOUDOBOST, 'f', 2));
    EditZVykon->setText(cele(h.ZVYKON));
    EditVVykon->setText(cele(h.VVYKON));
    EditUpravenyZVykon->setText(QString::number(h.UPRAVENYZVYKON));
    EditBilance->setText(QLocale(QLocale::Czech).toString(h.BILANCE, 'f', 2));
    // Tests b and not h: with no balance record nothing is highlighted, although the default
    // values are displayed.
    zvyrazni(*EditSoudobost, b && b->SOUDOBOST == 0);
    zvyrazni(*EditBilance, b && b->spatna());
}

void TQZ_F_ZAK02::Dokumentace()
{
    QString slozka;
    try {
        slozka = ZalozDokumentaci(HodnotaParametru(QStringLiteral("UMISTENI_DOKUM")), Polozky.vol_Zakazka, false);
    } catch (const VelorError &chyba) {
        // This one error code carries a message meant for the user and is shown as a warning; the
        // others go to the error box. Either way the method returns before it tries to open a
        // folder.
        if (chyba.kod() == ChybaDokumentace)
            Upozorneni(chyba.zprava());
        else
            ukazChybu(ChybaNacteni, chyba);
        return;
    }
    // openUrl expects a URL. A bare Windows path would have its drive letter read as a scheme, so
    // fromLocalFile converts it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(slozka));
}

bool TQZ_F_ZAK02::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return DokladOkno::eventFilter(watched, event);
    auto *klavesa = static_cast<QKeyEvent *>(event);
    if (watched == DBGridSeznam) {
        // A character typed on the grid goes to the search edit of the sort.
        const QString text = klavesa->text();
        // Space is left out because it marks an item, and characters with Ctrl or Alt because they
        // belong to shortcuts. These keys go on to the base window.
        if (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace() &&
            !(klavesa->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QChar znak = text.at(0);
            switch (Polozky.Trideni) {
            case ItemSort::Product:
                ZnakDoEditu(*EditPolozka, znak);
                break;
            case ItemSort::Name:
                ZnakDoEditu(*EditNazev, znak);
                break;
            case ItemSort::Requested:
                ZnakDoDatumovehoEditu(*EditDatPoz, znak);
                break;
            case ItemSort::Fulfilled:
                ZnakDoDatumovehoEditu(*EditDatPln, znak);
                break;
            case ItemSort::Period:
                ZnakDoCiselnehoEditu(*EditObdobi, znak);
                break;
            // The character has no edit to go to, but it is still consumed by the return below.
            case ItemSort::Marked:
                break;
            }
            // Keeps the character from the grid, which would otherwise start its own keyboard
            // search.
            return true;
        }
        return DokladOkno::eventFilter(watched, event);
    }
    if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
        // The grid's keys have been dealt with above, so Enter here comes from a search edit. It
        // works like ButtonNastav, and returning true keeps it from reaching the dialog's default
        // button.
        Nastav();
        return true;
    }
    if (klavesa->key() == Qt::Key_F1 && (watched == EditPolozka || watched == EditNazev)) {
        // F1 opens the price list by code or by name, depending on the edit it was pressed in, and
        // starts from the text already there. Both edits are TWqEdit, which makes the cast below
        // valid; the date and number edits are excluded by the condition.
        const bool podleKodu = watched == EditPolozka;
        auto *edit = static_cast<TWqEdit *>(watched);
        const QString kod = VyberZCeniku(podleKodu ? QStringLiteral("CVYR") : QStringLiteral("NVYR"), edit->text(),
                                         true, true, true, 0);
        // An empty answer means nothing was picked, and the typed text then stays. A picked one is
        // only filled in; the search itself waits for Enter or the button.
        if (!kod.isEmpty())
            edit->setText(kod);
        return true;
    }
    return DokladOkno::eventFilter(watched, event);
}

TQZ_F_ZAK02 &VytvorZAK02()
{
    return UschovaneOkno<TQZ_F_ZAK02>::vytvor(VstupyFrame::ZapisNastaveni::ZAK02);
}
