#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "sawmill/STM/LogStockHandOvers.h"
#include "sawmill/logic/LogStockRows.h"
#include "sawmill/logic/LogStockSelection.h"

#include <functional>

class LogSelectionModel;
class StockSelectionPanel;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class TWqEdit;

// "Přehled skladu kulatiny": the log stock of a store row by row with a
// detail strip, and on the right the rows picked for issue with the pieces
// to take; the selection goes to a cutting sheet, an issue slip or a sale.
// Made once (VytvorSTM01); released by the main menu when vol_release is set.
class TQZ_F_STM01 : public SeznamOkno
{
    Q_OBJECT

public:
    enum class TOblast { seznam, vyber };
    enum class TStav { prohlizeni, vybery };

    explicit TQZ_F_STM01(QWidget *parent);

    // The entry of the main menu: with the view right of "STM01" the window modally.
    void SkladSpust() { Spust(); }
    bool Priprav() override;
    void ZapisNastaveni();

    TOblast oblast = TOblast::seznam;
    TStav stav = TStav::prohlizeni;
    LogStockSort trideni_akt = LogStockSort::Rozmery;
    QString sklad_akt; // empty: every store
    qint64 ID_akt = 0;
    bool vol_release = false;
    LogStockHandOvers predani;
    std::function<int(int vychozi)> vyberSkladu;

    const LogStockSelection &vyber() const { return m_vyber; }
    bool vybrano() const { return m_vyber.vybrano(); }

    void VyberRadky();
    void PrechodDoVyberu();
    void ZmenaSkladu();
    void NastavTrideni(LogStockSort sort);
    void StandardniNastaveni();
    void ZrusRadekVyberu();
    void ZrusVyber();
    void TrideniVyberu();
    void OpustVyber();
    // Recalculates the selection and shows it; false when nothing is picked.
    bool PrepoctiVyber();
    // The three hand-overs.
    void Proved();
    void ProvedSklad();
    void ProvedFakt();

    QSplitter *Splitter = nullptr;
    QLabel *LabelHledani = nullptr;
    TWqEdit *E_Rozmery = nullptr;
    TWqEdit *E_Drevina = nullptr;
    QLabel *LabelVyrobek = nullptr;
    QLabel *LabelProdej = nullptr;
    QLabel *LabelVyber = nullptr;
    QLabel *LabelKubiky = nullptr;
    QLabel *LabelCastka = nullptr;
    TWqDBGrid *DBGridVyber = nullptr;
    QMenu *MTrideni = nullptr;
    QAction *ATridRozmery = nullptr;
    QAction *ATridDrevina = nullptr;

    QAction *AVybrad = nullptr;
    QAction *APrechod = nullptr;
    QAction *ASklad = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AStandard = nullptr;
    QAction *AVybradZrus = nullptr;
    QAction *AVybZrus = nullptr;
    QAction *AVybSort = nullptr;
    QAction *AVybPrehled = nullptr;
    QAction *AVYBZpet = nullptr;
    QAction *AProved = nullptr;
    QAction *AProvedSklad = nullptr;
    QAction *AprovedFakt = nullptr;

    void NastavTlacitka() override;

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("STM01"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return ID_akt; }
    void najdiKlic() override;
    QString kodKlice() const override { return {}; }
    int ukazDetail(TTypAkce) override { return 0; }
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int vysledek) override;

private:
    void vytvorAkce();
    void vytvorPanely();
    void nactiNastaveni();
    void prejdiDo(TOblast kam);
    void ukazVyber(int aktualni);
    int radekVyberu() const;
    void enterVeVyberu();
    // Tells of each row whose pieces went back to the last accepted number.
    void hlasPrekroceni(int kolikrat);
    void ukazHledani();
    TWqEdit *poleHledani() const;
    // After a hand-over: the selection emptied and the list read again.
    void poPredani(TOblast kam);

    LogStockSelection m_vyber;
    LogSelectionModel *m_modelVyberu = nullptr;
    StockSelectionPanel *m_panelVyberu = nullptr;
    QList<QAction *> m_akceSeznamu;
    QList<QAction *> m_akceVyberu;
    QString m_znackaMeny = QStringLiteral("Kč");
    bool m_prepocet = false;
};

// Makes the kept overview when it is missing; the shutdown then saves its settings.
TQZ_F_STM01 &VytvorSTM01();
