#pragma once
// Where the title screen's rate button sends the player: the game's page in the app store.
// A setting, not a constant in the code: the environment variable COOKING_STORE_URL overrides
// the default address.
#include <string>

std::string storePageUrl();
