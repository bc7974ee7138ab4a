/*
 * Builds the small edits, groups and rows from which report windows assemble their criteria. The
 * functions share no state; what they make hangs on the parent given, and reading and checking the
 * values is left to the caller.
 */
#include "reports/SES/CriteriaFields.h"

#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TWqEdit *wholeNumberEdit(QWidget *parent, int digits)
{
    TWqEdit *edit = TWqEdit::Textove(parent, digits);
    // The pattern allows zero digits, so the field may be emptied; for 6 digits it reads \d{0,6}.
    // The edit owns the validator.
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
        // Radio buttons exclude one another only among siblings, so they must share the group as
        // parent. None is checked here.
        choice->setParent(group);
        layout->addWidget(choice);
    }
    return group;
}

QHBoxLayout *todayRange(QWidget *parent, TWqDateEdit *&od, TWqDateEdit *&doDne)
{
    od = new TWqDateEdit(parent);
    doDne = new TWqDateEdit(parent);
    od->setDate(QDate::currentDate());
    doDne->setDate(QDate::currentDate());
    // The row is made without a parent, so the caller must add it to a layout.
    auto *radek = new QHBoxLayout;
    radek->addWidget(od);
    radek->addWidget(new QLabel(QStringLiteral("do:"), parent));
    radek->addWidget(doDne);
    radek->addStretch(1);
    return radek;
}
