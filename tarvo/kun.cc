/*
 * Converts a picture's cells into run-length bytes, bitmap bytes or text, and unpacks bitmap bytes
 * back into cells. encodeRuns leaves its result in runs and runCount, and encode and writeKun copy
 * it from there behind an eight-byte header, so an encoding lasts only until the next one. The
 * bitmap writer works through the global mirroredPicture, while readXbmBytes and packXbmBytes
 * share the global xbmBytes and must be given the same width to agree on its layout. Sizes are
 * clamped before cells are touched, because Picture::at checks nothing.
 */
#include "tarvo/kun.h"

#include <cassert>

#include "common/error_text.h"
#include "platform/text_file.h"

namespace {

// mirroredPicture from source: cell (row, g + 7 - k) := cell (row, g + k) for each group g.
void mirrorCells(const Picture& source, int width, int height) {
  for (int row = 0; row < height; ++row) {
    // Whole groups are copied even when width ends inside one: width 30 reads up to column 31.
    // Clamping keeps the last group's start at 32 or less. The source must not be mirroredPicture
    // itself, since cells 4 to 7 would be overwritten before they are read.
    for (int group = 0; group < width; group += 8) {
      for (int k = 0; k < 8; ++k) {
        mirroredPicture.at(row, group + 7 - k) = source.at(row, group + k);
      }
    }
  }
}

// The byte of the group at column group of mirroredPicture: its first cell in bit 7.
unsigned char mirroredByte(int row, int group) {
  unsigned value = 0;
  // After mirroring, the source's leftmost cell is last here and lands in bit 0: a group with only
  // its first cell set gives 0x01, the bit order readXbmBytes expects.
  for (int k = 0; k < 8; ++k) value = (value << 1) | (mirroredPicture.at(row, group + k) ? 1u : 0u);
  return static_cast<unsigned char>(value);
}

}  // namespace

// The order must follow enum Text, whose values index this array: kSetMark is 3 and picks "#".
Kun::Kun(int weightDecrement)
    : texts{",", "", "\n", "#", " ", "0x"}, decrement(weightDecrement) {}

// The opening marker, then per row at most one run a cell, the first set run and the
// marker: the most that encodeRuns can append.
static_assert(1 + Picture::kSide * (Picture::kSide + 2) <= kKunRunAreaSize,
              "a 40 x 40 picture's runs fit the KUN run area");
static_assert(Picture::kSide < kRowMarker, "a run never reads as a row marker");

// runCount is both the next free index and the length in use. The largest picture takes 1 + 40 *
// 42 = 1681 of the 1688 bytes.
void Kun::append(unsigned char run) {
  auto at = static_cast<std::size_t>(runCount);
  assert(at < runs.size() && "sides are clamped to 40, so the runs fit (see above)");
  runs[at] = run;
  ++runCount;
}

void Kun::encodeRow(const Picture& source, int width, int row) {
  // Runs alternate between set and clear cells, starting with set cells (maybe none).
  bool countingSet = true;
  // Starting at 0 makes a row that begins clear append an empty set run first: "  ###" gives 0, 2,
  // 3, while "#   #" gives 1, 3, 1.
  unsigned char count = 0;
  for (int column = 0; column < width; ++column) {
    bool set = source.at(row, column) != 0;
    if (set == countingSet) {
      ++count;
      continue;
    }
    append(count);
    countingSet = set;
    count = 1;
  }
  // The loop appends only where the cell value changes, so the last run is still pending; a row of
  // width 0 becomes a single 0.
  append(count);
}

void Kun::encodeRuns(const Picture& source, int width, int height, bool zeroFirst) {
  width = clampSide(width);
  height = clampSide(height);
  // Without zeroFirst, bytes of a longer earlier encoding stay behind runCount, so readers must
  // stop there.
  if (zeroFirst) runs.fill(0);
  runCount = 0;
  append(kRowMarker);
  for (int row = 0; row < height; ++row) {
    encodeRow(source, width, row);
    append(kRowMarker);
  }
}

namespace {

std::string kunHeader(int width, int height) {
  std::string header = ".KUN";
  // Height comes before width: 30 wide by 20 high stores 20, then 30. The parts add up to
  // kKunHeaderSize, where encode places the runs.
  header += static_cast<char>(clampSide(height));
  header += static_cast<char>(clampSide(width));
  return header + "10";
}

}  // namespace

int Kun::encode(KunImage& image, const Picture& source, int width, int height) {
  encodeRuns(source, width, height, true);
  std::string header = kunHeader(width, height);
  image.fill(0);
  std::copy(header.begin(), header.end(), image.begin());
  std::copy(runs.begin(), runs.begin() + runCount, image.begin() + kKunHeaderSize);
  return static_cast<int>(kKunHeaderSize) + runCount;
}

int Kun::writeKun(const Picture& source, int width, int height) {
  encodeRuns(source, width, height, false);
  std::string bytes = kunHeader(width, height);
  bytes.append(runs.begin(), runs.begin() + runCount);
  // The result leaves out the header, unlike that of encode, which counts its 8 bytes.
  if (platform::writeBinaryFile("tarvo.kun", bytes, true)) return runCount;
  writeErrorText("ofstream kun_file(TARVO_KUN, ios::binary)");
  return -1;
}

bool Kun::writeXbm(const std::string& fileName, const Picture& source, int width, int height) {
  if (writeXbmFile(fileName, source, width, height)) return true;
  writeErrorText("ofstream xbm_file(file_name): " + fileName);
  return false;
}

bool Kun::writeText(const std::string& fileName, const Picture& source, int width,
                    int height) {
  width = clampSide(width);
  height = clampSide(height);
  platform::TextOut text(fileName, platform::TextOut::Mode::kReplaceSynced);
  if (!text.isOpen()) {
    writeErrorText("ofstream text(file_name): " + fileName);
    return false;
  }
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      text << (source.at(row, column) ? texts[kSetMark] : texts[kClearMark]);
    }
    text << texts[kLineEnd];
  }
  // Opening the file does not settle success; a write can still fail by the time it is closed.
  if (text.close()) return true;
  writeErrorText("ofstream text(file_name): " + fileName);
  return false;
}

int Kun::readXbmBytes(Picture& target, int width, int height) {
  width = clampSide(width);
  height = clampSide(height);
  // Rounds up to whole bytes: width 30 takes 4 bytes, width 40 takes 5, and 40 such rows use
  // exactly the 200 bytes of xbmBytes.
  int bytesPerRow = (width + 7) / 8;
  std::size_t next = 0;
  for (int row = 0; row < height; ++row) {
    for (int k = 0; k < bytesPerRow; ++k) {
      unsigned char byte = xbmBytes[next++];
      // Bit 0 is the leftmost cell, so 0x05 sets columns 0 and 2. Padding bits are stored too, and
      // cells outside these bytes keep their old values.
      for (int bit = 0; bit < 8; ++bit) target.at(row, 8 * k + bit) = (byte >> bit) & 1;
    }
  }
  return height;
}

void Kun::packXbmBytes(const Picture& source, int width, int height) {
  width = clampSide(width);
  height = clampSide(height);
  int bytesPerRow = (width + 7) / 8;
  std::size_t next = 0;
  for (int row = 0; row < height; ++row) {
    for (int k = 0; k < bytesPerRow; ++k) {
      unsigned value = 0;
      for (int bit = 0; bit < 8; ++bit) value |= (source.at(row, 8 * k + bit) ? 1u : 0u) << bit;
      // Bytes behind the last packed row keep their earlier contents.
      xbmBytes[next++] = static_cast<unsigned char>(value);
    }
  }
}

void mirrorPicture(int width, int height) {
  mirrorCells(picture, clampSide(width), clampSide(height));
}

bool writeXbmFile(const std::string& fileName, const Picture& source, int width, int height) {
  width = clampSide(width);
  height = clampSide(height);
  mirrorCells(source, width, height);
  platform::TextOut xbm(fileName, platform::TextOut::Mode::kReplaceSynced);
  if (!xbm.isOpen()) return false;
  xbm << "#define data_width " << width << "\n";
  xbm << "#define data_height " << height << "\n";
  xbm << "static char data_bits[] = {\n";
  for (int row = 0; row < height; ++row) {
    for (int group = 0; group < width; group += 8) {
      // Only the final byte goes without a comma; at width 30 the last group starts at 24, and 24
      // + 8 reaches past the width.
      bool last = row == height - 1 && group + 8 >= width;
      xbm << "0x" << hexTexts[mirroredByte(row, group)] << (last ? "" : ",");
    }
    xbm << "\n";
  }
  xbm << "};\n";
  return xbm.close();
}
