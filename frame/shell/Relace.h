#pragma once

#include <QString>
#include <QStringList>

// The named session of a run ("/session:" switch) and what hangs on it:
// the single-instance name and the settings key.

// The name after the first argument that begins exactly with "/session:",
// trimmed; empty when there is none.
QString NactiNazevRelace(const QStringList &arguments);
// "Velor - TAVRIX", plus a blank and the session name when there is one.
QString NazevMutexu(const QString &nazevRelace);
// "Velor", or "Velor (name)" for a named session.
QString TitulekAplikace(const QString &nazevRelace);
// Settings group of the session: "Software/Tavrix/Velor" plus one level per
// "/session:" argument (its text after the switch, blanks kept, at most 1000
// characters).
QString KlicRegistru(const QStringList &arguments);
// Whether an argument equals "/ladeni" exactly.
bool JeRezimLadeni(const QStringList &arguments);
