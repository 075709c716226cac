#pragma once

#include "platform/Math.h"

namespace quindle {

class Button;
class Node;
class World;

// Where a finger at a canvas point lands: the topmost node (last in drawing order) whose image
// view or text label catches taps and contains the point, skipping everything under a fade
// group that does not block taps. nullptr when nothing catches it.
Node* HitTest(const World& world, const Vec2& canvasPoint);

// The button a tap on this node reaches: the node's own, or the nearest ancestor's.
Button* ButtonReachedFrom(Node* hit);

// Whether a node catches taps by itself (its graphic is on and set to catch them).
bool CatchesTaps(const Node& node);

}  // namespace quindle
