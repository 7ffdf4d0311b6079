#include "platform/text_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/interrupt_cleanup.h"
#include "platform/write_all.h"

namespace platform {
namespace {

// A file never takes descriptor 0, 1 or 2 (closed when the program started), where
// standard output or error would then write into it; -1 when no other is free.
int aboveStandardDescriptors(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ::close(fd);
  return moved;
}

// Opens path with flags (O_NONBLOCK added, so a FIFO cannot block the open) and keeps the
// descriptor only when it is a regular file, its status in info; -1 otherwise.
int openRegular(const std::string& path, int flags, struct stat& info) {
  int fd = aboveStandardDescriptors(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
  if (fd < 0) return -1;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  // A reader keeps O_NONBLOCK: it does not change reads of a regular file.
  if ((flags & O_ACCMODE) != O_RDONLY) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

int openRegular(const std::string& path, int flags) {
  struct stat info;
  return openRegular(path, flags, info);
}

// Reads from fd into data[done...] until size bytes are there or the file ends; the count
// read in all, or -1 on an error (EINTR is retried).
long readInto(int fd, char* data, std::size_t size, std::size_t done) {
  while (done < size) {
    ssize_t n = ::read(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

constexpr std::size_t kPageBytes = 4096;

std::size_t roundUpToPages(std::size_t bytes) {
  return (bytes + kPageBytes - 1) / kPageBytes * kPageBytes;
}

long long nanoseconds(const struct timespec& time) {
  return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

long long realTimeNow() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return nanoseconds(now);
}

// How long after a file's last change a change could still leave its times as they were:
// a few ticks of the coarse clock that stamps files, or 2 s where the times show no part
// of a second (a file system that counts whole seconds, or two).
long long racyWindow(const FileIdentity& identity) {
  constexpr long long kSecond = 1000000000LL;
  if (identity.modified % kSecond == 0 && identity.changed % kSecond == 0) return 2 * kSecond;
  static const long long ticks = [] {
    constexpr long long kTicks = 3;
    constexpr long long kLeast = 10000000LL;
    struct timespec tick;
    if (clock_getres(CLOCK_REALTIME_COARSE, &tick) != 0) return kLeast;
    return std::max(kTicks * nanoseconds(tick), kLeast);
  }();
  return ticks;
}

// The identity that info shows, settled when its times lie a racy window before now.
FileIdentity identityOf(const struct stat& info, long long now) {
  FileIdentity identity;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  identity.size = info.st_size;
  identity.modified = nanoseconds(info.st_mtim);
  identity.changed = nanoseconds(info.st_ctim);
  identity.settled =
      std::max(identity.modified, identity.changed) + racyWindow(identity) <= now;
  return identity;
}

// The first line feed in [at, end), or nullptr. Lines are short, so the bytes are looked
// at 16 at a time inline, without the cost of a call for each line.
const char* findLineFeed(const char* at, const char* end) {
#ifdef __SSE2__
  const __m128i lineFeed = _mm_set1_epi8('\n');
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed));
    if (found != 0) return at + __builtin_ctz(static_cast<unsigned>(found));
  }
#endif
  return static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
}

// True when path does not exist (old.st_nlink then 0), or is a regular file this process
// may write, its status in old.
bool replaceable(const std::string& path, struct stat& old) {
  old = {};
  if (stat(path.c_str(), &old) != 0) return errno == ENOENT;
  if (!S_ISREG(old.st_mode)) return false;
  // Removed since the stat (another run replacing the same name): a new file then.
  if (access(path.c_str(), W_OK) == 0) return true;
  old = {};
  return errno == ENOENT;
}

// The file a replacement of path rewrites: where a symbolic link leads, through a chain of
// links, whether or not that file exists yet (so the link stays a link, and a dangling one
// gets its target made); else path itself. A loop of links is left as it is: the check of
// the name then refuses it.
std::string replacementTarget(const std::string& path) {
  constexpr int kMaxLinks = 40;  // as the kernel follows
  std::string target = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info;
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    std::string link(PATH_MAX, '\0');
    ssize_t n = readlink(target.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) == link.size()) return path;
    link.resize(static_cast<std::size_t>(n));
    // A relative link leads from the link's own folder.
    std::size_t slash = target.rfind('/');
    if (link.front() != '/' && slash != std::string::npos) {
      link = target.substr(0, slash + 1) + link;
    }
    target = link;
  }
  return path;
}

// Gives fd the owner, group and permissions of old as far as this process may: root gives
// any owner; another process gives the file a group of its own at most, and what it may not
// give stays its own, as on any new file. The owner goes first: a change of owner clears
// the set-ID bits that the permissions then restore.
void takeOwnerAndMode(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
      fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither is this process's to give.
  }
  fchmod(fd, old.st_mode & 07777);
}

// A new empty file beside path, named as every temporary is: its name starts with "." and
// ends in ".tmp", so no temporary-file pattern of the programs (all "xyz*.txt" or
// "xyz*.bin") matches it; a name too long to take the marks is cut so that the
// temporary's stays within NAME_MAX. Whatever path is now (free, or taken by any file).
int createTemporaryNamed(const std::string& path, std::string& temporary) {
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string marks = "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
    std::size_t room = NAME_MAX - 1 - marks.size();
    temporary = folder + "." + base.substr(0, room) + marks;
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd = aboveStandardDescriptors(fd);
      if (fd < 0) {
        unlink(temporary.c_str());
        break;
      }
      return fd;
    }
    if (errno != EEXIST) break;
  }
  temporary.clear();
  return -1;
}

// A new file beside path for its replacement (createTemporaryNamed). It takes the old
// file's owner and permissions (takeOwnerAndMode); a new file gets the umask's.
int createTemporaryBeside(const std::string& path, std::string& temporary) {
  struct stat old;
  if (!replaceable(path, old)) return -1;
  int fd = createTemporaryNamed(path, temporary);
  if (fd >= 0 && old.st_nlink != 0) takeOwnerAndMode(fd, old);
  return fd;
}

// As writeAll, with the signals that end a run held back until the write is done: the
// kernel cuts a write short when a fatal signal arrives, which would leave an appended
// file ending in part of a line.
bool writeAllUninterrupted(int fd, const char* data, std::size_t count) {
  sigset_t fatal, previous;
  sigemptyset(&fatal);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaddset(&fatal, signal);
  pthread_sigmask(SIG_BLOCK, &fatal, &previous);
  bool ok = detail::writeAll(fd, data, count);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ok;
}

// An exclusive flock on an appended file for the life of the object, taken by every
// append and by the check of the file's last byte, so that the check never sees another
// run's write half done. A file system without locks leaves the file unlocked.
class AppendLock {
 public:
  explicit AppendLock(int fd) : fd_(fd) {
    while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~AppendLock() { flock(fd_, LOCK_UN); }
  AppendLock(const AppendLock&) = delete;
  AppendLock& operator=(const AppendLock&) = delete;

 private:
  int fd_;
};

// Hands fd's data to the disk; false when the device reports it lost (EIO, ENOSPC).
bool syncToDisk(int fd) {
  while (fdatasync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Renames temporary over path when keep is set and nothing failed, else removes it.
bool finishReplacement(const std::string& temporary, const std::string& path, bool keep) {
  if (keep && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace

namespace detail {

std::ptrdiff_t systemWrite(int fd, const void* data, std::size_t count) {
  return ::write(fd, data, count);
}

bool writeAll(int fd, const char* data, std::size_t count, WriteFunction write) {
  while (count > 0) {
    std::ptrdiff_t n = write(fd, data, count);
    if (n < 0 && errno == EINTR) continue;
    // Nothing taken is no progress: trying again could go on for ever.
    if (n <= 0) return false;
    data += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace detail

void PageBuffer::Free::operator()(char* memory) const { std::free(memory); }

char* PageBuffer::reserve(std::size_t bytes, std::size_t kept) {
  if (bytes <= capacity_ && memory_) return data();
  const std::size_t capacity = roundUpToPages(std::max<std::size_t>(bytes, 1));
  std::unique_ptr<char[], Free> memory(
      static_cast<char*>(std::aligned_alloc(kPageBytes, capacity)));
  if (!memory) throw std::bad_alloc();
  if (kept > 0) std::memcpy(memory.get(), memory_.get(), std::min(kept, capacity_));
  memory_ = std::move(memory);
  capacity_ = capacity;
  return data();
}

TextOut::TextOut() = default;

TextOut::TextOut(const std::string& path, Mode mode) { open(path, mode); }

TextOut::TextOut(const std::string& path, bool append) { open(path, append); }

TextOut::~TextOut() {
  if (replacing() || mode_ == Mode::kNew) {
    discard();
  } else {
    close();
  }
}

bool TextOut::open(const std::string& path, bool append) {
  return open(path, append ? Mode::kAppend : Mode::kTruncate);
}

bool TextOut::open(const std::string& path, Mode mode) {
  close();
  mode_ = mode;
  path_ = path;
  switch (mode) {
    case Mode::kTruncate:
      fd_ = openRegular(path, O_WRONLY | O_CREAT | O_TRUNC);
      break;
    case Mode::kAppend:
      fd_ = openRegular(path, O_WRONLY | O_CREAT | O_APPEND);
      break;
    case Mode::kReplace:
    case Mode::kReplaceSynced:
      path_ = replacementTarget(path);
      fd_ = createTemporaryBeside(path_, temporary_);
      break;
    case Mode::kNew:
      fd_ = createTemporaryNamed(path, temporary_);
      break;
  }
  if (isOpen() && !temporary_.empty()) removeOnInterrupt(temporary_);
  owned_ = isOpen();
  eager_ = false;
  // A file that could not be opened is a failed output: close() says so too.
  failed_ = !isOpen();
  if (isOpen() && !buffer_) buffer_.reset(new char[kBufferSize]);
  return isOpen();
}

void TextOut::openStandardOutput() {
  close();
  failed_ = false;
  mode_ = Mode::kTruncate;
  fd_ = STDOUT_FILENO;
  owned_ = false;
  eager_ = false;
  if (!buffer_) buffer_.reset(new char[kBufferSize]);
}

void TextOut::openStandardError() {
  openStandardOutput();
  fd_ = STDERR_FILENO;
  eager_ = true;
}

bool TextOut::close() {
  if (mode_ == Mode::kNew) {
    // Once given its name (or failed) there is nothing left to end.
    if (isOpen() || !temporary_.empty()) {
      if (publishAs(path_) != NewName::kGiven) failed_ = true;
      dropTemporary();
    }
    return !failed_;
  }
  endOutput(true);
  return !failed_;
}

void TextOut::discard() {
  endOutput(false);
  dropTemporary();
}

NewName TextOut::publishAs(const std::string& path) {
  if (mode_ != Mode::kNew || temporary_.empty()) return NewName::kFailed;
  if (isOpen()) {
    writeAllBuffered();
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
    owned_ = false;
  }
  NewName given = failed_ ? NewName::kFailed : renameNoReplace(temporary_, path);
  if (given == NewName::kTaken) return given;
  if (given == NewName::kGiven) {
    keepOnInterrupt(temporary_);
    temporary_.clear();
    path_ = path;
  }
  failed_ = given != NewName::kGiven;
  dropTemporary();
  return given;
}

// Removes a temporary that was not given its name.
void TextOut::dropTemporary() {
  if (temporary_.empty()) return;
  unlink(temporary_.c_str());
  keepOnInterrupt(temporary_);
  temporary_.clear();
}

void TextOut::endOutput(bool keep) {
  if (!isOpen()) return;
  if (keep) writeAllBuffered();
  if (keep && !failed_ && mode_ == Mode::kReplaceSynced && !syncToDisk(fd_)) failed_ = true;
  if (owned_ && ::close(fd_) != 0) failed_ = true;
  if (replacing()) {
    bool kept = finishReplacement(temporary_, path_, keep && !failed_);
    if (keep && !kept) failed_ = true;
  }
  // A new text ended here is never named (close() and publishAs() name one).
  if (mode_ == Mode::kNew) unlink(temporary_.c_str());
  fd_ = -1;
  owned_ = false;
  used_ = 0;
  keepOnInterrupt(temporary_);
  temporary_.clear();
}

bool TextOut::startOnNewLine() {
  if (!isOpen() || mode_ != Mode::kAppend) return false;
  if (used_ > 0) {
    if (buffer_[used_ - 1] != '\n') *this << "\n";
    return true;
  }
  // The stream writes only; the last byte is read through a descriptor of its own. The
  // check and the line end it adds are one step under the lock: another run checking
  // next sees the line end.
  int reader = openRegular(path_, O_RDONLY);
  if (reader < 0) return false;
  AppendLock lock(fd_);
  struct stat info;
  char last = '\n';
  bool ok = fstat(reader, &info) == 0 &&
            (info.st_size == 0 || pread(reader, &last, 1, info.st_size - 1) == 1);
  ::close(reader);
  if (ok && last != '\n' && !writeAllUninterrupted(fd_, "\r\n", 2)) failed_ = true;
  return ok;
}

bool TextOut::writeOut(const char* data, std::size_t count) {
  if (failed_) return false;
  bool written = false;
  if (mode_ == Mode::kAppend) {
    AppendLock lock(fd_);
    written = writeAllUninterrupted(fd_, data, count);
  } else {
    written = detail::writeAll(fd_, data, count);
  }
  if (!written) failed_ = true;
  return !failed_;
}

// Writes the buffer up to its last line end and keeps the rest. A buffer holding no line
// end is written whole when full (one very long line), else kept.
bool TextOut::writeWholeLines(bool full) {
  const void* found = memrchr(buffer_.get(), '\n', used_);
  std::size_t whole = full ? used_ : 0;
  if (found != nullptr) {
    whole = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.get()) + 1;
  }
  bool ok = writeOut(buffer_.get(), whole);
  std::memmove(buffer_.get(), buffer_.get() + whole, used_ - whole);
  used_ -= whole;
  return ok;
}

void TextOut::appendInParts(const char* data, std::size_t count) {
  while (count > 0 && !failed_) {
    if (used_ == kBufferSize) writeWholeLines(true);
    std::size_t take = std::min(count, kBufferSize - used_);
    std::memcpy(buffer_.get() + used_, data, take);
    used_ += take;
    data += take;
    count -= take;
  }
}

TextOut& TextOut::operator<<(std::string_view text) {
  if (!isOpen() || failed_) return *this;
  // Short texts (labels, numbers, separators) are copied byte by byte: cheaper than the
  // calls of the bulk path below.
  constexpr std::size_t kShort = 16;
  if (text.size() <= kShort && kBufferSize - used_ >= 2 * kShort && !eager_) {
    char* out = buffer_.get() + used_;
    for (char c : text) {
      if (c == '\n') *out++ = '\r';
      *out++ = c;
    }
    used_ = static_cast<std::size_t>(out - buffer_.get());
    return *this;
  }
  const char* at = text.data();
  const char* end = at + text.size();
  while (at < end) {
    const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    const char* stop = found == nullptr ? end : static_cast<const char*>(found);
    append(at, static_cast<std::size_t>(stop - at));
    if (stop == end) break;
    append("\r\n", 2);
    at = stop + 1;
  }
  if (eager_) flush();
  return *this;
}

TextOut& TextOut::writeCrLfLines(std::string_view lines) {
  if (!isOpen() || failed_ || lines.empty()) return *this;
  // A small text, or one that continues a line begun in the buffer (which must reach the
  // file in one write with it), is buffered.
  bool continuesLine = used_ > 0 && buffer_[used_ - 1] != '\n';
  if (lines.size() < kBufferSize / 4 || continuesLine) {
    append(lines.data(), lines.size());
    if (eager_) flush();
    return *this;
  }
  writeAllBuffered();
  writeOut(lines.data(), lines.size());
  return *this;
}

TextOut& TextOut::operator<<(int value) { return *this << static_cast<long>(value); }

TextOut& TextOut::operator<<(long value) { return *this << std::to_string(value); }

TextOut& TextOut::operator<<(unsigned value) { return *this << std::to_string(value); }

bool TextOut::flush() {
  if (!isOpen()) return !failed_;
  // An appended file is shared with other runs: a flush there writes whole lines only,
  // and the rest of a line waits for its end or for close().
  if (mode_ == Mode::kAppend) return writeWholeLines(false);
  return writeAllBuffered();
}

bool TextOut::writeAllBuffered() {
  if (used_ > 0) writeOut(buffer_.get(), used_);
  used_ = 0;
  return !failed_;
}

TextIn::TextIn() = default;

TextIn::TextIn(const std::string& path) { open(path); }

TextIn::~TextIn() { close(); }

bool TextIn::open(const std::string& path) {
  close();
  fd_ = openRegular(path, O_RDONLY);
  failed_ = false;
  begin_ = end_ = kHeadroom;
  if (isOpen()) buffer_.reserve(kHeadroom + kReadBytes, 0);
  return isOpen();
}

bool TextIn::openStream(const std::string& path) {
  close();
  fd_ = aboveStandardDescriptors(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info;
  bool readable = fd_ >= 0 && fstat(fd_, &info) == 0 &&
                  (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode));
  if (!readable) close();
  failed_ = false;
  begin_ = end_ = kHeadroom;
  if (isOpen()) buffer_.reserve(kHeadroom + kReadBytes, 0);
  return isOpen();
}

void TextIn::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool TextIn::skipByteOrderMark() {
  if (!isOpen() || begin_ != kHeadroom || (end_ == kHeadroom && !fill())) return false;
  if (std::string_view(buffer_.data() + begin_, end_ - begin_).substr(0, 3) != kByteOrderMark) {
    return false;
  }
  begin_ += kByteOrderMark.size();
  return true;
}

// Reads the next block onto the page after the headroom; false at the end of the file or
// on a read error.
bool TextIn::fill() {
  begin_ = end_ = kHeadroom;
  return fillBehind();
}

// Moves the unread bytes (fewer than kHeadroom) to the end of the headroom and reads the
// next block behind them; false, with the unread bytes still there, at the end of the file
// or on a read error.
bool TextIn::fillBehind() {
  char* data = buffer_.data();
  const std::size_t unread = end_ - begin_;
  std::memmove(data + kHeadroom - unread, data + begin_, unread);
  begin_ = kHeadroom - unread;
  end_ = kHeadroom;
  for (;;) {
    ssize_t n = ::read(fd_, data + kHeadroom, kReadBytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    end_ += static_cast<std::size_t>(n);
    return true;
  }
}

// One raw byte, or -1 at the end.
int TextIn::next() {
  if (begin_ == end_ && !fill()) return -1;
  return static_cast<unsigned char>(buffer_.data()[begin_++]);
}

bool TextIn::readLine(std::size_t maxChars, std::string& line) {
  bool tooLong = false;
  return takeLine(maxChars, line, false, tooLong);
}

bool TextIn::readLine(std::size_t maxChars, std::string& line, bool& tooLong) {
  return takeLine(maxChars, line, true, tooLong);
}

// Raw bytes up to the line feed; one CR right before it belongs to the line end. More
// than maxChars + 1 raw bytes cannot make a line that fits: without skipLong the reading
// stops there for good; with it the rest of the line is passed over, unkept.
bool TextIn::takeLine(std::size_t maxChars, std::string& line, bool skipLong, bool& tooLong) {
  line.clear();
  tooLong = false;
  if (!isOpen() || failed_) return false;
  bool any = false;
  bool ended = false;
  while (!ended && (tooLong || line.size() <= maxChars + 1)) {
    if (begin_ == end_ && !fill()) break;
    any = true;
    const char* at = buffer_.data() + begin_;
    std::size_t available = end_ - begin_;
    const void* found = std::memchr(at, '\n', available);
    std::size_t run = found == nullptr ? available
                                       : static_cast<std::size_t>(
                                             static_cast<const char*>(found) - at);
    if (!tooLong) line.append(at, run);
    begin_ += run;
    if (found != nullptr) {
      ++begin_;
      ended = true;
    }
    if (skipLong && line.size() > maxChars + 1) {
      tooLong = true;
      line.clear();
    }
  }
  if (!any) {
    failed_ = true;
    return false;
  }
  if (ended && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxChars) {
    line.clear();
    if (!skipLong) {
      failed_ = true;
      return false;
    }
    tooLong = true;
  }
  return true;
}

std::size_t TextIn::read(char* buffer, std::size_t count) {
  if (!isOpen()) return 0;
  std::size_t n = 0;
  while (n < count) {
    if (begin_ == end_ && !fill()) break;
    const char* at = buffer_.data() + begin_;
    std::size_t available = std::min(end_ - begin_, count - n);
    const void* found = std::memchr(at, '\r', available);
    std::size_t run = found == nullptr ? available
                                       : static_cast<std::size_t>(
                                             static_cast<const char*>(found) - at);
    std::memcpy(buffer + n, at, run);
    n += run;
    begin_ += run;
    if (found == nullptr) continue;
    // A CR: with a following LF the two are one "\n"; otherwise a character of its own.
    ++begin_;
    int following = next();
    if (following == '\n') {
      buffer[n++] = '\n';
      continue;
    }
    buffer[n++] = '\r';
    if (following >= 0) --begin_;
  }
  return n;
}

std::size_t TextIn::readPlainLines(std::size_t wanted, std::size_t maxChars,
                                   std::string_view& run, std::string_view& last) {
  run = last = {};
  if (!isOpen() || failed_) return 0;
  // A plain line takes at most maxChars + 1 bytes with its CR LF.
  const std::size_t longest = maxChars + 1;
  std::size_t at = begin_;
  std::size_t lastAt = begin_;
  std::size_t taken = 0;
  while (taken < wanted) {
    const char* start = buffer_.data() + at;
    const std::size_t available = end_ - at;
    const char* found = findLineFeed(start, start + std::min(available, longest));
    if (found == nullptr) {
      // A line that goes on past the block: the block behind it is read when no line is
      // taken yet and the line fits before it; a longer line is no plain line.
      if (taken > 0 || available >= longest || available >= kHeadroom) break;
      const bool more = fillBehind();
      at = begin_;
      if (!more) break;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(found - start);
    if (length == 0 || start[length - 1] != '\r') break;
    lastAt = at;
    at += length + 1;
    ++taken;
  }
  run = std::string_view(buffer_.data() + begin_, at - begin_);
  if (taken > 0) last = std::string_view(buffer_.data() + lastAt, at - lastAt - 2);
  begin_ = at;
  return taken;
}

bool readBinaryFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  struct stat info;
  int fd = openRegular(path, O_RDONLY, info);
  if (fd < 0) return false;
  // Straight into the string at the size the file has, one byte more so that the read
  // finding the end needs no other buffer; a file that grew since is read on to its end in
  // steps, a file that shrank ends early.
  constexpr std::size_t kStep = 65536;
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  long done = readInto(fd, bytes.data(), bytes.size(), 0);
  while (done >= 0 && static_cast<std::size_t>(done) == bytes.size()) {
    bytes.resize(bytes.size() + kStep);
    done = readInto(fd, bytes.data(), bytes.size(), static_cast<std::size_t>(done));
  }
  ::close(fd);
  bytes.resize(done < 0 ? 0 : static_cast<std::size_t>(done));
  return done >= 0;
}

bool readBinaryFile(const std::string& path, PageBuffer& buffer, std::string_view& bytes,
                    FileIdentity& identity) {
  bytes = {};
  identity = {};
  // The clock first: a change after it gets times that no settled identity shows.
  const long long now = realTimeNow();
  struct stat info;
  int fd = openRegular(path, O_RDONLY, info);
  if (fd < 0) return false;
  // As the string form: the size the file has and one byte more, then on in steps.
  constexpr std::size_t kStep = 65536;
  std::size_t size = static_cast<std::size_t>(info.st_size) + 1;
  long done = readInto(fd, buffer.reserve(size, 0), size, 0);
  while (done >= 0 && static_cast<std::size_t>(done) == size) {
    size += kStep;
    done = readInto(fd, buffer.reserve(size, static_cast<std::size_t>(done)), size,
                    static_cast<std::size_t>(done));
  }
  ::close(fd);
  if (done < 0) return false;
  bytes = std::string_view(buffer.data(), static_cast<std::size_t>(done));
  identity = identityOf(info, now);
  return true;
}

bool unchangedSince(const std::string& name, const FileIdentity& identity) {
  struct stat info;
  if (!identity.settled || stat(name.c_str(), &info) != 0) return false;
  const FileIdentity now = identityOf(info, 0);
  return now.device == identity.device && now.inode == identity.inode &&
         now.size == identity.size && now.modified == identity.modified &&
         now.changed == identity.changed;
}

bool writeBinaryFile(const std::string& path, std::string_view bytes, bool synced) {
  std::string target = replacementTarget(path);
  std::string temporary;
  int fd = createTemporaryBeside(target, temporary);
  if (fd < 0) return false;
  bool written = detail::writeAll(fd, bytes.data(), bytes.size()) && (!synced || syncToDisk(fd));
  bool closed = ::close(fd) == 0;
  return finishReplacement(temporary, target, written && closed);
}

NewName BinaryOut::create(const std::string& path) {
  close();
  fd_ = aboveStandardDescriptors(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd_ >= 0) return NewName::kGiven;
  return errno == EEXIST ? NewName::kTaken : NewName::kFailed;
}

bool BinaryOut::writeAt(long offset, std::string_view bytes) {
  if (fd_ < 0 || offset < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                         static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void BinaryOut::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool readBinaryAt(const std::string& path, long offset, std::size_t count, std::string& bytes) {
  bytes.clear();
  if (offset < 0) return false;
  int fd = openRegular(path, O_RDONLY);
  if (fd < 0) return false;
  bytes.resize(count);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::pread(fd, bytes.data() + done, count - done,
                        static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done != count) bytes.clear();
  return done == count;
}

}  // namespace platform
