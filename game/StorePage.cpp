/*
 * Picks the store address afresh on every call: a non-empty environment value wins, and an unset
 * or empty one gives the built-in address.
 */
#include "game/StorePage.h"

#include <cstdlib>

#ifndef COOKING_APP_ID
#error "COOKING_APP_ID (the app's id, from android/gradle.properties) is set by the build"
#endif

namespace {
constexpr const char* kDefaultStorePage = "https://play.google.com/store/apps/details?id=" COOKING_APP_ID;
}

std::string storePageUrl() {
  const char* configured = std::getenv("COOKING_STORE_URL");
  return (configured && *configured) ? configured : kDefaultStorePage;
}
