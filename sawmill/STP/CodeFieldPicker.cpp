/*
 * Serves many code fields with one hidden list box, refilled and moved under the field that asks.
 * ukaz() remembers that field in m_obsluhovane, prevezmi() writes the chosen row into it, and
 * skryj() gives it the focus back and forgets it. Fields are found by their widget pointer among
 * those registered with pridej().
 */
#include "sawmill/STP/CodeFieldPicker.h"

#include "db/Vyhledavani.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqListBox.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

CodeFieldPicker::CodeFieldPicker(QWidget *okno) : QObject(okno), m_okno(okno), m_seznam(new TWqListBox(okno))
{
    m_seznam->hide();
    m_seznam->installEventFilter(this);
    connect(m_seznam, &QListWidget::itemDoubleClicked, this, [this] { prevezmi(); });
}

const KodovePole *CodeFieldPicker::pole(const QWidget *widget) const
{
    for (const KodovePole &k : m_pole)
        if (k.pole == widget)
            return &k;
    return nullptr;
}

bool CodeFieldPicker::otevreny() const
{
    return m_seznam->isVisible();
}

void CodeFieldPicker::ukaz(QWidget *widget, bool zTlacitka)
{
    const KodovePole *k = pole(widget);
    if (!k)
        return;
    // Read before the list is touched: when this throws, the list and the served field stay as
    // they were.
    const QStringList radky = SeznamCiselniku(k->ciselnik, QStringLiteral("KOD"), k->sloupec);
    m_seznam->clear();
    m_seznam->addItems(radky);
    m_obsluhovane = widget;
    const int vyskaRadku = 2 * m_okno->fontInfo().pixelSize();
    // A field 60 pixels wide with factor 4 asks for 240, cut below to what is left up to the
    // window's edge.
    const int sirka = widget->width() * (zTlacitka ? k->sirkaTlacitko : k->sirkaF1);
    const QPoint misto = widget->mapTo(m_okno, QPoint(0, widget->height()));
    m_seznam->setGeometry(misto.x(), misto.y(), std::min(sirka, m_okno->width() - misto.x()),
                          std::min(vyskaRadku * (m_seznam->count() + 1), m_okno->height() - misto.y()));
    m_seznam->setCurrentRow(0);
    m_seznam->raise();
    m_seznam->show();
    m_seznam->setFocus();
}

void CodeFieldPicker::prevezmi()
{
    const KodovePole *k = pole(m_obsluhovane);
    QListWidgetItem *polozka = m_seznam->currentItem();
    if (k && polozka) {
        const QString text = polozka->text();
        // The first blank splits the row: "12  Smrk" gives code "12" and name "Smrk". Without a
        // blank the whole text is the code and the name is emptied.
        const qsizetype mezera = text.indexOf(u' ');
        k->pole->setText(mezera < 0 ? text : text.left(mezera));
        if (k->nazev)
            k->nazev->setText(mezera < 0 ? QString() : text.mid(mezera).trimmed());
    }
    // Closed before the signal, so a listener finds the focus back in the field.
    skryj();
    emit prevzato();
}

void CodeFieldPicker::skryj()
{
    if (!m_seznam->isVisible())
        return;
    m_seznam->hide();
    if (m_obsluhovane)
        m_obsluhovane->setFocus();
    m_obsluhovane = nullptr;
}

bool CodeFieldPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_seznam && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            prevezmi();
            // Swallowed, so that the key does not go on to the list's own handling.
            return true;
        }
        if (klavesa == Qt::Key_Escape) {
            skryj();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
