/*
 * Shows and changes the accounting period and the other parameters of the program. Zobrazeni loads
 * them into m_obdobi and m_radky; Oprava opens the current row for editing, Potvrzeni takes the
 * typed value into m_radky, and only Uloz writes to the database. The mode m_rezim says whether
 * the user browses, edits a value or changes the period, and NastavOvladani derives the state of
 * the controls from it, so a change of mode must be followed by that call. The window is kept
 * between uses, and done ends the program after a save unless NastaveniFirmySpust has asked it not
 * to.
 */
#include "admin/SYS/QZ_U_SYS051.h"

#include "admin/logic/KatalogParametru.h"
#include "admin/logic/PravidlaParametru.h"
#include "admin/logic/UlozeniParametru.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/shell/UkonceniPoZmene.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
const QString KodNastaveni = QStringLiteral("SYS051");
const QString Titulek = QStringLiteral("Uživatelské parametry ");
constexpr int DelkaObdobi = 6;
// The length of an edit that limits nothing (Qt's own default).
constexpr int BezOmezeniDelky = 32767;

// The order of the columns in MD_param, which naplnMrizku follows when it appends a row.
enum Sloupec { SloupecPopis, SloupecHodnota };

// The code list whose code a parameter holds, 0 for a free value.
int ciselnikParametru(const QString &kod)
{
    // These numbers go to the code list lookup as they are.
    if (kod == QLatin1String("BANKA"))
        return 7;
    if (kod == QLatin1String("UCET_ZASOB"))
        return 4;
    return 0;
}

bool pravoOpravy(const QString &prava)
{
    // The second letter decides: "PA" allows changes, while "P" does not, because mid past the end
    // gives an empty text.
    return prava.mid(1, 1) == QLatin1String("A");
}

// The action is added to the window itself, so its key works wherever the focus is inside it.
// Disabling the action also switches off the key.
QAction *akce(QWidget *okno, const QString &text, const QString &napoveda, const QKeySequence &klavesa = {})
{
    auto *vysledek = new QAction(text, okno);
    vysledek->setToolTip(napoveda);
    vysledek->setStatusTip(napoveda);
    vysledek->setShortcut(klavesa);
    vysledek->setShortcutContext(Qt::WindowShortcut);
    okno->addAction(vysledek);
    return vysledek;
}

// A button that runs its action and follows its state. Clicking it leaves the
// focus where it was, so that a click does not first leave the detail box.
QPushButton *tlacitko(QWidget *okno, const QString &text, QAction *spousti)
{
    auto *vysledek = new QPushButton(text, okno);
    vysledek->setAutoDefault(false);
    vysledek->setFocusPolicy(Qt::TabFocus);
    vysledek->setToolTip(spousti->toolTip());
    QObject::connect(vysledek, &QPushButton::clicked, spousti, &QAction::trigger);
    // The button is updated when the action changes. Both start enabled, so they agree from the
    // beginning.
    QObject::connect(spousti, &QAction::changed, vysledek,
                     [vysledek, spousti] { vysledek->setEnabled(spousti->isEnabled()); });
    return vysledek;
}

TWqEdit *jenProCteni(QWidget *okno)
{
    auto *edit = new TWqEdit(okno);
    edit->setCteni(true);
    // Without focus these fields cannot be entered by Tab or a click, and so cannot start an edit
    // through zmenaFokusu.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}
} // namespace

TQZ_F_SYS051::TQZ_F_SYS051(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Titulek);
    Act_Obdobi =
        akce(this, QStringLiteral("Změna období"), QStringLiteral("Změna účetního období"), Qt::Key_F7);
    Act_Oprava =
        akce(this, QStringLiteral("Oprava"), QStringLiteral("Změna parametru - nastavení"), Qt::Key_F6);
    Act_Potvrzeni = akce(this, QStringLiteral("Potvrzení"), QStringLiteral("Potvrzení opravy položky"));
    Act_Uloz = akce(this, QStringLiteral("Uložit"), QStringLiteral("Uložit"), Qt::Key_F2);
    Act_Zpet = akce(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(Act_Obdobi, &QAction::triggered, this, &TQZ_F_SYS051::ZmenaObdobi);
    connect(Act_Oprava, &QAction::triggered, this, &TQZ_F_SYS051::Oprava);
    connect(Act_Potvrzeni, &QAction::triggered, this, &TQZ_F_SYS051::Potvrzeni);
    connect(Act_Uloz, &QAction::triggered, this, &TQZ_F_SYS051::Uloz);
    connect(Act_Zpet, &QAction::triggered, this, &TQZ_F_SYS051::Zpet);

    auto *panelObdobi = new QGroupBox(QStringLiteral("Účetní období"), this);
    E_Obdobi = new TWqCurrencyEdit(panelObdobi);
    E_Obdobi->setCelaCisla(true);
    E_Obdobi->setMaxCharacters(DelkaObdobi);
    // An installation without a period keeps an empty field, not "0".
    E_Obdobi->setZeroEmpty(true);
    B_Obdobi = tlacitko(panelObdobi, Act_Obdobi->text(), Act_Obdobi);
    auto *obdobiLayout = new QHBoxLayout(panelObdobi);
    obdobiLayout->addWidget(E_Obdobi);
    obdobiLayout->addWidget(B_Obdobi);
    obdobiLayout->addStretch(1);

    auto *panelOstatni = new QGroupBox(QStringLiteral("Ostatní parametry"), this);
    MD_param = new QStandardItemModel(0, 2, this);
    MD_param->setHorizontalHeaderLabels({QStringLiteral("Parametr"), QStringLiteral("Hodnota")});
    G_Param = new TWqDBGrid(panelOstatni);
    G_Param->NastavSeznam(MD_param);
    G_Param->horizontalHeader()->setSectionsMovable(false);
    G_Param->horizontalHeader()->setStretchLastSection(true);
    G_Param->setColumnWidth(SloupecPopis, 320);
    connect(G_Param, &QAbstractItemView::doubleClicked, this, [this] { Oprava(); });
    // Moving through the grid shows the new row in the detail, except while naplnMrizku rebuilds
    // the rows.
    connect(G_Param->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_udalostiRadku)
            zobrazRadek();
    });

    GB_Detail = new QGroupBox(QStringLiteral("Detail parametru:"), panelOstatni);
    L_nazDetailu = new QLabel(GB_Detail);
    E_Hodnota = new TWqEdit(GB_Detail);
    // The filter catches F1 and a double click in the value, which open the code list.
    E_Hodnota->installEventFilter(this);
    E_Datum = jenProCteni(GB_Detail);
    E_Uziv = jenProCteni(GB_Detail);
    // Unlike the buttons made by tlacitko, this one may take the focus on a click. It lies inside
    // GB_Detail, so the focus stays within the detail and the edit is not dropped before it is
    // confirmed.
    B_Potvrzeni = new QPushButton(QStringLiteral("Potvrzení opravy"), GB_Detail);
    B_Potvrzeni->setAutoDefault(false);
    B_Potvrzeni->setToolTip(Act_Potvrzeni->toolTip());
    connect(B_Potvrzeni, &QPushButton::clicked, Act_Potvrzeni, &QAction::trigger);
    connect(Act_Potvrzeni, &QAction::changed, B_Potvrzeni,
            [this] { B_Potvrzeni->setEnabled(Act_Potvrzeni->isEnabled()); });
    auto *detail = new QGridLayout(GB_Detail);
    detail->addWidget(L_nazDetailu, 0, 0, 1, 4);
    detail->addWidget(E_Hodnota, 1, 0, 1, 4);
    detail->addWidget(new QLabel(QStringLiteral("Datum změny"), GB_Detail), 2, 0);
    detail->addWidget(E_Datum, 2, 1);
    detail->addWidget(new QLabel(QStringLiteral("Uživatel"), GB_Detail), 2, 2);
    detail->addWidget(E_Uziv, 2, 3);
    detail->addWidget(B_Potvrzeni, 3, 3);
    auto *ostatniLayout = new QVBoxLayout(panelOstatni);
    ostatniLayout->addWidget(G_Param, 1);
    ostatniLayout->addWidget(GB_Detail);

    B_Uloz = tlacitko(this, Act_Uloz->text(), Act_Uloz);
    B_Zpet = tlacitko(this, Act_Zpet->text(), Act_Zpet);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Uloz);
    tlacitka->addWidget(B_Zpet);
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panelObdobi);
    layout->addWidget(panelOstatni, 1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(720, 620);

    // The signal covers the whole application, so zmenaFokusu has to sort out the moves that
    // concern this window.
    connect(qApp, &QApplication::focusChanged, this, &TQZ_F_SYS051::zmenaFokusu);
    // The registered function holds a pointer to this window, so the destructor must cancel it.
    VstupyFrame::ZapisNastaveni::SYS051.registruj([this] { ZapisNastaveni(); });
    try {
        NactiNastaveniFormulare(*this, KodNastaveni);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    NastavOvladani();
}

TQZ_F_SYS051::~TQZ_F_SYS051()
{
    VstupyFrame::ZapisNastaveni::SYS051.zrus();
}

void TQZ_F_SYS051::ZaklparamSpustit()
{
    if (!KontrolaPravaProhlizeni(QStringLiteral("SYS05")))
        return;
    // The window does not open when the parameters could not be loaded; Zobrazeni has already
    // shown the error.
    if (Zobrazeni())
        exec();
}

bool TQZ_F_SYS051::NastaveniFirmySpust(const QString &kod)
{
    if (!Zobrazeni())
        return false;
    // A code that is not among the rows leaves the first row current, as Zobrazeni set it.
    const auto radek = std::find_if(m_radky.begin(), m_radky.end(),
                                    [&kod](const RadekParametru &r) { return r.kod == kod; });
    if (radek != m_radky.end()) {
        nastavRadek(static_cast<int>(radek - m_radky.begin()));
        // Called directly because the grid sends no signal when the wanted row is already the
        // current one.
        zobrazRadek();
    }
    // Opens the value for editing at once. Without the right to change parameters this does
    // nothing and the window only shows them.
    Oprava();
    // The flag is read in done, which runs inside exec, so it must be lowered before and raised
    // again after. The caller then decides about ending the program.
    m_ukoncitPoUlozeni = false;
    const bool ulozeno = exec() == QDialog::Accepted;
    m_ukoncitPoUlozeni = true;
    return ulozeno;
}

void TQZ_F_SYS051::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, KodNastaveni);
}

bool TQZ_F_SYS051::Zobrazeni()
{
    // The window outlives a single use, so rights, mode and flags are set afresh on each showing.
    m_pravaParametru = PravaProgramu(QStringLiteral("SYS05"));
    m_pravaObdobi = PravaProgramu(QStringLiteral("SYS05-OBDOBI"));
    m_rezim = Rezim::Prohlizeni;
    m_zmeneno = false;
    m_ulozeno = false;
    StatusBar->SkryjChybu();
    // Loaded into a local variable first, so a failed read does not leave the rows half replaced.
    ParametryOkna parametry;
    try {
        parametry = NactiParametry();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return false;
    }
    // Stays as loaded while the user types; Potvrzeni and Uloz compare the typed period with it.
    m_obdobi = parametry.obdobi;
    m_radky = std::move(parametry.radky);
    E_Obdobi->setText(m_obdobi.hodnota);
    // An empty rejstrik_nov means that no new text has been confirmed since the loading.
    rejstrik_puv.clear();
    rejstrik_nov.clear();
    for (const RadekParametru &radek : m_radky)
        if (radek.kod == QLatin1String("REJSTRIK"))
            rejstrik_puv = radek.hodnota;
    naplnMrizku();
    G_Param->setFocus();
    return true;
}

void TQZ_F_SYS051::naplnMrizku()
{
    // Removing and adding rows can move the current row while the grid and m_radky do not match,
    // so the row signal is ignored until the rows are complete.
    m_udalostiRadku = false;
    MD_param->removeRows(0, MD_param->rowCount());
    for (const RadekParametru &radek : m_radky) {
        auto *popis = new QStandardItem(radek.popis);
        auto *hodnota = new QStandardItem(radek.hodnota);
        MD_param->appendRow({popis, hodnota});
    }
    m_udalostiRadku = true;
    // With no rows this index is invalid, the grid has no current row and aktualniRadek gives -1.
    nastavRadek(0);
    zobrazRadek();
}

int TQZ_F_SYS051::aktualniRadek() const
{
    return G_Param->currentIndex().row();
}

void TQZ_F_SYS051::nastavRadek(int radek)
{
    G_Param->setCurrentIndex(MD_param->index(radek, SloupecPopis));
}

bool TQZ_F_SYS051::smiOpravovat() const
{
    return pravoOpravy(m_pravaParametru);
}

bool TQZ_F_SYS051::smiMenitObdobi() const
{
    // Either right is enough: the general one for parameters or the separate one for the period.
    return pravoOpravy(m_pravaParametru) || pravoOpravy(m_pravaObdobi);
}

void TQZ_F_SYS051::zobrazRadek()
{
    const int radek = aktualniRadek();
    if (radek >= 0 && radek < static_cast<int>(m_radky.size())) {
        const RadekParametru &parametr = m_radky[static_cast<size_t>(radek)];
        const ParametrKatalogu *zKatalogu = ParametrZKatalogu(parametr.kod);
        // The length must be set before the text, or the limit of the previous row could cut the
        // new value. A parameter missing from the catalogue has no limit.
        E_Hodnota->setMaxLength(zKatalogu ? zKatalogu->delka : BezOmezeniDelky);
        E_Hodnota->setText(parametr.hodnota);
        E_Datum->setText(parametr.datum);
        E_Uziv->setText(parametr.uziv);
        L_nazDetailu->setText(parametr.popis);
    }
    // Runs even when there is no current row, because the callers rely on it to apply the mode.
    NastavOvladani();
}

void TQZ_F_SYS051::NastavOvladani()
{
    // Everything is locked first and then opened as the mode and the rights allow, so no state is
    // left over from the mode before.
    setWindowTitle(m_rezim == Rezim::Oprava ? Titulek + QStringLiteral("- oprava") : Titulek);
    E_Obdobi->setCteni(true);
    E_Hodnota->setCteni(true);
    G_Param->NastavEnabled(m_rezim != Rezim::Obdobi);
    for (QAction *a : {Act_Obdobi, Act_Oprava, Act_Potvrzeni, Act_Uloz})
        a->setEnabled(false);
    Act_Uloz->setEnabled(m_zmeneno);
    // Outside the period change the field cannot take the focus at all.
    E_Obdobi->setFocusPolicy(m_rezim == Rezim::Obdobi ? Qt::StrongFocus : Qt::NoFocus);
    if (m_rezim == Rezim::Obdobi) {
        E_Obdobi->setCteni(false);
        Act_Obdobi->setEnabled(true);
        Act_Uloz->setEnabled(true);
    } else {
        Act_Oprava->setEnabled(smiOpravovat());
        Act_Obdobi->setEnabled(smiMenitObdobi());
    }
    // This block comes last because it overrides the saving allowed above. With one value already
    // confirmed, m_zmeneno would enable Uloz, but an open edit keeps it off until it is confirmed
    // or dropped.
    if (m_rezim == Rezim::Oprava && Act_Oprava->isEnabled()) {
        E_Hodnota->setCteni(false);
        E_Hodnota->setFocus();
        Act_Potvrzeni->setEnabled(true);
        Act_Uloz->setEnabled(false);
    }
}

void TQZ_F_SYS051::Oprava()
{
    // A double click in the grid and a move of the focus call this method directly, past the
    // disabled action, so its state is checked here too.
    if (!Act_Oprava->isEnabled() || m_rezim != Rezim::Prohlizeni)
        return;
    m_rezim = Rezim::Oprava;
    NastavOvladani();
}

void TQZ_F_SYS051::zrusOpravu()
{
    m_rezim = Rezim::Prohlizeni;
    // The value typed and not confirmed is dropped.
    zobrazRadek();
}

void TQZ_F_SYS051::zmenaFokusu(QWidget *predtim, QWidget *ted)
{
    // The window exists even when it is hidden, and focus moves elsewhere in the program must not
    // change its mode.
    if (!isVisible())
        return;
    const bool bylVDetailu = predtim && GB_Detail->isAncestorOf(predtim);
    const bool jeVDetailu = ted && GB_Detail->isAncestorOf(ted);
    // Entering the detail by a click or Tab starts the edit without the button. Leaving it for
    // another control of this window drops the edit; a move to a message box, a code list or
    // another program does not, since the focus then goes to another window or to none.
    if (jeVDetailu && !bylVDetailu && m_rezim == Rezim::Prohlizeni) {
        Oprava();
    } else if (bylVDetailu && !jeVDetailu && ted && ted->window() == this && m_rezim == Rezim::Oprava) {
        zrusOpravu();
    }
}

void TQZ_F_SYS051::Potvrzeni()
{
    if (m_rezim != Rezim::Oprava)
        return;
    StatusBar->SkryjChybu();
    // The period is checked before the value, and an error in it stops the confirmation, with the
    // typed value left in place.
    const QString chybaObdobi = KontrolaObdobi(m_obdobi.hodnota, E_Obdobi->text().trimmed());
    if (!chybaObdobi.isEmpty()) {
        StatusBar->ZobrazChybu(chybaObdobi);
        E_Hodnota->setFocus();
        return;
    }
    const int index = aktualniRadek();
    if (index < 0)
        return;
    RadekParametru &radek = m_radky[static_cast<size_t>(index)];
    PotvrzeniParametru potvrzeni;
    try {
        // The result carries either an error or the value to store, which is used instead of the
        // raw text. In both failing cases the edit stays open.
        potvrzeni = PotvrzeniHodnoty(radek.kod, E_Hodnota->text());
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        E_Hodnota->setFocus();
        return;
    }
    if (!potvrzeni) {
        StatusBar->ZobrazChybu(potvrzeni.chyba);
        E_Hodnota->setFocus();
        return;
    }
    // Remembered separately because Uloz offers to carry this text over to the stored invoices.
    if (radek.kod == QLatin1String("REJSTRIK"))
        rejstrik_nov = potvrzeni.hodnota;
    radek.hodnota = potvrzeni.hodnota;
    // User and time are filled in now so that the detail shows them before saving; potvrzeno marks
    // the row as confirmed for the check and the saving.
    radek.uziv = Relace().AktualniUzivatel;
    radek.datum = DatumCasText();
    radek.potvrzeno = true;
    MD_param->item(index, SloupecHodnota)->setText(radek.hodnota);
    m_zmeneno = true;
    // The mode changes before the focus moves to the grid; otherwise zmenaFokusu would take
    // leaving the detail for a dropped edit.
    m_rezim = Rezim::Prohlizeni;
    zobrazRadek();
    G_Param->setFocus();
}

void TQZ_F_SYS051::ZmenaObdobi()
{
    if (!smiMenitObdobi())
        return;
    // An unconfirmed value is dropped, as the two kinds of change cannot be open together.
    if (m_rezim == Rezim::Oprava)
        zrusOpravu();
    // The field is opened before the question, so the user sees what is about to change; a refusal
    // locks it again.
    m_rezim = Rezim::Obdobi;
    NastavOvladani();
    E_Obdobi->setFocus();
    const ZpravaOkna varovani{
        QStringLiteral("Důležité upozornění:"),
        QStringLiteral(
            "Chystáte se změnit období. Přesvědčili jste se, že v síti není přihlášen jiný uživatel ?"),
        QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    if (ukazZpravu(varovani) != QMessageBox::Ok) {
        m_rezim = Rezim::Prohlizeni;
        NastavOvladani();
        B_Zpet->setFocus();
        return;
    }
    // Agreeing counts as a change in itself, so leaving the window asks first even when no new
    // period was typed.
    m_zmeneno = true;
    NastavOvladani();
    E_Obdobi->setFocus();
}

void TQZ_F_SYS051::Uloz()
{
    if (!Act_Uloz->isEnabled())
        return;
    StatusBar->SkryjChybu();
    const QString obdobi = E_Obdobi->text().trimmed();
    // Compared with the loaded period: 202401 loaded and 202402 typed is a change, while spaces
    // around the same number are not.
    const bool zmenaObdobi = obdobi != m_obdobi.hodnota;
    if (zmenaObdobi)
        m_zmeneno = true;
    // The check has three outcomes: an error, nothing to save, or leave to save. An error with a
    // row number of 0 or more belongs to that parameter and moves the grid there; a negative
    // number sends the user to the period.
    const KontrolaUlozeni kontrola =
        ZkontrolujUlozeni(m_obdobi.hodnota, obdobi, m_zmeneno, m_rezim == Rezim::Obdobi, m_radky);
    if (!kontrola.chyba.isEmpty()) {
        StatusBar->ZobrazChybu(kontrola.chyba);
        if (kontrola.radek >= 0) {
            nastavRadek(kontrola.radek);
            G_Param->setFocus();
        } else {
            E_Obdobi->setFocus();
        }
        return;
    }
    if (!kontrola.ulozit)
        return;
    // A copy, so that a failed save leaves m_obdobi as loaded and the next try still recognises
    // the change of period.
    RadekParametru noveObdobi = m_obdobi;
    noveObdobi.hodnota = obdobi;
    try {
        UlozParametry(noveObdobi, zmenaObdobi, m_radky);
    } catch (const VelorError &chyba) {
        // Nothing was written; the values typed stay for another try.
        ukazChybu(QStringLiteral("ERR4603"), chyba);
        return;
    }
    // Reached only after the parameters are written. A text confirmed but equal to the loaded one
    // needs no work on the invoices.
    if (!rejstrik_nov.isEmpty() && rejstrik_nov != rejstrik_puv) {
        // The parameters are saved whatever happens to the invoices.
        try {
            const ZpravaOkna otazka{
                QStringLiteral("Změna rejstříku"),
                QStringLiteral("Byl změněn text zápisu do rejstříku. Má se upravit v uložených fakturách ?"),
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
            // The comparison with the invoices comes first, so the question does not appear when
            // they already hold the new text. The default answer is No.
            if (RejstrikFakturSeLisi(rejstrik_nov) && ukazZpravu(otazka) == QMessageBox::Yes) {
                const CekaciKurzor kurzor;
                ZmenRejstrikFaktur(rejstrik_nov);
            }
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
    }
    // Both flags must be set before accept, which calls done: m_ulozeno tells it that something
    // was saved.
    m_ulozeno = true;
    m_zmeneno = false;
    accept();
}

void TQZ_F_SYS051::Zpet()
{
    // During an edit this goes back to browsing only; the next call closes the window.
    if (m_rezim == Rezim::Oprava) {
        zrusOpravu();
        G_Param->setFocus();
        return;
    }
    reject();
}

void TQZ_F_SYS051::reject()
{
    // The close button of the window also ends up here, so no way of giving up loses confirmed
    // changes without the question.
    if (m_zmeneno && StandardniZprava(QStringLiteral("Zmena")) != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void TQZ_F_SYS051::done(int vysledek)
{
    // The window is closed first, and only then does the ending of the program begin.
    QDialog::done(vysledek);
    if (!m_ulozeno)
        return;
    // Cleared because the same window is shown again later, and a mere viewing must not end the
    // program.
    m_ulozeno = false;
    if (m_ukoncitPoUlozeni)
        UkonceniPoZmene(ZpravaUkonceni);
}

void TQZ_F_SYS051::keyPressEvent(QKeyEvent *event)
{
    // Esc goes back one step (out of the edit first), never straight out.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Zpet();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TQZ_F_SYS051::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == E_Hodnota) {
        // F1 acts on its release and is then consumed. A double click is passed on after the
        // lookup, so the field still handles it in its own way.
        const bool f1 =
            event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1;
        if (f1 || event->type() == QEvent::MouseButtonDblClick) {
            vyberZCiselniku();
            if (f1)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TQZ_F_SYS051::vyberZCiselniku()
{
    const int index = aktualniRadek();
    if (index < 0)
        return;
    const int ciselnik = ciselnikParametru(m_radky[static_cast<size_t>(index)].kod);
    const auto &vyber = VstupyFrame::Vybery::Ciselnik.funkce();
    // A free value has no code list, and the lookup may not be registered; in either case nothing
    // opens.
    if (ciselnik == 0 || !vyber)
        return;
    const QString kod = vyber(ciselnik, E_Hodnota->text());
    // The list can be opened for viewing while the field is read-only, but the choice is then
    // ignored. An empty code leaves the value alone. The chosen code still has to be confirmed
    // like a typed one.
    if (!kod.isEmpty() && !E_Hodnota->Cteni())
        E_Hodnota->setText(kod);
}

void VytvorSYS051()
{
    UschovaneOkno<TQZ_F_SYS051>::vytvor();
}
