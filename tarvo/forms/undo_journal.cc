/*
 * Pushes fixed-size records onto a pair of files and pops them last first, keeping the longer
 * images in the second file. Each file's count is the 1-based index of its next free slot, so 1
 * means empty. The working record ties the calls together: a push writes it, a pop refills it, and
 * the link left in it goes into the next push. A pop closes a file's writer before reading, so the
 * next push begins a new pair of files.
 */
#include "tarvo/forms/undo_journal.h"

#include <algorithm>
#include <cstdint>

#include "common/time_name.h"

namespace {

constexpr std::size_t kLengthAt = 9;
constexpr std::size_t kLinkAt = 13;

void putInt32(unsigned char* at, int value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) at[k] = static_cast<unsigned char>(bits >> (8 * k));
}

int getInt32(const unsigned char* at) {
  std::uint32_t bits = 0;
  for (int k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(at[k]) << (8 * k);
  return static_cast<std::int32_t>(bits);
}

int signedByte(unsigned char byte) { return static_cast<signed char>(byte); }

// Indexes are 1-based: record 3 of 384 bytes begins at (3 - 1) * 384 = 768.
long offsetOf(int index, std::size_t recordSize) {
  return static_cast<long>(index - 1) * static_cast<long>(recordSize);
}

std::string_view bytesOf(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

void UndoHeader::encode(unsigned char* bytes) const {
  const int fields[] = {kind,        cursorColAfter, cursorRowAfter, previousMode, previousCell,
                        previousCol, previousRow,    anchorCol,      anchorRow};
  // This order is the disk layout that decode reads by number. The cast keeps the low byte: -1 is
  // stored as 255 and returns as -1, but 200 returns as -56.
  for (int k = 0; k < 9; ++k) bytes[k] = static_cast<unsigned char>(fields[k]);
  putInt32(bytes + kLengthAt, imageLength);
  putInt32(bytes + kLinkAt, link);
}

UndoHeader UndoHeader::decode(const unsigned char* bytes) {
  UndoHeader header;
  header.kind = signedByte(bytes[0]);
  header.cursorColAfter = signedByte(bytes[1]);
  header.cursorRowAfter = signedByte(bytes[2]);
  header.previousMode = signedByte(bytes[3]);
  header.previousCell = bytes[4] != 0 ? 1 : 0;
  header.previousCol = signedByte(bytes[5]);
  header.previousRow = signedByte(bytes[6]);
  header.anchorCol = signedByte(bytes[7]);
  header.anchorRow = signedByte(bytes[8]);
  header.imageLength = getInt32(bytes + kLengthAt);
  header.link = getInt32(bytes + kLinkAt);
  return header;
}

void loadUndoImage(const UndoHeader& header, const std::string& record,
                   const std::string& snapshotRecord, KunImage& image) {
  image.fill(0);
  // A length of 0 also picks the record, so image bytes left over from an earlier push are copied
  // in; imageLength, not the buffer, tells that there is no image.
  const std::string& source = header.imageLength <= kLongestInlineImage ? record : snapshotRecord;
  if (source.size() > kUndoHeaderSize) {
    std::size_t count = std::min(source.size() - kUndoHeaderSize, image.size());
    std::copy_n(source.begin() + kUndoHeaderSize, count, image.begin());
  }
  if (header.imageLength > static_cast<int>(kSnapshotImageBytes)) {
    image[kSnapshotImageBytes] = kRowMarker;
  }
}

void UndoJournal::reset() {
  closeWriter(kRecordFile);
  closeWriter(kSnapshotFile);
  openUndoFiles();
}

bool UndoJournal::openUndoFiles() {
  // The two names on consecutive serials, which no other run takes meanwhile.
  TimeName::SerialLock lock;
  std::array<TimeName, 2> namers = {TimeName("und", ".bin"), TimeName("und", ".bin")};
  for (File file : {kRecordFile, kSnapshotFile}) {
    undoNames_[file] = namers[file].name(true);
    closeWriter(file);
    // Created new: a file that has the name (another window's journal) is never
    // truncated; the name gives way to the next free serial.
    std::string made = namers[file].claim(
        [&](const std::string& name) { return undoWriters_[file].create(name); });
    if (made.empty()) return false;
    undoNames_[file] = made;
    writerClosed_[file] = false;
    // If the second file cannot be created, the first is already open with its count at 1, but the
    // second writer stays closed, so the next push tries both again.
    recordCounts_[file] = 1;
  }
  return true;
}

bool UndoJournal::pushUndo(const UndoHeader& staged, const KunImage* image) {
  int carried = link();
  UndoHeader header = staged;
  // The link in staged is ignored; the one left by the last push or pop is kept, as encode
  // overwrites those bytes.
  header.link = carried;
  header.encode(working_.data());
  // The first push after a pop lands here: with new files both counts return to 1, and the older
  // records can no longer be popped.
  if (writerClosed_[kRecordFile] || writerClosed_[kSnapshotFile]) openUndoFiles();
  if (image != nullptr) {
    std::copy_n(image->begin(), kLongestInlineImage, working_.begin() + kUndoHeaderSize);
  }
  int& records = recordCounts_[kRecordFile];
  int& snapshots = recordCounts_[kSnapshotFile];
  if (!undoWriters_[kRecordFile].writeAt(offsetOf(records, kUndoRecordSize),
                                          bytesOf(working_.data(), working_.size()))) {
    return false;
  }
  if (staged.imageLength <= kLongestInlineImage) {
    ++records;
    pushedSinceUndo_ = true;
    // This goes into the next record: after a first push without a snapshot, the second record
    // stores link 2.
    setLink(records);
    return true;
  }
  std::array<unsigned char, kUndoSnapshotRecordSize> snapshot{};
  std::copy_n(working_.begin(), kUndoHeaderSize, snapshot.begin());
  // Only the snapshot's header names its own slot; the record already written keeps the carried
  // link.
  putInt32(snapshot.data() + kLinkAt, snapshots);
  if (image != nullptr) {
    std::copy_n(image->begin(), kSnapshotImageBytes, snapshot.begin() + kUndoHeaderSize);
  }
  // The record just written stays uncounted (and is overwritten) unless its snapshot
  // record is written too, so the two files never drift apart.
  if (!undoWriters_[kSnapshotFile].writeAt(offsetOf(snapshots, kUndoSnapshotRecordSize),
                                            bytesOf(snapshot.data(), snapshot.size()))) {
    return false;
  }
  ++records;
  pushedSinceUndo_ = true;
  // Set before the increment, so the next record's link is the index of the snapshot just written,
  // 1 after the first.
  setLink(snapshots);
  ++snapshots;
  return true;
}

bool UndoJournal::popUndo(UndoHeader& record, KunImage& image) {
  int& records = recordCounts_[kRecordFile];
  int& snapshots = recordCounts_[kSnapshotFile];
  if (records == 1) return false;
  closeWriter(kRecordFile);
  std::string recordBytes;
  if (!platform::readBinaryAt(undoNames_[kRecordFile], offsetOf(records - 1, kUndoRecordSize),
                              kUndoRecordSize, recordBytes)) {
    return false;
  }
  auto recordData = reinterpret_cast<const unsigned char*>(recordBytes.data());
  UndoHeader header = UndoHeader::decode(recordData);
  std::string snapshotBytes;
  bool withSnapshot = header.imageLength > kLongestInlineImage;
  if (withSnapshot) {
    closeWriter(kSnapshotFile);
    if (snapshots == 1 ||
        !platform::readBinaryAt(undoNames_[kSnapshotFile],
                                offsetOf(snapshots - 1, kUndoSnapshotRecordSize),
                                kUndoSnapshotRecordSize, snapshotBytes)) {
      return false;
    }
    // The counts drop only once both reads have succeeded; lowering either sooner would put the
    // files out of step after a failure.
    --snapshots;
  }
  --records;
  // The next push takes over this record's link, and its image bytes too when it brings no image.
  std::copy_n(recordData, kUndoRecordSize, working_.begin());
  loadUndoImage(header, recordBytes, snapshotBytes, image);
  record = header;
  return true;
}

void UndoJournal::closeWriter(File file) {
  undoWriters_[file].close();
  writerClosed_[file] = true;
}

int UndoJournal::link() const { return getInt32(working_.data() + kLinkAt); }

void UndoJournal::setLink(int link) { putInt32(working_.data() + kLinkAt, link); }
