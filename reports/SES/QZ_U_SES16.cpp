/*
 * Reports what one centre consumed in one period, in full or as sums per stock account. The centre
 * can be typed, chosen with the field's button or looked up with F1, and all three ways end in the
 * same field, which kontroly tests and sestava reads. During the run a timer moves the progress
 * window while the row walk keeps the event loop alive.
 */
#include "reports/SES/QZ_U_SES16.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/pattern/ReportCentres.h"
#include "frame/pattern/ReportRun.h"
#include "frame/pickers/QZ_U_SYS07.h"
#include "frame/pickers/VyberStrediska.h"
#include "reports/SES/CriteriaFields.h"
#include "reports/logic/CentreConsumption.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QTimer>

namespace
{
// The progress window of a run advances once a second, whatever the rows do.
constexpr int KrokuPrubehu = 20;
// In milliseconds, as QTimer expects: a run of 20 seconds gives about 20 ticks, the same number as
// KrokuPrubehu.
constexpr int IntervalPrubehuMs = 1000;
} // namespace

TQZ_F_SES16::TQZ_F_SES16(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Spotřeba na středisko"), parent, std::move(spolupracovnici))
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    EditStredisko = new TWqComboEdit(this);
    EditStredisko->setMaxLength(8);
    EditStredisko->installEventFilter(this);
    CB_JenSuma = new QCheckBox(QStringLiteral("Jen součty za účet zásob"), this);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);
    Kriteria->addRow(QStringLiteral("Středisko"), EditStredisko);
    Kriteria->addRow(CB_JenSuma);
    connect(EditStredisko, &TWqComboEdit::buttonClicked, this, &TQZ_F_SES16::EditStrediskoButtonClick);

    // No qualifying issue shows nothing and says nothing.
    bezDat = BezDat::BezVystupu;
    const QString obdobi = Relace().AktualniObdobi.trimmed();
    // A session period that cleans to 0 means none is set, so the field starts empty; any other
    // period is shown trimmed, not cleaned.
    EditOBDOBI->setText(OcistiCislo(obdobi) == QLatin1String("0") ? QString() : obdobi);
    // The centres holding goods are queried while the window is being built, so the connection
    // must be ready before construction.
    presetCentreField(*EditStredisko, centresWithStock(TQZ_F_DATA::instance().Connection(), ReportStock::Goods));
}

void TQZ_F_SES16::Sestava016Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES16::EditStrediskoButtonClick()
{
    // While Cteni is true the picker does not open and the centre stays as it is.
    if (!EditStredisko->Cteni())
        takePickedCentre(*EditStredisko, VyberStrediska(Relace().AktualniStredisko));
}

bool TQZ_F_SES16::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == EditStredisko && udalost->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        if (!EditStredisko->Cteni())
            takeLookupResult(*EditStredisko, VyberZCiselniku(1, EditStredisko->text()));
        // F1 on this field is consumed even when Cteni blocks the lookup, so the base window does
        // not handle it.
        return true;
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

void TQZ_F_SES16::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); })
        .field(EditStredisko, [this] { return centreError(EditStredisko->text().trimmed()); });
}

std::optional<VystupSestavy> TQZ_F_SES16::sestava()
{
    // The timer runs while the rows are read; the walk lets it through after
    // each movement. It stops with this function, however the run ends.
    PrubehInit(QString(), TextZpracovaniSestavy, KrokuPrubehu, 1);
    QTimer casovac;
    casovac.setInterval(IntervalPrubehuMs);
    connect(&casovac, &QTimer::timeout, [] { PrubehPosun(); });
    casovac.start();
    RowProgress prubeh;
    // The rows are read on the same thread that delivers timer events; without this call the ticks
    // would wait until the report is finished.
    prubeh.step = [] { QCoreApplication::processEvents(); };
    return centreConsumption(TQZ_F_DATA::instance().Connection(),
                             {EditOBDOBI->text(), EditStredisko->text(), CB_JenSuma->isChecked()}, prubeh);
}
