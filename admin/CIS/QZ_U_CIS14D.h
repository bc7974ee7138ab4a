/*
 * Declares the detail window of one permission, which the permission list creates and keeps in its
 * Detail member. The record Veta holds what was loaded or last taken for saving, while the
 * controls hold what the user is typing.
 */
#pragma once

#include "admin/logic/PravidlaOpravneni.h"
#include "masterdata/CIS/DetailCiselniku.h"
#include "records/TCiselnik14.h"

#include <map>

class QCheckBox;
class TWqEdit;
class TQZ_F_CIS14;

// One permission: its code, name, program code and the four rights it grants.
class TQZ_F_CIS14D : public DetailCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS14D(TQZ_F_CIS14 *seznam);

    // Lags behind the controls until zapisVetu copies them into it.
    TCiselnik14 Veta;
    TWqEdit *EditKOD = nullptr;
    TWqEdit *EditOBSAH = nullptr;
    TWqEdit *EditPROG = nullptr;
    QCheckBox *CheckBoxPROHLIZENI = nullptr;
    QCheckBox *CheckBoxAKTUALIZACE = nullptr;
    QCheckBox *CheckBoxNOVY = nullptr;
    QCheckBox *CheckBoxZRUSENI = nullptr;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4624"); }
    QString titulekDetailu() const override;

private:
    TCiselnik14 zEditoru() const;
    // Leads from a field named by the check to the control that shows it.
    std::map<PoleOpravneni, QWidget *> m_editory;
    TQZ_F_CIS14 *m_seznam;
};
