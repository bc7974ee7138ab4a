#include "frame/pickers/VyberStandardnihoTextu.h"

#include "db/Vyhledavani.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/SeznamKVyberu.h"

int VyberStandardnihoTextu()
{
    const QList<StandardniText> texty = StandardniTextyKVyberu();
    if (texty.isEmpty())
        return 0;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód textu"), 80, 10, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Označení"), 300, 100, Qt::AlignLeft}});
    for (const StandardniText &text : texty)
        seznam.pridejRadek({QString::number(text.kod), text.oznaceni});
    const int radek =
        VyberZeSeznamu(QStringLiteral("DATA"), seznam, 1, QStringLiteral("Vyberte text"), true, false);
    return radek == 0 ? 0 : seznam.hodnota(radek, QStringLiteral("kod")).toInt();
}
