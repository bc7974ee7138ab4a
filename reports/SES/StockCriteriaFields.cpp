/*
 * Builds two code fields for stock criteria, limiting what can be typed and registering with the
 * shared picker a function that supplies the field's list.
 */
#include "reports/SES/StockCriteriaFields.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqComboEdit.h"
#include "reports/logic/SawnReportCriteria.h"

#include <QRegularExpressionValidator>

TWqComboEdit *sawnStoreField(QWidget *parent, CriteriaListPicker &seznam)
{
    auto *pole = new TWqComboEdit(parent);
    pole->setMaxLength(8);
    pole->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), pole));
    const auto sklady = [] { return skladyReziva(TQZ_F_DATA::instance().Connection()); };
    // The list is passed as a function, so the connection is fetched when the list is read, not
    // here.
    seznam.pridej(pole, sklady, CriteriaListPicker::Prevzeti::Nahradit);
    const std::optional<QStringList> radky = seznam.radky(pole);
    // With no list, or an empty one, the field stays blank.
    if (radky && !radky->isEmpty())
        pole->setText(SQLCislo(kodRadkuSeznamu(radky->first())));
    return pole;
}

TWqComboEdit *codeListField(QWidget *parent, CriteriaListPicker &seznam, int ciselnik, const QString &sloupec)
{
    auto *pole = new TWqComboEdit(parent);
    pole->setMaxLength(100);
    pole->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, -]*")), pole));
    // The lambda copies ciselnik and sloupec because it can run after this function has returned.
    seznam.pridej(
        pole, [ciselnik, sloupec] { return SeznamCiselniku(ciselnik, QStringLiteral("KOD"), sloupec); },
        CriteriaListPicker::Prevzeti::Pripojit);
    return pole;
}
