#pragma once

#include <QString>
#include <functional>

// The change of a partner's key (IČO with ORGJ) in the delivery-note
// register, the orders, the stored invoice headers and the partner row,
// apart from its window.

struct ZmenaIco {
    int icoPuv = 0;
    int orgjPuv = 0;
    int icoNov = 0;
    int orgjNov = 0;
    QString drcNov; // written only when not empty
};

// "Chybí IČ" without a new IČO, "Je stejné nové a původní IČ" when the key
// does not change; empty when the change may go on.
QString KontrolaZmenyIco(const ZmenaIco &zmena);

// Rewrites the key in one transaction, one update per table: faktury and
// zakazky of the old key; faktzahlavi of the old IČO (any ORGJ) only when
// the IČO changes, with P_DRC when a DRČ is given; and, unless jenPrevod
// (the records move under an existing partner), the old partner row with
// DRC when given, together with its note. The rows are locked for the
// transaction, and a row that a window holds elsewhere (a partner, order or
// delivery note open for change) fails the change. krok runs after the
// transaction begins and after each of the first three tables. A failure
// throws VelorError and leaves every table as it was.
void ProvedZmenuIco(const ZmenaIco &zmena, bool jenPrevod, const std::function<void()> &krok);
