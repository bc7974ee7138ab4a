/*
 * Removes price-list items that had no movement since a given period, in two steps. Kontrola finds
 * them, shows them in the memo and keeps both the list and the period; Provedeni asks for
 * confirmation and passes exactly those to the deletion. The buttons enforce this order: Provedení
 * is enabled only by a successful check, and the check then locks the period and itself.
 */
#include "masterdata/CEN/QZ_U_CEN05.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/SkryteNabidky.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString OtazkaRuseni = QStringLiteral("Chcete opravdu zrušit nepoužívané položky ceníku ?");

// The second argument is needed for the call, but its value is not used here. The parameter is
// read again for the check and for the deletion.
bool pilaZapnuta()
{
    QString druh;
    return PilaZapnuta(HodnotaParametru(QStringLiteral("MENU_PILA")), druh);
}
} // namespace

TQZ_F_CEN05::TQZ_F_CEN05(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ceník -zrušení položek bez pohybu "));
    auto *popis =
        new QLabel(QStringLiteral("Zadejte období. Zruší se položky, které neměly pohyb od tohoto období včetně"), this);
    E_Obdobi = TWqEdit::Textove(this, 6);
    popis->setBuddy(E_Obdobi);
    M_Protokol = new TWqMemo(this);
    M_Protokol->setCteni(true);
    B_Kontrola = new QPushButton(QStringLiteral("Kontrola"), this);
    B_Provedeni = new QPushButton(QStringLiteral("Provedení"), this);
    B_Zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    B_Zpet->setAutoDefault(false);
    connect(B_Kontrola, &QPushButton::clicked, this, &TQZ_F_CEN05::Kontrola);
    connect(B_Provedeni, &QPushButton::clicked, this, &TQZ_F_CEN05::Provedeni);
    connect(B_Zpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { vol_vysledek = false; });
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Kontrola);
    tlacitka->addWidget(B_Provedeni);
    tlacitka->addWidget(B_Zpet);
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(popis);
    layout->addWidget(E_Obdobi);
    layout->addWidget(M_Protokol, 1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(560, 420);
}

bool TQZ_F_CEN05::NulPohybySpust()
{
    StatusBar->SkryjChybu();
    M_Protokol->clear();
    vol_vysledek = false;
    // Provedení stays off until Kontrola has filled m_seznam, as the deletion works from that
    // list.
    B_Provedeni->setEnabled(false);
    exec();
    return vol_vysledek;
}

// Gives nullopt for a malformed period and for one later than the current period; the current one
// itself passes. With AktualniObdobi at 202405, 202405 is accepted and 202406 is not.
std::optional<int> TQZ_F_CEN05::zadaneObdobi() const
{
    try {
        if (!PlatneObdobi(E_Obdobi->text()))
            return std::nullopt;
        const int obdobi = TextNaCele(E_Obdobi->text());
        if (obdobi > TextNaCele(Relace().AktualniObdobi))
            return std::nullopt;
        return obdobi;
    } catch (const VelorError &) {
        // A period that is no number is as invalid as any other: nothing happens.
        return std::nullopt;
    }
}

void TQZ_F_CEN05::povolOvladani(bool povolit)
{
    B_Kontrola->setEnabled(povolit);
    B_Provedeni->setEnabled(povolit);
    B_Zpet->setEnabled(povolit);
}

void TQZ_F_CEN05::Kontrola()
{
    const std::optional<int> obdobi = zadaneObdobi();
    if (!obdobi)
        return;
    povolOvladani(false);
    try {
        // The cursor object ends with the try block, so the wait cursor is gone before an error is
        // shown.
        const CekaciKurzor kurzor;
        m_seznam = polozkyBezPohybu(TQZ_F_DATA::instance().Connection(), *obdobi, pilaZapnuta());
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        // Provedení is left out on purpose: after a failed check there is no fresh list to delete
        // from.
        B_Kontrola->setEnabled(true);
        B_Zpet->setEnabled(true);
        return;
    }
    // Provedeni uses this stored period and does not read the field again, so the deletion gets
    // the period the list was made for.
    m_obdobi = *obdobi;
    pocet = static_cast<int>(m_seznam.size());
    // When nothing is found, the memo shows only this heading.
    QStringList radky{QStringLiteral("Seznam položek ke zrušení"), QString()};
    for (const PolozkaBezPohybu &polozka : m_seznam)
        radky << polozka.cvyr + QStringLiteral("      ") + polozka.nvyr;
    M_Protokol->setPlainText(radky.join(QLatin1Char('\n')));
    // This enables all three buttons; Kontrola is switched off again below, which leaves Provedení
    // and Zpět.
    povolOvladani(true);
    // The run deletes from this list: the period stays as checked.
    E_Obdobi->setEnabled(false);
    B_Kontrola->setEnabled(false);
}

void TQZ_F_CEN05::Provedeni()
{
    setWindowTitle(OtazkaRuseni);
    const ZpravaOkna otazka{QStringLiteral("Vymazání položek"), OtazkaRuseni, QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    // Any answer but Yes keeps the checked list and leaves Provedení enabled, so the question can
    // be asked again.
    if (ukazZpravu(otazka) != QMessageBox::Yes)
        return;
    // Nothing unlocks the controls afterwards, because success and a caught error both lead to
    // accept() below.
    povolOvladani(false);
    {
        const CekaciKurzor kurzor;
        try {
            // The number reported comes from the deletion itself and not from pocet, which holds
            // the count found by the check.
            const int zruseno =
                zrusPolozkyBezPohybu(TQZ_F_DATA::instance().Connection(), m_obdobi, pilaZapnuta(), m_seznam);
            M_Protokol->clear();
            Upozorneni(QStringLiteral("V ceníku bylo zrušeno položek :  ") + QString::number(zruseno));
        } catch (const VelorError &chyba) {
            // A held item too: the list is no longer what was checked.
            ChybovaZpravaVyjimky(QStringLiteral("Neprovedeno - chyba dat"), chyba.zprava());
        }
    }
    vol_vysledek = true;
    accept();
}
