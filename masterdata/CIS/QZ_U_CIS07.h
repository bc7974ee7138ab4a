/*
 * Declares a list window and its detail form, which work as a pair. The window holds the key of
 * the current row and answers the base class's questions about title, query, error code and key.
 * The form reaches back through m_seznam, takes the id from that key to load its record and puts
 * the id back after a write.
 */
#pragma once

#include "masterdata/CIS/DetailCiselniku.h"
#include "masterdata/logic/PravidlaBank.h"
#include "masterdata/CIS/OknoCiselniku.h"
#include "records/TCiselnik07.h"

class TWqEdit;
class TQZ_F_CIS07D;

// The own firm's bank connections ("Číselník 07 - Bankovní spojení").
class TQZ_F_CIS07 : public OknoCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS07(QWidget *parent);

    // The view right of "CIS07", then the window modally; true when a row
    // was saved or deleted.
    bool Ciselnik07Spust() { return SpustCiselnik(); }

    // Key of the current row: filled from a list row by nactiKlic and by the search in najdiKlic,
    // and given its id by the form after a write.
    TCiselnik07Klic Klic;
    TWqEdit *EditKOD = nullptr;
    TQZ_F_CIS07D *Detail = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Číselník 07 - Bankovní spojení"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4621"); }
    void nactiKlic(int radek) override { nactiKodObsah(Klic, radek); }
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kod; }
    QString obsahKlice() const override { return Klic.obsah; }
};

// One bank connection.
class TQZ_F_CIS07D : public DetailCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS07D(TQZ_F_CIS07 *seznam);

    // The record as last loaded or written; typed changes stay in the editors until zapisVetu
    // takes them over.
    TCiselnik07 Veta;
    TWqEdit *EditKOD = nullptr;
    TWqEdit *EditOBSAH = nullptr;
    TWqEdit *EditBANKA = nullptr;
    TWqEdit *EditPRED = nullptr;
    TWqEdit *EditUCET = nullptr;
    TWqEdit *EditSYMBOL = nullptr;
    TWqEdit *EditSIDLO = nullptr;

    void NactiVetu() override;
    bool KontrolaVety() override;

protected:
    bool zapisVetu() override;
    QString kodChybyZapisu() const override { return QStringLiteral("ERR4621"); }
    QString titulekDetailu() const override;

private:
    TCiselnik07 zEditoru() const;
    std::map<PoleBanky, QWidget *> m_editory;
    // Must not be null: loading and writing both use it without a test.
    TQZ_F_CIS07 *m_seznam;
};
