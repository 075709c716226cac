/*
 * Builds the shipped scenes from the content folder, gathers the Japanese messages from their node
 * trees and fails on any ASCII punctuation in them. The messages are copied into one list, so they
 * can be checked after each scene is gone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/PictureLibrary.h"
#include "platform/scene/YamlScene.h"
#include "title/LocalizeText.h"

namespace quindle {
namespace {

void CollectJapaneseMessages(const Node& node, std::vector<std::string>& messages) {
  for (const LocalizeText* localized : node.GetAll<LocalizeText>()) {
    messages.push_back(localized->japaneseMessage);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    CollectJapaneseMessages(node.ChildAt(i), messages);
  }
}

// Japanese texts set their punctuation full-width: "？" and "！", not "?" and "!".
TEST(JapaneseTextsTest, TheShippedScenesSetJapanesePunctuationFullWidth) {
  const ContentPaths content(std::filesystem::path(QUINDLE_SOURCE_DIR) / "content");
  PictureLibrary pictures;
  std::vector<std::string> messages;
  for (const auto& entry : std::filesystem::directory_iterator(content.Scenes())) {
    // The scenes themselves; the files they include are read through them.
    if (!entry.is_regular_file() || entry.path().extension() != ".yaml") {
      continue;
    }
    SceneBuild scene = BuildSceneFile(entry.path(), content, pictures);
    ASSERT_TRUE(scene.problems.empty()) << entry.path();
    for (const auto& root : scene.roots) {
      CollectJapaneseMessages(*root, messages);
    }
  }
  // Guards against a pass with nothing checked, such as when no scene holds a LocalizeText.
  ASSERT_FALSE(messages.empty());
  for (const std::string& message : messages) {
    for (char c : message) {
      // The text is read byte by byte as UTF-8, where a full-width mark has only bytes of 0x80 and
      // above: "？" is EF BC 9F and passes, while "?" is 3F and fails.
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x80 && std::ispunct(c) != 0)
          << "'" << c << "' in " << message;
    }
  }
}

}  // namespace
}  // namespace quindle
