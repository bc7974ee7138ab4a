#pragma once

#include "records/TRec_Cis20.h"
#include "sawmill/CIS/SawmillList.h"

class TQZ_F_CIS20D;
class TWqEdit;

// "Číselník 20 - Pilařské výrobky": the sawmill products, made for one call
// of the catalogue with its detail TQZ_F_CIS20D. The list stands on a row
// by its order code.
class TQZ_F_CIS20 : public SawmillList
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS20(QWidget *parent);

    // The view right of "CIS20", then the window modally; true when a row
    // was saved or deleted.
    bool Ciselnik20Spust() { return SpustCiselnik(); }
    void NastavPozici() override;

    // The current row; after a save or deletion its kod is the order code
    // to stand on.
    TRec_Cis20 Rec_Cis20;
    TWqEdit *EditKOD = nullptr;
    TQZ_F_CIS20D *Detail = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Číselník 20 - Pilařské výrobky"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4679"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Rec_Cis20.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return QString::number(Rec_Cis20.kod); }
    qint64 poziceRadku(int radek) const override;
    int spustDetail(TTypAkce akce, int radek, qint64 &kodCis) override;
    void nastavPozici(qint64 kodCis) override { Rec_Cis20.kod = static_cast<int>(kodCis); }
    std::vector<std::pair<QString, int>> sirkySloupcu() const override;
};
