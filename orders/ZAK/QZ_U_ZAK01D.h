#pragma once

#include "frame/pattern/DetailOkno.h"
#include "records/TZakazky.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class DiscountGroup;
class TQZ_F_ZAK01;
class TWqCurrencyEdit;
class TWqDateEdit;
class TWqEdit;

// "Detail zakázky": the order header for viewing, entry of a new order, a
// copy of the current one (with a new number) or a change. The number of a
// new order or a copy is proposed as the next free one; the partner is
// picked with F1. Made on first use (VytvorZAK01D) and kept.
class TQZ_F_ZAK01D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK01D(QWidget *parent);

    TZakazky Veta;
    // The list showing the header: the row to load comes from its key and
    // the saved row's id goes back into it. Without one the kept list serves.
    TQZ_F_ZAK01 *Seznam = nullptr;

    // Fills the editors and sets the mode; a row that cannot be read is told
    // in the error box and the window is not shown.
    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;
    // The editor of the ticked discount kind editable, the other not.
    void NastavSlevu();
    // The partner's NAZEV1 and NAZEV2 beside IČO and ORGJ.
    void ObnovNazevPartnera();
    // F1 in IČO, ORGJ or the partner's name.
    void VyberPartneraZakazky(bool podleNazvu);

    TWqCurrencyEdit *EditZAKAZKA = nullptr;
    TWqCurrencyEdit *EditPUVODNI_ZAKAZKA = nullptr;
    TWqEdit *EditNAZEV = nullptr;
    TWqCurrencyEdit *EditICO = nullptr;
    TWqCurrencyEdit *EditORGJ = nullptr;
    TWqEdit *EditNAZEV_PARTNERA = nullptr;
    TWqDateEdit *EditDAT_ZAL = nullptr;
    TWqDateEdit *EditDAT_UKO = nullptr;
    TWqEdit *EditOBJEDNAVKA = nullptr;
    TWqEdit *EditSTRED_NAKL = nullptr;
    TWqEdit *EditP_NAZEV1 = nullptr;
    TWqEdit *EditP_NAZEV2 = nullptr;
    TWqEdit *EditP_ULICE = nullptr;
    TWqEdit *EditP_PSC = nullptr;
    TWqEdit *EditP_MESTO = nullptr;
    TWqCurrencyEdit *EditKC_SKLAD = nullptr;
    TWqCurrencyEdit *EditKC_PRODEJ = nullptr;
    QLabel *LabelKC_SKLAD = nullptr;
    QLabel *LabelKC_PRODEJ = nullptr;
    DiscountGroup *GroupSleva = nullptr;
    QGroupBox *GroupFrekvence = nullptr;
    QRadioButton *RBPravidelna = nullptr;
    QRadioButton *RBNepravidelna = nullptr;
    QGroupBox *GroupCeny = nullptr;
    QRadioButton *RBCenyPolozky = nullptr;
    QRadioButton *RBCenyCenik = nullptr;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4637"); }
    QString titulekDetailu() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The editors as an order record (on top of the row loaded).
    TZakazky vetaZEditoru() const;
    bool novaZakazka() const { return Akce == AkceNew || Akce == AkceCopy; }
    TQZ_F_ZAK01 &seznam();
    QList<TWqEdit *> editory() const;

    // The number proposed to a new order or a copy; a number typed over it
    // is the user's own.
    int m_navrzeneCislo = 0;
};

// Makes the order header when it is missing and returns it.
TQZ_F_ZAK01D &VytvorZAK01D();
