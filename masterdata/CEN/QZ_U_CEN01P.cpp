/*
 * Lets the user pick one price-list item from a filtered grid and returns its code with the row's
 * skluzas value. Vyber takes the caller's presets, Zobrazeni prepares the window and runs the
 * first query, and Prevezmi puts the chosen row into EditCVYR and Uzas, from which the result is
 * read after the dialog ends. Later filter changes go through Dotaz, which remembers the last
 * column and text for repeating the query. Inicializace has to be true while code writes to a
 * search field, or the write would start a query.
 */
#include "masterdata/CEN/QZ_U_CEN01P.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/settings/NastaveniOken.h"
#include "masterdata/CEN/DotazVyberuCeniku.h"
#include "masterdata/CEN/ManufacturerList.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace
{
const QString PoleKoduVyberu = QStringLiteral("CVYR");
const QString PoleNazvuVyberu = QStringLiteral("NVYR");
const QString JmenoVyberu = QStringLiteral("CEN01P");
} // namespace

TQZ_F_CEN01P::TQZ_F_CEN01P(QWidget *parent) : VyberOkno(parent)
{
    setWindowTitle(QStringLiteral("Přehled ceníku"));
    resize(860, 500);
    LabelTrideni = new QLabel(QStringLiteral("Filtr:"), this);
    EditCVYR = new TWqEdit(this);
    EditCVYR->setMaxLength(13);
    EditCVYR->setVelkaPismena(true);
    EditCVYR->setToolTip(
        QStringLiteral("Znak % na začátku způsobí , že zadaná skupina znaků se hledá kdekoliv v položce "));
    EditNVYR = new TWqEdit(this);
    EditNVYR->setMaxLength(50);
    EditNVYR->setToolTip(
        QStringLiteral("Znak % na začátku způsobí , že zadaná skupina znaků se hledá kdekoliv v názvu "));
    ButtonFiltr = new QPushButton(this);
    ButtonFiltr->setAutoDefault(false);
    CB_Vyrobce = new TWqComboBox(this);
    CB_Vyrobce->setMinimumContentsLength(8);
    // The connection is passed as a function, so it is fetched when the list asks for it and not
    // while the window is being built.
    m_vyrobci = new ManufacturerList(*CB_Vyrobce, [] { return TQZ_F_DATA::instance().Connection(); });
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(LabelTrideni);
    panel->addWidget(EditCVYR);
    panel->addWidget(EditNVYR);
    panel->addWidget(ButtonFiltr);
    panel->addSpacing(12);
    panel->addWidget(new QLabel(QStringLiteral("Výrobce:"), this));
    panel->addWidget(CB_Vyrobce);
    panel->addStretch(1);

    MVcetneVybehu = new QAction(QStringLiteral("Včetně výběhového materiálu"), this);
    DBGridSeznam->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGridSeznam->addAction(MVcetneVybehu);

    for (TWqEdit *edit : {EditCVYR, EditNVYR}) {
        enterDoMrizky(edit);
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString &text) {
            if (!Inicializace)
                Dotaz(edit == EditCVYR ? PoleKoduVyberu : PoleNazvuVyberu, text);
        });
    }
    connect(ButtonFiltr, &QPushButton::clicked, this, [this] {
        // Switches between 0 and 1: from 0 it goes to 1, and from 1 the sum 2 is over the limit
        // and gives 0. Value 1 selects the suppliers' items.
        Filtr = Filtr + 1 > 1 ? 0 : Filtr + 1;
        Dotaz(NajdiRadku_pol, NajdiRadku_obsah);
    });
    // The menu text names what the next click will do, not the present state. The query is
    // repeated with the search field that Kod makes visible.
    connect(MVcetneVybehu, &QAction::triggered, this, [this] {
        vcetneVybehu = !vcetneVybehu;
        MVcetneVybehu->setText(vcetneVybehu ? QStringLiteral("Bez výběhového materiálu")
                                            : QStringLiteral("Včetně výběhového materiálu"));
        if (Kod == PoleKoduVyberu)
            Dotaz(PoleKoduVyberu, EditCVYR->text());
        else
            Dotaz(PoleNazvuVyberu, EditNVYR->text());
    });
    connect(CB_Vyrobce, &QComboBox::currentTextChanged, this, [this] { Dotaz(NajdiRadku_pol, NajdiRadku_obsah); });
}

// Only the field named by Kod takes the preset text. Stredisko and the kind flags must be set
// before Zobrazeni, which already queries with them. The call blocks in exec until the window
// closes.
VstupyFrame::Vybery::VysledekCeniku TQZ_F_CEN01P::Vyber(const VstupyFrame::Vybery::PredvolbaCeniku &predvolba)
{
    Inicializace = true;
    Skladove = predvolba.Skladove;
    Vykonove = predvolba.Vykonove;
    Slevy = predvolba.Slevy;
    Kod = predvolba.Kod;
    if (Kod == PoleKoduVyberu)
        EditCVYR->setText(predvolba.EditCVYR);
    else
        EditNVYR->setText(predvolba.EditNVYR);
    Inicializace = false;
    Stredisko = predvolba.Stredisko;
    Zobrazeni();
    exec();
    return {EditCVYR->text(), Uzas};
}

// Resets what must not survive from the previous opening: the supplier switch and Uzas, which
// stays 0 unless a row is taken. A Kod other than "CVYR" means searching by name.
void TQZ_F_CEN01P::Zobrazeni()
{
    m_vyrobci->invalidate();
    Filtr = 0;
    Uzas = 0;
    const bool sklad = Stredisko != 0 && Skladove;
    EditCVYR->hide();
    EditNVYR->hide();
    if (Kod != PoleKoduVyberu) {
        LabelTrideni->setText(QStringLiteral("Filtr názvu:"));
        EditNVYR->show();
        Dotaz(PoleNazvuVyberu, EditNVYR->text());
    } else {
        LabelTrideni->setText(QStringLiteral("Filtr položky:"));
        EditCVYR->show();
        Dotaz(PoleKoduVyberu, EditCVYR->text());
    }
    // The stock columns make sense only for a chosen Stredisko with stock items allowed; otherwise
    // they are hidden. They are looked up by name after the query has run.
    for (const char *pole : {"sklmnoz", "sklcena", "skluzas"})
        DBGridSeznam->setColumnHidden(IndexSloupce(*DBGridSeznam, QString::fromLatin1(pole)), !sklad);
    if (!m_nastaveniNactena) {
        // The flag is set before the attempt, so settings that fail to load are reported once and
        // not at each opening.
        m_nastaveniNactena = true;
        try {
            NactiNastaveniFormulare(*this, JmenoVyberu, DBGridSeznam);
        } catch (const VelorError &chyba) {
            ukazChybu(QStringLiteral("ERR4619"), chyba);
        }
    }
}

// Gathers the window's whole state into one filter, used for both the title and the SQL, so the
// title always describes the rows requested.
void TQZ_F_CEN01P::Dotaz(const QString &pole, const QString &text)
{
    NajdiRadku_pol = pole;
    NajdiRadku_obsah = text;
    if (Filtr > 1)
        Filtr = 0;
    FiltrVyberuCeniku filtr;
    filtr.skladove = Skladove;
    filtr.vykonove = Vykonove;
    filtr.slevy = Slevy;
    filtr.stredisko = Stredisko;
    filtr.dodavatelske = Filtr == 1;
    filtr.vcetneVybehu = vcetneVybehu;
    filtr.vyrobce = CB_Vyrobce->currentText();
    filtr.pole = pole;
    filtr.text = text;
    setWindowTitle(titulekVyberuCeniku(filtr));
    // The button shows the direction of the next switch: while suppliers' items are listed it
    // offers the way back to the own ones.
    ButtonFiltr->setText(Filtr == 1 ? QStringLiteral("Dodavatelský -> Vlastní")
                                    : QStringLiteral("Vlastní -> Dodavatelský"));
    nactiSeznam(dotazVyberuCeniku(filtr, TQZ_F_DATA::instance().dialect()), minuleId,
                QStringLiteral("ERR4619"));
}

QString TQZ_F_CEN01P::klicRadku(int radek) const
{
    return model().hodnota(radek, QStringLiteral("cvyr")).toString();
}

// With no current row nothing happens and the window stays open.
void TQZ_F_CEN01P::Prevezmi()
{
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    // Without this guard the new code text would start a query and reload the grid before the id
    // of the same row is read below.
    Inicializace = true;
    Uzas = model().hodnota(radek, QStringLiteral("skluzas")).toInt();
    EditCVYR->setText(klicRadku(radek));
    minuleId = model().idRadku(radek);
    Inicializace = false;
    VyberOkno::Prevezmi();
}

// Cancelling empties the code, so Vyber returns an empty one; the guard keeps the clearing from
// starting a query.
void TQZ_F_CEN01P::reject()
{
    Inicializace = true;
    EditCVYR->clear();
    Inicializace = false;
    VyberOkno::reject();
}

void TQZ_F_CEN01P::closeEvent(QCloseEvent *event)
{
    // The close box leaves the code field as it stands.
    event->accept();
    // Calls done directly, going round reject and its clearing of the code.
    done(Rejected);
}

// The window settings are saved before the base class closes the window. A failed save is shown,
// but the closing goes on with the same result.
void TQZ_F_CEN01P::done(int vysledek)
{
    try {
        ZapisNastaveniFormulare(*this, JmenoVyberu, QString(), DBGridSeznam);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4619"), chyba);
    }
    VyberOkno::done(vysledek);
}

TWqEdit *TQZ_F_CEN01P::viditelneHledani() const
{
    return Kod == PoleKoduVyberu ? EditCVYR : EditNVYR;
}

// The character goes to the search field in use, and the change of its text then starts the query.
void TQZ_F_CEN01P::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*viditelneHledani(), znak);
}

void VytvorCEN01P()
{
    UschovaneOkno<TQZ_F_CEN01P>::vytvor();
}
