#include "platform/text_file.h"

#include <sys/stat.h>

#include <cstdio>

namespace platform {
namespace {

// Opens a file for reading; a directory is no file here, as it was not on Windows.
std::FILE* openForReading(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

}  // namespace

bool TextOut::open(const std::string& path, bool append) {
  close();
  file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
  owned_ = file_ != nullptr;
  return isOpen();
}

void TextOut::openStandardOutput() {
  close();
  file_ = stdout;
  owned_ = false;
}

void TextOut::openStandardError() {
  close();
  file_ = stderr;
  owned_ = false;
}

void TextOut::close() {
  if (file_ == nullptr) return;
  if (owned_) {
    std::fclose(file_);
  } else {
    std::fflush(file_);
  }
  file_ = nullptr;
  owned_ = false;
}

TextOut& TextOut::operator<<(std::string_view text) {
  if (file_ == nullptr) return *this;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::fwrite(text.data() + start, 1, end - start, file_);
    if (end < text.size()) std::fwrite("\r\n", 1, 2, file_);
    start = end + 1;
  }
  return *this;
}

TextOut& TextOut::operator<<(int value) { return *this << static_cast<long>(value); }

TextOut& TextOut::operator<<(long value) { return *this << std::to_string(value); }

TextOut& TextOut::operator<<(unsigned value) { return *this << std::to_string(value); }

void TextOut::flush() {
  if (file_ != nullptr) std::fflush(file_);
}

bool TextIn::open(const std::string& path) {
  close();
  file_ = openForReading(path);
  failed_ = false;
  return isOpen();
}

void TextIn::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

// One character of text: CR LF comes back as "\n"; EOF as -1.
int TextIn::nextChar() {
  int c = std::fgetc(file_);
  if (c != '\r') return c;
  int following = std::fgetc(file_);
  if (following == '\n') return '\n';
  if (following != EOF) std::ungetc(following, file_);
  return '\r';
}

bool TextIn::readLine(std::size_t maxChars, std::string& line) {
  line.clear();
  if (file_ == nullptr || failed_) return false;
  bool any = false;
  for (;;) {
    int c = nextChar();
    if (c == EOF) {
      if (!any) failed_ = true;
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (line.size() == maxChars) {
      failed_ = true;
      line.clear();
      return false;
    }
    line.push_back(static_cast<char>(c));
  }
}

std::size_t TextIn::read(char* buffer, std::size_t count) {
  if (file_ == nullptr) return 0;
  std::size_t n = 0;
  while (n < count) {
    int c = nextChar();
    if (c == EOF) break;
    buffer[n++] = static_cast<char>(c);
  }
  return n;
}

bool readBinaryFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::FILE* file = openForReading(path);
  if (file == nullptr) return false;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  std::fclose(file);
  return true;
}

bool writeBinaryFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  return std::fclose(file) == 0;
}

bool BinaryOut::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "wb");
  return isOpen();
}

bool BinaryOut::writeAt(long offset, std::string_view bytes) {
  if (file_ == nullptr || offset < 0 || std::fseek(file_, offset, SEEK_SET) != 0) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  return std::fflush(file_) == 0 && written;
}

void BinaryOut::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool readBinaryAt(const std::string& path, long offset, std::size_t count, std::string& bytes) {
  bytes.clear();
  if (offset < 0) return false;
  std::FILE* file = openForReading(path);
  if (file == nullptr) return false;
  bytes.resize(count);
  bool ok = std::fseek(file, offset, SEEK_SET) == 0 &&
            std::fread(bytes.data(), 1, count, file) == count;
  std::fclose(file);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace platform
