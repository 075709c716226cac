/*
 * Tells the player why the game did not start when its save folder is taken. One function words
 * the message, the other draws it in a small engine of its own that has just two nodes, so no
 * scene or save folder is needed.
 */
#include "app/FolderInUseNotice.h"

#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"

namespace quindle {

namespace {

constexpr Color kBackground{0.12f, 0.12f, 0.16f, 1};
constexpr Color kTextColor{0.96f, 0.94f, 0.88f, 1};

}  // namespace

std::string FolderInUseText(const SaveFolderInUseError& error, const std::string& language) {
  if (language == "ja") {
    return "セーブフォルダー " + error.folder().string() +
           " は別のゲームが使用中です。そのゲームを閉じるか、別の --save-dir "
           "を指定してください。";
  }
  // The log line, written as a sentence.
  std::string text = error.what();
  // Raises only an ASCII lower-case letter, by its distance from 'a': 'c' - 'a' + 'A' gives 'C'.
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  }
  return text + ".";
}

int ShowNoticeInWindow(const std::string& text, const WindowOptions& options) {
  Engine engine(LoadTiming::WhenReady);
  Node& screen = engine.GetWorld().CreateRootNode("Notice");
  screen.GetTransform().SetSize({720, 1280});
  screen.Add<ImageView>().SetColor(kBackground);
  Node& line = screen.AddChild("NoticeText");
  line.GetTransform().SetSize({620, 600});
  TextLabel& label = line.Add<TextLabel>();
  label.SetText(text);
  label.SetFontSize(34);
  label.SetColor(kTextColor);
  // The window's own result is dropped, because a notice closed normally still means a failed
  // start.
  RunWindow(engine, options);
  return 1;
}

}  // namespace quindle
