/*
 * Keeps the columns filling the viewport: sirkyPodleObsahu sizes them by their texts until rows
 * have come, and roztahni widens one text column into the space left. m_roztahuje marks the grid's
 * own resizing, so that the sectionResized handler ignores it. m_vlastniSirka holds the widened
 * column's width without the extra space, to be restored when another column takes over. Model
 * signals go through a zero timer, which joins a burst of changes into one pass. The class also
 * shows cut texts as tool tips and fits the row height to the font.
 */
#include "frame/controls/TWqDBGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace
{
// A column sized by its texts shows at most this many average characters.
constexpr int NejviceZnakuSloupce = 40;
// The rows whose texts decide a column's width.
constexpr int NejviceRadkuSirky = 100;
} // namespace

QChar TWqDBGrid::znakKHledani(const QKeyEvent &klavesa)
{
    // Ctrl+Alt stays: it is how some keyboards type characters such as "@".
    const Qt::KeyboardModifiers modifikatory = klavesa.modifiers();
    if (modifikatory.testFlag(Qt::AltModifier) && !modifikatory.testFlag(Qt::ControlModifier))
        return {};
    const QString text = klavesa.text();
    // Keys that give no text, control characters such as Enter, and the space all yield a null
    // character.
    if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace())
        return {};
    return text.at(0);
}

TWqDBGrid::TWqDBGrid(QWidget *parent) : QTableView(parent), WqFocusHighlight(this)
{
    // Tab goes on to the search field and the buttons; the arrows move the rows.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    nastavVyskuRadku();
    QHeaderView *zahlavi = horizontalHeader();
    // Widths by content read the first rows only: the rest of a long list is fetched when shown.
    zahlavi->setResizeContentsPrecision(NejviceRadkuSirky);
    connect(zahlavi, &QHeaderView::sectionResized, this, [this](int sloupec, int, int sirka) {
        // Without this check the stretched width would be stored as the column's own, and the
        // column could not shrink again with the window.
        if (m_roztahuje)
            return;
        // A width changed from outside becomes the least width of the widened column; a change of
        // another column only alters the space left.
        if (sloupec == m_roztazeny && !horizontalHeader()->isSectionHidden(sloupec))
            m_vlastniSirka = sirka;
        roztahni();
    });
    // Moving a column can change which text column is the last one shown.
    connect(zahlavi, &QHeaderView::sectionMoved, this, [this] { roztahni(); });
    connect(zahlavi, &QHeaderView::sectionCountChanged, this, [this] {
        // The remembered numbers may now mean other columns, so the choice and the widths start
        // afresh.
        m_roztazeny = -1;
        m_jmenny = -1;
        m_podleObsahu = true;
        naplanujSirky();
        roztahni();
    });
}

void TWqDBGrid::NastavSeznam(QAbstractItemModel *model)
{
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    m_roztazeny = -1;
    m_jmenny = -1;
    m_podleObsahu = true;
    if (model) {
        // The unique connection keeps a model set a second time from calling the slot twice for
        // one signal.
        connect(model, &QAbstractItemModel::modelReset, this, &TWqDBGrid::naplanujSirky, Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::rowsInserted, this, &TWqDBGrid::naplanujSirky, Qt::UniqueConnection);
    }
    naplanujSirky();
    // The content widths come later from the timer; this call fills the viewport with the present
    // widths meanwhile.
    roztahni();
}

void TWqDBGrid::naplanujSirky()
{
    // Once widths were taken from real rows, later resets and inserts leave them alone, including
    // those the user dragged.
    if (!m_podleObsahu || m_naplanovano)
        return;
    m_naplanovano = true;
    // The timer fires when control returns to the event loop, so rows inserted one by one are
    // measured together. With the grid as its context it does not fire after the grid is
    // destroyed.
    QTimer::singleShot(0, this, [this] {
        m_naplanovano = false;
        sirkyPodleObsahu();
    });
}

void TWqDBGrid::sirkyPodleObsahu()
{
    QHeaderView *zahlavi = horizontalHeader();
    if (!m_podleObsahu || !model() || zahlavi->count() == 0)
        return;
    const bool radky = model()->rowCount() > 0;
    const int nejvice = fontMetrics().averageCharWidth() * NejviceZnakuSloupce;
    int nejsirsiText = 0;
    // Keeps the resizing below from running roztahni once for each column.
    m_roztahuje = true;
    for (int sloupec = 0; sloupec < zahlavi->count(); ++sloupec) {
        if (zahlavi->isSectionHidden(sloupec))
            continue;
        const int obsah = radky ? sizeHintForColumn(sloupec) : 0;
        // The title fits in full, the texts up to the limit: at 7 pixels a character that is 280,
        // so texts of 500 under a title of 90 give 280. Columns already wider are not narrowed.
        const int sirka = std::max(zahlavi->sectionSizeHint(sloupec), std::min(obsah, nejvice));
        // The widened column keeps its own width for when it stops being widened.
        if (sloupec == m_roztazeny)
            m_vlastniSirka = std::max(m_vlastniSirka, sirka);
        else if (zahlavi->sectionSize(sloupec) < sirka)
            zahlavi->resizeSection(sloupec, sirka);
        // Of equally wide text columns the last one, as without rows.
        if (radky && jeTextovy(sloupec) && obsah >= nejsirsiText) {
            nejsirsiText = obsah;
            m_jmenny = sloupec;
        }
    }
    m_roztahuje = false;
    // The name column is known once rows came; until then the titles decide the widths.
    if (radky)
        m_podleObsahu = false;
    // The flag must be down by now, because roztahni returns at once while it is set.
    roztahni();
}

int TWqDBGrid::vlastniSirka(int sloupec) const
{
    // The header's width of the widened column includes the space it fills.
    return sloupec == m_roztazeny ? m_vlastniSirka : columnWidth(sloupec);
}

void TWqDBGrid::nastavVyskuRadku()
{
    const int vyska = fontMetrics().height() + 6;
    verticalHeader()->setMinimumSectionSize(vyska);
    verticalHeader()->setDefaultSectionSize(vyska);
}

bool TWqDBGrid::jeTextovy(int sloupec) const
{
    const QVariant zarovnani = model()->headerData(sloupec, Qt::Horizontal, Qt::TextAlignmentRole);
    // A header that states no alignment counts as text; a right-aligned or centred one does not.
    if (!zarovnani.isValid())
        return true;
    const Qt::Alignment vodorovne = zarovnani.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    return vodorovne == 0 || vodorovne == Qt::AlignLeft || vodorovne == Qt::AlignLeading;
}

void TWqDBGrid::roztahni()
{
    QHeaderView *zahlavi = horizontalHeader();
    if (m_roztahuje || !model())
        return;
    // The column with the widest texts is preferred while it exists and is visible; otherwise the
    // search runs from the right end of the shown order to the first text column.
    int sloupec = m_jmenny >= 0 && m_jmenny < zahlavi->count() && !zahlavi->isSectionHidden(m_jmenny) ? m_jmenny : -1;
    for (int poradi = zahlavi->count() - 1; poradi >= 0 && sloupec < 0; --poradi) {
        const int logicky = zahlavi->logicalIndex(poradi);
        if (!zahlavi->isSectionHidden(logicky) && jeTextovy(logicky))
            sloupec = logicky;
    }
    m_roztahuje = true;
    if (sloupec != m_roztazeny) {
        // The column widened before gets its own width back.
        if (m_roztazeny >= 0 && m_roztazeny < zahlavi->count() && !zahlavi->isSectionHidden(m_roztazeny))
            zahlavi->resizeSection(m_roztazeny, m_vlastniSirka);
        m_roztazeny = sloupec;
        // Read before the widening below, while the section still has its own width.
        m_vlastniSirka = sloupec >= 0 ? zahlavi->sectionSize(sloupec) : 0;
    }
    if (sloupec >= 0) {
        // With 500 pixels taken by the others in a viewport of 800, the column gets 300, or its
        // own width if that is larger.
        const int ostatni = zahlavi->length() - zahlavi->sectionSize(sloupec);
        zahlavi->resizeSection(sloupec, std::max(m_vlastniSirka, viewport()->width() - ostatni));
    }
    m_roztahuje = false;
}

void TWqDBGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    roztahni();
}

bool TWqDBGrid::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    // The whole text of a cell that shows only a part of it.
    const auto *pomoc = static_cast<QHelpEvent *>(event);
    const QModelIndex bunka = indexAt(pomoc->pos());
    const QString text = bunka.isValid() ? bunka.data(Qt::DisplayRole).toString() : QString();
    // Item delegates leave this margin on both sides of a text: with a frame margin of 2 it is 2 *
    // 3 = 6, so a cell of 100 pixels shows texts up to 94.
    const int mezera = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) > visualRect(bunka).width() - mezera)
        QToolTip::showText(pomoc->globalPos(), text, viewport(), visualRect(bunka));
    else
        QToolTip::hideText();
    // Tool tips end here, so the base class does not show one from the model.
    return true;
}

void TWqDBGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // QTableView does not scroll to a cell in a hidden column, which would leave the row out of
    // sight. The column at the left edge stands in for it.
    const int vlevo = columnAt(0);
    if (index.isValid() && isColumnHidden(index.column()) && vlevo >= 0)
        QTableView::scrollTo(index.siblingAtColumn(vlevo), hint);
    else
        QTableView::scrollTo(index, hint);
}

void TWqDBGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    NastavBarvu();
}

void TWqDBGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    NastavBarvu();
    // The selection can look different without the focus, so the cells are painted again.
    viewport()->update();
}

void TWqDBGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        NastavBarvu();
    // The fixed row height does not follow a new font by itself.
    if (event->type() == QEvent::FontChange)
        nastavVyskuRadku();
}

void TWqDBGrid::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled());
}
