/*
 * Opens real system libraries, binds functions from them by name and checks the results along with
 * the exact number of log lines. A failed open gives null and a failed bind gives false, each with
 * one line, while success logs nothing. The binds need the dynamic loader to find libm and zlib
 * under the names given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/SharedLibrary.h"

using namespace engine;

TEST(SharedLibraryTest, AMissingLibraryIsNullWithOneLineSayingWhatGoesWithoutIt) {
    LogCapture log;
    EXPECT_EQ(SharedLibrary::Open("libno-such-library.so.7", "nothing plays"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Count("libno-such-library.so.7"), 1);
    EXPECT_EQ(log.Count("nothing plays"), 1);
}

TEST(SharedLibraryTest, BindsFunctionsItHasAndLogsTheOnesItLacks) {
    LogCapture log;
    std::unique_ptr<SharedLibrary> libm = SharedLibrary::Open("libm.so.6", "no maths");
    ASSERT_TRUE(libm);
    EXPECT_TRUE(log.Lines().empty());

    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(libm->Bind("cos", cosine));
    EXPECT_DOUBLE_EQ(cosine(0.5), std::cos(0.5));
    EXPECT_TRUE(log.Lines().empty());

    // Starts out non-null so that the check below proves that a failed Bind clears the pointer and
    // does not merely leave it alone.
    void (*missing)() = [] {};
    EXPECT_FALSE(libm->Bind("no_such_function_here", missing));
    EXPECT_EQ(missing, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("no_such_function_here"), 1);
    EXPECT_EQ(log.Count("libm.so.6"), 1);
}

// Static destructors may call into a library after its loader's handle is gone.
TEST(SharedLibraryTest, FunctionsStayUsableAfterTheHandleCloses) {
    const char* (*version)() = nullptr;
    {
        std::unique_ptr<SharedLibrary> zlib = SharedLibrary::Open("libz.so.1", "no zlib");
        ASSERT_TRUE(zlib && zlib->Bind("zlibVersion", version));
    }
    ASSERT_NE(version(), nullptr);
    EXPECT_EQ(version()[0], '1');
}
