#include "game/StorePage.h"

#include <cstdlib>

namespace {
constexpr const char* kDefaultStorePage = "https://play.google.com/store/apps/details?id=com.kitchen.cooking";
}

std::string storePageUrl() {
  const char* configured = std::getenv("COOKING_STORE_URL");
  return (configured && *configured) ? configured : kDefaultStorePage;
}
