/*
 * Turns file bytes into text and back, refusing input in an unexpected encoding instead of letting
 * garbled letters in. TextXmlSouboru picks the strict reader by the XML declaration. Both strict
 * readers share the check for marks and NUL bytes, and refuse bytes through nelzeCist with a line
 * number. zWindows1250Presne judges the raw bytes and decodes last, while utf8Presne decodes first
 * and looks for traces of failure in the text.
 */
#include "core/TextCodec.h"

#include "core/VelorError.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace
{
constexpr const char *Windows1250 = "windows-1250";
const QString NahradniZnak = QStringLiteral("text obsahuje náhradní znak U+FFFD (poškozený převod kódování).");

// The line of a character or byte position: one more than the line feeds before it.
int radekPozice(QStringView text, qsizetype pozice)
{
    return static_cast<int>(text.first(pozice).count(u'\n')) + 1;
}

int radekBajtu(const QByteArray &bytes, qsizetype pozice)
{
    return static_cast<int>(QByteArrayView(bytes).first(pozice).count('\n')) + 1;
}

[[noreturn]] void nelzeCist(const QString &soubor, int radek, const QString &duvod)
{
    const QString kde = soubor.isEmpty() ? QStringLiteral("Řádek %1").arg(radek)
                                         : QStringLiteral("Soubor %1, řádek %2").arg(soubor).arg(radek);
    throw VelorError(QStringLiteral("%1: %2").arg(kde, duvod));
}

// The bytes that Windows-1250 gives no character.
bool nedefinovany1250(uchar bajt)
{
    return bajt == 0x81 || bajt == 0x83 || bajt == 0x88 || bajt == 0x90 || bajt == 0x98;
}

// Refuses byte-order marks and NUL bytes, which no text of ours holds.
void kontrolaZnacekANul(const QByteArray &bytes, const QString &soubor, const QString &ocekavane)
{
    // The mark is looked for first so that UTF-16 is named as such; its zero bytes would otherwise
    // be reported as possibly binary data.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        nelzeCist(soubor, 1, QStringLiteral("soubor je v kódování UTF-16, očekává se %1.").arg(ocekavane));
    const qsizetype nula = bytes.indexOf('\0');
    if (nula >= 0)
        nelzeCist(soubor, radekBajtu(bytes, nula),
                  QStringLiteral("soubor obsahuje nulový bajt (UTF-16 nebo binární data), očekává se text v kódování %1.")
                      .arg(ocekavane));
}

bool jePlatneUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of a remainder kept for the
    // next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString runs the decoding, so hasError() has its answer only after this
    // line, although the text itself is not used.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString utf8Presne(const QByteArray &bytes, const QString &soubor)
{
    kontrolaZnacekANul(bytes, soubor, QStringLiteral("UTF-8"));
    QByteArray bajty = bytes;
    if (bajty.startsWith("\xEF\xBB\xBF"))
        bajty.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bajty);
    // The decoder puts U+FFFD in place of bad bytes, but valid UTF-8 may also hold that character.
    // Either is refused, and hasError() picks the wording.
    const qsizetype nahrada = text.indexOf(QChar::ReplacementCharacter);
    if (nahrada >= 0)
        nelzeCist(soubor, radekPozice(text, nahrada),
                  decoder.hasError() ? QStringLiteral("bajty nejsou platným textem v kódování UTF-8.")
                                     : NahradniZnak);
    return text;
}
} // namespace

QByteArray doWindows1250(const QString &text)
{
    // The converter is looked up by name at run time and may be missing, hence isValid() before
    // its use.
    QStringEncoder encoder(Windows1250);
    if (!encoder.isValid())
        throw VelorError(QStringLiteral("Kódování windows-1250 není k dispozici."));
    QByteArray bytes = encoder.encode(text);
    return bytes;
}

QString zWindows1250(const QByteArray &bytes)
{
    QStringDecoder decoder(Windows1250);
    if (!decoder.isValid())
        throw VelorError(QStringLiteral("Kódování windows-1250 není k dispozici."));
    QString text = decoder.decode(bytes);
    return text;
}

QString zWindows1250Presne(const QByteArray &bytes, const QString &soubor)
{
    const QString ocekavane = QStringLiteral("Windows-1250");
    if (bytes.startsWith("\xEF\xBB\xBF"))
        nelzeCist(soubor, 1, QStringLiteral("soubor je v kódování UTF-8 (začíná jeho značkou), očekává se %1.").arg(ocekavane));
    kontrolaZnacekANul(bytes, soubor, ocekavane);
    // A UTF-8 file is told as such before its bytes are taken one by one.
    const qsizetype prvniNeAscii =
        std::find_if(bytes.cbegin(), bytes.cend(), [](char bajt) { return static_cast<uchar>(bajt) >= 0x80; }) -
        bytes.cbegin();
    // "ř" in UTF-8 is C5 99, which Windows-1250 would read without complaint as "Ĺ™". Pure ASCII
    // reads alike in both encodings and passes, since prvniNeAscii then equals the size.
    if (prvniNeAscii < bytes.size() && jePlatneUtf8(bytes))
        nelzeCist(soubor, radekBajtu(bytes, prvniNeAscii),
                  QStringLiteral("soubor je v kódování UTF-8, očekává se %1.").arg(ocekavane));
    // The replacement character in UTF-8 ("ďż˝" in Windows-1250) is left by a
    // conversion that lost letters.
    const qsizetype nahrada = bytes.indexOf("\xEF\xBF\xBD");
    // A file that is valid UTF-8 throughout was refused above, so this catches the character's
    // bytes inside otherwise different data.
    if (nahrada >= 0)
        nelzeCist(soubor, radekBajtu(bytes, nahrada), NahradniZnak);
    // Earlier bytes are ASCII, and the undefined ones all lie at 0x80 or above.
    for (qsizetype i = prvniNeAscii; i < bytes.size(); ++i) {
        const auto bajt = static_cast<uchar>(bytes.at(i));
        if (nedefinovany1250(bajt))
            nelzeCist(soubor, radekBajtu(bytes, i),
                      QStringLiteral("bajt 0x%1 nemá v kódování %2 žádný znak.")
                          .arg(QString::number(bajt, 16).toUpper(), ocekavane));
    }
    return zWindows1250(bytes);
}

QString TextXmlSouboru(const QByteArray &data, const QString &soubor)
{
    static const QRegularExpression deklarace(
        QStringLiteral("^\\s*<\\?xml[^>]*\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    QByteArrayView zacatek(data);
    // The mark would stand before "<?xml" and keep the pattern from matching. Only this view skips
    // it: the readers get the whole data, so a file declared as Windows-1250 but starting with the
    // mark is refused.
    if (zacatek.startsWith("\xEF\xBB\xBF"))
        zacatek = zacatek.sliced(3);
    // Latin-1 gives each byte one character, so the declaration can be read before the encoding is
    // known. The minimum keeps first() within a file shorter than 200 bytes.
    const QRegularExpressionMatch kodovani = deklarace.match(QString::fromLatin1(zacatek.first(std::min<qsizetype>(200, zacatek.size()))));
    const QString nazev = kodovani.hasMatch() ? kodovani.captured(1).toLower() : QStringLiteral("utf-8");
    if (nazev == QLatin1String("windows-1250") || nazev == QLatin1String("cp1250"))
        return zWindows1250Presne(data, soubor);
    if (nazev == QLatin1String("utf-8") || nazev == QLatin1String("utf8"))
        return utf8Presne(data, soubor);
    const QString duvod = QStringLiteral("je v nepodporovaném kódování %1 (lze číst Windows-1250 a UTF-8).")
                              .arg(kodovani.captured(1));
    throw VelorError(soubor.isEmpty() ? QStringLiteral("Soubor ") + duvod
                                      : QStringLiteral("Soubor %1 %2").arg(soubor, duvod));
}
