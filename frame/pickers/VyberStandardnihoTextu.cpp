/*
 * Loads the standard texts, offers them in a pick list and turns the chosen row back into the
 * text's number. The overload without a parameter shows the list by VyberZeSeznamu.
 */
#include "frame/pickers/VyberStandardnihoTextu.h"

#include "db/Vyhledavani.h"
#include "frame/pickers/QZ_U_SYS20.h"

int VyberStandardnihoTextu()
{
    return VyberStandardnihoTextu(VyberZeSeznamu);
}

int VyberStandardnihoTextu(const UkazSeznam &ukaz)
{
    const QList<StandardniText> texty = StandardniTextyKVyberu();
    if (texty.isEmpty())
        return 0;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód textu"), 80, 10, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Označení"), 300, 100, Qt::AlignLeft}});
    for (const StandardniText &text : texty)
        seznam.pridejRadek({QString::number(text.kod), text.oznaceni});
    const int zvoleny = ukaz(VolajiciDataModul, seznam, 1, QStringLiteral("Vyberte text"), true, false);
    // Rows were added in the order of texty, so row 1 is index 0; a result outside the rows counts
    // as no choice.
    if (zvoleny < 1 || zvoleny > texty.size())
        return 0;
    return texty.at(zvoleny - 1).kod;
}
