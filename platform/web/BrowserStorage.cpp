#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/Log.h"
#include "engine/Store.h"

// Copies the page's files under the mounted folder to IndexedDB, then answers.
EM_JS(void, copy_files_to_indexeddb, (), {
  FS.syncfs(false, function(err) { _cooking_storage_copied(err ? 0 : 1); });
});

namespace eng::web {
namespace {

bool copying = false;   // a copy to IndexedDB is running
bool again = false;     // the folder changed while it ran: copy once more when it ends
bool reported = false;  // a failed copy was reported and none has worked since

void startCopy() {
  if (copying) {
    again = true;  // the running copy may have missed this change: one copy at a time
    return;
  }
  copying = true;
  copy_files_to_indexeddb();
}

}  // namespace

void keepStoreInBrowser() {
  Store::setAfterFolderChange([](const std::filesystem::path&) { startCopy(); });
}

bool storageBusy() { return copying || again; }

// The page's answer to a copy: 1 when IndexedDB holds the folder as it was.
extern "C" EMSCRIPTEN_KEEPALIVE void cooking_storage_copied(int ok) {
  copying = false;
  if (!ok && !reported) {
    Log::error("store: the browser did not keep the progress (IndexedDB refused the copy); "
               "it lives in this page until a later copy works");
    reported = true;
  } else if (ok) {
    reported = false;
  }
  if (again) {
    again = false;
    startCopy();
  }
}

}  // namespace eng::web
