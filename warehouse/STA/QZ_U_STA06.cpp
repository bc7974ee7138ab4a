/*
 * Runs a window with the list of supplier invoices above and the lines of the current invoice,
 * with their total, below. nactiKlic turns a list row into Rec_DodFak, and NactiPolozky loads the
 * lines from its id; corrections, deletion, preparing of lines and posting all work on that shared
 * header. Priprav has to run before lines are edited or posted, because it loads m_parametry,
 * which both steps take. After a change to an invoice the list is read again through NactiSeznam,
 * while line edits reload just the lines. Focus leaving the lines also refreshes the list, by way
 * of eventFilter and obnovSeznam.
 */
#include "warehouse/STA/QZ_U_STA06.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqCurrencyEdit.h"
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
#include "frame/settings/QZ_U_SYS02.h"
#include "services/Opravneni.h"
#include "warehouse/STA/QZ_U_STA06F.h"
#include "warehouse/STA/QZ_U_STA07.h"
#include "warehouse/STA/SupplierInvoiceFileImport.h"
#include "warehouse/STA/SupplierInvoiceListQuery.h"
#include "warehouse/logic/SupplierInvoicePosting.h"
#include "warehouse/logic/SupplierInvoiceStore.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
// Ends with a space because NactiPolozky appends the invoice number directly to it.
const QString TitulekPolozek = QStringLiteral("Položky dod. faktury ");

// An action under another caption (a menu's own text) that runs the action
// and is enabled with it.
QAction *zastupce(QAction *akce, const QString &text)
{
    auto *a = new QAction(text, akce->parent());
    a->setEnabled(akce->isEnabled());
    QObject::connect(a, &QAction::triggered, akce, &QAction::trigger);
    QObject::connect(akce, &QAction::changed, a, [a, akce] { a->setEnabled(akce->isEnabled()); });
    return a;
}
} // namespace

TQZ_F_STA06::TQZ_F_STA06(QWidget *parent) : SeznamOkno(parent, QStringLiteral("STA06"))
{
    resize(1000, 650);
    ADetail->setToolTip(QStringLiteral("Položky faktury"));
    ANovy->setToolTip(QStringLiteral("Nová faktura importem souboru"));
    AOprava->setText(QStringLiteral("Editace"));
    AOprava->setToolTip(QStringLiteral("Oprava záhlaví faktury"));
    AZruseni->setToolTip(QStringLiteral("Zrušení faktury"));
    ATisk = AkceOkna(this, QStringLiteral("Příjemka"), QStringLiteral("Příjemka"), QKeySequence(Qt::Key_F9));
    AUloz = AkceOkna(this, QStringLiteral("F2-Ulož"), QStringLiteral("Zápis označených položek do skladu"),
                     QKeySequence(Qt::Key_F2));
    AEditacePolozky = AkceOkna(this, QStringLiteral("Editace položky"), QStringLiteral("Editace položky"));
    AZapisPolozky = AkceOkna(this, QStringLiteral("Zápis položky"), QStringLiteral("Zápis položky"));
    AZpetSeznam = AkceOkna(this, QStringLiteral("Zpět na seznam"), QStringLiteral("Zpět na seznam faktur"));
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    connect(ATisk, &QAction::triggered, this, &TQZ_F_STA06::Prijemka);
    connect(AUloz, &QAction::triggered, this, &TQZ_F_STA06::ZapisDoSkladu);
    connect(AEditacePolozky, &QAction::triggered, this, &TQZ_F_STA06::EditacePolozky);
    // Both line actions run the same method; they differ in caption and place, and
    // nastavAkcePolozek enables them together.
    connect(AZapisPolozky, &QAction::triggered, this, &TQZ_F_STA06::EditacePolozky);
    connect(AZpetSeznam, &QAction::triggered, this, &TQZ_F_STA06::ZpetNaSeznam);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridPol); });
    // Cuts every connection from the help action to this window before the new one is made;
    // otherwise one press could run an earlier handler as well as open this topic.
    disconnect(AHelp, &QAction::triggered, this, nullptr);
    connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(QStringLiteral("SKLAD_DODAVATEL")); });

    // The header and line windows are made on first use and kept; the slip for the one call.
    okna.zahlavi = [](VolaniZahlaviDodFak &volani) { return VytvorSTA06D().Zahlavi(volani); };
    // Captures the window and not the parameters, so m_parametry is read at the time of the call.
    // When the constructor runs, Priprav has not filled it yet.
    okna.polozka = [this](const TRec_DodFak &hlavicka, TRec_DodFakPol &radek) {
        return VytvorSTA06F().Polozka(hlavicka, radek, m_parametry);
    };
    okna.opis = [](const QString &doklad, int pohyb) { TQZ_F_STA07().OpisDBSpust(doklad, pohyb); };
    okna.vyberSouboru = [this](const QString &titulek, const QString &slozka, const QStringList &filtry) {
        // Qt separates file filters with two semicolons, so the three filters of novaFaktura
        // become "*.xml;;*.csv;;*.*".
        return QFileDialog::getOpenFileName(this, titulek, slozka, filtry.join(QStringLiteral(";;")));
    };

    // The lines of the current invoice under the list, with their total.
    m_modelPolozek = new LazyTableModel(this);
    DBGridPol = MrizkaOkna(
        this, m_modelPolozek,
        {AZapisPolozky, AZpetSeznam, zastupce(ANastaveniPrehledu, QStringLiteral("Změna nastavení sloupců"))},
        [this] {
            // Calling the method directly bypasses the QAction, so the enabled state must be asked
            // here.
            if (AEditacePolozky->isEnabled())
                EditacePolozky();
        });
    napojMrizku(*DBGridPol, *m_modelPolozek);
    LabelPolozky = new QLabel(TitulekPolozek, this);
    EditCenaCelkem = new TWqCurrencyEdit(this);
    EditCenaCelkem->setDecimals(2);
    EditCenaCelkem->setReadOnly(true);
    // The total is computed and never typed, so it takes no focus from the keyboard or the mouse.
    EditCenaCelkem->setFocusPolicy(Qt::NoFocus);
    auto *labelCeny = new QLabel(QStringLiteral("Cena celkem:"), this);
    labelCeny->setBuddy(EditCenaCelkem);
    auto *panelPolozek = new QWidget(this);
    auto *polozky = new QVBoxLayout(panelPolozek);
    polozky->setContentsMargins(0, 0, 0, 0);
    polozky->addWidget(LabelPolozky);
    polozky->addWidget(DBGridPol, 1);
    auto *soucet = new QHBoxLayout;
    soucet->addWidget(labelCeny);
    soucet->addWidget(EditCenaCelkem);
    soucet->addStretch(1);
    soucet->addWidget(ActionButton(QStringLiteral("F2-Ulož"), AUloz, this));
    polozky->addLayout(soucet);
    // Under the invoice grid: the main layout holds the tool bar, the grid,
    // the buttons and the status line.
    static_cast<QVBoxLayout *>(layout())->insertWidget(2, panelPolozek, 1);
    PanelVYBER->hide();
    ButtonNastav->hide();

    vytvorNabidky();
}

void TQZ_F_STA06::vytvorNabidky()
{
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        QMenu *faktura = menu.addMenu(QStringLiteral("&Faktura"));
        faktura->addAction(ADetail);
        faktura->addSeparator();
        faktura->addActions({zastupce(ANovy, QStringLiteral("Nová faktura")), AOprava, AZruseni, ATisk});
    });
    nastavMistniNabidku({ADetail, nullptr, ANovy, AOprava, AZruseni, ATisk, nullptr, AZpet});
}

// Returns false only when the right to view is missing. A database error is reported and the
// window is still shown.
bool TQZ_F_STA06::Priprav()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    try {
        m_parametry = NactiParametryNaskladneni();
        // The list opens on its last invoice.
        Rec_DodFak = {};
        // Only the id is set here; nactiKlic reads the whole header once a row is chosen. On an
        // empty table max(id) is null and becomes 0, the value that this class takes as no
        // invoice.
        Rec_DodFak.id =
            Sql::value(TQZ_F_DATA::instance().Connection(), QStringLiteral("select max(id) from ") + Tab_DodFak)
                .toInt();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    Zobrazeni();
    return true;
}

DotazSeznamu TQZ_F_STA06::dotazSeznamu() const
{
    return supplierInvoiceListQuery();
}

// The column settings of this window concern the grid of lines, not the list of invoices.
QTableView *TQZ_F_STA06::mrizkaNastaveni() const
{
    return DBGridPol;
}

void TQZ_F_STA06::nactiKlic(int radek)
{
    // Blanked before reading, so that a negative row, a vanished invoice or a failed read leaves
    // id 0. NactiPolozky then runs in every case, and the lines of the previous invoice do not
    // stay under another header.
    Rec_DodFak = {};
    if (radek >= 0) {
        try {
            if (const std::optional<TRec_DodFak> hlavicka =
                    readSupplierInvoice(static_cast<int>(model().idRadku(radek))))
                Rec_DodFak = *hlavicka;
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    NactiPolozky();
}

// Shows the lines and total of Rec_DodFak and puts the cursor on the first line. A caller that
// wants to keep its place must remember the row beforehand and call naPolozku afterwards.
void TQZ_F_STA06::NactiPolozky()
{
    LabelPolozky->setText(TitulekPolozek + Rec_DodFak.cisfa);
    try {
        // Without an invoice the grid keeps its columns and shows no line.
        m_modelPolozek->nastavDotaz(TQZ_F_DATA::instance().Connection(), supplierInvoiceLinesQuery(Rec_DodFak.id));
        EditCenaCelkem->setValue(supplierInvoiceLinesTotal(Rec_DodFak.id));
    } catch (const VelorError &chyba) {
        // The query may have succeeded before the total failed, so both are cleared: the grid and
        // the sum must not speak of different invoices.
        m_modelPolozek->vyprazdni();
        EditCenaCelkem->setValue({});
        ukazChybu(kodChyby(), chyba);
    }
    if (m_modelPolozek->rowCount() > 0)
        DBGridPol->setCurrentIndex(m_modelPolozek->index(0, 0));
    // Has to come after the model is filled, since the line actions depend on its row count.
    nastavAkcePolozek();
}

// The one test for changing an invoice or its lines. It decides which actions are enabled and is
// asked again inside the methods, which can also be reached by other ways than the action.
bool TQZ_F_STA06::muzeMenit() const
{
    return MaPravo(Security, 1, u'A');
}

void TQZ_F_STA06::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    ADetail->setEnabled(radky);
    ANovy->setEnabled(MaPravo(Security, 2, u'N'));
    AOprava->setEnabled(radky && muzeMenit());
    AZruseni->setEnabled(radky && MaPravo(Security, 3, u'Z'));
    ZabezpeceniPrehledu(*DBGridPol, ANastaveniPrehledu);
    nastavAkcePolozek();
}

// Kept apart from NastavTlacitka because these states also change when only the lines are
// reloaded. Posting needs an invoice but no loaded lines; the slip needs a document number other
// than 0.
void TQZ_F_STA06::nastavAkcePolozek()
{
    const bool polozky = m_modelPolozek->rowCount() > 0;
    const bool editace = polozky && muzeMenit();
    AEditacePolozky->setEnabled(editace);
    AZapisPolozky->setEnabled(editace);
    AUloz->setEnabled(Rec_DodFak.id != 0 && muzeMenit());
    ATisk->setEnabled(Rec_DodFak.doklad != 0);
}

// Gives -1 when the grid has no current line; callers test for a negative row before they use it.
int TQZ_F_STA06::aktualniPolozka() const
{
    const QModelIndex index = DBGridPol->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// Accepts a row outside the grid and takes the nearest one. With 5 lines, row 5 becomes 4 and row
// -1 becomes 0, so callers may pass radek + 1 from the last line.
void TQZ_F_STA06::naPolozku(int radek)
{
    const int pocet = m_modelPolozek->rowCount();
    if (pocet == 0)
        return;
    const QModelIndex index = m_modelPolozek->index(std::clamp(radek, 0, pocet - 1), 0);
    DBGridPol->setCurrentIndex(index);
    DBGridPol->scrollTo(index);
}

void TQZ_F_STA06::ProvedAkci(TTypAkce akce)
{
    switch (akce) {
    case AkceDetail:
        // The detail of an invoice has no window of its own: the lines are already shown below, so
        // the focus just moves to them.
        if (model().rowCount() > 0)
            DBGridPol->setFocus();
        break;
    case AkceNew:
        novaFaktura();
        break;
    case AkceUpdate:
        opravaZahlavi();
        break;
    case AkceDelete:
        vymazaniFaktury();
        break;
    default:
        break;
    }
}

void TQZ_F_STA06::novaFaktura()
{
    if (!MaPravo(Security, 2, u'N'))
        return;
    TRec_DodFak hlavicka;
    VolaniZahlaviDodFak volani{AkceNew, hlavicka};
    if (!okna.zahlavi(volani) || volani.cesta.isEmpty() || volani.soubor.isEmpty()) {
        // An invoice comes into being only through the import of its file.
        DBGridSeznam->setFocus();
        return;
    }
    // The two parts are joined without a separator, so cesta must already end with one: "in/" and
    // "a.xml" give "in/a.xml".
    QString soubor = volani.cesta + volani.soubor;
    if (!QFileInfo::exists(soubor)) {
        soubor = okna.vyberSouboru(QStringLiteral("Určete soubor pro import"), SlozkaImportuDodFak(),
                              {QStringLiteral("*.xml"), QStringLiteral("*.csv"), QStringLiteral("*.*")});
    }
    // A cancelled file dialog returns an empty name, which ends the import here without a message.
    if (soubor.isEmpty() || !ImportSouboruDodFak(soubor, hlavicka, volani.prvniRadekNadpis)) {
        DBGridSeznam->setFocus();
        return;
    }
    // Set before the reload, as Priprav does with the last id, so that the list can stand on the
    // imported invoice.
    Rec_DodFak = hlavicka;
    NactiSeznam();
}

void TQZ_F_STA06::opravaZahlavi()
{
    if (model().rowCount() == 0 || !muzeMenit())
        return;
    // The lock is held until the method returns, so it covers the reading, the time the header
    // window is open and the storing.
    const std::unique_ptr<RowLock> zamek =
        ZamkniVetu(TQZ_F_DATA::instance().Connection(), Tab_DodFak, Rec_DodFak.id);
    if (!zamek) {
        StandardniZprava(QStringLiteral("ZamcenaVeta"));
        return;
    }
    try {
        // Read again under the lock, because Rec_DodFak dates from when the row was loaded and
        // another user may have changed or deleted the invoice since. A deleted one gets the same
        // message as a locked one.
        const std::optional<TRec_DodFak> ulozena = readSupplierInvoice(Rec_DodFak.id);
        if (!ulozena) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            return;
        }
        // A single posted line is enough to close the header to corrections.
        if (hasPostedLine(Rec_DodFak.id)) {
            ukazZpravu({QStringLiteral("Nelze opravovat"), UzSeZapisovaloDoSkladu, QMessageBox::Critical});
            return;
        }
        TRec_DodFak hlavicka = *ulozena;
        VolaniZahlaviDodFak volani{AkceUpdate, hlavicka};
        if (!okna.zahlavi(volani)) {
            DBGridSeznam->setFocus();
            return;
        }
        storeHeaderCorrection(hlavicka);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Reached after a successful store and after a database error alike; the early returns above
    // leave the list as it was.
    NactiSeznam();
}

QString TQZ_F_STA06::otazkaVymazani() const
{
    QString otazka = QStringLiteral("Chcete opravdu vymazat dod. fakturu  ") + Rec_DodFak.cisfa + QStringLiteral(" ?");
    if (!Rec_DodFak.zapsano)
        otazka += QStringLiteral("\nNejsou zapsány všechny položky do skladu.");
    return otazka;
}

void TQZ_F_STA06::vymazaniFaktury()
{
    if (model().rowCount() == 0 || !MaPravo(Security, 3, u'Z'))
        return;
    const ZpravaOkna otazka{titulekVymazani(), otazkaVymazani(), QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) != QMessageBox::Yes) {
        DBGridSeznam->setFocus();
        return;
    }
    // Copied because loading another row rewrites Rec_DodFak; the lock and the deletion must mean
    // the same invoice.
    const int id = Rec_DodFak.id;
    const std::unique_ptr<RowLock> zamek = ZamkniVetu(TQZ_F_DATA::instance().Connection(), Tab_DodFak, id);
    if (!zamek) {
        StandardniZprava(QStringLiteral("ZamcenaVeta"));
        return;
    }
    // The list then stands on the invoice that followed, the first when none did.
    vymazSPosunem([id] { deleteSupplierInvoice(id); }, kodChyby());
    NactiSeznam();
}

// Prepares the current line in its window and steps to the next one, so an invoice can be worked
// through by repeated Enter. The line and its header are read again first, since the grid may be
// out of date; if either is gone, the whole list is reloaded.
void TQZ_F_STA06::EditacePolozky()
{
    const int radek = aktualniPolozka();
    if (radek < 0 || !muzeMenit())
        return;
    try {
        const std::optional<TRec_DodFakPol> ulozena =
            readSupplierInvoiceLine(static_cast<int>(m_modelPolozek->idRadku(radek)));
        const std::optional<TRec_DodFak> hlavicka = readSupplierInvoice(Rec_DodFak.id);
        if (!ulozena || !hlavicka) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            NactiSeznam();
            return;
        }
        if (ulozena->zapsano) {
            ukazZpravu({QStringLiteral("Nelze provést"), UzSeZapisovaloDoSkladu, QMessageBox::Critical});
            DBGridPol->setFocus();
            return;
        }
        Rec_DodFak = *hlavicka;
        TRec_DodFakPol polozka = *ulozena;
        if (!okna.polozka(Rec_DodFak, polozka)) {
            DBGridPol->setFocus();
            return;
        }
        storePreparedLine(polozka);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(kodChyby(), chyba);
        // After a failure the cursor returns to the same line for another try, instead of moving
        // on as after success.
        NactiPolozky();
        naPolozku(radek);
        DBGridPol->setFocus();
        return;
    }
    NactiPolozky();
    // The reload put the cursor on the first line, hence the remembered row. From row 2 of 4 lines
    // it goes to row 3; from row 3 it stays there, as naPolozku limits the 4.
    naPolozku(radek + 1);
    DBGridPol->setFocus();
}

// Takes back the preparation of the current line and moves one line down. The move happens even
// when nothing was withdrawn, the right is missing or the database failed, so Space always steps
// through the lines.
void TQZ_F_STA06::ZrusPripraveni()
{
    const int radek = aktualniPolozka();
    if (radek < 0)
        return;
    if (muzeMenit()) {
        try {
            if (withdrawPreparedLine(static_cast<int>(m_modelPolozek->idRadku(radek)))) {
                NactiPolozky();
                naPolozku(radek);
            }
        } catch (const VelorError &chyba) {
            ukazChybuOperace(kodChyby(), chyba);
        }
    }
    naPolozku(radek + 1);
}

void TQZ_F_STA06::ZapisDoSkladu()
{
    if (Rec_DodFak.id == 0 || !muzeMenit())
        return;
    const ZpravaOkna otazka{QStringLiteral("Kontrola Ceny celkem"), QStringLiteral("Byla provedena kontrola Ceny celkem?"),
                            QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    if (ukazZpravu(otazka) != QMessageBox::Ok)
        return;
    // Row and focus are noted before posting, because the reload below starts the lines from the
    // first row again and moves the focus to the list.
    const int radek = aktualniPolozka();
    const bool vPolozkach = DBGridPol->hasFocus();
    try {
        postSupplierInvoice(Rec_DodFak.id, m_parametry);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(kodChyby(), chyba);
    }
    // Whatever happened, the window shows again what the database holds.
    NactiSeznam();
    // Rec_DodFak has been reloaded by now, so zapsano shows the state after posting. While it is
    // not set, a user who started from the lines is returned to the same row.
    if (!Rec_DodFak.zapsano && vPolozkach) {
        naPolozku(radek);
        DBGridPol->setFocus();
    }
}

void TQZ_F_STA06::Prijemka()
{
    // Document number 0 means there is no receipt to print; nastavAkcePolozek disables the action
    // by the same test.
    if (Rec_DodFak.doklad == 0)
        return;
    okna.opis(QString::number(Rec_DodFak.doklad), Rec_DodFak.pohyb);
    DBGridSeznam->setFocus();
}

void TQZ_F_STA06::ZpetNaSeznam()
{
    DBGridSeznam->setFocus();
}

void TQZ_F_STA06::NactiSeznam()
{
    // Moving the focus to the list while loading is no leaving of the lines.
    m_nacitaSe = true;
    SeznamOkno::NactiSeznam();
    m_nacitaSe = false;
}

void TQZ_F_STA06::obnovSeznam()
{
    // The call was queued, so the situation is checked anew: by now the window may be hidden or
    // the focus back in the lines, where a reload would lose the current row.
    if (!isVisible() || DBGridPol->hasFocus())
        return;
    QWidget *fokus = focusWidget();
    NactiSeznam();
    // Loading takes the focus to the list, so the control the user had moved to gets it back.
    if (fokus && fokus != DBGridSeznam)
        fokus->setFocus();
}

bool TQZ_F_STA06::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridPol) {
        if (event->type() == QEvent::KeyPress) {
            auto *klavesa = static_cast<QKeyEvent *>(event);
            if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
                if (AEditacePolozky->isEnabled())
                    EditacePolozky();
                // Enter is consumed even when editing is disabled, so the grid does not react to
                // it in its own way.
                return true;
            }
            if (klavesa->key() == Qt::Key_Space) {
                ZrusPripraveni();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the lines for another part of the window (not for a
            // box or a window over it) shows the list as it now stands.
            const Qt::FocusReason duvod = static_cast<QFocusEvent *>(event)->reason();
            // Queued because the focus is still on its way during FocusOut; obnovSeznam needs to
            // see where it ended. m_nacitaSe stops a load from setting off another one.
            if (!m_nacitaSe && duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(this, &TQZ_F_STA06::obnovSeznam, Qt::QueuedConnection);
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

// Callers get a reference and do not own the window.
TQZ_F_STA06 &VytvorSTA06()
{
    return UschovaneOkno<TQZ_F_STA06>::vytvor(VstupyFrame::ZapisNastaveni::STA06);
}
