/*
 * Revalues the stocks by production prices, first the goods and then, with the sawmill on, the
 * sawn timber. PreceneniSpust checks the right, shows the current period and waits in exec, while
 * Spustit asks about and runs each pass through ProvedPrubehPreceneni and then closes the dialog.
 */
#include "warehouse/POH/QZ_U_POH12.h"

#include "db/Session.h"
#include "frame/entry/PravoVstupu.h"
#include "warehouse/logic/ProductionPricePass.h"
#include "warehouse/POH/RepricingRun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TQZ_F_POH12::TQZ_F_POH12(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Přecenění skladu podle výrobních cen"));
    LabelObdobi = new QLabel(this);
    B_Spustit = new QPushButton(QStringLiteral("Spustit"), this);
    B_Zpet = new QPushButton(QStringLiteral("Zpět"), this);
    // Leaves B_Spustit as the button that Enter presses when the dialog opens.
    B_Zpet->setAutoDefault(false);
    connect(B_Spustit, &QPushButton::clicked, this, &TQZ_F_POH12::Spustit);
    connect(B_Zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Spustit);
    tlacitka->addWidget(B_Zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelObdobi);
    layout->addLayout(tlacitka);
}

QString TQZ_F_POH12::PreceneniSpust(const QString &)
{
    if (!KontrolaPravaProhlizeni(QStringLiteral("POH12")))
        return {};
    LabelObdobi->setText(QStringLiteral("Rozdíly z přecenění budou uloženy k aktuálnímu období, to je ") +
                         QLatin1Char(' ') + Relace().AktualniObdobi);
    exec();
    // The period is returned however the dialog was closed, so the result does not tell whether a
    // pass ran.
    return Relace().AktualniObdobi;
}

void TQZ_F_POH12::Spustit()
{
    auto provedeno = [this](SkladPreceneni sklad) {
        const QString nazev = NazevSkladuPreceneni(sklad);
        return ProvedPrubehPreceneni(
            nazev + QStringLiteral(". Chcete opravdu přecenit sklad ") + QStringLiteral(" ?"),
            nazev + QStringLiteral(". Ceny ve stavech byly upraveny podle aktuálního ceníku!"),
            [this] {
                // Runs only after a Yes, to keep the user from starting or leaving again during
                // the pass.
                B_Spustit->setEnabled(false);
                B_Zpet->setEnabled(false);
            },
            [sklad](const PrubehPreceneni &prubeh) { return PrecenSkladVyrobnimiCenami(sklad, prubeh); });
    };
    // A declined goods pass still counts as done and goes on to the timber; a failed one stops
    // here, before the parameter is even read.
    if (provedeno(SkladPreceneni::Zbozi) && PilaZapnutaVParametrech())
        provedeno(SkladPreceneni::Rezivo);
    accept();
}
