#pragma once

#include <QMessageBox>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class VelorError;

// Every box the program shows goes through here, so that a test can answer
// it without a window. Line breaks in texts are "\n".
struct ZpravaOkna {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};

// An input box: its caption, the prompt above the edit and the text offered;
// a hidden one shows the typed text as dots (a password).
struct VstupniOkno {
    QString caption;
    QString prompt;
    QString text;
    bool skryte = false;
};

class MessageHandler
{
public:
    virtual ~MessageHandler() = default;
    // Shows a box and returns the button pressed.
    virtual QMessageBox::StandardButton show(const ZpravaOkna &zprava) = 0;
    // Shows an input box and returns the text confirmed, none when cancelled.
    virtual std::optional<QString> zadej(const VstupniOkno &vstup);
};

// Replaces the handler (tests); null restores the one that shows real boxes.
void setMessageHandler(MessageHandler *handler);
// Gives a box the message's caption, text, icon and buttons; the buttons read
// in Czech even where Qt's catalogue is not installed.
void NastavOknoZpravy(QMessageBox &box, const ZpravaOkna &zprava);
QMessageBox::StandardButton ukazZpravu(const ZpravaOkna &zprava);
// The input box: the text confirmed, none when the user cancelled.
std::optional<QString> ZadejText(const VstupniOkno &vstup);

// The texts of the error box, as composed for a code and an optional message.
QString TextChyboveZpravy(const QString &kod);
QString TextChyboveZpravyVyjimky(const QString &kod, const QString &zprava);

void ChybovaZprava(const QString &kod);
void ChybovaZpravaVyjimky(const QString &kod, const QString &zprava);
void ChybovaZpravaVyjimky(const QString &kod, const std::exception &chyba);
// The error box of a failed operation: the error's own code when it has
// one, else the caller's code, and the error's words. A row held by another
// user (ChybaZamceneVety) is told by the standard message "ZamcenaVeta"; a
// lost connection to the database server (ChybaSpojeni) goes to the
// handler of lost connections, once however many actions it made fail.
void ukazChybu(const QString &kodOperace, const VelorError &chyba);
// The error box with the operation's code whatever the error's own, except
// that a held row and a lost connection have their boxes as above.
void ukazChybuOperace(const QString &kodOperace, const VelorError &chyba);
// What the program does when the connection to the database server is lost
// (the shell tells the user and logs in again or ends the program). Without
// one, the message alone is shown.
void setLostConnectionHandler(std::function<void()> handler);
// The information box "Upozornění".
void Upozorneni(const QString &text);
// The words of the standard message "Zmena", for windows that ask it in their own box.
inline constexpr char16_t TextZmeny[] = u"Přejete si ukončit bez uložení vašich změn ?";
// The five standard messages; Yes/No for "Zmena" and "NeniSkladem", else 0.
int StandardniZprava(const QString &klic);
// A question in the "Upozornění" box; the default button is given by the caller.
QMessageBox::StandardButton Otazka(const QString &text,
                                   QMessageBox::StandardButton vychozi = QMessageBox::No);

inline const QString ChybovyTitulek = QStringLiteral("Při běhu aplikace došlo k chybě!");
inline const QString TitulekUpozorneni = QStringLiteral("Upozornění");
