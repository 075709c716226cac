#pragma once

#include <string_view>

#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

// The stage's fixed ids and room names: the items and flags that the stage's scripts and its hint
// list test by id, and the room names that scripts compare with the previous room. Every other id
// is chosen by the scene. Scripts name these, never the bare enumerators, so that the catalogue
// stays the one place where an id gets its meaning.
namespace quindle::stage {

// Items.
inline constexpr ItemTypes Broom = ItemTypes::Item001;
inline constexpr ItemTypes Pliers = ItemTypes::Item002;
inline constexpr ItemTypes HouseKey = ItemTypes::Item003;
inline constexpr ItemTypes KitchenKey = ItemTypes::Item004;
// Fetch the water and the shell at the lake; which is the bin and which the net is the scene's.
inline constexpr ItemTypes KitchenTableItem = ItemTypes::Item005;
inline constexpr ItemTypes Water = ItemTypes::Item006;
inline constexpr ItemTypes CageFrontItem = ItemTypes::Item007;
inline constexpr ItemTypes Shell = ItemTypes::Item008;
inline constexpr ItemTypes Candy = ItemTypes::Item009;
// Opens the lid in the middle of the garden.
inline constexpr ItemTypes KitchenPotItem = ItemTypes::Item010;
inline constexpr ItemTypes Sickle = ItemTypes::Item011;
inline constexpr ItemTypes Flower = ItemTypes::Item012;
inline constexpr ItemTypes Capsule = ItemTypes::Item013;
inline constexpr ItemTypes CupboardKey = ItemTypes::Item014;
inline constexpr ItemTypes CupboardItem = ItemTypes::Item015;
inline constexpr ItemTypes Lever = ItemTypes::Item016;
inline constexpr ItemTypes BearsGift = ItemTypes::Item017;
inline constexpr ItemTypes Lute = ItemTypes::Item018;
inline constexpr ItemTypes Feather = ItemTypes::Item019;
inline constexpr ItemTypes TreeDigItem = ItemTypes::Item020;
inline constexpr ItemTypes IslandDigItem = ItemTypes::Item021;
inline constexpr ItemTypes Match = ItemTypes::Item022;
inline constexpr ItemTypes LitMatch = ItemTypes::Item023;
inline constexpr ItemTypes BurningFeather = ItemTypes::Item024;
inline constexpr ItemTypes CrystalBall = ItemTypes::Item025;
inline constexpr ItemTypes Flask = ItemTypes::Item026;
inline constexpr ItemTypes BlueCandy = ItemTypes::Item027;
inline constexpr ItemTypes RedCandy = ItemTypes::Item028;
inline constexpr ItemTypes YellowCandy = ItemTypes::Item029;
inline constexpr ItemTypes FlaskWithLiquid = ItemTypes::Item030;
inline constexpr ItemTypes FlaskAfterBlue = ItemTypes::Item031;
inline constexpr ItemTypes FlaskAfterRed = ItemTypes::Item032;
inline constexpr ItemTypes Potion = ItemTypes::Item033;
// The lever's other position: only a picture of the item close-up, never in the bar.
inline constexpr ItemTypes LeverMoved = ItemTypes::Item034;

// Flags.
inline constexpr LogicFlags DishPatternEntered = LogicFlags::LogicFlag004;
inline constexpr LogicFlags FirstDigDone = LogicFlags::LogicFlag009;
inline constexpr LogicFlags SecondDigDone = LogicFlags::LogicFlag010;
inline constexpr LogicFlags CageOpened = LogicFlags::LogicFlag016;
inline constexpr LogicFlags BeeFlown = LogicFlags::LogicFlag017;
inline constexpr LogicFlags OpeningSeen = LogicFlags::LogicFlag018;

// The room names that in-place doors compare with the previous room: coming back from one of
// them keeps the door drawn open. The scene must name its views exactly so.
inline constexpr std::string_view Room03_01_02_01 = "Room03_01_02_01";
inline constexpr std::string_view Room03_03_01_01_02_02 = "Room03_03_01_01_02_02";
inline constexpr std::string_view Room03_03_01_01_02_02_open = "Room03_03_01_01_02_02_open";
inline constexpr std::string_view Room05_03_01 = "Room05_03_01";

}  // namespace quindle::stage
