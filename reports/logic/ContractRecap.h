#pragma once

#include "core/Money.h"
#include "services/VatRecap.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <optional>
#include <vector>

// The service items of customer orders that the contract reports count (the
// uninvoiced orders, the contract attachment, the instalment calendar), and
// their VAT recap by rate.

// An item as the reports read it, in the order of item and component number.
struct ContractItem {
    int komponenta = 0;
    QString nvyr;
    QString mj;
    double dph = 0;
    double mnoz = 0;
    Money cena;
    Money cenaCelk;
    QString kalk; // the calculation code of its own price-list item, where asked for
};

// Which items of an order count: requested (PUVOD "P") services (DRUH "V")
// to be invoiced (ZPUSOB_UH "N"); with mesicni only those recurring monthly,
// with an obdobi only those of that period.
struct ContractItemFilter {
    bool mesicni = false;
    std::optional<qint64> obdobi;

    // The condition on the item table, its columns named with the prefix
    // given ("POL." or empty), and its values.
    QString sql(const QString &prefix) const;
    QVariantList values() const;
};

// The columns an item is read from, and the item read from them, starting at
// the query's column given.
inline const QString ContractItemColumns = QStringLiteral("komponenta, nvyr, mj, dph, mnoz, cena, cena_celk");
ContractItem contractItemAt(const QSqlQuery &dotaz, int prvniSloupec);

// The items of one order that the filter selects, by item and component number. Throws VelorError.
std::vector<ContractItem> contractItems(const QSqlDatabase &db, qint64 zakazka, const ContractItemFilter &filtr);

struct ContractRecap {
    // One row per rate given, in their order, then one per further rate an item has.
    std::vector<RecapRow> sazby;
    // Per item: whether it counts (a product whose components follow it does not).
    std::vector<bool> pocitane;
    Money zaklad;        // the counted line totals
    Money zaokrouhleni;  // the rounded total less the computed one
    Money celkem;        // base and VAT over all rows, after the rounding went into the last row
};

// The recap of the items: the items walked from the last to the first, a
// component counting and marking its product, a product counting only when
// unmarked; the VAT of each rate's base; the total rounded by the basic
// parameter's value zaokrouhleni, the difference put into the last row
// unless its rate is 0 (then it shows in zaokrouhleni only). Throws VelorError
// when an amount leaves the range of the computation.
ContractRecap contractRecap(const std::vector<ContractItem> &polozky, const std::vector<double> &sazby,
                            const QString &zaokrouhleni);

// The base and VAT of the first three rows, and the total: the columns
// KC0/KC_DPH0 to KC2/KC_DPH2 the reports print (a missing row gives zeros).
Money recapBase(const ContractRecap &rekap, std::size_t radek);
Money recapVat(const ContractRecap &rekap, std::size_t radek);
