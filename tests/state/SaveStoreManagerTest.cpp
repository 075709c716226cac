/*
 * Checks that SaveStoreManager keeps one typed value per key, each as its own entry in the save
 * folder. Values go in and out through the static Save and Load, while Stored() and SavedNames()
 * show what reached the folder. A missing or damaged entry reads as the type's default.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "state/RecordBytes.h"
#include "state/SaveStoreManager.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

class SaveStoreManagerTest : public testing::EngineFixture {};

TEST_F(SaveStoreManagerTest, ABooleanNeverSavedReadsFalseAndASavedOneReadsBack) {
  const std::string key = "Quindle.SoundButton.IsSoundOff";
  EXPECT_FALSE(SaveStoreManager::Load<bool>(key));
  EXPECT_TRUE(SavedNames().empty()) << "loading creates nothing";

  SaveStoreManager::Save<bool>(true, key);
  EXPECT_TRUE(SaveStoreManager::Load<bool>(key));
  const auto bytes = Stored(key);
  // The entry is text: a type word, a space, the value and a newline.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "bool true\n");

  SaveStoreManager::Save<bool>(false, key);
  EXPECT_FALSE(SaveStoreManager::Load<bool>(key));
}

TEST_F(SaveStoreManagerTest, ADamagedSettingReadsAsItsDefaultAndIsKeptBesideIt) {
  const std::string key = "Quindle.StartButton.IsAlreadyStarted";
  // The first has the right type word but no boolean value, the second another type word. Both
  // must read as false.
  for (const char* stored : {"bool maybe\n", "int 7\n"}) {
    SCOPED_TRACE(stored);
    const std::string text(stored);
    saveFolder->WriteBytes(key, std::as_bytes(std::span(text.data(), text.size())));
    EXPECT_FALSE(SaveStoreManager::Load<bool>(key));
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("damaged setting read as its default"), std::string::npos);
    SaveStoreManager::Save<bool>(true, key);
    EXPECT_TRUE(SaveStoreManager::Load<bool>(key)) << "the next save replaces it";
  }
  std::size_t kept = 0;
  for (const std::string& name : SavedNames()) {
    // Searching from position 0 alone makes rfind a prefix test, so the entry under the plain key
    // is not counted.
    if (name.rfind(key + ".damaged-", 0) == 0) {
      ++kept;
    }
  }
  EXPECT_EQ(kept, 2u) << "each damaged value is kept, none overwritten";
}

TEST_F(SaveStoreManagerTest, OtherValueTypesDefaultWhenMissingAndReadBack) {
  EXPECT_EQ(SaveStoreManager::Load<std::string>("name"), "");
  EXPECT_EQ(SaveStoreManager::Load<std::int32_t>("count"), 0);
  // The space and newline inside the value must survive the stored form.
  SaveStoreManager::Save<std::string>("a b\n", "name");
  SaveStoreManager::Save<std::int32_t>(-42, "count");
  EXPECT_EQ(SaveStoreManager::Load<std::string>("name"), "a b\n");
  EXPECT_EQ(SaveStoreManager::Load<std::int32_t>("count"), -42);
}

}  // namespace
}  // namespace quindle
