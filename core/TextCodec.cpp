#include "core/TextCodec.h"

#include "core/VelorError.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char *Windows1250 = "windows-1250";
}

QByteArray doWindows1250(const QString &text)
{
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

QString TextXmlSouboru(const QByteArray &data)
{
    static const QRegularExpression deklarace(
        QStringLiteral("^\\s*<\\?xml[^>]*\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const QString zacatek = QString::fromLatin1(data.left(200));
    const QRegularExpressionMatch kodovani = deklarace.match(zacatek);
    const QString nazev = kodovani.hasMatch() ? kodovani.captured(1).toLower() : QStringLiteral("utf-8");
    if (nazev == QLatin1String("windows-1250") || nazev == QLatin1String("cp1250"))
        return zWindows1250(data);
    if (nazev == QLatin1String("utf-8") || nazev == QLatin1String("utf8")) {
        QByteArray bajty = data;
        if (bajty.startsWith("\xEF\xBB\xBF"))
            bajty.remove(0, 3);
        return QString::fromUtf8(bajty);
    }
    throw VelorError(QStringLiteral("Soubor je v nepodporovaném kódování %1 (lze číst Windows-1250 a UTF-8).")
                         .arg(kodovani.captured(1)));
}
