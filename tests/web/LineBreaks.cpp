// Prints how every shipped text breaks into lines, set in the game's font at a few wrap widths:
// what the desktop build and the web build must give alike (line-breaks.test.mjs runs both and
// compares). The shipped texts are the hints and their answers, and every string of a scene file
// with a space or a non-ASCII character in it, which leaves out names, paths and numbers.
//
//   quindle_line_breaks CONTENT_DIR FONT_FILE [ICU_DATA_DIR]
//
// ICU_DATA_DIR names where ICU's data lies for a build that does not have it built in.
#include <SDL_ttf.h>
#include <unicode/putil.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "platform/TextWrap.h"
#include "stage/HintList.h"

namespace {

bool LooksLikeText(const std::string& value) {
  return std::any_of(value.begin(), value.end(),
                     [](char c) { return c == ' ' || static_cast<unsigned char>(c) >= 0x80; });
}

void CollectTexts(const YAML::Node& node, std::set<std::string>& texts) {
  if (node.IsScalar()) {
    if (LooksLikeText(node.Scalar())) {
      texts.insert(node.Scalar());
    }
    return;
  }
  for (const auto& child : node) {
    if (node.IsMap()) {
      CollectTexts(child.second, texts);
    } else {
      CollectTexts(child, texts);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: quindle_line_breaks CONTENT_DIR FONT_FILE [ICU_DATA_DIR]\n";
    return 2;
  }
  if (argc == 4) {
    u_setDataDirectory(argv[3]);
  }
  std::vector<std::filesystem::path> scenes;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(argv[1]) / "scenes")) {
    if (entry.path().extension() == ".yaml") {
      scenes.push_back(entry.path());
    }
  }
  std::sort(scenes.begin(), scenes.end());
  std::set<std::string> texts;
  for (const auto& scene : scenes) {
    for (const YAML::Node& document : YAML::LoadAllFromFile(scene.string())) {
      CollectTexts(document, texts);
    }
  }
  for (const quindle::HintRow& row : quindle::HintList::Rows()) {
    for (std::string_view text : {row.jHint, row.eHint, row.jAnswer, row.eAnswer}) {
      if (!text.empty()) {
        texts.emplace(text);
      }
    }
  }
  if (TTF_Init() != 0) {
    std::cerr << "quindle_line_breaks: " << TTF_GetError() << '\n';
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(argv[2], 32);
  if (font == nullptr) {
    std::cerr << "quindle_line_breaks: " << TTF_GetError() << '\n';
    return 1;
  }
  const quindle::TextWidthFn widthOf = [font](std::string_view piece) {
    const std::string text(piece);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return static_cast<float>(width);
  };
  std::cout << texts.size() << " texts\n";
  for (const std::string& text : texts) {
    for (const int width : {160, 240, 360, 520, 640}) {
      std::cout << width << ':';
      for (std::string_view line : quindle::WrapText(text, static_cast<float>(width), widthOf,
                                                     quindle::WritingLanguage(text))) {
        std::cout << " [" << line << ']';
      }
      std::cout << '\n';
    }
  }
  TTF_CloseFont(font);
  TTF_Quit();
  return 0;
}
