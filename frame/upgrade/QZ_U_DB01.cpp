/*
 * Shows the upgrade in a modal dialog and drives UpgradeDB from it. SpustUpgradeDB stores the
 * connection, script and target version and enters the modal loop; the first showEvent schedules
 * ProvedBehUpgradu, which selects the versions, fills the grid, runs them and fills the grid again
 * with the results. The state in m_stav decides whether the window may be closed, and
 * m_NabidnoutObnovuDB carries the outcome back to the caller after the loop ends.
 */
#include "frame/upgrade/QZ_U_DB01.h"

#include "core/VelorError.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"

#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
enum Sloupec { SloupecVerze, SloupecDatum, SloupecProvedeno };
} // namespace

TQZ_F_DB01::TQZ_F_DB01(QWidget *parent)
    : QDialog(parent), m_verze(new QStandardItemModel(0, 3, this)), m_mrizka(new QTableView(this)),
      m_prubeh(new QPlainTextEdit(this)), m_konec(new QPushButton(QStringLiteral("Konec"), this))
{
    setWindowTitle(QStringLiteral("Aktualizace databázové struktury"));
    m_verze->setHorizontalHeaderLabels(
        {QStringLiteral("Verze"), QStringLiteral("Datum"), QStringLiteral("Provedeno")});
    m_mrizka->setModel(m_verze);
    m_mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_mrizka->verticalHeader()->hide();
    m_prubeh->setReadOnly(true);
    m_prubeh->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_konec->setToolTip(QStringLiteral("Konec"));
    m_konec->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_konec, &QPushButton::clicked, this, &TQZ_F_DB01::reject);

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Přehled aktualizací"), this));
    rozvrzeni->addWidget(m_mrizka);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Průběh aktualizace databázové struktury"), this));
    rozvrzeni->addWidget(m_prubeh, 1);
    rozvrzeni->addWidget(m_konec, 0, Qt::AlignRight);
    resize(640, 520);
}

bool TQZ_F_DB01::SpustUpgradeDB(const QSqlDatabase &spojeni, const SkriptVerzi &skript,
                                qint64 pozadovanaVerze)
{
    m_spojeni = spojeni;
    // Only a pointer is kept, so the caller's script must live until exec returns; it is cleared
    // afterwards, and showEvent starts nothing while it is null.
    m_skript = &skript;
    m_pozadovana = pozadovanaVerze;
    m_NabidnoutObnovuDB = false;
    m_spusteno = false;
    nastavStav(TTypOperaceUpgradeDB::ZadaniUpgradeDB);
    exec();
    m_skript = nullptr;
    return m_NabidnoutObnovuDB;
}

void TQZ_F_DB01::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once in its life; the flag keeps a second show event from
    // starting the upgrade again.
    if (m_spusteno || !m_skript)
        return;
    m_spusteno = true;
    // Deferred through the event loop so that showEvent returns and the window can appear before
    // the long run occupies the thread.
    QTimer::singleShot(1, this, [this] {
        ProvedBehUpgradu(m_spojeni, *m_skript, m_pozadovana);
        m_konec->setFocus();
    });
}

bool TQZ_F_DB01::ProvedBehUpgradu(const QSqlDatabase &spojeni, const SkriptVerzi &skript,
                                  qint64 pozadovanaVerze)
{
    m_prubeh->clear();
    nastavStav(TTypOperaceUpgradeDB::PrubehUpgradeDB);
    try {
        UpgradeDB upgrade(spojeni, skript, pozadovanaVerze,
                          [this](const QString &radek) { zapisDoPrubehu(radek); });
        // 21 attempts with 10000 ms between them make 20 waits, about 200 seconds in all. The
        // nested event loop keeps the window painted during each wait, where a sleeping thread
        // would freeze it.
        upgrade.nastavCekani(21, 10000, [](int milisekundy) {
            CekaciKurzor kurzor;
            QEventLoop smycka;
            QTimer::singleShot(milisekundy, &smycka, &QEventLoop::quit);
            smycka.exec();
        });
        bool vybrano = false;
        {
            CekaciKurzor kurzor;
            vybrano = upgrade.VyberVerzi();
        }
        zobrazVerze(upgrade.radky());
        // When no version was selected the flag keeps the false set by SpustUpgradeDB, so no
        // restore is offered: nothing was run.
        if (vybrano) {
            CekaciKurzor kurzor;
            m_NabidnoutObnovuDB = !upgrade.ProvedUpgrade();
        }
        zobrazVerze(upgrade.radky());
    } catch (const VelorError &chyba) {
        m_NabidnoutObnovuDB = true;
        ukazChybu(QString(), chyba);
    }
    nastavStav(TTypOperaceUpgradeDB::ZadaniUpgradeDB);
    return !m_NabidnoutObnovuDB;
}

// Escape and the window's close button also arrive here, so refusing during the run keeps the
// dialog and its connection alive until the upgrade has finished.
void TQZ_F_DB01::reject()
{
    if (m_stav == TTypOperaceUpgradeDB::PrubehUpgradeDB)
        return;
    QDialog::reject();
}

void TQZ_F_DB01::nastavStav(TTypOperaceUpgradeDB stav)
{
    m_stav = stav;
    m_konec->setEnabled(stav == TTypOperaceUpgradeDB::ZadaniUpgradeDB);
}

void TQZ_F_DB01::zobrazVerze(const std::vector<RadekVerzeDB> &radky)
{
    m_verze->setRowCount(0);
    for (const RadekVerzeDB &radek : radky) {
        auto *verze = new QStandardItem(radek.verze.id);
        auto *datum = new QStandardItem(radek.verze.datum.toString(QStringLiteral("dd/MM/yyyy")));
        auto *provedeno = new QStandardItem;
        // A version not yet tried has no value and gets no check box; a checked box means it was
        // completed, an unchecked one that it failed.
        if (radek.provedeno)
            provedeno->setData(*radek.provedeno ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        m_verze->appendRow({verze, datum, provedeno});
    }
    if (m_verze->rowCount() > 0)
        m_mrizka->selectRow(0);
}

void TQZ_F_DB01::zapisDoPrubehu(const QString &radek)
{
    m_prubeh->appendPlainText(radek);
    m_prubeh->verticalScrollBar()->setValue(m_prubeh->verticalScrollBar()->maximum());
    // Paints at once, because the event loop does not turn between the statements of a version and
    // the new line would otherwise stay unseen.
    m_prubeh->repaint();
}
