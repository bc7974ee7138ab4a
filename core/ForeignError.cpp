/*
 * Maps a caught exception to a VelorError by trying its dynamic type in order, with the general
 * text last.
 */
#include "core/ForeignError.h"

#include <new>

VelorError velorErrorOf(const std::exception &chyba)
{
    // A VelorError is returned as a copy, not wrapped in the text below.
    if (const auto *nase = dynamic_cast<const VelorError *>(&chyba))
        return *nase;
    if (dynamic_cast<const std::bad_alloc *>(&chyba))
        return VelorError(QStringLiteral("Na zpracování souboru nestačí paměť počítače; soubor je příliš velký "
                                         "nebo poškozený. Nic nebylo změněno."));
    return VelorError(QStringLiteral("Zpracování souboru selhalo (%1). Nic nebylo změněno.")
                          .arg(QString::fromLocal8Bit(chyba.what())));
}
