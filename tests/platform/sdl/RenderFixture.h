#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "WriteFile.h"
#include "platform/Color.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/PixelImage.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace quindle::testing {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// An SVG of the given size that fills itself with one colour.
inline std::string SolidSvg(const std::string& hex, int width = 10, int height = 10) {
  std::string w = std::to_string(width);
  std::string h = std::to_string(height);
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h +
         "' viewBox='0 0 " + w + " " + h + "'><rect width='" + w + "' height='" + h + "' fill='" +
         hex + "'/></svg>";
}

// Whether two pixels' colour channels differ by at most `tolerance`.
inline ::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected,
                                       int tolerance = 3) {
  auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "pixel (" << +actual.r << ", " << +actual.g << ", " << +actual.b << ") is not near ("
         << +expected.r << ", " << +expected.g << ", " << +expected.b << ")";
}

inline constexpr Rgba kRedPixel{255, 0, 0, 255};
inline constexpr Rgba kBlackPixel{0, 0, 0, 255};
inline constexpr Rgba kWhitePixel{255, 255, 255, 255};

// A world drawn off-screen, with a content folder of its own for pictures.
class RenderFixture : public EngineFixture {
 protected:
  TempFolder content;

  RenderSettings Settings() const {
    RenderSettings settings;
    settings.contentDir = content.path();
    return settings;
  }

  void WritePicture(const std::string& name, const std::string& bytes) {
    WriteFile(content.path() / "pictures" / name, bytes);
  }

  // A node with a rectangle of `size` centred at `centre` (relative to its parent's centre).
  static Node& Place(Node& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    node.GetTransform().SetSize(size);
    return node;
  }
  static ImageView& Box(Node& parent, const std::string& name, Vec2 centre, Vec2 size,
                        const Color& color) {
    auto& image = Place(parent, name, centre, size).Add<ImageView>();
    image.SetColor(color);
    return image;
  }
  // A root that covers the canvas in one colour.
  Node& Backdrop(const Color& color) {
    Node& root = Root("Backdrop");
    root.GetTransform().SetSize({720, 1280});
    root.Add<ImageView>().SetColor(color);
    return root;
  }

  // The canvas as the window would show it now; the renderer lives across calls.
  PixelImage Draw() {
    if (!renderer_) {
      renderer_ = std::make_unique<OffscreenRenderer>(Settings(), engine.Log());
    }
    renderer_->Draw(world());
    return renderer_->Pixels();
  }

 private:
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace quindle::testing
