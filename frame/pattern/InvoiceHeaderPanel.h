#pragma once

#include <QString>
#include <QWidget>

#include <variant>
#include <vector>

class TFakturaHlavicka;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;
class TWqMemo;

// The edits of an invoice header that every header window holds alike. A
// header window derives from it, so that its code and its tests name the
// edits as the window's own. The ones a window does not ask for stay null.
struct InvoiceHeaderFields {
    TWqEdit *EditZAKAZKA_N = nullptr, *EditPRIKAZ = nullptr, *EditOBJEDNAVKA = nullptr,
            *EditDodlist = nullptr, *EditPohyb = nullptr, *EditPohyb_N = nullptr, *EditKsymbol = nullptr;
    TWqCurrencyEdit *EditSTORNO_DOKLADU = nullptr, *EditStredisko = nullptr;
    TWqEdit *EditD_DRC = nullptr, *EditD_DRC_S = nullptr, *EditD_NAZEV1 = nullptr, *EditD_NAZEV2 = nullptr,
            *EditD_ULICE = nullptr, *EditD_PSC = nullptr, *EditD_MESTO = nullptr;
    TWqEdit *EditD_B_KOD = nullptr, *EditD_PRED = nullptr, *EditD_UCET = nullptr;
    TWqEdit *EditP_DRC = nullptr, *EditP_DRC_S = nullptr, *EditP_NAZEV1 = nullptr, *EditP_NAZEV2 = nullptr,
            *EditP_ULICE = nullptr, *EditP_PSC = nullptr, *EditP_MESTO = nullptr;
    TWqEdit *EditO_NAZEV1 = nullptr, *EditO_NAZEV2 = nullptr, *EditO_ULICE = nullptr, *EditO_PSC = nullptr,
            *EditO_MESTO = nullptr;
    TWqDateEdit *DateEditDAT_VYS = nullptr, *DateEditDAT_DPH = nullptr, *DateEditDAT_SPLA = nullptr;
    TWqEdit *EditFUHRADY = nullptr;
    TWqEdit *EditDOPRAVA = nullptr, *EditURCENI = nullptr, *EditVYSKL = nullptr, *EditVAGON = nullptr,
            *EditPRIVES = nullptr;
    TWqCurrencyEdit *EditHMOTNOST = nullptr, *EditPAKET = nullptr, *EditSKONTRO = nullptr,
                    *EditPuvKc = nullptr;
    TWqMemo *ME_pozn = nullptr;

    // The header's parties and terms into the edits: the supplier's names,
    // address, DIČ and bank, the recipient's DIČ, names and address, the
    // customer, the three dates and the transport texts (the Slovak DIČs
    // where the window has them).
    void showParties(const TFakturaHlavicka &h);
    // What the user may correct of them back into the header: the
    // recipient's DIČ, names and address, the customer, the three dates and
    // the transport texts.
    void takeParties(TFakturaHlavicka &h) const;
};

// The panel of an invoice header: the document group, "Dodavatel",
// "Příjemce" and "Odběratel" in two columns and the group of dates,
// payment, transport, weight, bales and note beside them. It makes the
// edits with their labels, lengths and validators into the window's
// InvoiceHeaderFields, in the order of the rows, which is the tab order.
// The window keeps its checks, its reading and writing and the states of
// the edits.
class InvoiceHeaderPanel : public QWidget
{
    Q_OBJECT

public:
    // The rows the document group may hold.
    enum class DocumentRow {
        Zakazka,          // "Zakázka:" and the order's name
        Prikaz,           // "Příkaz :"
        StornoDokladu,    // "Storno dokladu:"
        Objednavka,       // "Smlouva / objednávka:"
        DodaciList,       // "Dodací list:"
        Pohyb,            // "Pohyb:", two digits, and the movement's name
        Faktura,          // "Faktura / doklad:"
        KonstantniSymbol, // "Konst. symbol:"
        Stredisko,        // "Středisko:"
    };

    // Where an edit whose kind the window chooses goes: a whole-number edit
    // for a TWqCurrencyEdit, a text edit for a TWqEdit.
    using EditSlot = std::variant<TWqEdit **, TWqCurrencyEdit **>;

    struct Description {
        // The document group's rows, top to bottom.
        std::vector<DocumentRow> documentRows;
        // The order and the invoice number (for their rows), the supplier's
        // IČO, the recipient's IČO and organisation unit. A whole-number IČO
        // takes 8 digits and the supplier's is labelled "IČO:"; a text IČO
        // takes 10 characters, "IČO/Org.jedn.:".
        EditSlot zakazka;
        EditSlot faktura;
        EditSlot dodavatelIco;
        EditSlot prijemceIco;
        EditSlot prijemceOrgj;
        // The five slots above from the window's own edits of those names
        // (EditZAKAZKA, EditCisfa, EditD_ICO, EditP_ICO, EditP_ORGJ).
        template <class Window> void numberEditsOf(Window &okno)
        {
            zakazka = &okno.EditZAKAZKA;
            faktura = &okno.EditCisfa;
            dodavatelIco = &okno.EditD_ICO;
            prijemceIco = &okno.EditP_ICO;
            prijemceOrgj = &okno.EditP_ORGJ;
        }
        // The Slovak DIČ beside each DIČ ("DRČ/DIČ sk. :", the supplier's
        // below the address); without it "DIČ:" alone under the IČO.
        bool slovakDic = false;
        // "Sleva skontro %:" and "Zál.platba(-) , přeplatek(+)" above the note.
        bool skonto = false;
        // Weight and bales show 0 as an empty field.
        bool zeroWeightEmpty = false;
        QString customerStreetLabel = QStringLiteral("Ulice, číslo:");
    };

    InvoiceHeaderPanel(QWidget *parent, const Description &popis, InvoiceHeaderFields &pole);

private:
    QWidget *documentGroup(const Description &popis, InvoiceHeaderFields &pole);
    QWidget *supplierGroup(const Description &popis, InvoiceHeaderFields &pole);
    QWidget *recipientGroup(const Description &popis, InvoiceHeaderFields &pole);
    QWidget *customerGroup(const Description &popis, InvoiceHeaderFields &pole);
    QWidget *datesAndTransportGroup(const Description &popis, InvoiceHeaderFields &pole);
    TWqEdit *text(int delka, bool velkaPismena = false);
    TWqCurrencyEdit *number(int cislic, bool nulaPrazdna = false);
    // The edit of the kind the slot asks for, put there.
    TWqEdit *edit(const EditSlot &slot, int delkaTextu, int cislic);
};
