/*
 * Shows and edits one sawmill product. Zobrazeni reads the row given by idCis into Veta, and
 * NactiVetu spreads it over the editors. On the way back zEditoru and zmenaZEditoru rebuild the
 * record and the product change, which KontrolaVety checks and zapisVetu saves. The caller sets
 * idCis and kodCis before the window runs and reads kodCis afterwards. The product change is
 * stored as one packed number but passes through the check and the save as four separate parts.
 */
#include "sawmill/CIS/QZ_U_CIS20D.h"

#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "sawmill/logic/DimensionTableFile.h"

#include <QHBoxLayout>
#include <QLabel>

namespace
{
// Digits of the order code and the product number.
constexpr int CislicPoradiAVyrobku = 6;
// A part of the product change takes a third digit, so that a value beyond
// 99 is refused by the check rather than cut.
constexpr int CislicCastiZmeny = 3;
constexpr int DelkaNazvu = 70;
constexpr int DelkaTextu = 20;

// The editor belongs to the given parent, so the caller does not delete it.
TWqEdit *textovePole(QWidget *rodic, int delka, bool velkaPismena)
{
    auto *edit = new TWqEdit(rodic);
    edit->setMaxLength(delka);
    edit->setVelkaPismena(velkaPismena);
    return edit;
}
} // namespace

TQZ_F_CIS20D::TQZ_F_CIS20D(QWidget *parent) : SawmillDetail(parent)
{
    E_Poradi = TWqCurrencyEdit::CeleCislo(this, CislicPoradiAVyrobku);
    E_Vyrobek = TWqCurrencyEdit::CeleCislo(this, CislicPoradiAVyrobku);
    E_Nazev = textovePole(this, DelkaNazvu, false);
    E_bos = textovePole(this, DelkaTextu, true);
    // The digit limit comes from DimensionTableFile.h, not from the constants above, so a change
    // there also changes this editor.
    E_TabRozm = TWqCurrencyEdit::CeleCislo(this, DimensionFileTableWidth);
    E_Omit = textovePole(this, DelkaTextu, true);
    E_zmvyr_poh = TWqCurrencyEdit::CeleCislo(this, CislicCastiZmeny, true);
    E_zmvyr_v1 = TWqCurrencyEdit::CeleCislo(this, CislicCastiZmeny, true);
    E_Zmvyr_v2 = TWqCurrencyEdit::CeleCislo(this, CislicCastiZmeny, true);
    E_Zmvyr_v3 = TWqCurrencyEdit::CeleCislo(this, CislicCastiZmeny, true);
    // Leaves room for the three digits plus four more average characters, seven in all, so the
    // four editors fit on one line.
    for (TWqCurrencyEdit *cast : {E_zmvyr_poh, E_zmvyr_v1, E_Zmvyr_v2, E_Zmvyr_v3})
        cast->setMaximumWidth(cast->fontMetrics().averageCharWidth() * (CislicCastiZmeny + 4));

    // The four parts share one widget, which is then added to the form as a single row. The layout
    // takes the editors over from the window and makes them children of this widget.
    auto *radekZmeny = new QWidget(this);
    auto *radek = new QHBoxLayout(radekZmeny);
    radek->setContentsMargins(0, 0, 0, 0);
    radek->addWidget(new QLabel(QStringLiteral("Změna výrobku - z  pohybu "), radekZmeny));
    radek->addWidget(E_zmvyr_poh);
    radek->addWidget(new QLabel(QStringLiteral("z řádky:"), radekZmeny));
    radek->addWidget(E_zmvyr_v1);
    radek->addWidget(new QLabel(QStringLiteral("nebo z řádky:"), radekZmeny));
    radek->addWidget(E_Zmvyr_v2);
    radek->addWidget(new QLabel(QStringLiteral("nebo z řádky:"), radekZmeny));
    radek->addWidget(E_Zmvyr_v3);
    radek->addStretch(1);
    pridejRadek(QStringLiteral("Pořadí - kód"), E_Poradi);
    pridejRadek(QStringLiteral("Výrobek"), E_Vyrobek);
    pridejRadek(QStringLiteral("Název"), E_Nazev);
    pridejRadek(QStringLiteral("Bok - střed"), E_bos);
    pridejRadek(QStringLiteral("Tabulka rozměrů"), E_TabRozm);
    pridejRadek(QStringLiteral("Omítaný - neomítaný"), E_Omit);
    pridejRadek(QString(), radekZmeny);

    // The casts give the braced list a single element type, since it mixes TWqCurrencyEdit and
    // TWqEdit pointers. An editor added to the form has to be added here as well.
    for (TWqEdit *edit :
         {static_cast<TWqEdit *>(E_Poradi), static_cast<TWqEdit *>(E_Vyrobek), E_Nazev, E_bos,
          static_cast<TWqEdit *>(E_TabRozm), E_Omit, static_cast<TWqEdit *>(E_zmvyr_poh),
          static_cast<TWqEdit *>(E_zmvyr_v1), static_cast<TWqEdit *>(E_Zmvyr_v2), static_cast<TWqEdit *>(E_Zmvyr_v3)})
        pridejEditor(edit);
    // Links the fields named by the check to their editors; KontrolaVety hands the map to
    // proverVetu. The pointers are copied, so it can be filled only once the editors exist.
    m_editory = {{PoleCis20::Poradi, E_Poradi},           {PoleCis20::Vyrobek, E_Vyrobek},
                 {PoleCis20::Nazev, E_Nazev},             {PoleCis20::Bos, E_bos},
                 {PoleCis20::TabRozm, E_TabRozm},         {PoleCis20::ZmenaPohyb, E_zmvyr_poh},
                 {PoleCis20::ZmenaPrvni, E_zmvyr_v1},     {PoleCis20::ZmenaDruha, E_Zmvyr_v2},
                 {PoleCis20::ZmenaTreti, E_Zmvyr_v3}};
}

bool TQZ_F_CIS20D::Zobrazeni()
{
    // Clearing the record first means that a row which is not found leaves no data of an earlier
    // one behind.
    Veta = TRec_Cis20();
    // The lambda does the reading and returns false when no row has this id; Veta is replaced only
    // when one was found.
    return zobrazVetuCiselniku([this] {
        const std::optional<TRec_Cis20> radek = VetaCis20PodleId(idCis);
        if (radek)
            Veta = *radek;
        return radek.has_value();
    });
}

void TQZ_F_CIS20D::NactiVetu()
{
    E_Poradi->setAsInteger(Veta.kod);
    E_Vyrobek->setAsInteger(Veta.vyrobek);
    E_Nazev->setText(Veta.nazev.trimmed());
    E_bos->setText(Veta.BOS.trimmed());
    E_TabRozm->setAsInteger(Veta.tabRozm);
    E_Omit->setText(Veta.omit.trimmed());
    // The stored number is split into its parts for the editors; zmenaZEditoru collects the parts
    // again.
    const ProductChange casti = unpackProductChange(Veta.zmvyrobek);
    E_zmvyr_poh->setAsInteger(casti.movement);
    E_zmvyr_v1->setAsInteger(casti.first);
    E_Zmvyr_v2->setAsInteger(casti.second);
    E_Zmvyr_v3->setAsInteger(casti.third);
}

void TQZ_F_CIS20D::NastavRezim()
{
    // The base class sets the mode first and the focus follows. A new row starts at the order
    // code, a change at the name, and other actions keep the focus the base class left.
    SawmillDetail::NastavRezim();
    if (Akce == AkceNew)
        E_Poradi->setFocus();
    else if (Akce == AkceUpdate)
        E_Nazev->setFocus();
}

TRec_Cis20 TQZ_F_CIS20D::zEditoru() const
{
    // Starting from the loaded record keeps what no editor holds, such as the id. The zmvyrobek in
    // the result is therefore still the loaded value; the edited parts travel separately through
    // zmenaZEditoru.
    TRec_Cis20 veta = Veta;
    veta.kod = static_cast<int>(E_Poradi->asInteger());
    veta.vyrobek = static_cast<int>(E_Vyrobek->asInteger());
    veta.nazev = E_Nazev->text().trimmed();
    // The conversion makes the saved text upper case regardless of the case in the editor; the
    // same holds for omit below.
    veta.BOS = E_bos->text().trimmed().toUpper();
    veta.tabRozm = static_cast<int>(E_TabRozm->asInteger());
    veta.omit = E_Omit->text().trimmed().toUpper();
    return veta;
}

ProductChange TQZ_F_CIS20D::zmenaZEditoru() const
{
    // The values are matched by position, so their order must follow the members of ProductChange:
    // movement, then the first, second and third row.
    return {static_cast<int>(E_zmvyr_poh->asInteger()), static_cast<int>(E_zmvyr_v1->asInteger()),
            static_cast<int>(E_Zmvyr_v2->asInteger()), static_cast<int>(E_Zmvyr_v3->asInteger())};
}

bool TQZ_F_CIS20D::KontrolaVety()
{
    // The parts are checked before they are packed, so a value such as 100 reaches the check as it
    // was typed.
    return proverVetu([this] { return KontrolaVetyCis20(zEditoru(), zmenaZEditoru()); }, m_editory);
}

bool TQZ_F_CIS20D::zapisVetu()
{
    // Works on a local copy: if the save throws, Veta, idCis and kodCis keep their former values.
    TRec_Cis20 veta = zEditoru();
    UlozVetuCis20(veta, zmenaZEditoru(), Akce);
    Veta = veta;
    // The id is taken from the record after the save and kodCis from the entered code, so the list
    // is placed on the new code even when the user changed it.
    idCis = veta.id;
    kodCis = veta.kod;
    return true;
}

QString TQZ_F_CIS20D::otazkaZruseni() const
{
    // The question is built from the loaded record, not from the editors. Product 123 named
    // "Prkno" ends it with "123 Prkno ?".
    return QStringLiteral("Chcete opravdu vymazat řádku: ") + QString::number(Veta.vyrobek) + u' ' +
           Veta.nazev.trimmed() + QStringLiteral(" ?");
}

void TQZ_F_CIS20D::zrusVetu()
{
    // The row is deleted by its id, since an order code may belong to several rows. kodCis is left
    // alone, so the list gets back the code it passed in.
    VymazVetuCis20(idCis);
}
