#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "records/TRec_PorezList.h"
#include "sawmill/STK/SheetRegisterQuery.h"

#include <functional>
#include <vector>

class QAction;
class QMenu;
class TWqEdit;

// What the register opens: a sheet viewed (the handling sheet or the
// cutting sheet), a new cutting sheet and a cutting sheet changed. The real
// windows by default; tests replace them.
struct STK01Okna {
    std::function<void(const TRec_PorezList &)> manipulacniList;
    std::function<void(const TRec_PorezList &)> porezovyList;
    std::function<void()> novyPorezovyList;
    std::function<void(const TRec_PorezList &)> opravaPorezovehoListu;
};

// "Přehled manipulačních a pořezových listů": the sheet headers (porezlist)
// with the sheets opened for viewing, a new or changed cutting sheet, a
// sheet deleted with its effect on the log stock, and the yields of a
// cutting sheet recalculated. Without the log stock only cutting sheets are
// listed; with it no sheet is entered or changed from here. Made once
// (VytvorSTK01); the filter survives the program as "filtr".
class TQZ_F_STK01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_STK01(QWidget *parent);

    // With the view right of "STK01" the window modally.
    void PorezListySpust() { Spust(); }
    // "Přepočet": the produced volumes and yields of the current cutting sheet.
    void PrepocetVyteze();
    void NastavFiltr(SheetRegisterFilter filter);
    void NastavTlacitka() override;
    void ProvedAkci(TTypAkce akce) override;

    TRec_PorezList Rec_PorezList; // the current row
    SheetRegisterFilter filtr_akt = SheetRegisterFilter::Vse;
    bool jeSkladKul = false;
    STK01Okna okna;

    TWqEdit *EditKOD = nullptr;
    TWqEdit *EditMan = nullptr;
    QMenu *MFiltr = nullptr;
    QAction *APrepocet = nullptr;
    QAction *ANastaveni = nullptr;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("Chyba při čtení tabulky"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Rec_PorezList.id; }
    void najdiKlic() override;
    QString kodKlice() const override { return {}; }
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The current row's header as stored; false when it is gone.
    bool nactiHlavicku();
    void zrusList();

    std::vector<std::pair<QAction *, SheetRegisterFilter>> m_polozkyFiltru;
    // The search field Enter was pressed in; null for "Nastav".
    TWqEdit *m_hledani = nullptr;
};

// Makes the kept window when it is missing; the shutdown then saves its settings.
TQZ_F_STK01 &VytvorSTK01();
