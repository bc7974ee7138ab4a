/*
 * Shared helpers for the fields of stock line windows: they create fields, switch them to
 * read-only and sort events into look-up, leaving or nothing. UdalostPoleRadku only classifies an
 * event; acting on it is up to the calling window.
 */
#include "warehouse/STA/StockLineFields.h"

#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/pickers/QZ_U_SYS12.h"

#include <QFocusEvent>
#include <QKeyEvent>

TWqEdit *PoleNazvu(QWidget *rodic)
{
    auto *edit = new TWqEdit(rodic);
    edit->setCteni(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

TWqCurrencyEdit *PoleCastky(QWidget *rodic, int desetin, int znaku)
{
    auto *edit = new TWqCurrencyEdit(rodic);
    edit->setDecimals(desetin);
    edit->setZeroEmpty(true);
    if (znaku > 0)
        edit->setMaxCharacters(znaku);
    return edit;
}

double MnozstviPole(const TWqCurrencyEdit *pole)
{
    return pole->value().toDouble();
}

void NastavCteni(QWidget *pole, bool cteni)
{
    // Only a TWqEdit has a read-only state; other widgets, such as buttons, are disabled instead.
    if (auto *edit = qobject_cast<TWqEdit *>(pole))
        edit->setCteni(cteni);
    else
        pole->setEnabled(!cteni);
    // Tab and mouse skip a read-only field, and switching back always gives StrongFocus, whatever
    // policy the widget had before.
    pole->setFocusPolicy(cteni ? Qt::NoFocus : Qt::StrongFocus);
}

bool JeEditovatelne(const QObject *pole)
{
    const auto *edit = qobject_cast<const TWqEdit *>(pole);
    return edit && !edit->Cteni();
}

UdalostPole UdalostPoleRadku(const QObject *pole, const QEvent *event, bool oknoViditelne)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto *klavesa = static_cast<const QKeyEvent *>(event);
        if (klavesa->key() == Qt::Key_F1)
            return klavesa->modifiers().testFlag(Qt::ControlModifier) ? UdalostPole::F1Ctrl : UdalostPole::F1;
    } else if (event->type() == QEvent::FocusOut && JeEditovatelne(pole) && oknoViditelne) {
        const Qt::FocusReason duvod = static_cast<const QFocusEvent *>(event)->reason();
        // Switching to another window or opening a popup such as a context menu takes the focus
        // only for a while, so it does not count as leaving and starts no recomputation.
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            return UdalostPole::Opusteni;
    }
    return UdalostPole::Zadna;
}

double KalkulackaPolozky(const QString &cvyr)
{
    // The item is loaded before its columns are read by code. The calculator's result is only
    // returned; writing it into a field is up to the caller.
    NactiCenik(cvyr);
    return Kalkulacka(PoleCenikuText(cvyr, QStringLiteral("UJ"), false),
                      PoleCenikuText(cvyr, QStringLiteral("MJ"), false),
                      PoleCenikuReal(cvyr, QStringLiteral("KOEFICIENT"), false).toDouble(),
                      PoleCenikuReal(cvyr, QStringLiteral("ODPAD"), false).toDouble());
}
