#include "frame/shell/Klicenka.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {
const QString Sluzba = QStringLiteral("Velor");

// Runs a keychain job to its end; jobs report through a signal.
template <typename Job> bool run(Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}
} // namespace

namespace Klicenka {

bool dostupna()
{
    // A read of a key that need not exist tells whether a keychain answers at all.
    QKeychain::ReadPasswordJob job(Sluzba);
    job.setKey(QStringLiteral("velor-probe"));
    run(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

std::optional<QString> nacti(const QString &klic)
{
    if (!dostupna())
        return std::nullopt;
    QKeychain::ReadPasswordJob job(Sluzba);
    job.setKey(klic);
    if (!run(job))
        return std::nullopt;
    return job.textData();
}

bool uloz(const QString &klic, const QString &heslo)
{
    if (!dostupna())
        return false;
    QKeychain::WritePasswordJob job(Sluzba);
    job.setKey(klic);
    job.setTextData(heslo);
    return run(job);
}

void smaz(const QString &klic)
{
    if (!dostupna())
        return;
    QKeychain::DeletePasswordJob job(Sluzba);
    job.setKey(klic);
    run(job);
}

} // namespace Klicenka
