#pragma once

#include "masterdata/CIS/DetailCiselniku.h"
#include "masterdata/logic/PravidlaDokumentu.h"
#include "masterdata/CIS/OknoCiselniku.h"
#include "records/TCiselnik15.h"

#include <array>

class QCheckBox;
class TWqEdit;
class TQZ_F_CIS15D;

// The documents made from templates and where each is offered
// ("Číselník 15 - Dokumenty").
class TQZ_F_CIS15 : public OknoCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS15(QWidget *parent);

    // The view right of "CIS15", then the window modally; true when a row
    // was saved or deleted.
    bool Ciselnik15Spust() { return SpustCiselnik(); }

    TCiselnik15Klic Klic;
    TWqEdit *EditKOD = nullptr;
    TQZ_F_CIS15D *Detail = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Číselník 15 - Dokumenty"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4623"); }
    void nactiKlic(int radek) override { nactiKodObsah(Klic, radek); }
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kod; }
    QString obsahKlice() const override { return Klic.obsah; }
};

// One document: its template and its flags ("X" or empty).
class TQZ_F_CIS15D : public DetailCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS15D(TQZ_F_CIS15 *seznam);

    TCiselnik15 Veta;
    TWqEdit *EditKOD = nullptr;
    TWqEdit *EditOBSAH = nullptr;
    TWqEdit *EditSOUBOR = nullptr;
    // The check boxes of the flags P1 to P9, in that order.
    std::array<QCheckBox *, 9> CheckBoxP{};
    TWqEdit *EditP8_TypProtokolu = nullptr;

    void NactiVetu() override;
    void NastavRezim() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4623"); }
    QString titulekDetailu() const override;
    QString slovoNove() const override { return QStringLiteral("nový"); }

private:
    TCiselnik15 zEditoru() const;
    std::map<PoleDokumentu, QWidget *> m_editory;
    TQZ_F_CIS15 *m_seznam;
};
