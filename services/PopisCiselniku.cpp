/*
 * Loads the description of one code list from the catalogue and converts codes between typed text
 * and the KOD column. nacti has to come first: hodnotaKodu and textKodu both branch on the typ and
 * kodJeCislo it fills in. For decimal codes the two work together, as hodnotaKodu sends the parsed
 * number through textKodu when the column holds text, so stored and shown codes have one form.
 */
#include "services/PopisCiselniku.h"

#include "core/Cisla.h"
#include "core/Money.h"
#include "core/VelorError.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/Vyhledavani.h"
#include "db/Tabulky.h"

#include <QSqlField>
#include <QSqlRecord>

namespace
{
bool ciselnySloupec(const QSqlDatabase &db, const QString &tabulka, const QString &sloupec)
{
    // The program's own schema decides when it knows the column; the database is asked only for
    // tables or columns missing there.
    if (const Schema::Table *popis = Schema::table(tabulka))
        if (const Schema::Column *column = popis->column(sloupec))
            return column->type != Schema::Type::Text && column->type != Schema::Type::LongText;
    const int typ = db.record(tabulka).field(sloupec).metaType().id();
    return typ == QMetaType::Int || typ == QMetaType::LongLong || typ == QMetaType::Double ||
           typ == QMetaType::UInt || typ == QMetaType::ULongLong || typ == QMetaType::Short;
}

qint64 zaokrouhleneCislo(const QString &text)
{
    // Text that cannot be read as a number gives 0, so an empty DELKA, MIN or MAX is not an error.
    const std::optional<double> hodnota = CzechNumberText::readDecimal(OcistiCislo(text), 9);
    return hodnota ? qRound64(*hodnota) : 0;
}
} // namespace

PopisCiselniku PopisCiselniku::nacti(const QSqlDatabase &db, int cislo)
{
    PopisCiselniku popis;
    popis.cislo = cislo;
    popis.typ = VlastnostCiselniku(cislo, QStringLiteral("TYP"), true).trimmed().toUpper();
    popis.nazev = VlastnostCiselniku(cislo, QStringLiteral("OBSAH"), false).trimmed();
    popis.delka = static_cast<int>(zaokrouhleneCislo(VlastnostCiselniku(cislo, QStringLiteral("DELKA"), false)));
    popis.min = zaokrouhleneCislo(VlastnostCiselniku(cislo, QStringLiteral("MIN"), false));
    popis.max = zaokrouhleneCislo(VlastnostCiselniku(cislo, QStringLiteral("MAX"), false));
    const QString tabulka = VlastnostCiselniku(cislo, QStringLiteral("TABULKA"), false).trimmed();
    // Checked before the correction of list 2 below, so a bad table name throws before anything is
    // written.
    if (!JeTabulkaCiselniku(tabulka))
        throw VelorError(
            ChybaTabulkyCiselniku,
            QStringLiteral("Tabulka „%1“ číselníku %2 není tabulkou číselníku.").arg(tabulka).arg(cislo));
    popis.tabulka = tabulka.toLower();
    if (cislo == 2 && popis.typ != QLatin1String("F")) {
        Sql::exec(db, QStringLiteral("update ") + Tab_cis00 + QStringLiteral(" set typ = 'F' where kod = 2"));
        popis.typ = QStringLiteral("F");
    }
    popis.kodJeCislo = ciselnySloupec(db, popis.tabulka, QStringLiteral("kod"));
    return popis;
}

QVariant PopisCiselniku::hodnotaKodu(const QString &kod) const
{
    if (typ == QLatin1String("N")) {
        const qint64 cele = CzechNumberText::wholeNumber(OcistiCislo(kod));
        // Printing the parsed number gives a text column one spelling for each value, without
        // leading zeros.
        return kodJeCislo ? QVariant(cele) : QVariant(QString::number(cele));
    }
    if (typ == QLatin1String("F")) {
        const std::optional<Money> desetinne = CzechNumberText::parse(OcistiCislo(kod));
        if (!desetinne)
            throw VelorError(QStringLiteral("Kód „%1“ není desetinné číslo.").arg(kod));
        return kodJeCislo ? desetinne->toSql() : QVariant(textKodu(desetinne->toSql()));
    }
    return kod;
}

QString PopisCiselniku::textKodu(const QVariant &kod) const
{
    if (kod.isNull())
        return {};
    if (typ == QLatin1String("F")) {
        QString text = CzechNumberText::format(Money::fromSql(kod), 2, false);
        // Zeros are cut only after a decimal comma: "12,50" becomes "12,5" and "21,00" becomes
        // "21", while a whole "100" must not shrink to "1".
        if (text.contains(u',')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u','))
                text.chop(1);
        }
        return text;
    }
    if (typ == QLatin1String("N") && kodJeCislo)
        return QString::number(kod.toLongLong());
    return kod.toString().trimmed();
}
