/*
 * Asks for a partner's new key and starts the change of the old one. The opener sets vol_ico and
 * vol_orgj and calls ZmenaSpust; Provest then runs KontrolaZmeny and, only if it agrees,
 * ProvedZmenu. The two steps share jenPrevod, which tells whether the target partner already
 * exists, and both read the editors through zmena(). A refused check or question leaves the window
 * open, while an attempted change closes it whether it succeeded or not.
 */
#include "masterdata/ADR/QZ_U_ADR02.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaPrevodu = QStringLiteral("Chyba databáze, převod nebyl proveden");
} // namespace

TQZ_F_ADR02::TQZ_F_ADR02(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Změna IČ u partnera"));
    E_ICOPuv = TWqCurrencyEdit::CeleCislo(this, 8);
    E_OrgjPuv = TWqCurrencyEdit::CeleCislo(this, 3);
    E_ICONov = TWqCurrencyEdit::CeleCislo(this, 8);
    E_OrgjNov = TWqCurrencyEdit::CeleCislo(this, 3);
    E_DrcNov = TWqEdit::Textove(this, 15, true);
    E_DrcNov->setToolTip(QStringLiteral("Jen pro uložené standardní faktury"));
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("IČ původní"), E_ICOPuv);
    formular->addRow(QStringLiteral("Org. původní"), E_OrgjPuv);
    formular->addRow(QStringLiteral("IČ nové"), E_ICONov);
    formular->addRow(QStringLiteral("Orgj. nová"), E_OrgjNov);
    formular->addRow(QStringLiteral("DRČ nové"), E_DrcNov);

    AProvest = new QAction(QStringLiteral("Provést"), this);
    AProvest->setShortcut(QKeySequence(Qt::Key_F2));
    AProvest->setShortcutContext(Qt::WindowShortcut);
    addAction(AProvest);
    // Esc reaches reject() through the dialog itself.
    APrerusit = new QAction(QStringLiteral("Přerušit"), this);
    connect(AProvest, &QAction::triggered, this, &TQZ_F_ADR02::Provest);
    connect(APrerusit, &QAction::triggered, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    for (QAction *a : {AProvest, APrerusit}) {
        auto *tlacitko = new QPushButton(a->text(), this);
        tlacitko->setAutoDefault(false);
        // The buttons work through the actions, so F2 and a click on "Provést" take the same path,
        // and the line below makes a button follow its action when that is disabled.
        connect(tlacitko, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, tlacitko, [a, tlacitko] { tlacitko->setEnabled(a->isEnabled()); });
        tlacitka->addWidget(tlacitko);
    }

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

void TQZ_F_ADR02::ZmenaSpust()
{
    Zobrazeni();
    exec();
}

void TQZ_F_ADR02::Zobrazeni()
{
    QString nazev;
    try {
        // The name serves only the title. If it cannot be read, the error is shown and the window
        // opens without it.
        nazev = PolePartneraText(vol_ico, vol_orgj, QStringLiteral("nazev1"), true);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    setWindowTitle(QStringLiteral("Změna IČ u partnera ") + nazev);
    StatusBar->SkryjChybu();
    // The old key is shown for reference only; zmena() takes it from vol_ico and vol_orgj, not
    // from these two editors.
    for (TWqEdit *pole : {E_ICOPuv, E_OrgjPuv}) {
        pole->setCteni(true);
        pole->setFocusPolicy(Qt::NoFocus);
    }
    AProvest->setEnabled(true);
    APrerusit->setEnabled(true);
    E_ICOPuv->setAsInteger(vol_ico);
    E_OrgjPuv->setAsInteger(vol_orgj);
    E_ICONov->setFocus();
}

ZmenaIco TQZ_F_ADR02::zmena() const
{
    return {vol_ico, vol_orgj, static_cast<int>(E_ICONov->asInteger()), static_cast<int>(E_OrgjNov->asInteger()),
            E_DrcNov->text().trimmed()};
}

void TQZ_F_ADR02::Provest()
{
    if (KontrolaZmeny())
        ProvedZmenu();
}

bool TQZ_F_ADR02::KontrolaZmeny()
{
    // Cleared on every try, because an earlier one may have agreed to a move under an existing
    // partner and the new key may since have been retyped.
    jenPrevod = false;
    StatusBar->SkryjChybu();
    const ZmenaIco nova = zmena();
    const QString chyba = KontrolaZmenyIco(nova);
    if (!chyba.isEmpty()) {
        StatusBar->ZobrazChybu(chyba);
        E_ICONov->setFocus();
        return false;
    }
    bool existuje = false;
    try {
        // Existence is tested for the pair of IČO and ORGJ, so a known IČO with an unused ORGJ
        // counts as a new key and raises no question.
        existuje = ExistujePartner(nova.icoNov, nova.orgjNov);
    } catch (const VelorError &e) {
        ukazChybu(QString(), e);
        return false;
    }
    if (!existuje)
        return true;
    const ZpravaOkna otazka{
        QStringLiteral("Kontrola změny IČ"),
        QStringLiteral("Uvedené nové IČ už existuje. Mají se pod něj převést záznamy z původního čísla: %1 ?")
            .arg(vol_ico),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    // "No" is the default button, and closing the box also counts as a refusal because only Yes
    // goes on.
    if (ukazZpravu(otazka) != QMessageBox::Yes)
        return false;
    jenPrevod = true;
    return true;
}

// Must follow a successful KontrolaZmeny directly: jenPrevod is valid only for the key that was
// checked, and the editors are read again here.
void TQZ_F_ADR02::ProvedZmenu()
{
    const ZpravaOkna otazka{QString(), QStringLiteral("Opravdu chcete spustit provedení změny ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) != QMessageBox::Yes)
        return;
    PrubehInit(QString(), QStringLiteral("Probíhá změna IČ ..."), 4, 1);
    try {
        ProvedZmenuIco(zmena(), jenPrevod, [] { PrubehPosun(); });
    } catch (const VelorError &chyba) {
        // The progress window is ended before the message on both paths, so it does not stay open
        // behind the box.
        PrubehKonec();
        ChybovaZpravaVyjimky(ChybaPrevodu, chyba.zprava());
        // accept() here only closes the window; the result code does not tell a failed change from
        // a finished one.
        accept();
        return;
    }
    PrubehKonec();
    Upozorneni(QStringLiteral("Hotovo"));
    accept();
}
