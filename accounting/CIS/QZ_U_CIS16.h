#pragma once

#include "masterdata/CIS/OknoCiselniku.h"
#include "records/TCiselnik16.h"

class QAction;
class TWqCurrencyEdit;

// "Číselník pro převod do účetnictví": the map from movement codes to the
// accounts of the accounting transfers. Made on first use (VytvorCIS16) and
// kept; its detail is TQZ_F_CIS16D. Besides the pattern's actions it sets up
// the grid's columns and exports the map to a text file.
class TQZ_F_CIS16 : public OknoCiselniku
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS16(QWidget *parent);

    // The view right of "CIS16", then the window modally. True when a row
    // was saved or deleted during this opening.
    bool Ciselnik16Spust() { return SpustCiselnik(); }
    bool Priprav() override;

    TCiselnik16Klic Klic;

    TWqCurrencyEdit *EditPOHYB = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *Aexport = nullptr;

    // Asks for the file name and writes the map into it.
    void Export();

protected:
    QString titulek() const override { return QStringLiteral("Číselník pro převod do účetnictví"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4670"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Klic.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return Klic.pohyb; }
    QString otazkaVymazani() const override;
    int ukazDetail(TTypAkce akce) override;
    bool drziNastaveni() const override { return true; }
};

// Makes the list when it is missing; the shutdown then saves its settings.
TQZ_F_CIS16 &VytvorCIS16();
