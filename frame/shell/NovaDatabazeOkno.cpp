/*
 * Creates an embedded database and runs the dialog that asks for its file, administrator and
 * password. The dialog checks its fields in order, passes the values to createEmbeddedDatabase and
 * closes with Zalozena only when that succeeds. The creation works over the shared TQZ_F_DATA
 * connection: it connects, fills the database, disconnects and then stores the connection
 * settings, so the caller still has to log in afterwards. The other way out opens the connection
 * settings of an existing database and closes with Pripojeni.
 */
#include "frame/shell/NovaDatabazeOkno.h"

#include "core/Adresare.h"
#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/NovaDatabaze.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/QZ_U_SYS03.h"
#include "frame/shell/Registr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

void createEmbeddedDatabase(const QString &file, const QString &spravce, const QString &heslo)
{
    // An existing file is refused before anything else happens: the failure path below deletes the
    // file, so it must be one that this call has made.
    if (QFileInfo::exists(file))
        throw VelorError(QStringLiteral("Soubor %1 již existuje.").arg(QDir::toNativeSeparators(file)));
    PripravSlozkuSouboru(file);
    ConnectionSettings settings;
    settings.file = file;
    auto &data = TQZ_F_DATA::instance();
    data.Pripoj(settings);
    try {
        const QSqlDatabase db = data.Connection();
        NovaDatabaze::zaloz(db, spravce);
        ZalozSkupinoveRole(db);
        ZalozUzivateleSQL(spravce, heslo);
        PridejSysAdmin(spravce);
    } catch (...) {
        // The connection is closed before the files go, as some systems refuse to delete an open
        // file. "-wal" and "-shm" are the side files that SQLite keeps next to a database in
        // write-ahead mode; left behind, they could be picked up by a new database of the same
        // name.
        data.Odpoj();
        QFile::remove(file);
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
        throw;
    }
    data.Odpoj();
    // The settings are written only after the whole creation has succeeded, so a failure above
    // leaves the stored connection as it was.
    Registr::ZapisDoRegistru(ProviderSQLite, QStringLiteral("DataProvider"));
    Registr::ZapisDoRegistru(file, QStringLiteral("DataSource"));
    Registr::ZapisDoRegistru(QString(), QStringLiteral("DatabaseName"));
    // "0" is TypPrihlaseni::Zadane: the next log-in uses a typed name and password, even if an
    // earlier setting asked for a remembered or system one.
    Registr::ZapisDoRegistru(QStringLiteral("0"), QStringLiteral("LoginType"));
    Registr::ZapisDoRegistru(spravce, QStringLiteral("LastUserName"));
}

NewDatabaseDialog::NewDatabaseDialog(QWidget *parent)
    : QDialog(parent), EditSOUBOR(new TWqEdit), EditSPRAVCE(new TWqEdit), EditHESLO(new TWqEdit),
      EditPOTVRZENI(new TWqEdit), ButtonZALOZIT(new QPushButton(QStringLiteral("Založit"))),
      ButtonPRIPOJENI(new QPushButton(QStringLiteral("Nastavení připojení…"))), StatusBar(new TWqStatusBar)
{
    setWindowTitle(QStringLiteral("Nová databáze"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EditSOUBOR->setText(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("velor.db"))));
    ButtonPROCHAZET = new TlacitkoProchazet(EditSOUBOR, true, QStringLiteral("Soubor nové databáze"),
                                            QStringLiteral("Databáze Velor (*.db);;Všechny soubory (*)"));
    EditSPRAVCE->setMaxLength(30);
    for (TWqEdit *edit : {EditHESLO, EditPOTVRZENI}) {
        edit->setMaxLength(30);
        edit->setEchoMode(QLineEdit::Password);
    }
    auto *soubor = new QHBoxLayout;
    soubor->addWidget(EditSOUBOR, 1);
    soubor->addWidget(ButtonPROCHAZET);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Soubor databáze:"), soubor);
    form->addRow(QStringLiteral("Správce:"), EditSPRAVCE);
    form->addRow(QStringLiteral("Heslo:"), EditHESLO);
    form->addRow(QStringLiteral("Potvrzení hesla:"), EditPOTVRZENI);
    EditSOUBOR->setMinimumWidth(EditSOUBOR->fontMetrics().averageCharWidth() * 50);
    ButtonZALOZIT->setDefault(true);
    // Push buttons in a dialog are auto-default and would take Enter while focused. With that off
    // here and on the Esc button, Enter stays with "Založit".
    ButtonPRIPOJENI->setAutoDefault(false);
    auto *zpet = new QPushButton(QStringLiteral("Esc - Zpět"));
    zpet->setAutoDefault(false);
    connect(ButtonZALOZIT, &QPushButton::clicked, this, [this] {
        if (zaloz())
            done(Zalozena);
    });
    connect(ButtonPRIPOJENI, &QPushButton::clicked, this, &NewDatabaseDialog::nastaveniPripojeni);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(ButtonPRIPOJENI);
    tlacitka->addStretch();
    tlacitka->addWidget(ButtonZALOZIT);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Připojení k databázi není nastaveno.\n"
                                  "Založte novou databázi, nebo nastavte připojení k existující "
                                  "databázi (soubor nebo databázový server).")));
    layout->addLayout(form);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    // A filled field puts away the error that asked for it.
    for (TWqEdit *edit : {EditSOUBOR, EditSPRAVCE, EditHESLO, EditPOTVRZENI})
        connect(edit, &QLineEdit::textChanged, StatusBar, [this](const QString &text) {
            // Emptying a field leaves the message up; only text puts it away.
            if (!text.isEmpty())
                StatusBar->SkryjChybu();
        });
}

void NewDatabaseDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    StatusBar->SkryjChybu();
    // The focus starts in the first field still to be filled.
    for (TWqEdit *edit : {EditSOUBOR, EditSPRAVCE, EditHESLO, EditPOTVRZENI}) {
        // The constructor fills in the file name, so on the first opening the focus lands in
        // EditSPRAVCE. The return keeps the loop from moving it on to a later empty field.
        if (edit->text().isEmpty()) {
            edit->setFocus();
            return;
        }
    }
    ButtonZALOZIT->setFocus();
}

void NewDatabaseDialog::nastaveniPripojeni()
{
    if (TQZ_F_SYS03::NastaveniPripojeniSpust(this))
        done(Pripojeni);
}

bool NewDatabaseDialog::zaloz()
{
    StatusBar->SkryjChybu();
    // Shows the message, moves the focus to the field at fault and returns false, so that each
    // check below can end zaloz in one statement.
    const auto chyba = [this](QWidget *pole, const QString &text) {
        StatusBar->ZobrazChybu(text);
        pole->setFocus();
        return false;
    };
    if (EditSOUBOR->text().trimmed().isEmpty())
        return chyba(EditSOUBOR, QStringLiteral("Zadejte soubor databáze!"));
    if (EditSPRAVCE->text().trimmed().isEmpty())
        return chyba(EditSPRAVCE, QStringLiteral("Zadejte uživatele!"));
    // The password is measured and compared as typed, with its spaces, while the file and the name
    // are trimmed. A caller that logs in with these fields must trim the name in the same way.
    if (EditHESLO->text().size() < MinimalniDelkaHesla)
        return chyba(EditHESLO,
                     QStringLiteral("Heslo musí být dlouhé alespoň %1 znaků!").arg(MinimalniDelkaHesla));
    if (EditHESLO->text() != EditPOTVRZENI->text())
        return chyba(EditPOTVRZENI, QStringLiteral("Zadaná hesla se neshodují!"));
    try {
        createEmbeddedDatabase(QDir::fromNativeSeparators(EditSOUBOR->text().trimmed()),
                               EditSPRAVCE->text().trimmed(), EditHESLO->text());
    } catch (const VelorError &e) {
        // The window stays open with its fields as typed, so the user can correct one of them and
        // try again.
        ukazChybu(QString(), e);
        return false;
    }
    return true;
}
