/*
 * Turns raw events of the watched fields into two calls, f1 and poOpusteni, which the derived
 * window fills in. Fields take part only after sledujPole has been called for them.
 */
#include "warehouse/STA/StockFieldsWindow.h"

#include "core/VelorError.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "warehouse/STA/StockLineFields.h"

void StockFieldsWindow::sledujPole(const QList<QWidget *> &pole)
{
    for (QWidget *w : pole) {
        w->installEventFilter(this);
        if (auto *edit = qobject_cast<TWqEdit *>(w))
            connect(edit, &QLineEdit::textChanged, this, [this, edit] {
                // Text set by the program into a read-only field must not mark the window as
                // changed.
                if (edit->Cteni())
                    return;
                AZmena();
                StatusBar->SkryjChybu();
            });
    }
}

bool StockFieldsWindow::eventFilter(QObject *watched, QEvent *event)
{
    try {
        const UdalostPole udalost = UdalostPoleRadku(watched, event, isVisible());
        switch (udalost) {
        case UdalostPole::F1:
        case UdalostPole::F1Ctrl:
            f1(watched, udalost == UdalostPole::F1Ctrl);
            // F1 is consumed here, while leaving a field goes on to the base class so that normal
            // focus handling still runs.
            return true;
        case UdalostPole::Opusteni:
            poOpusteni(watched);
            break;
        case UdalostPole::Zadna:
            break;
        }
    } catch (const VelorError &e) {
        // A price computed out of range is told on the status line at the
        // field left, like any other value the line cannot take.
        if (e.kod() == ChybaRozsahuCastky)
            chyba(QStringLiteral("Částka je mimo povolený rozsah!"), qobject_cast<QWidget *>(watched));
        else
            ukazChybu(kodChybyZapisu(), e);
    }
    return DetailOkno::eventFilter(watched, event);
}
