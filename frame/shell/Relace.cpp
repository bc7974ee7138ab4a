/*
 * Derives a run's session name, its visible titles and its settings key from the command line,
 * without keeping any state.
 */
#include "frame/shell/Relace.h"

namespace {
const QString SessionSwitch = QStringLiteral("/session:");
}

QString NactiNazevRelace(const QStringList &arguments)
{
    // The first switch decides the name, even an empty one; KlicRegistru below uses each switch
    // instead.
    for (const QString &argument : arguments)
        if (argument.startsWith(SessionSwitch))
            return argument.mid(SessionSwitch.size()).trimmed();
    return {};
}

QString NazevMutexu(const QString &nazevRelace)
{
    QString name = QStringLiteral("Velor - TAVRIX");
    if (!nazevRelace.isEmpty())
        name += u' ' + nazevRelace;
    return name;
}

QString TitulekAplikace(const QString &nazevRelace)
{
    return nazevRelace.isEmpty() ? QStringLiteral("Velor") : QStringLiteral("Velor (") + nazevRelace + u')';
}

// Levels follow the order of the arguments: "/session:a" and "/session:b/c" give
// "Software/Tavrix/Velor/a/b_c". The order is therefore part of the key.
QString KlicRegistru(const QStringList &arguments)
{
    QString key = QStringLiteral("Software/Tavrix/Velor");
    for (const QString &argument : arguments) {
        if (!argument.startsWith(SessionSwitch))
            continue;
        // Slashes would open further levels of the settings: they become part of one name.
        QString level = argument.mid(SessionSwitch.size(), 1000);
        level.replace(u'/', u'_').replace(u'\\', u'_');
        key += u'/' + level;
    }
    return key;
}

bool JeRezimLadeni(const QStringList &arguments) { return arguments.contains(QStringLiteral("/ladeni")); }
