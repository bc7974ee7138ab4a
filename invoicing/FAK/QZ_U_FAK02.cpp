/*
 * Asks for a reason in a modal dialog and returns it as text. The edit itself carries the answer:
 * confirming leaves the text in it, while leaving by any other way empties it, so
 * SpustZruseniFaktury can ignore the result of exec(). An empty return therefore means the user
 * backed out.
 */
#include "invoicing/FAK/QZ_U_FAK02.h"

#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkaOkna.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/pattern/AkceOkna.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int DelkaDuvodu = 50;
}

TQZ_F_FAK02::TQZ_F_FAK02(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vymazání dodacího listu"));
    JenSystemoveMenu(*this);
    EditDUVOD = TWqEdit::Textove(this, DelkaDuvodu);
    auto *duvod = new QHBoxLayout;
    duvod->addWidget(new QLabel(QStringLiteral("Zadejte důvod zrušení: "), this));
    duvod->addWidget(EditDUVOD, 1);

    AVymaz = AkceOkna(this, QStringLiteral("Výmaz"), QStringLiteral("Zrušení dodacího listu"));
    // Esc reaches reject() through the dialog itself.
    AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Návrat bez zrušení"));
    connect(AVymaz, &QAction::triggered, this, &TQZ_F_FAK02::Vymaz);
    connect(AZpet, &QAction::triggered, this, &TQZ_F_FAK02::reject);
    // The one field: Enter confirms it.
    connect(EditDUVOD, &QLineEdit::returnPressed, this, &TQZ_F_FAK02::Vymaz);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ActionButton(QStringLiteral("Výmaz"), AVymaz, this));
    tlacitka->addWidget(ActionButton(QStringLiteral("Esc - Zpět"), AZpet, this));

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(duvod);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

QString TQZ_F_FAK02::SpustZruseniFaktury()
{
    exec();
    return EditDUVOD->text().trimmed();
}

// Uses the same trimming as SpustZruseniFaktury, so a reason of spaces only is refused here and a
// confirmed dialog never returns an empty text.
void TQZ_F_FAK02::Vymaz()
{
    StatusBar->SkryjChybu();
    if (EditDUVOD->text().trimmed().isEmpty()) {
        StatusBar->ZobrazChybu(QStringLiteral("Zadejte důvod zrušení dodacího listu!"));
        EditDUVOD->setFocus();
        return;
    }
    accept();
}

// The edit must be emptied, or the typed reason would be returned as if confirmed.
void TQZ_F_FAK02::reject()
{
    EditDUVOD->clear();
    QDialog::reject();
}

// The dialog is kept between uses, so the last reason and message are removed at each showing.
void TQZ_F_FAK02::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    StatusBar->SkryjChybu();
    EditDUVOD->clear();
    EditDUVOD->setFocus();
}

TQZ_F_FAK02 &VytvorFAK02()
{
    return UschovaneOkno<TQZ_F_FAK02>::vytvor();
}
