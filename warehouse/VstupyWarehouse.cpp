#include "warehouse/VstupyWarehouse.h"

#include "frame/entry/VstupyFrame.h"
#include "warehouse/STA/QZ_U_STA01.h"
#include "warehouse/STA/QZ_U_STA01P.h"
#include "warehouse/STA/QZ_U_STA05.h"
#include "warehouse/STA/QZ_U_STA10.h"

void RegistrujWarehouse()
{
    // The stock overview and the stock picker are made on first use and kept.
    VstupyFrame::Nabidka::PrehledZasob.registruj([] { VytvorSTA01().SkladSpust(); });
    VstupyFrame::Vybery::Sklad.registruj([](const VstupyFrame::Vybery::PredvolbaSkladu &predvolba) {
        return VytvorSTA01P().VyberZeSkladu(predvolba);
    });
    // The stock receipt is made on first use with its line window and kept.
    VstupyFrame::Nabidka::PrijemNaSklad.registruj([] { VytvorSTA05().SkladPrijemSpust(); });
    // The stock issue and transfer likewise.
    VstupyFrame::Nabidka::VydejZeSkladu.registruj([] { VytvorSTA10().SkladVydejSpust(); });
}
