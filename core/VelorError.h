#pragma once

#include <QString>
#include <exception>

// The one exception type of the program: the system's error code ("ERR46nn",
// may be empty) and the words of the server, file or rule that failed.
class VelorError : public std::exception
{
public:
    VelorError(QString kod, QString zprava);
    explicit VelorError(QString zprava);

    const QString &kod() const { return m_kod; }
    const QString &zprava() const { return m_zprava; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_kod;
    QString m_zprava;
    QByteArray m_utf8;
};

// The code of the error that a row is held by another user (or has gone):
// a window shows it as the standard message "ZamcenaVeta".
inline const QString ChybaZamceneVety = QStringLiteral("ZamcenaVeta");

// The code of the error that the connection to the database server was lost:
// the session's open transaction is gone with it, and the program offers to
// log in again.
inline const QString ChybaSpojeni = QStringLiteral("SpojeniZtraceno");
inline const QString TextZtracenehoSpojeni = QStringLiteral("Spojení s databázovým serverem bylo ztraceno.");

// The code of the error that an amount came out of the range Money holds:
// a line window shows it as the range of its amount fields.
inline const QString ChybaRozsahuCastky = QStringLiteral("RozsahCastky");
