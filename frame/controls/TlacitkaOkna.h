#pragma once

class QWidget;

// Detail and picker windows: a title bar with the system menu and the close
// button only, no minimising or maximising.
void JenSystemoveMenu(QWidget &okno);
