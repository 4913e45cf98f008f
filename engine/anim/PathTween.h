// The path-tween facility: moves an object along a smooth path through points or towards one
// point, or shakes its rotation, configured by an argument table. Its tweens run in game time and
// are apart from the interface tweens (Tween::IsTweening and Tween::Cancel do not see them).
//
// Keys of MoveTo:
//   "path"        std::vector<Vector3>: the points to pass through (a smooth curve through them)
//   "position"    Vector3: a single point to move to (when there is no "path")
//   "time"        seconds the move takes (default 1)
//   "speed"       units per second instead of "time": the duration is the path's length / speed
//   "delay"       seconds before the move starts (default 0)
//   "easeType"    Ease or its name, "easeOutQuad" ... (default linear)
//   "islocal"     bool: points are in the parent's space instead of the world (default false)
//   "movetopath"  bool: start from where the object is and join the path's first point (default
//                 true); false starts on the first point
//   "onupdate", "onupdatetarget"   a message name sent every frame of the move to the target
//                 object's components (default target: the moving object)
//   "oncomplete", "oncompletetarget", "oncompleteparams"   a message name sent once at the end
//                 with the params (any value) to the target object's components
// Keys of ShakeRotation: "x", "y", "z" (degrees of shake per axis), "time", "delay", and the
// completion keys. The shake fades out and leaves the rotation as it was before.
#pragma once

#include "engine/anim/PathTweenArgs.h"
#include "engine/anim/Tween.h"

namespace engine {

class GameObject;

class PathTween {
  public:
    // A path move ("path") or a move to a point ("position"); with neither, or an empty path, an
    // error line and no move.
    static TweenHandle MoveTo(GameObject& object, const PathTweenArgs& args);
    static TweenHandle ShakeRotation(GameObject& object, const PathTweenArgs& args);
    // Ends every path tween of the object without completions.
    static void Stop(GameObject& object);
    // The oldest path tween that runs (or waits) on the object; an empty handle when none does.
    // Find(object).Cancel() destroys it.
    static TweenHandle Find(GameObject& object);
    static bool IsRunning(const GameObject& object);
};

}  // namespace engine
