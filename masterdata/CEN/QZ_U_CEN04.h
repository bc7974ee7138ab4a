#pragma once

#include <QDialog>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class TRadioGroup;
class TWqEdit;
class TWqStatusBar;

// "Ceník - textový soubor": writes the items of a code range to the
// price-list text file, or reads the file back into the price list. The
// price list makes it for one call.
class TQZ_F_CEN04 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_CEN04(QWidget *parent);

    // The function "Export" or "Import": shows the window modally and
    // returns vol_vysledek.
    bool TextCenikSpust(const QString &funkce);
    // What showing the window does for akt_funkce.
    void Zobrazeni();
    // "Provedení": the export or the import; the window closes when it finished.
    void Provedeni();

    // The positions of the "Přemazat" choices.
    static constexpr int CelyCenik = 0;
    static constexpr int JenStejnaCisla = 1;

    QString akt_funkce;
    QString cesta;
    // True when the export or the import finished.
    bool vol_vysledek = false;

    TWqEdit *E_Soubor = nullptr;
    QPushButton *B_Soubor = nullptr;
    QGroupBox *GB_Omezeni = nullptr;
    TWqEdit *E_OdMat = nullptr;
    TWqEdit *E_DoMat = nullptr;
    TRadioGroup *RG_Premazat = nullptr;
    QPushButton *B_Provedeni = nullptr;
    QPushButton *B_Zpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc and the title bar close the window, but not while a run is going.
    void reject() override;

private:
    bool jeExport() const;
    // True when the export wrote its lines.
    bool exportuj();
    // True when the import committed.
    bool importuj();
    void povolOvladani(bool povolit);
    QHBoxLayout *m_radekSouboru = nullptr;
    bool m_bezi = false;
};
