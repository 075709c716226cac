/*
 * Checks that a type registry reports mistaken registrations with exact messages. Two tests fill a
 * registry of their own with small types, some deliberately wrong, and compare its full list of
 * faults; the last asks the same of the registry that the program's macros fill.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/TypeRegistrar.h"
#include "platform/scene/TypeRegistry.h"

namespace quindle {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Types described to a registry of the test's own, never to the program's.
enum class Mood { Calm, Angry };

// Left out of each registry here, so that Orphan has a base the registry cannot find.
class UnregisteredBase : public Script {};
class Orphan : public UnregisteredBase {};

struct Weather {
  Mood mood = Mood::Calm;
  static void Reflect(SceneType<Weather>& t) { t.Field("mood", &Weather::mood); }
};

class Sky : public Script {
 public:
  int height = 0;
  static void Reflect(SceneType<Sky>& t) { t.Field("height", &Sky::height); }
};

class LowSky : public Sky {
 public:
  int lowHeight = 0;
  // The clash lies in the registered name: the members are height and lowHeight, but both are
  // offered as "height", and a LowSky also carries Sky's.
  static void Reflect(SceneType<LowSky>& t) { t.Field("height", &LowSky::lowHeight); }
};

TEST(SceneTypeRegistryTest, FaultsNameEveryMistakenRegistration) {
  TypeRegistry registry;
  registry.Add(DescribeType<Script, void, false>("Script", TypeCategory::Script));
  registry.Add(DescribeType<Orphan, UnregisteredBase, true>("Orphan", TypeCategory::Script));
  // Adds no fault here, because Mood is registered below; faults are gathered after all additions,
  // so the order does not matter.
  registry.Add(DescribeType<Weather, void, false>("Weather", TypeCategory::Record));
  registry.Add(DescribeType<Sky, Script, true>("Sky", TypeCategory::Script));
  registry.Add(DescribeType<LowSky, Sky, true>("LowSky", TypeCategory::Script));
  registry.Add(DescribeType<Sky, Script, true>("Sky", TypeCategory::Script));
  registry.AddEnum(DescribeEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Calm", Mood::Angry}}));

  // The match is exact apart from order: one fault more, such as a second complaint about Sky's
  // repeated entry, fails as surely as one missing.
  EXPECT_THAT(
      registry.Faults(),
      UnorderedElementsAre(
          "the type 'Sky' is registered twice",
          "'Orphan' derives from UnregisteredBase, which is not registered; register it too (an "
          "abstract base with QUINDLE_ABSTRACT_SCRIPT)",
          "'LowSky' declares the field 'height' that it already inherits from 'Sky'",
          "the enum 'Mood' lists the name 'Calm' twice"));
}

TEST(SceneTypeRegistryTest, FieldOfAnUnregisteredEnumIsAFault) {
  TypeRegistry registry;
  // The same description that passed above is now at fault, since no AddEnum for Mood accompanies
  // it.
  registry.Add(DescribeType<Weather, void, false>("Weather", TypeCategory::Record));
  EXPECT_THAT(registry.Faults(),
              UnorderedElementsAre("the field 'Weather.mood' holds Mood, which is not registered "
                                   "(QUINDLE_ENUM or QUINDLE_RECORD)"));
}

TEST(SceneTypeRegistryTest, TheProgramsRegistrationsAreSound) {
  EXPECT_THAT(TypeRegistry::Instance().Faults(), IsEmpty());
}

}  // namespace
}  // namespace quindle
