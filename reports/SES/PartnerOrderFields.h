#pragma once

#include <QObject>
#include <QString>
#include <optional>

class CriteriaCheck;
class QFormLayout;
class QWidget;
class TWqEdit;

// The criteria of the contract reports: a partner's IČO with its name and an
// order range with the name of its first order; F1 opens the partner or the
// order picker, leaving a field refreshes the names.
class PartnerOrderFields : public QObject
{
    Q_OBJECT

public:
    // Makes the fields on the window and adds their rows to the form.
    PartnerOrderFields(QWidget *okno, QFormLayout *formular);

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
