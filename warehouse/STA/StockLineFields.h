#pragma once

#include <QString>

class QEvent;
class QObject;
class QWidget;
class TWqCurrencyEdit;
class TWqEdit;

// The fields of the stock line windows and what their events mean.

// A name beside a code: read only and out of the tab order.
TWqEdit *PoleNazvu(QWidget *rodic);
// A number field with the decimals (and the characters, when given) whose
// zero shows as empty.
TWqCurrencyEdit *PoleCastky(QWidget *rodic, int desetin, int znaku = 0);
// The quantity a number field holds.
double MnozstviPole(const TWqCurrencyEdit *pole);
// Read only and out of the tab order, or editable and in it.
void NastavCteni(QWidget *pole, bool cteni);
bool JeEditovatelne(const QObject *pole);

// What an event of a line window's field asks for: F1 released (with Ctrl
// held or not), or the focus leaving an editable field (a picker or box that
// takes the focus is no leaving).
enum class UdalostPole { Zadna, F1, F1Ctrl, Opusteni };
UdalostPole UdalostPoleRadku(const QObject *pole, const QEvent *event, bool oknoViditelne);

// The quantity calculator for a price-list item: from its UJ to its MJ with
// its KOEFICIENT and ODPAD; 0 when the user took nothing.
double KalkulackaPolozky(const QString &cvyr);
