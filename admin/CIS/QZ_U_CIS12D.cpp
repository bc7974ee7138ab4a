/*
 * Edits one user: the personal data, the password, two roles and the membership in groups.
 * NactiVetu fills Veta, Skupiny and Role_puv and from them the editors, and NastavRezim then
 * settles what may be changed. The group buttons change Skupiny in memory and redraw the grid from
 * it, so a grid row and an index into Skupiny mean the same group. KontrolaVety and zapisVetu both
 * take the record from zEditoru, and the changes are handed over for saving only in zapisVetu.
 */
#include "admin/CIS/QZ_U_CIS12D.h"

#include "admin/CIS/QZ_U_CIS12.h"
#include "db/Loginy.h"
#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/VstupyFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
TWqEdit *text(QWidget *rodic, int delka)
{
    auto *edit = new TWqEdit(rodic);
    edit->setMaxLength(delka);
    return edit;
}

// The password and its confirmation share one length limit, so a long entry is cut off at the same
// place in both.
TWqEdit *heslo(QWidget *rodic)
{
    TWqEdit *edit = text(rodic, 30);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}
} // namespace

TQZ_F_CIS12D::TQZ_F_CIS12D(TQZ_F_CIS12 *seznam) : DetailCiselniku(seznam), m_seznam(seznam)
{
    EditKOD = text(this, 30);
    EditHESLO = heslo(this);
    EditPOTVRZENI = heslo(this);
    EditSTREDISKO = new TWqCurrencyEdit(this);
    EditSTREDISKO->setCelaCisla(true);
    EditSTREDISKO->setMaxCharacters(8);
    EditSTREDISKO->setZeroEmpty(true);
    EditSTREDISKO_N = new QLabel(this);
    EditPRIJMENI = text(this, 35);
    EditJMENO = text(this, 35);
    EditTELEFON = text(this, 70);
    EditEMAIL = text(this, 70);

    auto *stredisko = new QWidget(this);
    auto *radekStrediska = new QHBoxLayout(stredisko);
    radekStrediska->setContentsMargins(0, 0, 0, 0);
    radekStrediska->addWidget(EditSTREDISKO);
    radekStrediska->addWidget(EditSTREDISKO_N, 1);

    pridejRadek(QStringLiteral("Uživatel:"), EditKOD);
    pridejRadek(QStringLiteral("Heslo:"), EditHESLO);
    pridejRadek(QStringLiteral("Potvrzení hesla:"), EditPOTVRZENI);
    pridejRadek(QStringLiteral("Středisko:"), stredisko);
    pridejRadek(QStringLiteral("Příjmení:"), EditPRIJMENI);
    pridejRadek(QStringLiteral("Jméno:"), EditJMENO);
    pridejRadek(QStringLiteral("Telefon:"), EditTELEFON);
    pridejRadek(QStringLiteral("EMail"), EditEMAIL);

    GB_Provoz = new QGroupBox(QStringLiteral("Provozní parametry"), this);
    CB_Admin = new QCheckBox(QStringLiteral("Administrátor systému"), GB_Provoz);
    CB_Backup = new QCheckBox(QStringLiteral("Backup operátor"), GB_Provoz);
    auto *provoz = new QVBoxLayout(GB_Provoz);
    provoz->addWidget(CB_Admin);
    provoz->addWidget(CB_Backup);
    pridejRadek(QString(), GB_Provoz);

    m_skupiny = new QStandardItemModel(0, 2, this);
    m_skupiny->setHorizontalHeaderLabels({QStringLiteral("Skupina"), QStringLiteral("Popis")});
    GridSkupiny = new TWqDBGrid(this);
    GridSkupiny->NastavSeznam(m_skupiny);
    GridSkupiny->horizontalHeader()->setStretchLastSection(true);
    ButtonPridat = new QPushButton(QStringLiteral("Přidat"), this);
    ButtonOdebrat = new QPushButton(QStringLiteral("Odebrat"), this);
    // In a dialog, Qt could otherwise let Enter press one of these buttons while a field is being
    // edited.
    for (QPushButton *tlacitko : {ButtonPridat, ButtonOdebrat})
        tlacitko->setAutoDefault(false);
    auto *skupiny = new QWidget(this);
    auto *radekSkupin = new QHBoxLayout(skupiny);
    radekSkupin->setContentsMargins(0, 0, 0, 0);
    radekSkupin->addWidget(GridSkupiny, 1);
    auto *tlacitka = new QVBoxLayout;
    tlacitka->addWidget(ButtonPridat);
    tlacitka->addWidget(ButtonOdebrat);
    tlacitka->addStretch(1);
    radekSkupin->addLayout(tlacitka);
    pridejRadek(QStringLiteral("Skupiny:"), skupiny);

    pridejKlicovyEditor(EditKOD);
    for (TWqEdit *edit : {EditPRIJMENI, EditJMENO, static_cast<TWqEdit *>(EditSTREDISKO), EditTELEFON, EditEMAIL})
        pridejEditor(edit);
    // The password fields and the check boxes are connected here just to report a change; whether
    // they can be edited is set in NastavRezim.
    for (TWqEdit *edit : {EditHESLO, EditPOTVRZENI})
        connect(edit, &QLineEdit::textChanged, this, &DetailOkno::AZmena);
    for (QCheckBox *box : {CB_Admin, CB_Backup})
        connect(box, &QCheckBox::toggled, this, &DetailOkno::AZmena);
    pripojVyberCiselniku(EditSTREDISKO, 1, EditSTREDISKO_N);
    connect(ButtonPridat, &QPushButton::clicked, this, &TQZ_F_CIS12D::PridejSkupinu);
    connect(ButtonOdebrat, &QPushButton::clicked, this, &TQZ_F_CIS12D::OdeberSkupinu);

    // KontrolaVety passes this table to proverVetu to tie a checked field to its control. The
    // groups have no editor of their own, so the Přidat button stands for them.
    m_editory = {{PoleUzivatele::Kod, EditKOD},           {PoleUzivatele::Heslo, EditHESLO},
                 {PoleUzivatele::Potvrzeni, EditPOTVRZENI}, {PoleUzivatele::Stredisko, EditSTREDISKO},
                 {PoleUzivatele::Prijmeni, EditPRIJMENI},  {PoleUzivatele::Jmeno, EditJMENO},
                 {PoleUzivatele::Skupiny, ButtonPridat}};
}

QString TQZ_F_CIS12D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku 12 - Uživatelé - ") + slovoRezimu();
}

void TQZ_F_CIS12D::NactiVetu()
{
    // A new user starts with no groups, so those of the record shown before must go; for an
    // existing user Nacti is given the list to fill.
    Skupiny.clear();
    if (Akce == AkceNew) {
        Veta.Init();
        Veta.stredisko = NavrhStrediskaUzivatele(Relace().AktualniStredisko);
    } else {
        Veta.Nacti(m_seznam->Klic.kod, Skupiny);
    }
    // The roles as the server holds them now.
    Role_puv = Akce == AkceNew ? RoleUzivatele() : NactiRoleUzivatele(Veta.kod);
    EditKOD->setText(Veta.kod);
    // A password typed for the previous record must not stay in the fields when another one is
    // loaded.
    EditHESLO->clear();
    EditPOTVRZENI->clear();
    EditSTREDISKO->setText(Veta.stredisko);
    EditPRIJMENI->setText(Veta.prijmeni);
    EditJMENO->setText(Veta.jmeno);
    EditTELEFON->setText(Veta.telefon);
    EditEMAIL->setText(Veta.email);
    // Role_puv keeps the roles as loaded, and zapisVetu passes them on beside the ones ticked by
    // then.
    CB_Admin->setChecked(Role_puv.spravce);
    CB_Backup->setChecked(Role_puv.zaloha);
    obnovNazvy();
    zobrazSkupiny(QString());
}

void TQZ_F_CIS12D::NastavRezim()
{
    // The base goes first, so that the settings below have the last word on the password fields.
    DetailOkno::NastavRezim();
    const bool zapis = Akce == AkceNew || Akce == AkceUpdate;
    // A user changes his own password in the password-change window only.
    const bool hesloZapis = zapis && Relace().JeSpravce && EditKOD->text() != Relace().AktualniUzivatel;
    // The read-only state set here also counts when saving, since zEditoru ignores the text of a
    // read-only password field. Without a focus policy the Tab key passes the fields by.
    for (TWqEdit *edit : {EditHESLO, EditPOTVRZENI}) {
        edit->setCteni(!hesloZapis);
        edit->setFocusPolicy(hesloZapis ? Qt::StrongFocus : Qt::NoFocus);
    }
    GB_Provoz->setVisible(Relace().JeSpravce);
    GB_Provoz->setEnabled(zapis && Relace().JeSpravce);
    ButtonPridat->setEnabled(zapis);
    ButtonOdebrat->setEnabled(zapis && !Skupiny.empty());
}

// Rebuilds the grid from Skupiny and selects the group with the given code; an empty or unknown
// code selects the first row.
void TQZ_F_CIS12D::zobrazSkupiny(const QString &aktualni)
{
    m_skupiny->removeRows(0, m_skupiny->rowCount());
    int radekAktualni = 0;
    for (const TSkupinaUzivatele &skupina : Skupiny) {
        // The row is not appended yet, so the count so far is the index it will get.
        if (skupina.skupina == aktualni)
            radekAktualni = m_skupiny->rowCount();
        m_skupiny->appendRow({new QStandardItem(skupina.skupina), new QStandardItem(skupina.popis)});
    }
    if (m_skupiny->rowCount() > 0)
        GridSkupiny->setCurrentIndex(m_skupiny->index(radekAktualni, 0));
    // The state of the Přidat button, set in NastavRezim, tells here whether the window is open
    // for changes.
    ButtonOdebrat->setEnabled(ButtonPridat->isEnabled() && !Skupiny.empty());
}

// Gives the index of the selected group in Skupiny, or -1 when no row is selected.
int TQZ_F_CIS12D::aktualniSkupina() const
{
    const QModelIndex index = GridSkupiny->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void TQZ_F_CIS12D::PridejSkupinu()
{
    // The picker is a function set from elsewhere; while none is set, the button does nothing.
    const auto &vyber = VstupyFrame::Vybery::Ciselnik.funkce();
    if (!vyber)
        return;
    const int radek = aktualniSkupina();
    // The picker for code list 13 starts from the selected group, or from an empty code when there
    // is none. An empty answer adds nothing.
    const QString kod = vyber(13, radek >= 0 ? Skupiny.at(static_cast<size_t>(radek)).skupina : QString()).trimmed();
    if (kod.isEmpty())
        return;
    // A group already listed is not added twice.
    const bool uvedena = std::any_of(Skupiny.begin(), Skupiny.end(), [&kod](const TSkupinaUzivatele &skupina) {
        return skupina.skupina.compare(kod, Qt::CaseInsensitive) == 0;
    });
    if (uvedena)
        return;
    // The name is looked up before the element is added, so an error there leaves Skupiny as it
    // was.
    try {
        Skupiny.push_back({kod, NazevSkupiny(kod), QString(), QString()});
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    // The new group may move away from the end, so it is selected by its code and not by its
    // position.
    std::sort(Skupiny.begin(), Skupiny.end(),
              [](const TSkupinaUzivatele &a, const TSkupinaUzivatele &b) { return a.skupina < b.skupina; });
    zobrazSkupiny(kod);
    AZmena();
}

void TQZ_F_CIS12D::OdeberSkupinu()
{
    const int radek = aktualniSkupina();
    if (radek < 0)
        return;
    // This reference is valid only until the erase below; the question has to be put together
    // before that.
    const TSkupinaUzivatele &skupina = Skupiny.at(static_cast<size_t>(radek));
    const ZpravaOkna otazka{QStringLiteral("Odebírání skupiny"),
                            QStringLiteral("Chcete opravdu odebrat skupinu: \n") + skupina.skupina +
                                QStringLiteral("\n\n") + skupina.popis + QStringLiteral(" ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) != QMessageBox::Yes)
        return;
    Skupiny.erase(Skupiny.begin() + radek);
    // The group above the removed one is selected: after removing row 2 it is row 1. After
    // removing row 0 the empty code selects the new first row, if there is one.
    zobrazSkupiny(radek > 0 ? Skupiny.at(static_cast<size_t>(radek - 1)).skupina : QString());
    AZmena();
}

// Starts from a copy of Veta, so that the id and other values without an editor are kept. The code
// is read from its editor for a new user only; an existing one keeps the code it was loaded with.
TCiselnik12 TQZ_F_CIS12D::zEditoru() const
{
    TCiselnik12 veta = Veta;
    if (Akce == AkceNew)
        veta.kod = EditKOD->text().trimmed();
    veta.heslo = EditHESLO->isReadOnly() ? QString() : EditHESLO->text();
    veta.stredisko = EditSTREDISKO->text();
    veta.prijmeni = EditPRIJMENI->text();
    veta.jmeno = EditJMENO->text();
    veta.telefon = EditTELEFON->text();
    veta.email = EditEMAIL->text();
    return veta;
}

bool TQZ_F_CIS12D::KontrolaVety()
{
    return proverVetu(
        [this] {
            const TCiselnik12 veta = zEditoru();
            // The confirmation and the number of groups travel beside the record, because zEditoru
            // does not put them into it.
            const KontrolovanyUzivatel uzivatel{veta, EditPOTVRZENI->text(), Skupiny.size()};
            return KontrolaUzivatele(Akce, uzivatel, JeSysAdmin(Relace().AktualniUzivatel));
        },
        m_editory);
}

bool TQZ_F_CIS12D::zapisVetu()
{
    TCiselnik12 veta = zEditoru();
    const RoleUzivatele role{CB_Admin->isChecked(), CB_Backup->isChecked()};
    // For a user who is not an administrator the old roles are passed as the new ones too, so the
    // hidden check boxes have no effect.
    UlozUzivatele(veta, Skupiny, Akce, Role_puv, Relace().JeSpravce ? role : Role_puv);
    // Veta is replaced only after the save has returned, so an exception leaves the loaded record
    // in place. The list window's key then takes the id of the saved record.
    Veta = veta;
    m_seznam->Klic.id = Veta.id.toLongLong();
    return true;
}
