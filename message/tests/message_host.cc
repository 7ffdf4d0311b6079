// A stand-in for tarvo's call into the message pane. For each text argument it loads
// libMessage.so from its own directory, calls showForm with the text and unloads the
// library again, as tarvo does; with --keep first, the library stays loaded for all the
// calls. After each call it reports on standard error "showForm <result>" and whether the
// library's Form1 then points to a pane other than the one of the call before ("new pane"),
// and after each unload whether the library has left the process ("unloaded").
// Like tarvo's command-line road, the host links no part of the window layer: the toolkit
// comes with the library.
#include <fstream>
#include <iostream>
#include <string>

#include "platform/library.h"

namespace {

using ShowForm = int (*)(const char*);

bool callOnce(platform::Library& library, const char* text, void*& lastPane) {
  auto showForm = reinterpret_cast<ShowForm>(library.symbol("showForm"));
  auto form1 = static_cast<void**>(library.symbol("Form1"));
  if (showForm == nullptr || form1 == nullptr) {
    std::cerr << "no showForm\n";
    return false;
  }
  int result = showForm(text);
  std::cerr << "showForm " << result;
  if (*form1 != nullptr && *form1 != lastPane) std::cerr << " new pane";
  std::cerr << std::endl;
  lastPane = *form1;
  return true;
}

// Whether a file whose path ends in name is mapped into the process.
bool mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.size() >= name.size() &&
        line.compare(line.size() - name.size(), name.size(), name) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool keep = argc > 1 && std::string(argv[1]) == "--keep";
  platform::Library library;
  void* lastPane = nullptr;
  for (int i = keep ? 2 : 1; i < argc; ++i) {
    if (!library.isOpen() && !library.open("libMessage.so")) {
      std::cerr << "no library\n";
      return 2;
    }
    if (!callOnce(library, argv[i], lastPane)) return 3;
    if (!keep) {
      library.close();
      lastPane = nullptr;
      std::cerr << (mapped("/libMessage.so") ? "still loaded" : "unloaded") << std::endl;
    }
  }
  return 0;
}
