/*
 * Lets the user choose a code from a list laid over the window below a field. otevri remembers the
 * field and its label and takes the focus; prevezmi fills them and closes through zavri, which
 * gives the focus back to the field. Closing by zavri or by loss of focus emits zavreno.
 */
#include "sawmill/STK/CodePickList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

CodePickList::CodePickList(QWidget *okno) : TWqListBox(okno)
{
    hide();
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { prevezmi(); });
}

void CodePickList::otevri(QLineEdit *pole, QLabel *nazev, const QStringList &radky, int nasobekSirky)
{
    m_pole = pole;
    m_nazev = nazev;
    clear();
    addItems(radky);
    // sizeHintForRow returns -1 for an empty list; the font height then stands in.
    const int vyskaRadku = qMax(sizeHintForRow(0), fontMetrics().height());
    const int vyska = vyskaRadku * qMax<qsizetype>(radky.size(), 1) + 2 * frameWidth();
    QWidget *okno = parentWidget();
    const QPoint pod = pole->mapTo(okno, QPoint(0, pole->height()));
    const int sirka = pole->width() * nasobekSirky;
    // Kept inside the window: a long list scrolls.
    const int volno = okno->height() - pod.y();
    // Shifted left when too wide: a list 300 wide under a field at 600 in a window 800 wide starts
    // at 500. Up to three rows are shown even when less room is left below.
    setGeometry(qMin(pod.x(), qMax(0, okno->width() - sirka)), pod.y(), sirka, qMin(vyska, qMax(volno, vyskaRadku * 3)));
    setCurrentRow(0);
    show();
    raise();
    setFocus();
}

void CodePickList::zavri()
{
    if (!isVisible())
        return;
    // Hiding moves the focus away, but focusOutEvent then finds the list no longer visible, so
    // zavreno is emitted once.
    hide();
    if (m_pole)
        m_pole->setFocus();
    emit zavreno();
}

void CodePickList::prevezmi()
{
    const QListWidgetItem *radek = currentItem();
    if (radek && m_pole) {
        const QString text = radek->text();
        const qsizetype mezera = text.indexOf(u' ');
        m_pole->setText(mezera < 0 ? text : text.left(mezera));
        if (m_nazev)
            m_nazev->setText(mezera < 0 ? QString() : text.mid(mezera).trimmed());
    }
    zavri();
}

void CodePickList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        prevezmi();
        return;
    case Qt::Key_Escape:
        zavri();
        return;
    default:
        TWqListBox::keyPressEvent(event);
    }
}

void CodePickList::focusOutEvent(QFocusEvent *event)
{
    TWqListBox::focusOutEvent(event);
    if (isVisible()) {
        hide();
        emit zavreno();
    }
}
