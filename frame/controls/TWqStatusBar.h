#pragma once

#include <QColor>
#include <QPointer>
#include <QStatusBar>
#include <QString>

// The status bar of the detail and entry windows: besides the usual
// messages it shows one validation error on a red line over the first
// panel (or the whole bar), with a warning beep. While the error is shown,
// status tips of the controls under the mouse do not replace it.
class TWqStatusBar : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(QColor ColorChyba READ ColorChyba WRITE setColorChyba)

public:
    explicit TWqStatusBar(QWidget *parent = nullptr);

    // Shows the error text, beeps and returns at once; a further call
    // replaces the text and beeps again.
    void ZobrazChybu(const QString &Chyba);
    // Removes the error line; nothing happens when none is shown.
    void SkryjChybu();
    // Paints the error line again (after the panels changed).
    void VykresliChybu();

    bool JeChyba() const { return m_jeChyba; }
    const QString &TextChyba() const { return m_textChyba; }
    QColor ColorChyba() const { return m_colorChyba; }
    void setColorChyba(const QColor &color);

    // The box of the error line in the bar's coordinates: over panel 0 when
    // the bar has visible panels and shows no message across, else over the
    // whole bar, leaving room for the size grip of a sizeable window.
    QRect ObdelnikChyby() const;
    // Whether the box stops short of a size grip on a sizeable window.
    bool OkrajProUchyt() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class ErrorLine;
    // The leftmost visible widget added to the bar.
    QWidget *firstPanel() const;
    QWidget *usablePanel() const;
    void watchWindow();

    ErrorLine *m_line = nullptr;
    QPointer<QWidget> m_watchedWindow;
    QString m_textChyba;
    QColor m_colorChyba = Qt::red;
    bool m_jeChyba = false;
};
