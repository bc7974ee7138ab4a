/*
 * Runs the list window and the detail form for bank connection rows. The window turns the typed
 * search text into a lookup and keeps the current row in Klic. The form loads the row with that id
 * into Veta and fills the editors from it, and both the check and the write take their values back
 * through zEditoru. After a write the id goes back to Klic, so the window and the form point to
 * the same row.
 */
#include "masterdata/CIS/QZ_U_CIS07.h"

#include "db/Tabulky.h"
#include "frame/controls/TWqEdit.h"
#include "masterdata/logic/PravidlaBank.h"

TQZ_F_CIS07::TQZ_F_CIS07(QWidget *parent) : OknoCiselniku(parent, QStringLiteral("CIS07"))
{
    Klic.Init();
    EditKOD = new TWqEdit(PanelVYBER);
    EditKOD->setVelkaPismena(true);
    EditKOD->setMaxLength(6);
    pridejHledani(QStringLiteral("Banka:"), EditKOD);
    Detail = new TQZ_F_CIS07D(this);
    pridejDetail(Detail);
}

DotazSeznamu TQZ_F_CIS07::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis07;
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Identifikace"), vlevo, {}},
                     {QStringLiteral("banka"), QStringLiteral("Banka"), vlevo, {}},
                     {QStringLiteral("obsah"), QStringLiteral("Název"), vlevo, {}},
                     {QStringLiteral("pred"), QStringLiteral("Předúčet"), vlevo, {}},
                     {QStringLiteral("ucet"), QStringLiteral("Účet"), vlevo, {}},
                     {QStringLiteral("symbol"), QStringLiteral("Spec. symbol"), vlevo, {}},
                     {QStringLiteral("sidlo"), QStringLiteral("Sídlo"), vlevo, {}}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

void TQZ_F_CIS07::najdiKlic()
{
    // The condition and the order together put the smallest code not below the typed text first:
    // with A1, B2 and C3 stored, typing B puts B2 first. The id settles the order of rows with
    // equal codes.
    Klic.Najdi({QStringLiteral(" where kod >= ?"), {EditKOD->text()}}, QStringLiteral(" order by kod, id"));
}

TQZ_F_CIS07D::TQZ_F_CIS07D(TQZ_F_CIS07 *seznam) : DetailCiselniku(seznam), m_seznam(seznam)
{
    setWindowTitle(QStringLiteral("Číselník bankovních spojení"));
    EditKOD = pridejTextovyRadek(QStringLiteral("Identifikace:"), 6, true);
    EditOBSAH = pridejTextovyRadek(QStringLiteral("Název:"), 50);
    EditBANKA = pridejTextovyRadek(QStringLiteral("Banka:"), 6, true);
    EditPRED = pridejTextovyRadek(QStringLiteral("Předúčet:"), 6);
    EditUCET = pridejTextovyRadek(QStringLiteral("Účet:"), 15);
    EditSYMBOL = pridejTextovyRadek(QStringLiteral("Spec. symbol:"), 15);
    EditSIDLO = pridejTextovyRadek(QStringLiteral("Sídlo:"), 50);
    pridejKlicovyEditor(EditKOD);
    for (TWqEdit *edit : {EditOBSAH, EditBANKA, EditPRED, EditUCET, EditSYMBOL, EditSIDLO})
        pridejEditor(edit);
    // Ties each field key to its editor for proverVetu. EditPRED, EditSYMBOL and EditSIDLO have no
    // key here.
    m_editory = {{PoleBanky::Kod, EditKOD},
                 {PoleBanky::Banka, EditBANKA},
                 {PoleBanky::Obsah, EditOBSAH},
                 {PoleBanky::Ucet, EditUCET}};
}

QString TQZ_F_CIS07D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku 07 - Bankovní spojení - ") + slovoRezimu();
}

void TQZ_F_CIS07D::NactiVetu()
{
    // A new row starts from an initialised record; the other modes read the row by the id in the
    // window's Klic, so Klic must stand on the right row beforehand.
    if (Akce == AkceNew)
        Veta.Init();
    else
        Veta.Nacti(m_seznam->Klic.id);
    EditKOD->setText(Veta.kod);
    EditOBSAH->setText(Veta.obsah);
    EditBANKA->setText(Veta.banka);
    EditPRED->setText(Veta.pred);
    EditUCET->setText(Veta.ucet);
    EditSYMBOL->setText(Veta.symbol);
    EditSIDLO->setText(Veta.sidlo);
}

TCiselnik07 TQZ_F_CIS07D::zEditoru() const
{
    // The copy of Veta keeps whatever has no editor, such as the id, and leaves Veta itself
    // untouched while the input is only being checked.
    TCiselnik07 veta = Veta;
    veta.kod = EditKOD->text();
    veta.obsah = EditOBSAH->text();
    veta.banka = EditBANKA->text();
    veta.pred = EditPRED->text();
    veta.ucet = EditUCET->text();
    veta.symbol = EditSYMBOL->text();
    veta.sidlo = EditSIDLO->text();
    return veta;
}

bool TQZ_F_CIS07D::KontrolaVety()
{
    return proverVetu([this] { return KontrolaVetyCis07(Akce, zEditoru()); }, m_editory);
}

bool TQZ_F_CIS07D::zapisVetu()
{
    Veta = zEditoru();
    UlozVetuCis07(Veta, Akce);
    // The id is read after the write, so an id set while storing a new row reaches the window too.
    m_seznam->Klic.id = Veta.id.toLongLong();
    return true;
}
