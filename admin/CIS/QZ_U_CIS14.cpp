/*
 * Lists the permissions with their program code and four rights, and supplies the base list with
 * its query, its key search and the obstacle to deletion. Unlike the group list it shows the table
 * without a condition, and it leaves the deletion itself to the base.
 */
#include "admin/CIS/QZ_U_CIS14.h"

#include "admin/CIS/QZ_U_CIS14D.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"

TQZ_F_CIS14::TQZ_F_CIS14(QWidget *parent) : SeznamPrav(parent, QStringLiteral("CIS14"))
{
    Klic.Init();
    EditKOD = new TWqEdit(PanelVYBER);
    EditKOD->setMaxLength(20);
    // Codes are typed in capitals in the detail as well, so the search text has the same form.
    EditKOD->setVelkaPismena(true);
    pridejHledani(QStringLiteral("Oprávnění:"), EditKOD);
    Detail = new TQZ_F_CIS14D(this);
    pridejDetail(Detail);
}

DotazSeznamu TQZ_F_CIS14::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis14;
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Oprávnění"), vlevo, {}},
                     {QStringLiteral("obsah"), QStringLiteral("Název"), vlevo, {}},
                     {QStringLiteral("program"), QStringLiteral("Program"), vlevo, {}},
                     {QStringLiteral("prohlizeni"), QStringLiteral("P"), Qt::AlignCenter, {}},
                     {QStringLiteral("aktualizace"), QStringLiteral("A"), Qt::AlignCenter, {}},
                     {QStringLiteral("novy"), QStringLiteral("N"), Qt::AlignCenter, {}},
                     {QStringLiteral("zruseni"), QStringLiteral("Z"), Qt::AlignCenter, {}}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

void TQZ_F_CIS14::najdiKlic()
{
    // Searches from the typed code upwards: with codes AB and AD, typing AC leads to AD. The id
    // settles the order of equal codes.
    Klic.Najdi({QStringLiteral(" where kod >= ?"), {EditKOD->text()}}, QStringLiteral(" order by kod, id"));
}

QString TQZ_F_CIS14::prekazkaVymazani()
{
    // An empty text means there is no obstacle.
    return Klic.ExistujeVeSkupine() ? QStringLiteral("Oprávnění je použito ve skupině!") : QString();
}

void VytvorCIS14()
{
    UschovaneOkno<TQZ_F_CIS14>::vytvor();
}
