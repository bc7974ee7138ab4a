#include "masterdata/CIS/OknoCiselniku.h"

#include "records/KodObsahKlic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

bool OknoCiselniku::SpustCiselnik()
{
    Zmeneno = false;
    return Spust() && Zmeneno;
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
