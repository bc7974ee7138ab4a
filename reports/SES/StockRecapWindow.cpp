/*
 * Asks for the period, the centre and the breakdowns of a stock movement recapitulation and passes
 * them to the report. pripravOkno() has to run before a report is made: it presets the fields and
 * loads the centres that sestava() later hands over. kontroly() can change a breakdown as well as
 * check, so kriteria() should be read after it. A derived class supplies the starting criteria
 * through zakladKriterii().
 */
#include "reports/SES/StockRecapWindow.h"

#include "reports/SES/CriteriaFields.h"
#include "reports/SES/ReportRowProgress.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/pattern/ReportCentres.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

StockRecapWindow::StockRecapWindow(const QString &titulek, QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(titulek, parent, std::move(spolupracovnici))
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    EditStredisko = TWqEdit::Textove(this, 8);
    EditStredisko->installEventFilter(this);
    ButtonStredisko = new QToolButton(this);
    ButtonStredisko->setText(QStringLiteral("..."));
    // Without focus on the button, a click on it does not take the focus away from the field being
    // edited.
    ButtonStredisko->setFocusPolicy(Qt::NoFocus);
    connect(ButtonStredisko, &QToolButton::clicked, this, [this] {
        // A read-only field opens no picker.
        if (vyberStrediska && !EditStredisko->Cteni())
            takePickedCentre(*EditStredisko, vyberStrediska(Relace().AktualniStredisko));
    });
    CB_DleStred = new QCheckBox(this);
    CB_DleVyr = new QCheckBox(QStringLiteral("Členit podle výrobků"), this);

    auto *stredisko = new QHBoxLayout;
    stredisko->addWidget(EditStredisko);
    stredisko->addWidget(ButtonStredisko);
    stredisko->addStretch();
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    Kriteria->addRow(QStringLiteral("Středisko"), stredisko);
    Kriteria->addRow(CB_DleStred);
    Kriteria->addRow(CB_DleVyr);
    bezDat = BezDat::PrazdnaSestava;
}

// Resets everything an earlier showing may have left, the read-only state included, before the
// centres decide whether the field is locked again.
void StockRecapWindow::pripravOkno()
{
    EditOBDOBI->setText(Relace().AktualniObdobi);
    EditStredisko->clear();
    EditStredisko->setCteni(false);
    CB_DleStred->setEnabled(true);
    CB_DleStred->setChecked(true);
    CB_DleVyr->setChecked(true);
    // zakladKriterii() is pure virtual here, so this call cannot move to the constructor, where
    // the derived class does not exist yet.
    m_strediska = recapCentres(TQZ_F_DATA::instance().Connection(), zakladKriterii());
    if (m_strediska.size() < 2) {
        // Not preset with the one centre: the run is one whole-firm pass.
        EditStredisko->setCteni(true);
        CB_DleStred->setEnabled(false);
    }
}

bool StockRecapWindow::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The lookup opens on the release of F1 and starts from the text in the field; the event goes
    // no further.
    if (objekt == EditStredisko && udalost->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        takeLookupResult(*EditStredisko, VyberKodZCiselniku(1, EditStredisko->text()));
        return true;
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

void StockRecapWindow::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); }).field(EditStredisko, [this] {
        const QString kod = EditStredisko->text().trimmed();
        // An empty centre is valid and leaves the breakdown by centres as the user set it.
        if (kod.isEmpty())
            return QString();
        const QString chyba = centreError(kod);
        // A valid centre switches the breakdown by centres on, even if the user had cleared it.
        if (chyba.isEmpty())
            CB_DleStred->setChecked(true);
        return chyba;
    });
}

StockRecapCriteria StockRecapWindow::kriteria() const
{
    // Starting from the criteria of the window's kind keeps whatever the derived class set in the
    // members not filled below.
    StockRecapCriteria k = zakladKriterii();
    k.obdobiText = EditOBDOBI->text().trimmed();
    // Text that is not a number, an empty one included, converts to 0; the typed text is kept
    // beside it in obdobiText.
    k.obdobi = k.obdobiText.toLongLong();
    k.aktualniObdobi = Relace().AktualniObdobi.trimmed().toLongLong();
    k.stredisko = EditStredisko->text().trimmed();
    k.dleStred = CB_DleStred->isChecked();
    k.dleVyr = CB_DleVyr->isChecked();
    return k;
}

std::optional<VystupSestavy> StockRecapWindow::sestava()
{
    return stockMovementRecap(TQZ_F_DATA::instance().Connection(), kriteria(), m_strediska, reportRowProgress());
}
