#pragma once

#include <QScrollArea>

// A scroll area around a form that shows the whole form where the screen
// has room for it and scrolls it vertically where it has not: it asks for
// the form's size, at most three quarters of the screen's height, and never
// for less than the form's width, so that nothing scrolls sideways.
class FitScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    // Takes the form into the area; the form follows the area's width.
    explicit FitScrollArea(QWidget *form, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A change of the form's layout changes the area's hints too.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The width and height the frame and a vertical scroll bar add to the form's.
    QSize okraje() const;
};
