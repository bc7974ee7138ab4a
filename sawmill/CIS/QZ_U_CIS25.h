#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "records/TRec_Cis25.h"
#include "sawmill/logic/CubingTableQuery.h"

#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TQZ_F_CIS25D;
class TWqEdit;

// "Číselník - kubírovací tabulky": the rows of code list 25 in one of three
// sorts, each with a filter on the beginning of its column; the detail
// TQZ_F_CIS25D, and the export and import of the table's text file. Made
// with its detail for the one call.
class TQZ_F_CIS25 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS25(QWidget *parent);

    // The view right of "CIS25", then the window modally.
    void CIS25Spust() { Spust(); }
    // Starts in the sort "Dřevina" with empty filters; the sort is not kept.
    bool Priprav() override;
    void NastavTlacitka() override;
    // Zrušení opens the detail, which asks and deletes; the list then stands
    // on the row above the deleted one.
    void ProvedAkci(TTypAkce akce) override;

    // Chooses the sort: its filter is shown, the others emptied and hidden,
    // and the list read again.
    void Trideni(CubingTableSort trideni);
    CubingTableSort trideni() const { return m_trideni; }
    // Reads the list again with the filter of the sort, on its first row.
    void NactiSFiltrem();
    // "Zobrazit vše": every filter emptied and the list read again.
    void ZobrazitVse();
    // Asks for the file name and writes the listed rows into it.
    void Export();
    // Asks for the file name and replaces the table by its rows.
    void Import();

    TRec_Cis25 Rec_Cis25;
    TQZ_F_CIS25D *Detail = nullptr;

    QAction *AExport = nullptr;
    QAction *AImport = nullptr;
    QMenu *MenuTrideni = nullptr;
    QAction *ATrideniDrevina = nullptr;
    QAction *ATrideniDruh = nullptr;
    QAction *ATrideniKura = nullptr;
    QLabel *LabelFiltr = nullptr;
    TWqEdit *E_Drevina = nullptr;
    TWqEdit *E_TDruh = nullptr;
    TWqEdit *E_Kura = nullptr;
    QPushButton *ButtonZobrazitVse = nullptr;

protected:
    QString titulek() const override { return QStringLiteral("Číselník - kubírovací tabulky"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("Chyba čtení kubírovací tabulky"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Rec_Cis25.id; }
    void najdiKlic() override {}
    QString kodKlice() const override { return QString::number(Rec_Cis25.drevina); }
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar znak) override;

private:
    // The sort's menu item, label and filter edit, without reading the list.
    void nastavTrideni(CubingTableSort trideni);
    TWqEdit *editFiltru() const;
    // A filter edit changed: the list is read again, the typing stays in the edit.
    void filtrZmenen(TWqEdit *edit, bool cist);

    std::vector<std::pair<QAction *, CubingTableSort>> m_polozkyTrideni;
    CubingTableSort m_trideni = CubingTableSort::Drevina;
    qint64 m_idNahore = 0;
    bool m_menimTrideni = false;
};
