#pragma once

// The pick list "Vyberte text" of the standard texts: the chosen text's
// number, 0 when the user left it or there is no standard text at all.
int VyberStandardnihoTextu();
