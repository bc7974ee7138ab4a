/*
 * Reads the edit's text as a count of fifth decimals, rounds it to the decimals shown and then
 * brings it into the range. Setting a value takes the same steps and ends in display, which makes
 * the new text. When the focus leaves, both run in turn, so the typed text is replaced by its
 * final form. The validator filters typing by the decimals, the limits and the character count, so
 * a setter that changes one of these ends in updateValidator.
 */
#include "frame/controls/TWqCurrencyEdit.h"

#include "core/Cisla.h"
#include "core/Rounding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <limits>

namespace
{

bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

constexpr qint64 UnitsPerMoneyUnit = 10; // the fifth decimal against Money's fourth

// The largest exponent used here is 13 + 5 = 18, and 10^18 still fits in a qint64.
qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Units of the fifth decimal, divided by the step and rounded half to even.
qint64 dividedRounded(qint64 units, qint64 step)
{
    // The division keeps its fraction for the rounding: 25 / 10 = 2.5 gives 2, 35 / 10 = 3.5 gives
    // 4.
    return static_cast<qint64>(roundHalfEven(static_cast<long double>(units) / step));
}

struct NumberRules {
    int decimals = 2;
    bool negativeAllowed = true;
    int maxCharacters = 0; // 0: no limit
};

// Lets through what can become a number of the edit: blanks, digits, a
// leading minus where negative values are allowed, one decimal separator
// followed by at most the edit's decimals, no more characters than allowed.
// Values out of range stay intermediate until the edit brings them into it.
class NumberValidator : public QValidator
{
public:
    NumberValidator(NumberRules rules, std::function<bool(qint64)> inRange, QObject *parent)
        : QValidator(parent), m_rules(rules), m_inRange(std::move(inRange))
    {
    }

    State validate(QString &input, int &) const override
    {
        bool seenDigitOrSign = false;
        qsizetype separator = -1;
        int decimalsTyped = 0;
        bool anyDigit = false;
        int characters = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (isBlank(c))
                continue;
            // The minus and the separator count as characters too; blanks were skipped above.
            if (m_rules.maxCharacters > 0 && ++characters > m_rules.maxCharacters)
                return Invalid;
            if (c == u'-') {
                if (!m_rules.negativeAllowed || seenDigitOrSign)
                    return Invalid;
            } else if (c == u',' || c == u'.') {
                if (m_rules.decimals == 0 || separator >= 0)
                    return Invalid;
                separator = i;
            } else if (c >= u'0' && c <= u'9') {
                anyDigit = true;
                if (separator >= 0 && ++decimalsTyped > m_rules.decimals)
                    return Invalid;
            } else {
                return Invalid;
            }
            seenDigitOrSign = true;
        }
        if (!seenDigitOrSign)
            return Acceptable;
        // A lone "-" or "," can still become a number.
        if (!anyDigit)
            return Intermediate;
        const std::optional<qint64> value = CzechNumberText::parseUnits(input, TWqCurrencyEdit::MaxDecimals);
        if (!value)
            return Invalid;
        // In a range from 10 to 99 the "1" of "15" is too small, yet refusing it would make the
        // number impossible to type.
        return m_inRange(*value) ? Acceptable : Intermediate;
    }

private:
    NumberRules m_rules;
    std::function<bool(qint64)> m_inRange;
};

} // namespace

TWqCurrencyEdit::TWqCurrencyEdit(QWidget *parent) : TWqEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
}

void TWqCurrencyEdit::setCelaCisla(bool celaCisla)
{
    m_celaCisla = celaCisla;
    updateValidator();
}

void TWqCurrencyEdit::setDecimals(int decimals)
{
    // The clamp keeps the exponent MaxDecimals - decimals() from becoming negative.
    m_decimals = std::clamp(decimals, 0, MaxDecimals);
    updateValidator();
}

void TWqCurrencyEdit::setZeroEmpty(bool zeroEmpty)
{
    m_zeroEmpty = zeroEmpty;
    // A text already empty stays empty, even when zero is to be shown from now on.
    if (!text().isEmpty())
        setText(display(units()));
}

TWqCurrencyEdit *TWqCurrencyEdit::CeleCislo(QWidget *parent, int cislic, bool nulaPrazdna)
{
    auto *edit = new TWqCurrencyEdit(parent);
    edit->setCelaCisla(true);
    edit->setMaxCharacters(cislic);
    edit->setZeroEmpty(nulaPrazdna);
    return edit;
}

void TWqCurrencyEdit::setMaxCharacters(int maxCharacters)
{
    m_maxCharacters = std::max(maxCharacters, 0);
    updateValidator();
}

void TWqCurrencyEdit::setRange(Money minimum, Money maximum)
{
    // Money's raw value counts fourth decimals: 1.5 is 15000 there and 150000 units here.
    m_minimum = minimum.raw() * UnitsPerMoneyUnit;
    // A maximum below the minimum is raised to it, so the range has at least one value.
    m_maximum = std::max(*m_minimum, maximum.raw() * UnitsPerMoneyUnit);
    updateValidator();
}

void TWqCurrencyEdit::setRange(QStringView minimum, QStringView maximum)
{
    // A limit that cannot be read counts as 0.
    m_minimum = CzechNumberText::parseUnits(minimum, MaxDecimals).value_or(0);
    m_maximum = std::max(*m_minimum, CzechNumberText::parseUnits(maximum, MaxDecimals).value_or(0));
    updateValidator();
}

qint64 TWqCurrencyEdit::units() const
{
    // The limits come last, so that rounding cannot carry the result out of the range.
    return limited(rounded(CzechNumberText::parseUnits(text(), MaxDecimals).value_or(0)));
}

void TWqCurrencyEdit::setUnits(qint64 newUnits)
{
    setText(display(limited(rounded(newUnits))));
}

Money TWqCurrencyEdit::value() const
{
    // A fifth decimal of 5 goes to the even neighbour: 123445 units (1.23445) become 12344, that
    // is 1.2344.
    return Money::fromRaw(dividedRounded(units(), UnitsPerMoneyUnit));
}

void TWqCurrencyEdit::setValue(Money newValue)
{
    setUnits(newValue.raw() * UnitsPerMoneyUnit);
}

double TWqCurrencyEdit::number() const
{
    return static_cast<double>(static_cast<long double>(units()) / powerOfTen(MaxDecimals));
}

void TWqCurrencyEdit::setNumber(double newValue)
{
    // The floating product can land just beside a whole unit, so it is rounded, not cut.
    setUnits(static_cast<qint64>(roundHalfEven(static_cast<long double>(newValue) * powerOfTen(MaxDecimals))));
}

qint64 TWqCurrencyEdit::asInteger() const
{
    // Rounding comes first because the integer division alone would cut the decimals off.
    return value().rounded(0).raw() / Money::Scale;
}

void TWqCurrencyEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (m_celaCisla && (typed == u"-" || typed == u"," || typed == u".")) {
        QApplication::beep();
        // An accepted event does not travel on to the parent widget.
        event->accept();
        return;
    }
    TWqEdit::keyPressEvent(event);
}

QString TWqCurrencyEdit::nejdelsiText() const
{
    if (m_maxCharacters > 0) {
        // The most digits the limit lets in, grouped as shown; the sign and
        // the decimal comma count among the characters typed.
        const int cele = std::clamp(m_maxCharacters - (decimals() > 0 ? decimals() + 1 : 0), 1, 13);
        // With 10 characters and two decimals, 10 - 3 = 7 whole digits remain, and 10^9 - 1 is
        // shown as seven nines, the comma and two nines. The cap of 13 keeps the power within a
        // qint64.
        return CisloTextZJednotek(powerOfTen(cele + decimals()) - 1, decimals(), !m_celaCisla);
    }
    if (m_minimum && m_maximum) {
        const QString dolni = display(*m_minimum);
        const QString horni = display(*m_maximum);
        // The minimum can be the longer one because of its minus sign.
        return dolni.size() > horni.size() ? dolni : horni;
    }
    // QLineEdit's default limit is 32767, so a smaller one was set for this edit.
    if (maxLength() < std::numeric_limits<qint16>::max())
        return QString(std::min(maxLength(), MaxZnakuPole), u'9');
    return {};
}

void TWqCurrencyEdit::focusOutEvent(QFocusEvent *event)
{
    TWqEdit::focusOutEvent(event);
    // Typed "1234,5" with two decimals comes back grouped and ending in ",50". An empty text
    // becomes zero, or stays empty with m_zeroEmpty.
    setUnits(units());
}

void TWqCurrencyEdit::updateValidator()
{
    const NumberRules rules{decimals(), !m_minimum || *m_minimum < 0, m_maxCharacters};
    auto inRange = [this](qint64 candidate) { return limited(candidate) == candidate; };
    const QValidator *previous = validator();
    setValidator(new NumberValidator(rules, inRange, this));
    // The edit does not delete a validator it no longer uses; as a child it would stay until the
    // edit is destroyed.
    delete previous;
    // The limits decide the longest text, and so the width.
    updateGeometry();
}

qint64 TWqCurrencyEdit::limited(qint64 candidate) const
{
    if (m_minimum && candidate < *m_minimum)
        return *m_minimum;
    if (m_maximum && candidate > *m_maximum)
        return *m_maximum;
    return candidate;
}

qint64 TWqCurrencyEdit::rounded(qint64 candidate) const
{
    // With two decimals the step is 1000 units: 123456 becomes 123 * 1000 = 123000, that is 1.23.
    const qint64 step = powerOfTen(MaxDecimals - decimals());
    return dividedRounded(candidate, step) * step;
}

QString TWqCurrencyEdit::display(qint64 shown) const
{
    if (m_zeroEmpty && shown == 0)
        return {};
    return CisloTextZJednotek(shown / powerOfTen(MaxDecimals - decimals()), decimals(), !m_celaCisla);
}
