#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QLineEdit>

class QValidator;

// One-line text edit that takes the highlight colour while it has the focus
// and can be edited. Cteni is the read-only mode used by view-only windows.
// It is never laid out narrower than the longest text it takes (up to
// MaxZnakuPole characters; a longer text scrolls).
class TWqEdit : public QLineEdit, public WqFocusHighlight, public WqDesignColours
{
    Q_OBJECT
public:
    explicit TWqEdit(QWidget *parent = nullptr);
    // A text edit of at most the characters given, in capitals when asked.
    static TWqEdit *Textove(QWidget *parent, int delka, bool velkaPismena = false);

    bool Cteni() const { return isReadOnly(); }
    void setCteni(bool cteni) { setReadOnly(cteni); }

    // Typed and pasted text turns to capitals (codes kept in upper case).
    bool VelkaPismena() const { return m_velkaPismena != nullptr; }
    void setVelkaPismena(bool velkaPismena);

    // Fields for longer texts show this many characters and scroll.
    static constexpr int MaxZnakuPole = 40;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A sample of the longest text of a field whose values have a form of
    // their own (dates, numbers); empty where the length limit decides.
    virtual QString nejdelsiText() const { return {}; }

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void NastavBarvu();
    // The width of the longest text the field shows whole; 0 for a field
    // without a limit, which keeps Qt's default width.
    int sirkaNejdelsihoTextu() const;

    QValidator *m_velkaPismena = nullptr;
};
