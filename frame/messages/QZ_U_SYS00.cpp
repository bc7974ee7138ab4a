/*
 * Runs one reusable progress window that the free functions reach through a shared pointer. The
 * constructor registers the window, PrubehInit resets and shows it, PrubehPosun advances the bar
 * and reports Stop, and PrubehKonec hides it. Pressing Stop merely raises a flag, so the running
 * loop must test the result of PrubehPosun and end by itself.
 */
#include "frame/messages/QZ_U_SYS00.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// Returned by reference, so that the constructor and destructor can assign the pointer.
TQZ_F_SYS00 *&current()
{
    static TQZ_F_SYS00 *window = nullptr;
    return window;
}

constexpr int SirkaOkna = 400;

} // namespace

TQZ_F_SYS00::TQZ_F_SYS00(QWidget *hlavniOkno)
    : QDialog(hlavniOkno, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Čekejte ..."));
    // Modal while shown, so that Stop stays usable above a modal window and
    // nothing else is clicked while the operation processes messages.
    setWindowModality(Qt::ApplicationModal);

    m_panel = new QFrame(this);
    m_panel->setFrameShape(QFrame::StyledPanel);
    LabelPopis = new QLabel(m_panel);
    ProgressBar = new QProgressBar(m_panel);
    ProgressBar->setTextVisible(false);
    ButtonStop = new QPushButton(QStringLiteral("Stop"), m_panel);
    QFont tucne = ButtonStop->font();
    tucne.setBold(true);
    ButtonStop->setFont(tucne);
    ButtonStop->setDefault(true);
    connect(ButtonStop, &QPushButton::clicked, this, &TQZ_F_SYS00::ButtonStopClick);

    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->addWidget(LabelPopis);
    panelLayout->addWidget(ProgressBar);
    panelLayout->addWidget(ButtonStop, 0, Qt::AlignHCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_panel);
    layout->addStretch();

    // The newest window takes over from one registered before it.
    current() = this;
}

TQZ_F_SYS00::~TQZ_F_SYS00()
{
    // A window already replaced must not clear the pointer of its successor.
    if (current() == this)
        current() = nullptr;
}

void TQZ_F_SYS00::IndikatorInit(const QString &typ, const QString &popis, int maxim, int refresh)
{
    const bool sTlacitkem = typ == u"STOP";
    ButtonStop->setVisible(sTlacitkem);
    m_panel->setFixedHeight(sTlacitkem ? 110 : 65);
    setFixedSize(SirkaOkna, sTlacitkem ? 145 : 100);
    m_pacing.start(refresh);

    LabelPopis->setText(popis);
    centreOverMainWindow();
    show();
    // Paints at once, since the caller's work may keep the event loop waiting.
    repaint();

    // An empty range would show the busy indicator instead of a bar at 0.
    ProgressBar->setRange(0, maxim > 0 ? maxim : 1);
    ProgressBar->setValue(0);
    // Drops a Stop left from the previous run, before the events processed next can bring a new
    // one.
    m_konec = false;
    QCoreApplication::processEvents();
}

bool TQZ_F_SYS00::IndikatorPosun()
{
    // A click on Stop waits in the event queue until a pass like this one; with refresh 0 this
    // method never makes one.
    if (m_pacing.step())
        QCoreApplication::processEvents();
    // Held at the maximum when more steps come than announced: with a maximum of 3, a fourth step
    // stays at 3.
    ProgressBar->setValue(std::min(ProgressBar->value() + 1, ProgressBar->maximum()));
    show();
    repaint();
    return m_konec;
}

void TQZ_F_SYS00::IndikatorKonec()
{
    hide();
}

void TQZ_F_SYS00::ButtonStopClick()
{
    m_konec = true;
}

void TQZ_F_SYS00::reject() {}

void TQZ_F_SYS00::centreOverMainWindow()
{
    QRect oblast;
    if (const QWidget *hlavniOkno = parentWidget())
        oblast = hlavniOkno->frameGeometry();
    else if (const QScreen *obrazovka = QGuiApplication::primaryScreen())
        oblast = obrazovka->availableGeometry();
    // rect() starts at (0, 0), so its centre is the offset from the corner to the middle of the
    // window.
    if (oblast.isValid())
        move(oblast.center() - rect().center());
}

TQZ_F_SYS00 *QZ_F_SYS00()
{
    return current();
}

void PrubehInit(const QString &typ, const QString &popis, int maxim, int refresh)
{
    if (TQZ_F_SYS00 *okno = current())
        okno->IndikatorInit(typ, popis, maxim, refresh);
}

bool PrubehPosun()
{
    TQZ_F_SYS00 *okno = current();
    return okno && okno->IndikatorPosun();
}

void PrubehKonec()
{
    if (TQZ_F_SYS00 *okno = current())
        okno->IndikatorKonec();
}
