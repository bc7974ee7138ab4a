/*
 * Derives a SCRAM-SHA-256 verifier from a clear password. The password is first normalised, then
 * stretched with the salt by PBKDF2, and two keys are derived from the result and written in
 * base64 beside the salt and iteration count. The one-argument forPassword() only draws a salt and
 * hands over to the other.
 */
#include "db/ScramVerifier.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace
{
QByteArray hmac(const QByteArray &key, const QByteArray &message)
{
    // Qt takes the message before the key, the reverse of this helper's order.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// PBKDF2-HMAC-SHA-256 giving one block of 32 bytes, the key length SCRAM uses.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    // The suffix is block number 1 as four big-endian bytes. The explicit length is needed because
    // the literal starts with a zero byte, which would otherwise end it.
    QByteArray u = hmac(password, salt + QByteArray("\x00\x00\x00\x01", 4));
    QByteArray result = u;
    // Counts from 1 because the first round is done above: 4096 iterations run this loop 4095
    // times.
    for (int i = 1; i < iterations; ++i) {
        u = hmac(password, u);
        for (qsizetype b = 0; b < result.size(); ++b)
            result[b] = static_cast<char>(result[b] ^ u[b]);
    }
    return result;
}

bool prohibited(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    // The last test catches the final two code points of each plane, such as U+FFFE and U+1FFFF.
    return category == QChar::Other_Control || category == QChar::Other_PrivateUse ||
           category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

bool mappedToNothing(char32_t c)
{
    return c == 0x00AD || c == 0x034F || c == 0x1806 || (c >= 0x180B && c <= 0x180D) ||
           (c >= 0x200B && c <= 0x200D) || c == 0x2060 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// SASLprep as the server and libpq apply it: spaces mapped, ignorable
// characters dropped, NFKC; a password it cannot prepare is used as it is.
QByteArray prepared(const QString &password)
{
    QString mapped;
    for (char32_t c : password.toUcs4()) {
        if (mappedToNothing(c))
            continue;
        if (c != 0x20 && QChar::category(c) == QChar::Separator_Space)
            c = 0x20;
        mapped.append(QString::fromUcs4(&c, 1));
    }
    const QString normalised = mapped.normalized(QString::NormalizationForm_KC);
    // Checked after normalisation; one prohibited character discards the mapping too, and the
    // original text is encoded.
    for (char32_t c : normalised.toUcs4())
        if (prohibited(c))
            return password.toUtf8();
    return normalised.toUtf8();
}
} // namespace

namespace ScramVerifier
{

QString forPassword(const QString &password)
{
    // Four 32-bit words make a 16-byte salt.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return forPassword(password, QByteArray(reinterpret_cast<const char *>(words), sizeof words), Iterations);
}

QString forPassword(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray salted = pbkdf2(prepared(password), salt, iterations);
    // StoredKey is the hash of the client key, so the verifier does not contain the client key
    // itself.
    const QByteArray storedKey =
        QCryptographicHash::hash(hmac(salted, "Client Key"), QCryptographicHash::Sha256);
    const QByteArray serverKey = hmac(salted, "Server Key");
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(storedKey.toBase64()),
             QString::fromLatin1(serverKey.toBase64()));
}

} // namespace ScramVerifier
