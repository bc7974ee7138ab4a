#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QLineEdit>

// One-line text edit that takes the highlight colour while it has the focus
// and can be edited. Cteni is the read-only mode used by view-only windows.
class TWqEdit : public QLineEdit, public WqFocusHighlight, public WqDesignColours
{
    Q_OBJECT
public:
    explicit TWqEdit(QWidget *parent = nullptr);

    bool Cteni() const { return isReadOnly(); }
    void setCteni(bool cteni) { setReadOnly(cteni); }

    // Text the user types or pastes turns to upper case (codes, tax and
    // account numbers); text set by the program stays as given.
    bool VelkaPismena() const { return m_velkaPismena; }
    void setVelkaPismena(bool velka) { m_velkaPismena = velka; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void NastavBarvu();
    void prevedNaVelka();

    bool m_velkaPismena = false;
};
