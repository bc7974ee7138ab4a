/*
 * Removes the note, then the items and last the order row, committing only at the end so that an
 * error ends before it.
 */
#include "orders/logic/OrderDeletion.h"

#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "masterdata/logic/NoteStore.h"
#include "records/RecordStore.h"

void VymazZakazky(const TZakazkyKlic &klic)
{
    Transakce transakce;
    deleteNote(noteOwner({QStringLiteral("ZAKAZKA"), klic.id, 0, 0, klic.zakazka, 0}));
    // A copy, because klic is const.
    TZakazkyKlic polozky = klic;
    polozky.VymazPolozek();
    RecordStore::vymaz(Tab_zakazky, {QStringLiteral(" where id = ?"), {klic.id}});
    transakce.commit();
}
