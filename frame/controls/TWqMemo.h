#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QPlainTextEdit>

// Multi-line text edit with the focus highlight and the read-only mode Cteni.
class TWqMemo : public QPlainTextEdit, public WqFocusHighlight, public WqDesignColours
{
    Q_OBJECT
public:
    explicit TWqMemo(QWidget *parent = nullptr);

    bool Cteni() const { return isReadOnly(); }
    void setCteni(bool cteni) { setReadOnly(cteni); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void NastavBarvu();
};
