#pragma once

#include "core/Money.h"
#include "output/ReportRows.h"
#include "records/TRec_RPohyby.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The tally of a bundle ("Opis výměrnice"): the lines in their order folded
// into rows of up to four cells "value / pieces", a row holding consecutive
// lines of equal thickness and labels and a cell consecutive lines of equal
// value. Side timber (BOS "B") is labelled by quality and length with the
// width in centimetres in the cells, other timber by width and quality with
// the length in the cells.
struct RadekVymernice {
    double tlo = 0;
    QString SLA;
    QString SLB;
    std::array<QString, 4> SL;
    double kubiky = 0;
    Money kcNakup;
};

// Lines with their width in millimetres; no rows without lines.
std::vector<RadekVymernice> SestavVymernici(const std::vector<TRec_RPohyby> &radky, const QString &bos);

// The header texts the print shows as the window shows them.
struct ZahlaviVymernice {
    QString balik, drevina, druh, vyrobek, nvyr, pohyb, stredisko;
};

inline const QString SestavaVymernice = QStringLiteral("R_STP05");

// The report "R_STP05" over the tally rows (table "Ds_STP05") with its
// parameters; nothing without lines.
std::optional<VystupSestavy> OpisVymernice(const std::vector<TRec_RPohyby> &radky, const QString &bos,
                                           const ZahlaviVymernice &zahlavi);
