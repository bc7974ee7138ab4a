/*
 * Runs one statistics window in two modes, purchases by supplier or sales by customer, switched by
 * the public flag prodej. The constructor builds the fields and presets the session's period.
 * kontroly() checks the period and the dates, and sestava() lets a valid start date displace the
 * period before kriteria() reads the fields for the query. showEvent() sets the title for the
 * mode, and the event filter adds the partner picker to the IČO field.
 */
#include "reports/SES/QZ_U_SES42.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "reports/SES/CriteriaFields.h"
#include "warehouse/POH/RepricingRun.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

TQZ_F_SES42::TQZ_F_SES42(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Statistika nákupu podle dodavatelů"), parent, std::move(spolupracovnici))
{
    E_OBDOBI = wholeNumberEdit(this, 6);
    E_DatOd = new TWqDateEdit(this);
    E_DatDo = new TWqDateEdit(this);
    E_Ico = TWqEdit::Textove(this, 8);
    E_Ico->installEventFilter(this);
    E_Cvyr = TWqEdit::Textove(this, 13);

    auto *datumy = new QHBoxLayout;
    datumy->addWidget(E_DatOd);
    datumy->addWidget(new QLabel(QStringLiteral("do:"), this));
    datumy->addWidget(E_DatDo);
    datumy->addStretch();
    Kriteria->addRow(QStringLiteral("Období:"), E_OBDOBI);
    Kriteria->addRow(QStringLiteral("Datum od:"), datumy);
    Kriteria->addRow(QStringLiteral("IČ:"), E_Ico);
    Kriteria->addRow(QStringLiteral("Č.výrobku"), E_Cvyr);

    RB_Vse = new QRadioButton(QStringLiteral("Výrobky v rámci dod. listů"));
    RB_SumDodl = new QRadioButton(QStringLiteral("Součtované dodací listy"));
    RB_BezDodl = new QRadioButton(QStringLiteral("Výrobky bez ohledu na dod. listy"));
    Kriteria->addRow(choiceGroup(this, QString(), {RB_Vse, RB_SumDodl, RB_BezDodl}));
    // One layout is checked from the start, so kriteria() finds a choice even if the user touches
    // none of the buttons.
    RB_Vse->setChecked(true);
    E_OBDOBI->setFocus();

    // An empty result shows its own box from the rows step.
    bezDat = BezDat::BezVystupu;
    // A session period of "0" is shown as an empty field; any other text is taken over trimmed.
    const QString obdobi = Relace().AktualniObdobi.trimmed();
    E_OBDOBI->setText(obdobi == QLatin1String("0") ? QString() : obdobi);
}

void TQZ_F_SES42::Sestava42Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    exec();
}

void TQZ_F_SES42::showEvent(QShowEvent *udalost)
{
    // The title is chosen here and not in the constructor because prodej can be set only once the
    // object exists. The status bar error is cleared here too, so Sestava42Spust() needs no call
    // of its own.
    StatusBar->SkryjChybu();
    setWindowTitle(prodej ? QStringLiteral("Statistika prodeje podle odběratelů")
                          : QStringLiteral("Statistika nákupu podle dodavatelů"));
    ReportWindow::showEvent(udalost);
}

bool TQZ_F_SES42::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == E_Ico && udalost->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        // The picker's key begins with the 8 characters of the IČO.
        const QString klic = VyberPartnera(E_Ico->text().trimmed().toInt(), 0, QString());
        // An empty key leaves the typed IČO as it was. Otherwise the first 8 characters are taken
        // and trimmed, so a key beginning with "1234" and four blanks gives "1234".
        if (!klic.isEmpty())
            E_Ico->setText(klic.left(8).trimmed());
        return true;
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

void TQZ_F_SES42::kontroly(CriteriaCheck &kontrola)
{
    // A date field may stay empty; what is typed in it must be a date.
    const auto datum = [](TWqDateEdit *pole) {
        return [pole] { return pole->text().trimmed().isEmpty() ? QString() : KontrolaDatumu(*pole); };
    };
    // E_DatOd is entered twice: first for its own form, then, after both dates have had that
    // check, for the order of the pair.
    kontrola
        .field(E_OBDOBI,
               [this] {
                   const QString obdobi = E_OBDOBI->text().trimmed();
                   return obdobi.isEmpty() ? QString() : periodError(obdobi);
               })
        .field(E_DatOd, datum(E_DatOd))
        .field(E_DatDo, datum(E_DatDo))
        .field(E_DatOd, [this] {
            // A start date needs an end date not before it; an end date alone is ignored.
            const QDate od = E_DatOd->date();
            // Equal dates pass, since only od > do fails: 5 March to 5 March is accepted, 6 March
            // to 5 March is refused, and so is 6 March with no end date.
            return od.isValid() && (!E_DatDo->date().isValid() || od > E_DatDo->date())
                       ? QStringLiteral("Zadejte správně datumy od - do!")
                       : QString();
        });
}

PartnerStatisticsCriteria TQZ_F_SES42::kriteria() const
{
    PartnerStatisticsCriteria k;
    k.prodej = prodej;
    k.obdobi = E_OBDOBI->text().trimmed();
    k.datumOd = E_DatOd->date();
    k.datumDo = E_DatDo->date();
    k.ico = E_Ico->text().trimmed();
    k.cvyr = E_Cvyr->text().trimmed();
    // RB_Vse is not tested by name; it is the remaining case when neither of the other two buttons
    // is checked.
    k.rozlozeni = RB_SumDodl->isChecked()   ? PartnerStatisticsLayout::SouctovaneDodlisty
                  : RB_BezDodl->isChecked() ? PartnerStatisticsLayout::BezDodlistu
                                            : PartnerStatisticsLayout::VyrobkyVDodlistech;
    k.pila = PilaZapnutaVParametrech();
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES42::sestava()
{
    // Dates replace the period.
    if (E_DatOd->date().isValid())
        E_OBDOBI->clear();
    // kriteria() must be called after the clearing above, or the query would receive both the
    // dates and the period. The period field also stays empty in the window after the run.
    std::optional<VystupSestavy> vystup = partnerStatistics(TQZ_F_DATA::instance().Connection(), kriteria());
    if (!vystup)
        Upozorneni(QStringLiteral("Nenalezly se žádné položky"));
    return vystup;
}
