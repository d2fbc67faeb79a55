/*
 * Feeds small tab-separated files to the CMake script that compiles the texts, and checks its
 * error messages and the rows it writes. Compile leaves `errors` and maybe `rows` in the fixture's
 * folder, and Read fetches them afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/Folders.h"

namespace {

using testing::HasSubstr;

// Runs the build's text compiler on one language of three texts.
class CompileTextsTest : public testing::Test {
 protected:
  bool Compile(const std::string& content) {
    // The stream is a temporary, so the file is closed and complete before CMake starts.
    std::ofstream(folder_.Path() / "xx.tsv") << content;
    const std::string command = "cd '" + folder_.Path().string() +
                                "' && cmake -DFILES=xx.tsv -DLAST_ID_OF_FIRST_GRID=2 -DLAST_ID=3 -DOUTPUT=rows -P '" +
                                (SourceFolder() / "texts/CompileTexts.cmake").string() + "' 2>errors";
    // Each run overwrites `errors`, so Read shows the last run's messages only.
    return std::system(command.c_str()) == 0;
  }

  std::string Read(const char* name) const {
    // A file that was not written reads as an empty string.
    std::ifstream file(folder_.Path() / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(CompileTextsTest, NamesTheFileAndLineOfAFault) {
  const struct {
    const char* content;
    const char* error;
  } cases[] = {
      {"1\ta\n3\tc\n", "xx.tsv:2: id 2 is missing"},
      {"1\ta\n2\tb\n", "xx.tsv:3: id 3 is missing"},
      {"", "xx.tsv:1: id 1 is missing"},
      {"1\ta\n2\t\n3\tc\n", "xx.tsv:2: id 2 has an empty text"},
      {"1\ta\n2\t \n3\tc\n", "xx.tsv:2: id 2 has an empty text"},
      {"1\ta\n2\tb\n2\tb\n3\tc\n", "xx.tsv:3: id 2 is doubled"},
      {"1\ta\n2\tb\n3\tc\n4\td\n", "xx.tsv:4: id 4 is beyond"},
      {"1\ta\n\n2\tb\n3\tc\n", "xx.tsv:2: expected"},
      {"1\ta\n2 b\n3\tc\n", "xx.tsv:2: expected"},
      {"1\ta\n2\tb\tb\n3\tc\n", "xx.tsv:2: expected"},
      {"1\ta\n2\tb\rb\n3\tc\n", "xx.tsv:2: expected"},
      {"\xEF\xBB\xBF"
       "1\ta\n2\tb\n3\tc\n",
       "xx.tsv:1: expected"},
  };
  for (const auto& [content, error] : cases) {
    EXPECT_FALSE(Compile(content)) << content;
    EXPECT_THAT(Read("errors"), HasSubstr(error));
  }
}

TEST_F(CompileTextsTest, KeepsPunctuationThatCMakeOrCppWouldReadAsSyntax) {
  // A semicolon separates CMake's list items, an open bracket can upset their splitting, and NO is
  // one of its false values. The last line also lacks a newline.
  ASSERT_TRUE(Compile("1\tΝαι; [\n2\t\"${id}\"\\\n3\tNO")) << Read("errors");
  // The output holds octal escapes: 073 is the semicolon, 133 the bracket, 042 the quote and 134
  // the backslash.
  EXPECT_THAT(Read("rows"), HasSubstr(R"({"1"sv, "Ναι\073 \133"sv})"));
  EXPECT_THAT(Read("rows"), HasSubstr(R"({"2"sv, "\042${id}\042\134"sv})"));
  EXPECT_THAT(Read("rows"), HasSubstr(R"({"3"sv, "NO"sv})"));
}

}  // namespace
