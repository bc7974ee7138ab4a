/*
 * Lists the general texts, which are rows of the notes table, and opens them in the shared notes
 * window instead of a detail form of its own. ProvedAkci directs each action: viewing and changing
 * open the current number, a new text first asks for a free one, and deletion goes by number. The
 * row id in m_id and the number in kod_akt describe the current text and are set together from the
 * list.
 */
#include "masterdata/CIS/QZ_U_CIS18.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "frame/messages/Zpravy.h"
#include "masterdata/logic/GeneralTextTitle.h"
#include "masterdata/logic/NoteStore.h"
#include "masterdata/SYS/QZ_U_SYS10.h"

#include <QPushButton>
#include <cmath>

namespace
{
int cisloTextu(const QVariant &kod)
{
    // Rounds to the nearest whole number, since a cast alone would cut 12.9999 down to 12 instead
    // of giving 13. A null converts to 0.
    return static_cast<int>(std::llround(kod.toDouble()));
}
} // namespace

TQZ_F_CIS18::TQZ_F_CIS18(QWidget *parent) : SeznamOkno(parent, QStringLiteral("CIS18"))
{
    // No positioning search: the panel stays empty.
    ButtonNastav->hide();
}

void TQZ_F_CIS18::Ciselnik18Spust()
{
    Spust();
}

DotazSeznamu TQZ_F_CIS18::dotazSeznamu() const
{
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_poznamky;
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), Qt::AlignRight | Qt::AlignVCenter,
                      [](const QVariant &kod) { return QString::number(cisloTextu(kod)); }},
                     {QStringLiteral("obsah"), QStringLiteral("Název"), Qt::AlignLeft | Qt::AlignVCenter,
                      [](const QVariant &obsah) { return generalTextTitle(obsah.toString()); }}};
    // The table is narrowed to rows of type T; without this condition notes of other types would
    // be listed too.
    dotaz.podminka = {QStringLiteral("typ = ?"), {QStringLiteral("T")}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

void TQZ_F_CIS18::NastavTlacitka()
{
    // The base class goes first, so whatever it does to the panel and the button, both end up
    // hidden.
    SeznamOkno::NastavTlacitka();
    PanelVYBER->hide();
    ButtonNastav->hide();
}

void TQZ_F_CIS18::nactiKlic(int radek)
{
    if (radek < 0) {
        m_id = 0;
        kod_akt = 0;
        return;
    }
    m_id = model().idRadku(radek);
    kod_akt = cisloTextu(model().hodnota(radek, QStringLiteral("kod")));
}

int TQZ_F_CIS18::ukazDetail(TTypAkce)
{
    // The function and the number must be set before the window is started, as they tell it what
    // to open. The action is not passed on, so viewing, changing and adding all open it in the
    // same way.
    TQZ_F_SYS10 &poznamky = VytvorSYS10();
    poznamky.vol_Funkce = QStringLiteral("TEXT");
    poznamky.vol_kod = kod_akt;
    poznamky.PoznamkySpust();
    return 0;
}

std::optional<int> TQZ_F_CIS18::cisloNovehoTextu()
{
    // Asks until the number is free or the user gives up. If 5 is taken, the question returns with
    // the changed prompt; 6, if free, is then returned.
    QString vyzva = QStringLiteral("Zadejte číslo nového textu");
    for (;;) {
        const std::optional<QString> odpoved =
            ZadejText({QStringLiteral("Nový text"), vyzva, QStringLiteral("0")});
        if (!odpoved)
            return std::nullopt;
        int cislo = 0;
        try {
            cislo = TextNaCele(*odpoved);
        } catch (const VelorError &chyba) {
            // Not a whole number: said, and asked again.
            Upozorneni(chyba.zprava());
            continue;
        }
        // Zero is also the offered value, so confirming the question unchanged ends it without a
        // new text, just like cancelling.
        if (cislo == 0)
            return std::nullopt;
        if (!readNote(generalTextOwner(cislo)))
            return cislo;
        vyzva = QStringLiteral("Číslo už existuje, zkuste jiné");
    }
}

void TQZ_F_CIS18::ProvedAkci(TTypAkce akce)
{
    const bool radky = model().rowCount() > 0;
    try {
        switch (akce) {
        case AkceDetail:
        case AkceUpdate:
            // With an empty list there is nothing to open, and the return also skips the reload at
            // the end.
            if (!radky)
                return;
            ukazDetail(akce);
            break;
        case AkceNew:
            if (const std::optional<int> cislo = cisloNovehoTextu()) {
                // Has to be set before ukazDetail, which reads the number from kod_akt. If no text
                // with this number is found afterwards, m_id keeps its earlier value.
                kod_akt = *cislo;
                ukazDetail(akce);
                // The list then stands on the new text when it was saved.
                if (const std::optional<TPoznamky> novy = readNote(generalTextOwner(kod_akt)))
                    m_id = novy->id;
            }
            break;
        case AkceDelete:
            if (!radky)
                return;
            // Deletes by the number in kod_akt, not by m_id, so that number must belong to the
            // current row.
            deleteNote(generalTextOwner(kod_akt));
            break;
        default:
            return;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Reached after an error has been shown as well, and after a cancelled new text, so the list
    // is read again in those cases too.
    NactiSeznam();
}
