#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QLineEdit>

class QValidator;

// One-line text edit that takes the highlight colour while it has the focus
// and can be edited. Cteni is the read-only mode used by view-only windows.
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

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void NastavBarvu();

    QValidator *m_velkaPismena = nullptr;
};
