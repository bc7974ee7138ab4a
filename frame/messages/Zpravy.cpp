/*
 * Turns messages, questions, text inputs and errors into boxes. ukazZpravu and ZadejText pass the
 * request to the installed handler or, without one, to a temporary WindowMessages that runs a
 * modal dialog. The error functions first compose a text or pick a standard message by the error's
 * code and then end in ukazZpravu, except that a lost connection goes to its own handler when one
 * is set. Real boxes are Qt widgets, so these calls belong on the GUI thread.
 */
#include "frame/messages/Zpravy.h"

#include "core/ErrorTable.h"
#include "core/VelorError.h"
#include "db/RowLockHolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QScopeGuard>

namespace {

// Adds just show; the inherited zadej already runs a real input dialog.
class WindowMessages : public MessageHandler
{
public:
    QMessageBox::StandardButton show(const ZpravaOkna &zprava) override
    {
        QMessageBox box(QApplication::activeWindow());
        NastavOknoZpravy(box, zprava);
        box.exec();
        // Closing the box with Esc counts as the escape button that Qt picks: No in a Yes/No box,
        // OK when it stands alone.
        return box.standardButton(box.clickedButton());
    }
};

// The handler is not owned: whoever installs one keeps it alive until it is replaced or reset to
// null.
MessageHandler *&currentHandler()
{
    static MessageHandler *handler = nullptr;
    return handler;
}

std::function<void()> &lostConnectionHandler()
{
    static std::function<void()> handler;
    return handler;
}

// The errors that a lost connection brings while it is being dealt with
// (the rest of the failed action, the windows closing) show nothing more.
void reportLostConnection()
{
    // Set while the loss is being handled. A box shown meanwhile runs its own event loop, from
    // which another failed action can get here again; that call returns at once.
    static bool reporting = false;
    if (reporting)
        return;
    reporting = true;
    // Resets the flag even when the handler throws; left set, it would silence every later loss.
    const auto done = qScopeGuard([] { reporting = false; });
    if (const auto &handler = lostConnectionHandler())
        handler();
    else
        ukazZpravu({ChybovyTitulek, TextZtracenehoSpojeni, QMessageBox::Critical});
}

// Builds the part shared by both error texts. A code X with the known text T gives "T\n\nChyba
// číslo: X\n"; without a known text the result starts with the empty line, and without a code the
// number is left out.
QString errorBoxStart(const QString &kod)
{
    QString text = TextChyby(kod);
    if (!text.isEmpty())
        text += u'\n';
    if (!kod.isEmpty())
        text += QStringLiteral("\nChyba číslo: ") + kod + u'\n';
    return text;
}

struct StandardniZpravaDef {
    const char *klic;
    const char16_t *text;
    QMessageBox::Icon icon;
    bool question;
};

// StandardniZprava looks a key up here by exact match; question decides whether the box offers Yes
// and No or just OK.
constexpr StandardniZpravaDef StandardniZpravy[] = {
    {"Zmena", TextZmeny, QMessageBox::Question, true},
    {"ZakazVstupu", u"K této činnosti nemáte oprávnění!", QMessageBox::Information, false},
    {"ZamcenaVeta", u"Požadovaný záznam je právě zpracováván jiným uživatelem!", QMessageBox::Information, false},
    {"NeniSkladem", u"Položka není skladem, přesto pokračovat?", QMessageBox::Question, true},
    {"NeniKMani", u"Požadovaná funkce programu není přístupná!", QMessageBox::Information, false},
};

// The standard buttons with Qt's untranslated text and the Czech one.
struct CeskeTlacitko {
    QMessageBox::StandardButton tlacitko;
    const char *anglicky;
    const char16_t *cesky;
};

constexpr CeskeTlacitko CeskaTlacitka[] = {
    {QMessageBox::Yes, "&Yes", u"&Ano"},
    {QMessageBox::No, "&No", u"&Ne"},
    {QMessageBox::Ok, "OK", u"OK"},
    {QMessageBox::Cancel, "Cancel", u"Zrušit"},
};

} // namespace

void NastavOknoZpravy(QMessageBox &box, const ZpravaOkna &zprava)
{
    box.setIcon(zprava.icon);
    box.setWindowTitle(zprava.caption);
    box.setText(zprava.text);
    // The buttons must be in the box before one can be made the default or be renamed below.
    box.setStandardButtons(zprava.buttons);
    box.setDefaultButton(zprava.defaultButton);
    for (const CeskeTlacitko &ceske : CeskaTlacitka) {
        QAbstractButton *tlacitko = box.button(ceske.tlacitko);
        // button() gives null for a button the box lacks. A caption that differs from Qt's English
        // one has been translated already and stays.
        if (tlacitko && tlacitko->text() == QLatin1String(ceske.anglicky))
            tlacitko->setText(QString::fromUtf16(ceske.cesky));
    }
}

std::optional<QString> MessageHandler::zadej(const VstupniOkno &vstup)
{
    QInputDialog okno(QApplication::activeWindow());
    okno.setWindowTitle(vstup.caption);
    okno.setLabelText(vstup.prompt);
    okno.setTextValue(vstup.text);
    okno.setTextEchoMode(vstup.skryte ? QLineEdit::Password : QLineEdit::Normal);
    // Czech buttons even where Qt's catalogue is not installed.
    okno.setOkButtonText(QStringLiteral("OK"));
    okno.setCancelButtonText(QStringLiteral("Zrušit"));
    // Cancel and Esc give nullopt, while an empty text confirmed with OK gives an empty string, so
    // the caller can tell them apart.
    if (okno.exec() != QDialog::Accepted)
        return std::nullopt;
    return okno.textValue();
}

void setMessageHandler(MessageHandler *handler) { currentHandler() = handler; }

QMessageBox::StandardButton ukazZpravu(const ZpravaOkna &zprava)
{
    if (MessageHandler *handler = currentHandler())
        return handler->show(zprava);
    WindowMessages windows;
    return windows.show(zprava);
}

std::optional<QString> ZadejText(const VstupniOkno &vstup)
{
    if (MessageHandler *handler = currentHandler())
        return handler->zadej(vstup);
    WindowMessages windows;
    return windows.zadej(vstup);
}

QString TextChyboveZpravy(const QString &kod)
{
    return errorBoxStart(kod) + QStringLiteral("\nKontaktujte správce aplikace!");
}

QString TextChyboveZpravyVyjimky(const QString &kod, const QString &zprava)
{
    return errorBoxStart(kod) + u'\n' + zprava + QStringLiteral("\n\nKontaktujte správce aplikace!");
}

void ChybovaZprava(const QString &kod)
{
    ukazZpravu({ChybovyTitulek, TextChyboveZpravy(kod), QMessageBox::Critical});
}

void ChybovaZpravaVyjimky(const QString &kod, const QString &zprava)
{
    ukazZpravu({ChybovyTitulek, TextChyboveZpravyVyjimky(kod, zprava), QMessageBox::Critical});
}

void ChybovaZpravaVyjimky(const QString &kod, const std::exception &chyba)
{
    ChybovaZpravaVyjimky(kod, QString::fromUtf8(chyba.what()));
}

void setLostConnectionHandler(std::function<void()> handler)
{
    lostConnectionHandler() = std::move(handler);
}

// The two special codes are tested first, as each has its own box and must not reach the general
// error text.
void ukazChybu(const QString &kodOperace, const VelorError &chyba)
{
    if (chyba.kod() == ChybaSpojeni) {
        reportLostConnection();
        return;
    }
    if (chyba.kod() == ChybaZamceneVety) {
        StandardniZprava(ChybaZamceneVety);
        return;
    }
    ChybovaZpravaVyjimky(chyba.kod().isEmpty() ? kodOperace : chyba.kod(), chyba.zprava());
}

void ukazChybuOperace(const QString &kodOperace, const VelorError &chyba)
{
    // On this path kodOperace has no effect, because ukazChybu returns for both codes before using
    // it.
    if (chyba.kod() == ChybaZamceneVety || chyba.kod() == ChybaSpojeni)
        ukazChybu(kodOperace, chyba);
    else
        ChybovaZpravaVyjimky(kodOperace, chyba.zprava());
}

void Upozorneni(const QString &text) { ukazZpravu({TitulekUpozorneni, text, QMessageBox::Information}); }

int StandardniZprava(const QString &klic)
{
    for (const StandardniZpravaDef &def : StandardniZpravy) {
        if (klic != QLatin1String(def.klic))
            continue;
        if (!def.question) {
            QString text = QString::fromUtf16(def.text);
            // A held row names its holder where the server can tell.
            if (klic == ChybaZamceneVety)
                if (const QString drzitel = RowLockHolder::takeHolder(); !drzitel.isEmpty())
                    text += QStringLiteral(" (uživatel %1)").arg(drzitel);
            ukazZpravu({TitulekUpozorneni, text, def.icon});
            return 0;
        }
        // No is the default, so Enter pressed by habit does not confirm. The result is the
        // button's value, to be compared with QMessageBox::Yes, not with 1.
        return ukazZpravu({TitulekUpozorneni, QString::fromUtf16(def.text), def.icon,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    }
    // An unknown key shows no box and gives 0, the same as a plain notice.
    return 0;
}

QMessageBox::StandardButton Otazka(const QString &text, QMessageBox::StandardButton vychozi)
{
    return ukazZpravu({TitulekUpozorneni, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, vychozi});
}
