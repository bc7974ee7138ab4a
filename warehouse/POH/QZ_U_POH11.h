#pragma once

#include "warehouse/logic/ReceiptSlips.h"

#include <QDialog>
#include <vector>

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStandardItemModel;
class TWqDBGrid;
class TWqStatusBar;

// "Přecenění příjmu na sklad": the receipt slips of a period on the left,
// the lines of the current slip on the right with their editable totals;
// "Uložit ceny" carries the changed totals through the stock cards. Made for
// one call from the menu after the period dialog.
class TQZ_F_POH11 : public QDialog
{
    Q_OBJECT

public:
    enum class TOblast { seznam, prijemka };

    explicit TQZ_F_POH11(QWidget *parent = nullptr);

    // With the view right on "POH11" shows the window modally; vol_obdobi first.
    void PreceneniSpust();
    // The geometry, the slip grid with the splitter under "POH11", the line grid under "POH11_G".
    void ZapisNastaveni();

    void VstupDoSeznamu();
    void VstupDoPrijemky();
    // Recomputes the unit prices of changed lines and the sums; whether any line changed.
    bool PrepocitejPrijemku();
    void UlozCeny();
    void Preruseni();
    void reject() override;

    QString vol_obdobi;
    TOblast oblast = TOblast::seznam;
    bool zmena = false;
    std::vector<RadekPrijemky> MD_Prijemka;

    QSplitter *Splitter = nullptr;
    QGroupBox *PanelSeznam = nullptr;
    QGroupBox *PanelPrijemka = nullptr;
    TWqDBGrid *GridSeznam = nullptr;
    TWqDBGrid *GridPrijemka = nullptr;
    QLineEdit *E_CelkemMnoz = nullptr;
    QLineEdit *E_CelkemKc = nullptr;
    QPushButton *B_Uloz = nullptr;
    QPushButton *B_Preruseni = nullptr;
    QPushButton *B_Zpet = nullptr;
    QAction *AZpet = nullptr;
    QAction *AZmenaCen = nullptr;
    QAction *AUloz = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AHelp = nullptr;
    QAction *AOAplikaci = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void nactiSeznam();
    void nactiRadky();
    void zobrazRadky();
    void zobrazSoucty();
    void zmenaCelkem(int radek, const QString &text);

    std::vector<PrijemkaObdobi> m_prijemky;
    QStandardItemModel *m_seznam = nullptr;
    QStandardItemModel *m_radky = nullptr;
    bool m_plni = false;
};
