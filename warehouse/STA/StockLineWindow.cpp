#include "warehouse/STA/StockLineWindow.h"

#include "core/VelorError.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "warehouse/STA/StockLineFields.h"

void StockLineWindow::UlozVetu()
{
    if (Akce == AkceDetail || !KontrolaVety())
        return;
    try {
        if (!zapisVetu())
            return;
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    zmena = 0;
    Navrat = 1;
    if (Akce != AkceNew) {
        accept();
        return;
    }
    // The next line in the same window.
    try {
        StatusBar->SkryjChybu();
        NactiVetu();
        NastavRezim();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

void StockLineWindow::sledujPole(const QList<QWidget *> &pole)
{
    for (QWidget *w : pole) {
        w->installEventFilter(this);
        if (auto *edit = qobject_cast<TWqEdit *>(w))
            connect(edit, &QLineEdit::textChanged, this, [this, edit] {
                if (edit->Cteni())
                    return;
                AZmena();
                StatusBar->SkryjChybu();
            });
    }
}

void StockLineWindow::Kalkulacka()
{
    try {
        const double vysledek = KalkulackaPolozky(poleKodu()->text().trimmed());
        TWqCurrencyEdit *mnozstvi = poleMnozstvi();
        if (vysledek != 0 && !mnozstvi->Cteni()) {
            mnozstvi->setValue(Money::fromDouble(vysledek));
            mnozstvi->setFocus();
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

bool StockLineWindow::eventFilter(QObject *watched, QEvent *event)
{
    try {
        const UdalostPole udalost = UdalostPoleRadku(watched, event, isVisible());
        switch (udalost) {
        case UdalostPole::F1:
        case UdalostPole::F1Ctrl:
            f1(watched, udalost == UdalostPole::F1Ctrl);
            return true;
        case UdalostPole::Opusteni:
            poOpusteni(watched);
            break;
        case UdalostPole::Zadna:
            break;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
    return DetailOkno::eventFilter(watched, event);
}
