#pragma once

#include "db/Session.h"

// Makes a centre the session's current one for its lifetime and puts the
// previous one back however the scope is left (a return or an error).
class CurrentCentreScope
{
public:
    explicit CurrentCentreScope(int stredisko) : m_puvodni(Relace().AktualniStredisko)
    {
        Relace().AktualniStredisko = stredisko;
    }
    ~CurrentCentreScope() { Relace().AktualniStredisko = m_puvodni; }
    CurrentCentreScope(const CurrentCentreScope &) = delete;
    CurrentCentreScope &operator=(const CurrentCentreScope &) = delete;

    // The centre current before the scope.
    int puvodni() const { return m_puvodni; }

private:
    const int m_puvodni;
};
