/*
 * Provides the window common to the recapitulation reports, with a period and an optional centre.
 * The constructor builds the fields and presets the session's period, kontroly() declares their
 * checks, and sestava() hands the collected criteria to radky(), which each concrete report
 * implements. A report without rows is announced here, so a derived class only has to return
 * nullopt.
 */
#include "reports/SES/RecapitulationWindow.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS07.h"
#include "frame/pickers/VyberStrediska.h"
#include "reports/SES/CriteriaFields.h"
#include "warehouse/POH/RepricingRun.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

RecapitulationWindow::RecapitulationWindow(const QString &titulek, QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(titulek, parent, std::move(spolupracovnici))
{
    E_OBDOBI = wholeNumberEdit(this, 6);
    E_Stredisko = wholeNumberEdit(this, 8);
    E_Stredisko->installEventFilter(this);
    ButtonStredisko = new QToolButton(this);
    ButtonStredisko->setText(QStringLiteral("..."));
    // Without a focus policy the button is skipped by Tab, and a click on it leaves the focus
    // where it was.
    ButtonStredisko->setFocusPolicy(Qt::NoFocus);
    connect(ButtonStredisko, &QToolButton::clicked, this, &RecapitulationWindow::E_StrediskoButtonClick);
    auto *stredisko = new QHBoxLayout;
    stredisko->addWidget(E_Stredisko);
    stredisko->addWidget(ButtonStredisko);
    stredisko->addStretch();
    Kriteria->addRow(QStringLiteral("Období:"), E_OBDOBI);
    Kriteria->addRow(QStringLiteral("Středisko:"), stredisko);
    E_OBDOBI->setFocus();

    // An empty result shows its own box from the rows step.
    bezDat = BezDat::BezVystupu;
    // A session period of "0" leaves the field empty instead of showing the zero.
    const QString obdobi = Relace().AktualniObdobi.trimmed();
    E_OBDOBI->setText(obdobi == QLatin1String("0") ? QString() : obdobi);
}

void RecapitulationWindow::E_StrediskoButtonClick()
{
    E_Stredisko->setText(QString::number(VyberStrediska(Relace().AktualniStredisko)));
}

bool RecapitulationWindow::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == E_Stredisko && udalost->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        const QString kod = VyberZCiselniku(1, E_Stredisko->text());
        // An empty code keeps the typed centre, unlike the button, which overwrites the field with
        // whatever number its picker returns.
        if (!kod.trimmed().isEmpty())
            E_Stredisko->setText(kod.trimmed());
        return true;
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

void RecapitulationWindow::kontroly(CriteriaCheck &kontrola)
{
    // The period goes to periodError() even when it is empty, while an empty centre is accepted
    // without a check.
    kontrola.field(E_OBDOBI, [this] { return periodError(E_OBDOBI->text()); }).field(E_Stredisko, [this] {
        const QString kod = E_Stredisko->text().trimmed();
        return kod.isEmpty() ? QString() : centreError(kod);
    });
}

RecapitulationCriteria RecapitulationWindow::kriteria() const
{
    RecapitulationCriteria k;
    k.obdobi = E_OBDOBI->text().trimmed();
    k.stredisko = E_Stredisko->text().trimmed();
    // The centre's name is looked up only when a centre is entered; otherwise nazevStrediska keeps
    // its default.
    if (!k.stredisko.isEmpty())
        k.nazevStrediska = HodnotaCiselniku(1, k.stredisko, QString(), true);
    k.pila = PilaZapnutaVParametrech();
    return k;
}

std::optional<VystupSestavy> RecapitulationWindow::sestava()
{
    std::optional<VystupSestavy> vystup = radky(kriteria());
    if (!vystup)
        Upozorneni(QStringLiteral("Nenalezly se žádné položky"));
    return vystup;
}
