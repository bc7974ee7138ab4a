/*
 * Checks a user's detail before it is saved, proposes a centre for a new user and works out which
 * list actions are enabled. The main check goes field by field and stops at the first failure,
 * returning the message with the field it concerns, so the order of the tests decides what the
 * user sees first. The name and centre checks ask the database, while the password check and the
 * action rights depend on their arguments alone. The SQL here only reads, so an answer holds for
 * the moment of its query.
 */
#include "admin/logic/PravidlaUzivatelu.h"

#include "core/Cisla.h"
#include "db/Dialect.h"
#include "db/LoginFunctions.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

#include <QStringList>

namespace
{
const QString UzivatelExistuje = QStringLiteral("Zadaný uživatel již existuje!");

bool jeSuperuzivatel(const QString &kod)
{
    // The name is compared exactly as given, with case. The view pg_roles belongs to PostgreSQL,
    // so the caller tests the dialect first.
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    return Sql::exists(db, QStringLiteral("select 1 from pg_roles where rolname = ? and rolsuper"), {kod});
}

// The code-list lookups do not reach the users' table: a name is looked
// up here, compared as typed text is.
bool uzivatelExistuje(const QString &kod)
{
    const Dialect &dialect = TQZ_F_DATA::instance().dialect();
    return Sql::exists(TQZ_F_DATA::instance().Connection(),
                       QStringLiteral("select 1 from ") + Tab_cis12 + QStringLiteral(" where ") +
                           dialect.caseFolded(QStringLiteral("kod")) + QStringLiteral(" = ") +
                           dialect.caseFolded(QStringLiteral("?")),
                       {kod});
}
} // namespace

QString NavrhStrediskaUzivatele(int stredisko)
{
    if (ExistujeKodCiselniku(1, QString::number(stredisko)))
        return QString::number(stredisko);
    // An aggregate over an empty table still returns one row, holding null; that null is how an
    // empty code list is recognised.
    const QVariant nejnizsi = Sql::value(TQZ_F_DATA::instance().Connection(),
                                         QStringLiteral("select min(kod) from ") + Tab_cis01);
    return nejnizsi.isNull() ? QString() : QString::number(nejnizsi.toLongLong());
}

QString KontrolaNovehoHesla(const QString &heslo, const QString &potvrzeni)
{
    // The length is tested before the match, and blanks count because nothing is trimmed.
    // KontrolaUzivatele relies on this order when it picks the field to report.
    if (heslo.size() < MinimalniDelkaHesla)
        return QStringLiteral("Heslo musí být dlouhé alespoň %1 znaků!").arg(MinimalniDelkaHesla);
    if (heslo != potvrzeni)
        return QStringLiteral("Zadaná hesla se neshodují!");
    return {};
}

bool JeVyhrazenyLogin(const QString &kod)
{
    // These four are kept apart because they are reserved both as whole names and as prefixes
    // followed by "_"; the roles added below are reserved as whole names only.
    const QStringList skupiny{RoleUzivatel, RoleSpravce, RoleBezpecnost, RoleZaloha};
    const QStringList roleProgramu = skupiny + QStringList{RoleLoginu, RoleVlastnikaLoginu, RoleSkupin};
    if (roleProgramu.contains(kod, Qt::CaseInsensitive) || kod.startsWith(QLatin1String("pg_"), Qt::CaseInsensitive))
        return true;
    // The group roles of each database are named after these with a suffix.
    for (const QString &skupina : skupiny)
        if (kod.startsWith(skupina + u'_', Qt::CaseInsensitive))
            return true;
    // The server is asked last, and only when the comparisons above have not already settled the
    // answer.
    return TQZ_F_DATA::instance().dialect().isPostgres() && jeSuperuzivatel(kod);
}

ChybaUzivatele KontrolaUzivatele(TTypAkce akce, const KontrolovanyUzivatel &uzivatel, bool spravceUklada)
{
    const TCiselnik12 &veta = uzivatel.veta;
    const bool novy = akce == AkceNew;
    if (novy) {
        if (veta.kod.trimmed().isEmpty())
            return {QStringLiteral("Zadejte uživatele!"), PoleUzivatele::Kod};
        if (uzivatelExistuje(veta.kod) || JeVyhrazenyLogin(veta.kod))
            return {UzivatelExistuje, PoleUzivatele::Kod};
    }
    if (novy && veta.heslo.isEmpty())
        return {QStringLiteral("Zadejte heslo!"), PoleUzivatele::Heslo};
    if (!veta.heslo.isEmpty()) {
        const QString chyba = KontrolaNovehoHesla(veta.heslo, uzivatel.potvrzeni);
        // The message does not say which test failed, so the length is tested again: a password
        // that is long enough can only have failed the match, which belongs to the confirmation
        // field.
        if (!chyba.isEmpty())
            return {chyba, veta.heslo.size() < MinimalniDelkaHesla ? PoleUzivatele::Heslo
                                                                         : PoleUzivatele::Potvrzeni};
    }
    if (!ExistujeKodCiselniku(1, OcistiCislo(veta.stredisko)))
        return {QStringLiteral("Zadejte existující středisko!"), PoleUzivatele::Stredisko};
    if (veta.prijmeni.trimmed().isEmpty())
        return {QStringLiteral("Zadejte příjmení!"), PoleUzivatele::Prijmeni};
    if (veta.jmeno.trimmed().isEmpty())
        return {QStringLiteral("Zadejte jméno!"), PoleUzivatele::Jmeno};
    if (uzivatel.skupin == 0 && !spravceUklada)
        return {QStringLiteral("Zadejte alespoň jednu skupinu!"), PoleUzivatele::Skupiny};
    return {};
}

AkceUzivatelu DostupneAkceUzivatelu(const QString &security, bool radky, bool jeSpravce)
{
    // Each right has its fixed place in the string. With "PA-Z" editing is granted and, to an
    // administrator, deletion, but not a new user. A string too short for the position yields an
    // empty piece, which equals no letter, so the right is denied.
    const auto pravo = [&security](int pozice, char pismeno) {
        return security.mid(pozice, 1) == QLatin1Char(pismeno);
    };
    AkceUzivatelu akce;
    akce.novy = pravo(2, 'N') && jeSpravce;
    akce.detail = radky;
    akce.oprava = radky && pravo(1, 'A');
    akce.zruseni = radky && pravo(3, 'Z') && jeSpravce;
    akce.kontrolaLoginu = radky && security == QLatin1String("PANZ") && jeSpravce;
    return akce;
}
