#pragma once

#include "masterdata/CIS/OknoCiselniku.h"
#include "records/TCiselnik12.h"

class QAction;
class TWqEdit;
class TQZ_F_CIS12D;

// The users ("Číselník 12 - Uživatelé"): each user is a row of the list
// and a login of the database, kept in step by the detail, the deletion
// and the check of the login.
class TQZ_F_CIS12 : public OknoCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS12(QWidget *parent);

    // The view right of "CIS12", then the window modally; true when a user
    // was saved or deleted.
    bool Ciselnik12Spust() { return SpustCiselnik(); }

    TCiselnik12Klic Klic;
    // The search by user name.
    TWqEdit *EditKOD = nullptr;
    TQZ_F_CIS12D *Detail = nullptr;
    QAction *ALogin = nullptr;

    void NastavTlacitka() override;
    // "Kontrola login databáze": makes sure the current user can log in,
    // asking for a password where the login is missing.
    void KontrolaLoginu();

protected:
    QString titulek() const override { return QStringLiteral("Číselník 12 - Uživatelé"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4626"); }
    void nactiKlic(int radek) override { nactiKodObsah(Klic, radek); }
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.kod; }
    QString obsahKlice() const override { return Klic.obsah; }
    void vymazVetu(qint64 id) override;
};
