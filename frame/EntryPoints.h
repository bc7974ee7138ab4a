#pragma once

#include <QString>
#include <any>
#include <functional>

// Window entry points that a lower layer calls and a higher layer provides:
// the higher layers register them at start-up; a caller that finds no entry
// (or one of another signature) gets an empty function and keeps its command
// disabled.
namespace EntryPoints
{

// The backup window's run: true when the backup was made.
inline const QString ArchivDatabaze = QStringLiteral("ArchivDatabaze");
// The restore entry of the main window.
inline const QString ObnovaDatabaze = QStringLiteral("ObnovaDatabaze");

void setAny(const QString &name, std::any entry);
const std::any *findAny(const QString &name);
void remove(const QString &name);

template <typename Signature> void set(const QString &name, std::function<Signature> entry)
{
    setAny(name, std::move(entry));
}

template <typename Signature> std::function<Signature> get(const QString &name)
{
    const std::any *entry = findAny(name);
    if (!entry)
        return {};
    if (const auto *function = std::any_cast<std::function<Signature>>(entry))
        return *function;
    return {};
}

} // namespace EntryPoints
