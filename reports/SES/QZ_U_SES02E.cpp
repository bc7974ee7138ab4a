/*
 * Asks for a period, a choice of items and a sort order, and makes the stock ledger of one
 * warehouse from them. The warehouse is not a field of the window: Spustit() takes the place of
 * the usual run, checks the period, asks for the warehouse and keeps it in m_sklad only while
 * Zpracuj() runs. sestava() reads it from there, with 0 meaning that no warehouse is chosen.
 */
#include "reports/SES/QZ_U_SES02E.h"

#include "reports/SES/CriteriaFields.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/pickers/VyberStrediska.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

TQZ_F_SES02E::TQZ_F_SES02E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Regleta skladu"), parent, std::move(spolupracovnici)),
      vyberSkladu([](int vychozi) { return VyberSkladu(vychozi, false); })
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    EditOBDOBI->setText(Relace().AktualniObdobi);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);

    RBVsechny = new QRadioButton(QStringLiteral("Všechny skladové položky"));
    RBNenulove = new QRadioButton(QStringLiteral("Jen nenulové stavy"));
    RBNulove = new QRadioButton(QStringLiteral("Jen nulové stavy"));
    RBNestandardni = new QRadioButton(QStringLiteral("Jen nestandardní položky"));
    RBCislo = new QRadioButton(QStringLiteral("Číslo výrobku"));
    RBNazev = new QRadioButton(QStringLiteral("Název výrobku"));
    auto *volby = new QHBoxLayout;
    volby->addWidget(choiceGroup(this, QStringLiteral("Výběr položek"),
                                 {RBVsechny, RBNenulove, RBNulove, RBNestandardni}));
    volby->addWidget(choiceGroup(this, QStringLiteral("Třídění"), {RBCislo, RBNazev}), 0, Qt::AlignTop);
    Kriteria->addRow(volby);
    RBVsechny->setChecked(true);
    RBCislo->setChecked(true);

    bezDat = BezDat::PrazdnaSestava;
    // The base class has tied the button to Zpracuj(). Left connected, it would also run on each
    // click, outside the part of Spustit() that sets m_sklad.
    kodChyby = QStringLiteral("ERR4632");
    // The warehouse is asked for between the check and the run.
    disconnect(ButtonSestava, &QPushButton::clicked, this, &ReportWindow::Zpracuj);
    connect(ButtonSestava, &QPushButton::clicked, this, &TQZ_F_SES02E::Spustit);
}

// Both choices go back to their first item at each opening, while the period stays as it was last
// left.
void TQZ_F_SES02E::Sestava002Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    RBVsechny->setChecked(true);
    RBCislo->setChecked(true);
    exec();
}

// The period is checked before the question, so that nobody picks a warehouse for a run that
// cannot start. Zpracuj() is skipped when the choice gives 0, and m_sklad is cleared afterwards so
// that the next run cannot use an old warehouse.
bool TQZ_F_SES02E::Spustit()
{
    CriteriaCheck kontrola(*StatusBar);
    kontroly(kontrola);
    if (!kontrola.run())
        return false;
    // A cancelled choice ends the run without a report.
    m_sklad = vyberSkladu(Relace().AktualniStredisko);
    const bool vystup = m_sklad != 0 && Zpracuj();
    m_sklad = 0;
    return vystup;
}

void TQZ_F_SES02E::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); });
}

// The current period goes along with the period typed. With none of the tested buttons checked,
// the result is all items, sorted by number.
StockLedgerCriteria TQZ_F_SES02E::kriteria(int sklad) const
{
    StockLedgerCriteria k;
    k.obdobi = EditOBDOBI->text().trimmed();
    k.aktualniObdobi = Relace().AktualniObdobi;
    k.sklad = sklad;
    k.polozky = RBNenulove->isChecked()       ? StockLedgerItems::Nenulove
                : RBNulove->isChecked()       ? StockLedgerItems::Nulove
                : RBNestandardni->isChecked() ? StockLedgerItems::Nestandardni
                                              : StockLedgerItems::Vsechny;
    k.trideni = RBNazev->isChecked() ? StockLedgerOrder::Nazev : StockLedgerOrder::Cislo;
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES02E::sestava()
{
    // Reached without a chosen warehouse, this gives no report instead of querying for warehouse
    // 0.
    if (m_sklad == 0)
        return std::nullopt;
    return stockLedger(TQZ_F_DATA::instance().Connection(), kriteria(m_sklad));
}
