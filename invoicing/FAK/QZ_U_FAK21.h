#pragma once

#include "frame/pattern/InvoiceHeaderPanel.h"
#include "invoicing/FAK/VolaniZahlavi.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QAction;
class QPushButton;
class QWidget;
class TFakturaHlavicka;
class TWqCurrencyEdit;
class TWqEdit;
class TWqStatusBar;
struct TFakturaData;

// "Záhlaví faktury": the header of a document being issued (movement,
// numbers, order, bank, recipient and customer, dates and payment,
// transport, skonto, advance and note), edited on the caller's header
// record in memory. Nothing is written to the database here.
class TQZ_F_FAK21 : public QDialog, public InvoiceHeaderFields
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK21(QWidget *parent);

    // Shows the window modally on the caller's header and items; the
    // caller's state once it closed.
    TStavFaktury ZahlaviSpust(const VolaniZahlavi &volani);
    // Takes the caller's header, items and state without showing the window.
    void Nastav(const VolaniZahlavi &volani);
    // Saves the geometry (at shutdown).
    void ZapisNastaveni();

    // The checks, then the header record written; false with the message
    // on the status-bar line and the focus on the field when a check fails.
    bool Uloz();
    // Switches a shown header to AkceUpdate.
    void Oprava();
    // The field states by action, movement, recipient and accounting.
    void NastavPole();

    // Leaving the movement field in AkceNew: name, invoice number, dates, payment.
    void OdchodPohyb();
    // Leaving the order field: name, discount questions, recipient and contract.
    void OdchodZakazka();
    // Leaving the recipient IČO or ORGJ field.
    void OdchodIco();
    // The recipient's fields from the partner; false when the user keeps
    // the discount lines and the recipient stays as it was.
    bool PrijemceZPartnera();
    // The due and tax dates and the payment form by movement and partner.
    void NastavDatumy();

    const QString JmenoFormu = QStringLiteral("FAK21");
    TTypAkce Akce = AkceDetail;
    QString vol_funkce;
    TStavFaktury vol_stav = FakturaPrazdna;
    bool zmena = false;
    QString ucetnictvi;
    // The movement list: codes and names of the movements a document may use.
    std::vector<std::pair<QString, QString>> MD_Pohyb;

    // The order and invoice numbers are typed as whole numbers; the IČO and
    // organisation unit as text.
    TWqCurrencyEdit *EditZAKAZKA = nullptr, *EditCisfa = nullptr;
    TWqEdit *EditD_ICO = nullptr, *EditP_ICO = nullptr, *EditP_ORGJ = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QPushButton *ButtonUloz = nullptr, *ButtonOprava = nullptr, *ButtonTisk = nullptr, *ButtonZpet = nullptr,
                *ButtonNovyPartner = nullptr;
    QAction *AUloz = nullptr, *AOprava = nullptr, *ATisk = nullptr, *AZpet = nullptr, *ANovyPartner = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *vytvorPole();
    void nactiPole();
    void odvodOdberatele();
    // A column of the movement's row in code list 9.
    QString polePohybu(const QString &pole) const;
    bool jePohybVSeznamu(const QString &kod) const;
    bool jeFakturace() const;
    bool slevyVPolozkach() const;
    // Whether the user lets the discount lines go (deleted then); true when there are none.
    bool prepsatSlevy(const QString &otazka);
    void zapisHlavicku();
    void chyba(const QString &zprava, QWidget *pole);
    void tisk();
    void novyPartner();
    void vyberPohybu();
    void vyberPartnera(const QString &nazev);
    // "#n#" as the memo's first line: that line replaced by standard text n.
    void doplnStandardniText();
    QList<QWidget *> editovatelnaPole() const;

    TFakturaHlavicka *m_hlavicka = nullptr;
    TFakturaData *m_polozky = nullptr;
    bool m_nastaveniNactena = false;
};

// Makes the kept header window when it is missing and registers the saving
// of its geometry at shutdown.
void VytvorFAK21();
