/*
 * Turns one order, a due day and a validity range into an instalment calendar. The entry method
 * tests the view right before the modal window opens; kontroly registers the tests for the same
 * fields that kriteria reads, and sestava hands those values with the shared connection to
 * instalmentCalendar. The order name is display text that neither the checks nor the criteria use.
 */
#include "reports/SES/QZ_U_SES13E.h"

#include "reports/SES/CriteriaFields.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

TQZ_F_SES13E::TQZ_F_SES13E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Splátkový kalendář"), parent, std::move(spolupracovnici))
{
    EditZAKAZKA = wholeNumberEdit(this, 8);
    EditZAKAZKA_N = nameField(this, 100);
    // Without this registration eventFilter would not see the field's F1 key or its loss of focus,
    // and the name would not follow the number.
    EditZAKAZKA->installEventFilter(this);
    auto *zakazka = new QHBoxLayout;
    zakazka->addWidget(EditZAKAZKA);
    zakazka->addWidget(EditZAKAZKA_N, 1);
    Kriteria->addRow(QStringLiteral("Zakázka:"), zakazka);
    EditSPLATNOST = wholeNumberEdit(this, 2);
    EditSPLATNOST->setText(QStringLiteral("15"));
    Kriteria->addRow(QStringLiteral("Splatnost dne:"), EditSPLATNOST);
    // Both date pointers are null until todayRange fills them; the checks and kriteria rely on
    // that.
    Kriteria->addRow(QStringLiteral("Platnost od:"), todayRange(this, EditPLATNOSTOD, EditPLATNOSTDO));
    kodChyby = QStringLiteral("ERR4665");
}

void TQZ_F_SES13E::Sestava013Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES13E::obnovNazev()
{
    // An empty or unreadable text converts to 0, which clears the name without a lookup.
    const int zakazka = EditZAKAZKA->text().toInt();
    EditZAKAZKA_N->setText(zakazka == 0 ? QString() : PoleZakazkyText(zakazka, QStringLiteral("NAZEV"), true));
}

bool TQZ_F_SES13E::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == EditZAKAZKA) {
        if (udalost->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
            const QString zakazka = VyberZakazky(EditZAKAZKA->text());
            // A cancelled pick comes back empty and leaves the typed number alone, but the name is
            // refreshed either way.
            if (!zakazka.isEmpty())
                EditZAKAZKA->setText(zakazka.trimmed());
            obnovNazev();
            return true;
        }
        // The event is not consumed here, so the edit still does its own focus handling.
        if (udalost->type() == QEvent::FocusOut && OpoustiPole(*udalost))
            obnovNazev();
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

void TQZ_F_SES13E::kontroly(CriteriaCheck &kontrola)
{
    kontrola
        .field(EditZAKAZKA,
               [this] {
                   const QString zakazka = EditZAKAZKA->text().trimmed();
                   // The empty text is ruled out first, so no lookup runs for it; an empty result
                   // means the field passed.
                   return !zakazka.isEmpty() && ExistujeZakazka(zakazka) ? QString()
                                                                          : QStringLiteral("Zadejte platnou zakázku!");
               })
        .date(EditPLATNOSTOD)
        .date(EditPLATNOSTDO)
        .dateRange(EditPLATNOSTOD, EditPLATNOSTDO)
        .field(EditPLATNOSTOD, [this] { return oneYearError(EditPLATNOSTOD->date(), EditPLATNOSTDO->date()); })
        .field(EditSPLATNOST, [this] { return dueDayError(EditSPLATNOST->text()); });
}

InstalmentCalendarCriteria TQZ_F_SES13E::kriteria() const
{
    InstalmentCalendarCriteria k;
    k.zakazka = EditZAKAZKA->text().toLongLong();
    k.splatnost = EditSPLATNOST->text().toInt();
    k.platnostOd = EditPLATNOSTOD->date();
    k.platnostDo = EditPLATNOSTDO->date();
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES13E::sestava()
{
    return instalmentCalendar(TQZ_F_DATA::instance().Connection(), kriteria());
}
