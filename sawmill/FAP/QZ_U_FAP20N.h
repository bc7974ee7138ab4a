#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QLabel;
class TWqComboEdit;
class TWqDateEdit;
class TWqEdit;
class TWqStatusBar;
struct SawnSaleDocument;

// "Výdej ze skladu řeziva": the header of a sawn-timber transfer (issue
// movement, receiving centre and stock account, order, date), made for each
// call over the document of the sale window, into which confirming writes
// the header fields and the kind of transfer.
class TQZ_F_FAP20N : public QDialog
{
    Q_OBJECT

public:
    TQZ_F_FAP20N(QWidget *parent, SawnSaleDocument &doklad);

    // The checks, then the document's header; closes when they pass.
    void Uloz();
    // The pickers of the movement, the receiving centre and the stock account.
    void VyberPohybu();
    void VyberStrediska();
    void VyberUctu();

    bool zmena = false;
    QString MZSPresun;
    bool scitat = false;
    bool vol_navrat = false;
    QString vol_stredisko_puv;
    QString vol_stredisko_prij;
    QString vol_uzas;
    // The issue movements offered: code and name.
    std::vector<std::pair<QString, QString>> MD_Pohyb;

    TWqComboEdit *E_Pohyb = nullptr;
    TWqComboEdit *E_Stredisko = nullptr;
    TWqComboEdit *E_Uzas = nullptr;
    TWqEdit *E_Zakazka = nullptr;
    TWqDateEdit *E_Datum = nullptr;
    QLabel *E_NPohybu = nullptr;
    QLabel *E_NStredisko = nullptr;
    QLabel *E_NUzas = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The name of a code of a code list beside its edit.
    void ukazNazev(int ciselnik, const QString &kod, QLabel *nazev);

    SawnSaleDocument &m_doklad;
};
