/*
 * Lets the user pick products of a source order and append them to the item tree of the current
 * order. Priprav ties the window to a tree and empties it, NactiZakazku fills MD_Seznam from the
 * typed number, the grid edits the marks through Model, and Provest checks the list and imports
 * it. MD_Seznam is the shared state: each change made to it here is followed by Model->obnov() so
 * that the grid shows it. The import reads from nactenaZakazka, the order the list was loaded
 * from, not from the text in the field. The caller learns the outcome from vol_zmena.
 */
#include "orders/ZAK/QZ_U_ZAK04.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/SeznamKVyberu.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "orders/ZAK/ImportListModel.h"
#include "orders/logic/OrderItems.h"

#include <QAction>
#include <QSignalBlocker>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
const QString ChybaImportu = QStringLiteral("ERR4638");
// One key for reading the layout, writing it and opening the component list; changing it would cut
// users off from the layout already saved.
const QString FormularImportu = QStringLiteral("ZAK04");

QPushButton *tlacitko(const QString &text, QWidget *okno)
{
    auto *b = new QPushButton(text, okno);
    // In a QDialog push buttons are auto-default, so Enter could press one of them; here Enter
    // belongs to the source field and to the grid.
    b->setAutoDefault(false);
    return b;
}
} // namespace

TQZ_F_ZAK04::TQZ_F_ZAK04(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import položek ze zakázky"));
    E_ZAKAZKA = TWqEdit::Textove(this, 9);
    E_ZAKAZKA->installEventFilter(this);
    E_ZAKAZKA_N = TWqEdit::Textove(this, 100);
    E_ZAKAZKA_N->setCteni(true);
    E_ZAKAZKA_N->setFocusPolicy(Qt::NoFocus);
    connect(E_ZAKAZKA, &QLineEdit::editingFinished, this, [this] { NactiZakazku(); });

    Model = new ImportListModel(MD_Seznam, this);
    G_Seznam = new TWqDBGrid(this);
    G_Seznam->NastavSeznam(Model);
    G_Seznam->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    G_Seznam->installEventFilter(this);
    connect(G_Seznam, &QAbstractItemView::clicked, Model, &ImportListModel::prepni);
    // A double click in the quantity column is left to the cell editor, which the DoubleClicked
    // trigger above opens; in the other columns it shows the components.
    connect(G_Seznam, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() != ImportListModel::sloupec_mnoz)
            SeznamKomponent();
    });

    AProvest = AkceOkna(this, QStringLiteral("F2 - Provést"), QStringLiteral("Provést import"),
                        QKeySequence(Qt::Key_F2));
    ASeznamKomponent = AkceOkna(this, QStringLiteral("Seznam komponent"), QStringLiteral("Seznam komponent"));
    APrerusit = AkceOkna(this, QStringLiteral("Esc - Přerušit"), QStringLiteral("Přerušit"),
                         QKeySequence(Qt::Key_Escape));
    connect(AProvest, &QAction::triggered, this, &TQZ_F_ZAK04::Provest);
    connect(ASeznamKomponent, &QAction::triggered, this, &TQZ_F_ZAK04::SeznamKomponent);
    connect(APrerusit, &QAction::triggered, this, &QDialog::reject);
    G_Seznam->setContextMenuPolicy(Qt::ActionsContextMenu);
    G_Seznam->addActions({ASeznamKomponent, AProvest, APrerusit});

    ButtonOznacitVse = tlacitko(QStringLiteral("Označit vše"), this);
    ButtonZrusitOznaceni = tlacitko(QStringLiteral("Zrušit označení"), this);
    auto *provest = tlacitko(QStringLiteral("F2 - Provést"), this);
    auto *prerusit = tlacitko(QStringLiteral("Esc - Přerušit"), this);
    connect(ButtonOznacitVse, &QPushButton::clicked, this, &TQZ_F_ZAK04::OznacitVse);
    connect(ButtonZrusitOznaceni, &QPushButton::clicked, this, &TQZ_F_ZAK04::ZrusitOznaceni);
    // The buttons trigger the actions instead of calling the slots, so key, context menu and
    // button share one path.
    connect(provest, &QPushButton::clicked, AProvest, &QAction::trigger);
    connect(prerusit, &QPushButton::clicked, APrerusit, &QAction::trigger);

    auto *zakazka = new QHBoxLayout;
    zakazka->addWidget(E_ZAKAZKA);
    zakazka->addWidget(E_ZAKAZKA_N, 1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Zakázka odkud se má importovat:"), zakazka);
    auto *oznaceni = new QHBoxLayout;
    oznaceni->addWidget(ButtonOznacitVse);
    oznaceni->addWidget(ButtonZrusitOznaceni);
    oznaceni->addStretch(1);
    oznaceni->addWidget(provest);
    oznaceni->addWidget(prerusit);
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(G_Seznam, 1);
    layout->addLayout(oznaceni);
    layout->addWidget(StatusBar);
    resize(760, 480);
}

void TQZ_F_ZAK04::showEvent(QShowEvent *event)
{
    // The layout is read at the first show only, as the window is kept between calls. The flag is
    // set before the attempt, so a failed read is reported once and not tried again at the next
    // show.
    if (!m_nastaveniNactena) {
        m_nastaveniNactena = true;
        try {
            NactiNastaveniFormulare(*this, FormularImportu, G_Seznam);
        } catch (const VelorError &chyba) {
            ukazChybu(ChybaImportu, chyba);
        }
    }
    QDialog::showEvent(event);
    E_ZAKAZKA->setFocus();
}

// Catches no VelorError, unlike the reading in showEvent; one thrown while saving passes on to the
// caller.
void TQZ_F_ZAK04::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, FormularImportu, QString(), G_Seznam);
}

void TQZ_F_ZAK04::Priprav(PolozkyZakazky &strom)
{
    m_strom = &strom;
    vol_zmena = 0;
    vol_zakazka = strom.vol_Zakazka;
    MD_Seznam.clear();
    Model->obnov();
    // Holds back the field's signals until the method returns, so that nothing connected to it
    // reacts while the state is half reset.
    const QSignalBlocker ticho(E_ZAKAZKA);
    E_ZAKAZKA->clear();
    E_ZAKAZKA_N->clear();
    // Zero stands for no order loaded. An empty field differs from "0", so OznacitVse then tries
    // to load and shows the wrong number message.
    nactenaZakazka = 0;
    editSeznamu = false;
    StatusBar->SkryjChybu();
}

int TQZ_F_ZAK04::ZakazkaImportSpust(PolozkyZakazky &strom)
{
    Priprav(strom);
    exec();
    // The tree belongs to the caller and is borrowed for the modal run only. With the pointer
    // cleared, Provest returns at once if it is called outside a run.
    m_strom = nullptr;
    return vol_zmena;
}

bool TQZ_F_ZAK04::NactiZakazku()
{
    StatusBar->SkryjChybu();
    const QString text = E_ZAKAZKA->text().trimmed();
    bool cislo = false;
    const int zakazka = text.toInt(&cislo);
    try {
        // toInt() reports failure for an empty text, for letters as in "12a" and for overflow, and
        // then the database is not asked. This return comes before the list is touched, so the
        // previous list and nactenaZakazka still belong together.
        if (!cislo || !ExistujeZakazka(text)) {
            StatusBar->ZobrazChybu(QStringLiteral("Nesprávné číslo zakázky!"));
            E_ZAKAZKA->setFocus();
            return false;
        }
        E_ZAKAZKA_N->setText(PoleZakazkyText(zakazka, QStringLiteral("NAZEV"), true));
        editSeznamu = false;
        MD_Seznam = SeznamVyrobku(zakazka);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaImportu, chyba);
        return false;
    }
    Model->obnov();
    // Set only after the list has been read without an error, because Provest and SeznamKomponent
    // use this number together with the rows.
    nactenaZakazka = zakazka;
    if (!MD_Seznam.empty()) {
        // Starts in the quantity cell of the first row, ready for typing. An empty list leaves the
        // focus where it is.
        G_Seznam->setCurrentIndex(Model->index(0, ImportListModel::sloupec_mnoz));
        G_Seznam->setFocus();
    }
    editSeznamu = true;
    return true;
}

void TQZ_F_ZAK04::vyberZakazku()
{
    const QString zvolena = VyberZakazky(E_ZAKAZKA->text());
    if (zvolena.isEmpty())
        return;
    {
        // The number is put in silently and the load is then called once by hand, outside the
        // block.
        const QSignalBlocker ticho(E_ZAKAZKA);
        E_ZAKAZKA->setText(zvolena);
    }
    NactiZakazku();
}

// Finds the row again by its ID after the list has been refreshed and keeps the column. Without a
// current cell column() is -1, and max() turns that into column 0. If no row has the ID, only the
// focus moves.
void TQZ_F_ZAK04::naRadek(qint64 id)
{
    for (size_t i = 0; i < MD_Seznam.size(); ++i)
        if (MD_Seznam[i].ID == id)
            G_Seznam->setCurrentIndex(
                Model->index(static_cast<int>(i), std::max(0, G_Seznam->currentIndex().column())));
    G_Seznam->setFocus();
}

void TQZ_F_ZAK04::OznacitVse()
{
    // Marks must go to the order named in the field. With 1234 loaded and "1250" typed, 1250 is
    // loaded first, and if that fails nothing is marked. The comparison is by text, so "01234"
    // also causes a new load.
    if (E_ZAKAZKA->text().trimmed() != QString::number(nactenaZakazka) && !NactiZakazku())
        return;
    const int radek = G_Seznam->currentIndex().row();
    // Remembers the row before the refresh. std::ssize gives a signed size, so a row of -1
    // compares correctly, and an empty list gives ID 0.
    const qint64 id = radek >= 0 && radek < std::ssize(MD_Seznam) ? MD_Seznam[static_cast<size_t>(radek)].ID : 0;
    for (TSeznamVyrobku &r : MD_Seznam) {
        r.X = true;
        // X and XX exclude each other here: marking the whole product takes back a mark for its
        // components only.
        r.XX = false;
    }
    Model->obnov();
    naRadek(id);
}

void TQZ_F_ZAK04::ZrusitOznaceni()
{
    const int radek = G_Seznam->currentIndex().row();
    const qint64 id = radek >= 0 && radek < std::ssize(MD_Seznam) ? MD_Seznam[static_cast<size_t>(radek)].ID : 0;
    for (TSeznamVyrobku &r : MD_Seznam)
        r.X = r.XX = false;
    Model->obnov();
    naRadek(id);
}

void TQZ_F_ZAK04::SeznamKomponent()
{
    const int radek = G_Seznam->currentIndex().row();
    if (radek < 0 || radek >= std::ssize(MD_Seznam))
        return;
    const TSeznamVyrobku &vyrobek = MD_Seznam[static_cast<size_t>(radek)];
    SeznamKVyberu MD_SeznKomp;
    MD_SeznKomp.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód"), 120, 20},
                            {QStringLiteral("obsah"), QStringLiteral("Název komponenty"), 400, 80}});
    try {
        // The components are looked up by the loaded order and the product's PORADI_P, so a number
        // typed but not yet loaded has no effect.
        for (const TKomponentaVyrobku &k : KomponentyVyrobku(nactenaZakazka, vyrobek.PORADI_P))
            MD_SeznKomp.pridejRadek({k.kod, k.obsah});
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaImportu, chyba);
        return;
    }
    // The result is not used: the list is for viewing and changes no marks.
    VyberZeSeznamu(FormularImportu, MD_SeznKomp, 0, QStringLiteral("#1 Komponenty k výrobku ") + vyrobek.POLOZKA_N,
                   true, false);
    G_Seznam->setFocus();
}

void TQZ_F_ZAK04::Provest()
{
    if (!m_strom)
        return;
    StatusBar->SkryjChybu();
    // The check is also told whether the target tree is still empty. A text in return stops the
    // import and leaves the window open with the marks as they were.
    const QString chyba = KontrolaImportu(MD_Seznam, m_strom->MD_Polozky.prazdna());
    if (!chyba.isEmpty()) {
        StatusBar->ZobrazChybu(chyba);
        G_Seznam->setFocus();
        return;
    }
    // One row with XX is enough: with rows marked X, X and XX the result is true.
    jenKomponenty = std::any_of(MD_Seznam.cbegin(), MD_Seznam.cend(), [](const auto &r) { return r.XX; });
    try {
        ImportujPolozky(*m_strom, nactenaZakazka, MD_Seznam);
    } catch (const VelorError &e) {
        ukazChybu(ChybaImportu, e);
        return;
    }
    // Reached only when ImportujPolozky has returned normally. After an error the window stays
    // open and vol_zmena keeps the 0 from Priprav.
    vol_zmena = 1;
    accept();
}

bool TQZ_F_ZAK04::eventFilter(QObject *watched, QEvent *event)
{
    const bool stisk = event->type() == QEvent::KeyPress;
    const bool uvolneni = event->type() == QEvent::KeyRelease;
    // Other events leave here, since the cast below is valid for key events only.
    if (!stisk && !uvolneni)
        return QDialog::eventFilter(watched, event);
    auto *klavesa = static_cast<QKeyEvent *>(event);
    if (watched == E_ZAKAZKA && stisk && klavesa->key() == Qt::Key_F1) {
        vyberZakazku();
        return true;
    }
    if (watched == G_Seznam) {
        const QModelIndex index = G_Seznam->currentIndex();
        const bool sloupecZnacky =
            index.column() == ImportListModel::sloupec_vse || index.column() == ImportListModel::sloupec_komp;
        // Press and release are both swallowed, so that Space in a mark column does not reach the
        // grid, where any key may open an editor. Holding the key sends repeated releases, which
        // are skipped.
        if (sloupecZnacky && klavesa->key() == Qt::Key_Space) {
            // The mark toggles once, when the key comes up.
            if (uvolneni && !klavesa->isAutoRepeat())
                Model->prepni(index);
            return true;
        }
        if (stisk && (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter)) {
            // An open quantity editor takes Enter itself; here it moves to the next row.
            if (index.row() + 1 < Model->rowCount())
                G_Seznam->setCurrentIndex(Model->index(index.row() + 1, index.column()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Hands out the kept window, so values of an earlier run are still in it until ZakazkaImportSpust
// calls Priprav.
TQZ_F_ZAK04 &VytvorZAK04()
{
    return UschovaneOkno<TQZ_F_ZAK04>::vytvor(VstupyFrame::ZapisNastaveni::ZAK04);
}
