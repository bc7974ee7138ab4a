#pragma once

#include <QString>
#include <functional>

// A window entry point that a lower layer calls and a higher layer provides.
// Each key is declared once, in the Vstupy header of the layer that calls
// it, with the signature of its entry; registering a function of another
// signature or calling it with other arguments does not compile. The higher
// layer registers the entry at start-up (Registruj<Subsystem>()); until then
// the key is empty and its caller keeps the command disabled or does nothing.
class VstupZaklad
{
public:
    explicit VstupZaklad(const char16_t *nazev) : m_nazev(nazev) {}
    virtual ~VstupZaklad() = default;
    VstupZaklad(const VstupZaklad &) = delete;
    VstupZaklad &operator=(const VstupZaklad &) = delete;

    // The entry's name as the system knows it ("TQZ_F_CEN01.CenikSpust").
    QString nazev() const { return QString::fromUtf16(m_nazev); }
    virtual bool registrovan() const = 0;

private:
    const char16_t *m_nazev;
};

template <typename Signature> class Vstup;

template <typename R, typename... Args> class Vstup<R(Args...)> final : public VstupZaklad
{
public:
    using Funkce = std::function<R(Args...)>;
    using VstupZaklad::VstupZaklad;

    // A later registration replaces an earlier one.
    void registruj(Funkce funkce) const { m_funkce = std::move(funkce); }
    void zrus() const { m_funkce = nullptr; }
    bool registrovan() const override { return static_cast<bool>(m_funkce); }
    // The registered entry; empty while none is.
    const Funkce &funkce() const { return m_funkce; }

private:
    // The key is a constant; what it leads to is set at start-up.
    mutable Funkce m_funkce;
};
