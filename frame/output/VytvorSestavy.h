#pragma once

// The report preview "Prohlížení sestavy" and the print window "Tisk sestavy",
// made on first use and kept (UschovaneOkno<TQZ_F_Rep02>, <TQZ_F_Rep03>).
void VytvorRep02();
void VytvorRep03();

class TQZ_F_Rep02;
class TQZ_F_Rep03;
// The kept windows, made when missing.
TQZ_F_Rep02 &OknoNahledu();
TQZ_F_Rep03 &OknoTisku();
