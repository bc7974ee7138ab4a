#pragma once

#include <QString>
#include <optional>

// The remembered log-in password, kept only in the system keychain (never
// in the settings and never in an insecure fallback).
namespace Klicenka {

// Whether the system offers a keychain that the program may use.
bool dostupna();
std::optional<QString> nacti(const QString &klic);
bool uloz(const QString &klic, const QString &heslo);
void smaz(const QString &klic);

} // namespace Klicenka
