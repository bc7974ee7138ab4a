#pragma once

#include "core/Money.h"
#include "records/TSkladPrijem.h"
#include "services/stock/StockDocumentPosting.h"
#include "services/stock/ZaznamyPohybu.h"

#include <QString>

// The posting of a stock document as the receipt windows call it: the cores
// of services/stock/StockDocumentPosting.h with their failures shown.

// Posts the document (postStockDocument). False, after the box that says
// why, when a line's item is missing or locked ("ZamcenaVeta") or anything
// else fails (the error box "Chyba dat"); the caller then rolls back.
bool ZapisPrijmuNaSklad(const TSkladPrijemData &radky, const TRec_DodFak &hlavicka,
                        const QString &rezimCislovani, const ParametryNaskladneni &parametry);

// Writes the prices of the item (updatePriceListItem). False, after the
// message ZamcenaVeta, when the item is missing or a window elsewhere holds
// it; a database error passes to the caller.
bool AktualizaceCeniku(const QString &cvyr, Money nakup, Money vyroba, Money prodej, double rabat);
