#pragma once

// Loads Qt's own Czech texts (standard buttons, the context menu of text
// fields, the print and file dialogs) from the catalogue installed with Qt.
// A missing catalogue is no error: those texts then stay as Qt has them and
// the messages service still gives its boxes Czech buttons. True when loaded.
bool NactiPrekladyQt();
