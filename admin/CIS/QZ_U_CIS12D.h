#pragma once

#include "admin/logic/PravidlaUzivatelu.h"
#include "admin/logic/UlozeniUzivatele.h"
#include "masterdata/CIS/DetailCiselniku.h"
#include "records/TCiselnik12.h"

#include <map>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QStandardItemModel;
class TQZ_F_CIS12;
class TWqCurrencyEdit;
class TWqDBGrid;
class TWqEdit;

// One user: the row, the password of the login, the permission groups and,
// for an administrator, the roles of administrator and backup operator.
class TQZ_F_CIS12D : public DetailCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS12D(TQZ_F_CIS12 *seznam);

    TCiselnik12 Veta;
    // The user's groups as the grid shows them.
    std::vector<TSkupinaUzivatele> Skupiny;
    // The roles found when the detail was shown.
    RoleUzivatele Role_puv;

    TWqEdit *EditKOD = nullptr;
    TWqEdit *EditHESLO = nullptr;
    TWqEdit *EditPOTVRZENI = nullptr;
    TWqCurrencyEdit *EditSTREDISKO = nullptr;
    QLabel *EditSTREDISKO_N = nullptr;
    TWqEdit *EditPRIJMENI = nullptr;
    TWqEdit *EditJMENO = nullptr;
    TWqEdit *EditTELEFON = nullptr;
    TWqEdit *EditEMAIL = nullptr;
    QGroupBox *GB_Provoz = nullptr;
    QCheckBox *CB_Admin = nullptr;
    QCheckBox *CB_Backup = nullptr;
    TWqDBGrid *GridSkupiny = nullptr;
    QPushButton *ButtonPridat = nullptr;
    QPushButton *ButtonOdebrat = nullptr;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;
    // "Přidat": a group of code list 13 chosen in its lookup joins the list.
    void PridejSkupinu();
    // "Odebrat": the current group leaves the list after the question.
    void OdeberSkupinu();

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4644"); }
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nový"); }

private:
    TCiselnik12 zEditoru() const;
    void zobrazSkupiny(const QString &aktualni);
    int aktualniSkupina() const;
    std::map<PoleUzivatele, QWidget *> m_editory;
    QStandardItemModel *m_skupiny = nullptr;
    TQZ_F_CIS12 *m_seznam;
};
