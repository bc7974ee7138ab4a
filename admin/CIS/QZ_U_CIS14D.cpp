/*
 * Edits one permission: three texts and four check boxes for its rights. NactiVetu turns the
 * record into controls and zEditoru turns the controls back into a record, through the pair
 * PriznakZaskrtnut and HodnotaPriznaku. Both the check and the saving start from zEditoru, so a
 * new field must be added to both directions.
 */
#include "admin/CIS/QZ_U_CIS14D.h"

#include "admin/CIS/QZ_U_CIS14.h"
#include "frame/controls/TWqEdit.h"

#include <QCheckBox>

TQZ_F_CIS14D::TQZ_F_CIS14D(TQZ_F_CIS14 *seznam) : DetailCiselniku(seznam), m_seznam(seznam)
{
    setWindowTitle(QStringLiteral("Číselník oprávnění"));
    EditKOD = pridejTextovyRadek(QStringLiteral("Oprávnění"), 20, true);
    EditOBSAH = pridejTextovyRadek(QStringLiteral("Název:"), 50);
    EditPROG = pridejTextovyRadek(QStringLiteral("Program:"), 20, true);
    // Builds one labelled check box and ties its toggling to AZmena. The signal also comes when
    // NactiVetu changes the state of a box, not only when the user clicks it.
    const auto priznak = [this](const QString &popis) {
        auto *box = new QCheckBox(this);
        pridejRadek(popis, box);
        connect(box, &QCheckBox::toggled, this, &DetailOkno::AZmena);
        return box;
    };
    CheckBoxPROHLIZENI = priznak(QStringLiteral("Prohlížení:"));
    CheckBoxAKTUALIZACE = priznak(QStringLiteral("Aktualizace:"));
    CheckBoxNOVY = priznak(QStringLiteral("Zakládání:"));
    CheckBoxZRUSENI = priznak(QStringLiteral("Výmaz:"));
    pridejKlicovyEditor(EditKOD);
    pridejEditor(EditOBSAH);
    pridejEditor(EditPROG);
    // Of the four rights only the first box is in the map, so an error reported for the rights as
    // a group has to use that field.
    m_editory = {{PoleOpravneni::Kod, EditKOD},
                 {PoleOpravneni::Obsah, EditOBSAH},
                 {PoleOpravneni::Program, EditPROG},
                 {PoleOpravneni::Prohlizeni, CheckBoxPROHLIZENI}};
}

QString TQZ_F_CIS14D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku 14 - Oprávnění - ") + slovoRezimu();
}

void TQZ_F_CIS14D::NactiVetu()
{
    // An existing permission is read by the id held in the list's key, so the list must have set
    // the key before the detail loads.
    if (Akce == AkceNew)
        Veta.Init();
    else
        Veta.Nacti(m_seznam->Klic.id);
    EditKOD->setText(Veta.kod);
    EditOBSAH->setText(Veta.obsah);
    EditPROG->setText(Veta.prog);
    CheckBoxPROHLIZENI->setChecked(PriznakZaskrtnut(Veta.prohlizeni));
    CheckBoxAKTUALIZACE->setChecked(PriznakZaskrtnut(Veta.aktualizace));
    CheckBoxNOVY->setChecked(PriznakZaskrtnut(Veta.novy));
    CheckBoxZRUSENI->setChecked(PriznakZaskrtnut(Veta.zruseni));
}

void TQZ_F_CIS14D::NastavRezim()
{
    const bool zapis = Akce == AkceNew || Akce == AkceUpdate;
    // The boxes are not registered through pridejEditor as the texts are, so their state is set
    // here for the mode.
    for (QCheckBox *box : {CheckBoxPROHLIZENI, CheckBoxAKTUALIZACE, CheckBoxNOVY, CheckBoxZRUSENI})
        box->setEnabled(zapis);
    DetailOkno::NastavRezim();
}

TCiselnik14 TQZ_F_CIS14D::zEditoru() const
{
    // Fields without a control keep the values they were loaded with.
    TCiselnik14 veta = Veta;
    veta.kod = EditKOD->text();
    veta.obsah = EditOBSAH->text();
    veta.prog = EditPROG->text();
    veta.prohlizeni = HodnotaPriznaku(CheckBoxPROHLIZENI->isChecked());
    veta.aktualizace = HodnotaPriznaku(CheckBoxAKTUALIZACE->isChecked());
    veta.novy = HodnotaPriznaku(CheckBoxNOVY->isChecked());
    veta.zruseni = HodnotaPriznaku(CheckBoxZRUSENI->isChecked());
    return veta;
}

bool TQZ_F_CIS14D::KontrolaVety()
{
    return proverVetu([this] { return KontrolaVetyCis14(Akce, zEditoru()); }, m_editory);
}

bool TQZ_F_CIS14D::zapisVetu()
{
    Veta = zEditoru();
    UlozVetuCis14(Veta, Akce);
    // Passes the id back to the list after saving; a failure thrown by the saving leaves the
    // list's key unchanged.
    m_seznam->Klic.id = Veta.id.toLongLong();
    return true;
}
