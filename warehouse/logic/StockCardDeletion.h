#pragma once

#include <QString>

class TSklad;

// The deletion of a stock card that is empty and was never moved.

// Why the card cannot be deleted, in the words of the information box
// ("U položky … není nulové množství, nebo cena", "K položce … ještě
// existují pohyby"), or empty when it can; name is the item's name.
QString stockCardDeletionRefusal(const TSklad &card, const QString &name);

// Reads the card of the id; false when it is gone.
bool readStockCard(qint64 id, TSklad &card);

// Deletes the card in one transaction on the session connection: its
// posting key and its row are locked first, so that no posting changes it
// meanwhile, and the card is checked again; a card that has gained stock or
// movements since, or is gone, throws VelorError and stays.
void deleteEmptyStockCard(qint64 id, const QString &name);
