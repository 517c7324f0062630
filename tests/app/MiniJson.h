#pragma once
// A strict little JSON reader for checking the state dump: it fails on anything that is not
// valid JSON, and gives a tree to look values up in.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<Json> array;
  std::map<std::string, Json> object;

  bool has(const std::string& key) const { return type == Type::Object && object.count(key) > 0; }
  const Json& operator[](const std::string& key) const;
  const Json& operator[](size_t i) const { return array.at(i); }
};

// std::nullopt (with `error` naming the offset) for text that is not exactly one JSON value.
std::optional<Json> parseJson(const std::string& text, std::string* error = nullptr);

// Every object in the tree (depth first) for which `match` is true.
std::vector<const Json*> findObjects(const Json& root, const std::function<bool(const Json&)>& match);

}  // namespace testing_support
