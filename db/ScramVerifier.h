#pragma once

#include <QByteArray>
#include <QString>

// The SCRAM-SHA-256 verifier PostgreSQL stores for a password
// ("SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>"). Sending it in
// place of the password keeps the clear password out of every statement.
namespace ScramVerifier
{

inline constexpr int Iterations = 4096;

// With a fresh random salt.
QString forPassword(const QString &password);
// With a given salt (tests compare with known values).
QString forPassword(const QString &password, const QByteArray &salt, int iterations = Iterations);

} // namespace ScramVerifier
