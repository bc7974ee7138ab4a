#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <utility>

// The fields of the quantity calculator: length, width, thickness, the area
// or volume of one piece, the required quantity, the coefficient, the waste
// in percent and the result.
enum class PoleKalkulacky { D, S, T, O, P, K, Odpad, Vysledek };

// The field that takes the focus when the calculator opens.
enum class FokusKalkulacky { NaCo, ZCeho, P, D };

// The quantity calculator's computation: converts the required quantity
// from one unit into another (pieces from area, volume from pieces, packs
// from a coefficient, a price without VAT). Units are the codes "m2", "m3",
// "ks", "bm", "kg", "bal", "role", "dph" as written, in lower case. Each
// value lives in its field as the field shows it: rounded to the field's
// decimals, zero being an empty field.
class VypocetKalkulacky
{
public:
    // New units: every field is emptied, and the inputs of the pair become
    // editable (the waste always is).
    void nastavJednotky(const QString &zCeho, const QString &naCo);
    const QString &zCeho() const { return m_zCeho; }
    const QString &naCo() const { return m_naCo; }

    // Puts a value into a field as the field keeps it.
    void nastav(PoleKalkulacky pole, long double hodnota);
    long double hodnota(PoleKalkulacky pole) const;
    bool upravitelne(PoleKalkulacky pole) const;

    // Computes O, K and the result from the inputs for the pair of units.
    void vypocti();

    static int desetiny(PoleKalkulacky pole);
    // The field's text: the value with its decimals and a decimal comma, empty for zero.
    static QString text(long double hodnota, int desetiny);
    // A typed number ("1,5", "1.5", " 2 "); an empty or unreadable text is zero.
    static long double cislo(const QString &text);
    static FokusKalkulacky pocatecniFokus(const QString &zCeho, const QString &naCo);

private:
    bool je(const char *zCeho, const char *naCo) const;
    bool jeJednaZ(std::initializer_list<std::pair<const char *, const char *>> pary) const;
    long double &pole(PoleKalkulacky p) { return m_hodnoty[static_cast<size_t>(p)]; }

    QString m_zCeho;
    QString m_naCo;
    std::array<long double, 8> m_hodnoty{};
    std::array<bool, 8> m_upravitelne{};
};
