/*
 * Runs the window with the list of orders. The sort, frequency and filter choices and the quick
 * filter text are its state; a change of one of them reloads the list, for which dotazSeznamu
 * builds the query from that state. The current row is copied into Klic, and the actions work with
 * Klic rather than with the grid. Editing, copying and deleting go through ProvedAkci, which
 * releases the row lock in m_zamek and reloads after a change. The other actions open their window
 * directly, by way of Okna or the registered entries.
 */
#include "orders/ZAK/QZ_U_ZAK01.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "services/Meny.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "core/NumberMask.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "masterdata/SYS/QZ_U_SYS10.h"
#include "orders/VstupyOrders.h"
#include "orders/ZAK/ChoiceActions.h"
#include "orders/logic/DocumentationFolder.h"
#include "orders/logic/OrderDeletion.h"
#include "orders/logic/OrderPriceUpdate.h"
#include "orders/ZAK/QZ_U_ZAK01D.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QActionGroup>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace
{
const QString ChybaZruseni = QStringLiteral("ERR4636");
const QString MaskaCastky = QStringLiteral("### ### ##0.00");

QString datum(const QVariant &hodnota)
{
    return hodnota.isNull() ? QString() : DatumText(Dialect::readDateTime(hodnota).date());
}

QString castka(const QVariant &hodnota)
{
    return NumberMask::format(Money::fromSql(hodnota), MaskaCastky);
}

// A window of the current order, when one is registered.
template <typename... Argumenty> void otevri(const Vstup<void(Argumenty...)> &vstup, Argumenty... argumenty)
{
    // An entry that nobody registered gives an empty function, and the call then does nothing.
    if (const auto &okno = vstup.funkce())
        okno(argumenty...);
}
} // namespace

TQZ_F_ZAK01::TQZ_F_ZAK01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("ZAK01"))
{
    Klic.Init();
    ADetail->setToolTip(QStringLiteral("Detail zakázky"));
    ANovy->setToolTip(QStringLiteral("Nová zakázka"));
    AOprava->setToolTip(QStringLiteral("Oprava zakázky"));
    AZruseni->setToolTip(QStringLiteral("Zrušení zakázky"));
    AKopie = AkceOkna(this, QStringLiteral("Kopie"), QStringLiteral("Kopie zakázky"));
    AUpravaPolozek = AkceOkna(this, QStringLiteral("Úprava položek"), QStringLiteral("Úprava položek zakázky"),
                                 QKeySequence(Qt::CTRL | Qt::Key_F6));
    APolozky = AkceOkna(this, QStringLiteral("Položky"), QStringLiteral("Položky zakázky"));
    ADodaciListy = AkceOkna(this, QStringLiteral("Dodací listy"), QStringLiteral("Dodací listy zakázky"));
    APoznamka = AkceOkna(this, QStringLiteral("Poznámka"), QStringLiteral("Poznámka k zakázce"));
    AProtokoly = AkceOkna(this, QStringLiteral("Protokoly"), QStringLiteral("Přechod na přehled protokolů"));
    ANabidka = AkceOkna(this, QStringLiteral("Nabídka"), QStringLiteral("Nabídka k zakázce"));
    ADokumentace = AkceOkna(this, QStringLiteral("Dokumentace"), QStringLiteral("Adresář dokumentace zakázky"),
                               QKeySequence(Qt::CTRL | Qt::Key_D));
    AAktualizaceNak = AkceOkna(this, QStringLiteral("Aktualizace cen - nákupní"),
                                  QStringLiteral("Aktualizace cen položek podle ceníku"));
    AAktualizaceVyr = AkceOkna(this, QStringLiteral("Aktualizace cen výrobní (upravená nákupní)"),
                                  QStringLiteral("Aktualizace cen položek podle ceníku"));
    AHromZmenaDph = AkceOkna(this, QStringLiteral("Hrom.změna DPH"), QStringLiteral("Hromadná změna DPH u zakázek"));
    AZrusitVyber = AkceOkna(this, QStringLiteral("Zrušit výběr"), QStringLiteral("Zrušit výběr"));
    ANastaveniPrehledu = AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    // Copying and editing the items are cases of ProvedAkci, with its locking and error handling;
    // most actions below call their own method instead.
    connect(AKopie, &QAction::triggered, this, [this] { spustAkci(AkceCopy); });
    connect(AUpravaPolozek, &QAction::triggered, this, [this] { spustAkci(AkceSpecial); });
    connect(APolozky, &QAction::triggered, this, &TQZ_F_ZAK01::Polozky);
    connect(ADodaciListy, &QAction::triggered, this, &TQZ_F_ZAK01::DodaciListy);
    connect(APoznamka, &QAction::triggered, this, &TQZ_F_ZAK01::Poznamka);
    connect(AProtokoly, &QAction::triggered, this, &TQZ_F_ZAK01::Protokoly);
    connect(ANabidka, &QAction::triggered, this, &TQZ_F_ZAK01::Nabidka);
    connect(ADokumentace, &QAction::triggered, this, &TQZ_F_ZAK01::Dokumentace);
    connect(AAktualizaceNak, &QAction::triggered, this, [this] { AktualizaceCen(QStringLiteral("NAK")); });
    connect(AAktualizaceVyr, &QAction::triggered, this, [this] { AktualizaceCen(QStringLiteral("VYR")); });
    connect(AHromZmenaDph, &QAction::triggered, this, &TQZ_F_ZAK01::HromadnaZmenaDph);
    // Clearing a filled field fires textChanged, and that handler reloads the list.
    connect(AZrusitVyber, &QAction::triggered, this, [this] { EditVyber->clear(); });
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });

    // A group lets one of its actions be checked at a time, so the three choices are independent
    // of each other. The key given with each action is what NastavKlic later receives.
    m_trideni = new QActionGroup(this);
    m_frekvence = new QActionGroup(this);
    m_filtr = new QActionGroup(this);
    volba(m_trideni, QStringLiteral("Zakázka"), sortKey(OrderSort::Number));
    volba(m_trideni, QStringLiteral("Název"), sortKey(OrderSort::Name));
    volba(m_trideni, QStringLiteral("Název partnera"), sortKey(OrderSort::PartnerName));
    volba(m_frekvence, QStringLiteral("Pravidelné"), frequencyKey(OrderFrequency::Regular));
    volba(m_frekvence, QStringLiteral("Nepravidelné"), frequencyKey(OrderFrequency::Irregular));
    volba(m_frekvence, QStringLiteral("Všechny"), frequencyKey(OrderFrequency::All));
    volba(m_filtr, QStringLiteral("Fakturované"), invoicingKey(OrderInvoicing::Invoiced));
    volba(m_filtr, QStringLiteral("K fakturaci"), invoicingKey(OrderInvoicing::ToInvoice));
    volba(m_filtr, QStringLiteral("Bez pohybu"), invoicingKey(OrderInvoicing::NoSales));
    volba(m_filtr, QStringLiteral("Všechny"), invoicingKey(OrderInvoicing::All));
    // The menus take their items from the three groups, so the groups must be filled by now.
    vytvorNabidky();

    LabelVyber = new QLabel(QStringLiteral("Vybrat:"), PanelVYBER);
    EditVyber = TWqEdit::Textove(PanelVYBER, 50);
    auto *zrusit = new QPushButton(AZrusitVyber->text(), PanelVYBER);
    // In a dialog, Enter could otherwise press this button and wipe the text just typed.
    zrusit->setAutoDefault(false);
    connect(zrusit, &QPushButton::clicked, AZrusitVyber, &QAction::trigger);
    // A plain button does not follow its action's state, so it is copied over on each change. With
    // the button as context, the connection ends together with it.
    connect(AZrusitVyber, &QAction::changed, zrusit, [this, zrusit] { zrusit->setEnabled(AZrusitVyber->isEnabled()); });
    layoutVYBER()->addWidget(LabelVyber);
    layoutVYBER()->addWidget(EditVyber, 1);
    layoutVYBER()->addWidget(zrusit);
    // Every typed character starts a new query.
    connect(EditVyber, &QLineEdit::textChanged, this, [this] { NactiSeznam(); });
    ButtonNastav->hide();
    resize(1000, 560);

    // The choices saved at the end of the last run; a missing or unknown
    // one is the group's default.
    try {
        // If one read fails, the error is shown, the choices not read yet keep the values they
        // had, and the window still opens.
        Trideni = sortOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")));
        Frekvence = frequencyOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("frekvence")));
        Filtr = invoicingOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("filtr")));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    zaskrtniVolby();
}

TQZ_F_ZAK01::~TQZ_F_ZAK01() = default;

QAction *TQZ_F_ZAK01::volba(QActionGroup *skupina, const QString &text, const QString &klic)
{
    return VolbaSkupiny(this, skupina, text, klic, [this](const QString &zvoleny) { NastavKlic(zvoleny); });
}

void TQZ_F_ZAK01::zaskrtniVolby()
{
    // The keys must stand in the same order as the groups in the call below.
    const QStringList klice{sortKey(Trideni), frequencyKey(Frekvence), invoicingKey(Filtr)};
    ZaskrtniVolby({m_trideni, m_frekvence, m_filtr}, klice);
}

void TQZ_F_ZAK01::vytvorNabidky()
{
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        QMenu *zakazka = menu.addMenu(QStringLiteral("&Zakázka"));
        zakazka->addAction(ADetail);
        zakazka->addSeparator();
        zakazka->addActions({ANovy, AOprava, AKopie, AZruseni});
        zakazka->addSeparator();
        zakazka->addActions({APolozky, AUpravaPolozek, ADodaciListy, APoznamka, AProtokoly, ANabidka, ADokumentace});
        zakazka->addSeparator();
        zakazka->addActions({AAktualizaceNak, AAktualizaceVyr});
        MMTrideni = menu.addMenu(QStringLiteral("&Třídění"));
        MMTrideni->addActions(m_trideni->actions());
        MMFrekvence = menu.addMenu(QStringLiteral("&Frekvence"));
        MMFrekvence->addActions(m_frekvence->actions());
        MMFiltr = menu.addMenu(QStringLiteral("F&iltr"));
        MMFiltr->addActions(m_filtr->actions());
        MMFiltr->addSeparator();
        MMFiltr->addAction(AZrusitVyber);
    });

    nastavMistniNabidku({ADetail, nullptr, ANovy, AOprava, AKopie, AZruseni, nullptr, APolozky, AUpravaPolozek,
                         ADodaciListy, APoznamka, AProtokoly, ANabidka, ADokumentace, nullptr, AAktualizaceNak,
                         AAktualizaceVyr, AHromZmenaDph, nullptr, AZpet});

    // Without this the actions would be added behind those already in the bar.
    toolBar()->clear();
    toolBar()->addActions({AZpet, ANovy, AOprava, AZruseni, APolozky, ADodaciListy, APoznamka, AHelp});
}

// Returning false means the window is not ready to be shown: a parameter could not be read or the
// user may not browse orders.
bool TQZ_F_ZAK01::Priprav()
{
    try {
        // Spaces and letter case do not matter: " ano " shows the action as well.
        AProtokoly->setVisible(HodnotaParametru(QStringLiteral("MENU_PROTOKOLY")).trimmed().toUpper() ==
                               QLatin1String("ANO"));
        // Needed before the query is built, since dotazSeznamu puts the currency sign into the
        // titles of two columns.
        m_znackaMeny = ZnackaAktualniMeny();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return false;
    }
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    // An empty key belongs to no group, so the three choices stay as they are; the call is there
    // for the caption and for emptying the quick filter.
    pripravKlic(QString());
    Zobrazeni();
    return true;
}

void TQZ_F_ZAK01::ZakazkySpust()
{
    // The caller sets the vol_ fields beforehand. They are cleared afterwards because VytvorZAK01
    // hands out a kept window, and the next opening would otherwise still be limited to the same
    // partner.
    Spust();
    vol_Funkce.clear();
    vol_Ico = 0;
    vol_Orgj = 0;
}

bool TQZ_F_ZAK01::proPartnera() const
{
    return vol_Funkce == QLatin1String("PARTNER");
}

OrderListFilter TQZ_F_ZAK01::filtrSeznamu() const
{
    OrderListFilter filtr;
    filtr.frequency = Frekvence;
    filtr.invoicing = Filtr;
    filtr.forPartner = proPartnera();
    // Passed on in every case; orderListCondition looks at them only when forPartner is set.
    filtr.ico = vol_Ico;
    filtr.orgj = vol_Orgj;
    // A period text that is not a number becomes 0.
    filtr.period = Relace().AktualniObdobi.toInt();
    filtr.quick = EditVyber->text();
    return filtr;
}

// Used when the user picks a choice. Priprav calls pripravKlic alone, as it goes on to Zobrazeni
// by itself.
void TQZ_F_ZAK01::NastavKlic(const QString &klic)
{
    pripravKlic(klic);
    NactiSeznam();
}

void TQZ_F_ZAK01::pripravKlic(const QString &klic)
{
    // Looking up a key and turning the result back tells whether the key belongs to the group,
    // since an unknown one gives the default. For "frekall", sortOfKey gives Number, whose key
    // "zakazka" differs; frequencyOfKey gives All, whose key is "frekall", so the frequency is
    // set.
    if (klic == sortKey(sortOfKey(klic)))
        Trideni = sortOfKey(klic);
    else if (klic == frequencyKey(frequencyOfKey(klic)))
        Frekvence = frequencyOfKey(klic);
    else if (klic == invoicingKey(invoicingOfKey(klic)))
        Filtr = invoicingOfKey(klic);
    zaskrtniVolby();
    QString partner;
    if (proPartnera()) {
        // When the names cannot be read, partner stays empty and the caption goes without it; the
        // list is still limited to the partner.
        try {
            // The second field reads the row the first one read.
            const QString nazev1 = PolePartneraText(vol_Ico, vol_Orgj, QStringLiteral("nazev1"), true);
            const QString nazev2 = PolePartneraText(vol_Ico, vol_Orgj, QStringLiteral("nazev2"), false);
            partner = QStringLiteral("%1-%2 ").arg(vol_Ico).arg(vol_Orgj) + nazev1 + u' ' + nazev2;
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    m_titulek = orderListCaption(Frekvence, Filtr, partner);
    LabelVyber->setText(QStringLiteral("Vybrat:"));
    EditVyber->show();
    // Keeps clear() from starting a reload through textChanged; NastavKlic reloads once, after
    // everything is set.
    const QSignalBlocker ticho(EditVyber);
    EditVyber->clear();
}

DotazSeznamu TQZ_F_ZAK01::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment stred = Qt::AlignCenter;
    const Dialect dialect = Dialect::of(db());
    DotazSeznamu dotaz;
    // Follows the sort, as does dotaz.razeni below; both must come from the same Trideni.
    dotaz.tabulka = orderListTable(Trideni);
    dotaz.sloupce = {
        {QStringLiteral("zakazka"), QStringLiteral("Zakázka"), vpravo, {}, {}},
        {QStringLiteral("puvodni_zakazka"), QStringLiteral("Pův. zak."), vpravo, {}, {}},
        {QStringLiteral("nazev"), QStringLiteral("Název"), vlevo, {}, {}},
        {QStringLiteral("typs"), QStringLiteral("Sleva"), stred, {}, {}},
        {QStringLiteral("dat_zal"), QStringLiteral("Dat. uzavření"), vpravo, datum, {}},
        {QStringLiteral("dat_uko"), QStringLiteral("Dat. ukončení"), vpravo, datum, {}},
        {QStringLiteral("ceny"), QStringLiteral("Cena dle"), stred, {}, {}},
        {QStringLiteral("kc_sklad"), QStringLiteral("Výrobní ") + m_znackaMeny, vpravo, castka, {}},
        {QStringLiteral("kc_prodej"), QStringLiteral("Prodejní ") + m_znackaMeny, vpravo, castka, {}},
        {QStringLiteral("ico"), QStringLiteral("IČO"), vpravo, {}, {}},
        {QStringLiteral("nazev_partner"), QStringLiteral("Název partnera"), vlevo, {}, {}},
        {QStringLiteral("pozn"), QStringLiteral("Poznámka"), stred, {}, {}},
        {QStringLiteral("frekvence"), QStringLiteral("Frekvence"), stred, {}, {}},
        {QStringLiteral("stred_nakl"), QStringLiteral("Nákl.středisko"), vlevo, {}, {}},
        {QStringLiteral("dokumentace_zalozena_txt"), QStringLiteral("Dokumentace"), stred, {},
         [](const std::function<QVariant(const QString &)> &pole) {
             // The text is made from another field of the row, as dokumentace_zalozena_txt is not
             // a column of the orders table.
             return pole(QStringLiteral("dokumentace_zalozena")).toInt() != 0 ? QStringLiteral("ANO") : QString();
         }}};
    // Not shown itself, but the calculated column above reads it, so the query has to bring it
    // along.
    dotaz.dalsiPole = {QStringLiteral("dokumentace_zalozena")};
    dotaz.podminka = orderListCondition(filtrSeznamu(), dialect);
    dotaz.razeni = orderSortColumns(Trideni, dialect);
    return dotaz;
}

void TQZ_F_ZAK01::poNacteni()
{
    // The designed widths and the hidden source order, once: later the
    // user's own settings apply.
    if (m_sirkySloupcu)
        return;
    m_sirkySloupcu = true;
    // Matched by field name, so the columns in dotazSeznamu may change places; a column not named
    // here keeps the width it has.
    const std::pair<const char *, int> sirky[] = {{"zakazka", 60},  {"nazev", 220},        {"typs", 40},
                                                  {"dat_zal", 80},  {"dat_uko", 80},       {"ceny", 55},
                                                  {"kc_sklad", 95}, {"kc_prodej", 95},     {"ico", 70},
                                                  {"nazev_partner", 180}, {"pozn", 60}, {"frekvence", 60}};
    const auto &sloupce = model().dotaz().sloupce;
    // The position in sloupce is also the column number in the grid.
    for (size_t i = 0; i < sloupce.size(); ++i) {
        for (const auto &[pole, sirka] : sirky)
            if (sloupce[i].pole == QLatin1String(pole))
                DBGridSeznam->setColumnWidth(static_cast<int>(i), sirka);
        if (sloupce[i].pole == QLatin1String("puvodni_zakazka"))
            DBGridSeznam->setColumnHidden(static_cast<int>(i), true);
    }
}

void TQZ_F_ZAK01::NastavTlacitka()
{
    // The base sets its own buttons first; what follows adds to that or overrides it for this
    // window.
    SeznamOkno::NastavTlacitka();
    ButtonNastav->hide();
    namespace Z = VstupyOrders::Zakazky;
    const bool radky = model().rowCount() > 0;
    // Each right has its fixed place in Security, counted from 0: in "PANZ" the "A" at 1 allows
    // changes and the "N" at 2 allows new orders and thus copies.
    const bool nova = Security.mid(2, 1) == QLatin1String("N");
    const bool oprava = Security.mid(1, 1) == QLatin1String("A");
    // A quick filter that finds nothing stays at hand to be corrected.
    const bool hledani = radky || !EditVyber->text().isEmpty();
    PanelVYBER->setVisible(hledani);
    AZrusitVyber->setEnabled(hledani);
    MMTrideni->setEnabled(radky);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
    // Both functions are required, as one loads the items before the detail window and the other
    // writes them when the copy is saved. ProvedAkci relies on this state before it calls
    // naplnPolozky.
    AKopie->setEnabled(radky && nova && Okna.naplnPolozky && Okna.zapisPolozky);
    AUpravaPolozek->setEnabled(radky && oprava && Okna.polozky);
    APolozky->setEnabled(radky && Okna.polozky);
    ADodaciListy->setEnabled(radky && Z::DodaciListy.registrovan());
    APoznamka->setEnabled(radky);
    AProtokoly->setEnabled(radky && Z::Protokoly.registrovan());
    ANabidka->setEnabled(radky && Okna.nabidka);
    ADokumentace->setEnabled(radky);
    // Enabled even without the right to change; AktualizaceCen checks the right and tells the
    // user.
    AAktualizaceNak->setEnabled(radky);
    AAktualizaceVyr->setEnabled(radky);
    AHromZmenaDph->setEnabled(radky && Okna.hromadnaZmenaDph);
}

void TQZ_F_ZAK01::NastavPozici()
{
    if (model().rowCount() > 0) {
        try {
            // Klic still holds the order that was current before the reload, so the list returns
            // to it wherever it now stands.
            int radek = model().radekId(Klic.id);
            if (radek < 0 && proPartnera()) {
                // The partner's newest order: the last row of the whole list.
                radek = model().naKonec();
            }
            // An order that was deleted or filtered out has no row, and the list then starts at
            // the first one.
            radek = std::max(radek, 0);
            prejdiNaRadek(radek);
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    DBGridSeznam->setFocus();
    // From here on the actions take their order from Klic, so it has to match the row just
    // reached.
    NactiKlic();
    // Each typed character reloads the list, and the grid has just taken the focus. It goes back
    // to the field with the cursor at the end and nothing selected, so the next character is
    // appended instead of replacing the text.
    if (!EditVyber->text().isEmpty()) {
        EditVyber->setFocus();
        EditVyber->end(false);
    }
}

void TQZ_F_ZAK01::nactiKlic(int radek)
{
    // A negative row means there is none; Klic is emptied so that it does not go on naming an
    // earlier order.
    if (radek < 0) {
        Klic.Init();
        return;
    }
    Klic.id = model().idRadku(radek);
    Klic.zakazka = model().hodnota(radek, QStringLiteral("zakazka")).toInt();
    Klic.nazev = model().hodnota(radek, QStringLiteral("nazev")).toString().trimmed();
    Klic.dat_zal = Dialect::readDateTime(model().hodnota(radek, QStringLiteral("dat_zal")));
    Klic.dat_uko = Dialect::readDateTime(model().hodnota(radek, QStringLiteral("dat_uko")));
}

void TQZ_F_ZAK01::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*EditVyber, znak);
}

QString TQZ_F_ZAK01::polozkyNastaveni() const
{
    // The names must match those the constructor reads back. With the default choices the text is
    // "trideni:zakazka;frekvence:frekall;filtr:all;".
    return QStringLiteral("trideni:") + sortKey(Trideni) + QStringLiteral(";frekvence:") + frequencyKey(Frekvence) +
           QStringLiteral(";filtr:") + invoicingKey(Filtr) + u';';
}

// Runs the detail window for the given action. The result goes back to ProvedAkci, where 1 leads
// to a reload.
int TQZ_F_ZAK01::ukazDetail(TTypAkce akce)
{
    TQZ_F_ZAK01D &detail = VytvorZAK01D();
    // The detail window is borrowed from VytvorZAK01D and is tied to this list only while it runs.
    detail.Seznam = this;
    const int navrat = detail.SpustDetail(akce);
    detail.Seznam = nullptr;
    return navrat;
}

bool TQZ_F_ZAK01::zamkni(qint64 id)
{
    // The lock lasts as long as m_zamek holds it. A null result means the row could not be locked,
    // and the callers then show "ZamcenaVeta" and stop.
    m_zamek = ZamkniVetu(db(), Tab_zakazky, id);
    return m_zamek != nullptr;
}

void TQZ_F_ZAK01::ProvedAkci(TTypAkce akce)
{
    // A new order needs no current row; the other actions work with the one in Klic.
    if (akce != AkceNew && model().rowCount() == 0)
        return;
    int navrat = 0;
    try {
        switch (akce) {
        case AkceDetail:
        case AkceNew:
            navrat = ukazDetail(akce);
            break;
        case AkceCopy:
            // Asked again here because calling an empty std::function would throw, and that
            // exception is not a VelorError.
            if (!AKopie->isEnabled())
                return;
            // Klic names the source order at this point; its items have to be loaded before the
            // detail window can save the copy.
            Okna.naplnPolozky(Klic.zakazka);
            navrat = ukazDetail(akce);
            break;
        case AkceUpdate:
            // Taken before the window opens, so the row stays held for the whole time the user is
            // editing.
            if (!zamkni(Klic.id)) {
                StandardniZprava(QStringLiteral("ZamcenaVeta"));
                return;
            }
            navrat = ukazDetail(akce);
            break;
        case AkceSpecial:
            navrat = upravaPolozek();
            break;
        case AkceDelete:
            navrat = vymazZakazku();
            break;
        default:
            return;
        }
    } catch (const VelorError &chyba) {
        // Released before the error box, so the order is not held for others while the message
        // waits for an answer.
        m_zamek.reset();
        ukazChybu(kodChyby(), chyba);
        // The failed action may have met data that changed in the meantime, so the list is read
        // afresh.
        NactiSeznam();
        return;
    }
    m_zamek.reset();
    // 1 stands for a change that was saved; after anything else the rows are still valid and only
    // the focus returns to the grid.
    if (navrat == 1)
        NactiSeznam();
    else
        DBGridSeznam->setFocus();
}

int TQZ_F_ZAK01::upravaPolozek()
{
    if (!Okna.polozky || !AUpravaPolozek->isEnabled())
        return 0;
    if (!zamkni(Klic.id)) {
        StandardniZprava(QStringLiteral("ZamcenaVeta"));
        return 0;
    }
    // The lock stays in m_zamek while the item window is open; ProvedAkci lets it go once this
    // returns.
    return Okna.polozky(QStringLiteral("ZMENA"), Klic.zakazka, Klic.nazev);
}

// Movements rule the deletion out, while items only call for a second question. Returns 1 when the
// order was deleted, which makes ProvedAkci reload.
int TQZ_F_ZAK01::vymazZakazku()
{
    if (Klic.ExistujiPohyby()) {
        StatusBar->ZobrazChybu(QStringLiteral("K zakázce existují pohyby!"));
        return 0;
    }
    const auto otazka = [](const QString &text) {
        // No is the preselected button, so a hasty Enter deletes nothing.
        return ukazZpravu({QStringLiteral("Vymazání zakázky"), text, QMessageBox::Question,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
    };
    if (!otazka(QStringLiteral("Chcete opravdu vymazat zakázku: \n\n%1\n\n%2 ?").arg(Klic.zakazka).arg(Klic.nazev)))
        return 0;
    if (Klic.ExistujiPolozky() &&
        !otazka(QStringLiteral("K zakázce existují položky! \n\nChcete opravdu vymazat zakázku ?")))
        return 0;
    // A copy, because Klic is rewritten whenever another row becomes current, and the order
    // deleted must be the one the user agreed to.
    const TZakazkyKlic mazana = Klic;
    // Locked only after the questions, so the row is not held while the user is deciding.
    if (!zamkni(mazana.id)) {
        StandardniZprava(QStringLiteral("ZamcenaVeta"));
        return 0;
    }
    return vymazSPosunem([&mazana] { VymazZakazky(mazana); }, ChybaZruseni) ? 1 : 0;
}

void TQZ_F_ZAK01::Polozky()
{
    if (!Okna.polozky || model().rowCount() == 0)
        return;
    // Opened for browsing, hence without the row lock that upravaPolozek takes for "ZMENA".
    Okna.polozky(QStringLiteral("PROHLIZENI"), Klic.zakazka, Klic.nazev);
    NactiSeznam();
}

void TQZ_F_ZAK01::DodaciListy()
{
    if (model().rowCount() == 0)
        return;
    otevri(VstupyOrders::Zakazky::DodaciListy, Klic.zakazka);
    NactiSeznam();
}

void TQZ_F_ZAK01::Poznamka()
{
    if (model().rowCount() == 0)
        return;
    TQZ_F_SYS10 &poznamky = VytvorSYS10();
    // The fields tell the shared note window which order it is for, so they are set before it
    // starts.
    poznamky.vol_Funkce = QStringLiteral("ZAKAZKA");
    poznamky.vol_Id = Klic.id;
    poznamky.vol_Zakazka = Klic.zakazka;
    poznamky.PoznamkySpust();
    // The column Poznámka shows whether the order has a note now.
    NactiSeznam();
}

void TQZ_F_ZAK01::Protokoly()
{
    if (model().rowCount() == 0)
        return;
    otevri(VstupyOrders::Zakazky::Protokoly, Klic.zakazka);
}

void TQZ_F_ZAK01::Nabidka()
{
    if (model().rowCount() == 0)
        return;
    if (Okna.nabidka)
        Okna.nabidka(Klic.zakazka);
    NactiSeznam();
}

void TQZ_F_ZAK01::Dokumentace()
{
    if (model().rowCount() == 0)
        return;
    QString slozka;
    try {
        slozka = ZalozDokumentaci(HodnotaParametru(QStringLiteral("UMISTENI_DOKUM")), Klic.zakazka);
    } catch (const VelorError &chyba) {
        // This one code carries a message meant for the user and is shown as a plain notice; other
        // errors appear under the window's own error code.
        if (chyba.kod() == ChybaDokumentace)
            Upozorneni(chyba.zprava());
        else
            ukazChybu(kodChyby(), chyba);
        return;
    }
    // Reading the list again lets the column "Dokumentace" show "ANO" for a folder that has just
    // been created.
    NactiSeznam();
    QDesktopServices::openUrl(QUrl::fromLocalFile(slozka));
}

void TQZ_F_ZAK01::AktualizaceCen(const QString &rezim)
{
    if (Security.mid(1, 1) != QLatin1String("A")) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return;
    }
    if (model().rowCount() == 0)
        return;
    // Kept aside because the reload below may change Klic, while the closing message must name the
    // order that was updated.
    const TZakazkyKlic zakazka = Klic;
    try {
        // Ends with the try block, so the waiting cursor is gone before an error box or the final
        // message appears.
        const CekaciKurzor kurzor;
        // False ends the action without a reload and without the message that the prices were
        // updated.
        if (!AktualizujCenyZakazky(zakazka.id, zakazka.zakazka, rezim))
            return;
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    NactiSeznam();
    Upozorneni(QStringLiteral("U položek zakázky %1 byla provedena aktualizace cen podle ceníku").arg(zakazka.zakazka));
}

void TQZ_F_ZAK01::HromadnaZmenaDph()
{
    // The change reaches beyond the current order, so the complete set of rights is demanded, not
    // just the "A" for changes.
    if (Security != QLatin1String("PANZ")) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return;
    }
    if (Okna.hromadnaZmenaDph) {
        Okna.hromadnaZmenaDph();
        NactiSeznam();
    }
}

TQZ_F_ZAK01 &VytvorZAK01()
{
    // The same window may be handed out again, so state set for one opening has to be cleared, as
    // ZakazkySpust does.
    TQZ_F_ZAK01 &okno = UschovaneOkno<TQZ_F_ZAK01>::vytvor(VstupyFrame::ZapisNastaveni::ZAK01);
    return okno;
}
