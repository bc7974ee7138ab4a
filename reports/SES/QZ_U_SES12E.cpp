/*
 * Gathers the criteria of the stock state and movements and passes them to stockStateMovements.
 * The warehouse can be typed, taken from codebook 1 with F1, or picked with the button, and each
 * showing of the window presets it from the database. It is the one criterion tested outside
 * kontroly: sestava itself stops when it is empty.
 */
#include "reports/SES/QZ_U_SES12E.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/SES/StockItemField.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/pattern/ReportCentres.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>

// The warehouse picker is held in vyberSkladu as a callable, and the button goes through it
// instead of calling VyberSkladu directly.
TQZ_F_SES12E::TQZ_F_SES12E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Stav a pohyb materiálu"), parent, std::move(spolupracovnici)),
      vyberSkladu([](int vychozi) { return VyberSkladu(vychozi, false); })
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    EditOBDOBI->setText(Relace().AktualniObdobi);
    EditCVYR = TWqEdit::Textove(this, 13, true);
    EditCVYR_N = nameField(this, 100);
    m_vyrobek = new StockItemField(EditCVYR, EditCVYR_N, this);
    E_Stredisko = TWqEdit::Textove(this, 8);
    E_Stredisko->installEventFilter(this);
    ButtonStredisko = new QToolButton(this);
    ButtonStredisko->setText(QStringLiteral("..."));
    // The button never takes the focus, so a click on it does not count as leaving the field being
    // edited.
    ButtonStredisko->setFocusPolicy(Qt::NoFocus);
    // Does nothing while Cteni() holds for the field. The picker is offered the session's centre
    // as its starting point, not the code already typed.
    connect(ButtonStredisko, &QToolButton::clicked, this, [this] {
        if (!E_Stredisko->Cteni())
            takePickedCentre(*E_Stredisko, vyberSkladu(Relace().AktualniStredisko));
    });

    auto *vyrobek = new QHBoxLayout;
    vyrobek->addWidget(EditCVYR);
    vyrobek->addWidget(EditCVYR_N, 1);
    auto *sklad = new QHBoxLayout;
    sklad->addWidget(E_Stredisko);
    sklad->addWidget(ButtonStredisko);
    sklad->addStretch();
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    Kriteria->addRow(QStringLiteral("Výrobek:"), vyrobek);
    Kriteria->addRow(QStringLiteral("Sklad"), sklad);

    RBPrijem = new QRadioButton(QStringLiteral("Příjem"));
    RBVydej = new QRadioButton(QStringLiteral("Výdej"));
    RBVsechny = new QRadioButton(QStringLiteral("Všechny"));
    Kriteria->addRow(choiceGroup(this, QStringLiteral("Typ pohybu"), {RBPrijem, RBVydej, RBVsechny}));
    RBVsechny->setChecked(true);

    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4661");
}

void TQZ_F_SES12E::Sestava012Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    // Done on every showing and not in the constructor, so the preset follows the present stock.
    // It also replaces a warehouse left from the previous showing.
    prednastavSklad();
    exec();
}

void TQZ_F_SES12E::prednastavSklad()
{
    // Only preset: the field stays open for another warehouse.
    const QStringList sklady = centresWithStock(TQZ_F_DATA::instance().Connection(), ReportStock::Goods);
    // Exactly one warehouse with goods is filled in. With none, or with two or more, the field is
    // emptied and the user has to choose before a run gives anything.
    E_Stredisko->setText(sklady.size() == 1 ? sklady.first() : QString());
}

bool TQZ_F_SES12E::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Reacts to the release of F1 and consumes it; all other events go on to the base filter.
    if (objekt == E_Stredisko && udalost->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        takeLookupResult(*E_Stredisko, VyberKodZCiselniku(1, E_Stredisko->text()));
        return true;
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

// The warehouse has no check here, so a missing one gives no error of a field.
void TQZ_F_SES12E::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); }).field(EditCVYR, [this] {
        return m_vyrobek->error();
    });
}

StockStateCriteria TQZ_F_SES12E::kriteria() const
{
    StockStateCriteria k;
    k.obdobi = EditOBDOBI->text().trimmed();
    // The session's period goes along with the chosen one, so the report can compare the two. It
    // is read at the run, not when the window was made.
    k.aktualniObdobi = Relace().AktualniObdobi;
    k.sklad = E_Stredisko->text().trimmed();
    k.cvyr = EditCVYR->text().trimmed();
    // Everything is the fallback when neither receipts nor issues are checked.
    k.typ = RBPrijem->isChecked()  ? StockMovementKind::Prijem
            : RBVydej->isChecked() ? StockMovementKind::Vydej
                                   : StockMovementKind::Vsechny;
    return k;
}

// The warehouse is tested before the database is used, and spaces alone count as empty.
std::optional<VystupSestavy> TQZ_F_SES12E::sestava()
{
    // An empty warehouse field makes the run do nothing.
    if (E_Stredisko->text().trimmed().isEmpty())
        return std::nullopt;
    return stockStateMovements(TQZ_F_DATA::instance().Connection(), kriteria());
}
