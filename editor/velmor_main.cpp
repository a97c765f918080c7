// Process entry: help, version, and (later) batch generation and the editor.
#include <cstring>
#include <iostream>
#include <string>

namespace {
const std::string version = "3.6.1";
}

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "-v") == 0) {
    std::cout << "  VELMOR: SyncCharts editor version " << version << "\n\n";
    return 0;
  }
  std::cerr << "velmor: this road is not available yet\n";
  return 1;
}
