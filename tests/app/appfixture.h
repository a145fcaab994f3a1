// Every window test runs in its own program folder with freshly created
// windows, as the program has them after start-up.
#pragma once

#include <gtest/gtest.h>

#include "app/windows.h"
#include "platform/ui/filedialog.h"
#include "testenv.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { createWindows(); }
    void TearDown() override
    {
        destroyWindows();
        platform::ui::clearPrimedFileDialogs();
    }

    testenv::TempProgramFolder folder;
};
