/*
 * Turns the typed centre and periods into optional numbers, and those into a where condition with
 * bound values. An unset number adds no condition, so empty fields widen the export.
 * periodSequenceError works on the raw texts and returns its message instead of throwing;
 * excelExportCriteria does not call it, so the order of the periods has to be checked by the
 * caller.
 */
#include "reports/logic/ExcelExportConditions.h"

#include "core/Cisla.h"

#include <QStringList>

namespace {

std::optional<qint64> exportCriteriaNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return CzechNumberText::wholeNumber(text);
}

} // namespace

ExcelExportCriteria excelExportCriteria(const QString &stredisko, const QString &obdobiOd, const QString &obdobiDo)
{
    ExcelExportCriteria kriteria;
    kriteria.stredisko = exportCriteriaNumber(stredisko);
    kriteria.obdobiOd = exportCriteriaNumber(obdobiOd);
    const std::optional<qint64> doObdobi = exportCriteriaNumber(obdobiDo);
    // A "do" of 202612 alone becomes 0 to 202612. Setting "od" here also gives the dereference
    // below a value.
    if (doObdobi && !kriteria.obdobiOd)
        kriteria.obdobiOd = 0;
    if (doObdobi && *doObdobi != *kriteria.obdobiOd)
        kriteria.obdobiDo = doObdobi;
    return kriteria;
}

QString periodSequenceError(const QString &obdobiOd, const QString &obdobiDo)
{
    if (obdobiDo.trimmed().isEmpty())
        return {};
    // Compared as numbers: as texts a shorter "do" could pass ("99" after "202612").
    const bool poOd = OcistiCislo(obdobiDo).toLongLong() > OcistiCislo(obdobiOd).toLongLong();
    return poOd ? QString() : QStringLiteral("Chybná návaznost období!");
}

// For columns c and p, centre 5 with periods 202601 to 202603 gives "c = ? and (p >= ? and p <=
// ?)" and the values 5, 202601, 202603. Each part appends its values together with its
// placeholders, because they are matched by position.
SqlCondition excelExportCondition(const ExcelExportCriteria &kriteria, const QString &centreColumn,
                                  const QString &periodColumn)
{
    QStringList casti;
    SqlCondition podminka;
    if (kriteria.stredisko) {
        casti.append(centreColumn + QStringLiteral(" = ?"));
        podminka.values.append(*kriteria.stredisko);
    }
    if (!periodColumn.isEmpty() && kriteria.obdobiOd) {
        if (kriteria.obdobiDo) {
            casti.append(QStringLiteral("(%1 >= ? and %1 <= ?)").arg(periodColumn));
            podminka.values << *kriteria.obdobiOd << *kriteria.obdobiDo;
        } else {
            casti.append(periodColumn + QStringLiteral(" = ?"));
            podminka.values.append(*kriteria.obdobiOd);
        }
    }
    podminka.sql = casti.join(QStringLiteral(" and "));
    return podminka;
}
