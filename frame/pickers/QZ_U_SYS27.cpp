/*
 * Asks for a search text in a modal window and leaves the outcome in vol_text instead of returning
 * it. spustit loads the edit from vol_text, hledat writes the typed text back and prerusit empties
 * it. Because the same object serves later calls, vol_text is also what the next prompt offers.
 */
#include "frame/pickers/QZ_U_SYS27.h"

#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TQZ_F_SYS27::TQZ_F_SYS27(QWidget *parent)
    : QDialog(parent), EditTEXT(new TWqEdit(this)),
      BtnHledat(new QPushButton(QStringLiteral("Hledat"), this)),
      BtnPrerusit(new QPushButton(QStringLiteral("Přerušit"), this))
{
    setWindowTitle(QStringLiteral("Hledání"));
    BtnHledat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    BtnPrerusit->setShortcut(QKeySequence(Qt::Key_Escape));
    // Without auto-default, Enter in the edit does not also click a button; it reaches hledat
    // once, through returnPressed.
    BtnHledat->setAutoDefault(false);
    BtnPrerusit->setAutoDefault(false);
    connect(BtnHledat, &QPushButton::clicked, this, &TQZ_F_SYS27::hledat);
    connect(BtnPrerusit, &QPushButton::clicked, this, &TQZ_F_SYS27::prerusit);
    connect(EditTEXT, &QLineEdit::returnPressed, this, &TQZ_F_SYS27::hledat);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Hledaný text:"), EditTEXT);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("K opakovanému hledání použijte Ctrl + F3"), this));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BtnHledat);
    tlacitka->addWidget(BtnPrerusit);
    layout->addLayout(tlacitka);
}

void TQZ_F_SYS27::spustit()
{
    EditTEXT->setText(vol_text);
    // Selected as a whole, so that typing replaces the former text.
    EditTEXT->selectAll();
    EditTEXT->setFocus();
    exec();
}

void TQZ_F_SYS27::hledat()
{
    vol_text = EditTEXT->text();
    accept();
}

void TQZ_F_SYS27::prerusit()
{
    // Emptied before the window closes, because exec's result is dropped and the caller tells a
    // cancel only by the empty text.
    vol_text.clear();
    reject();
}

// Esc, wherever the focus is, is the cancel button; closing by the title
// bar is not.
void TQZ_F_SYS27::keyPressEvent(QKeyEvent *event)
{
    // The base class would answer Esc with reject alone, which leaves vol_text as it was; the
    // click goes through prerusit.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BtnPrerusit->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void VytvorSYS27()
{
    UschovaneOkno<TQZ_F_SYS27>::vytvor();
}
