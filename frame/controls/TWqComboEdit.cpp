/*
 * Shows a trailing action with an icon from the style and passes its trigger on as buttonClicked.
 */
#include "frame/controls/TWqComboEdit.h"

#include <QAction>
#include <QStyle>

TWqComboEdit::TWqComboEdit(QWidget *parent) : TWqEdit(parent)
{
    QAction *button =
        addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    connect(button, &QAction::triggered, this, &TWqComboEdit::buttonClicked);
}
