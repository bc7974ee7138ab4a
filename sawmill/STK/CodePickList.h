#pragma once

#include "frame/controls/TWqListBox.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;

// The pick list of a sheet window: rows "code  text" shown under a field,
// as many rows high as it has rows and as wide as the field times a factor.
// Enter or a double click takes the code (the text before the first blank)
// into the field and the trimmed rest into the name label; Esc or leaving
// closes it.
class CodePickList : public TWqListBox
{
    Q_OBJECT
public:
    explicit CodePickList(QWidget *okno);

    void otevri(QLineEdit *pole, QLabel *nazev, const QStringList &radky, int nasobekSirky);
    void zavri();
    bool otevreno() const { return isVisible(); }
    // The field the list was opened for.
    QLineEdit *pole() const { return m_pole; }

signals:
    void zavreno();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void prevezmi();

    QPointer<QLineEdit> m_pole;
    QPointer<QLabel> m_nazev;
};
