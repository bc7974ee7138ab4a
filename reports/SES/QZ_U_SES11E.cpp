/*
 * Gathers the criteria of goods receipts and issues and passes them to receiptsAndIssues. The
 * period drives the four dates, which are set in the constructor and again whenever the period
 * field is left. The kind of movement decides which pair of dates is open for editing, and
 * kontroly checks just that pair. The item code and its name are tied together by m_vyrobek, which
 * also supplies the error for an unsuitable code.
 */
#include "reports/SES/QZ_U_SES11E.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/SES/StockItemField.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

TQZ_F_SES11E::TQZ_F_SES11E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Příjemky - výdejky"), parent, std::move(spolupracovnici))
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    EditOBDOBI->setText(Relace().AktualniObdobi);
    // Lets eventFilter notice when the period field is left and the dates have to be recomputed.
    EditOBDOBI->installEventFilter(this);
    EditCVYR = TWqEdit::Textove(this, 13, true);
    EditCVYR_N = nameField(this, 100);
    m_vyrobek = new StockItemField(EditCVYR, EditCVYR_N, this);
    auto *vyrobek = new QHBoxLayout;
    vyrobek->addWidget(EditCVYR);
    vyrobek->addWidget(EditCVYR_N, 1);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    Kriteria->addRow(QStringLiteral("Výrobek:"), vyrobek);

    RBPrijem = new QRadioButton(QStringLiteral("Příjem"));
    RBVydej = new QRadioButton(QStringLiteral("Výdej"));
    RBVsechny = new QRadioButton(QStringLiteral("Všechny"));
    EditDOKLADOD = new TWqDateEdit(this);
    EditDOKLADDO = new TWqDateEdit(this);
    EditDODLISTOD = new TWqDateEdit(this);
    EditDODLISTDO = new TWqDateEdit(this);
    for (TWqDateEdit *od : {EditDOKLADOD, EditDODLISTOD})
        od->setToolTip(QStringLiteral("Datum od pro výběr smluv"));
    for (TWqDateEdit *doDne : {EditDOKLADDO, EditDODLISTDO})
        doDne->setToolTip(QStringLiteral("Datum do pro výběr smluv"));
    auto *datumy = new QFormLayout;
    const auto rozmezi = [this](TWqDateEdit *od, TWqDateEdit *doDne) {
        auto *radek = new QHBoxLayout;
        radek->addWidget(od);
        radek->addWidget(new QLabel(QStringLiteral("do:"), this));
        radek->addWidget(doDne);
        return radek;
    };
    datumy->addRow(QStringLiteral("Doklad od:"), rozmezi(EditDOKLADOD, EditDOKLADDO));
    datumy->addRow(QStringLiteral("Dod.list od:"), rozmezi(EditDODLISTOD, EditDODLISTDO));
    auto *typ = new QHBoxLayout;
    typ->addWidget(choiceGroup(this, QStringLiteral("Typ pohybu"), {RBPrijem, RBVydej, RBVsechny}));
    typ->addLayout(datumy, 1);
    Kriteria->addRow(typ);
    RBVsechny->setChecked(true);
    // Changing the choice toggles two buttons, so nastavDatumy runs twice. That does no harm,
    // because it reads only which button is checked now, and the last call settles the state.
    for (QRadioButton *rb : {RBPrijem, RBVydej, RBVsechny})
        connect(rb, &QRadioButton::toggled, this, &TQZ_F_SES11E::nastavDatumy);
    // Setting the text of the period and checking "Všechny" happened above without reaching these
    // two methods, so the first dates and the first locking need direct calls.
    vychoziDatumy();
    nastavDatumy();
    // The kind of movement, then its dates.
    const QList<QWidget *> poradi{RBPrijem,     RBVydej,       RBVsechny,     EditDOKLADOD,
                                  EditDOKLADDO, EditDODLISTOD, EditDODLISTDO, ComboVystup};
    // Links neighbours from front to back, seven links for the eight widgets. setTabOrder places
    // the second widget right after the first, so the links have to be made in this order for the
    // chain to hold.
    for (qsizetype i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi.at(i - 1), poradi.at(i));

    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4660");
}

void TQZ_F_SES11E::Sestava011Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

// Both pairs get the same range: 202403 gives 1 March 2024 to 31 December 2024. Dates changed by
// hand are overwritten each time the period field is left, even when the period itself stayed the
// same.
void TQZ_F_SES11E::vychoziDatumy()
{
    // Starts as two invalid dates and is assigned only when the computation succeeds, so after an
    // exception all four fields are emptied and keep nothing of the previous period.
    std::pair<QDate, QDate> datumy;
    try {
        datumy = receiptsAndIssuesDates(EditOBDOBI->text().trimmed());
    } catch (const VelorError &) {
        // A text that is no period leaves the dates empty; the run refuses it.
    }
    EditDOKLADOD->setDate(datumy.first);
    EditDODLISTOD->setDate(datumy.first);
    EditDOKLADDO->setDate(datumy.second);
    EditDODLISTDO->setDate(datumy.second);
}

// With "Všechny" chosen neither condition holds and all four dates are locked. Locking does not
// clear them, so they keep their values for a later change of kind.
void TQZ_F_SES11E::nastavDatumy()
{
    PovolUpravy(*EditDOKLADOD, RBPrijem->isChecked());
    PovolUpravy(*EditDOKLADDO, RBPrijem->isChecked());
    PovolUpravy(*EditDODLISTOD, RBVydej->isChecked());
    PovolUpravy(*EditDODLISTDO, RBVydej->isChecked());
}

bool TQZ_F_SES11E::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The event is only observed and still passed on, since the field has to process its own loss
    // of focus.
    if (objekt == EditOBDOBI && udalost->type() == QEvent::FocusOut && OpoustiPole(*udalost))
        vychoziDatumy();
    return ReportWindow::eventFilter(objekt, udalost);
}

void TQZ_F_SES11E::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); }).field(EditCVYR, [this] {
        return m_vyrobek->error();
    });
    // Only the pair that can be edited is checked; with "Všechny" no date is, as the user could
    // not correct it.
    if (RBPrijem->isChecked())
        kontrola.date(EditDOKLADOD).date(EditDOKLADDO).dateRange(EditDOKLADOD, EditDOKLADDO);
    else if (RBVydej->isChecked())
        kontrola.date(EditDODLISTOD).date(EditDODLISTDO).dateRange(EditDODLISTOD, EditDODLISTDO);
}

ReceiptsAndIssuesCriteria TQZ_F_SES11E::kriteria() const
{
    ReceiptsAndIssuesCriteria k;
    k.obdobi = EditOBDOBI->text().trimmed();
    k.cvyr = EditCVYR->text().trimmed();
    k.typ = RBPrijem->isChecked()  ? StockMovementKind::Prijem
            : RBVydej->isChecked() ? StockMovementKind::Vydej
                                   : StockMovementKind::Vsechny;
    // All four dates are handed over whatever the kind, the locked ones included; k.typ goes with
    // them and tells which kind was chosen.
    k.dokladOd = EditDOKLADOD->date();
    k.dokladDo = EditDOKLADDO->date();
    k.dodlistOd = EditDODLISTOD->date();
    k.dodlistDo = EditDODLISTDO->date();
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES11E::sestava()
{
    return receiptsAndIssues(TQZ_F_DATA::instance().Connection(), kriteria());
}
