#pragma once

#include "frame/controls/WqFocusHighlight.h"

#include <QChar>
#include <QTableView>

class QKeyEvent;

// Data grid, highlighted while it has the focus and is enabled; repainted
// when the focus leaves so the selected row shows its unfocused look at once.
// Rows are one line high, a text too long for its cell is cut with "…" and
// shown whole in the tooltip, and Tab leaves the grid for the next control.
// Once rows are there, every column is widened where needed to its title
// and to the texts of its first rows (the widths the window, the settings
// or the user gave stay where they are wider); the widest text column (the
// name) takes the width the others leave.
class TWqDBGrid : public QTableView, public WqFocusHighlight
{
    Q_OBJECT
public:
    explicit TWqDBGrid(QWidget *parent = nullptr);

    // Enables or disables the grid; the focus colour follows.
    void NastavEnabled(bool enabled) { setEnabled(enabled); }
    // Shows the model's rows read-only, one whole row chosen at a time,
    // without row headers.
    void NastavSeznam(QAbstractItemModel *model);
    // A column's width as set by the window, the user or the stored
    // settings, before the last text column was widened to fill the grid.
    int vlastniSirka(int sloupec) const;
    // The character a key pressed in the grid types into the window's
    // search field: a printable one other than a blank, not typed with Alt
    // alone (an Alt+letter that is no menu's shortcut types nothing); a
    // null character for any other key.
    static QChar znakKHledani(const QKeyEvent &klavesa);
    // Scrolls to the cell; to a cell of a hidden column (which the table
    // would not scroll to at all) through its row's cell in the column at
    // the view's left edge.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void NastavBarvu();
    void nastavVyskuRadku();
    // Whether a column shows text (left-aligned), by its header's alignment.
    bool jeTextovy(int sloupec) const;
    // Widens the name column (else the last visible text column) to fill the grid's width.
    void roztahni();
    // Plans the widening for when the window has set its own widths.
    void naplanujSirky();
    // Widens the columns to their titles and texts, once rows are there,
    // and picks the name column.
    void sirkyPodleObsahu();

    int m_roztazeny = -1;     // the widened column (logical index), or -1
    int m_jmenny = -1;        // the name column (logical index), or -1 before rows came
    bool m_podleObsahu = false; // the columns still wait for their rows to be sized
    bool m_naplanovano = false; // the widening is planned
    int m_vlastniSirka = 0;   // its width before widening
    bool m_roztahuje = false; // the widening itself resizes, not the user
};
