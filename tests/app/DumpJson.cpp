/*
 * Searches a parsed dump parent first and looks up strings leniently, so tests can pick out single
 * objects; the pointers found refer into the caller's root and last only while it lives unchanged.
 */
#include "tests/app/DumpJson.h"

namespace testing_support {

Json parseJson(const std::string& text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

namespace {
void collect(const Json& j, const std::function<bool(const Json&)>& match, std::vector<const Json*>& out) {
  if (j.is_object() && match(j)) out.push_back(&j);
  // A matching object is searched too, so matches nested inside it follow it.
  if (j.is_object() || j.is_array())
    for (const Json& child : j) collect(child, match, out);
}
}  // namespace

std::vector<const Json*> findObjects(const Json& root, const std::function<bool(const Json&)>& match) {
  std::vector<const Json*> out;
  collect(root, match, out);
  return out;
}

std::string textAt(const Json& object, const std::string& key) {
  if (!object.is_object()) return "";
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace testing_support
