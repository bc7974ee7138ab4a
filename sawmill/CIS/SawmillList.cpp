/*
 * Runs an action on the selected row through the detail, then places the list. The row is opened
 * first, closed again when the detail ends, and the list is read anew only if the detail returned
 * 1.
 */
#include "sawmill/CIS/SawmillList.h"

#include "core/VelorError.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/messages/Zpravy.h"

#include <algorithm>

void SawmillList::ProvedAkci(TTypAkce akce)
{
    const int radek = aktualniRadek();
    if (akce != AkceNew && (model().rowCount() == 0 || radek < 0))
        return;
    qint64 kodCis = akce == AkceNew ? 0 : poziceRadku(radek);
    // A deletion leaves the list on the row above; the first row has none,
    // so the list then stands on the new first row.
    const qint64 poVymazani = akce == AkceDelete ? poziceRadku(std::max(radek - 1, 0)) : 0;
    // OtevriVetu needs the row's id, which may differ from the position value in kodCis.
    const qint64 id = akce == AkceNew ? 0 : model().idRadku(radek);
    int navrat = 0;
    try {
        if (!OtevriVetu(akce == AkceUpdate || akce == AkceDelete, id)) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            return;
        }
        navrat = spustDetail(akce, akce == AkceNew ? -1 : radek, kodCis);
    } catch (const VelorError &chyba) {
        ZavriVetu();
        ukazChybu(kodChyby(), chyba);
        return;
    }
    ZavriVetu();
    if (navrat != 1) {
        DBGridSeznam->setFocus();
        return;
    }
    // The position is set before the read that uses it. Deleting row 3 gives row 2; deleting row 0
    // gives its own value.
    nastavPozici(akce == AkceDelete ? poVymazani : kodCis);
    NactiSeznam();
    poZmene();
}

void SawmillList::poNacteni()
{
    if (m_sirkyNastaveny)
        return;
    // Set once, so later reads keep widths the user has changed.
    m_sirkyNastaveny = true;
    for (const auto &[pole, sirka] : sirkySloupcu())
        DBGridSeznam->setColumnWidth(IndexSloupce(*DBGridSeznam, pole), sirka);
}
