/*
 * Shared behaviour of the edits: starting an entry with a character already typed, checking dates,
 * switching editing on and off, and telling when a field is really left. The number and date
 * variants only filter the character and then use ZnakDoEditu.
 */
#include "frame/controls/EditRoutines.h"

#include "core/Cisla.h"
#include "frame/controls/CzechDateText.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"

#include <QFocusEvent>

namespace
{
const QDate NejmensiDatum(1900, 1, 1);

} // namespace

// A disabled edit cannot take the focus, so it is left alone like a hidden one.
void ZnakDoEditu(TWqEdit &edit, QChar znak)
{
    if (!edit.isVisible() || !edit.isEnabled())
        return;
    // setText bypasses the validator that keeps an edit in capitals.
    edit.setText(edit.VelkaPismena() ? QString(znak).toUpper() : QString(znak));
    edit.setFocus(Qt::OtherFocusReason);
    // Behind the inserted character, so further typing continues after it.
    edit.setCursorPosition(1);
}

void ZnakDoCiselnehoEditu(TWqCurrencyEdit &edit, QChar znak)
{
    // A whole-number edit takes digits only, so even a minus is refused there.
    const bool accepted =
        JeCislice(znak) || (!edit.CelaCisla() && (znak == u',' || znak == u'-' || znak == u'.'));
    if (accepted)
        ZnakDoEditu(edit, znak);
}

void ZnakDoDatumovehoEditu(TWqDateEdit &edit, QChar znak)
{
    if (JeCislice(znak))
        ZnakDoEditu(edit, znak);
}

QString KontrolaDatumu(TWqDateEdit &edit)
{
    const QDate datum = edit.date();
    if (!datum.isValid())
        return QStringLiteral("Zadejte platné datum!");
    // Done before the lower limit is checked, so 31.12.1899 is also written back before its
    // message is returned.
    edit.setDate(datum);
    if (datum < NejmensiDatum)
        return QStringLiteral("Zadejte datum větší nebo rovno ") + CzechDateText::format(NejmensiDatum) +
               u'!';
    return {};
}

void PovolUpravy(TWqEdit &edit, bool lzeUpravit)
{
    edit.setCteni(!lzeUpravit);
    // A locked edit is skipped by Tab but can still be clicked.
    edit.setFocusPolicy(lzeUpravit ? Qt::StrongFocus : Qt::ClickFocus);
}

// Switching to another window or opening a popup does not count as leaving. The event must be a
// focus event, as the cast is unchecked.
bool OpoustiPole(const QEvent &event)
{
    const auto reason = static_cast<const QFocusEvent &>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
