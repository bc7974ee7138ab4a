/*
 * Shows the details of one stock issue and asks whether to cancel it; the cancelling itself is
 * left to the caller. PotvrzeniZruseniVydejky fills the fields through Nastav, then opens the
 * dialog, and showEvent looks up the name of the movement from the code already filled in. The
 * answer travels in the zrusit flag, not in the result of exec.
 */
#include "warehouse/POP/QZ_U_POP09.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/messages/Zpravy.h"
#include "core/NumberMask.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The field takes no focus by Tab or click, so the keyboard moves between the two buttons alone.
QLineEdit *pole(QWidget *rodic)
{
    auto *edit = new QLineEdit(rodic);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}
} // namespace

TQZ_F_POP09::TQZ_F_POP09(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zrušení výdejky"));
    L_Otazka = new QLabel(QStringLiteral("Chcete zrušit tuto výdejku ?  "), this);
    E_Pohyb = pole(this);
    E_PohybN = pole(this);
    E_Obdobi = pole(this);
    E_Doklad = pole(this);
    E_Den = pole(this);
    E_VSklad = pole(this);
    E_PSklad = pole(this);
    E_Mnoz = pole(this);
    E_Kc = pole(this);
    for (QLineEdit *cislo : {E_Mnoz, E_Kc})
        cislo->setAlignment(Qt::AlignRight);

    auto *pohyb = new QHBoxLayout;
    pohyb->addWidget(E_Pohyb, 1);
    pohyb->addWidget(E_PohybN, 4);
    auto *udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Obrat:"), pohyb);
    udaje->addRow(QStringLiteral("Období:"), E_Obdobi);
    udaje->addRow(QStringLiteral("Č. dokladu:"), E_Doklad);
    udaje->addRow(QStringLiteral("Den vystavení:"), E_Den);
    udaje->addRow(QStringLiteral("Vydávající sklad:"), E_VSklad);
    udaje->addRow(QStringLiteral("Přijímající sklad:"), E_PSklad);
    udaje->addRow(QStringLiteral("Množství:"), E_Mnoz);
    udaje->addRow(QStringLiteral("Částka:"), E_Kc);

    B_Zrusit = new QPushButton(QStringLiteral(" Zrušit"), this);
    B_Nezrusit = new QPushButton(QStringLiteral("Nezrušit"), this);
    // Enter means keeping the issue unless the user deliberately moves to the other button.
    B_Nezrusit->setDefault(true);
    connect(B_Zrusit, &QPushButton::clicked, this, [this] {
        // Set by this button alone; Nezrusit, Esc and the close box leave the flag as it was.
        zrusit = true;
        accept();
    });
    connect(B_Nezrusit, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Zrusit);
    tlacitka->addWidget(B_Nezrusit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(L_Otazka);
    layout->addLayout(udaje);
    layout->addLayout(tlacitka);
}

// Has to run before the dialog is shown, because showEvent reads the movement code back from
// E_Pohyb.
void TQZ_F_POP09::Nastav(const UdajeZruseniVydejky &udaje)
{
    E_Pohyb->setText(QString::number(udaje.pohyb));
    E_Obdobi->setText(QString::number(udaje.obdobi));
    E_Doklad->setText(QString::number(udaje.doklad));
    E_Den->setText(udaje.den);
    E_VSklad->setText(QString::number(udaje.vydSklad));
    // A receiving store of 0 is shown as an empty field rather than as a number.
    E_PSklad->setText(udaje.prijSklad == 0 ? QString() : QString::number(udaje.prijSklad));
    E_Mnoz->setText(NumberMask::format(static_cast<long double>(udaje.mnoz), QStringLiteral("### ### ##0.000")));
    E_Kc->setText(NumberMask::format(udaje.kc, QStringLiteral("### ### ##0.00")));
}

void TQZ_F_POP09::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    try {
        // If the lookup fails, the error is shown and the name stays blank, but the question can
        // still be answered.
        E_PohybN->setText(HodnotaCiselniku(9, E_Pohyb->text(), QStringLiteral("OBSAH"), true));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    // Puts the keyboard on the harmless choice, so that Space keeps the issue as well.
    B_Nezrusit->setFocus();
}

bool PotvrzeniZruseniVydejky(const UdajeZruseniVydejky &udaje)
{
    TQZ_F_POP09 dialog;
    dialog.Nastav(udaje);
    dialog.exec();
    return dialog.zrusit;
}
