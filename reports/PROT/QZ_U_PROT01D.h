#pragma once

#include "frame/pattern/DetailOkno.h"
#include "orders/logic/PowerBalance.h"
#include "records/TPolozkyMD.h"
#include "records/TRec_ProtokTiskDok.h"

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;
class TWqMemo;

// "Detail protokolu": one protocol viewed, entered, copied, changed or
// deleted. The labels (above all those of the forty free fields) come per
// protocol type from "PROTOKOL.XML" in the documents folder; fields 36 to 40
// of a new protocol or a copy are filled from the power balance of the
// product chosen among the order's products. Made once with the register
// (VytvorPROT01) and kept.
class TQZ_F_PROT01D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_PROT01D(QWidget *parent);

    qint64 protID = 0;    // the protocol shown; after a save the saved row
    QString TypProtokolu; // the type whose labels are shown
    TRec_ProtokTiskDok Veta;
    std::vector<TPolozkaMD> MD_Polozky;
    std::vector<TBilanceVykonu> MD_FnEle;

    TWqEdit *EditTypProtokolu = nullptr;
    QLabel *EditTypProtokolu_Text = nullptr;
    TWqCurrencyEdit *EditPorcis = nullptr;
    TWqCurrencyEdit *EditZAKAZKA = nullptr;
    TWqEdit *EditNAZEV = nullptr;
    QComboBox *JvDB_Polozka = nullptr;
    TWqCurrencyEdit *EditICO = nullptr;
    TWqCurrencyEdit *EditORGJ = nullptr;
    TWqEdit *EditPARTNER = nullptr;
    TWqDateEdit *EditDATUMDOK = nullptr;
    TWqEdit *EditJmenoDok = nullptr;
    TWqEdit *EditPopisDok = nullptr;
    TWqMemo *EditText = nullptr;
    // Per number row: číslo-a, the sign, číslo-b, the result.
    std::array<std::array<TWqEdit *, 4>, 3> EditCisla{};
    std::array<TWqEdit *, 40> EditPole{};
    std::array<QLabel *, 40> LabelPole{};

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

    // The labels of the type from the labels file; its errors in their box.
    void NastavPopisky(const QString &typ);
    // Loads the order of EditZAKAZKA: its name and, for a new protocol or a
    // copy, its items, balance and fields 36 to 40.
    void NactiZakazku();
    // Fields 36 to 40 from the product chosen in JvDB_Polozka.
    void VyplnPole36az40();

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("Chyba dat"); }
    QString titulekDetailu() const override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The protocol as the editors hold it.
    TRec_ProtokTiskDok vetaZEditoru() const;
    void zmenTyp();
    void ukazPartnera();
    void opustZakazku();
    void vymazaniProtokolu();
    bool noveCislo() const { return Akce == AkceNew || Akce == AkceCopy; }
    bool m_nacitani = false;
};

// Makes the kept detail when it is missing and returns it.
TQZ_F_PROT01D &VytvorPROT01D();
