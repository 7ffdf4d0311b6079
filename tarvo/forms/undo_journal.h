// The undo journal of the picture editor: one record per editing command in two binary
// files of the current directory, read back last first by File > Undo.
//
// The undo record file holds 384-byte records: a 17-byte UndoHeader, then the first 367
// bytes of the record's KUN image (or, for a record without one, whatever the record
// before it left there). An image of 368 bytes or more also goes to the undo snapshot file
// as a 1705-byte record: the header (its link the record's own index there) and the first
// 1688 bytes of the image. Both files are named "und<serial>-<min>-<sec>.bin".
//
// A record that cannot be written is not counted, so a folder where the files cannot be
// created leaves the journal empty. A read that fails consumes nothing.
#pragma once

#include <array>
#include <string>

#include "platform/text_file.h"
#include "tarvo/kun.h"

inline constexpr std::size_t kUndoHeaderSize = 17;
inline constexpr std::size_t kUndoRecordSize = 384;
inline constexpr std::size_t kUndoSnapshotRecordSize = 1705;
// The longest image that the undo record file holds by itself.
inline constexpr int kLongestInlineImage = kUndoRecordSize - kUndoHeaderSize;
inline constexpr std::size_t kSnapshotImageBytes = kUndoSnapshotRecordSize - kUndoHeaderSize;

// The editor's modes, by the numbers that an undo record keeps of them.
enum class EditorMode : int {
  kIdle = 0,
  kClearRegion = 1,
  kDraw = 2,
  kFillRegion = 4,
  kUndoRegion = 5,  // the region that File > Undo opens
  kInitial = 6,
  kLineRegion = 7,
};

// The kinds of undo record, by their numbers on disk.
enum class UndoKind : int {
  kClearStep = 1,
  kDraw = 2,
  kRegionEnd = 3,
  kFillStep = 4,
  kCursorMove = 5,
  kLineStep = 6,
  kRegionStart = 7,
};

// The fields of a record, each a 32-bit int in memory (kind an UndoKind, previousMode an
// EditorMode, as read back: any byte value). On disk the one-byte fields keep
// the low byte of the int and read back as signed bytes; imageLength and link are
// little-endian signed 32-bit.
struct UndoHeader {
  int kind = 0;
  int cursorColAfter = 0, cursorRowAfter = 0;
  int previousMode = 0;
  int previousCell = 0;  // read back as 1 when not 0
  int previousCol = 0, previousRow = 0;
  int anchorCol = 0, anchorRow = 0;
  int imageLength = 0;  // 0: no image
  int link = 0;

  void encode(unsigned char* bytes) const;  // writes kUndoHeaderSize bytes
  static UndoHeader decode(const unsigned char* bytes);
};

// The image a read record carries, into image (zero behind it): the record's bytes from
// offset 17 for an image of at most 367 bytes, else the snapshot record's 1688 bytes. The
// one image longer than those (40 rows alternating from a clear cell, 1689 bytes) ends in
// the row marker that the record has no room for; it is put back.
void loadUndoImage(const UndoHeader& header, const std::string& record,
                   const std::string& snapshotRecord, KunImage& image);

class UndoJournal {
 public:
  enum File { kRecordFile = 0, kSnapshotFile = 1 };

  // Marks both writers closed and creates both files anew.
  void reset();
  // Creates both files under new names (two consecutive new serials; a name a file has
  // already takes the next), counts 1; false when one cannot be created (the file after
  // it is then not touched).
  bool openUndoFiles();
  // Writes staged as the next record; image is the picture's image when the record
  // carries one (staged.imageLength bytes of it in use), else null. The link is the
  // journal's own. False when the record could not be written (it is then not counted).
  bool pushUndo(const UndoHeader& staged, const KunImage* image);
  // Takes the last record back: its header into record, its image into image. False,
  // with nothing consumed, when there is no record or it cannot be read whole.
  bool popUndo(UndoHeader& record, KunImage& image);

  bool empty() const { return recordCounts_[kRecordFile] == 1; }
  bool pushedSinceUndo() const { return pushedSinceUndo_; }
  void clearPushedSinceUndo() { pushedSinceUndo_ = false; }
  const std::string& name(File file) const { return undoNames_[file]; }
  // The 1-based index of the next record of file.
  int recordCount(File file) const { return recordCounts_[file]; }

 private:
  void closeWriter(File file);
  int link() const;
  void setLink(int link);

  std::array<std::string, 2> undoNames_;
  std::array<platform::BinaryOut, 2> undoWriters_;
  std::array<bool, 2> writerClosed_{true, true};
  std::array<int, 2> recordCounts_{1, 1};
  bool pushedSinceUndo_ = false;
  // The record last written or read; its link and image area carry over to the next.
  std::array<unsigned char, kUndoRecordSize> working_{};
};
