/*
 * Helpers shared by code list windows: opening with a report of changes, search fields in the
 * selection panel and reading a row's key.
 */
#include "masterdata/CIS/SeznamCiselniku.h"

#include "records/KodObsahKlic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

bool SeznamCiselniku::SpustCiselnik()
{
    // Cleared first, so that a change from an earlier opening is not reported again.
    Zmeneno = false;
    return Spust() && Zmeneno;
}

void SeznamCiselniku::pridejHledani(const QString &popis, QLineEdit *edit)
{
    layoutVYBER()->addWidget(new QLabel(popis, PanelVYBER));
    layoutVYBER()->addWidget(edit);
    connect(edit, &QLineEdit::returnPressed, this, [this] { Vyhledej(); });
}

void SeznamCiselniku::nactiKodObsah(KodObsahKlic &klic, int radek) const
{
    // A negative row means no current row and resets the key.
    if (radek < 0) {
        klic.Init();
        return;
    }
    klic.id = model().idRadku(radek);
    klic.kod = model().hodnota(radek, QStringLiteral("kod")).toString().trimmed();
    klic.obsah = model().hodnota(radek, QStringLiteral("obsah")).toString().trimmed();
}
