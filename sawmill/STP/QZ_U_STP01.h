#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "frame/pickers/SeznamKVyberu.h"
#include "output/ReportData.h"
#include "records/TRec_RPohyby.h"
#include "sawmill/logic/SawnSaleDocument.h"
#include "sawmill/logic/SawnStockRows.h"
#include "sawmill/logic/SawnStockSelection.h"

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class SawnSelectionModel;
class TWqEdit;

// The windows the overview opens: the store picker, the read-only list of
// bundles, the sale or transfer of the selection and the package list of a
// delivery-note copy. The real ones by default; tests replace them.
struct SawnStockOverviewWindows {
    std::function<int(int vychozi)> vyberSkladu;
    UkazSeznam ukazSeznam;
    std::function<void(std::vector<SawnSaleItem> polozky, const QString &MZSpresun, bool scitatBaliky)> prodej;
    std::function<void(ReportTable radky)> seznamBaliku;
    std::function<void(const TRec_RPohyby &hlavicka, std::vector<TRec_RPohyby> radky)> pretrideni;
};

// "Přehled skladu řeziva": the sawn-timber stock of a store row by row with a
// detail panel, and on the right a selection of stock rows, taken by row or
// by bundle, whose pieces can be lowered. A selection left unused can be kept
// for the user's next visit. Made once (VytvorSTP01); released by the main
// menu when vol_release is set.
class TQZ_F_STP01 : public SeznamOkno
{
    Q_OBJECT

public:
    enum class TOblast { seznam, vyber };
    enum class TStav { prohlizeni, vybery, rozebrani };

    explicit TQZ_F_STP01(QWidget *parent);

    // The entry of the main menu: with the view right of "STP01" the window modally.
    void SkladSpust() { Spust(); }
    bool Priprav() override;

    const QString JmenoVyberu = QStringLiteral("STP01_V");
    TOblast oblast = TOblast::seznam;
    TStav stav = TStav::prohlizeni;
    SawnStockSort trideni_akt = SawnStockSort::Balik;
    QString sklad_akt; // empty: every store
    qint64 ID_akt = 0;
    int balik_akt = 0;
    int pohyb_pretrideni = 0;
    bool vol_release = false;
    SawnStockOverviewWindows okna;

    const SawnStockSelection &vyber() const { return m_vyber; }
    bool vybrano() const { return !m_vyber.prazdny(); }

    // The actions of the list and of the selection.
    void VyberRadky();
    void VyberBaliku();
    void PrehledBaliku();
    void ZmenaSkladu();
    void NastavTrideni(SawnStockSort sort);
    void PrechodDoVyberu();
    void ZrusRadekVyberu();
    void ZrusBalikVyberu();
    void TrideniVyberu();
    // Leaves the selection for the list ("<- Do přehledu", "Zpět ").
    void OpustVyber();
    void StandardniTvar();
    // The state with the captions and editable columns that follow it.
    void NastavStav(TStav novy);
    // Recomputes the selection and shows its sums; the current row as the
    // recomputation leaves it.
    void PrepoctiVyber();

    // The operations on the selection: the sale on an invoice ("Provést-uložit")
    // or the issue or transfer ("Výdej - převod"), the delivery-note copy, and
    // the dismantling of the current bundle with its execution.
    void ProvedVydej(bool prevod);
    void OpisDodacihoListu();
    void Rozebrani();
    void ProvedRozebrani();
    // "Přetřídění": the current bundle re-sorted in the receipt window; the
    // selection is kept aside meanwhile and comes back without that bundle.
    void PretrideniBaliku();

    QSplitter *Splitter = nullptr;
    QLabel *LabelHledani = nullptr;
    TWqEdit *E_Balik = nullptr;
    TWqEdit *E_Drevina = nullptr;
    TWqEdit *E_BOS = nullptr;
    QLabel *LabelVyrobek = nullptr;
    QLabel *LabelUcet = nullptr;
    QLabel *LabelProdej = nullptr;
    QLabel *LabelVyber = nullptr;
    QLabel *LabelKubiky = nullptr;
    QLabel *LabelCastka = nullptr;
    TWqDBGrid *DBGridVyber = nullptr;
    QPushButton *ButtonProved = nullptr;
    QPushButton *ButtonProvedSklad = nullptr;
    QMenu *MTrideni = nullptr;

    QAction *AVybBal = nullptr;
    QAction *AVybrad = nullptr;
    QAction *APrehled = nullptr;
    QAction *APretrid = nullptr;
    QAction *ARozeb = nullptr;
    QAction *APrechod = nullptr;
    QAction *ASklad = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AStandard = nullptr;
    QAction *AVybBalZrus = nullptr;
    QAction *AVybradZrus = nullptr;
    QAction *AVybSort = nullptr;
    QAction *AProved = nullptr;
    QAction *AProvedSklad = nullptr;
    QAction *AprovDodl = nullptr;
    QAction *AVybPrehled = nullptr;
    QAction *AVYBZpet = nullptr;

    void NastavPozici() override;
    void NastavTlacitka() override;
    void ZapisNastaveni();

protected:
    QString titulek() const override;
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4614"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return ID_akt; }
    void najdiKlic() override;
    QString kodKlice() const override { return QString::number(balik_akt); }
    int ukazDetail(TTypAkce) override { return 0; }
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    void poNacteni() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int vysledek) override;

private:
    void vytvorAkce();
    void vytvorNabidky();
    QWidget *vytvorPanelVyberu();
    // Makes the area current: its actions live, the other area's suspended.
    void prejdiDo(TOblast kam);
    void ukazVyber(int aktualni);
    int radekVyberu() const;
    // Enter in the selection grid.
    void enterVeVyberu();
    void ukazHledani();
    TWqEdit *poleHledani() const;
    // Offers the kept selection once the list is read; deletes it afterwards.
    void nabidniUschovanyVyber();
    // Pushes one stock row into the selection (replace or append).
    void pridejDoVyberu(const SawnStockRow &radek);
    int skladAkt() const { return sklad_akt.toInt(); }

    SawnStockSelection m_vyber;
    SawnSelectionModel *m_modelVyberu = nullptr;
    std::vector<std::pair<QAction *, SawnStockSort>> m_polozkyTrideni;
    QList<QAction *> m_akceSeznamu;
    QList<QAction *> m_akceVyberu;
    QString m_znackaMeny = QStringLiteral("Kč");
    bool m_prepocet = false;
};

// Makes the kept overview when it is missing; the shutdown then saves its settings.
TQZ_F_STP01 &VytvorSTP01();
