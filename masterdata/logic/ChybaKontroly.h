#pragma once

#include <QString>

// A failed check of a detail: the message for the status-bar line and the
// field (of the window's enumeration) that takes the focus. No message: the
// row passed.
template <typename Pole> struct ChybaKontroly {
    QString zprava;
    Pole pole{};
    explicit operator bool() const { return !zprava.isEmpty(); }
};
