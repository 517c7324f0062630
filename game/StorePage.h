#pragma once
// Where the title screen's rate button sends the player: the game's page in the app store.
// The default is the store page of the app's own id (one source: android/gradle.properties,
// which the Android build's applicationId reads too); the environment variable
// COOKING_STORE_URL overrides it.
#include <string>

std::string storePageUrl();
