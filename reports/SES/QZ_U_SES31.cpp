/*
 * Lists the sawn-timber movements of one store, narrowed by bundle, period, dates and direction.
 * The constructor builds the fields and starts with all movements and sums only; kontroly tests
 * the store and the dates and may also fill in the end date; sestava then copies the fields into
 * the criteria for sawnStockMovements. The date check therefore has to run before the criteria are
 * read.
 */
#include "reports/SES/QZ_U_SES31.h"

#include "db/QZ_U_DATA.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "reports/SES/CriteriaFields.h"
#include "reports/SES/CriteriaListPicker.h"
#include "reports/SES/RangeFields.h"
#include "reports/SES/StockCriteriaFields.h"
#include "reports/logic/SawnStockMovements.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

TQZ_F_SES31::TQZ_F_SES31(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Pohyby skladu pilařské výroby"), parent, std::move(spolupracovnici))
{
    // Must exist before sawnStoreField, which takes it by reference.
    Seznam = new CriteriaListPicker(this, ButtonZpet);
    CB_Sklad = sawnStoreField(this, *Seznam);
    E_Balik = wholeNumberEdit(this, 8);
    E_Obdobi = wholeNumberEdit(this, 6);
    E_DatOd = new TWqDateEdit(this);
    E_DatDo = new TWqDateEdit(this);
    RB_Prijem = new QRadioButton(QStringLiteral("Příjmové"));
    RB_Vydej = new QRadioButton(QStringLiteral("Výdajové"));
    RB_vse = new QRadioButton(QStringLiteral("Všechny"));
    RB_vse->setChecked(true);
    CH_Suma = new QCheckBox(QStringLiteral("Jen součty"), this);
    CH_Suma->setChecked(true);

    auto *datumy = new QHBoxLayout;
    datumy->addWidget(E_DatOd);
    datumy->addWidget(new QLabel(QStringLiteral("do:"), this));
    datumy->addWidget(E_DatDo);
    datumy->addStretch(1);
    Kriteria->addRow(QStringLiteral("Sklad"), CB_Sklad);
    Kriteria->addRow(QStringLiteral("Balík "), E_Balik);
    Kriteria->addRow(QStringLiteral("Období"), E_Obdobi);
    Kriteria->addRow(QStringLiteral("Datum pohybu od:"), datumy);
    // The three buttons were created without a parent and are handed over here together, as one
    // choice.
    Kriteria->addRow(choiceGroup(this, QStringLiteral("Pohyby"), {RB_Prijem, RB_Vydej, RB_vse}));
    Kriteria->addRow(QString(), CH_Suma);
    // An empty result is shown without a message.
    bezDat = BezDat::PrazdnaSestava;
    CB_Sklad->setFocus();
}

void TQZ_F_SES31::Sestava31Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    CB_Sklad->setFocus();
    exec();
}

void TQZ_F_SES31::kontroly(CriteriaCheck &kontrola)
{
    // The movements are read per store: an empty store is refused as well.
    kontrola.field(CB_Sklad, [this] { return centreError(CB_Sklad->text().trimmed()); });
    // The dates may stay empty; a typed one must be a date.
    for (TWqDateEdit *datum : {E_DatOd, E_DatDo})
        kontrola.field(datum, [datum] { return datum->text().trimmed().isEmpty() ? QString() : KontrolaDatumu(*datum); });
    // This check also changes the form: an empty end date takes the start date. A start of 5 March
    // with no end becomes 5 March to 5 March, which passes because only a start later than the end
    // is refused.
    kontrola.field(E_DatDo, [this] {
        if (E_DatDo->text().trimmed().isEmpty())
            E_DatDo->setDate(E_DatOd->date());
        // Validity is tested first, so a missing start date raises no range error and an end date
        // can stand alone.
        return E_DatOd->date().isValid() && E_DatOd->date() > E_DatDo->date()
                   ? QStringLiteral("Zadejte správné rozmezí od - do!")
                   : QString();
    });
}

std::optional<VystupSestavy> TQZ_F_SES31::sestava()
{
    SawnMovementCriteria kriteria;
    kriteria.sklad = celeCislo(CB_Sklad);
    kriteria.balik = celeCislo(E_Balik);
    kriteria.obdobi = celeCislo(E_Obdobi);
    kriteria.od = E_DatOd->date();
    kriteria.doDne = E_DatDo->date();
    // Receipts are tested first, then issues; all movements is the fallback, so RB_vse itself need
    // not be read.
    kriteria.pohyby = RB_Prijem->isChecked()  ? SawnMovementKind::Prijmove
                      : RB_Vydej->isChecked() ? SawnMovementKind::Vydajove
                                              : SawnMovementKind::Vse;
    kriteria.jenSoucty = CH_Suma->isChecked();
    return sawnStockMovements(TQZ_F_DATA::instance().Connection(), kriteria);
}
