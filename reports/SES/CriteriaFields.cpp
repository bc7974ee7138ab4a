#include "reports/SES/CriteriaFields.h"

#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqEdit.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TWqEdit *wholeNumberEdit(QWidget *parent, int digits)
{
    TWqEdit *edit = TWqEdit::Textove(parent, digits);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), edit));
    return edit;
}

TWqEdit *nameField(QWidget *parent, int length)
{
    TWqEdit *edit = TWqEdit::Textove(parent, length);
    PovolUpravy(*edit, false);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QGroupBox *choiceGroup(QWidget *parent, const QString &title, std::initializer_list<QRadioButton *> choices)
{
    auto *group = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(group);
    for (QRadioButton *choice : choices) {
        choice->setParent(group);
        layout->addWidget(choice);
    }
    return group;
}
