#pragma once

#include "accounting/logic/AccountMapRules.h"
#include "masterdata/CIS/DetailCiselniku.h"
#include "records/TCiselnik16.h"

#include <map>

class QLabel;
class TWqComboBox;
class TWqCurrencyEdit;
class TWqEdit;

// The detail of a row of the account map: viewed, entered as new or
// changed. Made on first use (VytvorCIS16D) and kept; the list hands it its
// key before each showing and reads the saved row's id back from it.
class TQZ_F_CIS16D : public DetailCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS16D(QWidget *parent);

    TCiselnik16 Veta;
    // The list's key: the row shown, then the row saved.
    TCiselnik16Klic *Klic = nullptr;

    // One side of the booking: centre kind, centre with its name, synthetic
    // and analytic account, sign.
    struct Strana {
        TWqComboBox *ComboTYP = nullptr;
        TWqCurrencyEdit *EditSTREDISKO = nullptr;
        QLabel *LabelSTREDISKO_N = nullptr;
        TWqCurrencyEdit *EditSU = nullptr;
        TWqCurrencyEdit *EditAU = nullptr;
        TWqComboBox *ComboZNAMENKO = nullptr;
    };

    TWqCurrencyEdit *EditPOHYB = nullptr;
    QLabel *LabelPOHYB_N = nullptr;
    TWqCurrencyEdit *EditUCET_ZASOB = nullptr;
    QLabel *LabelUCET_ZASOB_N = nullptr;
    TWqEdit *EditKALKULACE = nullptr;
    QLabel *LabelKALKULACE_N = nullptr;
    TWqCurrencyEdit *EditDPH = nullptr;
    TWqComboBox *ComboPOMKOD = nullptr;
    TWqComboBox *ComboUCTOVANI = nullptr;
    Strana MD;
    Strana DAL;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4670"); }
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nová"); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *sKodem(QWidget *editor, QLabel *nazev);
    Strana pridejStranu(const QString &titulek);
    AccountMapInput zEditoru() const;
    QList<TWqComboBox *> comba() const;
    void obnovNazevKalkulace();

    std::map<AccountMapField, QWidget *> m_editory;
};

// Makes the detail when it is missing.
TQZ_F_CIS16D &VytvorCIS16D();
