// File-name and directory functions.
#include <gtest/gtest.h>
#include <unistd.h>

#include "Stringpp.h"

namespace {

// The table fixes the exact outputs, including the edge cases: a name that starts with '.'
// (".hidden", ".") becomes empty, a trailing '.' is dropped ("abc." gives "abc"), and a name with
// no '.' is returned unchanged.
TEST(StringFunctions, SupressFilenameExtensionTable) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"dir.d/model", "dir.d/model"},
        {"model.vlm", "model"},
        {"../m", "../m"},
        {"abc.", "abc"},
        {"a..", "a."},
        {"a..b", "a..b"},
        {"dir/m.x.y", "dir/m.x"},
        {".hidden", ""},
        {"a.\\b", "a.\\b"},
        {"C:\\dir.x\\file", "C:\\dir"},
        {"plain", "plain"},
        {"", ""},
        {"./m.vlm", "./m"},
        {".", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(supress_filename_extension(c.name), c.expected) << c.name;
}

// my_current_directory must give the same text as getcwd; a 4096-byte buffer is enough for the
// test's working directory.
TEST(StringFunctions, CurrentDirectory) {
    char buf[4096];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    EXPECT_EQ(my_current_directory(), String(buf));
}

// One parameter set: the path, the base it is made relative to, and the expected result.
struct RelativeCase {
    const char* path;
    const char* base;
    const char* expected;
};

// Lets gtest print a readable "path | base" in the test name and in failure messages instead of
// raw bytes.
void PrintTo(const RelativeCase& c, std::ostream* os) { *os << c.path << " | " << c.base; }

class RelativeDirectoryPath : public testing::TestWithParam<RelativeCase> {};

// Besides checking the result, the test checks the trace on standard error: it must start with
// "demarrage path|base" and contain "--> result".
TEST_P(RelativeDirectoryPath, GivesThePathFromTheBase) {
    const RelativeCase& c = GetParam();
    testing::internal::CaptureStderr();
    String result = relative_directory_path(c.path, c.base);
    String trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, c.expected);
    // rfind with a start of 0 can only match at position 0, so this is a prefix test.
    EXPECT_EQ(trace.rfind("demarrage " + String(c.path) + "|" + c.base + "\n", 0), 0u) << trace;
    EXPECT_NE(trace.find("--> " + result + "\n"), String::npos) << trace;
}

// The cases cover: a shared prefix ("../b"), no shared component (climb the whole base), a path
// inside the base ("c"), and different drives (path returned as given). They also cover equal
// paths (""), trailing '/' differences and relative inputs.
INSTANTIATE_TEST_SUITE_P(
    StringFunctions, RelativeDirectoryPath,
    testing::Values(RelativeCase{"/a/b", "/a/c", "../b"}, RelativeCase{"/x/y", "/a/b", "../../x/y"},
                    RelativeCase{"/a/b/c", "/a/b", "c"}, RelativeCase{"/a/b", "/a/b/c/d", "../.."},
                    RelativeCase{"C:/x", "D:/y", "C:/x"}, RelativeCase{"/a/b", "/a/b", ""},
                    RelativeCase{"a/b", "a/c", "../b"}, RelativeCase{"x", "y", "x"},
                    // Same components, different texts: the walk must end.
                    RelativeCase{"/a/b/", "/a/b", ""}, RelativeCase{"/a/b", "/a/b/", ""},
                    RelativeCase{"C:/", "C:", ""},
                    // A doubled '/' is a differing component; the result still
                    // names the same directory.
                    RelativeCase{"/a//b", "/a/b", "..//b"}));

// Equal paths print only the start and result lines. An "intermediaire" line appears with the
// first differing components, "b|c" here.
TEST(StringFunctions, RelativePathTraceLines) {
    testing::internal::CaptureStderr();
    relative_directory_path("/a/b", "/a/b");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "demarrage /a/b|/a/b\n--> \n");
    testing::internal::CaptureStderr();
    relative_directory_path("/a/b", "/a/c");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "demarrage /a/b|/a/c\nintermediaire: b|c\n--> ../b\n");
}

// An empty base stands for the current directory. The trace is captured only to keep it off the
// console, and it is then discarded.
TEST(StringFunctions, RelativePathAgainstTheCurrentDirectory) {
    String cwd = my_current_directory();
    testing::internal::CaptureStderr();
    EXPECT_EQ(relative_directory_path(cwd + "/sub/f.vlm", ""), "sub/f.vlm");
    EXPECT_EQ(relative_directory_path(cwd, ""), "");
    testing::internal::GetCapturedStderr();
}

}  // namespace
