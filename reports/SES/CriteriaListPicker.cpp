/*
 * Lets one list widget serve several code fields of a window. pridej registers a field with its
 * row source; F1 or the button leads to ukaz, which reads the rows, places the list and remembers
 * the field in m_obsluhovane. prevezmi writes the chosen code into that field, and skryj ends the
 * round by clearing it and giving the focus back.
 */
#include "reports/SES/CriteriaListPicker.h"

#include "core/Texty.h"
#include "core/VelorError.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqListBox.h"
#include "frame/messages/Zpravy.h"

#include <QKeyEvent>
#include <QPushButton>

// Only a blank ends the code: "12  Sklad" gives "12", and a row without a blank is returned whole.
QString kodRadkuSeznamu(const QString &radek)
{
    const QString text = radek.trimmed();
    const qsizetype mezera = text.indexOf(u' ');
    return mezera < 0 ? text : text.left(mezera);
}

CriteriaListPicker::CriteriaListPicker(QWidget *okno, QPushButton *zpet)
    : QObject(okno), m_okno(okno), m_zpet(zpet), m_seznam(new TWqListBox(okno))
{
    m_seznam->hide();
    m_seznam->installEventFilter(this);
    connect(m_seznam, &QListWidget::itemDoubleClicked, this, [this] { prevezmi(); });
}

void CriteriaListPicker::pridej(TWqComboEdit *pole, std::function<QStringList()> radky, Prevzeti prevzeti)
{
    m_pole.push_back({pole, std::move(radky), prevzeti});
    pole->installEventFilter(this);
    connect(pole, &TWqComboEdit::buttonClicked, this, [this, pole] { ukaz(pole); });
}

// The pointer returned leads into m_pole and holds only until the next pridej, which may move the
// elements. Fields should therefore be registered before a list is opened.
const CriteriaListPicker::Pole *CriteriaListPicker::najdi(const TWqComboEdit *pole) const
{
    for (const Pole &p : m_pole)
        if (p.pole == pole)
            return &p;
    return nullptr;
}

std::optional<QStringList> CriteriaListPicker::radky(const TWqComboEdit *pole) const
{
    const Pole *p = najdi(pole);
    if (!p)
        return std::nullopt;
    try {
        return p->radky();
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4633"), chyba);
        return std::nullopt;
    }
}

void CriteriaListPicker::ukaz(TWqComboEdit *pole)
{
    const std::optional<QStringList> radky = this->radky(pole);
    if (!radky)
        return;
    // Set only after the rows were read, so a failed read leaves the list and the field it serves
    // as they were.
    m_obsluhovane = najdi(pole);
    m_seznam->clear();
    m_seznam->addItems(*radky);
    const QPoint misto = pole->mapTo(m_okno, QPoint(0, pole->height()));
    // One row more than needed plus 4 pixels: 5 rows of 16 give 16 * 6 + 4 = 100. The height is at
    // least that of the field, which also covers an empty list, and both sizes are cut at the
    // window's edge.
    const int vyska = m_seznam->sizeHintForRow(0) * (static_cast<int>(radky->size()) + 1) + 4;
    m_seznam->setGeometry(misto.x(), misto.y(), std::min(pole->width() * 2, m_okno->width() - misto.x()),
                          std::min(std::max(vyska, pole->height()), m_okno->height() - misto.y()));
    m_seznam->setCurrentRow(0);
    m_zpet->setEnabled(false);
    m_seznam->raise();
    m_seznam->show();
    m_seznam->setFocus();
}

void CriteriaListPicker::prevezmi()
{
    const QListWidgetItem *radek = m_seznam->currentItem();
    // An empty list has no current row; then nothing is written and the list just closes.
    if (m_obsluhovane && radek) {
        const QString kod = kodRadkuSeznamu(radek->text());
        if (m_obsluhovane->prevzeti == Prevzeti::Nahradit) {
            m_obsluhovane->pole->setText(kod);
        } else {
            QString seznam = m_obsluhovane->pole->text();
            PridejDoVyctu(seznam, kod);
            m_obsluhovane->pole->setText(seznam);
        }
    }
    skryj();
}

void CriteriaListPicker::skryj()
{
    if (!m_seznam->isVisible())
        return;
    // The field is taken out before hide(), because hiding the focused list can send FocusOut and
    // enter skryj again; that inner call then finds no field to focus.
    const Pole *pole = m_obsluhovane;
    m_obsluhovane = nullptr;
    m_seznam->hide();
    m_zpet->setEnabled(true);
    if (pole)
        pole->pole->setFocus();
}

bool CriteriaListPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_seznam) {
        if (event->type() == QEvent::FocusOut) {
            skryj();
        } else if (event->type() == QEvent::KeyPress) {
            // Enter is taken here, so that it does not reach the window's
            // default button.
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                prevezmi();
                return true;
            case Qt::Key_Escape:
                skryj();
                return true;
            default:
                break;
            }
        }
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        // The cast holds because the filter is installed only on the list, handled above, and on
        // the fields given to pridej.
        ukaz(static_cast<TWqComboEdit *>(watched));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
