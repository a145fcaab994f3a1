/*
 * Checks that the program folder's path ends with a slash.
 */
#include <gtest/gtest.h>
#include "platform/programfolder.h"
TEST(Smoke, Folder) { EXPECT_TRUE(platform::programFolder().endsWith('/')); }
