#pragma once

#include "core/Money.h"
#include "frame/controls/TWqEdit.h"

#include <optional>

// Number edit: decimal comma, a fixed number of decimals, thousands grouped
// by blanks when the focus leaves. CelaCisla limits it to whole numbers,
// which show without groups (periods, codes, IČO).
class TWqCurrencyEdit : public TWqEdit
{
    Q_OBJECT
public:
    explicit TWqCurrencyEdit(QWidget *parent = nullptr);
    // A whole-number edit of at most the digits given.
    static TWqCurrencyEdit *CeleCislo(QWidget *parent, int cislic, bool nulaPrazdna = false);

    bool CelaCisla() const { return m_celaCisla; }
    void setCelaCisla(bool celaCisla);

    // Decimals shown and accepted, 0 to 4 (2 by default; 0 with CelaCisla).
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

    // The value typed, within the range; an empty or unreadable text is zero.
    Money value() const;
    void setValue(Money value);
    qint64 asInteger() const;
    void setAsInteger(qint64 value) { setValue(Money::fromWhole(value)); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateValidator();
    Money limited(Money value) const;
    QString display(Money value) const;

    bool m_celaCisla = false;
    int m_decimals = 2;
    bool m_zeroEmpty = false;
    int m_maxCharacters = 0;
    std::optional<Money> m_minimum;
    std::optional<Money> m_maximum;
};
