#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PictureLibrary.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/SourceMark.h"
#include "platform/scene/YamlScene.h"

namespace quindle::testing {

// A scene text with one place marked by '@', which is taken out: where a problem is expected.
struct MarkedText {
  std::string text;
  SourceMark mark;
};
MarkedText TakeMark(std::string_view text);

// The names of `nodes`, in order.
std::vector<std::string> Names(const std::vector<Node*>& nodes);

// A content folder in a fresh temporary folder, holding the pictures room.svg, key.svg and
// items/key.svg and the sound click.wav; scenes are built against it.
class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture();
  ~SceneFixture() override;

  SceneBuild Build(std::string_view text, const std::string& file = "test.yaml");
  // Writes a file below the content folder and returns its path.
  std::filesystem::path Write(const std::string& relative, std::string_view text);

  std::filesystem::path root;
  ContentPaths content;
  PictureLibrary pictures;
};

}  // namespace quindle::testing
