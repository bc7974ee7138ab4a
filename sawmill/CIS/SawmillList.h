#pragma once

#include "masterdata/CIS/OknoCiselniku.h"

#include <utility>
#include <vector>

// The list of a sawmill code list (products, dimension tables), made for
// one call of the catalogue. Every action runs through the list's detail,
// which also asks and deletes a row; after a save the list stands on the
// saved row, after a deletion on the row above the deleted one (on the new
// first row when the first was deleted).
class SawmillList : public OknoCiselniku
{
    Q_OBJECT

public:
    using OknoCiselniku::OknoCiselniku;

    void ProvedAkci(TTypAkce akce) override;

protected:
    // What the list is positioned by (the id, or the order code) for a row of the grid.
    virtual qint64 poziceRadku(int radek) const = 0;
    // Hands the detail the row of the grid (none for a new row) and kodCis,
    // shows it for the action, takes its kodCis back and returns its Navrat.
    virtual int spustDetail(TTypAkce akce, int radek, qint64 &kodCis) = 0;
    // The list is then to stand on this value when it is read again.
    virtual void nastavPozici(qint64 kodCis) = 0;
    // The designed width of each column by its field.
    virtual std::vector<std::pair<QString, int>> sirkySloupcu() const = 0;
    // Sets the designed widths once the list is first read.
    void poNacteni() override;

private:
    bool m_sirkyNastaveny = false;
};
