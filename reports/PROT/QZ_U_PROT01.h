#pragma once

#include "frame/pattern/SeznamOkno.h"
#include "frame/pickers/SeznamKVyberu.h"
#include "records/TRec_ProtokTiskDok.h"
#include "reports/logic/ProtocolListQuery.h"

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;
class TWqComboBox;
class TWqDateEdit;
class TWqEdit;

// "Přehled vystavených dokumentů": the protocols of one type (or of all),
// filtered by "Vybrat:", in one of four sorts, with the detail (view, new,
// copy, change, deletion), the bulk deletion of a period and the print into
// a template of the documents code list. Made once with its detail
// (VytvorPROT01) and kept; the type, filter and sort stay for the run.
class TQZ_F_PROT01 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_PROT01(QWidget *parent);

    // The entry: with the view right of "PROT01" the window modally; the
    // callers' order and partner are cleared afterwards.
    void ProtokolySpust();
    // From the order list and the partner list: the filter then matches exactly.
    void ProtokolySpustZakazka(int zakazka);
    void ProtokolySpustPartner(int ico, int orgj);

    int vol_Zakazka = 0;
    int vol_Ico = 0;
    int vol_Orgj = 0;

    QString Akt_TypProtokolu = QStringLiteral("01");
    TRec_ProtokTiskDok Akt_Veta; // id, type and number of the current row
    qint64 Akt_IdPartner = 0;
    qint64 Akt_IdZakazka = 0;
    QString Akt_TypDok; // the template chosen last
    ProtocolSort Trideni = ProtocolSort::Number;
    // The pick list of the templates (a test puts its own).
    UkazSeznam ukazSeznam;

    TWqComboBox *CB_TypProtokolu = nullptr;
    QLabel *LabelLike = nullptr;
    TWqEdit *EditLike = nullptr;
    QWidget *PanelZrus = nullptr;
    TWqDateEdit *E_DatumOd = nullptr;
    TWqDateEdit *E_DatumDo = nullptr;
    QPushButton *B_Provest = nullptr;

    QAction *ANastaveniPrehledu = nullptr;
    QAction *AKopie = nullptr;
    QAction *ATisk = nullptr;
    QAction *ACis15 = nullptr;
    QAction *AHromadZrus = nullptr;
    QAction *APartner = nullptr;
    QAction *AZakazka = nullptr;

    // Each showing starts with "Vybrat:" empty and no template chosen.
    bool Priprav() override;
    void NactiSeznam() override;
    void NastavTlacitka() override;
    // On the row of Akt_Veta.id, else on the last row.
    void NastavPozici() override;
    void ProvedAkci(TTypAkce akce) override;

    // "Tisk": the template, the print dialog, the print.
    void Tisk();
    // The template for the current row's type: none, the only one, or the
    // one picked in "Vyberte druh dokumentu"; empty when none.
    QString VyberSablonu();
    // "Hromadné zrušení dokumentů" and its "Provést".
    void HromadneZruseni();
    void ProvedZruseni();

protected:
    QString titulek() const override { return QStringLiteral("Přehled vystavených dokumentů"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("Chyba čtení protokolů"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return Akt_Veta.id; }
    // The list is filtered on every change of "Vybrat:"; nothing to position.
    void najdiKlic() override {}
    QString kodKlice() const override { return QString::number(Akt_Veta.porcis); }
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar znak) override;
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override;
    void poNacteni() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void naplnTypy();
    void zvolTrideni(const QString &klic);
    void zvolTyp();
    QActionGroup *m_trideni = nullptr;
    bool m_sloupceNastaveny = false;
};

// Makes the kept register when it is missing and returns it; its settings
// are then saved at shutdown.
TQZ_F_PROT01 &VytvorPROT01();
