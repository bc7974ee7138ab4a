#pragma once

#include <QColor>
#include <QList>
#include <QPalette>

class QWidget;

// The focus highlight shared by the Wq controls: the control keeps the
// background colour it had when constructed (puvodniBarva) and takes the
// highlight colour of the current TWqBarvyNastaveni while it has the focus
// and can be used. An edit in its read-only mode (Cteni) shows the reading
// colour, the window's background, so that a field for viewing only does
// not look like one to type in.
class WqFocusHighlight
{
public:
    // The colour the control had when it was constructed.
    QColor puvodniBarva() const { return m_puvodniBarva; }
    // The control's background colour (the colour set by a window design).
    QColor color() const;
    void setColor(const QColor &barva);
    // The background of a field in the read-only mode.
    QColor barvaCteni() const;

protected:
    // Roles that carry the control's background; the first one is read.
    WqFocusHighlight(QWidget *control, QList<QPalette::ColorRole> roles = {QPalette::Base});
    ~WqFocusHighlight() = default;
    WqFocusHighlight(const WqFocusHighlight &) = delete;
    WqFocusHighlight &operator=(const WqFocusHighlight &) = delete;

    // The colour rule: the reading colour in the read-only mode (cteni);
    // otherwise nothing more without colour settings or with menitBarvy off,
    // else the highlight colour when zvyraznit, puvodniBarva otherwise.
    void NastavBarvu(bool zvyraznit, bool cteni = false);

private:
    QWidget &m_control;
    QList<QPalette::ColorRole> m_roles;
    QColor m_puvodniBarva;
    bool m_cteni = false; // the reading colour is shown
};

// The colours stored with a window design for edit-like controls; the
// controls themselves do not use them.
class WqDesignColours
{
public:
    QColor ColorCteni() const { return m_cteni; }
    void setColorCteni(const QColor &barva) { m_cteni = barva; }
    QColor ColorZapis() const { return m_zapis; }
    void setColorZapis(const QColor &barva) { m_zapis = barva; }
    QColor ColorEdit() const { return m_edit; }
    void setColorEdit(const QColor &barva) { m_edit = barva; }

private:
    QColor m_cteni;
    QColor m_zapis;
    QColor m_edit;
};
