/*
 * Asks for a file name in a modal prompt, typed in or picked through the browse button. spust
 * loads the kept window with the caller's texts and runs it; prevzit stores the name in vystup and
 * prerusit clears vysledek. Those two members, not the return value of exec, decide what the
 * caller gets. Double quotes are stripped wherever the typed text is used.
 */
#include "frame/pickers/QZ_U_SYS24.h"

#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/output/PrintServices.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString BezUvozovek(const QString &text)
{
    QString bez = text;
    return bez.remove(u'"');
}

TQZ_F_SYS24::TQZ_F_SYS24(QWidget *parent)
    : QDialog(parent), EditSOUBOR(new TWqComboEdit(this)), LabelSOUBOR(new QLabel(this)),
      BtnPrevzit(new QPushButton(QStringLiteral("Převzít"), this)),
      BtnPrerusit(new QPushButton(QStringLiteral("Přerušit"), this)), StatusBar(new TWqStatusBar(this))
{
    BtnPrerusit->setShortcut(QKeySequence(Qt::Key_Escape));
    BtnPrevzit->setAutoDefault(false);
    BtnPrerusit->setAutoDefault(false);
    LabelSOUBOR->setBuddy(EditSOUBOR);
    EditSOUBOR->installEventFilter(this);
    connect(EditSOUBOR, &TWqComboEdit::buttonClicked, this, &TQZ_F_SYS24::prochazet);
    connect(BtnPrevzit, &QPushButton::clicked, this, &TQZ_F_SYS24::prevzit);
    connect(BtnPrerusit, &QPushButton::clicked, this, &TQZ_F_SYS24::prerusit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelSOUBOR);
    layout->addWidget(EditSOUBOR);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BtnPrevzit);
    tlacitka->addWidget(BtnPrerusit);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(500, sizeHint().height());
}

bool TQZ_F_SYS24::spust(const QString &caption, const QString &popisek, const QString &filtr,
                        QString &nazevSouboru)
{
    // Success is assumed and only prerusit withdraws it.
    vysledek = true;
    StatusBar->SkryjChybu();
    setWindowTitle(caption);
    LabelSOUBOR->setText(popisek);
    m_filtr = filtr;
    EditSOUBOR->setText(nazevSouboru);
    // Preset so that closing by the title bar hands back the original name, not whatever was typed
    // in the meantime.
    vystup = nazevSouboru;
    // Centred on the window that asked.
    if (QWidget *vlastnik = QApplication::activeWindow(); vlastnik && vlastnik != this)
        move(vlastnik->geometry().center() - rect().center());
    EditSOUBOR->setFocus();
    exec();
    // On cancel the caller's variable is left untouched.
    if (vysledek)
        nazevSouboru = vystup;
    return vysledek;
}

bool TQZ_F_SYS24::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditSOUBOR && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter cleans up the name and moves to the button without confirming yet; returning true
        // keeps the key from reaching the edit or the dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditSOUBOR->setText(BezUvozovek(EditSOUBOR->text()));
            BtnPrevzit->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TQZ_F_SYS24::prochazet()
{
    // Browsing starts in the folder of the typed name: "C:/data/x.txt" with or without quotes
    // gives "C:/data", and a bare file name gives the current directory.
    const QString slozka = QFileInfo(BezUvozovek(EditSOUBOR->text())).absolutePath();
    const QString soubor = printServices().askSaveFile(this, slozka, m_filtr, QString());
    // An empty answer keeps the text already typed.
    if (!soubor.isEmpty())
        EditSOUBOR->setText(soubor);
}

void TQZ_F_SYS24::prevzit()
{
    // Stripped again here, because the button can be clicked without Enter having been pressed in
    // the field.
    vystup = BezUvozovek(EditSOUBOR->text());
    accept();
}

void TQZ_F_SYS24::prerusit()
{
    vysledek = false;
    reject();
}

// Esc, wherever the focus is, is the cancel button; closing by the title
// bar is not.
void TQZ_F_SYS24::keyPressEvent(QKeyEvent *event)
{
    // The plain reject that QDialog does on Esc would leave vysledek true, and spust would report
    // a cancelled prompt as confirmed.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BtnPrerusit->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ZadejNazevSouboru(const QString &caption, const QString &popisek, const QString &filtr,
                       QString &nazevSouboru)
{
    return UschovaneOkno<TQZ_F_SYS24>::vytvor().spust(caption, popisek, filtr, nazevSouboru);
}
