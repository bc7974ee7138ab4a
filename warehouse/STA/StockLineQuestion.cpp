/*
 * Turns a LineCheckQuestion into a Yes or No box and the answer into a bool. PokracovatPoOtazce
 * lets zprava pick the caption, text and default button, then shows the box. The two cases of a
 * repeated item share the text built by opakovani and differ in one word and the default button.
 */
#include "warehouse/STA/StockLineQuestion.h"

#include "frame/messages/Zpravy.h"

namespace
{
// The question of a stock line whose item the document already holds
// ("Opakuje se " + the document's word + " stejné položky."), caption
// "Kontrola ".
ZpravaOkna opakovani(const QString &cinnost, QMessageBox::StandardButton vychozi)
{
    return {QStringLiteral("Kontrola "),
            QStringLiteral("Opakuje se ") + cinnost + QStringLiteral(" stejné položky.\nChcete přesto pokračovat ?"),
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, vychozi};
}

ZpravaOkna zprava(LineCheckQuestion otazka)
{
    switch (otazka) {
    case LineCheckQuestion::NeznamyPartner:
        return {QStringLiteral("Neznámé IČO"),
                QStringLiteral("IČO není v seznamu partnerů.\n\nChcete jej přesto ponechat ?"), QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case LineCheckQuestion::ZaporneMnozstvi:
        return {QStringLiteral("Kontrola množství"),
                QStringLiteral("Po výdeji vznikne ve skladu záporné množství.\nChcete přesto pokračovat ?"),
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case LineCheckQuestion::OpakovanyPrijem:
        return opakovani(QStringLiteral("příjem"), QMessageBox::Yes);
    // Leaves the switch for the return after it, which gives the function a result on every path;
    // a value without a case would be asked as a repeated issue.
    case LineCheckQuestion::OpakovanyVydej:
        break;
    }
    return opakovani(QStringLiteral("výdej"), QMessageBox::No);
}
} // namespace

bool PokracovatPoOtazce(LineCheckQuestion otazka)
{
    return ukazZpravu(zprava(otazka)) == QMessageBox::Yes;
}
