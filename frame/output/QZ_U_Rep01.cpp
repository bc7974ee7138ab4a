/*
 * Runs a report behind a small progress dialog: lays it out into a page file and then opens the
 * preview or the print window on that file. VytvorSestavu stores the options, starts a timer and
 * enters the modal loop; the timer calls zapisSestavu, which does the work inside that loop. The
 * Konec button only sets a flag, which prubeh reads after each progress update to stop the layout.
 */
#include "frame/output/QZ_U_Rep01.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/QZ_U_Rep02.h"
#include "frame/output/QZ_U_Rep03.h"
#include "output/ReportLayouter.h"
#include "output/ReportPageFile.h"
#include "frame/output/VytvorSestavy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TQZ_F_Rep01::TQZ_F_Rep01(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Výstup na tiskárnu"));
    LB_tisk = new QLabel(QStringLiteral("Vytváření sestavy"), this);
    B_Konec = new QPushButton(QStringLiteral("Konec"), this);
    connect(B_Konec, &QPushButton::clicked, this, [this] { m_preruseno = true; });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LB_tisk);
    layout->addWidget(B_Konec, 0, Qt::AlignHCenter);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TQZ_F_Rep01::zapisSestavu);
}

// An unknown name also clears the layout selected before, so a later run ends with the error box.
bool TQZ_F_Rep01::SelectReport(const QString &jmeno)
{
    m_layout = ReportLayout::fromResource(jmeno);
    return m_layout.has_value();
}

void TQZ_F_Rep01::SetParam(const QString &jmeno, const QString &hodnota) { m_data.parameters.insert(jmeno, hodnota); }

void TQZ_F_Rep01::SetTable(const QString &jmeno, ReportTable tabulka) { m_data.tables.insert(jmeno, std::move(tabulka)); }

void TQZ_F_Rep01::VytvorSestavu(TAkceSestava akce, bool noAskPrinter, bool onlyOneCopy)
{
    AkceSestava = akce;
    NoAskPrinter = noAskPrinter;
    OnlyOneCopy = onlyOneCopy;
    m_preruseno = false;
    // Started before exec, which blocks; the timeout is delivered once the dialog's event loop
    // runs.
    Timer1->start();
    exec();
}

QString TQZ_F_Rep01::Orientace() const
{
    // Without a selected layout the answer is portrait.
    const bool landscape = m_layout && m_layout->orientation == QPageLayout::Landscape;
    return landscape ? QStringLiteral("poLandScape") : QStringLiteral("poPortrait");
}

// The layout runs on the thread that serves the window, so processEvents is what repaints the
// label and delivers a click on Konec. False tells the layouter to stop.
bool TQZ_F_Rep01::prubeh(int strana)
{
    LB_tisk->setText(QStringLiteral("Printing page %1").arg(strana));
    QCoreApplication::processEvents();
    return !m_preruseno;
}

void TQZ_F_Rep01::zapisSestavu()
{
    try {
        if (!m_layout)
            throw VelorError(QStringLiteral("Sestava nebyla vybrána."));
        PrintRequest formular{aktualniTiskarna(), 1, 1, 1};
        // The printer for a form is asked for before the layout, so cancelling costs no work and
        // writes no page file.
        if (AkceSestava == TAkceSestava::AkceSestavaTiskFormulare && !NoAskPrinter
            && !printServices().askPrint(this, formular, 1, false)) {
            reject();
            return;
        }
        // Each page goes to the page file as soon as it is laid out.
        m_sestava = pageFilePath(m_layout->name);
        ReportPageFileWriter stranky(m_sestava);
        if (!layOutReport(*m_layout, m_data, QDate::currentDate(), stranky,
                          [this](int strana) { return prubeh(strana); })) {
            reject();
            return;
        }
        // The file has to be complete before the windows below are given its name.
        stranky.commit();
        // Takes the progress window away before the next one opens; VytvorSestavu still waits,
        // because exec cannot return until this slot has ended.
        hide();
        switch (AkceSestava) {
        case TAkceSestava::AkceSestavaProhlizeni: {
            TQZ_F_Rep02 &preview = OknoNahledu();
            preview.setWindowTitle(QStringLiteral("Prohlížení sestavy"));
            preview.UkazSestavu(m_sestava);
            break;
        }
        case TAkceSestava::AkceSestavaTisk: {
            OknoTisku().Tisk(m_sestava, NoAskPrinter, OnlyOneCopy);
            break;
        }
        case TAkceSestava::AkceSestavaTiskFormulare: {
            OknoTisku().TiskFormulare(m_sestava, formular);
            break;
        }
        }
    } catch (const VelorError &chyba) {
        // The error is shown here and the dialog then closes as accepted, so its result does not
        // tell failure from success.
        ukazChybu(QString(), chyba);
    }
    accept();
}
