/*
 * Adds the shared period, centre and date fields to a report window and presets the first two. The
 * three check methods hand lambdas to a CriteriaCheck, so the fields are read when a check runs
 * and not when it is registered. Some checks also change the fields: a missing date is filled from
 * the other one. kriteria() should therefore be read after the checks, when both dates are
 * settled.
 */
#include "reports/SES/LogSheetCriteria.h"

#include "reports/SES/CriteriaFields.h"

#include "core/Cisla.h"
#include "db/Session.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/pattern/ReportWindow.h"
#include "frame/pickers/QZ_U_SYS07.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/settings/NastaveniOken.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <array>

namespace LogSheetCriteriaChecks
{
// A date typed is checked and rewritten; an empty field passes.
QString chybaDatumu(TWqDateEdit *pole)
{
    return pole->text().trimmed().isEmpty() ? QString() : KontrolaDatumu(*pole);
}

QString chybaDatumuVObdobi(TWqDateEdit *pole, int obdobi)
{
    // Year and month are joined into one number to compare with the period: 15 March 2024 gives
    // 2024 * 100 + 3 = 202403. No period (0) or no valid date passes.
    const QDate datum = pole->date();
    if (obdobi == 0 || !datum.isValid() || datum.year() * 100 + datum.month() == obdobi)
        return {};
    return QStringLiteral("Jeli uvedeno období musí být datum v rámci tohoto období !");
}
} // namespace LogSheetCriteriaChecks

LogSheetCriteria::LogSheetCriteria(ReportWindow &okno) : QObject(&okno)
{
    E_OBDOBI = wholeNumberEdit(&okno, 6);
    E_Stredisko = new TWqComboEdit(&okno);
    E_Stredisko->setMaxLength(10);
    E_DatOd = new TWqDateEdit(&okno);
    E_DatDo = new TWqDateEdit(&okno);
    okno.Kriteria->addRow(QStringLiteral("Období:"), E_OBDOBI);
    okno.Kriteria->addRow(QStringLiteral("Středisko:"), E_Stredisko);
    okno.Kriteria->addRow(QStringLiteral("Od data:"), E_DatOd);
    okno.Kriteria->addRow(QStringLiteral("Do data:"), E_DatDo);
    // The fields come before the buttons the pattern made first.
    const std::array<QWidget *, 7> poradi{E_OBDOBI,         E_Stredisko,         E_DatOd,        E_DatDo,
                                          okno.ComboVystup, okno.ButtonSestava, okno.ButtonZpet};
    // Each call links one pair, so the pairs must run in order to form a single chain from the
    // period to the closing button.
    for (std::size_t i = 1; i < poradi.size(); ++i)
        QWidget::setTabOrder(poradi[i - 1], poradi[i]);
    E_OBDOBI->setFocus();

    const QString obdobi = OcistiCislo(Relace().AktualniObdobi);
    // A current period of zero is shown as an empty field, which the checks take as no period.
    E_OBDOBI->setText(obdobi == QLatin1String("0") ? QString() : obdobi);
    E_Stredisko->setText(OcistiCislo(NactiUlozenouPolozku(QStringLiteral("STK05"), QStringLiteral("stred_akt"))));
    E_Stredisko->installEventFilter(this);
    connect(E_Stredisko, &TWqComboEdit::buttonClicked, this, &LogSheetCriteria::vyberStrediska);
}

// The date checks build on one another: each date is checked alone, then a missing one is filled
// in, and only then is the order compared. The start date is named twice because the comparison
// needs both ends settled.
void LogSheetCriteria::periodAndDateChecks(CriteriaCheck &kontrola)
{
    using namespace LogSheetCriteriaChecks;
    kontrola
        .field(E_OBDOBI,
               [this] {
                   const QString obdobi = E_OBDOBI->text().trimmed();
                   return obdobi.isEmpty() ? QString() : periodError(obdobi);
               })
        .field(E_DatOd, [this] { return chybaDatumu(E_DatOd); })
        .field(E_DatDo,
               [this] {
                   const QString chyba = chybaDatumu(E_DatDo);
                   if (!chyba.isEmpty())
                       return chyba;
                   // One date alone selects that day.
                   if (!E_DatDo->date().isValid())
                       E_DatDo->setDate(E_DatOd->date());
                   if (!E_DatOd->date().isValid())
                       E_DatOd->setDate(E_DatDo->date());
                   return QString();
               })
        .field(E_DatOd, [this] {
            return E_DatDo->date() < E_DatOd->date() ? QStringLiteral("Datum OD je nižší, než datum DO !") : QString();
        });
}

void LogSheetCriteria::datesInPeriodChecks(CriteriaCheck &kontrola)
{
    using namespace LogSheetCriteriaChecks;
    // Text that does not convert gives 0, which chybaDatumuVObdobi treats as no period. The lambda
    // is copied into both checks, so each reads the period afresh.
    const auto obdobi = [this] { return OcistiCislo(E_OBDOBI->text()).toInt(); };
    kontrola.field(E_DatOd, [this, obdobi] { return chybaDatumuVObdobi(E_DatOd, obdobi()); })
        .field(E_DatDo, [this, obdobi] { return chybaDatumuVObdobi(E_DatDo, obdobi()); });
}

void LogSheetCriteria::centreChecks(CriteriaCheck &kontrola, bool povinne)
{
    // povinne is captured by value because the lambda outlives this call. When the centre is not
    // required, an empty text still goes on to centreNumberError.
    kontrola.field(E_Stredisko, [this, povinne] {
        const QString stredisko = E_Stredisko->text().trimmed();
        if (povinne && stredisko.isEmpty())
            return QStringLiteral("Uveďte středisko !");
        return centreNumberError(stredisko);
    });
}

// Takes a snapshot without checking anything; a date field left empty gives an invalid QDate,
// which the receiver has to expect.
LogSheetReportCriteria LogSheetCriteria::kriteria() const
{
    LogSheetReportCriteria k;
    k.obdobi = E_OBDOBI->text().trimmed();
    k.stredisko = E_Stredisko->text();
    k.datumOd = E_DatOd->date();
    k.datumDo = E_DatDo->date();
    return k;
}

void LogSheetCriteria::vyberStrediska()
{
    // A read-only centre does not even open the warehouse picker, whereas F1 still shows the code
    // list and merely drops the choice.
    if (!E_Stredisko->Cteni())
        E_Stredisko->setText(QString::number(VyberSkladu(Relace().AktualniStredisko, true)));
}

bool LogSheetCriteria::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == E_Stredisko && udalost->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        const QString kod = VyberZCiselniku(1, E_Stredisko->text());
        // An empty code means nothing to take over, so the field keeps its text.
        if (!kod.isEmpty() && !E_Stredisko->Cteni())
            E_Stredisko->setText(kod.trimmed());
        return true;
    }
    return QObject::eventFilter(objekt, udalost);
}
