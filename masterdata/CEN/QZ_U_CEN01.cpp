/*
 * Shows the price list in a window and runs the actions on its rows. The ticks of the menu items
 * and the texts of the fields are the only store of the filters: filtr() reads them afresh, and
 * the query, the title and the saved settings are made from what it returns. Menu choices pass
 * through Volba and pripravVolbu, typed text and the manufacturer go straight to NactiSeznam. Code
 * that changes a field itself blocks its signals, so that one query follows instead of several.
 * ProvedAkci works on the row held in Klic, and for a change or deletion holds its lock in
 * m_zamek.
 */
#include "masterdata/CEN/QZ_U_CEN01.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/HlavniOkno.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "masterdata/logic/PravidlaCeniku.h"
#include "masterdata/CEN/ManufacturerList.h"
#include "masterdata/CEN/QZ_U_CEN01D.h"
#include "masterdata/CEN/QZ_U_CEN01O.h"
#include "masterdata/CEN/QZ_U_CEN03.h"
#include "masterdata/CEN/QZ_U_CEN04.h"
#include "masterdata/CEN/QZ_U_CEN05.h"
#include "masterdata/VstupyMasterdata.h"
#include "records/RecordStore.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace
{
// A right of its own beside the window's: NastavTlacitka enables the mass changes, the import and
// the removal of unmoved items only when both allow changes.
const QString PravoHromadnychZmen = QStringLiteral("CEN01-HROMZMENY");

// Searches the top level of the bar only, and gives the first menu that holds the action itself.
// With null the callers leave out their additions to that menu.
QMenu *menuAkce(QMenuBar *lista, const QAction *akce)
{
    for (QAction *polozka : lista->actions())
        if (polozka->menu() && polozka->menu()->actions().contains(const_cast<QAction *>(akce)))
            return polozka->menu();
    return nullptr;
}

// The window owns the action as its parent, and adding it to the window as well lets it work there
// before it is put in a menu.
QAction *novaAkce(QWidget *okno, const QString &text)
{
    auto *akce = new QAction(text, okno);
    okno->addAction(akce);
    return akce;
}
} // namespace

// Builds the actions first, then the menus and fields that use them, and ticks the saved choices
// last, since m_volby is complete only then. No query is sent from here.
TQZ_F_CEN01::TQZ_F_CEN01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("CEN01"))
{
    Klic.Init();
    resize(900, 560);

    APrevzeti = novaAkce(this, QStringLiteral("Převzetí"));
    AHromadneZmeny = novaAkce(this, QStringLiteral("Hromadné změny"));
    ANulove = novaAkce(this, QStringLiteral("Rušení položek bez pohybu"));
    AOpis = novaAkce(this, QStringLiteral("Opis seznamu"));
    AExport = novaAkce(this, QStringLiteral("Export do textového souboru"));
    AImport = novaAkce(this, QStringLiteral("Import z textového souboru"));
    APrecenStavy = novaAkce(this, QStringLiteral("Přecenění stavů"));
    APreceneni = novaAkce(this, QStringLiteral("Přecenění pohybů a stavů"));
    ANastaveniPrehledu = novaAkce(this, QStringLiteral("Nastavení přehledu"));

    connect(APrevzeti, &QAction::triggered, this, [this] { ProvedAkci(AkcePrevzeti); });
    connect(AOpis, &QAction::triggered, this, &TQZ_F_CEN01::Opis);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });
    // The tool's result is not asked for: returning true makes spustNastroj query the list again
    // after each run, whereas the removal below does so only when it reports success.
    connect(AHromadneZmeny, &QAction::triggered, this, [this] {
        spustNastroj([] {
            TQZ_F_CEN03(HlavniOkno()).CenikHromadneZmenySpust();
            return true;
        });
    });
    connect(ANulove, &QAction::triggered, this,
            [this] { spustNastroj([] { return TQZ_F_CEN05(HlavniOkno()).NulPohybySpust(); }); });
    connect(AExport, &QAction::triggered, this, [] {
        if (TQZ_F_CEN04(HlavniOkno()).TextCenikSpust(QStringLiteral("Export")))
            Upozorneni(QStringLiteral("Export dat byl úspěšně dokončen"));
    });
    connect(AImport, &QAction::triggered, this, [this] {
        if (TQZ_F_CEN04(HlavniOkno()).TextCenikSpust(QStringLiteral("Import"))) {
            Upozorneni(QStringLiteral("Import dat byl úspěšně dokončen"));
            NactiSeznam();
        }
    });
    // Calls the registered function without a check here, as NastavTlacitka enables this action
    // and the next only while their entries are registered.
    connect(APrecenStavy, &QAction::triggered, this, [] { VstupyMasterdata::Cenik::PreceneniStavu.funkce()(QString()); });
    connect(APreceneni, &QAction::triggered, this,
            [] { VstupyFrame::Okna::ObdobiPreceneni.funkce()(QString()); });

    QMenuBar *lista = nabidka();
    if (QMenu *aplikace = menuAkce(lista, AZpet)) {
        // Both insertions go directly before AZpet, so the second puts the separator between the
        // new actions and AZpet.
        aplikace->insertActions(AZpet, {ANastaveniPrehledu, AExport, AImport, APrecenStavy, APreceneni});
        aplikace->insertSeparator(AZpet);
    }
    if (QMenu *polozka = menuAkce(lista, ADetail)) {
        polozka->addActions({APrevzeti, AHromadneZmeny});
        polozka->addSeparator();
        polozka->addAction(AOpis);
    }
    // The last entry of the bar is taken before the new menus exist. Both are inserted before it,
    // so it stays last, with the ordering menu ahead of the filter menu. The bar must not be empty
    // here.
    QAction *napoveda = lista->actions().constLast();
    MTrideni = new QMenu(QStringLiteral("&Třídění"), lista);
    m_trideni = new QActionGroup(this);
    MMTCvyr = volba(m_trideni, MTrideni, QStringLiteral("Označení"), KlicCeniku::Oznaceni);
    MMTNvyr = volba(m_trideni, MTrideni, QStringLiteral("Název"), KlicCeniku::Nazev);
    MMTDodavatel = volba(m_trideni, MTrideni, QStringLiteral("Dodavatel"), KlicCeniku::Dodavatel);
    auto *filtrMenu = new QMenu(QStringLiteral("&Filtr"), lista);
    // The filter menu holds three groups, each an exclusive QActionGroup: ticking an item unticks
    // its neighbour in the same group and leaves the other two groups alone.
    m_skupina = new QActionGroup(this);
    MMFSDodavatelskyCenik =
        volba(m_skupina, filtrMenu, QStringLiteral("Dodavatelský ceník"), KlicCeniku::DodavatelskyCenik);
    MMFSVlastniCenik = volba(m_skupina, filtrMenu, QStringLiteral("Vlastní ceník"), KlicCeniku::VlastniCenik);
    MMFSSlevaPrirazka =
        volba(m_skupina, filtrMenu, QStringLiteral("Slevy / přirážky"), KlicCeniku::SlevaPrirazka);
    MMFSVsechny = volba(m_skupina, filtrMenu, QStringLiteral("Všechny skupiny"), KlicCeniku::VsechnySkupiny);
    filtrMenu->addSeparator();
    m_druh = new QActionGroup(this);
    MMFDSkladovePolozky =
        volba(m_druh, filtrMenu, QStringLiteral("Skladové položky"), KlicCeniku::SkladovePolozky);
    MMFDVykonovePolozky =
        volba(m_druh, filtrMenu, QStringLiteral("Výkonové položky"), KlicCeniku::VykonovePolozky);
    MMFDPSlevyPrirazky =
        volba(m_druh, filtrMenu, QStringLiteral("% slevy / přirážky"), KlicCeniku::ProcentniSlevy);
    MMFDKcSlevyPrirazky =
        volba(m_druh, filtrMenu, QStringLiteral("Částka slevy / přirážky"), KlicCeniku::CastkoveSlevy);
    MMFDVsechny = volba(m_druh, filtrMenu, QStringLiteral("Všechny druhy"), KlicCeniku::VsechnyDruhy);
    filtrMenu->addSeparator();
    m_vybeh = new QActionGroup(this);
    MMFVVsechny =
        volba(m_vybeh, filtrMenu, QStringLiteral("Včetně výběhových"), KlicCeniku::VcetneVybehovych);
    MMFVBezVybeh =
        volba(m_vybeh, filtrMenu, QStringLiteral("Bez výběhových položek"), KlicCeniku::BezVybehovych);
    lista->insertMenu(napoveda, MTrideni);
    lista->insertMenu(napoveda, filtrMenu);

    // The grid's pop-up menu: the item actions before its last separator and "Zpět".
    const QList<QAction *> popup = DBGridSeznam->actions();
    const qsizetype zpet = popup.indexOf(AZpet);
    // With AZpet at position 5 the actions go before position 4, the separator. When AZpet is
    // first they go before AZpet itself, and when it is absent Qt appends them at the end.
    QAction *pred = zpet > 0 ? popup.at(zpet - 1) : AZpet;
    DBGridSeznam->insertActions(pred, {APrevzeti, AHromadneZmeny, ANulove, AOpis});

    ButtonNastav->hide();
    ButtonZobrazitVse = new QPushButton(QStringLiteral("Zobrazit vše"), PanelVYBER);
    ButtonZobrazitVse->setAutoDefault(false);
    LabelFiltr = new QLabel(PanelVYBER);
    EditCVYR = hledani(13, true);
    EditNVYR = hledani(50, false);
    EditDODAVATEL = hledani(6, true);
    CB_Vyrobce = new TWqComboBox(PanelVYBER);
    CB_Vyrobce->setMinimumContentsLength(8);
    CB_Vyrobce->installEventFilter(this);
    // Installed after the window's own filter, and Qt runs the filter installed last first: the
    // manufacturers are therefore filled in before the window handles a Delete key in the combo.
    // The object is a child of the combo and is deleted with it.
    m_vyrobci = new ManufacturerList(*CB_Vyrobce, [this] { return db(); });
    auto *vyrobce = new QLabel(QStringLiteral("Výrobce:"), PanelVYBER);
    vyrobce->setBuddy(CB_Vyrobce);
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(ButtonZobrazitVse);
    panel->addWidget(LabelFiltr);
    panel->addWidget(EditCVYR);
    panel->addWidget(EditNVYR);
    panel->addWidget(EditDODAVATEL);
    panel->addSpacing(12);
    panel->addWidget(vyrobce);
    panel->addWidget(CB_Vyrobce);
    connect(ButtonZobrazitVse, &QPushButton::clicked, this, [this] {
        // Each field is cleared with its signals blocked, otherwise every non-empty one would
        // start a query of its own. The manufacturer and the ticked menu items stay as they are.
        for (TWqEdit *edit : {EditCVYR, EditNVYR, EditDODAVATEL}) {
            const QSignalBlocker ticho(edit);
            edit->clear();
        }
        NactiSeznam();
    });
    connect(CB_Vyrobce, &QComboBox::currentTextChanged, this, [this] { NactiSeznam(); });

    // The saved ordering, group and kind; the run-out choice is not saved.
    FiltrCeniku ulozeny;
    // When the settings can't be read the error is shown and the window still opens, with the
    // defaults of FiltrCeniku in ulozeny.
    try {
        ulozeny = filtrZNastaveni(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")),
                                  NactiUlozenouPolozku(JmenoFormu, QStringLiteral("skupina")),
                                  NactiUlozenouPolozku(JmenoFormu, QStringLiteral("druh")));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // setChecked sends toggled but not triggered, so ticking the saved items does not run Volba.
    // The run-out keys are not compared with anything.
    for (const auto &[akce, klic] : m_volby)
        akce->setChecked(klic == ulozeny.trideni || klic == ulozeny.skupina || klic == ulozeny.druh);
}

// Registers the item in m_volby, from which filtr() reads the ticks and pripravVolbu sets them. An
// item made without this method would be ignored by both.
QAction *TQZ_F_CEN01::volba(QActionGroup *skupina, QMenu *menu, const QString &text, const QString &klic)
{
    QAction *akce = menu->addAction(text);
    akce->setCheckable(true);
    skupina->addAction(akce);
    m_volby.emplace_back(akce, klic);
    connect(akce, &QAction::triggered, this, [this, klic] { Volba(klic); });
    return akce;
}

// The field starts hidden, and pripravVolbu shows the one that belongs to the ordering. Every
// change of its text queries the list, also one made by code, unless the signals are blocked.
TWqEdit *TQZ_F_CEN01::hledani(int delka, bool velka)
{
    auto *edit = new TWqEdit(PanelVYBER);
    edit->setMaxLength(delka);
    edit->setVelkaPismena(velka);
    edit->hide();
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this] { NactiSeznam(); });
    return edit;
}

// The pairing of ordering and field is repeated in filtr() and in the table of pripravVolbu. A new
// ordering has to be added in all three, or typed characters and the search text would go to
// different fields.
TWqEdit *TQZ_F_CEN01::viditelneHledani() const
{
    const QString trideni = filtr().trideni;
    if (trideni == KlicCeniku::Nazev)
        return EditNVYR;
    if (trideni == KlicCeniku::Dodavatel)
        return EditDODAVATEL;
    return EditCVYR;
}

FiltrCeniku TQZ_F_CEN01::filtr() const
{
    FiltrCeniku f;
    f.trideni = KlicCeniku::Oznaceni;
    // Cleared so that it is empty while neither run-out item is ticked, whatever FiltrCeniku
    // starts with. The group and kind keep their defaults when nothing is ticked in them.
    f.vybeh.clear();
    for (const auto &[akce, klic] : m_volby) {
        if (!akce->isChecked())
            continue;
        // The group tells which part of the filter a key belongs to. The last branch takes
        // whatever is left, so a fifth group would need a branch before it.
        if (akce->actionGroup() == m_trideni)
            f.trideni = klic;
        else if (akce->actionGroup() == m_skupina)
            f.skupina = klic;
        else if (akce->actionGroup() == m_druh)
            f.druh = klic;
        else
            f.vybeh = klic;
    }
    f.vyrobce = CB_Vyrobce->currentText();
    // Only the field of the current ordering counts. Text that NastavHledani puts in the other two
    // has no effect on the query.
    f.hledany = f.trideni == KlicCeniku::Nazev       ? EditNVYR->text()
                : f.trideni == KlicCeniku::Dodavatel ? EditDODAVATEL->text()
                                                     : EditCVYR->text();
    f.kdekoliv = filtrRetezec;
    return f;
}

void TQZ_F_CEN01::Volba(const QString &klic)
{
    pripravVolbu(klic);
    NactiSeznam();
}

bool TQZ_F_CEN01::Priprav()
{
    // An empty key ticks nothing, so the present choices stay and only the fields, their label and
    // the manufacturers are prepared, before the base class goes on.
    pripravVolbu(QString());
    return SeznamOkno::Priprav();
}

void TQZ_F_CEN01::pripravVolbu(const QString &klic)
{
    m_vyrobci->invalidate();
    filtrRetezec = false;
    for (const auto &[akce, klicVolby] : m_volby)
        if (klicVolby == klic)
            akce->setChecked(true);
    // Read after the ticking above, since the new ordering decides which field is shown.
    const FiltrCeniku f = filtr();
    const struct {
        TWqEdit *edit;
        const QString &trideni;
        QString popis;
    } pole[] = {{EditCVYR, KlicCeniku::Oznaceni, QStringLiteral("Filtr označení:")},
                {EditNVYR, KlicCeniku::Nazev, QStringLiteral("Filtr názvu:")},
                {EditDODAVATEL, KlicCeniku::Dodavatel, QStringLiteral("Filtr dodavatele:")}};
    for (const auto &p : pole) {
        const bool viditelne = p.trideni == f.trideni;
        p.edit->setVisible(viditelne);
        if (viditelne) {
            LabelFiltr->setText(p.popis);
        } else {
            // Changing from the code to the name with "AB12" typed hides and empties EditCVYR.
            // Unblocked, that would query the list here and again in the caller. The field that
            // stays visible keeps its text.
            const QSignalBlocker ticho(p.edit);
            p.edit->clear();
        }
    }
}

QString TQZ_F_CEN01::titulek() const
{
    return titulekCeniku(filtr());
}

DotazSeznamu TQZ_F_CEN01::dotazSeznamu() const
{
    return dotazCeniku(filtr(), Dialect::of(db()));
}

void TQZ_F_CEN01::NactiSeznam()
{
    // The flag must still be set while the query is built and is dropped right after, so a search
    // anywhere in the name lasts for one query and the next typed character returns to the normal
    // search.
    SeznamOkno::NactiSeznam();
    filtrRetezec = false;
}

void TQZ_F_CEN01::NastavHledani(const QString &cvyr, const QString &nvyr, const QString &dodavatel)
{
    const std::pair<TWqEdit *, const QString &> pole[] = {
        {EditCVYR, cvyr}, {EditNVYR, nvyr}, {EditDODAVATEL, dodavatel}};
    for (const auto &[edit, text] : pole) {
        const QSignalBlocker ticho(edit);
        edit->setText(text);
    }
}

void TQZ_F_CEN01::HledejKdekoliv()
{
    filtrRetezec = true;
    NactiSeznam();
}

void TQZ_F_CEN01::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    // The rights are read by position, counted from 0: "A" at 1 allows changes, "N" at 2 new
    // items, "Z" at 3 deletion. With "-AN-" changing and adding are allowed and deleting is not. A
    // string too short gives an empty part and so no right.
    const bool nova = Security.mid(2, 1) == QLatin1String("N");
    const bool oprava = radky && Security.mid(1, 1) == QLatin1String("A");
    const bool hromadne = oprava && PravaProgramu(PravoHromadnychZmen).mid(1, 1) == QLatin1String("A");
    MTrideni->setEnabled(radky);
    ADetail->setEnabled(radky);
    ANovy->setEnabled(nova);
    APrevzeti->setEnabled(radky && nova);
    AOprava->setEnabled(oprava);
    AZruseni->setEnabled(radky && Security.mid(3, 1) == QLatin1String("Z"));
    AHromadneZmeny->setEnabled(hromadne);
    AImport->setEnabled(hromadne);
    ANulove->setEnabled(hromadne);
    AExport->setEnabled(true);
    APrecenStavy->setEnabled(VstupyMasterdata::Cenik::PreceneniStavu.registrovan());
    APreceneni->setEnabled(VstupyFrame::Okna::ObdobiPreceneni.registrovan());
    AOpis->setEnabled(true);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
}

void TQZ_F_CEN01::NastavPozici()
{
    // After every query the list stands on its first row.
    NactiKlic();
}

void TQZ_F_CEN01::nactiKlic(int radek)
{
    // A negative row means that none is current: the key is emptied so that no later action uses
    // the item that stood there before.
    if (radek < 0) {
        Klic.Init();
        return;
    }
    Klic.id = model().idRadku(radek);
    Klic.cvyr = model().hodnota(radek, QStringLiteral("cvyr")).toString();
    Klic.nvyr = model().hodnota(radek, QStringLiteral("nvyr")).toString();
    Klic.skupina = model().hodnota(radek, QStringLiteral("skupina")).toString();
}

QString TQZ_F_CEN01::otazkaVymazani() const
{
    return QStringLiteral("Chcete opravdu vymazat položku: \n\n") + Klic.cvyr + QStringLiteral(" - ") +
           Klic.nvyr + QStringLiteral(" ?");
}

int TQZ_F_CEN01::ukazDetail(TTypAkce akce)
{
    // Has to come first, as the next line uses the kept detail window without checking that it
    // exists.
    VytvorCEN01D();
    return UschovaneOkno<TQZ_F_CEN01D>::instance()->CenikDetailSpust(this, akce);
}

void TQZ_F_CEN01::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*viditelneHledani(), znak);
}

QString TQZ_F_CEN01::polozkyNastaveni() const
{
    // The leading :: is needed: without it the name would mean this method, which takes no
    // argument, and not the free function.
    return ::polozkyNastaveni(filtr());
}

void TQZ_F_CEN01::poNacteni()
{
    // The widths are set after the first load only, so that later queries do not undo widths
    // changed in the meantime.
    if (m_sirkyNastaveny)
        return;
    m_sirkyNastaveny = true;
    const std::pair<const char *, int> sirky[] = {
        {"cvyr", 120}, {"nvyr", 300},    {"druh", 32},     {"mj", 35},    {"dph", 40},   {"kc_prodej", 75},
        {"cena1", 65}, {"cena2", 65},    {"cena3", 65},    {"cena4", 65}, {"cena5", 65}, {"uj", 40},
        {"kalk", 115}, {"kc_nakup", 75}, {"kc_vyrob", 75}, {"rabat", 40}};
    for (const auto &[pole, sirka] : sirky)
        DBGridSeznam->setColumnWidth(IndexSloupce(*DBGridSeznam, QString::fromLatin1(pole)), sirka);
    for (const char *pole : {"zvykon", "vvykon", "fproud"})
        DBGridSeznam->setColumnHidden(IndexSloupce(*DBGridSeznam, QString::fromLatin1(pole)), true);
}

void TQZ_F_CEN01::ProvedAkci(TTypAkce akce)
{
    const bool radky = model().rowCount() > 0;
    // A new item is the only action that needs no row, so it also works on an empty list.
    if (akce != AkceNew && !radky)
        return;
    try {
        switch (akce) {
        case AkceDetail:
        case AkceNew:
            ukazDetail(akce);
            break;
        case AkceUpdate:
            if (!zamkniVetu(Klic.id)) {
                StandardniZprava(QStringLiteral("ZamcenaVeta"));
                return;
            }
            ukazDetail(akce);
            break;
        case AkceDelete: {
            // Asked before the question and the lock, so a refused deletion shows its reason in
            // the status bar and leaves the list untouched.
            const QString duvod = DuvodOdmitnutiZruseni(Klic);
            if (!duvod.isEmpty()) {
                StatusBar->ZobrazChybu(duvod);
                return;
            }
            const ZpravaOkna otazka{QStringLiteral("Vymazání položky"), otazkaVymazani(),
                                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No};
            if (ukazZpravu(otazka) != QMessageBox::Yes)
                break;
            // Locked only after the answer, so that an open question does not keep others from the
            // item. A "No" above leaves the switch and still queries the list again.
            if (!zamkniVetu(Klic.id)) {
                StandardniZprava(QStringLiteral("ZamcenaVeta"));
                return;
            }
            vymazVetu(Klic.id);
            break;
        }
        case AkcePrevzeti: {
            const QString duvod = DuvodOdmitnutiPrevzeti(Klic.skupina);
            if (!duvod.isEmpty()) {
                StatusBar->ZobrazChybu(duvod);
                return;
            }
            ukazDetail(akce);
            break;
        }
        default:
            return;
        }
    } catch (const VelorError &chyba) {
        // The lock is released before the message appears, otherwise it would be held until the
        // message is closed.
        m_zamek.reset();
        ukazChybu(kodChyby(), chyba);
        NactiSeznam();
        return;
    }
    // Reached after every action that ran through, also a cancelled deletion. The lock goes first,
    // then the manufacturers are marked for reading again, as the items may have changed.
    m_zamek.reset();
    m_vyrobci->invalidate();
    NactiSeznam();
    DBGridSeznam->setFocus();
}

bool TQZ_F_CEN01::zamkniVetu(qint64 id)
{
    // The lock lives as long as m_zamek, so whoever calls this must reset it, as ProvedAkci does
    // on its normal and its error path. A null result holds nothing.
    m_zamek = ZamkniVetu(db(), Tab_cenik, id);
    return m_zamek != nullptr;
}

void TQZ_F_CEN01::vymazVetu(qint64 id)
{
    // Does not lock by itself: ProvedAkci takes the lock of the same id just before.
    RecordStore::vymaz(Tab_cenik, {QStringLiteral(" where id = ?"), {id}});
}

void TQZ_F_CEN01::spustNastroj(const std::function<bool()> &nastroj)
{
    // A tool that returns false is taken to have changed nothing, and the list and the
    // manufacturers are left alone.
    if (nastroj()) {
        m_vyrobci->invalidate();
        NactiSeznam();
    }
}

void TQZ_F_CEN01::Opis()
{
    TQZ_F_CEN01O opis;
    // Works from the rows already in the model and sends no query for the list here.
    opis.SpustitOpis(model());
}

bool TQZ_F_CEN01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *klavesa = static_cast<QKeyEvent *>(event);
        if (watched == CB_Vyrobce && klavesa->key() == Qt::Key_Delete) {
            // Index -1 empties the text, and the combo's change signal then queries the list
            // without a manufacturer. With nothing chosen there is no change and no query.
            CB_Vyrobce->setCurrentIndex(-1);
            return true;
        }
        if (watched == EditNVYR && klavesa->key() == Qt::Key_F1 &&
            klavesa->modifiers().testFlag(Qt::ControlModifier)) {
            HledejKdekoliv();
            return true;
        }
        if ((watched == EditCVYR || watched == EditNVYR || watched == EditDODAVATEL) &&
            (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter)) {
            // Enter only moves to the grid, because the list was already queried as the text was
            // typed. Returning true keeps the key from going any further.
            DBGridSeznam->setFocus();
            return true;
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

void VytvorCEN01()
{
    UschovaneOkno<TQZ_F_CEN01>::vytvor(VstupyFrame::ZapisNastaveni::CEN01);
}
