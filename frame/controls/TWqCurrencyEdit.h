#pragma once

#include "core/Money.h"
#include "frame/controls/TWqEdit.h"

#include <optional>

// Number edit: decimal comma, a fixed number of decimals, thousands grouped
// by blanks when the focus leaves. CelaCisla limits it to whole numbers,
// which show without groups (periods, codes, IČO). Amounts are read and set
// as Money; a number with five decimals, which Money does not carry (a
// coefficient), through number() and setNumber().
class TWqCurrencyEdit : public TWqEdit
{
    Q_OBJECT
public:
    explicit TWqCurrencyEdit(QWidget *parent = nullptr);
    // A whole-number edit of at most the digits given.
    static TWqCurrencyEdit *CeleCislo(QWidget *parent, int cislic, bool nulaPrazdna = false);

    bool CelaCisla() const { return m_celaCisla; }
    void setCelaCisla(bool celaCisla);

    static constexpr int MaxDecimals = 5;

    // Decimals shown and accepted, 0 to MaxDecimals (2 by default; 0 with CelaCisla).
    int decimals() const { return m_celaCisla ? 0 : m_decimals; }
    void setDecimals(int decimals);

    // Zero shows as an empty text.
    bool zeroEmpty() const { return m_zeroEmpty; }
    void setZeroEmpty(bool zeroEmpty);

    // At most this many characters typed, group blanks not counted. Use it
    // in place of QLineEdit::setMaxLength, which would cut the grouped text.
    void setMaxCharacters(int maxCharacters);

    // Values outside the range are brought to its nearest end when the
    // focus leaves.
    void setRange(Money minimum, Money maximum);
    // The same with limits as decimal text, exact to five decimals ("9999.99999").
    void setRange(QStringView minimum, QStringView maximum);

    // The value typed, within the range; an empty or unreadable text is zero.
    // With five decimals Money holds it rounded to four: read number().
    Money value() const;
    void setValue(Money value);
    // The value typed with all its decimals, and one set rounded to them.
    double number() const;
    void setNumber(double value);
    qint64 asInteger() const;
    void setAsInteger(qint64 value) { setValue(Money::fromWhole(value)); }

protected:
    QString nejdelsiText() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Values are held in units of the fifth decimal.
    qint64 units() const;
    void setUnits(qint64 units);
    void updateValidator();
    qint64 limited(qint64 units) const;
    qint64 rounded(qint64 units) const;
    QString display(qint64 units) const;

    bool m_celaCisla = false;
    int m_decimals = 2;
    bool m_zeroEmpty = false;
    int m_maxCharacters = 0;
    std::optional<qint64> m_minimum;
    std::optional<qint64> m_maximum;
};
