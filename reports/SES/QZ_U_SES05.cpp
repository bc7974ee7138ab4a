/*
 * Collects the criteria of an invoicing forecast: a partner, an order, a period and two groups of
 * choices. The partner and the order are typed or picked with F1, and obnovNazvy() shows their
 * names beside the numbers. eventFilter() calls it after a picker and when a field is left, so the
 * names follow the numbers without a button. In kontroly() each of the three fields may stay
 * empty, and only a filled one has to be valid.
 */
#include "reports/SES/QZ_U_SES05.h"

#include "reports/SES/CriteriaFields.h"

#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>


TQZ_F_SES05::TQZ_F_SES05(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Předpoklad fakturace"), parent, std::move(spolupracovnici))
{
    EditICO = wholeNumberEdit(this, 8);
    EditICO_N = nameField(this, 50);
    EditZAKAZKA = wholeNumberEdit(this, 8);
    EditZAKAZKA_N = nameField(this, 50);
    EditOBDOBI = wholeNumberEdit(this, 6);
    // Both edits share one filter, which tells them apart by the object that sent the event.
    for (TWqEdit *edit : {EditICO, EditZAKAZKA})
        edit->installEventFilter(this);
    auto *ico = new QHBoxLayout;
    ico->addWidget(EditICO);
    ico->addWidget(EditICO_N, 1);
    auto *zakazka = new QHBoxLayout;
    zakazka->addWidget(EditZAKAZKA);
    zakazka->addWidget(EditZAKAZKA_N, 1);
    Kriteria->addRow(QStringLiteral("IČO:"), ico);
    Kriteria->addRow(QStringLiteral("Zakázka:"), zakazka);
    Kriteria->addRow(QStringLiteral("Období:"), EditOBDOBI);

    RBMesicni = new QRadioButton(QStringLiteral("měsíční paušál"));
    RBNepravidelna = new QRadioButton(QStringLiteral("nepravidelná"));
    RBCtvrtletni = new QRadioButton(QStringLiteral("čtvrtletní paušál"));
    RBPololetni = new QRadioButton(QStringLiteral("pololetní paušál"));
    RBRocni = new QRadioButton(QStringLiteral("roční paušál"));
    // In spite of their names, RBFrekvenceUctovani and RBZpusobUhrady are the "all" choices of
    // their groups, as the captions show.
    RBFrekvenceUctovani = new QRadioButton(QStringLiteral("všechny"));
    RBNeuctovat = new QRadioButton(QStringLiteral("neúčtovat"));
    RBUctovat = new QRadioButton(QStringLiteral("účtovat"));
    RBZpusobUhrady = new QRadioButton(QStringLiteral("všechno"));
    auto *skupiny = new QHBoxLayout;
    skupiny->addWidget(choiceGroup(this, QStringLiteral("Frekvence účtování"),
                                    {RBMesicni, RBNepravidelna, RBCtvrtletni, RBPololetni, RBRocni,
                                     RBFrekvenceUctovani}));
    skupiny->addWidget(
        choiceGroup(this, QStringLiteral("Způsob úhrady"), {RBNeuctovat, RBUctovat, RBZpusobUhrady}));
    Kriteria->addRow(skupiny);
    // The two groups each have a default of their own: the monthly flat rate and the orders to be
    // charged.
    RBMesicni->setChecked(true);
    RBUctovat->setChecked(true);
    bezDat = BezDat::BezVystupu;

    // A current period of 0 is shown as an empty field, which kontroly() accepts.
    const QString obdobi = Relace().AktualniObdobi.trimmed();
    EditOBDOBI->setText(obdobi == QLatin1String("0") ? QString() : obdobi);
}

void TQZ_F_SES05::Sestava005Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

// An empty or non-numeric field converts to 0, which clears the name without a lookup. The
// partner's name is joined from two columns: "Stavby" and "Brno" give "Stavby Brno". The space is
// added even when the second part is empty.
void TQZ_F_SES05::obnovNazvy()
{
    const int ico = EditICO->text().toInt();
    const int zakazka = EditZAKAZKA->text().toInt();
    EditICO_N->setText(ico == 0 ? QString()
                                : PolePartneraText(ico, 0, QStringLiteral("NAZEV1"), true) + QStringLiteral(" ") +
                                      PolePartneraText(ico, 0, QStringLiteral("NAZEV2"), false));
    EditZAKAZKA_N->setText(zakazka == 0 ? QString() : PoleZakazkyText(zakazka, QStringLiteral("NAZEV"), true));
}

// F1 is handled on release and goes no further, even when the picker was cancelled. Leaving a
// field only refreshes the names; that event still goes on to the base class.
bool TQZ_F_SES05::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == EditICO || objekt == EditZAKAZKA) {
        if (udalost->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
            if (objekt == EditICO) {
                const QString klic = VyberPartnera(EditICO->text().toInt(), 0, QString());
                // An empty key means that nothing was picked and keeps the number typed. Otherwise
                // the first eight characters of the key fill the field.
                if (!klic.isEmpty())
                    EditICO->setText(klic.left(8).trimmed());
            } else {
                const QString zakazka = VyberZakazky(EditZAKAZKA->text());
                if (!zakazka.isEmpty())
                    EditZAKAZKA->setText(zakazka.trimmed());
            }
            // setText() causes neither of the events handled here, so a picked number needs this
            // call to get its name. After a cancelled picker it brings the name up to date with
            // the number typed.
            obnovNazvy();
            return true;
        }
        // OpoustiPole() decides which losses of focus count as leaving the field.
        if (udalost->type() == QEvent::FocusOut && OpoustiPole(*udalost))
            obnovNazvy();
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

// The checks are added in the order of the fields, and their lambdas read the texts when they run.
void TQZ_F_SES05::kontroly(CriteriaCheck &kontrola)
{
    kontrola
        .field(EditICO,
               [this] {
                   const QString ico = EditICO->text().trimmed();
                   // The test for an empty text comes first and saves the lookup. A typed 0 is not
                   // empty, so it has to be an existing partner.
                   return ico.isEmpty() || ExistujePartner(ico.toInt(), 0)
                              ? QString()
                              : QStringLiteral("Zadejte IČO existjícího partnera!");
               })
        .field(EditZAKAZKA,
               [this] {
                   const QString zakazka = EditZAKAZKA->text().trimmed();
                   return zakazka.isEmpty() || ExistujeZakazka(zakazka) ? QString()
                                                                         : QStringLiteral("Zadejte platnou zakázku!");
               })
        .field(EditOBDOBI, [this] {
            const QString obdobi = EditOBDOBI->text().trimmed();
            // Only a period that was typed goes to periodError(); an empty one passes.
            return obdobi.isEmpty() ? QString() : periodError(obdobi);
        });
}
