/*
 * Runs velmor with -v and expects status 0, one version line, an empty line and no error output.
 */
#include <gtest/gtest.h>

#include "run_process.h"

TEST(CommandLine, VersionLineThenEmptyLine) {
    ProcessResult r = run_process({VELMOR_EXE, "-v"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "  VELMOR: SyncCharts editor version 3.6.1\n\n");
    EXPECT_EQ(r.err, "");
}
