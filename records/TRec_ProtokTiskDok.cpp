/*
 * Carries issued documents of the protocol between a dataset and TRec_ProtokTiskDok. Besides the
 * document's own data, a row has forty numbered text columns and three groups of four more, and
 * all of them are listed singly in PoleVety. Reading clears the record and fills it through that
 * list; writing sends a copy through the same list, so both directions agree on the pairing.
 */
#include "records/TRec_ProtokTiskDok.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_ProtokTiskDok &rec)
{
    // Number and member must agree on every line, as all the numbered members are strings and the
    // compiler accepts any pairing. If pole_7 and pole_8 were crossed, column pole_7 would land in
    // rec.pole_8 and be written back from there, so a read followed by a write would look right
    // while code using the members got the wrong text. The cisloa, cislob and cisloc members are
    // strings too, so a caller that wants to calculate with them has to convert them first.
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("typprotokolu"), &rec.typProtokolu},
            {QStringLiteral("porcis"), &rec.porcis},
            {QStringLiteral("jmenodok"), &rec.jmenodok},
            {QStringLiteral("popisdok"), &rec.popisdok},
            {QStringLiteral("zakazka"), &rec.zakazka},
            {QStringLiteral("ico"), &rec.ico},
            {QStringLiteral("orgj"), &rec.orgj},
            {QStringLiteral("datumdok"), &rec.datumdok},
            {QStringLiteral("text"), &rec.text},
            {QStringLiteral("pole_1"), &rec.pole_1},
            {QStringLiteral("pole_2"), &rec.pole_2},
            {QStringLiteral("pole_3"), &rec.pole_3},
            {QStringLiteral("pole_4"), &rec.pole_4},
            {QStringLiteral("pole_5"), &rec.pole_5},
            {QStringLiteral("pole_6"), &rec.pole_6},
            {QStringLiteral("pole_7"), &rec.pole_7},
            {QStringLiteral("pole_8"), &rec.pole_8},
            {QStringLiteral("pole_9"), &rec.pole_9},
            {QStringLiteral("pole_10"), &rec.pole_10},
            {QStringLiteral("pole_11"), &rec.pole_11},
            {QStringLiteral("pole_12"), &rec.pole_12},
            {QStringLiteral("pole_13"), &rec.pole_13},
            {QStringLiteral("pole_14"), &rec.pole_14},
            {QStringLiteral("pole_15"), &rec.pole_15},
            {QStringLiteral("pole_16"), &rec.pole_16},
            {QStringLiteral("pole_17"), &rec.pole_17},
            {QStringLiteral("pole_18"), &rec.pole_18},
            {QStringLiteral("pole_19"), &rec.pole_19},
            {QStringLiteral("pole_20"), &rec.pole_20},
            {QStringLiteral("pole_21"), &rec.pole_21},
            {QStringLiteral("pole_22"), &rec.pole_22},
            {QStringLiteral("pole_23"), &rec.pole_23},
            {QStringLiteral("pole_24"), &rec.pole_24},
            {QStringLiteral("pole_25"), &rec.pole_25},
            {QStringLiteral("pole_26"), &rec.pole_26},
            {QStringLiteral("pole_27"), &rec.pole_27},
            {QStringLiteral("pole_28"), &rec.pole_28},
            {QStringLiteral("pole_29"), &rec.pole_29},
            {QStringLiteral("pole_30"), &rec.pole_30},
            {QStringLiteral("pole_31"), &rec.pole_31},
            {QStringLiteral("pole_32"), &rec.pole_32},
            {QStringLiteral("pole_33"), &rec.pole_33},
            {QStringLiteral("pole_34"), &rec.pole_34},
            {QStringLiteral("pole_35"), &rec.pole_35},
            {QStringLiteral("pole_36"), &rec.pole_36},
            {QStringLiteral("pole_37"), &rec.pole_37},
            {QStringLiteral("pole_38"), &rec.pole_38},
            {QStringLiteral("pole_39"), &rec.pole_39},
            {QStringLiteral("pole_40"), &rec.pole_40},
            {QStringLiteral("cisloa_1"), &rec.cisloa_1},
            {QStringLiteral("znam_1"), &rec.znam_1},
            {QStringLiteral("cislob_1"), &rec.cislob_1},
            {QStringLiteral("cisloc_1"), &rec.cisloc_1},
            {QStringLiteral("cisloa_2"), &rec.cisloa_2},
            {QStringLiteral("znam_2"), &rec.znam_2},
            {QStringLiteral("cislob_2"), &rec.cislob_2},
            {QStringLiteral("cisloc_2"), &rec.cisloc_2},
            {QStringLiteral("cisloa_3"), &rec.cisloa_3},
            {QStringLiteral("znam_3"), &rec.znam_3},
            {QStringLiteral("cislob_3"), &rec.cislob_3},
            {QStringLiteral("cisloc_3"), &rec.cisloc_3},
            {QStringLiteral("datum"), &rec.datum},
            {QStringLiteral("uziv"), &rec.uziv}};
}

bool NactiVetuProtokTiskDok(const QSqlRecord &DatovyZdroj, TRec_ProtokTiskDok &rec)
{
    // A dataset that selects only some of the columns leaves the others empty, not filled with
    // texts of the document read before. Writing such a record to a buffer that has all the
    // columns would therefore pass on those empty values.
    rec = TRec_ProtokTiskDok();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuProtokTiskDok(QSqlRecord &DatovyZdroj, const TRec_ProtokTiskDok &rec)
{
    // Copies the whole record, because PoleVety takes a non-const reference and rec is const; the
    // caller's record stays as it was.
    TRec_ProtokTiskDok kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
