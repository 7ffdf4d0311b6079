#include "tarvo/input_file.h"

#include "common/error_text.h"
#include "picking/weights_file.h"
#include "platform/text_file.h"
#include "tarvo/csv_trailer.h"
#include "tarvo/expand_kun.h"
#include "tarvo/kun.h"
#include "tarvo/modes.h"
#include "tarvo/text_drawing.h"
#include "tarvo/xbm_reader.h"

namespace {

constexpr int kWeightsFile = 0;
constexpr int kKunFile = 1;
constexpr int kTextDrawing = 2;
constexpr int kXbmFile = 3;

bool readable(const std::string& name) { return platform::TextIn(name).isOpen(); }

void makeDefaultFalsePatterns() {
  // An existing pattern file is left as it is, so changes made to it survive later runs.
  if (readable(kFalseText)) return;
  platform::TextOut out(kFalseText, platform::TextOut::Mode::kReplace);
  out << " \n0\n\x81\x40\n";  // a blank, a zero, the full-width space
  out.close();
}

int convertDrawing(const std::string& name) {
  // If no true patterns were applied, the drawing is converted straight from the user's own file.
  bool trueDone = applyTruePatterns(name);
  return textToXbm(trueDone ? lastTrueFileName : name) ? mode::kDrawingConverted : mode::kFailed;
}

// The KUN road. The window builds its first picture from xbmBytes and the picture size:
// both are taken from the expanded picture, so the editor and its exports work on the
// picture the window shows.
int convertKun(Options& options) {
  KunCells expanded;
  if (!expandKun(options.fileName, &expanded)) return mode::kFailed;
  options.pictureHeight = expanded.rows;
  options.pictureWidth = expanded.width;
  Kun::packXbmBytes(picture, expanded.width, expanded.rows);
  return mode::kKunExpanded;
}

// The XBM road. The header's sizes replace the options' only where the file has them.
int convertXbm(Options& options) {
  if (!options.editCsv) {
    options.fileName = kTarvoCsv;
    return mode::kPick;
  }
  XbmScan scan;
  switch (readXbmFile(options.fileName, scan)) {
    case XbmRead::kNotOpened:
      writeErrorText(options.fileName);
      return mode::kFailed;
    case XbmRead::kTooLarge:
      writeErrorText("data_width or data_height > 40: " + options.fileName);
      return mode::kFailed;
    case XbmRead::kRead:
      break;
  }
  if (scan.hasWidth()) options.pictureWidth = scan.width();
  if (scan.hasHeight()) options.pictureHeight = scan.height();
  if (!readable(kTarvoCsv)) {
    writeErrorText("Software may produce tarvo.csv from tarvo.xbm");
    options.produceCsv = true;
  }
  const int width = options.pictureWidth;
  const int height = options.pictureHeight;
  Kun kun(options.decrement);
  kun.readXbmBytes(picture, width, height);
  if (options.produceCsv) {
    kun.writeCsv(defaultCsvTrailer(), picture, width, height, options.useFrom);
    return mode::kCsvMade;
  }
  if (options.produceKun) {
    kun.writeKun(picture, width, height);
    return mode::kKunWritten;
  }
  if (options.produceText) {
    kun.writeText("tarvo.txt", picture, width, height);
    return mode::kTextWritten;
  }
  kun.writeCsv(readCsvTrailer(), picture, width, height, options.useFrom);
  return mode::kWindow;
}

}  // namespace

int fileKind(const std::string& name) {
  // The folder part of a path ("./x.csv", "my.dir/p.xbm") has no say: the extension is
  // the last component's, so a name with a folder goes the road of the same bare name.
  std::size_t slash = name.rfind('/');
  std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = name.find('.', start);
  if (dot == std::string::npos) return kTextDrawing;
  std::string extension = name.substr(dot);
  if (extension == ".csv") return kWeightsFile;
  if (extension == ".kun") return kKunFile;
  if (extension == ".xbm") return kXbmFile;
  return kTextDrawing;
}

Options convertInputFile(Options options) {
  initHexTable();
  makeDefaultFalsePatterns();
  if (options.fileName.size() > Options::kMaxFileName) {
    writeErrorText(options.fileName);
    options.mode = mode::kFailed;
    return options;
  }
  switch (fileKind(options.fileName)) {
    case kWeightsFile:
      options.editCsv = true;
      options.mode = mode::kPick;
      break;
    case kKunFile:
      options.mode = convertKun(options);
      break;
    case kTextDrawing:
      options.mode = convertDrawing(options.fileName);
      break;
    default:
      options.mode = convertXbm(options);
      break;
  }
  return options;
}
