#pragma once

#include "frame/entry/VstupyFrame.h"
#include "frame/pattern/VyberOkno.h"
#include "warehouse/STA/StockPickerQuery.h"

class QLabel;
class TWqEdit;

// "Přehled skladu": the stock picker of the invoice item, the issue line and
// the order item. It lists the cards of own stock items in the warehouses
// that Vyber allows and returns the chosen item code with the card's stock
// account; "Položky ceníku" offers the items kept outside stock. Made once
// and kept, so that it stands on the card chosen last when opened again.
class TQZ_F_STA01P : public VyberOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_STA01P(QWidget *parent);

    // The entry of VyberZeSkladu: the preset taken (while Inicializace is
    // set), the window shown modally, the code input's text (empty after
    // "Esc - Zpět") and uzas returned.
    VstupyFrame::Vybery::VysledekSkladu VyberZeSkladu(const VstupyFrame::Vybery::PredvolbaSkladu &predvolba);

    QString Kod;
    QString Vyber;
    bool Inicializace = false;
    int uzas = 0;

    QLabel *LabelFiltr = nullptr;
    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    QPushButton *ButtonPolozkyCeniku = nullptr;

    // What showing the window does: the warehouses of Vyber, the input of
    // the search field and the list.
    void Zobrazeni();
    // Loads the list with the shown input's text (not while a row is taken).
    void NactiSeznam();
    void Prevezmi() override;
    void reject() override;
    // "Položky ceníku": an item outside stock from the pick list.
    void PolozkyCeniku();

protected:
    QString klicRadku(int radek) const override;
    void znakDoHledani(QChar znak) override;

private:
    TWqEdit *viditelnyVstup() const;
    bool hledaKod() const;

    PickerWarehouses m_sklady;
    bool koncim = false;
    qint64 minuleId = 0;
};

// Makes the kept stock picker when it is missing.
TQZ_F_STA01P &VytvorSTA01P();
