/*
 * Carries one row of the dimension tables between the database and a form. Zobrazeni reads the row
 * named by kodCis into Veta, NactiVetu copies Veta into the edits, and zEditoru builds a record
 * back from the edits for both the check and the save. Veta changes on reading and after a
 * finished save, so a rejected entry leaves it as it was.
 */
#include "sawmill/CIS/QZ_U_CIS24D.h"

#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "sawmill/logic/DimensionTableFile.h"

#include <QFormLayout>
#include <QGroupBox>

namespace
{
// The rows of the box stand in the order of the list. The form layout makes the box the parent of
// the edits, although they were created as children of the window.
QGroupBox *skupina(QWidget *rodic, const QString &titulek,
                   std::initializer_list<std::pair<QString, TWqCurrencyEdit *>> pole)
{
    auto *box = new QGroupBox(titulek, rodic);
    auto *formular = new QFormLayout(box);
    for (const auto &[popis, edit] : pole)
        formular->addRow(popis, edit);
    return box;
}
} // namespace

TQZ_F_CIS24D::TQZ_F_CIS24D(QWidget *parent) : SawmillDetail(parent)
{
    // The fields take no more than the dimension-table file holds.
    E_Tabrozm = TWqCurrencyEdit::CeleCislo(this, DimensionFileTableWidth);
    E_KodTlo = TWqCurrencyEdit::CeleCislo(this, DimensionFileCodeWidth);
    E_KodSir = TWqCurrencyEdit::CeleCislo(this, DimensionFileCodeWidth);
    E_KodDel = TWqCurrencyEdit::CeleCislo(this, DimensionFileCodeWidth);
    E_Rozmtlo = TWqCurrencyEdit::CeleCislo(this, DimensionFileSizeWidth);
    E_RozmSir = TWqCurrencyEdit::CeleCislo(this, DimensionFileSizeWidth);
    E_RozmDel = TWqCurrencyEdit::CeleCislo(this, DimensionFileSizeWidth);
    E_profil = TWqCurrencyEdit::CeleCislo(this, DimensionFileSizeWidth);
    E_popis = new TWqEdit(this);
    E_popis->setMaxLength(DimensionFileDescriptionWidth);

    pridejRadek(QStringLiteral("Číslo tabulky rozměrů"), E_Tabrozm);
    pridejRadek(QString(), skupina(this, QStringLiteral("Kód"),
                                   {{QStringLiteral("Tloušťka"), E_KodTlo},
                                    {QStringLiteral("Šířka"), E_KodSir},
                                    {QStringLiteral("Délka"), E_KodDel}}));
    pridejRadek(QString(), skupina(this, QStringLiteral("Rozměr"),
                                   {{QStringLiteral("Tloušťka mm"), E_Rozmtlo},
                                    {QStringLiteral("Šířka mm"), E_RozmSir},
                                    {QStringLiteral("Délka cm"), E_RozmDel}}));
    pridejRadek(QStringLiteral("Profil cm"), E_profil);
    pridejRadek(QStringLiteral("Popis"), E_popis);

    for (TWqEdit *edit : {E_Tabrozm, E_KodTlo, E_KodSir, E_KodDel})
        pridejKlicovyEditor(edit);
    // E_popis is a plain TWqEdit and the others are TWqCurrencyEdit, so the casts give the braced
    // list the one element type it needs.
    for (TWqEdit *edit : {static_cast<TWqEdit *>(E_Rozmtlo), static_cast<TWqEdit *>(E_RozmSir),
                          static_cast<TWqEdit *>(E_RozmDel), static_cast<TWqEdit *>(E_profil), E_popis})
        pridejEditor(edit);
    // Ties a field named by the record check to its edit, for proverVetu. The codes, the profile
    // and the description have no entry here.
    m_editory = {{PoleCis24::Tabulka, E_Tabrozm},
                 {PoleCis24::Tloustka, E_Rozmtlo},
                 {PoleCis24::Sirka, E_RozmSir},
                 {PoleCis24::Delka, E_RozmDel}};
}

bool TQZ_F_CIS24D::Zobrazeni()
{
    // Emptied first, so a new row or one that is not found leaves nothing of an earlier row in
    // Veta.
    Veta = TRec_Cis24();
    return zobrazVetuCiselniku([this] {
        const std::optional<TRec_Cis24> radek = VetaCis24PodleId(kodCis);
        if (radek)
            Veta = *radek;
        return radek.has_value();
    });
}

void TQZ_F_CIS24D::NactiVetu()
{
    E_Tabrozm->setAsInteger(Veta.tabRozm);
    E_KodTlo->setAsInteger(Veta.kodTlo);
    E_KodSir->setAsInteger(Veta.kodSir);
    E_KodDel->setAsInteger(Veta.kodDel);
    E_Rozmtlo->setAsInteger(Veta.rozmTlo);
    E_RozmSir->setAsInteger(Veta.rozmSir);
    E_RozmDel->setAsInteger(Veta.rozmDel);
    E_profil->setAsInteger(Veta.profil);
    E_popis->setText(Veta.popis.trimmed());
}

void TQZ_F_CIS24D::NastavRezim()
{
    SawmillDetail::NastavRezim();
    // In a change the focus goes to the description, though the sizes and the profile stand above
    // it.
    if (Akce == AkceUpdate)
        E_popis->setFocus();
}

TRec_Cis24 TQZ_F_CIS24D::zEditoru() const
{
    // Starts from the row as read, so the id, which has no edit, goes along into the check and the
    // save.
    TRec_Cis24 veta = Veta;
    veta.tabRozm = static_cast<int>(E_Tabrozm->asInteger());
    veta.kodTlo = static_cast<int>(E_KodTlo->asInteger());
    veta.kodSir = static_cast<int>(E_KodSir->asInteger());
    veta.kodDel = static_cast<int>(E_KodDel->asInteger());
    veta.rozmTlo = static_cast<int>(E_Rozmtlo->asInteger());
    veta.rozmSir = static_cast<int>(E_RozmSir->asInteger());
    veta.rozmDel = static_cast<int>(E_RozmDel->asInteger());
    veta.profil = static_cast<int>(E_profil->asInteger());
    veta.popis = E_popis->text().trimmed();
    return veta;
}

bool TQZ_F_CIS24D::KontrolaVety()
{
    return proverVetu([this] { return KontrolaVetyCis24(Akce, zEditoru()); }, m_editory);
}

bool TQZ_F_CIS24D::zapisVetu()
{
    TRec_Cis24 veta = zEditoru();
    UlozVetuCis24(veta, Akce);
    // Taken over once UlozVetuCis24 has returned; if it throws, Veta and kodCis still name the
    // earlier row.
    Veta = veta;
    kodCis = veta.id;
    return true;
}

void TQZ_F_CIS24D::zrusVetu()
{
    VymazVetuCis24(kodCis);
}
