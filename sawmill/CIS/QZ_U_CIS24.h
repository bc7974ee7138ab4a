#pragma once

#include "records/TRec_Cis24.h"
#include "sawmill/CIS/SawmillList.h"

#include <optional>

class QAction;
class TQZ_F_CIS24D;
class TWqEdit;

// "Číselník 24 - Tabulky rozměrů řeziva": the dimension tables of sawn
// timber, made for one call of the catalogue with its detail
// TQZ_F_CIS24D. Besides the pattern's actions it writes the list to a text
// file and replaces the table by the rows of such a file.
class TQZ_F_CIS24 : public SawmillList
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS24(QWidget *parent);

    // The view right of "CIS24", then the window modally; true when a row
    // was saved, deleted or imported.
    bool Ciselnik24Spust() { return SpustCiselnik(); }
    void NastavTlacitka() override;

    // The current row; after a save or deletion the row to stand on.
    TRec_Cis24 Rec_Cis24;
    TWqEdit *EditKOD = nullptr;
    TQZ_F_CIS24D *Detail = nullptr;
    QAction *AExport = nullptr;
    QAction *AImport = nullptr;

    // Ask for the file name, then write the list into it or replace the
    // table by its rows.
    void Export();
    void Import();

protected:
    QString titulek() const override { return QStringLiteral("Číselník 24 - Tabulky rozměrů řeziva"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4680"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Rec_Cis24.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return QString::number(Rec_Cis24.tabRozm); }
    qint64 poziceRadku(int radek) const override { return model().idRadku(radek); }
    int spustDetail(TTypAkce akce, int radek, qint64 &kodCis) override;
    void nastavPozici(qint64 kodCis) override { Rec_Cis24.id = static_cast<int>(kodCis); }
    std::vector<std::pair<QString, int>> sirkySloupcu() const override;

private:
    // The file name the prompt returns; nothing when it was cancelled.
    std::optional<QString> zadejSoubor(const QString &caption) const;
};
