#include "frame/controls/TWqEdit.h"

#include <QEvent>
#include <QValidator>

namespace
{
// Accepts any text, in capitals.
class VelkaPismenaValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
} // namespace

TWqEdit::TWqEdit(QWidget *parent) : QLineEdit(parent), WqFocusHighlight(this) {}

TWqEdit *TWqEdit::Textove(QWidget *parent, int delka, bool velkaPismena)
{
    auto *edit = new TWqEdit(parent);
    edit->setMaxLength(delka);
    edit->setVelkaPismena(velkaPismena);
    return edit;
}

void TWqEdit::setVelkaPismena(bool velkaPismena)
{
    if (velkaPismena == VelkaPismena())
        return;
    if (velkaPismena) {
        m_velkaPismena = new VelkaPismenaValidator(this);
        setValidator(m_velkaPismena);
    } else {
        setValidator(nullptr);
        delete m_velkaPismena;
        m_velkaPismena = nullptr;
    }
}

void TWqEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    NastavBarvu();
}

void TWqEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    NastavBarvu();
}

void TWqEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        NastavBarvu();
}

void TWqEdit::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled() && !isReadOnly(), isReadOnly());
}
