/*
 * Shows the register of handling and cutting sheets and starts the work on them: viewing,
 * entering, changing, deleting and recalculating. SeznamOkno runs the list and calls the overrides
 * here; filtr_akt shapes the query, and nactiKlic copies the current row into Rec_PorezList, which
 * the actions work from. That copy is partial, so nactiHlavicku reads the whole header before a
 * sheet window gets it. Deleting and recalculating lock the record, do the work, release it and
 * reload the list.
 */
#include "sawmill/STK/QZ_U_STK01.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Tabulky.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "records/RecordStore.h"
#include "sawmill/STK/QZ_U_STK05.h"
#include "sawmill/STM/QZ_U_STM05.h"
#include "sawmill/logic/CuttingSheetYield.h"
#include "sawmill/logic/LogSheetDeletion.h"
#include "services/Meny.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace stk01
{
namespace
{
const QString Titulek = QStringLiteral("Přehled manipulačních a pořezových listů");
} // namespace
} // namespace stk01

TQZ_F_STK01::TQZ_F_STK01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("STK01"))
{
    resize(1200, 620);
    okna.manipulacniList = [](const TRec_PorezList &hlavicka) {
        TQZ_F_STM05 &okno = VytvorSTM05();
        okno.Rec_Vstupni = hlavicka;
        okno.ProhlizeniSpust();
    };
    okna.porezovyList = [](const TRec_PorezList &hlavicka) {
        TQZ_F_STK05 &okno = VytvorSTK05();
        okno.Rec_Vstupni = hlavicka;
        okno.ProhlizeniSpust();
    };
    okna.novyPorezovyList = [] { VytvorSTK05().PorizeniSpust(); };
    okna.opravaPorezovehoListu = [](const TRec_PorezList &hlavicka) {
        TQZ_F_STK05 &okno = VytvorSTK05();
        okno.Rec_Vstupni = hlavicka;
        okno.PretrideniSpust();
    };
    ANovy->setText(QStringLiteral("Nový"));
    ANovy->setToolTip(QStringLiteral("Nový pořezový list"));
    ANovy->setStatusTip(ANovy->toolTip());
    APrepocet = AkceOkna(this, QStringLiteral("Přepočet"), QStringLiteral("Skutečné kubíky a skutečná výtěž"));
    ANastaveni = AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    // The base's own connection is dropped first; otherwise one click would run both that handler
    // and the help topic of this window.
    AHelp->disconnect();
    connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(QStringLiteral("PorezListy")); });
    connect(APrepocet, &QAction::triggered, this, &TQZ_F_STK01::PrepocetVyteze);
    connect(ANastaveni, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });

    MFiltr = new QMenu(QStringLiteral("&Filtr"), this);
    // The returned pairs of action and filter are kept so that NastavFiltr can move the check
    // mark. A choice in the menu sets the filter first and reloads after, because dotazSeznamu
    // reads filtr_akt.
    m_polozkyFiltru = naplnVolby(*MFiltr, *this, sheetRegisterFilters(), &SheetRegisterFilterText::value,
                                 [this](SheetRegisterFilter filter) {
                                     NastavFiltr(filter);
                                     NactiSeznam();
                                 });
    sestavNabidku(ANastaveni, [this](QMenuBar &menu) {
        QMenu *polozka = menu.addMenu(QStringLiteral("&Položka"));
        polozka->addAction(ADetail);
        polozka->addSeparator();
        polozka->addActions({ANovy, AOprava, AZruseni, APrepocet});
        menu.addMenu(MFiltr);
    });
    nastavMistniNabidku({ADetail, nullptr, ANovy, AOprava, AZruseni, APrepocet, nullptr, ANastaveni, nullptr, AZpet});
    toolBar()->clear();
    toolBar()->addActions({AZpet, ADetail, ANovy, AOprava, AZruseni, APrepocet, AHelp});

    EditKOD = TWqEdit::Textove(PanelVYBER, 6, true);
    EditMan = TWqEdit::Textove(PanelVYBER, 6, true);
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(new QLabel(QStringLiteral("Pořezový list:"), PanelVYBER));
    panel->addWidget(EditKOD);
    panel->addWidget(new QLabel(QStringLiteral("Manipulační list:"), PanelVYBER));
    panel->addWidget(EditMan);
    panel->addStretch(1);
    EditKOD->installEventFilter(this);
    EditMan->installEventFilter(this);

    SheetRegisterFilter filtr = SheetRegisterFilter::Vse;
    // The stock parameter is read before the saved filter, so a failure on the filter keeps the
    // known stock setting and lists everything. A failure on the parameter leaves jeSkladKul
    // false, and the list is then limited to cutting sheets.
    try {
        jeSkladKul = HodnotaParametru(QStringLiteral("SKLAD_KUL")).trimmed().toLower() == QLatin1String("ano");
        filtr = sheetRegisterFilterOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("filtr")));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Without the log stock there are no handling sheets to list.
    if (!jeSkladKul)
        filtr = SheetRegisterFilter::Por;
    // Without the log stock the filter is fixed, so the menu that could change it is hidden.
    MFiltr->menuAction()->setVisible(jeSkladKul);
    NastavFiltr(filtr);
}

// Only records the filter and moves the check mark; the caller reloads the list when it is already
// shown, as the menu handler does.
void TQZ_F_STK01::NastavFiltr(SheetRegisterFilter filter)
{
    filtr_akt = filter;
    for (const auto &[akce, jeho] : m_polozkyFiltru)
        akce->setChecked(jeho == filter);
}

QString TQZ_F_STK01::titulek() const
{
    return stk01::Titulek;
}

DotazSeznamu TQZ_F_STK01::dotazSeznamu() const
{
    // This default stays in the column title when the currency lookup throws.
    QString znackaMeny = QStringLiteral("Kč");
    try {
        znackaMeny = ZnackaAktualniMeny();
    } catch (const VelorError &) {
        // The title goes without the sign; the list reports a failing database.
    }
    return sheetRegisterQuery(filtr_akt, znackaMeny);
}

void TQZ_F_STK01::NastavTlacitka()
{
    // The base sets the buttons first; the lines below then narrow or replace its result, so the
    // order matters.
    SeznamOkno::NastavTlacitka();
    const bool radky = model().rowCount() > 0;
    // Sheets are entered and changed through the log stock when it is kept.
    if (jeSkladKul) {
        ANovy->setEnabled(false);
        AOprava->setEnabled(false);
    }
    APrepocet->setEnabled(radky && MaPravo(Security, 1, u'A') && Rec_PorezList.porlist != 0);
    // Each search field is hidden only under the filter for the other kind of sheet; with Vse both
    // are shown.
    EditKOD->setVisible(filtr_akt != SheetRegisterFilter::Man);
    EditMan->setVisible(filtr_akt != SheetRegisterFilter::Por);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveni);
}

void TQZ_F_STK01::nactiKlic(int radek)
{
    // No row: the header is emptied, so idKlice gives 0 and the actions that test porlist find no
    // cutting sheet. The search fields keep their text.
    if (radek < 0) {
        Rec_PorezList = {};
    } else {
        Rec_PorezList.id = static_cast<int>(model().idRadku(radek));
        Rec_PorezList.porlist = model().hodnota(radek, QStringLiteral("porlist")).toInt();
        Rec_PorezList.manlist = model().hodnota(radek, QStringLiteral("manlist")).toInt();
        EditKOD->setText(QString::number(Rec_PorezList.porlist));
        EditMan->setText(QString::number(Rec_PorezList.manlist));
    }
    // "Přepočet" follows the kind of the current sheet.
    APrepocet->setEnabled(radek >= 0 && MaPravo(Security, 1, u'A') && Rec_PorezList.porlist != 0);
}

bool TQZ_F_STK01::nactiHlavicku()
{
    // Read afresh by id, as the list may be older than the table. A record that is gone gives
    // false, while one that cannot be converted throws.
    const std::optional<QSqlRecord> zaznam = RecordStore::radekPodleId(Tab_porezlist, Rec_PorezList.id);
    if (!zaznam)
        return false;
    if (!NactiVetuPorezList(*zaznam, Rec_PorezList))
        throw VelorError(QStringLiteral("List kulatiny %1 nelze přečíst.").arg(Rec_PorezList.id));
    return true;
}

void TQZ_F_STK01::najdiKlic()
{
    // Enter searches by its own field; "Nastav" by both, the handling sheet last.
    const QString porlist = m_hledani != EditMan ? OcistiCislo(EditKOD->text()) : QStringLiteral("0");
    const QString manlist = m_hledani != EditKOD ? OcistiCislo(EditMan->text()) : QStringLiteral("0");
    // Reset only after both texts are chosen, so that the next "Nastav" searches by both fields
    // again.
    m_hledani = nullptr;
    // "0" means no search by this field. With Enter in EditKOD on 125, porlist is "125" and
    // manlist "0", so only the cutting sheet is looked up. A number that is not found leaves the
    // id as it was.
    if (porlist != QLatin1String("0")) {
        if (const qint64 id = sheetRegisterFirst(filtr_akt, QStringLiteral("porlist"), porlist.toLongLong()))
            Rec_PorezList.id = static_cast<int>(id);
    }
    if (manlist != QLatin1String("0")) {
        if (const qint64 id = sheetRegisterFirst(filtr_akt, QStringLiteral("manlist"), manlist.toLongLong()))
            Rec_PorezList.id = static_cast<int>(id);
    }
}

int TQZ_F_STK01::ukazDetail(TTypAkce akce)
{
    // A new sheet needs no current row, so this comes before the header is read.
    if (akce == AkceNew) {
        okna.novyPorezovyList();
        return 1;
    }
    if (!nactiHlavicku())
        return 1;
    // A nonzero porlist marks a cutting sheet; with 0 the row is a handling sheet, which can be
    // viewed from here but not changed.
    if (akce == AkceDetail)
        (Rec_PorezList.porlist != 0 ? okna.porezovyList : okna.manipulacniList)(Rec_PorezList);
    else if (akce == AkceUpdate && Rec_PorezList.porlist != 0)
        okna.opravaPorezovehoListu(Rec_PorezList);
    return 1;
}

void TQZ_F_STK01::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceDelete)
        zrusList();
    else
        SeznamOkno::ProvedAkci(akce);
}

void TQZ_F_STK01::zrusList()
{
    const int radek = aktualniRadek();
    if (radek < 0 || !MaPravo(Security, 3, u'Z'))
        return;
    // The list then stands on the row above (the first row stays the first).
    const qint64 nahore = model().idRadku(radek > 0 ? radek - 1 : radek);
    // Both ids are taken from the model before anything is deleted or reloaded. With rows 41, 42
    // and 43, deleting 42 gives nahore 41.
    const qint64 id = model().idRadku(radek);
    // The lock is taken before the question, so the sheet stays held while the user decides.
    if (!OtevriVetu(true, id)) {
        StandardniZprava(QStringLiteral("ZamcenaVeta"));
        return;
    }
    try {
        // Read again under the lock, so the question names the stored numbers. If the sheet has
        // meanwhile gone, nothing is asked and the list is only reloaded.
        if (nactiHlavicku()) {
            const QString otazka =
                Rec_PorezList.porlist != 0
                    ? QStringLiteral("Chcete opravdu vymazat pořezový list: %1 ?").arg(Rec_PorezList.porlist)
                    : QStringLiteral("Chcete opravdu vymazat manipulační list: %1 ?").arg(Rec_PorezList.manlist);
            setWindowTitle(otazka);
            if (ukazZpravu({QStringLiteral("Zrušení "), otazka, QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes)
                VymazListuKulatiny(id);
        }
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("STK01"), chyba);
    }
    // Placed after the handler so that the lock is released after a refusal or a VelorError as
    // well as after a deletion.
    ZavriVetu();
    // Must come after nactiHlavicku, which has filled Rec_PorezList with the sheet being deleted,
    // and before the reload.
    Rec_PorezList.id = static_cast<int>(nahore);
    NactiSeznam();
}

void TQZ_F_STK01::PrepocetVyteze()
{
    const int radek = aktualniRadek();
    // Tested here too, not only through the enabled state of APrepocet, because the method is
    // public. Handling sheets have porlist 0 and are left out.
    if (radek < 0 || Rec_PorezList.porlist == 0 || !MaPravo(Security, 1, u'A'))
        return;
    // The header is written: no one else may hold it meanwhile.
    if (!OtevriVetu(true, Rec_PorezList.id)) {
        StandardniZprava(QStringLiteral("ZamcenaVeta"));
        return;
    }
    // The global function needs its :: because this method of the same name hides it.
    try {
        ::PrepocetVyteze(Rec_PorezList.id);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("STK01"), chyba);
    }
    ZavriVetu();
    NactiSeznam();
}

void TQZ_F_STK01::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*EditKOD, znak);
}

QString TQZ_F_STK01::polozkyNastaveni() const
{
    // The name "filtr" must match the one the constructor reads, and the key must be one that
    // sheetRegisterFilterOfKey knows.
    return QStringLiteral("filtr:") + sheetRegisterFilterText(filtr_akt).key + u';';
}

bool TQZ_F_STK01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == EditKOD || watched == EditMan)) {
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            // Set before the search starts, because najdiKlic uses it to ignore the other field.
            // The cast holds since watched is one of the two TWqEdit fields.
            m_hledani = static_cast<TWqEdit *>(watched);
            Vyhledej();
            // Enter is consumed here, so neither the field nor the window handles it a second
            // time.
            return true;
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

TQZ_F_STK01 &VytvorSTK01()
{
    return UschovaneOkno<TQZ_F_STK01>::vytvor(VstupyFrame::ZapisNastaveni::STK01);
}
