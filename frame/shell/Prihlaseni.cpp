#include "frame/shell/Prihlaseni.h"

#include "core/TextCharacters.h"
#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/NovaDatabaze.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Schema.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/Klicenka.h"
#include "frame/shell/Registr.h"
#include "frame/upgrade/VerzeDB.h"
#include "services/Opravneni.h"

#include <QDir>
#include <memory>

namespace {
const QString ChybaPrihlaseni = QStringLiteral("Chyba přihlášení");

std::unique_ptr<RowLock> &zamekUzivatele()
{
    static std::unique_ptr<RowLock> lock;
    return lock;
}

void chyba(const QString &text) { ukazZpravu({ChybaPrihlaseni, text, QMessageBox::Critical}); }

// The user's row of code list 12: its id, or 0 when there is none.
qint64 radekUzivatele(const QSqlDatabase &db, const QString &uzivatel)
{
    return Sql::value(db, QStringLiteral("select id from cis12 where kod = ?"), {uzivatel}).toLongLong();
}

// A PostgreSQL database without the system's tables: offers to create them,
// with the user logging in as their first administrator.
bool nabidniZalozeniTabulek(const QSqlDatabase &db, const QString &jmeno)
{
    if (!Schema::existingColumns(db, Tab_cis12).isEmpty())
        return true;
    if (Otazka(QStringLiteral("Databáze neobsahuje tabulky aplikace Velor.\nPřejete si je založit?")) != QMessageBox::Yes)
        return false;
    NovaDatabaze::zaloz(db, jmeno);
    ZalozSkupinoveRole(db);
    PridejTvurceDatabaze(jmeno);
    return true;
}

QString systemovyUzivatel()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}
} // namespace

TypPrihlaseni TypPrihlaseniZRegistru()
{
    const int typ = Registr::NactiZRegistru(QStringLiteral("LoginType")).toInt();
    if (typ == 1)
        return TypPrihlaseni::Zapamatovane;
    // Stored for a database where it cannot work (an embedded file, another
    // computer's server), it is taken as a typed log-in.
    if (typ == 2 && Registr::lzePrevzitPrihlaseni(Registr::NactiZRegistru(QStringLiteral("DataProvider")),
                                                  Registr::NactiZRegistru(QStringLiteral("DataSource"))))
        return TypPrihlaseni::Systemove;
    return TypPrihlaseni::Zadane;
}

QString KlicZapamatovanehoHesla() { return Registr::klic() + QStringLiteral("/LastUserPassword"); }

ConnectionSettings PripojeniProPrihlaseni(TypPrihlaseni typ, const QString &uzivatel, const QString &heslo)
{
    ConnectionSettings settings = Registr::nastaveniPripojeni();
    if (settings.engine != Engine::PostgreSQL)
        return settings;
    switch (typ) {
    case TypPrihlaseni::Zadane:
        settings.user = uzivatel;
        settings.password = heslo;
        break;
    case TypPrihlaseni::Zapamatovane:
        settings.user = Registr::NactiZRegistru(QStringLiteral("LastUserName"));
        settings.password = Klicenka::nacti(KlicZapamatovanehoHesla()).value_or(QString());
        break;
    case TypPrihlaseni::Systemove:
        // Peer authentication: the local socket and the operating system's user, no password.
        if (!settings.host.startsWith(u'/'))
            settings.host = QStringLiteral("/var/run/postgresql");
        settings.user = systemovyUzivatel();
        settings.password.clear();
        break;
    }
    return settings;
}

bool PrihlaseniKDatabazi(const QString &uzivatel, const QString &heslo)
{
    if (!Registr::jeNastaveno())
        return false;
    const TypPrihlaseni typ = TypPrihlaseniZRegistru();
    const ConnectionSettings settings = PripojeniProPrihlaseni(typ, uzivatel, heslo);
    // The name of the session: the typed or remembered login; empty for the
    // operating system's user, as that user's row in code list 12 has no code.
    QString jmeno;
    if (typ == TypPrihlaseni::Zadane)
        jmeno = uzivatel;
    else if (typ == TypPrihlaseni::Zapamatovane)
        jmeno = Registr::NactiZRegistru(QStringLiteral("LastUserName"));

    auto &data = TQZ_F_DATA::instance();
    OdhlaseniZDatabaze();
    try {
        // The connection would cut such a name or password short at a NUL.
        requireAllowedCharacters(jmeno, false, QStringLiteral("Jméno"));
        requireAllowedCharacters(heslo, false, QStringLiteral("Heslo"));
    } catch (const VelorError &e) {
        chyba(e.zprava());
        return false;
    }
    try {
        data.Pripoj(settings);
    } catch (const VelorError &e) {
        chyba(QStringLiteral("Při připojení k databázi došlo k chybě!\nZkontrolujte nastavení připojení k databázi.\n\n") +
              e.zprava());
        return false;
    }
    try {
        const QSqlDatabase db = data.Connection();
        if (!nabidniZalozeniTabulek(db, jmeno))
            return false;
        const bool spravce = !jmeno.isEmpty() && JeSysAdmin(jmeno);
        // Only a user of this database gets in: a role of the server, even
        // an administrator's, makes no user without his row.
        const qint64 radek = radekUzivatele(db, jmeno);
        bool platny = radek != 0;
        // In an embedded database the password is checked against the user's hash.
        if (platny && settings.engine == Engine::SQLite && typ != TypPrihlaseni::Systemove) {
            const QString zadane = typ == TypPrihlaseni::Zapamatovane
                                       ? Klicenka::nacti(KlicZapamatovanehoHesla()).value_or(QString())
                                       : heslo;
            platny = HesloUzivatelePlati(jmeno, zadane);
        }
        if (!platny) {
            chyba(QStringLiteral("Zadejte platného uživatele!"));
            return false;
        }
        zamekUzivatele() = RowLock::tryLock(db, Tab_cis12, radek);
        if (!zamekUzivatele() && !spravce) {
            chyba(QStringLiteral("Uživatel je již jednou přihlášen!"));
            return false;
        }
        ZamkniSdilenePouzitiDB(db);

        SessionValues &relace = Relace();
        relace.AktualniUzivatel = jmeno;
        relace.AktualniObdobi = HodnotaParametru(QStringLiteral("OBDOBI"));
        relace.AktualniStredisko =
            Sql::value(db, QStringLiteral("select stredisko from cis12 where kod = ?"), {jmeno}).toInt();
        NastavPriznakSpravce();
        NactiOpravneni();
        if (typ == TypPrihlaseni::Zadane)
            Registr::ZapisDoRegistru(jmeno, QStringLiteral("LastUserName"));
        return true;
    } catch (const VelorError &e) {
        chyba(QStringLiteral("Při připojení k databázi došlo k chybě!\nZkontrolujte nastavení připojení k databázi.\n\n") +
              e.zprava());
        return false;
    }
}

void OdhlaseniZDatabaze()
{
    zamekUzivatele().reset();
    auto &data = TQZ_F_DATA::instance();
    if (data.JePripojeno())
        data.Odpoj();
}
