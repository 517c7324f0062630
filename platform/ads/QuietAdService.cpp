#include "platform/ads/QuietAdService.h"

#include <string_view>

namespace eng {

std::optional<std::string> QuietAdService::callString(const char* method, const char* signature) {
  if (std::string_view(method) == "bannerHeight") return "0";
  return std::nullopt;  // the bridge has no other method that answers text
}

}  // namespace eng
