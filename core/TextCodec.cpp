#include "core/TextCodec.h"

#include "core/VelorError.h"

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
