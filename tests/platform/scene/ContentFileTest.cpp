#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ContentFile.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Scenes, pictures and sounds are read through one reader: only a regular file inside its
// folder once links are resolved, up to its kind's limit; and a refusal never shows what the
// file holds.
TEST(ContentFile, ReadsOnlyARegularFileInsideItsFolderUpToTheLimit) {
  testing::TempFolder temp;
  const fs::path folder = temp.path() / "pictures";
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "room.svg") << "<svg/>";
  std::ofstream(temp.path() / "secret") << "the password is hunter2";
  fs::create_symlink("sub/../room.svg", folder / "alias.svg");
  fs::create_symlink(temp.path() / "secret", folder / "leak.svg");
  fs::create_symlink("../../secret", folder / "sub" / "up.svg");
  fs::create_symlink("/dev/zero", folder / "zeros.svg");
  ASSERT_EQ(::mkfifo((folder / "pipe.svg").c_str(), 0600), 0);  // an open would wait forever
  std::ofstream{folder / "huge.svg"};
  fs::resize_file(folder / "huge.svg", std::uintmax_t{8} << 30);  // sparse: takes no room

  // A folder that is a link: inside, or leading out of the content.
  fs::create_directories(temp.path() / "elsewhere");
  std::ofstream(temp.path() / "elsewhere" / "far.svg") << "<svg/>";
  std::ofstream(folder / "sub" / "near.svg") << "<svg/>";
  fs::create_directory_symlink("sub", folder / "inner");
  fs::create_directory_symlink(temp.path() / "elsewhere", folder / "linked");

  // The same answers whether each file's folder is resolved with it or once for many files:
  // the second time through, the cached folders answer.
  ResolvedFolders folders;
  const std::vector<std::pair<const char*, ContentFileRule>> rules = {
      {"each file resolved whole", {folder, 1024, "picture"}},
      {"folders resolved once", {folder, 1024, "picture", &folders}},
      {"folders resolved once, again", {folder, 1024, "picture", &folders}},
  };
  for (const auto& [how, rule] : rules) {
    SCOPED_TRACE(how);
    for (const char* name : {"room.svg", "alias.svg", "inner/near.svg", "sub/near.svg"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(ReadContentFile(folder / name, rule), "<svg/>") << "a link inside is fine";
      EXPECT_EQ(ContentFileProblem(folder / name, rule), std::nullopt);
    }

    const std::vector<std::pair<const char*, const char*>> refused = {
        {"leak.svg", "lies outside"},
        {"sub/up.svg", "lies outside"},
        {"linked/far.svg", "lies outside"},
        {"zeros.svg", "a device"},
        {"pipe.svg", "a FIFO"},
        {"sub", "a folder"},
        {"huge.svg", "more than the 1024 a picture may take"},
        {"gone.svg", "No such file"},
    };
    for (const auto& [name, why] : refused) {
      SCOPED_TRACE(name);
      const auto problem = ContentFileProblem(folder / name, rule);
      ASSERT_TRUE(problem);
      EXPECT_THAT(*problem, HasSubstr(why));
      try {
        ReadContentFile(folder / name, rule);
        ADD_FAILURE() << "read";
      } catch (const ContentFileError& e) {
        EXPECT_THAT(e.what(), AllOf(HasSubstr(why), Not(HasSubstr("hunter2"))));
      }
    }
  }
  // Without a folder to stay in (a scene file named on the command line), only the kind and
  // the size are checked.
  EXPECT_EQ(ReadContentFile(folder / "leak.svg", {std::nullopt, 1024, "scene file"}),
            "the password is hunter2");
}

}  // namespace
}  // namespace quindle
