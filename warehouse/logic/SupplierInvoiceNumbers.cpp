/*
 * Reads numbers by bringing the text to one form with "." and matching it as a whole before
 * converting, so a partly numeric text is never cut down to a number.
 */
#include "warehouse/logic/SupplierInvoiceNumbers.h"

#include <QRegularExpression>
#include <QString>

namespace
{
// The text with "." as the separator when it is such a number.
std::optional<QString> tvarCisla(QStringView text, QChar oddelovac)
{
    // With a comma as separator "5", "5," and ",5" pass; ",", "1 000" and "1e3" do not.
    static const QRegularExpression cislo(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    // Without this test "1.250" in a comma layout would be read as 1.25.
    if (oddelovac != QLatin1Char('.') && text.contains(QLatin1Char('.')))
        return std::nullopt;
    QString tecka = text.toString();
    // Replaces every separator, so "1,2,3" becomes "1.2.3" and fails the pattern.
    tecka.replace(oddelovac, QLatin1Char('.'));
    if (!cislo.match(tecka).hasMatch())
        return std::nullopt;
    return tecka;
}
} // namespace

std::optional<Money> CastkaZeSouboru(QStringView text, QChar oddelovac)
{
    const std::optional<QString> tecka = tvarCisla(text, oddelovac);
    return tecka ? Money::fromDecimalText(*tecka) : std::nullopt;
}

std::optional<double> MnozstviZeSouboru(QStringView text, QChar oddelovac)
{
    const std::optional<QString> tecka = tvarCisla(text, oddelovac);
    if (!tecka)
        return std::nullopt;
    bool ok = false;
    // The pattern sets no limit on length; a number too large for a double clears ok and gives
    // nullopt.
    const double hodnota = tecka->toDouble(&ok);
    return ok ? std::optional<double>(hodnota) : std::nullopt;
}
