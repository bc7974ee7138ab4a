/*
 * Gathers the filters for a list of sawn-timber bundles in one store and passes them to
 * sawnBundleList. Four list fields share one CriteriaListPicker, and four from-to ranges are
 * members that each bring their own form row, check and value. The constructor lays them out,
 * kontroly registers the tests and sestava copies the fields into the criteria.
 */
#include "reports/SES/QZ_U_SES30.h"

#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "reports/SES/CriteriaListPicker.h"
#include "reports/SES/StockCriteriaFields.h"
#include "reports/logic/SawnBundleList.h"

#include <QCheckBox>
#include <QFormLayout>

TQZ_F_SES30::TQZ_F_SES30(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Seznam balíků na skladě pilařské výroby"), parent, std::move(spolupracovnici)),
      Balik(this, 8), Tloustka(this, 5), Sirka(this, 5), Delka(this, 5)
{
    // Comes before the four list fields because each of them takes this picker by reference.
    Seznam = new CriteriaListPicker(this, ButtonZpet);
    CB_Sklad = sawnStoreField(this, *Seznam);
    CB_Drevina = codeListField(this, *Seznam, 21, QStringLiteral("OBSAH"));
    CB_Vyrobek = codeListField(this, *Seznam, 20, QStringLiteral("NAZEV"));
    CB_Jakost = codeListField(this, *Seznam, 23, QStringLiteral("OBSAH"));
    CH_Suma = new QCheckBox(QStringLiteral("Jen součty"), this);
    // Sums are the default; the user has to untick this to get the lines.
    CH_Suma->setChecked(true);
    Kriteria->addRow(QStringLiteral("Sklad"), CB_Sklad);
    Kriteria->addRow(QStringLiteral("Dřevina"), CB_Drevina);
    Kriteria->addRow(QStringLiteral("Výrobek - sortiment"), CB_Vyrobek);
    Kriteria->addRow(QStringLiteral("Jakost"), CB_Jakost);
    Kriteria->addRow(QStringLiteral("Balík od - do"), Balik.radek);
    Kriteria->addRow(QStringLiteral("Tloušťka od - do"), Tloustka.radek);
    Kriteria->addRow(QStringLiteral("Šířka od - do"), Sirka.radek);
    Kriteria->addRow(QStringLiteral("Délka od - do"), Delka.radek);
    Kriteria->addRow(QString(), CH_Suma);
    // The report with no lines is shown as well.
    bezDat = BezDat::PrazdnaSestava;
    CB_Sklad->setFocus();
}

void TQZ_F_SES30::Sestava30Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    // Set again at each showing, because a window shown before may have its focus on another
    // field.
    CB_Sklad->setFocus();
    exec();
}

void TQZ_F_SES30::kontroly(CriteriaCheck &kontrola)
{
    // The trimmed text goes to centreError even when it is empty; unlike the store, the species,
    // product and quality fields register no check here.
    kontrola.field(CB_Sklad, [this] { return centreError(CB_Sklad->text().trimmed()); });
    Balik.pridejKontrolu(kontrola);
    Delka.pridejKontrolu(kontrola);
    Sirka.pridejKontrolu(kontrola);
    Tloustka.pridejKontrolu(kontrola);
}

std::optional<VystupSestavy> TQZ_F_SES30::sestava()
{
    SawnBundleCriteria kriteria;
    // The store is passed as a number, while the three code fields go over as the text they show.
    kriteria.sklad = celeCislo(CB_Sklad);
    kriteria.drevina = CB_Drevina->text();
    kriteria.vyrobek = CB_Vyrobek->text();
    kriteria.jakost = CB_Jakost->text();
    kriteria.balik = Balik.hodnota();
    kriteria.tloustka = Tloustka.hodnota();
    kriteria.sirka = Sirka.hodnota();
    kriteria.delka = Delka.hodnota();
    kriteria.jenSoucty = CH_Suma->isChecked();
    return sawnBundleList(TQZ_F_DATA::instance().Connection(), kriteria);
}
