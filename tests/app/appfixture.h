// Every window test runs in its own program folder with freshly created
// windows, as the program has them after start-up.
#pragma once

#include <gtest/gtest.h>

#include "testwindows.h"
#include "app/windows.h"
#include "platform/ui/filedialog.h"
#include "testenv.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { createWindows(windows()); }
    void TearDown() override
    {
        destroyWindows(windows());
        platform::ui::clearPrimedFileDialogs();
    }

    testenv::TempProgramFolder folder;
};
