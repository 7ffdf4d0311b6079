// Files as a Windows text-mode stream sees them, which is the form every text file of the
// system has on disk: writing "\n" puts CR LF on disk (and on standard output); reading
// gives "\n" for CR LF, and a lone LF also ends a line. Binary data goes through
// readBinaryFile / BinaryOut untouched.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class TextOut {
 public:
  TextOut() = default;
  // Opens path for writing (truncating it), or for appending when append is set.
  explicit TextOut(const std::string& path, bool append = false) { open(path, append); }
  ~TextOut() { close(); }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  bool open(const std::string& path, bool append = false);
  // Writes to the process's standard output (or error) from now on; close() leaves it open.
  void openStandardOutput();
  void openStandardError();
  bool isOpen() const { return file_ != nullptr; }
  void close();

  // Writes text, each "\n" as CR LF. Does nothing when nothing is open.
  TextOut& operator<<(std::string_view text);
  TextOut& operator<<(char c) { return *this << std::string_view(&c, 1); }
  TextOut& operator<<(int value);
  TextOut& operator<<(long value);
  TextOut& operator<<(unsigned value);
  void flush();

 private:
  std::FILE* file_ = nullptr;
  bool owned_ = false;
};

class TextIn {
 public:
  TextIn() = default;
  explicit TextIn(const std::string& path) { open(path); }
  ~TextIn() { close(); }
  TextIn(const TextIn&) = delete;
  TextIn& operator=(const TextIn&) = delete;

  bool open(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }
  void close();

  // Reads one line of at most maxChars characters into line, without its line end.
  // False at the end of the file, or when the line is longer: the reading then ends for
  // good (as a buffered getline that overflows its buffer ends it). A last line without a
  // line end still counts; nothing after the last line end is no line.
  bool readLine(std::size_t maxChars, std::string& line);
  // Reads up to count bytes of text (CR LF given as "\n"); fewer only at the end.
  std::size_t read(char* buffer, std::size_t count);
  bool failed() const { return failed_; }

 private:
  int nextChar();
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

// The whole file as bytes; false when it cannot be opened.
bool readBinaryFile(const std::string& path, std::string& bytes);
// Writes bytes as they are, truncating the file; false when it cannot be created.
bool writeBinaryFile(const std::string& path, std::string_view bytes);

// A binary file written in place: opened truncating, each write puts its bytes as they are
// at the offset given and hands them to the system at once.
class BinaryOut {
 public:
  BinaryOut() = default;
  ~BinaryOut() { close(); }
  BinaryOut(const BinaryOut&) = delete;
  BinaryOut& operator=(const BinaryOut&) = delete;

  bool open(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }
  // False when nothing is open or not every byte was written.
  bool writeAt(long offset, std::string_view bytes);
  void close();

 private:
  std::FILE* file_ = nullptr;
};

// Exactly count bytes of the file from offset; false when it cannot be opened or holds
// fewer bytes there.
bool readBinaryAt(const std::string& path, long offset, std::size_t count, std::string& bytes);

}  // namespace platform
