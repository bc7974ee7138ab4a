/*
 * Gathers the criteria of the order breakdown and passes them to orderBreakdown. Partner and order
 * belong to Vyber, which brings its own checks into kontroly and gives its values to kriteria; the
 * remaining fields are handled here. The box for items not billed governs the two radio groups,
 * and since kriteria simply reads the buttons, the handler of the box must keep them in the state
 * the report should get.
 */
#include "reports/SES/QZ_U_SES07E.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/SES/PartnerOrderFields.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

TQZ_F_SES07E::TQZ_F_SES07E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Rozpis zakázky"), parent, std::move(spolupracovnici))
{
    // Set up for a single order, so kriteria takes zakazkaOd alone and has no upper bound to read.
    Vyber = new PartnerOrderFields(this, Kriteria, PartnerOrderFields::Partner::Ano,
                                   PartnerOrderFields::Zakazky::Jedna);
    EditCVYR = TWqEdit::Textove(this, 13, true);
    Kriteria->addRow(QStringLiteral("Položky - filtr:"), EditCVYR);
    EditOBDOBI = wholeNumberEdit(this, 6);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    RBPravidelna = new QRadioButton(QStringLiteral("pravidelná"));
    RBNepravidelna = new QRadioButton(QStringLiteral("nepravidelná"));
    RBFrekvence = new QRadioButton(QStringLiteral("všechno"));
    GroupBoxFrekvence = choiceGroup(this, QStringLiteral("Frekvence účtování"), {RBPravidelna, RBNepravidelna, RBFrekvence});
    RBPozadovano = new QRadioButton(QStringLiteral("požadováno"));
    RBSkutecnost = new QRadioButton(QStringLiteral("skutečnost"));
    RBPuvod = new QRadioButton(QStringLiteral("všechno"));
    GroupBoxPuvod = choiceGroup(this, QStringLiteral("Původ záznamu"), {RBPozadovano, RBSkutecnost, RBPuvod});
    auto *skupiny = new QHBoxLayout;
    skupiny->addWidget(GroupBoxFrekvence);
    skupiny->addWidget(GroupBoxPuvod);
    Kriteria->addRow(skupiny);
    CBNefakturovane = new QCheckBox(QStringLiteral("pouze nefakturované"), this);
    Kriteria->addRow(CBNefakturovane);
    // The box starts unticked and nothing in the constructor ticks it, so the handler first runs
    // on a change by the user and the defaults below have to be set separately.
    connect(CBNefakturovane, &QCheckBox::toggled, this, &TQZ_F_SES07E::CBNefakturovaneClick);
    RBFrekvence->setChecked(true);
    RBPuvod->setChecked(true);
    EditOBDOBI->setText(Relace().AktualniObdobi.trimmed());
    // An empty selection still shows the report, with no lines.
    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4646");
}

void TQZ_F_SES07E::Sestava007Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

// Ticking moves both groups to "všechno" before locking them, so a narrower choice cannot linger
// unseen in a disabled group. Unticking only unlocks them: after "pravidelná", a tick and an
// untick, the choice is "všechno" and not "pravidelná".
void TQZ_F_SES07E::CBNefakturovaneClick()
{
    const bool nefakturovane = CBNefakturovane->isChecked();
    if (nefakturovane) {
        RBFrekvence->setChecked(true);
        RBPuvod->setChecked(true);
    }
    // Disabling a group box disables the buttons inside it as well.
    GroupBoxFrekvence->setEnabled(!nefakturovane);
    GroupBoxPuvod->setEnabled(!nefakturovane);
}

void TQZ_F_SES07E::kontroly(CriteriaCheck &kontrola)
{
    Vyber->kontroly(kontrola);
    // The period is optional: an empty field or a zero such as 000000 is not passed to
    // periodError, which matches kriteria, where both leave the period unset.
    kontrola.field(EditOBDOBI, [this] {
        const QString obdobi = EditOBDOBI->text().trimmed();
        return obdobi.isEmpty() || obdobi.toLongLong() == 0 ? QString() : periodError(obdobi);
    });
}

OrderBreakdownCriteria TQZ_F_SES07E::kriteria() const
{
    OrderBreakdownCriteria k;
    k.ico = Vyber->ico();
    k.zakazka = Vyber->zakazkaOd();
    k.polozky = EditCVYR->text().trimmed();
    // 202403 is stored as the number 202403; a zero result leaves k.obdobi at its initial state,
    // so the report can tell that no period was given.
    if (const qint64 obdobi = EditOBDOBI->text().trimmed().toLongLong(); obdobi != 0)
        k.obdobi = obdobi;
    // With neither of the first two buttons checked the result is everything; the origin below
    // follows the same pattern.
    k.frekvence = RBPravidelna->isChecked()     ? OrderBreakdownFrequency::Pravidelna
                  : RBNepravidelna->isChecked() ? OrderBreakdownFrequency::Nepravidelna
                                                : OrderBreakdownFrequency::Vse;
    k.puvod = RBPozadovano->isChecked()   ? OrderBreakdownOrigin::Pozadovano
              : RBSkutecnost->isChecked() ? OrderBreakdownOrigin::Skutecnost
                                          : OrderBreakdownOrigin::Vse;
    k.nefakturovane = CBNefakturovane->isChecked();
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES07E::sestava()
{
    // Today's date is asked for anew on each run, through the replaceable dnes.
    return orderBreakdown(TQZ_F_DATA::instance().Connection(), kriteria(), dnes());
}
