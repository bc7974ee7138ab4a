#pragma once

#include "frame/pattern/ReportWindowOutput.h"

class LazyTableModel;

// "Opis seznamu" of the price list: the rows of the list as it shows them
// (its filters and order, an item once per stock row), printed through the
// layout "R_Cen01o".
class TQZ_F_CEN01O
{
public:
    // The report: title "Opis ceníku", the firm line, and the table
    // DS_Cen01o (cvyr, nvyr, mj, dph, kc_prodej, kc_nakup, kc_vyrob).
    static VystupSestavy Opis(LazyTableModel &seznam);
    // Shows it in the preview; a failure shows ERR4633.
    void SpustitOpis(LazyTableModel &seznam);
};
