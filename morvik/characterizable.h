// A date-line type: reads a sample bulletin-board post header (the first line of
// "morvik.txt"), takes it apart with dateLine, and builds new lines from the parts. All
// texts are Shift_JIS byte strings; positions and lengths count bytes.
// Call dateLine once before any of the line makers.
#pragma once

#include <array>
#include <string>

class Characterizable {
 public:
  virtual ~Characterizable() = default;

  // 0 when the line is no post header, 9 for a fixed header (sixth byte "^"), else the
  // position of the date in the line.
  virtual int dateLine() = 0;
  virtual std::string anchorLine() = 0;
  virtual std::string commaLine() = 0;
  virtual std::string headerLine() = 0;
  virtual std::string spareLine() = 0;
  virtual std::string nameLine() = 0;
  virtual std::string nextDateLine() = 0;

  // The error text: "No error", then each appended error after " | ".
  std::string errorText();
  std::string appendError(const std::string& message);
  // text followed by blanks up to 11 bytes.
  static std::string padTo11(const std::string& text);

  int lineLength = 0;
  std::string errors;
  std::string postNumber;
  std::string currentLine;
  const std::string defaultError = "No error";
  const std::string separator = " | ";
  std::string rest;
  const std::array<std::string, 7> weekdayNames = {"Sun", "Mon", "Tue", "Wed",
                                                   "Thu", "Fri", "Sat"};

 protected:
  Characterizable(const std::string& line, const std::string& initialErrors)
      : errors(initialErrors), currentLine(line) {}
};
