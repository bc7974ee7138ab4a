#pragma once

#include "frame/entry/VstupyFrame.h"
#include "frame/pattern/VyberOkno.h"

class QAction;
class ManufacturerList;
class QLabel;
class TWqComboBox;
class TWqEdit;

// "Přehled ceníku": picks a price-list item, and with a centre the stock
// account of that item's stock row there. Made once and kept, so that it
// stands on the item taken last time when it is opened again.
class TQZ_F_CEN01P : public VyberOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN01P(QWidget *parent);

    // The entry of VyberZCeniku and VyberZCenikuUcet: the preset taken,
    // the window shown modally, the code taken (empty after "Esc - Zpět")
    // and the stock account of its row.
    VstupyFrame::Vybery::VysledekCeniku Vyber(const VstupyFrame::Vybery::PredvolbaCeniku &predvolba);

    bool Inicializace = false;
    QString Kod;
    bool Skladove = false;
    bool Vykonove = false;
    bool Slevy = false;
    int Stredisko = 0;
    int Uzas = 0;

    QLabel *LabelTrideni = nullptr;
    TWqEdit *EditCVYR = nullptr;
    TWqEdit *EditNVYR = nullptr;
    QPushButton *ButtonFiltr = nullptr;
    TWqComboBox *CB_Vyrobce = nullptr;
    QAction *MVcetneVybehu = nullptr;

    // What showing the window does: the manufacturers, the stock columns,
    // the own price list and the query by the preset search field.
    void Zobrazeni();
    // Queries by the column ("CVYR" or "NVYR") and its text.
    void Dotaz(const QString &pole, const QString &text);
    void Prevezmi() override;
    void reject() override;

protected:
    QString klicRadku(int radek) const override;
    void znakDoHledani(QChar znak) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int vysledek) override;

private:
    ManufacturerList *m_vyrobci = nullptr; // fills CB_Vyrobce when it is first reached
    TWqEdit *viditelneHledani() const;
    int Filtr = 0;
    qint64 minuleId = 0;
    bool vcetneVybehu = false;
    QString NajdiRadku_pol;
    QString NajdiRadku_obsah;
    bool m_nastaveniNactena = false;
};

// Makes the kept price-list picker when it is missing.
void VytvorCEN01P();
