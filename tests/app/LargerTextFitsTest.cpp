/*
 * Measures the stage's hint texts against the labels of the real hint dialog at the enlarged font
 * size. The game is started headless on a new save folder, the larger text is applied to its
 * world, and each text is then laid out by a TextCache on an off-screen renderer, so no window is
 * needed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/sdl/RenderSettings.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/TextCache.h"
#include "stage/HintList.h"
#include "support/TempFolder.h"
#include "title/LargerText.h"

namespace quindle {
namespace {

// The size a text is set at in a label: its lines' block, in canvas pixels.
SDL_Point SetSize(TextCache& texts, std::string_view text, int fontSize, int width) {
  // Stays 0 by 0 when the cache returns no texture.
  SDL_Point size{0, 0};
  Raster raster = texts.Get(text, fontSize, width, TextAlignment::Center);
  if (raster.texture != nullptr) {
    SDL_QueryTexture(raster.texture, nullptr, nullptr, &size.x, &size.y);
  }
  return size;
}

// With the larger-text option on, every hint and answer of the stage, in both languages, stays
// inside its label's rectangle in the shipped hint dialog (and the labels inside its panel).
TEST(LargerTextTest, EveryHintAndAnswerFitsItsLabelInBothLanguages) {
  testing::TempFolder save;
  const Options options = Options::Parse(
      {"--save-dir", save.path().string(), "--content", QUINDLE_SOURCE_DIR "/content"});
  GameSetup setup(options, Presentation::Headless);
  setup.Start();
  HeadlessDriver driver(setup.GetEngine(), setup.MakeDriverHooks());
  driver.Start();
  World& world = setup.GetEngine().GetWorld();
  // Has to follow the start, when the scene's labels exist, and precede the measuring, which reads
  // their font sizes.
  LargerText::ApplyEverywhere(world, true);

  // Declared in order of dependence: the cache is destroyed first, then the renderer, then the
  // surface it draws on.
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(canvas.get()));
  TextCache texts(renderer.get(), kDefaultFontFile, 1000);

  struct Label {
    const char* path;
    bool answer;
  };
  for (const Label& l : {Label{"HintUI/HintText", false}, Label{"HintUI/AnswerText", true}}) {
    const std::vector<Node*> found = world.FindBySuffix(l.path);
    ASSERT_EQ(found.size(), 1u) << l.path;
    const Node& node = *found.front();
    const TextLabel& label = *node.Get<TextLabel>();
    const Vec2 rect = node.GetTransform().Size();
    const Vec2 panel = node.Parent()->GetTransform().Size();
    const Vec3 at = node.GetTransform().LocalPosition();
    // Offsets run from the panel's centre: a label 100 high placed 120 away reaches 120 + 50 =
    // 170, so its panel must be at least 340 high.
    EXPECT_LE(std::abs(at.y) + rect.y / 2, panel.y / 2) << l.path << " lies inside its panel";
    for (const HintRow& row : HintList::Rows()) {
      for (std::string_view text :
           l.answer ? std::vector{row.jAnswer, row.eAnswer} : std::vector{row.jHint, row.eHint}) {
        // Lines are wrapped at the label's own width, so a long text grows in height.
        const SDL_Point size =
            SetSize(texts, text, static_cast<int>(label.FontSize()), static_cast<int>(rect.x));
        EXPECT_LE(size.x, rect.x) << text;
        EXPECT_LE(size.y, rect.y) << l.path << " at " << label.FontSize() << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace quindle
