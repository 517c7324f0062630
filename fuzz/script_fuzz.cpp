// libFuzzer target: any bytes as a script, line by line. The parser must never crash, and what
// it accepts is within the language's limits (docs/automation.md).
#include <cmath>
#include <string_view>

#include "app/ScriptLine.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    app::ParsedLine parsed = app::parseScriptLine(line);
    if (auto* c = std::get_if<app::ScriptCommand>(&parsed)) {
      for (double n : c->numbers) fuzz::require(std::isfinite(n));
      if (c->kind == app::ScriptCommand::Kind::Wait)
        fuzz::require(c->numbers.size() == 1 && c->numbers[0] >= 0 && c->numbers[0] <= app::kLongestScriptWait);
    } else if (auto* p = std::get_if<app::ScriptProblem>(&parsed)) {
      fuzz::require(!p->message.empty());
    }
  }
  return 0;
}
