/*
 * Turns the criteria of the sawn-timber reports into SQL conditions and formats the dimensions and
 * stores they print. Ranges pass through upraveneRozmezi both when they are checked and when they
 * are appended, so both steps judge the same bounds.
 */
#include "reports/logic/SawnReportCriteria.h"

#include "core/Cisla.h"
#include "core/NumberMask.h"
#include "core/PodminkaZVyctu.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

// 5 to 0 becomes 5 to 5, while 0 to 9 keeps its open lower bound.
CeleRozmezi upraveneRozmezi(CeleRozmezi rozmezi)
{
    if (rozmezi.doHodnoty == 0)
        rozmezi.doHodnoty = rozmezi.od;
    return rozmezi;
}

// 5 to 3 is wrong; 5 to 0 is not, since it is read as 5 to 5.
bool jeChybneRozmezi(CeleRozmezi rozmezi)
{
    const CeleRozmezi upravene = upraveneRozmezi(rozmezi);
    return upravene.doHodnoty < upravene.od;
}

// The text is added as it is, so it must bring its own leading "and". Placeholders are matched by
// position, so text and values have to be added together.
void appendCondition(QString &sql, QVariantList &hodnoty, const SqlPodminka &podminka)
{
    sql += podminka.text;
    hodnoty += podminka.hodnoty;
}

void appendRange(QString &sql, QVariantList &hodnoty, const QString &column, CeleRozmezi rozmezi)
{
    const CeleRozmezi upravene = upraveneRozmezi(rozmezi);
    // A zero bound is passed on as an empty text, which stands for no bound.
    const auto mez = [](int hodnota) { return hodnota == 0 ? QString() : QString::number(hodnota); };
    appendCondition(sql, hodnoty,
                    PodminkaIntervalu(QStringLiteral(" and "), column, mez(upravene.od), QStringLiteral("N"),
                                      mez(upravene.doHodnoty)));
}

QString textTloustky(double mm)
{
    return CzechNumberText::writeDecimal(mm, 4);
}

QString textSirky(double mm, const QString &bos)
{
    // Case and blanks around the mark are ignored. A side piece of 155 mm gives "15,5".
    if (bos.trimmed().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0)
        return NumberMask::format(static_cast<long double>(mm) / 10, QStringLiteral("#0.0"));
    return CzechNumberText::writeDecimal(mm, 4);
}

QString textDelky(double m)
{
    return NumberMask::format(static_cast<long double>(m), QStringLiteral("#0.00"));
}

QString skladSNazvem(int sklad)
{
    const QString kod = QString::number(sklad);
    return kod + QStringLiteral("  ") + HodnotaCiselniku(1, kod, QString(), true);
}

QStringList skladyReziva(const QSqlDatabase &db)
{
    QSqlQuery dotaz =
        Sql::exec(db, QStringLiteral("select distinct stredisko from ") + Tab_rsklad + QStringLiteral(" order by stredisko"));
    QStringList radky;
    while (dotaz.next())
        radky.append(skladSNazvem(dotaz.value(0).toInt()));
    return radky;
}
