// A picture editor over a view that records what it is told, in a scratch directory, and
// the undo record bytes as the tests build them by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/testing/scratch_dir.h"
#include "tarvo/forms/editor_view.h"
#include "tarvo/forms/picture_editor.h"

class RecordingView : public EditorView {
 public:
  void setCellText(int col, int row, const std::string& text) override {
    calls.push_back("text " + cell(col, row) + (text == " " ? " erase" : " mark"));
  }
  void repaintCell(int col, int row) override { calls.push_back("cell " + cell(col, row)); }
  void repaintGrid() override { calls.push_back("grid"); }
  void setCurrentCell(int col, int row) override { calls.push_back("current " + cell(col, row)); }
  void setStatusText(const std::string& text) override {
    status = text;
    calls.push_back("status " + text);
  }
  void focusStatusLine() override { calls.push_back("focus"); }

  static std::string cell(int col, int row) {
    return std::to_string(col) + "," + std::to_string(row);
  }

  std::vector<std::string> calls;
  std::string status;
};

class EditorTest : public ::testing::Test {
 protected:
  // A fresh editor of a width x height picture (clear unless xbmBytes was set before).
  void make(int width = 40, int height = 40, int cellClass = 0) {
    editor_.reset();
    picture = Picture{};
    changeMap = Picture{};
    EditorSettings settings;
    settings.pictureWidth = width;
    settings.pictureHeight = height;
    settings.cellClass = cellClass;
    editor_ = std::make_unique<PictureEditor>(view_, settings, picture, changeMap);
    view_.calls.clear();
  }
  void SetUp() override {
    xbmBytes.fill(0);
    make();
  }
  void TearDown() override { editor_.reset(); }

  PictureEditor& editor() { return *editor_; }
  const EditorState& state() { return editor_->state(); }
  std::string recordFile() { return fileBytes(editor_->journal().name(UndoJournal::kRecordFile)); }
  std::string snapshotFile() {
    return fileBytes(editor_->journal().name(UndoJournal::kSnapshotFile));
  }
  int records() { return editor_->journal().recordCount(UndoJournal::kRecordFile) - 1; }
  int snapshots() { return editor_->journal().recordCount(UndoJournal::kSnapshotFile) - 1; }
  // The cells set in picture, as "row,col" texts in order.
  static std::vector<std::string> setCells() {
    std::vector<std::string> cells;
    for (int row = 0; row < Picture::kSide; ++row) {
      for (int col = 0; col < Picture::kSide; ++col) {
        if (picture.at(row, col)) cells.push_back(std::to_string(row) + "," + std::to_string(col));
      }
    }
    return cells;
  }
  void placeCursor(int col, int row) {
    editor().mouseDown(col * state().cellWidth, row * state().cellHeight);
  }

  ScratchDir dir_;
  RecordingView view_;
  std::unique_ptr<PictureEditor> editor_;
};

// The 17 header bytes of a record as the journal must write them.
struct Header {
  int kind, colAfter, rowAfter, previousMode, previousCell, previousCol, previousRow, anchorCol,
      anchorRow, length, link;
  std::string bytes() const {
    std::string out;
    for (int field : {kind, colAfter, rowAfter, previousMode, previousCell, previousCol,
                      previousRow, anchorCol, anchorRow}) {
      out += static_cast<char>(field & 0xFF);
    }
    for (int value : {length, link}) {
      auto bits = static_cast<unsigned>(value);
      for (int k = 0; k < 4; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
    }
    return out;
  }
};
