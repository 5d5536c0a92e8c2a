// The aiming line's part of the "game" scene data: the object "DrawLine" with its `AimLine` (the
// 120 dots are made under it when the scene starts), and the queue's moves routed to each bubble's
// `QueueMover` for as long as that object lives. Call it from the "game" scene builder after the queue
// slots exist.
#pragma once

namespace pv {
class Scene;

void addAimObjects(Scene& s);
}  // namespace pv
