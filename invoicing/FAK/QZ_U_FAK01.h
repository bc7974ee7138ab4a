#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "invoicing/FAK/DeliveryNoteCancellationFlow.h"
#include "invoicing/FAK/DeliveryNoteListQuery.h"
#include "invoicing/FAK/PaymentReminder.h"
#include "invoicing/FAK/QZ_U_FAK22.h"
#include "records/TDodlist.h"

#include <QDesktopServices>
#include <QUrl>
#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class TWqCurrencyEdit;
class TWqEdit;

// "Dodací listy": the booked delivery notes and invoices with the name of
// their order, in one of six orders with a positioning search, filtered by
// source, state and period. From the menu it shows every note; the partner
// register asks for one partner ("PARTNER"), the order list for one order
// ("ZAKAZKA"). Made once (VytvorFAK01) and kept; the order and the filters
// survive the program as "trideni", "druh", "stav" and "obd".
class TQZ_F_FAK01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK01(QWidget *parent);

    // With the view right of "FAK01" the window modally; the caller's
    // fields are cleared afterwards in any case.
    void DodaciListySpust();
    bool Priprav() override;

    // Set by the caller before DodaciListySpust.
    QString vol_Funkce; // empty, "PARTNER" or "ZAKAZKA"
    int vol_Zakazka = 0;
    int vol_Ico = 0;
    int vol_Orgj = 0;

    TDodlistKlic Klic;

    void NastavTrideni(DeliveryNoteSort sort);
    void NastavZdroj(DeliveryNoteSource source);
    void NastavStav(DeliveryNoteState state);
    void NastavObdobi(DeliveryNotePeriod period);
    DeliveryNoteFilter filtr() const;

    void NastavTlacitka() override;
    void NastavPozici() override;

    QLabel *LabelHledani = nullptr;
    TWqCurrencyEdit *EditDODLIST = nullptr;
    TWqCurrencyEdit *EditZAKAZKA = nullptr;
    TWqCurrencyEdit *EditICO = nullptr;
    TWqCurrencyEdit *EditCISFA = nullptr;
    TWqEdit *EditPRIJEMCE = nullptr;
    TWqCurrencyEdit *EditOBDOBI = nullptr;
    QMenu *MTrideni = nullptr;
    QMenu *MFiltr = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AZahlaviOpr = nullptr;
    QAction *ATisk = nullptr;
    QAction *APohyby = nullptr;
    QAction *AUpominka = nullptr;
    QAction *ABaliky = nullptr;
    // "Dokumentace zakázky" of the main menu (Ctrl+D) and "Dokumentace" of the pop-up.
    QAction *ADokumentace = nullptr;
    QAction *ADokumentacePopup = nullptr;

    // The row actions beyond the list pattern's.
    void Tisk();
    void Pohyby();
    void Baliky();
    void OpravaZahlavi();
    void Upominka();
    void Zruseni();
    void Dokumentace();
    void ProvedAkci(TTypAkce akce) override;

    // What the row actions open within invoicing and on the desktop: the
    // real ones by default; a test puts its own.
    struct Collaborators {
        // "Oprava záhlaví": AkceUpdate when the header was saved.
        std::function<TTypAkce(int dodlist, TTypAkce akce)> opravaZahlavi = runHeaderCorrection;
        // "Zrušení": true when the note was cancelled.
        std::function<bool(int dodlist)> zruseni = runDeliveryNoteCancellation;
        std::function<void(int dodlist)> upominka = [](int dodlist) { ::Upominka(dodlist); };
        // "Dokumentace": the order's folder.
        std::function<void(const QString &slozka)> otevriSlozku = [](const QString &slozka) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(slozka));
        };
    };
    Collaborators collaborators;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4612"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return QString::number(Klic.dodlist); }
    int ukazDetail(TTypAkce akce) override;
    // The list reads a derived table; its rows are those of faktury.
    QString tabulkaVety() const override;
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int vysledek) override;

private:
    void vytvorNabidky();
    // Enables the actions by the rows, the rights, the current row's kind
    // and the sawmill's and warehouse's windows registered for it.
    void povolAkce();
    // The refusal of an action on a cancelled row, shown on the status-bar
    // line; true when the row is cancelled.
    bool odmitnutoZrusene(const QString &text);
    // Checks the menus and shows the sort's search edit, then loads the list.
    void ukazVolbyANactiSeznam();
    void vyprazdniVolani();
    DeliveryNoteCaller volajici() const;
    // The search edit of the sort.
    QLineEdit *poleHledani(DeliveryNoteSort sort) const;

    DeliveryNoteSettings m_volby;
    // The sawmill is switched on (MENU_PILA): only then the package list.
    bool m_pila = false;
    std::vector<std::pair<QAction *, DeliveryNoteSort>> m_polozkyTrideni;
    std::vector<std::pair<QAction *, DeliveryNoteSource>> m_polozkyZdroje;
    std::vector<std::pair<QAction *, DeliveryNoteState>> m_polozkyStavu;
    std::vector<std::pair<QAction *, DeliveryNotePeriod>> m_polozkyObdobi;
};

// Makes the kept register when it is missing; the shutdown then saves its settings.
TQZ_F_FAK01 &VytvorFAK01();
