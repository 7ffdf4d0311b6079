/*
 * Checks, byte for byte, what the editor writes to its two undo files and what Undo brings back
 * from them. Helpers build the expected images and records by hand; the tests run editor commands,
 * then compare the files, the picture and the editor state. A record is a 17-byte header and a
 * 367-byte image area, 384 in all; a longer image also goes to the snapshot file, 17 and 1688
 * bytes a record. Several tests rewrite or cut a file between a command and its Undo. The command
 * after an Undo starts new files, so record indexes begin at 0 again.
 */
#include "tarvo/forms/undo_journal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/clock.h"

#include "tarvo/forms/tests/editor_fixture.h"

namespace {

// KUN images of 40 x 40 pictures as bytes, built by hand from their rows' runs.
const std::string kClearRow("\x00\x28\x7f", 3);                   // 40 clear cells
// Counting starts with set cells, so forty runs of one put a set cell in column 0 without a
// leading 0: 41 bytes with the marker.
const std::string kAlternatingRow = std::string(40, '\x01') + "\x7f";  // "#.#." ...
// Eleven runs of one cover columns 0 to 10. The last run, 0x1d = 29, joins the twelfth alternating
// cell, which is clear, to the 28 clear cells behind it: 11 + 29 = 40.
const std::string kTwelveRow = std::string(11, '\x01') + "\x1d\x7f";   // 12 alternating
// The length is passed because the bytes start with a NUL, at which a plain literal would end. The
// runs are 0 set, 1 clear, 39 set.
const std::string kClearFirstRow("\x00\x01\x27\x7f", 4);          // ".####" ...
// The leading 0 and forty runs of one make 42 bytes with the marker, one more than the row that
// starts set.
const std::string kOddRow = std::string(1, '\x00') + std::string(40, '\x01') + "\x7f";  // ".#.#"

// Each "(" is the byte 40, once for the rows and once for the columns. The head is 9 bytes, so
// forty clear rows of 3 give 9 + 120 = 129, the image length in the records below.
std::string image(const std::vector<std::string>& rows) {
  std::string bytes = ".KUN((10\x7f";
  for (const std::string& row : rows) bytes += row;
  return bytes;
}

std::vector<std::string> clearRows() { return std::vector<std::string>(40, kClearRow); }

// Rows 0-5 alternate, row 6 alternates for 12 cells: an image of 367 bytes.
std::vector<std::string> rows367() {
  // The sum is 9 for the head, 6 * 41 = 246 for the alternating rows, 13 for row 6 and 33 * 3 = 99
  // for the clear rows: 367, just what a record's area holds.
  std::vector<std::string> rows = clearRows();
  for (int row = 0; row < 6; ++row) rows[row] = kAlternatingRow;
  rows[6] = kTwelveRow;
  return rows;
}

// The same, and row 39 set but its first cell: 368 bytes.
std::vector<std::string> rows368() {
  std::vector<std::string> rows = rows367();
  // This row takes 4 bytes where a clear one takes 3, which is the one byte too many for the
  // record's area.
  rows[39] = kClearFirstRow;
  return rows;
}

// Draws straight into the global picture, so no command runs and no undo record is written. Rows
// are recognised by comparing them with the constants above; a row of another form stays clear, so
// a new row constant needs its own branch here.
void paint(const std::vector<std::string>& rows) {
  picture = Picture{};
  for (int row = 0; row < 40; ++row) {
    for (int col = 0; col < 40; ++col) {
      bool alternating = rows[row] == kAlternatingRow || (rows[row] == kTwelveRow && col < 12);
      if (alternating) picture.at(row, col) = col % 2 == 0;
      if (rows[row] == kClearFirstRow) picture.at(row, col) = col > 0;
      if (rows[row] == kOddRow) picture.at(row, col) = col % 2 == 1;
    }
  }
}

// Fills up with zero bytes, but also cuts whatever is longer than size: the 1689-byte image loses
// its last byte at 1688.
std::string padded(std::string bytes, std::size_t size) {
  bytes.resize(size, '\0');
  return bytes;
}

// Equal bytes, or where they first differ.
::testing::AssertionResult sameBytes(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  // A position past the end is printed as "end" instead of being read. The cast shows bytes from
  // 128 up as 128 to 255 and not as negative numbers.
  auto byteAt = [](const std::string& s, std::size_t i) {
    return i < s.size() ? std::to_string(static_cast<unsigned char>(s[i])) : "end";
  };
  return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size()
                                       << ", first difference at " << at << ": " << byteAt(got, at)
                                       << " instead of " << byteAt(want, at);
}

// One record of the record file, 17 + 367 = 384 bytes. An image over 367 bytes is cut here, and an
// empty area becomes zeros.
std::string record(const Header& header, const std::string& area) {
  return header.bytes() + padded(area.substr(0, 367), 367);
}

class UndoTest : public EditorTest {};

TEST_F(UndoTest, RecordsCarryTheirFieldsLinkAndImageArea) {
  const std::string clear = image(clearRows());
  std::vector<std::string> rows = clearRows();
  // Runs of 0 set, 3 clear, 1 set and 36 clear cells put the one set cell in column 3. That is two
  // bytes more than a clear row, hence 131.
  rows[2] = std::string("\x00\x03\x01\x24\x7f", 5);
  const std::string filled = image(rows);
  ASSERT_EQ(filled.size(), 131u);

  placeCursor(3, 2);
  editor().fillStart();
  editor().fillDown();
  editor().fillSide();  // fills row 2, column 3
  editor().fillSide();
  editor().corner();
  // The header fields are kind, cursor after (column, row), previous mode, previous cell, previous
  // cursor, anchor, image length and link. Each image shows the picture before its command: the
  // first Fill Side still records the clear picture, the second the filled one. The closing move
  // has length 0, yet its area carries the bytes of the image before it.
  std::string want = record({5, 3, 2, 6, 0, 0, 0, 0, 0, 0, 0}, "") +
                     record({7, 3, 2, 6, 0, 3, 2, 0, 0, 129, 2}, clear) +
                     record({4, 3, 3, 4, 0, 3, 2, 3, 2, 129, 3}, clear) +
                     record({4, 3, 3, 4, 0, 3, 3, 3, 2, 129, 4}, clear) +
                     record({4, 3, 3, 4, 0, 3, 3, 3, 2, 131, 5}, filled) +
                     record({5, 0, 0, 4, 0, 3, 3, 3, 2, 0, 6}, filled);
  EXPECT_TRUE(sameBytes(recordFile(), want));
  EXPECT_TRUE(sameBytes(snapshotFile(), ""));
  // setCells() names a cell row first, while RecordingView::cell() shows the column first; this is
  // the cell where the cursor was placed with (3, 2).
  EXPECT_EQ(setCells(), (std::vector<std::string>{"2,3"}));
}

TEST_F(UndoTest, GoRightThenUndoReturnsTheCursor) {
  editor().goRight();
  EXPECT_EQ(editor().undo(), true);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "0,0");
  EXPECT_EQ(view_.status, "0,0");
  EXPECT_EQ(state().mode, EditorMode::kInitial);
  EXPECT_FALSE(state().regionOpen);
  // The move and the Undo's own region start, both read back.
  EXPECT_TRUE(sameBytes(recordFile(), record({5, 1, 0, 6, 0, 0, 0, 0, 0, 0, 0}, "") +
                              record({7, 1, 0, 6, 0, 1, 0, 0, 0, 129, 2}, image(clearRows()))));
  // Taking records back lowers the count but does not shorten the file, which is why both records
  // could still be compared above.
  EXPECT_EQ(records(), 0);
  EXPECT_TRUE(editor().undo());  // nothing left

  // The next command starts two new files; the record read last lends its link.
  std::string oldRecords = editor().journal().name(UndoJournal::kRecordFile);
  std::string serial = fileBytes("serial.txt");
  editor().goDown();
  EXPECT_NE(editor().journal().name(UndoJournal::kRecordFile), oldRecords);
  // The serial moves on by two, one for the record file and one for the snapshot file.
  EXPECT_EQ(fileBytes("serial.txt"), std::to_string(std::stoi(serial) + 2) + "\r\n");
  EXPECT_TRUE(std::filesystem::exists(editor().journal().name(UndoJournal::kSnapshotFile)));
  EXPECT_TRUE(sameBytes(recordFile(), record({5, 0, 1, 6, 0, 0, 0, 0, 0, 0, 0}, "")));
  EXPECT_TRUE(std::filesystem::exists(oldRecords));
  editor().undo();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "0,0");
  // The new journal held one move only, so this second Undo finds nothing and leaves the cursor
  // where it is.
  editor().undo();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "0,0");
}

TEST_F(UndoTest, UndoTakesBackDrawSteps) {
  editor().drawStart();
  editor().drawDown();
  editor().drawDown();
  editor().drawDown();
  EXPECT_TRUE(editor().undo());
  EXPECT_TRUE(editor().undo());
  // The start and one step down remain: the cursor stands on row 1, and the cell under it is not
  // set.
  EXPECT_EQ(setCells(), (std::vector<std::string>{"0,0"}));
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "0,1");
  EXPECT_EQ(state().mode, EditorMode::kDraw);
}

TEST_F(UndoTest, UndoReopensAFillRegionThenTakesItsSteps) {
  placeCursor(2, 2);
  editor().fillStart();
  editor().goRight();
  editor().goDown();
  editor().endFillRegion();
  // With the anchor at 2,2 and the cursor at 3,3 only the anchor's cell is filled; the cursor's
  // own row and column stay out.
  EXPECT_EQ(setCells(), (std::vector<std::string>{"2,2"}));

  // Undoing the region's end restores the picture and opens the region again, so the moves inside
  // it can then be taken back one by one.
  editor().undo();
  EXPECT_TRUE(setCells().empty());
  EXPECT_TRUE(state().regionOpen);
  EXPECT_EQ(state().mode, EditorMode::kFillRegion);
  EXPECT_EQ(RecordingView::cell(state().anchorCol, state().anchorRow), "2,2");
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "3,3");
  EXPECT_EQ(editor().cellFill(2, 2), CellFill::kNone);
  editor().undo();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "3,2");
  editor().undo();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "2,2");
  // Drops the earlier calls, so that the first two entries below are the ones this last Undo
  // makes: the status line before the anchor text is erased.
  view_.calls.clear();
  editor().undo();
  EXPECT_FALSE(state().regionOpen);
  EXPECT_EQ(state().mode, EditorMode::kInitial);
  EXPECT_EQ(view_.calls.front(), "status 2,2");
  EXPECT_EQ(view_.calls[1], "text 2,2 erase");
}

// An editor over a picture of its own starts from it, snapshots it and restores it; the
// program's picture is never touched.
TEST(EditorOverItsOwnPicture, SnapshotsAndRestoresThePictureItWasHanded) {
  ScratchDir dir;
  picture = Picture{};
  xbmBytes.fill(0);
  xbmBytes[0] = 0x01;  // cell 0,0
  Picture own, flags;
  RecordingView view;
  EditorSettings settings;
  settings.pictureWidth = settings.pictureHeight = 40;
  PictureEditor editor(view, settings, own, flags);
  EXPECT_EQ(own.at(0, 0), 1);
  // A cell is 9 pixels wide and high here, so pixel 18,18 lies in cell 2,2.
  editor.mouseDown(2 * 9, 2 * 9);
  editor.fillStart();
  editor.goRight();
  editor.goDown();
  editor.endFillRegion();
  EXPECT_EQ(own.at(2, 2), 1);
  editor.undo();
  Picture expected;
  expected.at(0, 0) = 1;
  EXPECT_EQ(own.cells, expected.cells);
  EXPECT_EQ(flags.at(0, 0), 1);  // every flag of the restore
  EXPECT_EQ(picture.cells, Picture{}.cells);
  // xbmBytes is a global from which a new editor loads its picture; a set bit left here would show
  // up in later tests.
  xbmBytes.fill(0);
}

TEST_F(UndoTest, ImagesOf368BytesAlsoGoToTheSnapshotFile) {
  struct Case {
    std::vector<std::string> rows;
    int length;
  };
  const Case cases[] = {{rows367(), 367}, {rows368(), 368}};
  for (const Case& c : cases) {
    // The expectation starts at the first record, so each case needs a new editor. Painting
    // follows, since a new editor loads its picture.
    make();
    paint(c.rows);
    Picture before = picture;
    const std::string bytes = image(c.rows);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(c.length));
    editor().fillStart();
    editor().diagonal();
    editor().endFillRegion();
    // Both lengths lie at the border: 367 bytes fit the record's area, 368 do not. After a long
    // start the next record carries link 1 instead of 2, and the previous cell of the end differs
    // because row 39, column 39 is set only in the 368-byte picture.
    bool long_ = c.length > 367;
    // Fill Start, Diagonal (no image, the area carried), Fill End.
    std::string want = record({7, 0, 0, 6, 1, 0, 0, 0, 0, c.length, 0}, bytes) +
                       record({5, 39, 39, 4, 1, 0, 0, 0, 0, 0, long_ ? 1 : 2}, bytes) +
                       record({3, 39, 39, 4, long_ ? 1 : 0, 39, 39, 0, 0, c.length, 3}, bytes);
    EXPECT_TRUE(sameBytes(recordFile(), want)) << c.length;
    if (long_) {
      Header start{7, 0, 0, 6, 1, 0, 0, 0, 0, 368, 1};
      Header end{3, 39, 39, 4, 1, 39, 39, 0, 0, 368, 2};
      EXPECT_TRUE(sameBytes(snapshotFile(),
                start.bytes() + padded(bytes, 1688) + end.bytes() + padded(bytes, 1688)));
    } else {
      EXPECT_TRUE(sameBytes(snapshotFile(), ""));
    }
    EXPECT_TRUE(editor().undo());
    EXPECT_EQ(picture.cells, before.cells) << c.length;
    EXPECT_TRUE(state().regionOpen);
  }
}

TEST_F(UndoTest, TheLongestImageComesBackWhole) {
  std::vector<std::string> rows(40, kOddRow);
  paint(rows);
  Picture before = picture;
  const std::string bytes = image(rows);
  // 9 + 40 * 42 = 1689 is one byte over the snapshot area of 1688. The byte that does not fit is
  // the marker closing the last row; the header still gives the full length, and Undo must bring
  // back every cell.
  ASSERT_EQ(bytes.size(), 1689u);
  editor().fillStart();
  editor().diagonal();
  editor().endFillRegion();
  Header start{7, 0, 0, 6, 0, 0, 0, 0, 0, 1689, 1};
  EXPECT_TRUE(sameBytes(snapshotFile().substr(0, 1705), start.bytes() + bytes.substr(0, 1688)));
  EXPECT_EQ(snapshotFile().size(), 2u * 1705);
  // Shows that the region's end did change the picture; otherwise the comparison after the Undo
  // would prove nothing.
  EXPECT_NE(picture.cells, before.cells);
  EXPECT_TRUE(editor().undo());
  EXPECT_EQ(picture.cells, before.cells);
  EXPECT_EQ(state().pictureHeight, 40);
  EXPECT_EQ(state().pictureWidth, 40);
}

TEST_F(UndoTest, ADamagedImageLeavesThePictureAndSaysWhichRow) {
  struct Case {
    int at;  // the run byte of the damaged row (image offset), made one cell shorter
    const char* message;
  };
  // Five rows of 40: the image's runs are 127, then 0 40 127 for each row.
  const Case cases[] = {{16, "estimated_width[1] = 40\r\nestimated_width[3] = 39\r\n"},
                        {22, "estimated_width[1] = 40\r\nestimated_width[5] = 39\r\n"}};
  for (const Case& c : cases) {
    make(40, 5);
    editor().fillStart();
    editor().fillDown();
    editor().fillSide();  // fills cell 0,0
    std::string bytes = recordFile();
    ASSERT_EQ(bytes.size(), 3u * 384);
    // Skips two records and the third one's 17-byte header. In the image, row r starts at 9 + 3 *
    // r and its run of 40 lies one byte on: offset 16 is row 2 and offset 22 is row 4, which the
    // message counts from 1 as 3 and 5. 0x27 is 39.
    bytes[2 * 384 + 17 + c.at] = '\x27';
    putFile(editor().journal().name(UndoJournal::kRecordFile), bytes);
    editor().undo();
    EXPECT_EQ(fileBytes("error.txt"), c.message);
    EXPECT_EQ(setCells(), (std::vector<std::string>{"0,0"}));
    EXPECT_EQ(state().pictureHeight, 5);
    EXPECT_EQ(state().pictureWidth, 40);
  }
}

TEST_F(UndoTest, AnUnreadableSnapshotRecordConsumesNothing) {
  paint(rows368());
  editor().fillStart();
  editor().diagonal();
  editor().endFillRegion();  // its image (the picture before) is long
  Picture filled = picture;
  std::string snapshots = snapshotFile();
  // Keeps the start's snapshot and removes the end's, the one the next Undo has to read.
  putFile(editor().journal().name(UndoJournal::kSnapshotFile), snapshots.substr(0, 1705));
  EXPECT_FALSE(editor().undo());
  EXPECT_EQ(records(), 3);
  // this-> is needed because the local string snapshots hides the fixture's method.
  EXPECT_EQ(this->snapshots(), 2);
  EXPECT_EQ(picture.cells, filled.cells);
  EXPECT_FALSE(state().regionOpen);
  // The record file's last record still stands for the picture on show.
  EXPECT_FALSE(editor().undo());
  EXPECT_EQ(records(), 3);
}

TEST_F(UndoTest, WithoutUndoFilesTheEditorGoesOn) {
  const std::filesystem::path gone = std::filesystem::path(dir_.path()) / "gone";
  std::filesystem::create_directory(gone);
  std::filesystem::current_path(gone);
  // The process stays in a directory that no longer exists, so creating a file by a relative name
  // fails. make() has to come after this for the journal to meet that failure.
  std::filesystem::remove(gone);  // nothing can be created here any more
  make();
  EXPECT_FALSE(std::filesystem::exists(editor().journal().name(UndoJournal::kRecordFile)));
  editor().drawStart();
  editor().drawDown();
  editor().fillStart();
  editor().fillDown();
  editor().fillSide();
  EXPECT_EQ(records(), 0);
  EditorState before = state();
  Picture cells = picture;
  EXPECT_TRUE(editor().undo());
  EXPECT_EQ(before, state());
  EXPECT_EQ(cells.cells, picture.cells);
  // The working directory belongs to the whole process, so it must be valid again before other
  // tests run.
  std::filesystem::current_path(dir_.path());
}


// Nine fields take one byte each and wrap: 200 reads back as 200 - 256 = -56, 300 as 300 - 256 =
// 44 and 128 as -128. The previous cell is written as 2 but read as a flag, 1. Image length and
// link share the other eight bytes and keep their values.
TEST(UndoHeaderTest, OneByteFieldsReadBackAsSignedBytes) {
  UndoHeader header;
  header.kind = 7;
  header.cursorColAfter = 200;
  header.cursorRowAfter = -1;
  header.previousMode = 300;
  header.previousCell = 2;
  header.previousCol = 39;
  header.anchorRow = 128;
  header.imageLength = -5;
  header.link = 70000;
  unsigned char bytes[17];
  header.encode(bytes);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 17),
            (Header{7, 200, 255, 44, 2, 39, 0, 0, 128, -5, 70000}.bytes()));
  UndoHeader back = UndoHeader::decode(bytes);
  EXPECT_EQ(back.cursorColAfter, -56);
  EXPECT_EQ(back.cursorRowAfter, -1);
  EXPECT_EQ(back.previousMode, 44);
  EXPECT_EQ(back.previousCell, 1);
  EXPECT_EQ(back.anchorRow, -128);
  EXPECT_EQ(back.imageLength, -5);
  EXPECT_EQ(back.link, 70000);
}

TEST(UndoJournalTest, AShortRecordIsNotTakenBack) {
  ScratchDir dir;
  UndoJournal journal;
  journal.reset();
  UndoHeader header;
  header.kind = 5;
  ASSERT_TRUE(journal.pushUndo(header, nullptr));
  ASSERT_TRUE(journal.pushUndo(header, nullptr));
  std::string name = journal.name(UndoJournal::kRecordFile);
  // Leaves the second record one byte short of its 384.
  putFile(name, fileBytes(name).substr(0, 384 + 383));
  UndoHeader back;
  KunImage image{};
  EXPECT_FALSE(journal.popUndo(back, image));
  // Two pushes give a count of 3, one more than the records held; a failed pop must not lower it.
  EXPECT_EQ(journal.recordCount(UndoJournal::kRecordFile), 3);
  putFile(name, fileBytes(name).substr(0, 384));
  // With the second record gone altogether, the pop fails as well and does not fall back to the
  // first one.
  EXPECT_FALSE(journal.popUndo(back, image));
  EXPECT_EQ(journal.recordCount(UndoJournal::kRecordFile), 3);
}

TEST_F(UndoTest, ARecordFromOutsideTheGridLeavesTheCursorOnIt) {
  editor().goRight();
  editor().fillStart();
  editor().fillDown();
  std::string bytes = recordFile();
  bytes[5] = static_cast<char>(200);  // the move's previous cursor: -56, -128
  bytes[6] = static_cast<char>(128);
  bytes[384 + 7] = static_cast<char>(250);  // the region start's anchor: -6, 99
  bytes[384 + 8] = 99;
  bytes[384 + 3] = 4;  // and a previous mode that puts the anchor back
  putFile(editor().journal().name(UndoJournal::kRecordFile), bytes);
  editor().undo();  // Fill Down
  editor().undo();  // Fill Start: the anchor from the record
  // Each coordinate is brought to the nearest one on the grid: column -6 becomes 0 and row 99
  // becomes 39.
  EXPECT_EQ(RecordingView::cell(state().anchorCol, state().anchorRow), "0,39");
  editor().undo();  // the move
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "0,0");
}


TEST_F(UndoTest, LineRightKeepsTheStagedAnchorAndUndoReloadsIt) {
  // Bytes 7 and 8 of a record hold the anchor's column and row. at() throws if the file has no
  // such record, so a missing one cannot pass unnoticed.
  auto anchorOf = [&](int index) {
    std::string bytes = recordFile();
    return RecordingView::cell(bytes.at(index * 384 + 7), bytes.at(index * 384 + 8));
  };
  placeCursor(3, 2);
  editor().lineStart();  // stages the anchor before it moves: 0,0
  editor().lineRight();  // keeps the value staged last
  editor().diagonal();  // moves inside the stepped region
  editor().lineTo();    // stages the anchor: 3,2
  editor().lineUnder();
  // Record 0 is the move made by placeCursor, so Line Start is record 1.
  EXPECT_EQ(anchorOf(1), "0,0");
  EXPECT_EQ(anchorOf(2), "0,0");
  EXPECT_EQ(anchorOf(3), "0,0");
  EXPECT_EQ(anchorOf(4), "3,2");
  EXPECT_EQ(anchorOf(5), "3,2");
  editor().undo();  // Line Under
  editor().undo();  // Line To
  editor().undo();  // Diagonal: its record's anchor 0,0 is staged again
  editor().goRight();
  // The move after the Undos opened a new file, so its record has index 0. Without the reload it
  // would carry 3,2, staged by Line To.
  EXPECT_EQ(anchorOf(0), "0,0");
}


TEST_F(UndoTest, AnUndoTakesBackOneCommandWhenItsRegionEndWritesNothing) {
  editor().fillStart();
  editor().fillSide();
  editor().endFillRegion();
  std::string bytes = recordFile();
  bytes[2 * 384 + 3] = 0;  // the End's previous mode: 0, a region with no End
  putFile(editor().journal().name(UndoJournal::kRecordFile), bytes);
  editor().undo();
  ASSERT_TRUE(state().regionOpen);
  ASSERT_EQ(state().mode, EditorMode::kIdle);
  editor().goRight();
  editor().goRight();
  EXPECT_TRUE(editor().undo());
  // One of the two moves is left. Taking back a second record would have put the cursor on 0,0.
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "1,0");
}

// Windows opened side by side (processes of this test, in one second) each get two undo
// files of their own, and a file that has a journal's name already is never truncated:
// the journal takes the next free serials.
TEST(UndoJournalTest, WindowsSideBySideNeverShareTheirFiles) {
  ScratchDir dir;
  // The children inherit this fixed time, so their file names can differ in the serial alone.
  platform::setTimeSource([] { return std::time_t{600}; });  // 00:10:00 UTC
  setenv("TZ", "UTC", 1);
  tzset();
  putFile("und1-10-0.bin", "another window's records");
  constexpr int kWindows = 6;
  std::vector<pid_t> children;
  for (int window = 0; window < kWindows; ++window) {
    pid_t child = fork();
    // The child reports through its exit status and a names file, since a failed expectation in it
    // would not reach the parent.
    if (child == 0) {
      UndoJournal journal;
      journal.reset();
      UndoHeader header;
      header.kind = 5;
      header.previousCol = window;
      bool ok = journal.pushUndo(header, nullptr) && journal.pushUndo(header, nullptr);
      putFile("names" + std::to_string(window), journal.name(UndoJournal::kRecordFile) + " " +
                                                    journal.name(UndoJournal::kSnapshotFile));
      // Ends the child at once: returning would run the rest of the loop and the tests again, and
      // a normal exit would also flush output buffers copied from the parent.
      _exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  platform::setTimeSource({});
  std::set<std::string> names;
  for (int window = 0; window < kWindows; ++window) {
    std::string both = fileBytes("names" + std::to_string(window));
    std::string record = both.substr(0, both.find(' '));
    std::string snapshot = both.substr(both.find(' ') + 1);
    names.insert(record);
    names.insert(snapshot);
    // stoi starts behind "und" and stops at the "-", which leaves the serial. The two files of one
    // window must have neighbouring serials.
    EXPECT_EQ(std::stoi(snapshot.substr(3)), std::stoi(record.substr(3)) + 1) << both;
    std::string records = fileBytes(record);
    ASSERT_EQ(records.size(), 2u * 384) << record;
    // Byte 5 is the previous column, which each child set to its own number, so a record from
    // another window would show here.
    EXPECT_EQ(records[5], static_cast<char>(window)) << record;
    EXPECT_EQ(records[384 + 5], static_cast<char>(window)) << record;
  }
  EXPECT_EQ(names.size(), 2u * kWindows);
  EXPECT_FALSE(names.count("und1-10-0.bin"));
  EXPECT_EQ(fileBytes("und1-10-0.bin"), "another window's records");
  // The serials 2 to 13, the 1 being taken.
  for (int serial = 2; serial <= 2 * kWindows + 1; ++serial) {
    EXPECT_TRUE(names.count("und" + std::to_string(serial) + "-10-0.bin")) << serial;
  }
}

}  // namespace
