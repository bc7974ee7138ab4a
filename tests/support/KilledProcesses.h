#pragma once

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

// Kills helper processes while they work, in rounds of `procesy`: spust(n,
// seed) starts the n-th. When the engine lets them run together (soucasne)
// a round's processes all start and are then killed one after another;
// otherwise each is killed before the next starts. Each dies after a random
// pause of pauza plus up to rozpeti milliseconds, once it has reported that
// it works. A failed check ends the function with the test failed.
inline void zabijBehemPrace(int kola, int procesy, bool soucasne, QRandomGenerator &nahoda, int pauza, int rozpeti,
                            const std::function<std::unique_ptr<QProcess>(int, quint32)> &spust)
{
    const auto zabij = [&](QProcess &process) {
        QThread::msleep(static_cast<unsigned long>(pauza + static_cast<int>(nahoda.bounded(rozpeti))));
        process.kill();
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    };
    int proces = 0;
    for (int kolo = 0; kolo < kola; ++kolo) {
        std::vector<std::unique_ptr<QProcess>> bezi;
        for (int i = 0; i < procesy; ++i) {
            bezi.push_back(spust(++proces, nahoda.generate()));
            // Killed while working, not while starting up.
            QVERIFY(bezi.back()->waitForReadyRead(60000));
            if (!soucasne) {
                zabij(*bezi.back());
                if (QTest::currentTestFailed())
                    return;
            }
        }
        for (auto &process : bezi) {
            if (process->state() == QProcess::NotRunning)
                continue;
            zabij(*process);
            if (QTest::currentTestFailed())
                return;
        }
    }
}
