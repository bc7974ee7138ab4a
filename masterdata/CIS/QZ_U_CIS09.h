/*
 * Declares a list window and its detail form, joined by the window's key and the form's pointer
 * back to the window. The window supplies the query and the key to its base class; the form mixes
 * number fields, combo boxes and a check box, so it also takes part in switching between reading
 * and editing. The widget pointers are null until the form's constructor fills them.
 */
#pragma once

#include "masterdata/CIS/DetailCiselniku.h"
#include "masterdata/logic/PravidlaPohybu.h"
#include "masterdata/CIS/OknoCiselniku.h"
#include "records/TCiselnik09.h"

class QCheckBox;
class QLabel;
class TWqComboBox;
class TWqCurrencyEdit;
class TWqEdit;
class TQZ_F_CIS09D;

// The movement types ("Číselník 09 - Pohyby").
class TQZ_F_CIS09 : public OknoCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS09(QWidget *parent);

    // The view right of "CIS09", then the window modally; true when a row
    // was saved or deleted.
    bool Ciselnik09Spust() { return SpustCiselnik(); }

    // The form reads the id from here to load a row and sets it after a write, so it must follow
    // the row chosen in the list.
    TCiselnik09Klic Klic;
    TWqCurrencyEdit *EditKOD = nullptr;
    TQZ_F_CIS09D *Detail = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Číselník 09 - Pohyby"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4622"); }
    void nactiKlic(int radek) override { nactiKodObsah(Klic, radek); }
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kod; }
    QString obsahKlice() const override { return Klic.obsah; }
};

// One movement type.
class TQZ_F_CIS09D : public DetailCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS09D(TQZ_F_CIS09 *seznam);

    // Holds the loaded record, and also the basis that zEditoru copies before it puts the edited
    // values over it.
    TCiselnik09 Veta;
    TWqCurrencyEdit *EditKOD = nullptr;
    TWqEdit *EditOBSAH = nullptr;
    TWqComboBox *ComboBoxPRIJEM = nullptr;
    TWqComboBox *ComboBoxVYDEJ = nullptr;
    TWqComboBox *ComboBoxTYP = nullptr;
    TWqCurrencyEdit *EditPOHYB_REALIZACE = nullptr;
    TWqCurrencyEdit *EditPOHYB_PREVOD = nullptr;
    TWqCurrencyEdit *EditDRUH = nullptr;
    TWqCurrencyEdit *EditOKRUH = nullptr;
    TWqCurrencyEdit *EditPOHYB_PRIJEM = nullptr;
    QCheckBox *CheckBoxPRECENENI = nullptr;
    TWqCurrencyEdit *EditKALKULACE = nullptr;
    // The names of the movements and of the stock account beside their codes.
    QLabel *EditPOHYB_REALIZACE_N = nullptr;
    QLabel *EditPOHYB_PREVOD_N = nullptr;
    QLabel *EditPOHYB_PRIJEM_N = nullptr;
    QLabel *EditDRUH_N = nullptr;

    void NactiVetu() override;
    // Overridden because the combo boxes and the check box need their own switching, which is done
    // before the base class's part.
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4622"); }
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nový"); }

private:
    TWqComboBox *comboBox(const QString &popis, const QStringList &polozky);
    // The last two arguments belong together: a code list takes effect only when nazev is given,
    // and the new label is then stored through that pointer.
    TWqCurrencyEdit *cislo(const QString &popis, int ciselnik = 0, QLabel **nazev = nullptr);
    TCiselnik09 zEditoru() const;
    // Not every editor is listed, so code that looks up a field here must allow for a missing key.
    std::map<PolePohybu, QWidget *> m_editory;
    // Set once in the constructor and used without a null test when loading and writing.
    TQZ_F_CIS09 *m_seznam;
};
