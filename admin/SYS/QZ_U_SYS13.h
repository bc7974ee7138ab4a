#pragma once

#include "admin/logic/SeznamTabulek.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// "Export dat": writes the tables of the database, all of them or a chosen
// part, into a data archive. Made for each call.
class TQZ_F_SYS13 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS13(QWidget *parent = nullptr);

    // Shows the window modally when the user may view "SYS13-EXPORT".
    void VytvoreniExportuSpust();
    // Sets the window up for a run: texts, the sawmill switch, "Všechna data".
    void Priprav();
    // "Provedení": asks for the file, the tables when a choice applies, and
    // writes the archive; the window closes afterwards.
    void Proved();

    // The tables that the checked choice offers, in the list's order.
    std::vector<TabulkaArchivu> nabizeneTabulky() const;

    int funkce = 1;
    QString funkce_indik;
    QString msgStop;
    QString msgKonec;
    bool pila = false;

    QLabel *LabelDOTAZ = nullptr;
    QRadioButton *RB_Vse = nullptr;
    QRadioButton *RB_ciselniky = nullptr;
    QRadioButton *RB_Ostatni = nullptr;
    QPushButton *BtnProved = nullptr;
    QPushButton *BtnZpet = nullptr;

private:
    void povolTlacitka(bool povolit);
};
