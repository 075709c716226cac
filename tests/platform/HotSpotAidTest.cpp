/*
 * Checks which buttons the aid outlines and for how long, on request through `Flash` and by itself
 * once set to automatic. Each test builds views out of `Spot` nodes, then moves time on and counts
 * the outlines; hidden, unusable and covered buttons must not count.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/HotSpotAid.h"
#include "platform/ImageView.h"
#include "platform/Transform.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

class HotSpotAidTest : public testing::EngineFixture {
 protected:
  HotSpotAidTest() : aid(HotSpotAid::Install(engine)) {}

  // A tappable square at a canvas point.
  Node& Spot(Node& parent, const std::string& name, Vec2 centre) {
    Node& node = parent.AddChild(name);
    node.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    node.GetTransform().SetSize({100, 100});
    node.Add<ImageView>();
    node.Add<Button>();
    return node;
  }

  HotSpotAid& aid;
};

TEST_F(HotSpotAidTest, OutlinesForAMomentWhatATapReachesNow) {
  Node& screen = Root("Screen");
  Spot(screen, "A", {-200, 0});
  Spot(screen, "B", {200, 0});
  Spot(screen, "Hidden", {0, 300}).SetActive(false);
  Spot(screen, "Unusable", {0, -300}).Get<Button>()->SetUsable(false);
  Spot(screen, "Under", {200, 0});  // covers B at its centre: B is out of reach
  Frame();

  aid.Flash();
  EXPECT_EQ(aid.Outlined(), 2u) << "A and what covers B";
  Advance(HotSpotAid::kSeconds - 0.1);
  EXPECT_EQ(aid.Outlined(), 2u);
  aid.Flash();  // again: the moment starts over
  // After this, 2 * kSeconds - 0.2 have passed since the first flash but only kSeconds - 0.1 since
  // the second; the next 0.2 carries the second past its end.
  Advance(HotSpotAid::kSeconds - 0.1);
  EXPECT_EQ(aid.Outlined(), 2u);
  Advance(0.2);
  EXPECT_EQ(aid.Outlined(), 0u);
}

TEST_F(HotSpotAidTest, OnAutomaticallyItOutlinesTheSpotsOfEachNewView) {
  Node& first = Root("First");
  Spot(first, "A", {0, 0});
  Node& second = Root("Second");
  Spot(second, "B", {-200, 0});
  Spot(second, "C", {200, 0});
  second.SetActive(false);
  Advance(1);
  EXPECT_EQ(aid.Outlined(), 0u) << "off, nothing is outlined";

  aid.SetAutomatic(true);
  Frame();
  EXPECT_EQ(aid.Outlined(), 1u) << "turned on: the spots of the view shown";
  Advance(HotSpotAid::kSeconds + 0.1);
  EXPECT_EQ(aid.Outlined(), 0u);
  Advance(1);
  EXPECT_EQ(aid.Outlined(), 0u) << "the same spots are not outlined again";

  // One spot becomes two with no call to `Flash`, so the aid has to notice the change by itself
  // within 0.3 seconds.
  first.SetActive(false);
  second.SetActive(true);
  Advance(0.3);
  EXPECT_EQ(aid.Outlined(), 2u) << "a new view";
}

}  // namespace
}  // namespace quindle
