#pragma once

#include "sawmill/logic/BundleReceipt.h"

#include <QString>
#include <functional>

// The error code of a save refused because another document meanwhile put a
// different product, account, species or kind into the bundle: the window
// tells its reason in an information box.
inline const QString ChybaObsahuBaliku = QStringLiteral("ObsahBaliku");

// Saves a receipt in one transaction on the session connection: with the
// bundle series of the centre locked it checks the bundle again, adds the
// lines to the bundle stock (with the sale price per cubic metre), draws the
// document number, appends one movement per line (with no sale price) and
// drops the user's kept selection of that bundle in the stock window. Any
// failure throws VelorError and leaves nothing written. krok runs after each
// line. Returns the document number; the header then carries it.
int UlozPrijemReziva(BundleReceipt &doklad, const std::function<void()> &krok = {});

// Saves a re-sort of the header's bundle in one transaction: every stock row
// of the bundle, as it is once locked, leaves the stock under one document
// number (negated, with the header's movement code and no sale price), then
// the lines come back under the next number as in a receipt. The bundle is
// not checked and kept selections stay. Any failure throws VelorError and
// leaves nothing written. Returns the lines' document number; the header
// then carries it.
int UlozPretrideniReziva(BundleReceipt &doklad, const std::function<void()> &krok = {});
