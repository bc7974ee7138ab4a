#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QComboBox>

// Combo box with the focus highlight and a read-only mode (isReadOnly, also
// called Cteni) in which the user cannot change the selection or the text.
class TWqComboBox : public QComboBox, public WqFocusHighlight, public WqDesignColours
{
    Q_OBJECT
public:
    explicit TWqComboBox(QWidget *parent = nullptr);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool Cteni() const { return m_readOnly; }
    void setCteni(bool cteni) { setReadOnly(cteni); }

    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void NastavBarvu();

    bool m_readOnly = false;
};
