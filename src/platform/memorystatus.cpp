/*
 * Reads total memory and the share in use from the text of /proc/meminfo, by looking up two named
 * fields line by line.
 */
#include "platform/memorystatus.h"

#include <QFile>
#include <QList>
#include <algorithm>

namespace platform {

namespace {

std::optional<qint64> fieldKb(const QList<QByteArray>& lines, const QByteArray& name)
{
    for (const QByteArray& line : lines) {
        if (!line.startsWith(name + ':'))
            continue;
        bool ok = false;
        // Turns "MemTotal:   16000 kB" into 16000: the padding is trimmed and the unit split off.
        const qint64 value = line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<MemoryStatus> parseMeminfo(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    const auto total = fieldKb(lines, "MemTotal");
    if (!total || *total <= 0)
        return std::nullopt;
    // Without MemAvailable the load comes out as 0. With total 16000 and available 4000 it is
    // 12000 * 100 / 16000 = 75.
    const qint64 available = fieldKb(lines, "MemAvailable").value_or(*total);
    MemoryStatus status;
    status.totalKb = *total;
    status.loadPercent = static_cast<int>(std::clamp<qint64>((*total - available) * 100 / *total, 0, 100));
    return status;
}

std::optional<MemoryStatus> memoryStatus()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseMeminfo(file.readAll());
}

} // namespace platform
