/*
 * Runs a list window whose highlighted row and key are kept in step. Zobrazeni reads the rights
 * and loads the list; each load ends in NastavPozici, which looks for the row of the remembered
 * key and then takes the key from the row that is current. User actions pass through spustAkci to
 * ProvedAkci, which locks the row where needed, calls the detail or the deletion and reloads after
 * a change. Moves made by code set m_ovladaniVypnuto, so that they do not overwrite the key before
 * it has been used.
 */
#include "frame/pattern/SeznamOkno.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/MrizkaOkna.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/settings/NastaveniOken.h"
#include "records/RecordStore.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

SeznamOkno::SeznamOkno(QWidget *parent, const QString &jmenoFormu) : QDialog(parent), JmenoFormu(jmenoFormu)
{
    AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    ADetail = AkceOkna(this, QStringLiteral("Detail"), QStringLiteral("Detail položky"));
    ANovy = AkceOkna(this, QStringLiteral("Nová"), QStringLiteral("Nová položka"), QKeySequence(Qt::Key_F5));
    AOprava = AkceOkna(this, QStringLiteral("Oprava"), QStringLiteral("Oprava položky"), QKeySequence(Qt::Key_F6));
    AZruseni =
        AkceOkna(this, QStringLiteral("Zrušení"), QStringLiteral("Zrušení položky"), QKeySequence(Qt::Key_F7));
    AHelp = AkceOkna(this, QStringLiteral("Nápověda"), QStringLiteral("Nápověda"));
    AOAplikaci = AkceOkna(this, QStringLiteral("O Aplikaci"), QStringLiteral("O Aplikaci"));

    connect(AZpet, &QAction::triggered, this, &QDialog::reject);
    connect(ADetail, &QAction::triggered, this, [this] { spustAkci(AkceDetail); });
    connect(ANovy, &QAction::triggered, this, [this] { spustAkci(AkceNew); });
    connect(AOprava, &QAction::triggered, this, [this] { spustAkci(AkceUpdate); });
    connect(AZruseni, &QAction::triggered, this, [this] { spustAkci(AkceDelete); });
    connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(); });
    connect(AOAplikaci, &QAction::triggered, this, [] {
        // Nothing happens when no function is set for this entry.
        if (const auto &oAplikaci = VstupyFrame::Nabidka::OAplikaci.funkce())
            oAplikaci();
    });

    auto *menu = new QMenuBar(this);
    m_nabidka = menu;
    menu->addMenu(QStringLiteral("&Aplikace"))->addAction(AZpet);
    m_menuPolozka = menu->addMenu(QStringLiteral("&Položka"));
    m_menuPolozka->addAction(ADetail);
    m_menuPolozka->addSeparator();
    m_menuPolozka->addActions({ANovy, AOprava, AZruseni});
    QMenu *napoveda = menu->addMenu(QStringLiteral("&Nápověda"));
    napoveda->addActions({AHelp, AOAplikaci});

    m_toolBar = new QToolBar(this);
    m_toolBar->addActions({AZpet, ANovy, AOprava, AZruseni, AHelp});

    m_model = new LazyTableModel(this);
    auto *oddel1 = new QAction(this);
    oddel1->setSeparator(true);
    auto *oddel2 = new QAction(this);
    oddel2->setSeparator(true);
    DBGridSeznam = MrizkaOkna(this, m_model, {ADetail, oddel1, ANovy, AOprava, AZruseni, oddel2, AZpet}, [this] {
        if (ADetail->isEnabled())
            spustAkci(AkceDetail);
    });
    napojMrizku(*DBGridSeznam, *m_model);
    // The connection belongs to the grid's present selection model. Setting another model on the
    // grid would create a new selection model, and the user's moves would no longer take the key.
    connect(DBGridSeznam->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_ovladaniVypnuto)
            NactiKlic();
    });

    PanelVYBER = new QWidget(this);
    m_layoutVyber = new QHBoxLayout(PanelVYBER);
    m_layoutVyber->setContentsMargins(0, 0, 0, 0);
    ButtonNastav = new QPushButton(QStringLiteral("Nastav"), this);
    // Push buttons in a QDialog are auto-default, so Enter in a search field could press one of
    // them; both are switched off here.
    ButtonNastav->setAutoDefault(false);
    ButtonZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    ButtonZpet->setAutoDefault(false);
    connect(ButtonNastav, &QPushButton::clicked, this, [this] { Vyhledej(); });
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);

    auto *dole = new QHBoxLayout;
    dole->addWidget(PanelVYBER);
    dole->addStretch(1);
    dole->addWidget(ButtonNastav);
    dole->addWidget(ButtonZpet);

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(m_toolBar);
    layout->addWidget(DBGridSeznam, 1);
    layout->addLayout(dole);
    layout->addWidget(StatusBar);
    resize(640, 480);
}

SeznamOkno::~SeznamOkno() = default;

QSqlDatabase SeznamOkno::db() const
{
    return TQZ_F_DATA::instance().Connection();
}

bool SeznamOkno::Spust()
{
    // A refused right is the only false in this chain. A list that failed to load still opens,
    // because NactiSeznam shows the error itself and leaves the grid empty.
    if (!Priprav())
        return false;
    exec();
    return true;
}

bool SeznamOkno::Priprav()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    Zobrazeni();
    return true;
}

void SeznamOkno::Zobrazeni()
{
    // The rights come before the load, because NactiSeznam ends in NastavTlacitka, which reads
    // Security.
    Security = PravaProgramu(JmenoFormu);
    StatusBar->SkryjChybu();
    NactiSeznam();
    poNacteni();
    // The settings are read once per window object, however often it is shown again, and after
    // poNacteni, so that stored column widths win over the designed ones. The flag also tells done
    // that there is something to save.
    if (drziNastaveni() && !m_nastaveniNactena) {
        m_nastaveniNactena = true;
        NactiNastaveni();
    }
}

void SeznamOkno::NactiNastaveni()
{
    try {
        NactiNastaveniFormulare(*this, JmenoFormu, mrizkaNastaveni());
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

void SeznamOkno::ZapisNastaveni()
{
    // A VelorError passes through to the caller; done catches it.
    ZapisNastaveniFormulare(*this, JmenoFormu, polozkyNastaveni(), mrizkaNastaveni());
}

QTableView *SeznamOkno::mrizkaNastaveni() const
{
    return DBGridSeznam;
}

void SeznamOkno::showEvent(QShowEvent *event)
{
    // Tab goes from the grid to the search fields, then to the buttons.
    QWidget *predchozi = DBGridSeznam;
    // The search covers nested children too, so fields that a derived window puts deeper in the
    // panel join the order. Those that do not take Tab, such as labels, are left out, and each
    // field is chained to the last one accepted.
    QList<QWidget *> dalsi = PanelVYBER->findChildren<QWidget *>();
    dalsi << ButtonNastav << ButtonZpet;
    for (QWidget *pole : std::as_const(dalsi)) {
        if (pole->focusPolicy() & Qt::TabFocus) {
            QWidget::setTabOrder(predchozi, pole);
            predchozi = pole;
        }
    }
    QDialog::showEvent(event);
    UmistiNadOtevirajicim(*this);
}

void SeznamOkno::done(int vysledek)
{
    // A window whose settings were never read is not saved, so the stored ones are not overwritten
    // with defaults. A failed save shows its error but does not keep the window open.
    if (drziNastaveni() && m_nastaveniNactena) {
        try {
            ZapisNastaveni();
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    QDialog::done(vysledek);
}

void SeznamOkno::NactiSeznam()
{
    // The caption is set here and not in the constructor, where the pure virtual titulek cannot be
    // called.
    setWindowTitle(titulek());
    m_ovladaniVypnuto = true;
    try {
        m_model->nastavDotaz(db(), dotazSeznamu());
    } catch (const VelorError &chyba) {
        // Rows of the previous query must not stay on show under a failed one; the steps below
        // then treat the list as empty.
        m_model->vyprazdni();
        m_ovladaniVypnuto = false;
        ukazChybu(kodChyby(), chyba);
    }
    // The first row is only a fallback. With the flag on, the key still holds its old value, and
    // NastavPozici below can return to that row if the list still has it.
    if (m_model->rowCount() > 0)
        DBGridSeznam->setCurrentIndex(m_model->index(0, 0));
    m_ovladaniVypnuto = false;
    NastavTlacitka();
    NastavPozici();
}

void SeznamOkno::NastavTlacitka()
{
    // The rights are read by place in "PANZ": A at 1, N at 2, Z at 3. With "PA Z" and some rows,
    // Oprava and Zrušení are on and Nová is off. Nová needs no row, so it can also be on in an
    // empty list.
    const bool radky = m_model->rowCount() > 0;
    PanelVYBER->setVisible(radky);
    ButtonNastav->setVisible(radky);
    ADetail->setEnabled(radky);
    ANovy->setEnabled(Security.mid(2, 1) == QLatin1String("N"));
    AOprava->setEnabled(radky && Security.mid(1, 1) == QLatin1String("A"));
    AZruseni->setEnabled(radky && Security.mid(3, 1) == QLatin1String("Z"));
}

void SeznamOkno::sestavNabidku(QAction *nastaveniPrehledu, const std::function<void(QMenuBar &)> &vlastni)
{
    // This takes the menu "Položka" out of the bar as well; it comes back only if vlastni adds it.
    // What vlastni adds stands between "Aplikace" and "Nápověda".
    m_nabidka->clear();
    QMenu *aplikace = m_nabidka->addMenu(QStringLiteral("&Aplikace"));
    aplikace->addAction(nastaveniPrehledu);
    aplikace->addSeparator();
    aplikace->addAction(AZpet);
    vlastni(*m_nabidka);
    m_nabidka->addMenu(QStringLiteral("&Nápověda"))->addActions({AHelp, AOAplikaci});
}

void SeznamOkno::nastavMistniNabidku(const QList<QAction *> &akce)
{
    for (QAction *a : DBGridSeznam->actions())
        DBGridSeznam->removeAction(a);
    for (QAction *a : akce) {
        // A null entry in akce stands for a separator: {ADetail, nullptr, AZpet} gives two actions
        // with a line between them.
        DBGridSeznam->addAction(a ? a : OddelovacAkci(DBGridSeznam));
    }
}

int SeznamOkno::aktualniRadek() const
{
    const QModelIndex current = DBGridSeznam->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SeznamOkno::prejdiNaRadek(int radek)
{
    // The former value is put back at the end, so a call from within a muted section does not
    // unmute it early. As the move is muted, a caller that wants the key of the new row must call
    // nactiKlic itself.
    const bool vypnuto = m_ovladaniVypnuto;
    m_ovladaniVypnuto = true;
    const QModelIndex index = m_model->index(radek, 0);
    DBGridSeznam->setCurrentIndex(index);
    DBGridSeznam->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_ovladaniVypnuto = vypnuto;
}

void SeznamOkno::NastavPozici()
{
    if (m_model->rowCount() > 0) {
        try {
            // With ids 4, 7 and 9 in the list and 7 as the key, the row is 1. A negative result
            // means the key is not in the list, and the current row stays as it was.
            const int radek = m_model->radekId(idKlice());
            if (radek >= 0)
                prejdiNaRadek(radek);
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    DBGridSeznam->setFocus();
    // The key is taken again from the row that ended up current, so the two agree even when the
    // lookup failed. In an empty list the row is -1, which resets the key.
    NactiKlic();
}

void SeznamOkno::NactiKlic()
{
    nactiKlic(aktualniRadek());
    StatusBar->SkryjChybu();
}

void SeznamOkno::Vyhledej()
{
    try {
        // The key moves first and the grid follows it. The reload is muted, since a row change
        // during it would replace the key just found before NastavPozici can use it.
        najdiKlic();
        m_ovladaniVypnuto = true;
        m_model->obnov();
        m_ovladaniVypnuto = false;
    } catch (const VelorError &chyba) {
        // The flag must be cleared on this path too, or the user's later moves would no longer
        // take the key.
        m_ovladaniVypnuto = false;
        ukazChybu(kodChyby(), chyba);
    }
    NastavPozici();
}

bool SeznamOkno::OtevriVetu(bool pesimisticky, qint64 id)
{
    // The window holds at most one lock, so an earlier one is released first, even when no new one
    // is asked for. The result is then true without any lock.
    m_zamek.reset();
    if (!pesimisticky)
        return true;
    m_zamek = ZamkniVetu(db(), tabulkaVety(), id);
    return m_zamek != nullptr;
}

void SeznamOkno::ZavriVetu()
{
    m_zamek.reset();
}

// The key already belongs to the following row when vymaz runs, so vymaz must carry the id of the
// row to delete and not ask idKlice for it. The list is not reloaded here; that is left to the
// caller.
bool SeznamOkno::vymazSPosunem(const std::function<void()> &vymaz, const QString &kodChyby)
{
    const int radek = aktualniRadek();
    // In a list of three rows with row 1 current, the list moves to row 2, and a later reload
    // finds that key again. On the last row there is nowhere to move, so the key stays with the
    // row being deleted.
    if (radek >= 0 && radek + 1 < m_model->rowCount()) {
        prejdiNaRadek(radek + 1);
        nactiKlic(radek + 1);
    }
    try {
        vymaz();
    } catch (const VelorError &chyba) {
        // The row stays, and so does the list's place on it.
        prejdiNaRadek(radek);
        nactiKlic(radek);
        ukazChybu(kodChyby, chyba);
        return false;
    }
    return true;
}

QString SeznamOkno::otazkaVymazani() const
{
    return QStringLiteral("Chcete opravdu vymazat položku: \n\n") + kodKlice() + QStringLiteral("\n\n") + obsahKlice() +
           QStringLiteral(" ?");
}

QString SeznamOkno::tabulkaVety() const
{
    return m_model->dotaz().tabulka;
}

void SeznamOkno::vymazVetu(qint64 id)
{
    // The id is passed as a bound value, and the table needs a column named id.
    RecordStore::vymaz(tabulkaVety(), {QStringLiteral(" where id = ?"), {id}});
}

void SeznamOkno::spustAkci(TTypAkce akce)
{
    // The action is on the highlighted row, whatever the search field holds.
    if (akce != AkceNew)
        NactiKlic();
    ProvedAkci(akce);
}

void SeznamOkno::ProvedAkci(TTypAkce akce)
{
    // Only a result of 1 reloads the list; 0 stands for no change, as after a declined deletion.
    int navrat = 0;
    const bool radky = m_model->rowCount() > 0;
    try {
        switch (akce) {
        case AkceDetail:
            if (!radky)
                return;
            OtevriVetu(false, idKlice());
            navrat = ukazDetail(akce);
            break;
        case AkceNew:
            // A new row has nothing to lock; the call only drops a lock left from before, and the
            // 0 is not used.
            OtevriVetu(false, 0);
            navrat = ukazDetail(akce);
            break;
        case AkceUpdate:
            if (!radky)
                return;
            // The lock is taken before the detail opens and held until ZavriVetu after it closes,
            // so it covers the whole edit.
            if (!OtevriVetu(true, idKlice())) {
                StandardniZprava(QStringLiteral("ZamcenaVeta"));
                return;
            }
            navrat = ukazDetail(akce);
            break;
        case AkceDelete: {
            if (!radky)
                return;
            const ZpravaOkna otazka{titulekVymazani(), otazkaVymazani(), QMessageBox::Question,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
            // The lock is taken only after a Yes, so the row is not held while the question is
            // open.
            if (ukazZpravu(otazka) != QMessageBox::Yes)
                break;
            // The id is kept before the move below, because nactiKlic then puts the next row's key
            // in its place.
            const qint64 id = idKlice();
            if (!OtevriVetu(true, id)) {
                StandardniZprava(QStringLiteral("ZamcenaVeta"));
                return;
            }
            // The list then stands on the row that followed the deleted one.
            const int radek = aktualniRadek();
            if (radek >= 0 && radek + 1 < m_model->rowCount()) {
                prejdiNaRadek(radek + 1);
                nactiKlic(radek + 1);
            }
            vymazVetu(id);
            navrat = 1;
            break;
        }
        default:
            return;
        }
    } catch (const VelorError &chyba) {
        // The lock goes before the error box, so the row is not held while the user reads the
        // message.
        ZavriVetu();
        ukazChybu(kodChyby(), chyba);
        NactiSeznam();
        return;
    }
    ZavriVetu();
    if (navrat == 1) {
        // The reload comes first, so poZmene sees the new rows and the restored position.
        NactiSeznam();
        poZmene();
    } else {
        DBGridSeznam->setFocus();
    }
}

bool SeznamOkno::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridSeznam && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (ADetail->isEnabled())
                spustAkci(AkceDetail);
            // Enter is consumed even when Detail is disabled, so it does not travel on to the
            // dialog, where it could press a default button.
            return true;
        }
        const QChar znak = TWqDBGrid::znakKHledani(*key);
        // In an empty list the search panel is hidden, so typed characters go the ordinary way
        // instead of to the search.
        if (!znak.isNull() && PanelVYBER->isVisible()) {
            znakDoHledani(znak);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
