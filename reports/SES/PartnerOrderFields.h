#pragma once

#include <QObject>
#include <QString>
#include <optional>

class CriteriaCheck;
class QFormLayout;
class QWidget;
class TWqEdit;

// The criteria of the contract and order reports: a partner's IČO with its
// name and an order range (or one order) with the name of its first order;
// F1 opens the partner or the order picker, leaving a field refreshes the
// names.
class PartnerOrderFields : public QObject
{
    Q_OBJECT

public:
    // Which fields a report asks for: with or without the partner, an order
    // range or one order ("Zakázka:", kept in EditZAKAZKAOD).
    enum class Partner { Ano, Ne };
    enum class Zakazky { Rozmezi, Jedna };

    // Makes the fields on the window and adds their rows to the form.
    PartnerOrderFields(QWidget *okno, QFormLayout *formular, Partner partner = Partner::Ano,
                       Zakazky zakazky = Zakazky::Rozmezi);

    // Null where the report does not ask for the field.
    TWqEdit *EditICO = nullptr;
    TWqEdit *EditICO_N = nullptr;
    TWqEdit *EditZAKAZKAOD = nullptr;
    TWqEdit *EditZAKAZKADO = nullptr;
    TWqEdit *EditZAKAZKA_N = nullptr;

    // The checks of the partner and the order range, in the order of the fields.
    void kontroly(CriteriaCheck &kontrola);

    std::optional<qint64> ico() const;
    std::optional<qint64> zakazkaOd() const;
    std::optional<qint64> zakazkaDo() const;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void obnovNazvy();
};
