// The machine's memory figures shown in about boxes and status bars.
#pragma once

#include <QByteArray>
#include <optional>

namespace platform {

struct MemoryStatus {
    qint64 totalKb = 0;  // physical memory
    int loadPercent = 0; // share of it in use
};

// From the text of /proc/meminfo; nothing when MemTotal is missing or zero.
std::optional<MemoryStatus> parseMeminfo(const QByteArray& text);
std::optional<MemoryStatus> memoryStatus();

} // namespace platform
