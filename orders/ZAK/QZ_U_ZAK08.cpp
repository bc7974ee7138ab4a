/*
 * Runs a bulk change of the VAT rate from a small dialog holding a period, the old rate and the
 * new rate. Pressing F2 takes one snapshot of the three fields, has it checked, asks for
 * confirmation and then runs the change with progress reporting. A failed check puts its text on
 * the status line and moves the focus to the field at fault. Neither success nor failure closes
 * the dialog; only rejecting it does.
 */
#include "orders/ZAK/QZ_U_ZAK08.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace
{
const QString KodChybyZmenyDph = QStringLiteral("ERR4676");
constexpr int CiselnikSazebDph = 2;

// Shared by both rate fields, so the old and the new rate accept the same values: 0 to 999.99 with
// two decimals.
TWqCurrencyEdit *poleSazby(QWidget *rodic)
{
    auto *edit = new TWqCurrencyEdit(rodic);
    edit->setDecimals(2);
    edit->setZeroEmpty(true);
    edit->setRange(u"0", u"999.99");
    return edit;
}
} // namespace

TQZ_F_ZAK08::TQZ_F_ZAK08(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Hromadná změna DPH u zakázek"));
    E_Obdobi = TWqEdit::Textove(this, 6);
    E_SazPuv = poleSazby(this);
    E_SazNov = poleSazby(this);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Období:"), E_Obdobi);
    formular->addRow(QStringLiteral("Původní sazba DPH:"), E_SazPuv);
    formular->addRow(QStringLiteral("Nová sazba DPH:"), E_SazNov);

    AProvest = AkceOkna(this, QStringLiteral("Provést"), QStringLiteral("Provedení změny DPH"),
                        QKeySequence(Qt::Key_F2));
    // Esc reaches reject() through the dialog itself.
    APrerusit = AkceOkna(this, QStringLiteral("Přerušit"), QStringLiteral("Zavření okna"));
    connect(AProvest, &QAction::triggered, this, &TQZ_F_ZAK08::Provest);
    connect(APrerusit, &QAction::triggered, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ActionButton(QStringLiteral("F2 - Provést"), AProvest, this));
    tlacitka->addWidget(ActionButton(QStringLiteral("Esc - Přerušit"), APrerusit, this));

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

void TQZ_F_ZAK08::ZmenaDphSpust()
{
    Zobrazeni();
    exec();
}

void TQZ_F_ZAK08::Zobrazeni()
{
    StatusBar->SkryjChybu();
    // The two rate fields are cast to the base type because a braced list in a range-for needs
    // elements of a single type.
    for (TWqEdit *edit : {E_Obdobi, static_cast<TWqEdit *>(E_SazPuv), static_cast<TWqEdit *>(E_SazNov)})
        edit->setCteni(false);
    AProvest->setEnabled(true);
    APrerusit->setEnabled(true);
    E_Obdobi->setFocus();
}

ZmenaDph TQZ_F_ZAK08::zmena() const
{
    return {E_Obdobi->text(), E_SazPuv->value(), E_SazNov->value()};
}

// Turns the field named by a failed check into its widget, so reordering the enumeration means
// reordering this array. A value past the third entry makes at() throw instead of reading beyond
// the array.
QWidget *TQZ_F_ZAK08::pole(PoleZmenyDph pole) const
{
    // In the order of the enumeration.
    const std::array<QWidget *, 3> pole3{E_Obdobi, E_SazPuv, E_SazNov};
    return pole3.at(static_cast<std::size_t>(pole));
}

void TQZ_F_ZAK08::Provest()
{
    StatusBar->SkryjChybu();
    const ZmenaDph z = zmena();
    std::optional<ChybaZmenyDph> chyba;
    try {
        // The check receives the code-list lookup as a callback. That lookup can throw VelorError,
        // which ends the run before the question is asked and before anything is changed.
        chyba = zkontrolujZmenuDph(
            z, [](const QString &sazba) { return ExistujeKodCiselniku(CiselnikSazebDph, sazba); });
    } catch (const VelorError &e) {
        ukazChybu(KodChybyZmenyDph, e);
        return;
    }
    if (chyba) {
        StatusBar->ZobrazChybu(chyba->text);
        pole(chyba->pole)->setFocus();
        return;
    }
    // No is the default button, so pressing Enter straight away leaves the data as it is.
    if (ukazZpravu({QString(), QStringLiteral("Opravdu chcete spustit převod ?"), QMessageBox::Question,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        return;
    // The progress window is tied to the change only through these two callbacks: start receives
    // the number of rows and opens it, step moves it forward.
    PrubehZmenyDph prubeh;
    prubeh.start = [](int radku) { PrubehInit(QString(), QStringLiteral("Probíhá změna DPH ..."), radku, 10); };
    prubeh.step = [] { PrubehPosun(); };
    try {
        const int zmeneno = provedZmenuDph(z, prubeh);
        // The progress window is closed before the result is shown. An exception jumps over this
        // call, which is why the handler below makes it again.
        PrubehKonec();
        Upozorneni(QStringLiteral("Hotovo - změna DPH u %1 záznamů").arg(zmeneno));
    } catch (const VelorError &e) {
        // The rollback undid every row: only the error is told.
        PrubehKonec();
        ukazChybuOperace(KodChybyZmenyDph, e);
    }
}
