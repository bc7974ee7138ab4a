#pragma once

#include "admin/logic/PravidlaSkupin.h"
#include "masterdata/CIS/DetailCiselniku.h"
#include "records/TCiselnik13.h"

#include <map>
#include <vector>

class QPushButton;
class QStandardItemModel;
class TWqDBGrid;
class TWqEdit;
class TQZ_F_CIS13;

// One permission group: its code, its name (for a group of rights to data
// the range of centres) and the permissions it lists, added from code list
// 14 and removed one at a time.
class TQZ_F_CIS13D : public DetailCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS13D(TQZ_F_CIS13 *seznam);

    TCiselnik13 Veta;
    TWqEdit *EditKOD = nullptr;
    TWqEdit *EditOBSAH = nullptr;
    TWqDBGrid *DBGridOpravneni = nullptr;
    QStandardItemModel *MemoryData = nullptr;
    QPushButton *ButtonPridat = nullptr;
    QPushButton *ButtonOdebrat = nullptr;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

    // "Přidat": a permission picked from code list 14 joins the list.
    void Pridat();
    // "Odebrat": the current permission leaves the list after a question.
    void Odebrat();
    // The group's permissions as the window holds them, in their order.
    const std::vector<TOpravneniSkupiny> &Polozky() const { return m_polozky; }

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4625"); }
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nová"); }

private:
    TCiselnik13 zEditoru() const;
    void naplnMrizku();
    void prejdiNa(const QString &opravneni);
    int aktualniRadek() const;
    bool upravuje() const { return Akce == AkceNew || Akce == AkceUpdate; }

    std::vector<TOpravneniSkupiny> m_polozky;
    std::map<PoleSkupiny, QWidget *> m_editory;
    TQZ_F_CIS13 *m_seznam;
};
