// Files as a Windows text-mode stream sees them, which is the form every text file of the
// system has on disk: writing "\n" puts CR LF on disk (and on standard output); reading
// gives "\n" for CR LF, and a lone LF also ends a line. Binary data goes through
// readBinaryFile / writeBinaryFile untouched.
//
// Every open by name refuses, without blocking, a name that exists and is not a regular
// file (a FIFO, device, socket or directory): it "cannot be opened". TextIn::openStream is
// the one exception.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace platform {

// Memory that starts on a page boundary. The kernel copies from the page cache into such a
// buffer several times faster than into one that starts a few bytes past a boundary, which
// is where the allocator puts every large block.
class PageBuffer {
 public:
  // Room for at least bytes; the first kept bytes held stay. Returns data().
  char* reserve(std::size_t bytes, std::size_t kept);
  char* data() const { return memory_.get(); }
  std::size_t capacity() const { return capacity_; }

 private:
  struct Free {
    void operator()(char* memory) const;
  };
  std::unique_ptr<char[], Free> memory_;
  std::size_t capacity_ = 0;
};

// Buffered text output with checked writes. Output collects in a 64 KB buffer and each
// write(2) holds whole lines only (one line longer than the buffer is the one exception),
// so runs appending to one file at once never tear each other's lines, and a process
// killed by a signal leaves its files ending in whole lines.
//
// Modes: kTruncate rewrites the file in place; kAppend adds at its end (O_APPEND);
// kReplace writes a temporary in the same folder and close() renames it over the path
// only when every byte was written to it, so a reader sees the old file or the new one and
// a failed write leaves the old file as it was. kReplaceSynced also syncs the temporary to
// the disk before the rename, so that after a crash or a power cut the name holds the old
// file or the whole new one: for the files a user makes and keeps. A replacement keeps the
// old file's permissions, and its owner and group as far as the process may give them; a
// symbolic link (a dangling one too) keeps being a link and has its target replaced, and a
// name of any length the folder allows can be replaced. A file that exists and cannot be
// written is refused in every mode. The caller must call close() (and look at its result)
// to keep a replacement: destroying a replacing stream that was not closed drops the
// temporary. File ages taken from a replaced file are right only after close().
// kNew makes a new file: it writes a temporary in the path's folder as kReplace does, and
// publishAs() (or close(), for the path itself) gives it its name only when every byte
// was written to it and no file has that name: an existing name is never replaced or
// truncated. Until then a temporary is removed when SIGTERM, SIGINT, SIGHUP or SIGQUIT
// ends the run (as a replacement's one is).
class TextOut {
 public:
  enum class Mode { kTruncate, kAppend, kReplace, kReplaceSynced, kNew };
  static constexpr std::size_t kBufferSize = 65536;

  TextOut();
  explicit TextOut(const std::string& path, Mode mode = Mode::kTruncate);
  // Today's form: append set is Mode::kAppend, else Mode::kTruncate.
  TextOut(const std::string& path, bool append);
  ~TextOut();
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  bool open(const std::string& path, Mode mode = Mode::kTruncate);
  bool open(const std::string& path, bool append);
  // Writes to the process's standard output (or error) from now on; close() writes what
  // is buffered and leaves the descriptor open. Standard error is written at each <<.
  void openStandardOutput();
  void openStandardError();
  bool isOpen() const { return fd_ >= 0; }

  // Writes what is buffered and ends the output (a replacement renames the temporary over
  // the path, or removes it after a failure). False when the open, a write, a flush, the
  // sync or the close failed; true for a stream never opened.
  bool close();
  // Ends the output without keeping it: a replacement's temporary is removed and the old
  // file stays (in kNew mode nothing is made); in the other modes the same as close().
  void discard();
  // kNew: writes what is buffered, ends the output and gives the text the name path. When
  // path is taken the text waits under its temporary for another name (kTaken); after a
  // failure (a write, the rename) the temporary is removed. kFailed in the other modes.
  NewName publishAs(const std::string& path);
  // True once the open, a write, a flush or the close failed (ENOSPC, EPIPE, ...); later
  // output is then dropped without further system calls.
  bool failed() const { return failed_; }

  // Append mode: when the file is not empty and its last byte is not a line end, a line
  // end goes first (a log left by a killed run). False when the file cannot be examined.
  bool startOnNewLine();

  // Writes text, each "\n" as CR LF. Does nothing when nothing is open.
  TextOut& operator<<(std::string_view text);
  TextOut& operator<<(const char* text) { return *this << std::string_view(text); }
  TextOut& operator<<(const std::string& text) { return *this << std::string_view(text); }
  TextOut& operator<<(char c) { return *this << std::string_view(&c, 1); }
  TextOut& operator<<(int value);
  TextOut& operator<<(long value);
  TextOut& operator<<(unsigned value);
  // Writes whole lines that are already in the file's form (each ending in CR LF, as every
  // "\n" of << becomes; TextIn::readPlainLines gives such runs) as they are, without the
  // line-end pass of <<. A large text goes to the file in one write straight from lines,
  // after what is buffered.
  TextOut& writeCrLfLines(std::string_view lines);
  // Writes every buffered byte now (in kAppend mode every whole line: the end of a line
  // waits for its line end or close); false when the output has failed.
  bool flush();

 private:
  // Adds bytes to the buffer; the common case, room enough, stays inline.
  void append(const char* data, std::size_t count) {
    if (count <= kBufferSize - used_) {
      std::memcpy(buffer_.get() + used_, data, count);
      used_ += count;
      return;
    }
    appendInParts(data, count);
  }
  void appendInParts(const char* data, std::size_t count);
  bool writeWholeLines(bool full);
  bool writeAllBuffered();
  bool writeOut(const char* data, std::size_t count);
  void endOutput(bool keep);
  void dropTemporary();
  bool replacing() const { return mode_ == Mode::kReplace || mode_ == Mode::kReplaceSynced; }

  int fd_ = -1;
  bool owned_ = false;
  bool eager_ = false;  // standard error: written at each <<
  bool failed_ = false;
  Mode mode_ = Mode::kTruncate;
  std::string path_;
  std::string temporary_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

// Buffered text input, read in blocks of kReadBytes into page-aligned memory.
class TextIn {
 public:
  TextIn();
  explicit TextIn(const std::string& path);
  ~TextIn();
  TextIn(const TextIn&) = delete;
  TextIn& operator=(const TextIn&) = delete;

  bool open(const std::string& path);
  // As open, but a FIFO or a character device (a pipe, /dev/stdin, a terminal) is read
  // too, the open waiting for a writer as any reader of a pipe waits: for the name a user
  // gives as the text to read, never for a fixed name. A directory is still refused.
  bool openStream(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }
  void close();
  // Skips a UTF-8 byte order mark at the start of the file, as editors put one in front of
  // a text; call it right after open(). False when there is none.
  bool skipByteOrderMark();

  // Reads one line of at most maxChars characters into line, without its line end.
  // False at the end of the file, or when the line is longer: the reading then ends for
  // good (as a buffered getline that overflows its buffer ends it). A last line without a
  // line end still counts; nothing after the last line end is no line.
  bool readLine(std::size_t maxChars, std::string& line);
  // As readLine, but a line longer than maxChars does not end the reading: it is passed
  // over up to its line end (only maxChars + 2 bytes of it are ever held), line is left
  // empty with tooLong set, and the next call reads the line after it.
  bool readLine(std::size_t maxChars, std::string& line, bool& tooLong);
  // Reads up to count bytes of text (CR LF given as "\n"); fewer only at the end.
  std::size_t read(char* buffer, std::size_t count);
  // Up to wanted lines at once, as they lie on disk, when they are plain lines: shorter than
  // maxChars characters and ended by CR LF, the bytes that a text-mode write of their text
  // and "\n" makes again. run holds them with their line ends and last the text of the last
  // one. Returns how many; 0 when the next line is of another kind or the text has ended
  // (read() and readLine() then go on from the same place). Both views stay valid until the
  // next read.
  std::size_t readPlainLines(std::size_t wanted, std::size_t maxChars, std::string_view& run,
                             std::string_view& last);
  bool failed() const { return failed_; }

  static constexpr std::size_t kReadBytes = 1 << 17;

 private:
  bool fill();
  bool fillBehind();
  int next();
  bool takeLine(std::size_t maxChars, std::string& line, bool skipLong, bool& tooLong);

  int fd_ = -1;
  bool failed_ = false;
  // Each read lands on the page after kHeadroom bytes of room for the unread end of the
  // block before it.
  static constexpr std::size_t kHeadroom = 8192;
  PageBuffer buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

// The UTF-8 byte order mark.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole file as bytes; false when it cannot be opened or read.
bool readBinaryFile(const std::string& path, std::string& bytes);

// What the file system shows of a file's contents without reading them: device, inode,
// size, last modification and last status change (in nanoseconds). A change that comes in
// the same tick of the file system's clock as a look may leave all of them as they were,
// so an identity vouches for the contents only when settled: taken a few ticks after the
// file's last change ("racily clean" otherwise).
struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = -1;
  long long modified = 0;
  long long changed = 0;
  bool settled = false;
};
// readBinaryFile into page-aligned memory: bytes is the first part of buffer, identity that
// of the file read (taken before its bytes). False, with both empty, when the file cannot
// be opened or read.
bool readBinaryFile(const std::string& path, PageBuffer& buffer, std::string_view& bytes,
                    FileIdentity& identity);
// True when name's file shows identity still and identity is settled: the bytes read with
// it are the file's bytes now. A file replaced, rewritten or removed since gives false.
bool unchangedSince(const std::string& name, const FileIdentity& identity);

// Replaces the file with bytes as they are, atomically (as TextOut's kReplace, with synced
// as kReplaceSynced); false, with the old file intact, when it cannot be written whole.
bool writeBinaryFile(const std::string& path, std::string_view bytes, bool synced = false);

// A new binary file written in place: each write puts its bytes as they are at the offset
// given and hands them to the system at once.
class BinaryOut {
 public:
  BinaryOut() = default;
  ~BinaryOut() { close(); }
  BinaryOut(const BinaryOut&) = delete;
  BinaryOut& operator=(const BinaryOut&) = delete;

  // Creates path as a new file, exclusively: a name that exists (a link too) is left as it
  // is and gives kTaken.
  NewName create(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }
  // False when nothing is open or not every byte was written.
  bool writeAt(long offset, std::string_view bytes);
  void close();

 private:
  int fd_ = -1;
};

// Exactly count bytes of the file from offset; false when it cannot be opened or holds
// fewer bytes there.
bool readBinaryAt(const std::string& path, long offset, std::size_t count, std::string& bytes);

}  // namespace platform
