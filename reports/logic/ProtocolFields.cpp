/*
 * Gives access by index to the numbered fields of a protocol, as pointers into the caller's
 * record. Index 0 is number 1, writing through a pointer changes the record, and the pointers are
 * valid only as long as it lives.
 */
#include "reports/logic/ProtocolFields.h"

std::array<QString *, 40> protocolFreeFields(TRec_ProtokTiskDok &v)
{
    return {&v.pole_1,  &v.pole_2,  &v.pole_3,  &v.pole_4,  &v.pole_5,  &v.pole_6,  &v.pole_7,  &v.pole_8,
            &v.pole_9,  &v.pole_10, &v.pole_11, &v.pole_12, &v.pole_13, &v.pole_14, &v.pole_15, &v.pole_16,
            &v.pole_17, &v.pole_18, &v.pole_19, &v.pole_20, &v.pole_21, &v.pole_22, &v.pole_23, &v.pole_24,
            &v.pole_25, &v.pole_26, &v.pole_27, &v.pole_28, &v.pole_29, &v.pole_30, &v.pole_31, &v.pole_32,
            &v.pole_33, &v.pole_34, &v.pole_35, &v.pole_36, &v.pole_37, &v.pole_38, &v.pole_39, &v.pole_40};
}

std::array<std::array<QString *, 4>, 3> protocolNumberRows(TRec_ProtokTiskDok &v)
{
    // The print names these by position, so their order must stay.
    return {{{&v.cisloa_1, &v.znam_1, &v.cislob_1, &v.cisloc_1},
             {&v.cisloa_2, &v.znam_2, &v.cislob_2, &v.cisloc_2},
             {&v.cisloa_3, &v.znam_3, &v.cislob_3, &v.cisloc_3}}};
}
