#pragma once

#include "accounting/logic/MagmaTransfer.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;
class TWqStatusBar;
class TlacitkoProchazet;

// "Převod do účetní evidence - Korvatex": writes the booked invoices of a
// period, issued within a date range, into the MAGMA transfer file, keeps the
// number and last date of the transfer for the next one, and shows the
// protocol of the invoices with the ones left out. Made for one call.
class TQZ_F_UEKOR : public QDialog
{
    Q_OBJECT

public:
    // The clock of the file's "Datum=" and "Cas="; a test sets its own.
    using Hodiny = std::function<QDateTime()>;

    explicit TQZ_F_UEKOR(QWidget *parent = nullptr, Hodiny hodiny = &QDateTime::currentDateTime);

    // Shows the window modally when the user may view "DOUE".
    void PrevodSpust(const QString &funkce = {});
    // What opening the window does: the defaults of the next transfer.
    void Zobrazeni();
    // "Provedení": the checks, then the transfer with the functions chosen.
    void Provedeni();

    TWqEdit *E_Obdobi = nullptr;
    TWqEdit *E_Soubor = nullptr;
    QCheckBox *CB_txt = nullptr;
    QCheckBox *CB_Sest = nullptr;
    QCheckBox *CB_Chyby = nullptr;
    QGroupBox *GB_Popis = nullptr;
    TWqEdit *E_Verze = nullptr;
    TWqEdit *E_Mandant = nullptr;
    TWqEdit *E_Klient = nullptr;
    TWqCurrencyEdit *E_CisPrevodu = nullptr;
    TWqDateEdit *E_Datum = nullptr;
    TWqDateEdit *E_DoDatum = nullptr;
    QPushButton *B_Provedeni = nullptr;
    QPushButton *B_Zpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

    inline static const QString JmenoFormu = QStringLiteral("DOUE");

protected:
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool kontroly();
    void povolOvladani(bool povolit);
    // Writes the file and keeps the transfer; false when it failed (the
    // error box was shown).
    bool zapisSoubor(const VysledekPrevoduMagma &vysledek);
    void protokol(const VysledekPrevoduMagma &vysledek);

    Hodiny m_hodiny;
    KlientMagma m_klient;
    QString IcoUzivatele;
    bool m_bezi = false;
    TlacitkoProchazet *B_Soubor = nullptr;
};
