/*
 * Exposes the three neighbour links to the scene; an unset link means no way out on that side.
 */
#include "navigation/Room.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void Room::Reflect(SceneType<Room>& t) {
  t.Field("leftRoom", &Room::leftRoom);
  t.Field("downRoom", &Room::downRoom);
  t.Field("rightRoom", &Room::rightRoom);
}

QUINDLE_SCRIPT(Room, Script);

}  // namespace quindle
