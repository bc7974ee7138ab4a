#pragma once

#include <QString>
#include <cstddef>

// The keys under which a window saves its menu choices (sort, filters) in
// its settings, one table per group of choices.
template <typename Volba> struct KlicVolby {
    Volba volba;
    const char *klic;
};

// The key of the choice; empty when the table lacks it.
template <typename Volba, std::size_t N> QString klicVolby(const KlicVolby<Volba> (&klice)[N], Volba volba)
{
    for (const KlicVolby<Volba> &k : klice)
        if (k.volba == volba)
            return QString::fromLatin1(k.klic);
    return {};
}

// The choice of the key; the fallback for a missing or unknown key.
template <typename Volba, std::size_t N>
Volba volbaKlice(const KlicVolby<Volba> (&klice)[N], const QString &klic, Volba vychozi)
{
    for (const KlicVolby<Volba> &k : klice)
        if (klic == QLatin1String(k.klic))
            return k.volba;
    return vychozi;
}
