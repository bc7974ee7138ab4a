/*
 * Runs the file dialog from the field's present text and writes the choice back to the field.
 */
#include "frame/controls/TlacitkoProchazet.h"

#include "frame/controls/TWqEdit.h"

#include <QDir>
#include <QFileDialog>

TlacitkoProchazet::TlacitkoProchazet(TWqEdit *pole, bool ulozit, const QString &titulek, const QString &filtr,
                                     QWidget *parent)
    : QPushButton(QStringLiteral("Procházet…"), parent), m_pole(pole), m_ulozit(ulozit), m_titulek(titulek),
      m_filtr(filtr)
{
    // In a dialog Qt would otherwise let Enter press this button while it has the focus or comes
    // first as the default.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TlacitkoProchazet::Prochazet);
}

void TlacitkoProchazet::Prochazet()
{
    const QString soucasny = m_pole->text().trimmed();
    // An existing file is not confirmed here: the window that creates the file decides.
    const QString soubor = m_ulozit ? QFileDialog::getSaveFileName(window(), m_titulek, soucasny, m_filtr,
                                                                   nullptr, QFileDialog::DontConfirmOverwrite)
                                    : QFileDialog::getOpenFileName(window(), m_titulek, soucasny, m_filtr);
    // A cancelled dialog returns an empty name; the field keeps its text and vybrano is not
    // emitted.
    if (soubor.isEmpty())
        return;
    m_pole->setText(QDir::toNativeSeparators(soubor));
    m_pole->setFocus();
    // Sent last, so a receiver that reads the field finds the same text as in the signal, with
    // native separators.
    emit vybrano(m_pole->text());
}
