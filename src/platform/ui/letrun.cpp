/*
 * Each guard raises and lowers one plain, unlocked counter, so guards belong on the interface
 * thread only.
 */
#include "platform/ui/letrun.h"

#include <QCoreApplication>

namespace platform::ui {

namespace {
int busyDepth = 0;
}

void letRun()
{
    QCoreApplication::processEvents();
}

BusyGuard::BusyGuard()
{
    ++busyDepth;
}

BusyGuard::~BusyGuard()
{
    --busyDepth;
}

bool isBusy()
{
    return busyDepth > 0;
}

} // namespace platform::ui
