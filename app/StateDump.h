#pragma once
// The game's state as JSON, for scripts and the programs that drive them: game time, the
// running screen, the input switch, every shared variable, every stored key, the node tree,
// and the audio, ad-call and log records. The format is described in docs/automation.md.
#include <string>

#include "engine/Node.h"

namespace app {

class GameSession;

std::string stateDumpJson(const GameSession& session);

// The class of the screen a scene shows: its first child that is a layer (or its first child).
std::string screenClass(const eng::Node* scene);

}  // namespace app
