#include "warehouse/STA/StockLineQuestion.h"

#include "frame/messages/Zpravy.h"

bool PokracovatPriOpakovani(const QString &cinnost, QMessageBox::StandardButton vychozi)
{
    const ZpravaOkna otazka{QStringLiteral("Kontrola "),
                            QStringLiteral("Opakuje se ") + cinnost +
                                QStringLiteral(" stejné položky.\nChcete přesto pokračovat ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, vychozi};
    return ukazZpravu(otazka) == QMessageBox::Yes;
}
