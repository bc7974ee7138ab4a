/*
 * Runs the register of protocols: the type combo, the text filter and the sort choice feed
 * dotazSeznamu, and NactiSeznam reloads the grid from that query. nactiKlic copies the current
 * row's keys into Akt_Veta, Akt_IdPartner and Akt_IdZakazka, and the detail, the print and the
 * jumps to a partner or an order work from these copies. Copy and deletion run through ProvedAkci
 * here, other row actions through the base class. Akt_Veta.id also tells NastavPozici where the
 * reloaded list should stand, so code that changes a row sets it before reloading.
 */
#include "reports/PROT/QZ_U_PROT01.h"

#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/output/PrintServices.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "masterdata/ADR/QZ_U_ADR01D.h"
#include "orders/ZAK/ChoiceActions.h"
#include "orders/ZAK/QZ_U_ZAK01.h"
#include "orders/ZAK/QZ_U_ZAK01D.h"
#include "reports/PROT/ProtocolPrint.h"
#include "reports/PROT/QZ_U_PROT01D.h"
#include "reports/logic/ProtocolStore.h"
#include "reports/logic/ProtocolTemplates.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace
{
QString datumTisku(const QVariant &hodnota)
{
    return NumberMask::formatDate(Dialect::readDateTime(hodnota).date());
}

// The hour has no leading zero: a change at 7:04:09 ends in " 7:04:09". A missing time gives empty
// text instead of a half-built one.
QString datumZmeny(const QVariant &hodnota)
{
    const QDateTime cas = Dialect::readDateTime(hodnota);
    return cas.isValid() ? NumberMask::formatDate(cas.date()) + cas.toString(QStringLiteral(" H:mm:ss")) : QString();
}
} // namespace

TQZ_F_PROT01::TQZ_F_PROT01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("PROT01")), ukazSeznam(VyberZeSeznamu)
{
    ANovy->setText(QStringLiteral("Nový"));
    AKopie = new QAction(QStringLiteral("Kopie"), this);
    AKopie->setShortcut(QKeySequence(Qt::Key_F4));
    ATisk = new QAction(QStringLiteral("Tisk"), this);
    ATisk->setShortcut(QKeySequence(Qt::Key_F9));
    ACis15 = new QAction(QStringLiteral("Typ dokumentu"), this);
    AHromadZrus = new QAction(QStringLiteral("Hromadné zrušení dokumentů"), this);
    APartner = new QAction(QStringLiteral("Zobrazit partnera"), this);
    AZakazka = new QAction(QStringLiteral("Zobrazit zakázku"), this);
    ANastaveniPrehledu = new QAction(QStringLiteral("Nastavení přehledu"), this);
    // The window context lets F4 and F9 work wherever the focus is in the window, and a shortcut
    // lives only while its action belongs to a widget, hence addActions below.
    for (QAction *a : {AKopie, ATisk})
        a->setShortcutContext(Qt::WindowShortcut);
    addActions({AKopie, ATisk});
    connect(AKopie, &QAction::triggered, this, [this] { spustAkci(AkceCopy); });
    connect(ATisk, &QAction::triggered, this, &TQZ_F_PROT01::Tisk);
    connect(ACis15, &QAction::triggered, this, [this] {
        // An empty result means that nothing was picked, and the template chosen before then
        // stays.
        const QString kod = VyberSablonu();
        if (!kod.isEmpty())
            Akt_TypDok = kod;
    });
    connect(AHromadZrus, &QAction::triggered, this, &TQZ_F_PROT01::HromadneZruseni);
    connect(APartner, &QAction::triggered, this, [this] {
        if (Akt_IdPartner != 0)
            VytvorADR01D().ZobrazitPartnera(Akt_IdPartner);
    });
    connect(AZakazka, &QAction::triggered, this, [this] {
        // A row without an order has id 0 and opens nothing. Otherwise the id goes into the key of
        // the order register first, and its detail is started after that.
        if (Akt_IdZakazka == 0)
            return;
        VytvorZAK01().Klic.id = Akt_IdZakazka;
        VytvorZAK01D().SpustDetail(AkceDetail);
    });
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });
    // Drops every connection made on the inherited help action, otherwise its earlier handlers
    // would run beside the PROTOKOL help.
    disconnect(AHelp, nullptr, nullptr, nullptr);
    connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(QStringLiteral("PROTOKOL")); });

    m_trideni = new QActionGroup(this);
    // Each sort is known to the menu by the text key of protocolSortKey. The same key is saved
    // with the settings and turned back by protocolSortOfKey, so a new sort needs both directions.
    const auto volba = [this](const QString &text, ProtocolSort trideni) {
        VolbaSkupiny(this, m_trideni, text, protocolSortKey(trideni), [this](const QString &k) { zvolTrideni(k); });
    };
    volba(QStringLiteral("Čís.zakázky"), ProtocolSort::Order);
    volba(QStringLiteral("IČO"), ProtocolSort::Partner);
    volba(QStringLiteral("Poř.číslo"), ProtocolSort::Number);
    volba(QStringLiteral("Popis dokumentu"), ProtocolSort::Description);

    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        QMenu *polozka = menu.addMenu(QStringLiteral("&Položka"));
        polozka->addActions({ADetail, ANovy, AKopie, AOprava, AZruseni});
        polozka->addSeparator();
        polozka->addActions({ATisk, ACis15});
        polozka->addSeparator();
        polozka->addActions({APartner, AZakazka});
        polozka->addSeparator();
        polozka->addAction(AHromadZrus);
        menu.addMenu(QStringLiteral("&Třídění"))->addActions(m_trideni->actions());
    });
    nastavMistniNabidku({ADetail, nullptr, ANovy, AKopie, AOprava, AZruseni, nullptr, ATisk, ACis15, nullptr, APartner,
                         AZakazka, nullptr, AHromadZrus, nullptr, AZpet});
    toolBar()->clear();
    toolBar()->addActions({ATisk, ANovy, AOprava, AZruseni, AZpet});

    auto *popisTypu = new QLabel(QStringLiteral("Typ protokolu:"), PanelVYBER);
    CB_TypProtokolu = new TWqComboBox(PanelVYBER);
    CB_TypProtokolu->setMinimumContentsLength(30);
    popisTypu->setBuddy(CB_TypProtokolu);
    LabelLike = new QLabel(QStringLiteral("Vybrat:"), PanelVYBER);
    EditLike = TWqEdit::Textove(PanelVYBER, 50);
    LabelLike->setBuddy(EditLike);
    layoutVYBER()->addWidget(popisTypu);
    layoutVYBER()->addWidget(CB_TypProtokolu);
    layoutVYBER()->addSpacing(12);
    layoutVYBER()->addWidget(LabelLike);
    layoutVYBER()->addWidget(EditLike, 1);
    ButtonNastav->hide();
    // Every change of the text reloads the list, so code that clears the filter itself blocks the
    // signals of EditLike first.
    connect(EditLike, &QLineEdit::textChanged, this, [this] { NactiSeznam(); });
    // A type chosen with the mouse or the keys is listed at once.
    connect(CB_TypProtokolu, &QComboBox::currentIndexChanged, this, [this] { zvolTyp(); });
    // The combo has no empty item to pick, so the Delete key caught in eventFilter is the way back
    // to no type.
    CB_TypProtokolu->installEventFilter(this);

    PanelZrus = new QWidget(this);
    auto *zrus = new QHBoxLayout(PanelZrus);
    zrus->setContentsMargins(0, 0, 0, 0);
    E_DatumOd = new TWqDateEdit(PanelZrus);
    E_DatumDo = new TWqDateEdit(PanelZrus);
    B_Provest = new QPushButton(QStringLiteral("Provést"), PanelZrus);
    B_Provest->setAutoDefault(false);
    zrus->addWidget(new QLabel(QStringLiteral("Zrušit dokumenty za období  od -  do"), PanelZrus));
    zrus->addWidget(E_DatumOd);
    zrus->addWidget(E_DatumDo);
    zrus->addWidget(B_Provest);
    zrus->addStretch(1);
    PanelZrus->hide();
    connect(B_Provest, &QPushButton::clicked, this, &TQZ_F_PROT01::ProvedZruseni);
    // The panel sits above the status line.
    static_cast<QVBoxLayout *>(layout())->insertWidget(layout()->count() - 1, PanelZrus);

    resize(1200, 600);
    // A failed read is shown and the window still opens. If the sort is what fails, the default by
    // number stays and naplnTypy is not reached, so the combo has no types.
    try {
        Trideni = protocolSortOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")));
        naplnTypy();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Placed after the try block, so the menu marks the sort really in use, whether it was read or
    // is the default.
    ZaskrtniVolby({m_trideni}, {protocolSortKey(Trideni)});
}

void TQZ_F_PROT01::naplnTypy()
{
    // The first item added to an empty combo becomes current by itself. Without the blocker that
    // would run zvolTyp, overwrite Akt_TypProtokolu with the first code and load the list while
    // the combo is still being filled.
    const QSignalBlocker ticho(CB_TypProtokolu);
    CB_TypProtokolu->clear();
    for (const auto &[kod, nazev] : protocolTypes())
        CB_TypProtokolu->addItem(kod + QStringLiteral(" - ") + nazev, kod);
    CB_TypProtokolu->setCurrentIndex(CB_TypProtokolu->findData(Akt_TypProtokolu));
}

void TQZ_F_PROT01::zvolTyp()
{
    // With no current item the data are empty, and so is the type, which asks for protocols of all
    // types.
    Akt_TypProtokolu = CB_TypProtokolu->currentData().toString();
    NactiSeznam();
}

void TQZ_F_PROT01::zvolTrideni(const QString &klic)
{
    Trideni = protocolSortOfKey(klic);
    ZaskrtniVolby({m_trideni}, {klic});
    LabelLike->setText(QStringLiteral("Vybrat:"));
    // Silent, so that the clearing does not load the list once and the NactiSeznam below a second
    // time.
    const QSignalBlocker ticho(EditLike);
    EditLike->clear();
    NactiSeznam();
}

void TQZ_F_PROT01::ProtokolySpust()
{
    Spust();
    // Cleared only after Spust returns, because dotazSeznamu reads them on each load while the
    // window is open. Left set, they would keep exact matching for the next plain opening.
    vol_Zakazka = 0;
    vol_Ico = 0;
    vol_Orgj = 0;
}

void TQZ_F_PROT01::ProtokolySpustZakazka(int zakazka)
{
    vol_Zakazka = zakazka;
    ProtokolySpust();
}

void TQZ_F_PROT01::ProtokolySpustPartner(int ico, int orgj)
{
    vol_Ico = ico;
    vol_Orgj = orgj;
    ProtokolySpust();
}

// Gathers the query from the present state of the window: the type, the text of "Vybrat:", the
// caller's order or partner and the sort. It is const and loads nothing, so a changed setting
// shows only after NactiSeznam.
DotazSeznamu TQZ_F_PROT01::dotazSeznamu() const
{
    const Dialect dialect = Dialect::of(db());
    DotazSeznamu dotaz;
    dotaz.tabulka = protocolListTable();
    // The text function is optional. Just the two date columns pass one.
    const auto sloupec = [&dotaz](const char *pole, const QString &titulek,
                                  std::function<QString(const QVariant &)> text = {}) {
        dotaz.sloupce.push_back({QString::fromLatin1(pole), titulek, {}, std::move(text), {}});
    };
    sloupec("typprotokolu", QStringLiteral("Typ prot."));
    sloupec("typprotokolutext", QStringLiteral("Typ protokolu"));
    sloupec("porcis", QStringLiteral("Poř.číslo"));
    sloupec("jmenodok", QStringLiteral("Jm. dokumentu"));
    sloupec("popisdok", QStringLiteral("Popis dokumentu"));
    sloupec("zakazka", QStringLiteral("Č.zakázky"));
    sloupec("nzakazka", QStringLiteral("Název zakázky"));
    sloupec("ico", QStringLiteral("IČ"));
    sloupec("orgj", QStringLiteral("ORGJ"));
    sloupec("npartner", QStringLiteral("Partner"));
    sloupec("datumdok", QStringLiteral("Datum tisku"), datumTisku);
    sloupec("text", QStringLiteral("Text"));
    // Field names and titles are two parallel tables read with the same indexes: n = 1 and i = 3
    // pair cisloc_2 with "Výsledek 2". A change in one needs the same change in the other.
    const char *const cisla[][4] = {{"cisloa_1", "znam_1", "cislob_1", "cisloc_1"},
                                    {"cisloa_2", "znam_2", "cislob_2", "cisloc_2"},
                                    {"cisloa_3", "znam_3", "cislob_3", "cisloc_3"}};
    const QString tituly[][4] = {
        {QStringLiteral("ČísloA 1"), QStringLiteral("Znam.1"), QStringLiteral("ČíslolB 1"), QStringLiteral("Výsledek 1")},
        {QStringLiteral("ČísloA 2"), QStringLiteral("Znam. 2"), QStringLiteral("ČísloB 2"), QStringLiteral("Výsledek 2")},
        {QStringLiteral("ČísloA 3"), QStringLiteral("Znam. 3"), QStringLiteral("ČísloB 3"), QStringLiteral("Výsledek 3")}};
    for (int n = 0; n < 3; ++n)
        for (int i = 0; i < 4; ++i)
            sloupec(cisla[n][i], tituly[n][i]);
    sloupec("datum", QStringLiteral("Datum změny"), datumZmeny);
    sloupec("uziv", QStringLiteral("Uživatel"));
    // The last member asks for exact matching and is true when the window was opened from an order
    // or from a partner.
    dotaz.podminka =
        protocolListCondition({Akt_TypProtokolu, EditLike->text(), vol_Zakazka != 0 || vol_Ico != 0}, dialect);
    dotaz.razeni = protocolSortColumns(Trideni, dialect);
    // These two are no columns of the grid, but nactiKlic asks the model for them by name, and the
    // jumps to the partner and the order depend on them.
    dotaz.dalsiPole = {QStringLiteral("idpartner"), QStringLiteral("idzakazka")};
    return dotaz;
}

void TQZ_F_PROT01::poNacteni()
{
    // The type columns are hidden until the user shows them.
    if (m_sloupceNastaveny)
        return;
    // Marks the first load as done. Later loads leave the columns alone, otherwise each reload
    // would hide again what the user has shown.
    m_sloupceNastaveny = true;
    for (const char *pole : {"typprotokolu", "typprotokolutext"})
        DBGridSeznam->setColumnHidden(IndexSloupce(*DBGridSeznam, QString::fromLatin1(pole)), true);
}

QString TQZ_F_PROT01::polozkyNastaveni() const
{
    // The name before the colon must stay the one the constructor reads back, otherwise the saved
    // sort is not found.
    return QStringLiteral("trideni:") + protocolSortKey(Trideni) + u';';
}

bool TQZ_F_PROT01::Priprav()
{
    LabelLike->setText(QStringLiteral("Vybrat:"));
    {
        // The clearing must not load the list by itself while the showing is still being prepared.
        const QSignalBlocker ticho(EditLike);
        EditLike->clear();
    }
    EditLike->show();
    Akt_TypDok.clear();
    return SeznamOkno::Priprav();
}

void TQZ_F_PROT01::NactiSeznam()
{
    const CekaciKurzor kurzor;
    // Any reload closes the bulk deletion panel, also one caused by a new type, sort or filter
    // text while the dates are being typed.
    PanelZrus->hide();
    SeznamOkno::NactiSeznam();
}

void TQZ_F_PROT01::NastavTlacitka()
{
    // View, print, change and deletion need a row. New and copy stay enabled on an empty list too.
    const bool radky = model().rowCount() > 0;
    PanelVYBER->setVisible(true);
    ADetail->setEnabled(radky);
    ANovy->setEnabled(true);
    AKopie->setEnabled(true);
    ATisk->setEnabled(radky);
    // Security is read by position: the second character must be A for a change, the fourth Z for
    // a deletion. With "-A-Z" both are allowed, with "-A" only the change, since mid past the end
    // gives empty text.
    AOprava->setEnabled(radky && Security.mid(1, 1) == QLatin1String("A"));
    AZruseni->setEnabled(radky && Security.mid(3, 1) == QLatin1String("Z"));
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
}

void TQZ_F_PROT01::NastavPozici()
{
    if (model().rowCount() > 0) {
        try {
            // Looked up by id, because a new sort or filter moves rows. A negative result means
            // that the row is not in the list, after a deletion for instance, and the last row is
            // taken instead.
            int radek = model().radekId(Akt_Veta.id);
            if (radek < 0)
                radek = model().naKonec();
            if (radek >= 0)
                prejdiNaRadek(radek);
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    // Typing in "Vybrat:" goes on there.
    if (!EditLike->hasFocus())
        DBGridSeznam->setFocus();
    // Comes after the move, so that the key copies belong to the row reached and not to the one
    // asked for.
    NactiKlic();
}

void TQZ_F_PROT01::nactiKlic(int radek)
{
    // Emptied before the test of the row: with a negative row the copies stay at zero, and the
    // jumps to a partner or an order then do nothing.
    Akt_Veta = TRec_ProtokTiskDok();
    Akt_IdPartner = 0;
    Akt_IdZakazka = 0;
    if (radek < 0)
        return;
    Akt_Veta.id = model().idRadku(radek);
    Akt_Veta.typProtokolu = model().hodnota(radek, QStringLiteral("typprotokolu")).toString().trimmed();
    Akt_Veta.porcis = model().hodnota(radek, QStringLiteral("porcis")).toInt();
    Akt_IdPartner = model().hodnota(radek, QStringLiteral("idpartner")).toLongLong();
    Akt_IdZakazka = model().hodnota(radek, QStringLiteral("idzakazka")).toLongLong();
}

void TQZ_F_PROT01::znakDoHledani(QChar znak)
{
    // A character typed in the grid lands in the filter, whose change reloads the list.
    ZnakDoEditu(*EditLike, znak);
}

int TQZ_F_PROT01::ukazDetail(TTypAkce akce)
{
    // The detail is one kept window, so the id and type are handed over before each start. On
    // result 1 its protID is taken back: after a new protocol or a copy it is the id of the saved
    // row, and the list will stand there.
    TQZ_F_PROT01D &detail = VytvorPROT01D();
    detail.protID = Akt_Veta.id;
    detail.TypProtokolu = Akt_Veta.typProtokolu;
    const int navrat = detail.SpustDetail(akce);
    if (navrat == 1)
        Akt_Veta.id = detail.protID;
    return navrat;
}

void TQZ_F_PROT01::ProvedAkci(TTypAkce akce)
{
    // Copy and deletion differ from the base class in the lock they ask for and in the row to
    // stand on afterwards.
    if (akce != AkceCopy && akce != AkceDelete) {
        SeznamOkno::ProvedAkci(akce);
        return;
    }
    const int radek = aktualniRadek();
    // A deletion needs a row, while a copy may go on without one: the detail then starts a
    // protocol of type 01.
    if (akce == AkceDelete && radek < 0)
        return;
    int navrat = 0;
    // After a deletion the list stands on the row above (the first row: the end).
    qint64 poVymazani = Akt_Veta.id;
    try {
        if (akce == AkceDelete) {
            // Deletion asks for the row with true and gives up with a message when it is refused.
            // The copy below passes false and does not look at the answer.
            if (!OtevriVetu(true, Akt_Veta.id)) {
                StandardniZprava(QStringLiteral("ZamcenaVeta"));
                return;
            }
            // Must be read before the row is gone. With ids 11, 12, 13, deleting 12 moves to 11.
            // Deleting 11 keeps the id 11, which is no longer found, so NastavPozici goes to the
            // end.
            if (radek > 0)
                poVymazani = model().idRadku(radek - 1);
        } else {
            OtevriVetu(false, Akt_Veta.id);
        }
        navrat = ukazDetail(akce);
    } catch (const VelorError &chyba) {
        // The record is closed on the failure path as well as on the normal one, otherwise it
        // would stay open after the message.
        ZavriVetu();
        ukazChybu(kodChyby(), chyba);
        NactiSeznam();
        return;
    }
    ZavriVetu();
    // Anything but 1 means that nothing was saved or deleted, so the rows stay as loaded.
    if (navrat != 1) {
        DBGridSeznam->setFocus();
        return;
    }
    // ukazDetail has just set the id of the deleted row, so the neighbour's id has to be put in
    // after it.
    if (akce == AkceDelete)
        Akt_Veta.id = poVymazani;
    NactiSeznam();
}

QString TQZ_F_PROT01::VyberSablonu()
{
    std::vector<OfferTemplate> sablony;
    try {
        sablony = protocolTemplates(Akt_Veta.typProtokolu);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return {};
    }
    // No template for the type and a failed read both end in empty text, which callers take as
    // nothing to do. A single template is returned without asking.
    if (sablony.empty())
        return {};
    if (sablony.size() == 1)
        return sablony.front().kod;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód "), 80, 20, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Název dokumentu"), 400, 60, Qt::AlignLeft}});
    for (const OfferTemplate &s : sablony)
        seznam.pridejRadek({s.kod, s.obsah});
    // Zero or less means that the list was left without a choice.
    const int vybrany = ukazSeznam(JmenoFormu, seznam, 1, QStringLiteral("Vyberte druh dokumentu"), true, false);
    return vybrany > 0 ? seznam.hodnota(vybrany, QStringLiteral("kod")) : QString();
}

void TQZ_F_PROT01::Tisk()
{
    StatusBar->SkryjChybu();
    if (model().rowCount() == 0)
        return;
    const QString kod = VyberSablonu();
    if (kod.isEmpty())
        return;
    // Remembered before the print dialog, so the choice stays even when the dialog is cancelled.
    Akt_TypDok = kod;
    PrintRequest tiskarna;
    tiskarna.printer = aktualniTiskarna();
    if (printServices().askPrint(this, tiskarna, 1, false)) {
        TRec_ProtokTiskDok veta;
        try {
            // Akt_Veta holds only the keys of the row, so the whole record is read here, just
            // before the print.
            veta = loadProtocol(Akt_Veta.id);
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
            return;
        }
        // Only a first print stores a date. A reprint changes nothing the list shows, so it is not
        // reloaded then.
        const bool bezData = !veta.datumdok.isValid();
        if (TiskProtokolu(veta, kod, tiskarna.printer) && bezData)
            NactiSeznam();
    }
    DBGridSeznam->setFocus();
}

void TQZ_F_PROT01::HromadneZruseni()
{
    // Emptied on each opening, so a period used earlier is never offered for deletion again.
    E_DatumOd->clear();
    E_DatumDo->clear();
    PanelZrus->show();
    E_DatumOd->setFocus();
}

void TQZ_F_PROT01::ProvedZruseni()
{
    const QDate od = E_DatumOd->date();
    const QDate doDne = E_DatumDo->date();
    // Checked before the question. The panel stays open with its dates, so they can be corrected.
    if (!protocolDeletionRangeValid(od, doDne)) {
        ukazZpravu({TitulekUpozorneni, QStringLiteral("Chybně uvedeny datumy Od-Do!"), QMessageBox::Warning});
        return;
    }
    const ZpravaOkna otazka{QStringLiteral("Hromadné vymazání záznamů"),
                            QStringLiteral("Chcete opravdu zrušit tyto záznamy ?"), QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    // No is the default button. It skips the deletion but still reaches NactiSeznam, which hides
    // the panel. A failed deletion returns earlier and leaves the panel and its dates in place.
    if (ukazZpravu(otazka) == QMessageBox::Yes) {
        try {
            deleteProtocolsPrinted(od, doDne);
        } catch (const VelorError &chyba) {
            ukazChybuOperace(QStringLiteral("Chyba dat"), chyba);
            return;
        }
    }
    NactiSeznam();
}

bool TQZ_F_PROT01::eventFilter(QObject *watched, QEvent *event)
{
    // Delete clears the type, so that every type is listed.
    if (watched == CB_TypProtokolu && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // The index change runs zvolTyp, which lists all types. When no type is chosen already,
        // nothing fires. Returning true keeps the key from the combo itself.
        CB_TypProtokolu->setCurrentIndex(-1);
        return true;
    }
    return SeznamOkno::eventFilter(watched, event);
}

TQZ_F_PROT01 &VytvorPROT01()
{
    TQZ_F_PROT01 &okno = UschovaneOkno<TQZ_F_PROT01>::vytvor(VstupyFrame::ZapisNastaveni::PROT01);
    VytvorPROT01D();
    return okno;
}
