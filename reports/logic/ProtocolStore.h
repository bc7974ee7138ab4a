#pragma once

#include "records/QZ_U_DATA_Typy.h"
#include "records/TRec_ProtokTiskDok.h"

#include <QDate>

// The writes of the register of issued documents, each in its own
// transaction. They throw VelorError and roll back.

// The protocol of the id; an empty one (id 0) when it is gone.
TRec_ProtokTiskDok loadProtocol(qint64 id);

// Saves the protocol: a new one or a copy is added with its type's series
// locked, refused with "Pořadové číslo už existuje" when its number was taken
// meanwhile; a change rewrites the row of veta.id (nothing when it is gone).
// DATUM and UZIV are stamped. The id of the saved row, 0 when nothing was saved.
qint64 saveProtocol(TRec_ProtokTiskDok veta, TTypAkce akce);

void deleteProtocol(qint64 id);

// Records the print date of a protocol that had none.
void markProtocolPrinted(qint64 id, const QDate &datum);

// Whether a bulk deletion may run: both dates given, the end not before the start.
bool protocolDeletionRangeValid(const QDate &od, const QDate &do_);
// Deletes the protocols printed from od to do_, both days whole; the
// number deleted.
int deleteProtocolsPrinted(const QDate &od, const QDate &do_);
