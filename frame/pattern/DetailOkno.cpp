/*
 * Base of the windows that show, enter, change or delete one row. SpustDetail() sets the action,
 * Zobrazeni() has the derived window fill its editors, and NastavRezim() then opens or closes them
 * by Akce. Saving runs in UlozVetu(): the derived window's checks, the locks, the write, and then
 * Navrat = 1 and closing. The steps share Akce, zmena and m_zamceneVety: a lost lock turns Akce
 * back to viewing, and zmena decides whether closing asks first.
 */
#include "frame/pattern/DetailOkno.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "frame/controls/FitScrollArea.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkaOkna.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/settings/NastaveniOken.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

DetailOkno::DetailOkno(QWidget *parent) : QDialog(parent)
{
    JenSystemoveMenu(*this);
    AUloz = new QAction(QStringLiteral("F2 - Ulož"), this);
    AUloz->setShortcut(QKeySequence(Qt::Key_F2));
    AUloz->setShortcutContext(Qt::WindowShortcut);
    addAction(AUloz);
    // The action has no shortcut of its own: QDialog itself turns Esc into reject(), as it does
    // closing the window.
    AZpet = new QAction(QStringLiteral("Esc - Zpět"), this);
    connect(AUloz, &QAction::triggered, this, [this] { UlozVetu(); });
    connect(AZpet, &QAction::triggered, this, &DetailOkno::reject);

    ButtonUloz = new QPushButton(AUloz->text(), this);
    ButtonUloz->setDefault(true);
    ButtonZpet = new QPushButton(AZpet->text(), this);
    // An auto-default button becomes the default one when it gets the focus; with this off,
    // ButtonUloz stays the default even then.
    ButtonZpet->setAutoDefault(false);
    connect(ButtonUloz, &QPushButton::clicked, AUloz, &QAction::trigger);
    connect(ButtonZpet, &QPushButton::clicked, AZpet, &QAction::trigger);
    connect(AUloz, &QAction::changed, ButtonUloz, [this] { ButtonUloz->setEnabled(AUloz->isEnabled()); });
    connect(AZpet, &QAction::changed, ButtonZpet, [this] { ButtonZpet->setEnabled(AZpet->isEnabled()); });

    // The form scrolls where the screen is too low for all of it.
    auto *formular = new QWidget;
    auto *sloupec = new QVBoxLayout(formular);
    sloupec->setContentsMargins(0, 0, 0, 0);
    m_formular = new QGridLayout;
    sloupec->addLayout(m_formular);
    sloupec->addStretch(1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonUloz);
    tlacitka->addWidget(ButtonZpet);
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new FitScrollArea(formular, this), 1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

int DetailOkno::SpustDetail(TTypAkce akce)
{
    Akce = akce;
    Navrat = 0;
    // A change works on the rows locked for it, as the window reads them now.
    m_zamceneVety = akce == AkceUpdate ? ZamceneVety() : QList<RowLockKey>{};
    ObnovOtiskyVet(TQZ_F_DATA::instance().Connection(), m_zamceneVety);
    if (Zobrazeni())
        exec();
    return Navrat;
}

bool DetailOkno::Zobrazeni()
{
    StatusBar->SkryjChybu();
    NactiVetu();
    // The mode comes after the filling: text set in the editors raises textChanged, which sets
    // zmena, and NastavRezim() ends by clearing it. In the other order an untouched window would
    // ask about a change on closing.
    NastavRezim();
    return true;
}

void DetailOkno::pridejRadek(const QString &popis, QWidget *editor)
{
    // Read once, before the label is added, because adding it raises the count and the editor
    // would land a row lower. An empty QGridLayout already counts 1 row, so the first pair goes to
    // row 1 and the next to row 2.
    const int radek = m_formular->rowCount();
    m_formular->addWidget(new QLabel(popis, this), radek, 0);
    m_formular->addWidget(editor, radek, 1);
}

void DetailOkno::pridejKlicovyEditor(TWqEdit *editor)
{
    m_klicove << editor;
    connect(editor, &QLineEdit::textChanged, this, &DetailOkno::AZmena);
}

void DetailOkno::pridejEditor(TWqEdit *editor)
{
    m_ostatni << editor;
    connect(editor, &QLineEdit::textChanged, this, &DetailOkno::AZmena);
}

void DetailOkno::AZmena()
{
    zmena = 1;
}

QString DetailOkno::slovoRezimu() const
{
    switch (Akce) {
    case AkceDetail:
        return QStringLiteral("prohlížení");
    case AkceNew:
        return slovoNove();
    case AkceUpdate:
        return QStringLiteral("oprava");
    case AkceDelete:
        return QStringLiteral("zrušení");
    default:
        return {};
    }
}

// Key editors can be written only in a new row, the others in every action but viewing and
// deletion. So AkceUpdate keeps the key read-only and focuses the first of the others, while
// AkceNew focuses a key; registration order decides which editor is first.
void DetailOkno::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    const bool novy = Akce == AkceNew;
    const bool zapis = Akce != AkceDetail && Akce != AkceDelete;
    for (TWqEdit *editor : std::as_const(m_klicove)) {
        editor->setCteni(!novy);
        editor->setFocusPolicy(novy ? Qt::StrongFocus : Qt::NoFocus);
    }
    for (TWqEdit *editor : std::as_const(m_ostatni)) {
        editor->setCteni(!zapis);
        editor->setFocusPolicy(zapis ? Qt::StrongFocus : Qt::NoFocus);
    }
    AUloz->setEnabled(Akce != AkceDetail);
    if (novy) {
        // isVisible() would not do here: it is false for every editor while the window itself is
        // not shown yet, as when SpustDetail() prepares it.
        for (TWqEdit *editor : std::as_const(m_klicove))
            if (!editor->isHidden()) {
                editor->setFocus();
                break;
            }
    } else if (Akce == AkceUpdate && !m_ostatni.isEmpty()) {
        m_ostatni.first()->setFocus();
    } else {
        ButtonZpet->setFocus();
    }
    zmena = 0;
}

bool DetailOkno::chyba(const QString &text, QWidget *pole)
{
    // The focus first: what leaving the former field recomputes must not
    // clear the message.
    if (pole)
        pole->setFocus();
    StatusBar->ZobrazChybu(text);
    return false;
}

void DetailOkno::UlozVetu()
{
    if (Akce == AkceDetail || Akce == AkceDelete || !KontrolaVety())
        return;
    try {
        // The locks are checked before the write, so that a row taken or changed by another
        // session is not overwritten. When zapisVetu() returns false, the window stays open and
        // zmena is left as it was.
        if (!zamkyPlati() || !zapisVetu())
            return;
        ObnovOtiskyVet(TQZ_F_DATA::instance().Connection(), m_zamceneVety);
    } catch (const VelorError &chyba) {
        // Nothing was written; the typed values stay for another try.
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    zmena = 0;
    Navrat = 1;
    accept();
}

bool DetailOkno::zamkyPlati()
{
    switch (StavVet(TQZ_F_DATA::instance().Connection(), m_zamceneVety)) {
    case StavZamcenychVet::Plati:
        return true;
    case StavZamcenychVet::ZamekZtracen:
        StandardniZprava(QStringLiteral("ZamcenaVeta"));
        break;
    case StavZamcenychVet::VetaZmenena:
        ukazChybu(kodChybyZapisu(), VelorError(TextZmeneneVety));
        break;
    }
    opustZmenu();
    return false;
}

// Akce is set before NastavRezim(), which reads it to close the editors and disable AUloz.
// NastavRezim() also clears zmena, so the window then closes without the question.
void DetailOkno::opustZmenu()
{
    Akce = AkceDetail;
    m_zamceneVety.clear();
    NastavRezim();
}

bool DetailOkno::poObnoveZamku()
{
    if (Akce != AkceUpdate ||
        StavVet(TQZ_F_DATA::instance().Connection(), m_zamceneVety) == StavZamcenychVet::Plati)
        return false;
    opustZmenu();
    return true;
}

void DetailOkno::reject()
{
    // While such a window waits for its deletion question, Esc and closing do nothing; Vymazani()
    // closes it through accept().
    if (Akce == AkceDelete && !titulekVymazani().isEmpty())
        return;
    if (zmena == 1 && StandardniZprava(QStringLiteral("Zmena")) != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void DetailOkno::showEvent(QShowEvent *event)
{
    // The window large enough for its fields (each as wide as its longest
    // text) before it appears: the fields shown just now have asked for
    // their widths anew, the layouts take them first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    // Grows the window but does not shrink it: at 400 x 300 with a hint of 520 x 280 it becomes
    // 520 x 300.
    resize(size().expandedTo(sizeHint()));
    QDialog::showEvent(event);
    UmistiNadOtevirajicim(*this);
    // The timer lets showEvent() return before the question opens.
    if (Akce == AkceDelete && !titulekVymazani().isEmpty())
        QTimer::singleShot(10, this, &DetailOkno::Vymazani);
}

void DetailOkno::Vymazani()
{
    const ZpravaOkna otazka{titulekVymazani(),
                            QStringLiteral("Chcete opravdu vymazat řádku: ") + radkaVymazani() + QStringLiteral(" ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) == QMessageBox::Yes) {
        try {
            vymazVetu();
        } catch (const VelorError &chyba) {
            ukazChybu(kodChybyZapisu(), chyba);
        }
    }
    zmena = 0;
    Navrat = 1;
    QDialog::accept();
}

void DetailOkno::pripojVyberCiselniku(TWqEdit *pole, int ciselnik, QLabel *nazev)
{
    m_vybery.append({pole, ciselnik, nazev});
    pole->installEventFilter(this);
}

void DetailOkno::obnovNazev(TWqEdit *pole)
{
    for (const VyberPole &vyber : std::as_const(m_vybery)) {
        if (vyber.pole != pole || !vyber.nazev)
            continue;
        // The name is looked up before setText() runs, so on an error the label keeps its former
        // text and the loop goes on.
        try {
            vyber.nazev->setText(HodnotaCiselniku(vyber.ciselnik, pole->text(), QString(), true));
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
    }
}

// Needed after the editors are filled by code, since eventFilter() refreshes a name only after an
// F1 choice or when the focus leaves the field.
void DetailOkno::obnovNazvy()
{
    for (const VyberPole &vyber : std::as_const(m_vybery))
        obnovNazev(vyber.pole);
}

bool DetailOkno::eventFilter(QObject *watched, QEvent *event)
{
    for (const VyberPole &vyber : std::as_const(m_vybery)) {
        if (watched != vyber.pole)
            continue;
        // F1 runs the lookup even in a read-only field, where the chosen code is dropped. An empty
        // code, which also stands for a missing lookup, leaves the field as it was.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            const auto &lookup = VstupyFrame::Vybery::Ciselnik.funkce();
            const QString kod = lookup ? lookup(vyber.ciselnik, vyber.pole->text()) : QString();
            if (!kod.isEmpty() && !vyber.pole->Cteni()) {
                vyber.pole->setText(kod);
                obnovNazev(vyber.pole);
            }
            return true;
        }
        if (event->type() == QEvent::FocusOut && !vyber.pole->Cteni())
            obnovNazev(vyber.pole);
    }
    return QDialog::eventFilter(watched, event);
}

// Does the work of Zobrazeni() with a read put before the filling. A failed read returns before
// NactiVetu(), so the editors are not filled from a record that was not read. An override of
// Zobrazeni() can return this result, and false keeps SpustDetail() from running the window.
bool DetailOkno::zobrazVetuCiselniku(const std::function<bool()> &nacti)
{
    StatusBar->SkryjChybu();
    if (Akce != AkceNew) {
        try {
            if (!nacti()) {
                Upozorneni(QStringLiteral("Chyba při čtení z tabulky číselníku"));
                return false;
            }
        } catch (const VelorError &chyba) {
            ukazChybu(kodChybyZapisu(), chyba);
            return false;
        }
    }
    NactiVetu();
    NastavRezim();
    return true;
}
