/*
 * Edits the stored database connection: the provider, source, database name and log-in type go
 * through Registr, the remembered password through Klicenka. NastaveniPripojeniSpust reuses one
 * window, reloads it with naplnZRegistru, runs it modally and returns konec, which a successful
 * Nastaveni sets. NastavStavPoli keeps the fields in step with the provider, the source and the
 * log-in type. Unsaved edits are tracked in zmena, and done asks about them before a rejected
 * window closes.
 */
#include "frame/shell/QZ_U_SYS03.h"

#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/messages/Zpravy.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/shell/Klicenka.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/QZ_U.h"
#include "frame/shell/Registr.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TQZ_F_SYS03::TQZ_F_SYS03(QWidget *parent)
    : QDialog(parent), ComboBoxPROVIDER(new TWqComboBox), EditDATASOURCE(new TWqEdit), EditDATABASE(new TWqEdit),
      EditUSER(new TWqEdit), EditPASSWORD(new TWqEdit),
      RBIndividualni(new QRadioButton(QStringLiteral("Individuální přihlášení"))),
      RBPevne(new QRadioButton(QStringLiteral("Pevné uživatelské jméno a heslo"))),
      RBSystem(new QRadioButton(QStringLiteral("Uživatelské jméno a heslo převzato ze systému"))),
      StatusBar(new TWqStatusBar)
{
    setWindowTitle(QStringLiteral("Nastavení připojení k databázi"));
    ComboBoxPROVIDER->addItems({ProviderSQLite, ProviderPostgreSQL});
    for (TWqEdit *edit : {EditDATASOURCE, EditDATABASE})
        edit->setMaxLength(260);
    for (TWqEdit *edit : {EditUSER, EditPASSWORD})
        edit->setMaxLength(30);
    EditPASSWORD->setEchoMode(QLineEdit::Password);
    EditDATASOURCE->setMinimumWidth(EditDATASOURCE->fontMetrics().averageCharWidth() * 50);
    ButtonPROCHAZET = new TlacitkoProchazet(EditDATASOURCE, false, QStringLiteral("Soubor databáze"),
                                            QStringLiteral("Databáze Velor (*.db);;Všechny soubory (*)"));
    RBSystem->setToolTip(
        QStringLiteral("Jen k databázovému serveru na tomto počítači, přes jeho místní soket"));

    auto *databaze = new QGroupBox;
    auto *form = new QFormLayout(databaze);
    form->addRow(QStringLiteral("Poskytovatel:"), ComboBoxPROVIDER);
    auto *zdroj = new QHBoxLayout;
    zdroj->addWidget(EditDATASOURCE, 1);
    zdroj->addWidget(ButtonPROCHAZET);
    form->addRow(QStringLiteral("Zdroj:"), zdroj);
    form->addRow(QStringLiteral("Databáze:"), EditDATABASE);
    auto *identifikace = new QGroupBox(QStringLiteral("Identifikační údaje"));
    auto *identForm = new QFormLayout(identifikace);
    identForm->addRow(QStringLiteral("Uživatelské jméno:"), EditUSER);
    identForm->addRow(QStringLiteral("Heslo:"), EditPASSWORD);
    auto *zpusob = new QGroupBox(QStringLiteral("Způsob přihlášení"));
    auto *zpusobLayout = new QVBoxLayout(zpusob);
    for (QRadioButton *rb : {RBIndividualni, RBPevne, RBSystem}) {
        zpusobLayout->addWidget(rb);
        // Qt emits clicked for a user's click but not for setChecked, so loading the stored log-in
        // type does not come through here; naplnZRegistru calls NastavStavPoli itself.
        connect(rb, &QRadioButton::clicked, this, [this] {
            zmena = true;
            NastavStavPoli();
        });
    }
    auto *nastaveni = new QPushButton(QStringLiteral("Nastavení"));
    auto *zpet = new QPushButton(QStringLiteral("Esc - Zpět"));
    connect(nastaveni, &QPushButton::clicked, this, [this] {
        if (Nastaveni())
            accept();
    });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(nastaveni);
    tlacitka->addWidget(zpet);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(databaze);
    layout->addWidget(identifikace);
    layout->addWidget(zpusob);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);

    const auto changed = [this] { zmena = true; };
    connect(ComboBoxPROVIDER, &QComboBox::currentTextChanged, this, changed);
    // textEdited reports typing and stays silent on setText, so filling these fields from the
    // stored settings does not count as a change.
    for (TWqEdit *edit : {EditDATASOURCE, EditDATABASE, EditUSER, EditPASSWORD})
        connect(edit, &QLineEdit::textEdited, this, changed);
    // Text set by code raises no textEdited, so a choice made with the button needs its own
    // connection to be noticed as a change.
    connect(ButtonPROCHAZET, &TlacitkoProchazet::vybrano, this, changed);
    // The engine and the server decide which fields and log-in types apply.
    connect(ComboBoxPROVIDER, &QComboBox::currentTextChanged, this, &TQZ_F_SYS03::NastavStavPoli);
    // textChanged, unlike textEdited, also reports text set by code, so the log-in types follow
    // the source however it got there.
    connect(EditDATASOURCE, &QLineEdit::textChanged, this, &TQZ_F_SYS03::NastavStavPoli);
}

void TQZ_F_SYS03::naplnZRegistru()
{
    StatusBar->SkryjChybu();
    // The remembered password lives only in the system keychain.
    RBPevne->setEnabled(Klicenka::dostupna());
    // A missing or unknown provider gives index -1 and falls back to entry 0, SQLite.
    const int index = ComboBoxPROVIDER->findText(Registr::NactiZRegistru(QStringLiteral("DataProvider")));
    ComboBoxPROVIDER->setCurrentIndex(index < 0 ? 0 : index);
    EditDATASOURCE->setText(Registr::NactiZRegistru(QStringLiteral("DataSource")));
    EditDATABASE->setText(Registr::NactiZRegistru(QStringLiteral("DatabaseName")));
    const TypPrihlaseni typ = TypPrihlaseniZRegistru();
    // Depends on RBPevne having been enabled or disabled above: a remembered log-in without an
    // available keychain is shown as the individual one.
    RBIndividualni->setChecked(typ == TypPrihlaseni::Zadane ||
                               (typ == TypPrihlaseni::Zapamatovane && !RBPevne->isEnabled()));
    RBPevne->setChecked(typ == TypPrihlaseni::Zapamatovane && RBPevne->isEnabled());
    RBSystem->setChecked(typ == TypPrihlaseni::Systemove);
    // Name and password are filled only after the provider, source and log-in type. Changing the
    // first two can run NastavStavPoli while the radio buttons still hold the previous showing's
    // choice, and that would clear these fields.
    EditUSER->clear();
    if (typ != TypPrihlaseni::Systemove)
        EditUSER->setText(Registr::NactiZRegistru(QStringLiteral("LastUserName")));
    // The window is reused, so a password left from an earlier showing has to go even when none is
    // loaded now. A missing keychain entry leaves the field empty.
    EditPASSWORD->clear();
    if (RBPevne->isChecked())
        EditPASSWORD->setText(Klicenka::nacti(KlicZapamatovanehoHesla()).value_or(QString()));
    NastavStavPoli();
    // Must stay last: setting the provider above can emit currentTextChanged, which marks the form
    // as changed although the user did nothing.
    zmena = false;
}

void TQZ_F_SYS03::NastavStavPoli()
{
    const bool soubor = ComboBoxPROVIDER->currentText() == ProviderSQLite;
    ButtonPROCHAZET->setEnabled(soubor);
    EditDATABASE->setEnabled(!soubor);
    // The system's log-in only with a server of this computer; a file never
    // has it, a server elsewhere is refused when saved.
    RBSystem->setEnabled(
        Registr::lzePrevzitPrihlaseni(ComboBoxPROVIDER->currentText(), EditDATASOURCE->text()));
    // Only a switch to SQLite moves the choice away. With a server elsewhere the disabled button
    // stays checked, so an address that is half typed does not lose the choice; Nastaveni checks
    // it when saving.
    if (soubor && RBSystem->isChecked())
        RBIndividualni->setChecked(true);

    // Individual log-in opens the name and locks the password, the fixed one opens both, the
    // system's locks both.
    const bool jmeno = !RBSystem->isChecked();
    const bool heslo = RBPevne->isChecked();
    EditUSER->setCteni(!jmeno);
    // NoFocus takes a locked field out of the Tab order and keeps a click from focusing it.
    EditUSER->setFocusPolicy(jmeno ? Qt::StrongFocus : Qt::NoFocus);
    if (!jmeno)
        EditUSER->clear();
    EditPASSWORD->setCteni(!heslo);
    EditPASSWORD->setFocusPolicy(heslo ? Qt::StrongFocus : Qt::NoFocus);
    // The text is dropped, not hidden: going from the fixed log-in to another type and back means
    // typing the password again.
    if (!heslo)
        EditPASSWORD->clear();
}

// The checks stop at the first failure, and nothing is written until all have passed, so a refused
// form leaves the stored settings as they were.
bool TQZ_F_SYS03::Nastaveni()
{
    StatusBar->SkryjChybu();
    // Returns false so that each check can report, move the focus and leave in one statement.
    const auto chyba = [this](QWidget *pole, const QString &text) {
        StatusBar->ZobrazChybu(text);
        pole->setFocus();
        return false;
    };
    const bool postgres = ComboBoxPROVIDER->currentText() == ProviderPostgreSQL;
    if (ComboBoxPROVIDER->findText(ComboBoxPROVIDER->currentText()) < 0)
        return chyba(ComboBoxPROVIDER, QStringLiteral("Zadejte platného poskytovatele!"));
    // Spaces alone count as empty here, and the value is stored trimmed below.
    if (EditDATASOURCE->text().trimmed().isEmpty())
        return chyba(EditDATASOURCE, QStringLiteral("Zadejte zdroj!"));
    if (postgres && EditDATABASE->text().trimmed().isEmpty())
        return chyba(EditDATABASE, QStringLiteral("Zadejte databázi!"));
    if (RBSystem->isChecked() && !RBSystem->isEnabled())
        return chyba(EditDATASOURCE,
                     QStringLiteral("Přihlášení převzaté ze systému je možné jen k serveru na tomto "
                                    "počítači!"));
    if (RBPevne->isChecked() && EditUSER->text().isEmpty())
        return chyba(EditUSER, QStringLiteral("Zadejte uživatele!"));
    if (RBPevne->isChecked() && EditPASSWORD->text().isEmpty())
        return chyba(EditPASSWORD, QStringLiteral("Zadejte heslo!"));

    // The number stored as LoginType: 2 for the system's log-in, 1 for the fixed one, 0 for the
    // individual one.
    const int typ = RBSystem->isChecked() ? 2 : RBPevne->isChecked() ? 1 : 0;
    Registr::ZapisDoRegistru(ComboBoxPROVIDER->currentText(), QStringLiteral("DataProvider"));
    Registr::ZapisDoRegistru(EditDATASOURCE->text().trimmed(), QStringLiteral("DataSource"));
    // For SQLite an empty name is written, so a database name from an earlier PostgreSQL setting
    // does not linger.
    Registr::ZapisDoRegistru(postgres ? EditDATABASE->text().trimmed() : QString(), QStringLiteral("DatabaseName"));
    Registr::ZapisDoRegistru(QString::number(typ), QStringLiteral("LoginType"));
    Registr::ZapisDoRegistru(EditUSER->text(), QStringLiteral("LastUserName"));
    // Only type 1 keeps a password; saving type 0 or 2 asks the keychain to delete the entry under
    // the same key.
    if (typ == 1)
        Klicenka::uloz(KlicZapamatovanehoHesla(), EditPASSWORD->text());
    else
        Klicenka::smaz(KlicZapamatovanehoHesla());
    zmena = false;
    konec = true;
    return true;
}

// Esc, the back button and closing the window all arrive here as Rejected. Returning without the
// base call keeps the window open with its edits; an accepted result passes without a question.
void TQZ_F_SYS03::done(int result)
{
    if (result == QDialog::Rejected && zmena && StandardniZprava(QStringLiteral("Zmena")) != QMessageBox::Yes)
        return;
    QDialog::done(result);
}

TQZ_F_SYS03 &TQZ_F_SYS03::Okno(QWidget *parent)
{
    // Owned by the main window, which lives for the whole run; without one
    // (before the frame exists) by the first caller.
    static QPointer<TQZ_F_SYS03> okno;
    // QPointer turns null when the owner destroys the window, so the next call creates a new one
    // instead of using a dangling pointer. The parent matters only at creation.
    if (!okno)
        okno = new TQZ_F_SYS03(QZ_F() ? QZ_F() : parent);
    return *okno;
}

bool TQZ_F_SYS03::NastaveniPripojeniSpust(QWidget *parent)
{
    TQZ_F_SYS03 &okno = Okno(parent);
    // Clears the result of an earlier showing; otherwise a cancel after a previous save would
    // still return true.
    okno.konec = false;
    okno.naplnZRegistru();
    UmistiNadOtevirajicim(okno);
    okno.exec();
    return okno.konec;
}
