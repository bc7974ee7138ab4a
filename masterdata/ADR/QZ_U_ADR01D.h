#pragma once

#include "frame/pattern/DetailOkno.h"
#include "masterdata/logic/PartnerChecks.h"
#include "records/TPartner.h"

class QCheckBox;
class TQZ_F_ADR01;
class DiscountGroup;
class TWqCurrencyEdit;
class TWqEdit;

// "Detail partnera": one partner for viewing (AkceDetail, and AkceSpecial
// for a partner shown from elsewhere by its id), entry of a new partner or
// change. IČO and ORGJ are typed only for a new partner; they change later
// only through the change of IČO. Made on first use (VytvorADR01D) and kept.
class TQZ_F_ADR01D : public DetailOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_ADR01D(QWidget *parent);

    TPartner Veta;
    // The list showing the detail, for that showing: the row to load comes
    // from its key and the saved row's id goes back into it. Without one
    // the kept list serves (VytvorADR01).
    TQZ_F_ADR01 *Seznam = nullptr;
    // Set by PartnerVlozit: the save then hands the key back through the
    // V_ fields instead of into the list.
    bool vkladani = false;
    int V_ico = 0;
    int V_orgj = 0;
    QString V_Nazev;
    // The row shown for AkceSpecial.
    qint64 nahled_id = 0;

    // A new partner preset with IČO, ORGJ and name, for windows that need
    // one on the spot (the stock receipt). Without the right "N" on "ADR01"
    // the window is refused. The arguments come back as saved, unchanged
    // when nothing was saved.
    void PartnerVlozit(int &ico, int &orgj, QString &nazev);
    // The partner of the row id for viewing only ("Zobrazit partnera").
    void ZobrazitPartnera(qint64 id);

    // Fills the editors and sets the mode; a row that cannot be read is
    // told in the error box and the window is not shown.
    bool Zobrazeni() override;
    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;
    void UlozVetu() override;
    // The editor of the ticked discount kind editable, the other not.
    void NastavSlevu();

    TWqCurrencyEdit *EditICO = nullptr;
    TWqCurrencyEdit *EditORGJ = nullptr;
    TWqEdit *EditDRC = nullptr;
    TWqEdit *EditDRC_S = nullptr;
    TWqEdit *EditZKRATKA = nullptr;
    TWqEdit *EditNAZEV1 = nullptr;
    TWqEdit *EditNAZEV2 = nullptr;
    TWqEdit *EditULICE = nullptr;
    TWqEdit *EditPSC = nullptr;
    TWqEdit *EditMESTO = nullptr;
    TWqEdit *EditZEME = nullptr;
    QCheckBox *EditPlatceDPH = nullptr;
    TWqEdit *EditB_KOD = nullptr;
    TWqEdit *EditB_PRED = nullptr;
    TWqEdit *EditB_UCET = nullptr;
    TWqEdit *EditB_SYMBOL = nullptr;
    TWqEdit *EditB_SIDLO = nullptr;
    TWqCurrencyEdit *EditSPLAT = nullptr;
    DiscountGroup *GroupSleva = nullptr;
    TWqEdit *EditKategorie = nullptr;
    TWqEdit *EditVazba = nullptr;
    TWqEdit *EditJMENO = nullptr;
    TWqEdit *EditPRIJMENI = nullptr;
    TWqEdit *EditTITUL = nullptr;
    TWqEdit *EditFUNKCE = nullptr;
    TWqEdit *EditEMAIL = nullptr;
    TWqEdit *EditTEL = nullptr;
    TWqEdit *EditTEL_MOB = nullptr;
    TWqEdit *EditJINE_S = nullptr;
    TWqEdit *EditWWW = nullptr;

protected:
    bool zapisVetu() override;
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nový"); }

private:
    bool prohlizeni() const { return Akce == AkceDetail || Akce == AkceSpecial; }
    // The editors as a partner record (on top of the row loaded).
    TPartner vetaZEditoru() const;
    QWidget *polePartnera(PolePartnera pole) const;
    TQZ_F_ADR01 &seznam();
};

// Makes the partner detail when it is missing and returns it.
TQZ_F_ADR01D &VytvorADR01D();
