#pragma once

class QWidget;

// The main window, the parent of the modal windows, for the layers below the
// shell that do not know its class; null before it is made and after it is gone.
QWidget *HlavniOkno();
void NastavHlavniOkno(QWidget *okno);
