#pragma once

#include "accounting/UE/PrevodDoUcetnictviOkno.h"
#include "accounting/logic/InvoiceTransfer.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class TWqEdit;
class TWqCurrencyEdit;
class TWqDateEdit;

// The window of a transfer of invoices into an accounting system: writes the
// booked invoices of a period, issued within a date range, into the
// system's file, keeps the number and last date of the transfer for the
// next one, and shows the protocol of the invoices with the ones left out.
// Each system's window gives its file format, name and variant.
class PrevodFakturOkno : public PrevodDoUcetnictviOkno
{
    Q_OBJECT

public:
    // The clock of the file's header; a test sets its own.
    using Hodiny = std::function<QDateTime()>;

    PrevodFakturOkno(const QString &titulek, QWidget *parent, Hodiny hodiny);

    // The defaults of the next transfer.
    void Zobrazeni() override;

    QCheckBox *CB_Chyby = nullptr;
    QGroupBox *GB_Popis = nullptr;
    TWqEdit *E_Verze = nullptr;
    TWqEdit *E_Mandant = nullptr;
    TWqEdit *E_Klient = nullptr;
    TWqCurrencyEdit *E_CisPrevodu = nullptr;
    TWqDateEdit *E_Datum = nullptr;
    TWqDateEdit *E_DoDatum = nullptr;

protected:
    bool jeZvolenaFunkce() const override;
    void dalsiKontroly(CriteriaCheck &kontrola) override;
    void proved() override;

    // The variant of UEPREVOD that the transfer keeps ("UEKOR", "DARER").
    virtual QString varianta() const = 0;
    // The prefix and the extension of the proposed file name.
    virtual QString prefixSouboru() const = 0;
    virtual QString priponaSouboru() const = 0;
    virtual std::unique_ptr<InvoiceTransferFormat> novyFormat(const QSqlDatabase &db) const = 0;
    // Writes the file anew; throws VelorError.
    virtual void zapisSoubor(const QString &cesta, const QStringList &radky) const = 0;

    const KlientPrevodu &klient() const { return m_klient; }
    const QString &icoUzivatele() const { return IcoUzivatele; }
    QDateTime ted() const { return m_hodiny(); }

private:
    // Writes the file and keeps the transfer; false when it failed (the
    // error box was shown).
    bool zapisAUlozPrevod(const VysledekPrevodu &vysledek);
    void protokol(const VysledekPrevodu &vysledek);

    Hodiny m_hodiny;
    KlientPrevodu m_klient;
    QString IcoUzivatele;
};
