#include "frame/controls/TWqEdit.h"

#include <QEvent>
#include <QValidator>
#include <algorithm>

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
// The length of a field without a limit of its own (Qt's default).
constexpr int NeomezenaDelka = 32767;
// Qt sizes a line edit for this many characters "x" by default.
constexpr int ZnakuQt = 17;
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

int TWqEdit::sirkaNejdelsihoTextu() const
{
    const QFontMetrics metriky = fontMetrics();
    const QString vzor = nejdelsiText();
    if (!vzor.isEmpty())
        return metriky.horizontalAdvance(vzor);
    if (maxLength() >= NeomezenaDelka)
        return 0;
    // Text in capitals is wider than the font's average character.
    const int znaku = std::min(maxLength(), MaxZnakuPole);
    return znaku * (VelkaPismena() ? metriky.horizontalAdvance(u'N') : metriky.averageCharWidth());
}

QSize TWqEdit::sizeHint() const
{
    QSize velikost = QLineEdit::sizeHint();
    const int text = sirkaNejdelsihoTextu();
    if (text == 0)
        return velikost;
    // Qt's own width with the longest text in place of its default one, and room for the caret.
    const QFontMetrics metriky = fontMetrics();
    velikost.setWidth(velikost.width() - metriky.horizontalAdvance(u'x') * ZnakuQt + text +
                      metriky.horizontalAdvance(u' '));
    return velikost;
}

QSize TWqEdit::minimumSizeHint() const
{
    QSize velikost = QLineEdit::minimumSizeHint();
    if (sirkaNejdelsihoTextu() > 0)
        velikost.setWidth(std::max(velikost.width(), sizeHint().width()));
    return velikost;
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

bool TWqEdit::event(QEvent *event)
{
    // The length is set without telling the layout (QLineEdit::setMaxLength):
    // the width is taken anew when the field shows.
    if (event->type() == QEvent::Show)
        updateGeometry();
    return QLineEdit::event(event);
}

void TWqEdit::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled() && !isReadOnly(), isReadOnly());
}
