#pragma once

#include <QMessageBox>
#include <QString>

// The question of a stock line whose item the document already holds
// ("Opakuje se " + the document's word + " stejné položky."), caption
// "Kontrola ", with the default button given; true when the user goes on.
bool PokracovatPriOpakovani(const QString &cinnost, QMessageBox::StandardButton vychozi);
