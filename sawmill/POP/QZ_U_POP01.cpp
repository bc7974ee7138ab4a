/*
 * Builds the sawn-timber movements window on the shared MovementListWindow: its menus, one search
 * edit for each sort and four detail labels. nactiKlic copies a row of the model into the edits
 * and labels and records its store and id. The slip is opened for the current row of the list,
 * whose document number and movement code are read from the model, so text typed in the edits does
 * not affect it.
 */
#include "sawmill/POP/QZ_U_POP01.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "db/Dialect.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "sawmill/FAP/QZ_U_FAP07.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

TQZ_F_POP01::TQZ_F_POP01(QWidget *parent)
    : MovementListWindow(parent, QStringLiteral("POP01"), QStringLiteral("Opis příjemky/výdejky"))
{
    // The slip needs the movement code besides the document number, unlike the log window's hook,
    // which takes the number alone. The form is a temporary that ends with the call.
    okna.opisVydejky = [this](int doklad, int pohyb) { TQZ_F_FAP07(this).OpisDBSpust(doklad, pohyb); };
    connect(AVydejka, &QAction::triggered, this, &TQZ_F_POP01::OpisVydejky);
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        // Guards against a menu bar without menus. ASklad goes before the second entry of the
        // first menu, or to its end when value(1) finds none and returns null.
        if (QMenu *aplikace = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst()->menu())
            aplikace->insertAction(aplikace->actions().value(1), ASklad);
        menu.addMenu(MTrideni);
        menu.addMenu(MFiltr);
    });
    nastavMistniNabidku({ASklad, ANastaveniPrehledu, AVydejka, AZrusVydej, nullptr, AZpet});
    // Creates the edits and labels, null until now, before the saved settings are loaded.
    vytvorPanely();
    nactiNastaveni();
}

void TQZ_F_POP01::vytvorPanely()
{
    LabelHledani = new QLabel(PanelVYBER);
    E_Balik = TWqEdit::Textove(PanelVYBER, 9);
    E_Uzas = TWqEdit::Textove(PanelVYBER, 9);
    E_Drevina = TWqEdit::Textove(PanelVYBER, 9);
    E_Jakost = TWqEdit::Textove(PanelVYBER, 9);
    E_Bos = TWqEdit::Textove(PanelVYBER, 1, true);
    E_Cvyr = TWqEdit::Textove(PanelVYBER, 13, true);
    E_Rozmery = TWqEdit::Textove(PanelVYBER, 9);
    E_Dat_poh = TWqEdit::Textove(PanelVYBER, 10);
    E_Obdobi = TWqEdit::Textove(PanelVYBER, 6);
    E_Dodlist = TWqEdit::Textove(PanelVYBER, 9);
    E_Doklad = TWqEdit::Textove(PanelVYBER, 9);
    E_Pohyb = TWqEdit::Textove(PanelVYBER, 2);
    using S = SawnMovementSort;
    // Ties each edit to its sort. The pairing must agree with what nactiKlic writes, so that an
    // edit shows the value of the column its sort searches.
    ukazPoleHledani({{E_Balik, S::Balik},     {E_Uzas, S::Uzas},       {E_Drevina, S::Drevina},
                     {E_Jakost, S::Jakost},   {E_Bos, S::Bos},         {E_Cvyr, S::Cvyr},
                     {E_Rozmery, S::Rozmery}, {E_Dat_poh, S::DatPoh},  {E_Obdobi, S::Obdobi},
                     {E_Dodlist, S::Dodlist}, {E_Doklad, S::Doklad},   {E_Pohyb, S::Pohyb}});

    // The number asked for must cover the indexes read below, 0 to 3.
    const std::vector<QLabel *> popisy = pridejDetailovyPruh(4);
    LabelVyrobek = popisy[0];
    LabelPohyb = popisy[1];
    LabelKalkulace = popisy[2];
    LabelUcetZasob = popisy[3];
}

void TQZ_F_POP01::SkladSpust()
{
    spustPohyby();
}

void TQZ_F_POP01::nactiKlic(int radek)
{
    // A negative row stands for no row: the four labels are emptied, while the edits, sklad_akt
    // and ID_akt keep their last values.
    if (radek < 0) {
        for (QLabel *popis : {LabelVyrobek, LabelPohyb, LabelKalkulace, LabelUcetZasob})
            popis->clear();
        return;
    }
    const auto pole = [this, radek](const char *nazev) { return model().hodnota(radek, QLatin1String(nazev)); };
    sklad_akt = pole("stredisko").toInt();
    ID_akt = model().idRadku(radek);
    // Goes through toLongLong, so a NULL is shown as 0.
    const auto cislo = [&pole](const char *nazev) { return QString::number(pole(nazev).toLongLong()); };
    E_Balik->setText(cislo("balik"));
    // The sort Uzas works on the column ucet_zasob, so the edit is filled from that field.
    E_Uzas->setText(cislo("ucet_zasob"));
    E_Drevina->setText(cislo("drevina"));
    E_Jakost->setText(cislo("jakost"));
    E_Bos->setText(pole("bos").toString());
    E_Cvyr->setText(pole("cvyr").toString());
    // Only the thickness is shown, because sawnMovementSearch compares this edit with rozmtlo
    // alone; both sides use two decimals.
    E_Rozmery->setText(CzechNumberText::writeDecimal(pole("rozmtlo").toDouble(), 2));
    E_Dat_poh->setText(DatumText(Dialect::readDateTime(pole("dat_poh")).date()));
    E_Obdobi->setText(cislo("obdobi"));
    E_Dodlist->setText(cislo("dodlist"));
    E_Doklad->setText(cislo("doklad"));
    E_Pohyb->setText(cislo("pohyb"));
    LabelVyrobek->setText(QStringLiteral("Výrobek: ") + pole("nvyr").toString());
    LabelPohyb->setText(QStringLiteral("Pohyb: ") + pole("npohyb").toString());
    LabelKalkulace->setText(QStringLiteral("Kalk. položka: ") + pole("nkalkulace").toString());
    // Joins the account number with its text, which comes from the extra field nuzas and has no
    // column in the list.
    LabelUcetZasob->setText(QStringLiteral("Účet zásob: ") + cislo("ucet_zasob") + QStringLiteral("  ") +
                            pole("nuzas").toString());
}

void TQZ_F_POP01::OpisVydejky()
{
    // No current row means no document to open, and the focus is then left where it is.
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    // Both values come from the same row, so the number and the movement code belong together.
    okna.opisVydejky(model().hodnota(radek, QStringLiteral("doklad")).toInt(),
                     model().hodnota(radek, QStringLiteral("pohyb")).toInt());
    DBGridSeznam->setFocus();
}

TQZ_F_POP01 &VytvorPOP01()
{
    return UschovaneOkno<TQZ_F_POP01>::vytvor(VstupyFrame::ZapisNastaveni::POP01);
}
