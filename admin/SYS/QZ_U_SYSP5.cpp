/*
 * Collects the movement, the period and the kind of stock for a revaluation of opening stocks,
 * then runs it with progress. The input fields are added to the repair window supplied by the base
 * class. A run passes the period check, then the question, and only then the revaluation itself.
 */
#include "admin/SYS/QZ_U_SYSP5.h"

#include "admin/logic/OpeningStockRevaluation.h"
#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/Zpravy.h"

#include <QFormLayout>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

TQZ_F_SYSP5::TQZ_F_SYSP5(QWidget *parent)
    : OknoOpravy(QStringLiteral("Přecenění poč. stavů"), {QStringLiteral("Sklad")}, parent)
{
    E_Pohyb = TWqEdit::Textove(this, 3);
    E_Obdobi = TWqEdit::Textove(this, 6);
    RB_ostatni = new QRadioButton(QStringLiteral("Ostatní výroba"), this);
    RB_rezivo = new QRadioButton(QStringLiteral("Řezivo"), this);
    RB_ostatni->setChecked(true);
    auto *pole = new QFormLayout;
    pole->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    pole->addRow(QStringLiteral("Pohyb přecenění"), E_Pohyb);
    pole->addRow(QStringLiteral("Období:"), E_Obdobi);
    // Pole is the layout inherited from the base class and pole the local form; the names differ
    // only in case.
    Pole->addLayout(pole);
    Pole->addWidget(RB_ostatni);
    Pole->addWidget(RB_rezivo);
    E_Pohyb->setText(QStringLiteral("10"));
    E_Obdobi->setText(QStringLiteral("200901"));
}

void TQZ_F_SYSP5::proved()
{
    // Starting from false lets a period that throws and one that is merely rejected end in the
    // same message.
    bool platne = false;
    try {
        platne = PlatneObdobi(E_Obdobi->text());
    } catch (const VelorError &) {
        // A part that is no whole number makes no period either.
    }
    if (!platne) {
        Upozorneni(QStringLiteral("Chyba období"));
        return;
    }
    if (Otazka(QStringLiteral("Opravdu chcete pustit přecenění poč. stavů ?")) != QMessageBox::Yes)
        return;
    PreceneniPocatecnichStavu preceneni;
    preceneni.obdobi = E_Obdobi->text().trimmed();
    preceneni.rezivo = RB_rezivo->isChecked();
    QProgressBar *sklad = Pruhy.at(0);
    try {
        // Converted inside the try block, so a movement that is no whole number shows the error
        // box before the revaluation is called.
        preceneni.pohyb = static_cast<int>(CzechNumberText::wholeNumber(E_Pohyb->text()));
        PrecenPocatecniStavy(
            preceneni, [sklad](int pocet) { zacni(sklad, pocet); }, [sklad] { posun(sklad); });
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return;
    }
    ukazZpravu({QStringLiteral("oprava stavu"), QStringLiteral("Hotovo")});
}
