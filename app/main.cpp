// The cooking game on a desktop: a window to play in, or a headless run driven by a script.
#include <iostream>
#include <string>
#include <vector>

#include "app/Cooking.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::runCooking(args, std::cin, std::cout, std::cerr);
}
