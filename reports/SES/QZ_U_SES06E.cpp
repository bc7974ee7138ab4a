/*
 * Gathers the criteria of the invoice balance, checks them and passes them to invoiceBalance. The
 * constructor lays out the fields and fills the period and dates from the session. A run goes
 * through kontroly and then sestava, which reads the widgets afresh by way of kriteria, so nothing
 * typed is kept anywhere but in the widgets. The movement code also has a name beside it,
 * refreshed by F1 and on leaving the field; the check of a run looks the code up again and does
 * not rely on that name.
 */
#include "reports/SES/QZ_U_SES06E.h"

#include "reports/SES/CriteriaFields.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/pickers/QZ_U_SYS07.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>


TQZ_F_SES06E::TQZ_F_SES06E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Saldo faktur"), parent, std::move(spolupracovnici))
{
    EditROK = wholeNumberEdit(this, 4);
    EditMESIC = wholeNumberEdit(this, 6);
    EditDATZAC = new TWqDateEdit(this);
    EditDATKON = new TWqDateEdit(this);
    EditPOHYB = wholeNumberEdit(this, 2);
    // Tab passes over the movement code; it takes the focus only from a click.
    EditPOHYB->setFocusPolicy(Qt::ClickFocus);
    // Sends the field's events through eventFilter; without it neither F1 nor the refresh of the
    // name on leaving would work.
    EditPOHYB->installEventFilter(this);
    EditPOHYB_N = nameField(this, 50);

    auto *obdobi = new QHBoxLayout;
    obdobi->addWidget(EditROK);
    obdobi->addWidget(EditMESIC);
    obdobi->addStretch();
    auto *datumy = new QHBoxLayout;
    datumy->addWidget(EditDATZAC);
    datumy->addWidget(new QLabel(QStringLiteral("do:"), this));
    datumy->addWidget(EditDATKON);
    datumy->addStretch();
    auto *pohyb = new QHBoxLayout;
    pohyb->addWidget(EditPOHYB);
    pohyb->addWidget(EditPOHYB_N, 1);
    Kriteria->addRow(QStringLiteral("Období:"), obdobi);
    Kriteria->addRow(QStringLiteral("Datum  od:"), datumy);
    Kriteria->addRow(QStringLiteral("Pohyb:"), pohyb);

    RBNaroky = new QRadioButton(QStringLiteral("nároky"));
    RBPohledavky = new QRadioButton(QStringLiteral("pohledávky"));
    RBVse = new QRadioButton(QStringLiteral("vše"));
    RB_Vse = new QRadioButton(QStringLiteral("Všechny"));
    RB_vyroba = new QRadioButton(QStringLiteral("Vlastní výroba"));
    RB_zakazky = new QRadioButton(QStringLiteral("Zakázky"));
    RB_Pilarina = new QRadioButton(QStringLiteral("Řezivo"));
    auto *skupiny = new QHBoxLayout;
    skupiny->addWidget(choiceGroup(this, QStringLiteral("Výběr"), {RBNaroky, RBPohledavky, RBVse}));
    skupiny->addWidget(
        choiceGroup(this, QStringLiteral("Druh faktury"), {RB_Vse, RB_vyroba, RB_zakazky, RB_Pilarina}));
    Kriteria->addRow(skupiny);
    // Both groups start on their widest choice, the same one kriteria falls back to when no other
    // button of the group is checked.
    RBVse->setChecked(true);
    RB_Vse->setChecked(true);

    // An empty selection still shows the report, with no lines.
    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4672");

    // The period is split only when six characters remain after cleaning: 202403 gives the year
    // 2024 and the month 03. With any other length the year, month and both dates stay as they
    // were created.
    const QString obdobiBehu = OcistiCislo(Relace().AktualniObdobi);
    if (obdobiBehu.size() == 6) {
        EditROK->setText(obdobiBehu.left(4));
        EditMESIC->setText(obdobiBehu.right(2));
        // Year and month are already filled in at this point, so they stay even when the period
        // turns out to be no month. Only the dates depend on VypoctiObdobi, whose text is read
        // back as day.month.year.
        try {
            EditDATZAC->setDate(QDate::fromString(VypoctiObdobi(QStringLiteral("prvniho"), obdobiBehu),
                                                  QStringLiteral("d.M.yyyy")));
            EditDATKON->setDate(QDate::fromString(VypoctiObdobi(QStringLiteral("posledniho"), obdobiBehu),
                                                  QStringLiteral("d.M.yyyy")));
        } catch (const VelorError &) {
            // A period of the run that is no month leaves the dates empty.
        }
    }
}

void TQZ_F_SES06E::Sestava006Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    // The window can be shown repeatedly, so an error left from an earlier run is hidden before it
    // opens.
    StatusBar->SkryjChybu();
    exec();
}

// An empty code and a code missing from codebook 9 both clear the name, so the name of an earlier
// code does not stay beside a changed one. The value is looked up only after the code is known to
// exist.
void TQZ_F_SES06E::obnovNazevPohybu()
{
    const QString kod = EditPOHYB->text().trimmed();
    EditPOHYB_N->setText(kod.isEmpty() || !ExistujeKodCiselniku(9, kod) ? QString()
                                                                         : HodnotaCiselniku(9, kod, QString(), true));
}

bool TQZ_F_SES06E::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Other watched objects go straight to the base window's filter.
    if (objekt == EditPOHYB) {
        if (udalost->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
            const QString kod = VyberZCiselniku(9, EditPOHYB->text());
            // An empty answer from the picker keeps the code already typed.
            if (!kod.isEmpty())
                EditPOHYB->setText(kod.trimmed());
            // Setting the text from code causes no loss of focus, so the name has to be refreshed
            // here explicitly.
            obnovNazevPohybu();
            // The release of F1 is used up here and reaches neither the field nor the base filter.
            return true;
        }
        // The loss of focus is only observed: the event still goes on below, because the field
        // needs it for its own handling. OpoustiPole decides whether it counts as leaving.
        if (udalost->type() == QEvent::FocusOut && OpoustiPole(*udalost))
            obnovNazevPohybu();
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

void TQZ_F_SES06E::kontroly(CriteriaCheck &kontrola)
{
    // Year and month are judged together, with the error attached to the year field. With an empty
    // month the pair is not judged at all, whatever the year holds.
    kontrola
        .field(EditROK,
               [this] {
                   return EditMESIC->text().trimmed().isEmpty()
                              ? QString()
                              : periodError(invoiceBalancePeriod(EditROK->text(), EditMESIC->text()));
               })
        .date(EditDATZAC)
        .date(EditDATKON)
        .dateRange(EditDATZAC, EditDATKON)
        .field(EditPOHYB, [this] {
            const QString kod = EditPOHYB->text().trimmed();
            // An empty code passes as no choice of movement; an empty text returned here means no
            // error.
            return kod.isEmpty() || ExistujeKodCiselniku(9, kod) ? QString()
                                                                 : QStringLiteral("Zadejte existující pohyb!");
        });
}

InvoiceBalanceCriteria TQZ_F_SES06E::kriteria() const
{
    InvoiceBalanceCriteria k;
    k.rok = EditROK->text().trimmed();
    k.mesic = EditMESIC->text().trimmed();
    k.datumOd = EditDATZAC->date();
    k.datumDo = EditDATKON->date();
    k.pohyb = EditPOHYB->text().trimmed();
    // The last branch of both chains needs no button of its own: whatever is neither claims nor
    // receivables counts as all, and the kind of invoice below works the same way.
    k.strana = RBNaroky->isChecked()       ? InvoiceBalanceSide::Naroky
               : RBPohledavky->isChecked() ? InvoiceBalanceSide::Pohledavky
                                           : InvoiceBalanceSide::Vse;
    k.druh = RB_zakazky->isChecked()    ? InvoiceKind::Zakazky
             : RB_vyroba->isChecked()   ? InvoiceKind::Vyroba
             : RB_Pilarina->isChecked() ? InvoiceKind::Pilarina
                                        : InvoiceKind::Vse;
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES06E::sestava()
{
    // dnes is called for each run, so a window left open past midnight compares with the new day.
    return invoiceBalance(TQZ_F_DATA::instance().Connection(), kriteria(), dnes());
}
