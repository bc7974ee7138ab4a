/*
 * Brings typed calculation codes to their stored form and checks a calculation before saving,
 * stopping at the first failure; the centre and the code are tested for a new record only.
 */
#include "masterdata/logic/CalculationRules.h"

#include "core/Texty.h"
#include "db/Vyhledavani.h"

namespace
{
constexpr int CodeLength = 8;
constexpr int CentreList = 1;
} // namespace

QString calculationCode(const QString &typed)
{
    return DoplnNulyZleva(typed.trimmed(), CodeLength);
}

ChybaKontroly<CalculationField> checkCalculation(TTypAkce akce, const CalculationInput &input)
{
    if (akce == AkceNew) {
        const QString centre = input.centre.trimmed();
        if (!centre.isEmpty() && !ExistujeKodCiselniku(CentreList, centre))
            return {QStringLiteral("Zadejte existující středisko!"), CalculationField::Centre};
        if (input.code == 0)
            return {QStringLiteral("Zadejte kalkulaci!"), CalculationField::Code};
        // The number must be padded before the search: 12 is looked up as "00000012", the form in
        // which codes are kept.
        if (ExistujeKalkulace(calculationCode(QString::number(input.code))))
            return {QStringLiteral("Zadaná kalkulace již existuje!"), CalculationField::Code};
    }
    if (input.productionPrice.isZero())
        return {QStringLiteral("Zadejte výrobní cenu!"), CalculationField::ProductionPrice};
    return {};
}
