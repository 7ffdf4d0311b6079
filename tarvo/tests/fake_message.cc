// Stands in for libMessage.so in the program tests: showForm appends its text and a line
// feed to "shown.txt" in the current directory instead of showing a pane.
#include <cstdio>
#include <cstring>

extern "C" int showForm(const char* text) {
  std::FILE* file = std::fopen("shown.txt", "ab");
  if (file == nullptr) return 0;
  std::fprintf(file, "%s\n", text);
  std::fclose(file);
  return static_cast<int>(std::strlen(text));
}
