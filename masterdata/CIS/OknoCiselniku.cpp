/*
 * Gives code-list windows their common parts: a change flag for one opening, a check before
 * deletion, a search edit and the opening of the detail. A derived window hands over its search
 * edit and detail first; typed characters, Enter and row actions then reach them through the
 * stored members.
 */
#include "masterdata/CIS/OknoCiselniku.h"

#include "core/VelorError.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/DetailOkno.h"
#include "records/KodObsahKlic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

bool OknoCiselniku::SpustCiselnik()
{
    // Cleared so that a second opening of the same object does not report an earlier change.
    Zmeneno = false;
    return Spust() && Zmeneno;
}

void OknoCiselniku::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceDelete && model().rowCount() > 0) {
        QString prekazka;
        try {
            // When the check itself fails, the deletion is dropped as well, since it is not known
            // whether the row is in use.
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

void OknoCiselniku::pridejHledani(const QString &popis, TWqEdit *edit)
{
    pridejHledani(popis, edit, [edit](QChar znak) { ZnakDoEditu(*edit, znak); });
}

void OknoCiselniku::pridejHledani(const QString &popis, TWqCurrencyEdit *edit)
{
    pridejHledani(popis, edit, [edit](QChar znak) { ZnakDoCiselnehoEditu(*edit, znak); });
}

// Meant for one search edit per window: a further call would add its edit to the panel and take
// over both members from the first.
void OknoCiselniku::pridejHledani(const QString &popis, QLineEdit *edit, std::function<void(QChar)> znak)
{
    layoutVYBER()->addWidget(new QLabel(popis, PanelVYBER));
    layoutVYBER()->addWidget(edit);
    connect(edit, &QLineEdit::returnPressed, this, [this] { Vyhledej(); });
    m_hledani = edit;
    m_znakDoHledani = std::move(znak);
}

void OknoCiselniku::znakDoHledani(QChar znak)
{
    if (m_znakDoHledani)
        m_znakDoHledani(znak);
}

int OknoCiselniku::ukazDetail(TTypAkce akce)
{
    // The assertion is gone in release builds, so pridejDetail must come before the first action
    // that shows a row.
    Q_ASSERT(m_detail);
    return m_detail->SpustDetail(akce);
}

void OknoCiselniku::nactiKodObsah(KodObsahKlic &klic, int radek) const
{
    if (radek < 0) {
        klic.Init();
    } else {
        klic.id = model().idRadku(radek);
        klic.kod = model().hodnota(radek, QStringLiteral("kod")).toString().trimmed();
        klic.obsah = model().hodnota(radek, QStringLiteral("obsah")).toString().trimmed();
    }
    if (m_hledani)
        m_hledani->setText(klic.kod);
}
