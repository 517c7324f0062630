#pragma once
// The state dump read back with nlohmann::json: a parser written apart from the game's own JSON
// writer, so the two do not share blind spots.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

using Json = nlohmann::json;

// The value, or a discarded one (`is_discarded()`) when `text` is not exactly one JSON value.
Json parseJson(const std::string& text);

// Every object in the tree (depth first) for which `match` is true.
std::vector<const Json*> findObjects(const Json& root, const std::function<bool(const Json&)>& match);

// The string at `key` of an object, or "" when it is absent or not a string.
std::string textAt(const Json& object, const std::string& key);

}  // namespace testing_support
