/*
 * Builds the log movements window on the shared MovementListWindow: its menus, one search edit for
 * each sort and two detail labels. nactiKlic copies a row of the model into the edits and labels
 * and records its store and id. The reprint then takes the document number from the edit, not from
 * the row, so a number typed there wins.
 */
#include "sawmill/POM/QZ_U_POM01.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "db/Dialect.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "sawmill/FAM/QZ_U_FAM07.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace pom01
{
namespace
{
const QString KodOpisu = QStringLiteral("POM01");
} // namespace
} // namespace pom01

TQZ_F_POM01::TQZ_F_POM01(QWidget *parent)
    : MovementListWindow(parent, QStringLiteral("POM01"), QStringLiteral("Opis výdejky"))
{
    // The slip form lives only for this call, and its state and document are set before Tisk runs.
    okna.opisVydejky = [this](int doklad) {
        TQZ_F_FAM07 vydejka(this);
        vydejka.vol_stav = QStringLiteral("ulozen");
        vydejka.vol_doklad = doklad;
        vydejka.Tisk();
    };
    connect(AVydejka, &QAction::triggered, this, &TQZ_F_POM01::OpisVydejky);
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        // With an empty menu bar there is no first menu and the insertion is skipped. The actions
        // go before the second entry of that menu; value(1) is null when there is no second entry,
        // and Qt then appends them.
        if (QMenu *aplikace = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst()->menu())
            aplikace->insertActions(aplikace->actions().value(1), {ASklad, AVydejka, AZrusVydej});
        menu.addMenu(MFiltr);
        menu.addMenu(MTrideni);
    });
    nastavMistniNabidku({ASklad, AVydejka, AZrusVydej, nullptr, ANastaveniPrehledu, nullptr, AZpet});
    // The edits and labels are null pointers until this call, so it comes before the saved
    // settings are loaded.
    vytvorPanely();
    nactiNastaveni();
}

void TQZ_F_POM01::vytvorPanely()
{
    LabelHledani = new QLabel(PanelVYBER);
    E_Porlist = TWqEdit::Textove(PanelVYBER, 9);
    E_DruhKul = TWqEdit::Textove(PanelVYBER, 9);
    E_Drevina = TWqEdit::Textove(PanelVYBER, 9);
    E_Jakost = TWqEdit::Textove(PanelVYBER, 9);
    E_Manlist = TWqEdit::Textove(PanelVYBER, 9, true);
    E_Cvyr = TWqEdit::Textove(PanelVYBER, 13, true);
    E_Prumer = TWqEdit::Textove(PanelVYBER, 9);
    E_Dat_poh = TWqEdit::Textove(PanelVYBER, 10);
    E_Obdobi = TWqEdit::Textove(PanelVYBER, 6);
    E_Dodlist = TWqEdit::Textove(PanelVYBER, 9);
    E_Doklad = TWqEdit::Textove(PanelVYBER, 9);
    E_Pohyb = TWqEdit::Textove(PanelVYBER, 2);
    using S = LogMovementSort;
    // Ties each edit to its sort; a new sort needs an edit and a pair here as well as a row in
    // logMovementSorts.
    ukazPoleHledani({{E_Porlist, S::Porlist}, {E_DruhKul, S::Druhkul}, {E_Drevina, S::Drevina},
                     {E_Jakost, S::Jakost},   {E_Manlist, S::Manlist}, {E_Cvyr, S::Cvyr},
                     {E_Prumer, S::Prumer},   {E_Dat_poh, S::DatPoh},  {E_Obdobi, S::Obdobi},
                     {E_Dodlist, S::Dodlist}, {E_Doklad, S::Doklad},   {E_Pohyb, S::Pohyb}});

    const std::vector<QLabel *> popisy = pridejDetailovyPruh(2);
    LabelVyrobek = popisy[0];
    LabelPohyb = popisy[1];
}

void TQZ_F_POM01::PohybySpust()
{
    spustPohyby();
}

void TQZ_F_POM01::nactiKlic(int radek)
{
    // A negative row stands for no row. Only the labels are emptied; the edits, sklad_akt and
    // ID_akt keep what they held.
    if (radek < 0) {
        LabelVyrobek->clear();
        LabelPohyb->clear();
        return;
    }
    const auto pole = [this, radek](const char *nazev) { return model().hodnota(radek, QLatin1String(nazev)); };
    sklad_akt = pole("stredisko").toInt();
    ID_akt = model().idRadku(radek);
    // A NULL becomes 0 in toLongLong, so the edit shows 0 and not a blank.
    const auto cislo = [&pole](const char *nazev) { return QString::number(pole(nazev).toLongLong()); };
    E_Porlist->setText(cislo("porlist"));
    E_DruhKul->setText(cislo("druhkul"));
    E_Drevina->setText(cislo("drevina"));
    E_Jakost->setText(cislo("jakost"));
    E_Manlist->setText(cislo("manlist"));
    E_Cvyr->setText(pole("cvyr").toString());
    // Written with two decimals, the same number logMovementSearch passes when it reads the text
    // back.
    E_Prumer->setText(CzechNumberText::writeDecimal(pole("prumer").toDouble(), 2));
    E_Dat_poh->setText(DatumText(Dialect::readDateTime(pole("dat_poh")).date()));
    E_Obdobi->setText(cislo("obdobi"));
    E_Dodlist->setText(cislo("dodlist"));
    E_Doklad->setText(cislo("doklad"));
    E_Pohyb->setText(cislo("pohyb"));
    LabelVyrobek->setText(QStringLiteral("Výrobek: ") + pole("nvyr").toString());
    LabelPohyb->setText(QStringLiteral("Pohyb: ") + pole("npohyb").toString());
}

void TQZ_F_POM01::OpisVydejky()
{
    // An empty list stops the reprint even if a document number is typed in the edit.
    if (model().rowCount() == 0)
        return;
    // The document in the search edit: the current row's unless typed over.
    try {
        // The try covers both the reading of the number and the slip itself, so a VelorError from
        // either is shown and the focus still returns to the list.
        okna.opisVydejky(static_cast<int>(CzechNumberText::wholeNumber(E_Doklad->text(), QStringLiteral("Doklad"))));
    } catch (const VelorError &chyba) {
        ukazChybu(pom01::KodOpisu, chyba);
    }
    DBGridSeznam->setFocus();
}

TQZ_F_POM01 &VytvorPOM01()
{
    return UschovaneOkno<TQZ_F_POM01>::vytvor(VstupyFrame::ZapisNastaveni::POM01);
}
