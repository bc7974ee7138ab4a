#pragma once

#include "frame/pattern/DetailOkno.h"
#include "frame/pattern/InvoiceHeaderPanel.h"
#include "records/TFakturaHlavicka.h"

class TWqCurrencyEdit;
class TWqEdit;

// "Oprava záhlaví faktury": the printed header of a booked delivery note
// corrected after booking (supplier, bank, recipient, customer, dates,
// payment form, order and payment-order texts, transport texts and note).
// Saving rewrites the stored header, the register row's payment order,
// recipient and dates, the header's print lines and the archived documents
// in one transaction. Amounts, items, numbers and the movement stay. The
// register makes the window for one call (OpravaZahlaviSpust).
class TQZ_F_FAK22 : public DetailOkno, public InvoiceHeaderFields
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK22(QWidget *parent);

    // Shows the window modally on delivery note dodlist with akce; AkceUpdate
    // when the header was saved, akce otherwise.
    TTypAkce OpravaZahlaviSpust(int dodlist, TTypAkce akce);

    // Loads the header and fills the controls (done when shown).
    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    // The checks in order; the first failure on the status-bar line with
    // the focus on its field.
    bool KontrolaVety() override;
    // "F2 - Ulož": closes at once without a change, else checks and writes.
    void UlozVetu() override;
    // Leaving the bank edit or a code chosen there: its prefix and account.
    void OdchodBanka();
    // A first memo line "#n#": that line replaced by standard text n; a mark
    // without a whole number is reported and the memo stays as it was.
    void DoplnStandardniText();

    int vol_dodlist = 0;
    TFakturaHlavicka VetaHlavicka;

    // The order and invoice numbers are shown as the booking has them; the
    // IČO and organisation unit are whole numbers.
    TWqEdit *EditZAKAZKA = nullptr, *EditCisfa = nullptr;
    TWqCurrencyEdit *EditD_ICO = nullptr, *EditP_ICO = nullptr, *EditP_ORGJ = nullptr;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("Chyba zápisu"); }
    QString titulekDetailu() const override { return QStringLiteral("Oprava záhlaví faktury"); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *vytvorPole();
    void naplnPole();
    // The header as the edits hold it, on top of the stored one.
    TFakturaHlavicka hlavickaZEditoru() const;
    QList<QWidget *> upravitelnaPole() const;
};

// The header correction of the register: the window made for one call on
// delivery note dodlist (OpravaZahlaviSpust); AkceUpdate when the header was
// saved, akce otherwise.
TTypAkce runHeaderCorrection(int dodlist, TTypAkce akce);
