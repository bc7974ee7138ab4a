/*
 * Lists the permission groups and decides how they are searched and deleted. The grid query and
 * the key search share one condition, so both work on the same header rows. A reason returned by
 * prekazkaVymazani stands for a group that must stay, and vymazVetu does the deletion itself.
 */
#include "admin/CIS/QZ_U_CIS13.h"

#include "admin/logic/PravidlaSkupin.h"
#include "admin/CIS/QZ_U_CIS13D.h"
#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"

namespace
{
// The list shows the header row of each group.
const QString HlavickySkupin = QStringLiteral("opravneni = ''");
} // namespace

TQZ_F_CIS13::TQZ_F_CIS13(QWidget *parent) : SeznamPrav(parent, QStringLiteral("CIS13"))
{
    Klic.Init();
    EditKOD = new TWqEdit(PanelVYBER);
    EditKOD->setMaxLength(20);
    pridejHledani(QStringLiteral("Skupina:"), EditKOD);
    Detail = new TQZ_F_CIS13D(this);
    pridejDetail(Detail);
}

DotazSeznamu TQZ_F_CIS13::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis13;
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Skupina"), vlevo, {}},
                     {QStringLiteral("obsah"), QStringLiteral("Název"), vlevo, {}}};
    dotaz.podminka = {HlavickySkupin, {}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

void TQZ_F_CIS13::najdiKlic()
{
    // Asks for codes from the typed text upwards, so a partial code is enough: with groups A and
    // C, typing B leads to C. An empty field puts no lower limit on the code.
    Klic.Najdi({QStringLiteral(" where ") + HlavickySkupin, {}},
               {QStringLiteral(" and kod >= ?"), {EditKOD->text()}}, QStringLiteral(" order by kod, id"));
}

QString TQZ_F_CIS13::prekazkaVymazani()
{
    return Klic.ExistujeUUzivatele() ? QStringLiteral("Skupina je použita u uživatele!") : QString();
}

void TQZ_F_CIS13::vymazVetu(qint64 id)
{
    // An error that already has a code passes through unchanged; one without a code leaves as
    // ERR4657 with its own words kept.
    try {
        VymazSkupinu(id);
    } catch (const VelorError &chyba) {
        // The transaction is rolled back; a lost connection or a held row keeps its own message.
        if (!chyba.kod().isEmpty())
            throw;
        throw VelorError(QStringLiteral("ERR4657"), chyba.zprava());
    }
}

void VytvorCIS13()
{
    UschovaneOkno<TQZ_F_CIS13>::vytvor();
}
