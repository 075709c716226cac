/*
 * Checks that rasters made away from the drawing thread match a direct decode byte for byte, stay
 * within a byte budget and are dropped once unwanted. Most tests hand the whole list of wanted
 * jobs to Want, block in WaitIdle until no more work can proceed, then collect surfaces with Take.
 * The last test works through SceneRenderer instead and compares whole canvases, one drawn from
 * prepared pictures and one from files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/Canvas.h"
#include "platform/sdl/PicturesAhead.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlError.h"

namespace quindle {
namespace {

using namespace std::chrono_literals;

// Anti-aliased curves and a gradient: a raster made at another size or from other bytes would
// differ somewhere.
const char* const kRings =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30' viewBox='0 0 40 30'>"
    "<defs><linearGradient id='g'><stop offset='0' stop-color='#f80'/>"
    "<stop offset='1' stop-color='#08f' stop-opacity='0.5'/></linearGradient></defs>"
    "<ellipse cx='20' cy='15' rx='19' ry='13' fill='url(#g)'/>"
    "<circle cx='14' cy='12' r='7' fill='none' stroke='#000' stroke-width='1.3'/></svg>";

// Copies row by row and leaves out the padding that pitch may add after the last pixel, so
// surfaces with equal pixels compare equal even if their pitches differ. A row 333 pixels wide at
// 4 bytes each gives 1332 bytes.
std::vector<std::uint8_t> Bytes(const SDL_Surface& surface) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    bytes.insert(bytes.end(), row, row + surface.w * surface.format->BytesPerPixel);
  }
  return bytes;
}

class PicturesAheadTest : public testing::RenderFixture {
 protected:
  PictureHandle Write(const std::string& name, const std::string& bytes) {
    WritePicture(name, bytes);
    return engine.Pictures().Intern(name);
  }
  PicturesAhead::Job JobFor(PictureHandle picture, int width, int height) {
    // The same pair of file and folder that the direct decode below passes to PictureSource::Read.
    return {picture, content.path() / "pictures" / picture->Name(), content.path() / "pictures",
            width, height};
  }
};

TEST_F(PicturesAheadTest, ASurfaceMadeAheadIsTheDirectDecodeAndIsHandedOverOnce) {
  PictureHandle rings = Write("rings.svg", kRings);
  PictureHandle missing = engine.Pictures().Intern("missing.svg");
  // At 4 bytes a pixel the raster takes 333 * 217 * 4 = 289,044 bytes, far below 32 MiB, so the
  // budget plays no part here.
  PicturesAhead ahead(32u << 20);
  ahead.Want({JobFor(rings, 333, 217), JobFor(missing, 10, 10)});
  ASSERT_TRUE(ahead.WaitIdle(10s));

  auto ready = ahead.Take(rings, 333, 217);
  ASSERT_TRUE(ready.has_value());
  SurfacePtr direct =
      PictureSource::Read(content.path() / "pictures" / "rings.svg", content.path() / "pictures")
          .Decode(333, 217);
  // The format comes first, since equal bytes in another channel order would be other colours.
  EXPECT_EQ(ready->pixels->format->format, direct->format->format);
  EXPECT_EQ(Bytes(*ready->pixels), Bytes(*direct));
  // The first Take moved the surface out, so the same request now finds nothing.
  EXPECT_FALSE(ahead.Take(rings, 333, 217).has_value());
  EXPECT_FALSE(ahead.Take(rings, 334, 217).has_value()) << "another size was never asked for";
  // What cannot be read is left to the drawing thread, which reports it.
  EXPECT_FALSE(ahead.Take(missing, 10, 10).has_value());
  // The taken surface no longer counts towards the total, and the unreadable picture never added
  // to it.
  EXPECT_EQ(ahead.ReadyBytes(), 0u);
}

TEST_F(PicturesAheadTest, TheBudgetHoldsAndTheOldestUnwantedAreDroppedFirst) {
  PictureHandle a = Write("a.svg", testing::SolidSvg("#ff0000", 100, 100));
  PictureHandle b = Write("b.svg", testing::SolidSvg("#00ff00", 100, 100));
  PictureHandle c = Write("c.svg", testing::SolidSvg("#0000ff", 100, 100));
  // One raster is 40,000 bytes, so the budget of 80,000 holds exactly two.
  const std::size_t one = 100 * 100 * 4;
  PicturesAhead ahead(2 * one);
  ahead.Want({JobFor(a, 100, 100), JobFor(b, 100, 100), JobFor(c, 100, 100)});
  // Being idle does not mean that every job is done: this succeeds while C is still unmade for
  // want of room.
  ASSERT_TRUE(ahead.WaitIdle(10s));
  EXPECT_EQ(ahead.ReadyBytes(), 2 * one) << "the third waits for room";

  // B stays wanted; A is dropped to make room for C.
  ahead.Want({JobFor(b, 100, 100), JobFor(c, 100, 100)});
  ASSERT_TRUE(ahead.WaitIdle(10s));
  // The total is unchanged because A's 40,000 bytes went and C's 40,000 came.
  EXPECT_EQ(ahead.ReadyBytes(), 2 * one);
  EXPECT_FALSE(ahead.Take(a, 100, 100).has_value());
  EXPECT_TRUE(ahead.Take(b, 100, 100).has_value());
  EXPECT_TRUE(ahead.Take(c, 100, 100).has_value());
}

// Each raster would take 1500 * 1100 * 4 = 6,600,000 bytes, and all eight about 53 MB of the 256
// MiB. Lack of room therefore cannot be why a surface is absent.
TEST_F(PicturesAheadTest, WorkNoLongerWantedIsDroppedEvenMidwayAndQueuedWorkEndsWithIt) {
  std::vector<PicturesAhead::Job> jobs;
  for (int i = 0; i < 8; ++i) {
    jobs.push_back(JobFor(Write("big" + std::to_string(i) + ".svg", kRings), 1500, 1100));
  }
  {
    PicturesAhead ahead(256u << 20);
    ahead.Want(jobs);
    ahead.Want({});  // the first may be being made now
    ASSERT_TRUE(ahead.WaitIdle(30s));
    // Holds whether the first job was never started, was given up midway or was finished after the
    // list became empty.
    EXPECT_EQ(ahead.ReadyBytes(), 0u);
    for (const auto& job : jobs) {
      EXPECT_FALSE(ahead.Take(job.picture, job.width, job.height).has_value());
    }
  }
  // There is nothing to assert: the test passes if the destructor returns without working through
  // or hanging on the queue.
  PicturesAhead stopped(256u << 20);
  stopped.Want(jobs);  // and destroyed with all of it queued
}

// A drawing of the canvas by the scene renderer onto a surface of its own.
class Canvas720 {
 public:
  // Members are built in the order they are declared and destroyed in reverse. The software
  // renderer draws into the surface's memory, so the surface must come first and go last.
  Canvas720(const RenderSettings& settings, DebugLog& log)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Canvas::kWidth),
                                                static_cast<int>(Canvas::kHeight), 32,
                                                SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        scene_(renderer_.get(), settings, log) {
    scene_.SetTargetSurface(surface_.get());
  }
  SceneRenderer& Scene() { return scene_; }
  std::vector<std::uint8_t> Draw(const World& world) {
    scene_.Draw(world);
    // SDL may batch render commands; without the flush the pixels read next could lack the latest
    // ones.
    SDL_RenderFlush(renderer_.get());
    return Bytes(*surface_);
  }

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
  SceneRenderer scene_;
};

TEST_F(PicturesAheadTest, WhatIsPreparedAheadDrawsExactlyWhatTheDirectPathDraws) {
  Node& root = Backdrop(testing::kBlack);
  Node& room = Place(root, "Room", {0, 0}, {720, 900});
  room.Add<ImageView>().SetPicture(Write("rings.svg", kRings));
  // A hidden spot, and a picture a script may put on the room later.
  Node& spot = Place(room, "Spot", {-101.5f, 77.25f}, {233, 151});
  spot.Add<ImageView>().SetPicture(Write("spot.svg", kRings));
  spot.SetActive(false);
  // No view shows this picture yet, so naming it on the room is the only sign that it may be
  // needed.
  room.NamePicture(Write("later.svg", testing::SolidSvg("#33aa77", 7, 5)));
  room.SetActive(false);
  // PrepareAhead works from what is expected next, so the room must be announced before the call.
  engine.Next().Expect("test", {room});

  Canvas720 ahead(Settings(), engine.Log());
  ahead.Scene().PrepareAhead(engine.Next());
  // Must finish before the folder is removed below, or a picture still waiting to be read would be
  // lost.
  ahead.Scene().AwaitPicturesAhead(10s);

  Canvas720 direct(Settings(), engine.Log());
  ImageView& roomView = *room.Get<ImageView>();
  room.SetActive(true);
  spot.SetActive(true);
  // The two reference frames are drawn from the files, so both have to be taken before these are
  // deleted.
  const auto shown = direct.Draw(world());
  roomView.SetPicture(engine.Pictures().Intern("later.svg"));
  const auto later = direct.Draw(world());
  // Drawn from what was prepared alone: the files are gone.
  std::filesystem::remove_all(content.path() / "pictures");
  roomView.SetPicture(engine.Pictures().Intern("rings.svg"));
  // This is the first drawing by this canvas. A picture not prepared at exactly the size drawn
  // would have to be read from disk and could not match.
  EXPECT_EQ(ahead.Draw(world()), shown);
  roomView.SetPicture(engine.Pictures().Intern("later.svg"));
  EXPECT_EQ(ahead.Draw(world()), later);
}

}  // namespace
}  // namespace quindle
