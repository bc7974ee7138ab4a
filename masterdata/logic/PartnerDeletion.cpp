/*
 * Deletes a partner's note and then its row under one transaction, so that an exception before the
 * commit leaves both.
 */
#include "masterdata/logic/PartnerDeletion.h"

#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "masterdata/logic/NoteStore.h"
#include "records/RecordStore.h"

void VymazPartnera(const TPartnerKlic &klic)
{
    Transakce transakce;
    deleteNote(noteOwner({QStringLiteral("PARTNER"), klic.id, klic.ico, klic.orgj, 0, 0}));
    RecordStore::vymaz(Tab_partneri, {QStringLiteral(" where id = ?"), {klic.id}});
    transakce.commit();
}
