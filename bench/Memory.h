// The benchmarks' view of their own memory.
#pragma once

#include <QFile>
#include <QList>

#include <unistd.h>

// The resident memory of this process, in KiB (0 where /proc does not say).
inline long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}
