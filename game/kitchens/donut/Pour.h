#pragma once
// A tool of the batter or the fruit cream emptied into the bowl, as data: what tilts where,
// the stream that runs from it, what fills in the bowl, the sound. Every pour then runs the
// same way: 3 s of pouring (after the slow tilt, if it tilts slowly), the stream hidden, the
// pourer turned back over 0.2 s (unless it does not turn) and gone to the right over 1 s, and
// the kitchen's next tool comes in.
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {
class Sprite;
}
class DonutView;

namespace donut {

struct Pour {
  eng::Sprite* tool = nullptr;    // the tool the child brought to the bowl: used (254) from now on
  // What tilts over the bowl and leaves: the tool itself, or a jug of its own that shows once
  // tilted, when the tool's thumb goes invisible.
  eng::Sprite* pourer = nullptr;
  std::optional<eng::Vec2> at{};  // where the pourer tilts (none: it stays where it is)
  float tilt = 0;                 // its angle while it pours
  bool tiltsSlowly = false;       // turns over 0.2 s and only then pours; else tilted at once
  eng::Sprite* stream = nullptr;  // shown while it pours (none: nothing runs from it)
  std::vector<std::string> frames{};  // the stream's pictures, 0.2 s each, looping
  bool streamRunsWhileTilting = false;  // a slow tilt's stream animates from the start, hidden
  eng::Sprite* liquid = nullptr;  // what is left in the jug: down to 60 % over 3 s
  eng::Sprite* item = nullptr;    // what fills in the bowl
  float fillWait = 0.2f;
  float fillTime = 1;
  const char* fillPicture = nullptr;  // the item shows it and fades in; none: the item grows to full size
  const char* sound = "";
  bool turnsBack = true;          // turns back upright over 0.2 s before it leaves
};

// Runs the pour of the kitchen's tool `number` (its drop has started its use); at the end the
// tool is finished and the next one comes in (ToolEntry).
void pour(DonutView& kitchen, int number, const Pour& p);

}  // namespace donut
