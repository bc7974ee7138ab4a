/*
 * Takes a period from the user, checks it against the current one and, outside the check-only
 * mode, runs the repricing passes for it. PreceneniSpust picks the mode, tests the view right,
 * fills in a default period and then blocks in exec. While it blocks, Spustit does the checking
 * and the passes and leaves the period in m_vysledek, which PreceneniSpust returns.
 */
#include "warehouse/POH/QZ_U_POH10.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "warehouse/POH/RepricingRun.h"
#include "warehouse/logic/RepricingPeriod.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TQZ_F_POH10::TQZ_F_POH10(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Přecenění skladu a pohybů"));
    LabelObdobi = new QLabel(QStringLiteral("Přecenit od začátku období:"), this);
    E_Obdobi = TWqEdit::Textove(this, 6);
    LabelObdobi->setBuddy(E_Obdobi);
    B_Spustit = new QPushButton(QStringLiteral("Spustit"), this);
    B_Zpet = new QPushButton(QStringLiteral("Zpět"), this);
    // Keeps Enter in the period field from pressing this button, so it goes to B_Spustit.
    B_Zpet->setAutoDefault(false);
    connect(B_Spustit, &QPushButton::clicked, this, &TQZ_F_POH10::Spustit);
    connect(B_Zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *obdobi = new QHBoxLayout;
    obdobi->addWidget(LabelObdobi);
    obdobi->addWidget(E_Obdobi);
    obdobi->addStretch(1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Spustit);
    tlacitka->addWidget(B_Zpet);
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(obdobi);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

QString TQZ_F_POH10::PreceneniSpust(const QString &jak)
{
    // Emptied first, so a refused right, a failed default or a cancelled dialog gives an empty
    // result.
    m_vysledek.clear();
    m_jenKontrola = jak == QLatin1String("POH11");
    if (m_jenKontrola)
        setWindowTitle(QStringLiteral("Přecenění příjemek"));
    if (!KontrolaPravaProhlizeni(m_jenKontrola ? QStringLiteral("POH11") : QStringLiteral("POH10")))
        return {};
    StatusBar->SkryjChybu();
    try {
        // A failure here is reported and ends the call before the dialog is ever shown.
        E_Obdobi->setText(VypoctiObdobi(QStringLiteral("predchazejici"), Relace().AktualniObdobi));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return {};
    }
    exec();
    return m_vysledek;
}

void TQZ_F_POH10::povolTlacitka(bool povolit)
{
    B_Spustit->setEnabled(povolit);
    B_Zpet->setEnabled(povolit);
}

void TQZ_F_POH10::Spustit()
{
    const bool pila = PilaZapnutaVParametrech();
    QString chyba;
    try {
        // The last argument is false in one case alone: a real repricing with the sawmill on. A
        // non-empty answer is the message to show, and the dialog stays open for a correction.
        chyba = ChybaObdobiPreceneni(E_Obdobi->text(), Relace().AktualniObdobi, m_jenKontrola || !pila);
    } catch (const VelorError &e) {
        ukazChybu(QString(), e);
        return;
    }
    if (!chyba.isEmpty()) {
        StatusBar->ZobrazChybu(chyba);
        return;
    }
    m_vysledek = E_Obdobi->text().trimmed();
    if (!m_jenKontrola) {
        const int obdobi = m_vysledek.toInt();
        // Binds stock and period by value into the callback that ProvedPrubehPreceneni runs after
        // the user agrees.
        auto pruchod = [obdobi](SkladPreceneni sklad) {
            return [obdobi, sklad](const PrubehPreceneni &prubeh) { return PrecenSkladAPohyby(sklad, obdobi, prubeh); };
        };
        auto provedeno = [&](SkladPreceneni sklad) {
            const QString nazev = NazevSkladuPreceneni(sklad);
            return ProvedPrubehPreceneni(
                nazev + QStringLiteral(". Chcete opravdu přecenit sklad a pohyby uvedeného období") + QStringLiteral(" ?"),
                nazev + QStringLiteral(". Ceny ve stavech a pohybech byly upraveny podle aktuálního ceníku!"),
                [this] { povolTlacitka(false); }, pruchod(sklad));
        };
        // Answering No to the goods also counts as done, so the sawn timber is still offered; a
        // failed goods pass skips it.
        if (provedeno(SkladPreceneni::Zbozi) && pila)
            provedeno(SkladPreceneni::Rezivo);
    }
    accept();
}
