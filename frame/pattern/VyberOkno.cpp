/*
 * Builds the shared picker dialog and handles its keys and clicks, leaving it to the subclass to
 * say what a row's key is and where typed characters go. The constructor wires grid, model and
 * buttons and leaves one empty layout for search edits. Enter in the grid, a double click and the
 * button all end in the virtual Prevezmi, which stores the key and accepts. While
 * m_ovladaniVypnuto is set, row changes are not reported to poPosunu.
 */
#include "frame/pattern/VyberOkno.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TlacitkaOkna.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/settings/NastaveniOken.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

VyberOkno::VyberOkno(QWidget *parent) : QDialog(parent)
{
    JenSystemoveMenu(*this);
    m_model = new LazyTableModel(this);
    DBGridSeznam = new TWqDBGrid(this);
    DBGridSeznam->NastavSeznam(m_model);
    napojMrizku(*DBGridSeznam, *m_model);
    DBGridSeznam->installEventFilter(this);
    connect(DBGridSeznam, &QAbstractItemView::doubleClicked, this, [this] { Prevezmi(); });
    // Has to follow the setting of the model: a view gets a new selection model along with a new
    // model, and a connection made earlier would stay on the old one.
    connect(DBGridSeznam->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_ovladaniVypnuto)
            poPosunu();
    });

    ButtonPrevzeti = new QPushButton(QStringLiteral("Převzetí"), this);
    // Without this, Enter pressed in a search edit could also press one of the dialog's buttons.
    ButtonPrevzeti->setAutoDefault(false);
    ButtonZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    ButtonZpet->setAutoDefault(false);
    connect(ButtonPrevzeti, &QPushButton::clicked, this, [this] { Prevezmi(); });
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);

    m_layoutVyber = new QHBoxLayout;
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonPrevzeti);
    tlacitka->addWidget(ButtonZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGridSeznam, 1);
    layout->addLayout(m_layoutVyber);
    layout->addLayout(tlacitka);
    resize(660, 460);
}

// Gives -1 when the grid has no current row, which callers test before reading the model.
int VyberOkno::aktualniRadek() const
{
    const QModelIndex current = DBGridSeznam->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Changing the current row fires currentRowChanged, so a caller that does not want poPosunu sets
// m_ovladaniVypnuto first.
void VyberOkno::prejdiNaRadek(int radek)
{
    const QModelIndex index = m_model->index(radek, 0);
    DBGridSeznam->setCurrentIndex(index);
    DBGridSeznam->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void VyberOkno::nactiSeznam(const DotazSeznamu &dotaz, qint64 idRadku, const QString &kodChyby)
{
    {
        const CekaciKurzor kurzor;
        m_ovladaniVypnuto = true;
        try {
            m_model->nastavDotaz(TQZ_F_DATA::instance().Connection(), dotaz);
            if (m_model->rowCount() > 0) {
                const int radek = m_model->radekId(idRadku);
                prejdiNaRadek(radek >= 0 ? radek : 0);
            }
        } catch (const VelorError &chyba) {
            // Cleared before the error box opens, so that row moves are reported again by then.
            m_ovladaniVypnuto = false;
            ukazChybu(kodChyby, chyba);
        }
        m_ovladaniVypnuto = false;
    }
    ButtonPrevzeti->setEnabled(m_model->rowCount() > 0);
}

void VyberOkno::Prevezmi()
{
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    // Stored before accept, since the caller reads it once exec returns.
    Vysledek = klicRadku(radek);
    accept();
}

void VyberOkno::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    UmistiNadOtevirajicim(*this);
}

void VyberOkno::enterDoMrizky(QWidget *hledani)
{
    m_hledani << hledani;
    hledani->installEventFilter(this);
}

bool VyberOkno::eventFilter(QObject *watched, QEvent *event)
{
    // The key press is consumed here, so a registered edit never emits returnPressed for Enter.
    if (event->type() == QEvent::KeyPress && m_hledani.contains(watched)) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            DBGridSeznam->setFocus();
            return true;
        }
    }
    if (watched == DBGridSeznam && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Prevezmi();
            return true;
        }
        const QChar znak = TWqDBGrid::znakKHledani(*key);
        if (!znak.isNull()) {
            znakDoHledani(znak);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
