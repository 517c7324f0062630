#pragma once
// Stored progress in a browser. The page's files live in memory; the data folder is mounted on
// the browser's IndexedDB and filled from it before the game starts (by the page's script).
// Every change the store makes to that folder is copied to IndexedDB at once, and the game
// takes no further frame while a copy is under way, so what was stored is kept before the game
// goes on. A copy that fails is reported once; the next change copies the whole folder again.
namespace eng::web {

// The folder the page mounts on IndexedDB (the page's script uses the same name).
inline constexpr const char* kDataFolder = "/data";

// Makes every store change start a copy to IndexedDB.
void keepStoreInBrowser();
// A copy to IndexedDB is under way (or another change is waiting for its turn).
bool storageBusy();

}  // namespace eng::web
