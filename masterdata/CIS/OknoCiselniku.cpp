#include "masterdata/CIS/OknoCiselniku.h"

#include "core/VelorError.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "records/KodObsahKlic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

bool OknoCiselniku::SpustCiselnik()
{
    Zmeneno = false;
    return Spust() && Zmeneno;
}

void OknoCiselniku::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceDelete && model().rowCount() > 0) {
        QString prekazka;
        try {
            prekazka = prekazkaVymazani();
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
            return;
        }
        if (!prekazka.isEmpty()) {
            StatusBar->ZobrazChybu(prekazka);
            return;
        }
    }
    SeznamOkno::ProvedAkci(akce);
}

void OknoCiselniku::pridejHledani(const QString &popis, QLineEdit *edit)
{
    layoutVYBER()->addWidget(new QLabel(popis, PanelVYBER));
    layoutVYBER()->addWidget(edit);
    connect(edit, &QLineEdit::returnPressed, this, [this] { Vyhledej(); });
}

void OknoCiselniku::nactiKodObsah(KodObsahKlic &klic, int radek) const
{
    if (radek < 0) {
        klic.Init();
        return;
    }
    klic.id = model().idRadku(radek);
    klic.kod = model().hodnota(radek, QStringLiteral("kod")).toString().trimmed();
    klic.obsah = model().hodnota(radek, QStringLiteral("obsah")).toString().trimmed();
}
