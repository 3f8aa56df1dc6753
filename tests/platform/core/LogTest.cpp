/*
 * Checks that the log keeps each line with its level, so that searching and counting depend on the
 * level asked for, and that Clear empties it.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using platform::Log;
using platform::LogLevel;

TEST(Log, KeepsLinesWithTheirLevel) {
    Log::SetEcho(false);
    Log::Clear();
    Log::Debug("one");
    Log::Warning("two");
    Log::Error("three");
    ASSERT_EQ(Log::Lines().size(), 3u);
    EXPECT_TRUE(Log::Contains("two", LogLevel::Warning));
    EXPECT_FALSE(Log::Contains("two", LogLevel::Error));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    Log::Clear();
    EXPECT_TRUE(Log::Lines().empty());
}
