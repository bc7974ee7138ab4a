#pragma once

#include "frame/pattern/ColumnTableModel.h"
#include "records/TFakturaDetail.h"

// The item grid of invoice entry over the window's item table: the columns
// Zdroj, Označení, Název, MJ, DPH, Množství, Cena, Částka celkem, Sleva, Po
// slevě, Sklad, Dod.list and Objednávka, amounts as "### ### ##0.00".
class InvoiceItemModel : public ColumnTableModel<TFakturaPolozka>
{
public:
    InvoiceItemModel(const TFakturaData &polozky, QObject *parent);
};
