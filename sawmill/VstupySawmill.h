#pragma once

#include "frame/entry/Vstup.h"
#include "records/TRec_PorezList.h"
#include "records/TRec_PorezPol.h"
#include "sawmill/logic/LogStockSelection.h"
#include "sawmill/logic/SawnSaleDocument.h"

#include <vector>

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujSawmill();

// The cutting sheet as the log stock overview and the sheet register open
// it: a new sheet of the selected logs (the header preset with centre,
// quality, stock account and date), a saved sheet viewed, a saved sheet
// corrected (the caller has locked its row).
void PorezovyListZeSkladu(const TRec_PorezList &hlavicka, std::vector<TRec_PorezPol> radky);
void PorezovyListProhlizeni(const TRec_PorezList &hlavicka);
void PorezovyListOprava(const TRec_PorezList &hlavicka);

// The sale of logs picked in the log stock overview: the priced lines go to
// the log sale's invoice. Registered by the log sale; until then the
// overview's "Faktura" stays disabled.
namespace VstupySawmill
{
inline const Vstup<void(std::vector<LogSaleLine>)> VydejFaktura{u"TQZ_F_FAM20.VydejFakturaSpust"};
} // namespace VstupySawmill
// The sale or transfer of the sawn timber selected in the stock overview:
// the rows as selected, MZSpresun empty for a sale and "sss" for a transfer,
// and for a sale whether bundles are summed.
void ProdejReziva(std::vector<SawnSaleItem> polozky, const QString &MZSpresun, bool scitatBaliky);

// The issue slip of a booked sawn-timber transfer (its stock document and
// movement code). Registered by the sawn-timber movements; until then a
// booked transfer prints no slip.
namespace VstupySawmill
{
inline const Vstup<void(int doklad, int pohyb)> VydejkaRezivaDokladu{u"TQZ_F_FAP07.OpisDBSpust"};
} // namespace VstupySawmill
