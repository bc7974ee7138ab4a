/*
 * Validates a handling sheet's header while it is still typed text, against the code lists and the
 * stored sheet numbers. HandlingSheetHeaderCheck passes its fields one by one to
 * HandlingSheetFieldError, the same check a single field gets, and stops at the first message. In
 * these checks nullopt means the value passed, whereas in HandlingSheetDefaultAccount it means
 * there is no account to propose.
 */
#include "sawmill/logic/HandlingSheetHeader.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

namespace handlingSheetHeader
{
namespace
{
std::optional<QString> kodCiselniku(int ciselnik, const QString &kod, const QString &uvod)
{
    if (ExistujeKodCiselniku(ciselnik, kod))
        return std::nullopt;
    return uvod + kod + QStringLiteral(" neodpovídá číselníku");
}

std::optional<QString> cisloListu(const QString &text, bool novy)
{
    const QString cislo = OcistiCislo(text);
    bool ok = false;
    const int manlist = cislo.toInt(&ok);
    // Unreadable text, a number too large for int and a plain 0 all end in the same message.
    if (!ok || manlist == 0)
        return QStringLiteral("Vyplňte číslo man. listu");
    // A stored sheet would find its own number here, so only a new one is compared. The number can
    // still be taken before the save, which is why ZapisManipulacnihoListu checks it again under
    // the series lock.
    if (novy && Sql::exists(TQZ_F_DATA::instance().Connection(),
                            QStringLiteral("select 1 from ") + Tab_porezlist + QStringLiteral(" where manlist = ?"),
                            {manlist}))
        return QStringLiteral("Toto číslo man. listu již existuje");
    return std::nullopt;
}
} // namespace
} // namespace handlingSheetHeader

std::optional<QString> HandlingSheetFieldError(HandlingSheetField pole, QString &text, bool novy)
{
    using namespace handlingSheetHeader;
    switch (pole) {
    case HandlingSheetField::Pohyb:
        return kodCiselniku(9, OcistiCislo(text), QStringLiteral("Kód pohybu "));
    case HandlingSheetField::Manlist:
        return cisloListu(text, novy);
    case HandlingSheetField::Stredisko:
        // Written back before the check, so the cleaned text stays even when the code is refused.
        text = OcistiCislo(text);
        return kodCiselniku(1, text, QStringLiteral("Kód střediska "));
    case HandlingSheetField::UcetZasob:
        return kodCiselniku(4, OcistiCislo(text), QStringLiteral("Kód účtu zásob "));
    case HandlingSheetField::Kura:
        // For example " n " becomes "N" and passes.
        text = text.trimmed().toUpper();
        if (text == QLatin1String("A") || text == QLatin1String("N"))
            return std::nullopt;
        return QStringLiteral("Přípustný kód je A, nebo N");
    }
    return std::nullopt;
}

std::optional<HandlingSheetError> HandlingSheetHeaderCheck(HandlingSheetHeaderEntry &zahlavi, bool novy)
{
    // The pointers lead into the caller's entry, so corrections made by the field check reach it.
    // The order decides which error is shown: with both movement and bark wrong, the movement is
    // reported and the bark is left as typed.
    const std::pair<HandlingSheetField, QString *> poradi[] = {
        {HandlingSheetField::Pohyb, &zahlavi.pohyb},         {HandlingSheetField::Manlist, &zahlavi.manlist},
        {HandlingSheetField::Stredisko, &zahlavi.stredisko}, {HandlingSheetField::UcetZasob, &zahlavi.ucet_zasob},
        {HandlingSheetField::Kura, &zahlavi.kura},
    };
    for (const auto &[pole, text] : poradi) {
        if (std::optional<QString> chyba = HandlingSheetFieldError(pole, *text, novy))
            return HandlingSheetError{pole, *chyba};
    }
    return std::nullopt;
}

std::optional<int> HandlingSheetDefaultAccount(const QString &pohyb)
{
    const QString kod = OcistiCislo(pohyb);
    if (!ExistujeKodCiselniku(9, kod))
        return std::nullopt;
    bool ok = false;
    const int ucet = OcistiCislo(HodnotaCiselniku(9, kod, QStringLiteral("DRUH"), true)).toInt(&ok);
    if (!ok || ucet == 0)
        return std::nullopt;
    return ucet;
}
