#include "frame/controls/EditRoutines.h"

#include "frame/controls/CzechDateText.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"

namespace
{

bool isDigit(QChar znak)
{
    return znak >= u'0' && znak <= u'9';
}

const QDate NejmensiDatum(1900, 1, 1);

} // namespace

// A disabled edit cannot take the focus, so it is left alone like a hidden one.
void ZnakDoEditu(TWqEdit &edit, QChar znak)
{
    if (!edit.isVisible() || !edit.isEnabled())
        return;
    edit.setText(QString(znak));
    edit.setFocus(Qt::OtherFocusReason);
    edit.setCursorPosition(1);
}

void ZnakDoCiselnehoEditu(TWqCurrencyEdit &edit, QChar znak)
{
    const bool accepted =
        isDigit(znak) || (!edit.CelaCisla() && (znak == u',' || znak == u'-' || znak == u'.'));
    if (accepted)
        ZnakDoEditu(edit, znak);
}

void ZnakDoDatumovehoEditu(TWqDateEdit &edit, QChar znak)
{
    if (isDigit(znak))
        ZnakDoEditu(edit, znak);
}

QString KontrolaDatumu(TWqDateEdit &edit)
{
    const QDate datum = edit.date();
    if (!datum.isValid())
        return QStringLiteral("Zadejte platné datum!");
    edit.setDate(datum);
    if (datum < NejmensiDatum)
        return QStringLiteral("Zadejte datum větší nebo rovno ") + CzechDateText::format(NejmensiDatum) +
               u'!';
    return {};
}
