/*
 * Fills the mask first and cleans the result afterwards, so characters brought in by the order's
 * name are treated too.
 */
#include "orders/logic/OrderFileName.h"

#include "core/Texty.h"
#include "services/DocumentPlaceholders.h"

QString orderFileName(const QString &maska, const QString &vychoziMaska, int zakazka, const QString &nazev)
{
    const QString nazevSouboru =
        ProvedNahrady(maska.trimmed().isEmpty() ? vychoziMaska : maska.trimmed(),
                      {{documentPlaceholder(QStringLiteral("ZAKAZKA")), QString::number(zakazka)},
                       {documentPlaceholder(QStringLiteral("NAZEV")), nazev.trimmed()}});
    return NazevSouboruBezZnaku(nazevSouboru).trimmed();
}
