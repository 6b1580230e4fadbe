/*
 * Turns the keychain library's asynchronous jobs into blocking calls: each read or write builds
 * one job on the stack and waits for it in a local event loop.
 */
#include "platform/secrets.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace qav {
namespace {

constexpr auto service = "Qavmatic";

bool run(QKeychain::Job& job, const QString& name)
{
    // The job is a local variable of the caller and must not delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Timers and other events still run while it waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

} // namespace

std::optional<QString> Keyring::read(const QString& name)
{
    QKeychain::ReadPasswordJob job(service);
    if (!run(job, name))
        return std::nullopt;
    return job.textData();
}

void Keyring::write(const QString& name, const QString& secret)
{
    if (secret.isEmpty()) {
        QKeychain::DeletePasswordJob job(service);
        run(job, name);
    } else {
        QKeychain::WritePasswordJob job(service);
        job.setTextData(secret);
        run(job, name);
    }
}

} // namespace qav
