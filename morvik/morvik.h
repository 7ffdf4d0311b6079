// The post header tool: copies a source text (default "who.txt") into a new headed text
// who<min>-<sec>.txt (with "-l" who<serial>-<min>-<sec>.txt) and puts a post header made
// from the first line of "morvik.txt" in front of the first line and after every N
// copied lines (default 30, "-w<N>"); with "-m" a header waits for a complete three-row
// number block. The name of the headed text goes to out, usage and errors to err.
#pragma once

#include <string>
#include <vector>

#include "morvik/characterizable.h"
#include "platform/text_file.h"

// Lines of the template and of the source text are read in pieces of this many bytes.
inline constexpr std::size_t kMainLineBytes = 4223;

struct MorvikOptions {
  bool matrix = false;
  bool cleanUp = true;
  bool advanceSerial = false;
  int linesPerPost = 30;
  std::string inputName = "who.txt";
  // The source was named on the command line: it may be a pipe or a device.
  bool inputNamed = false;
  // 0 none, 1 usage without comments ("-V"), 2 with comments ("-VC").
  int usage = 0;
};

// Reads the arguments left to right; "-V" and "-VC" end the reading at once.
MorvikOptions parseMorvikOptions(const std::vector<std::string>& arguments);
void writeUsage(platform::TextOut& err, bool withComments);
// The first line of the header template "morvik.txt" (current directory); false, with
// err saying why, when the template cannot be opened or has no line.
bool readTemplate(std::string& line, platform::TextOut& err);
// Copies source to headed, with the next header of lineType after every block; stops
// early once a write to headed has failed.
void copyWithHeaders(platform::TextIn& source, platform::TextOut& headed,
                     Characterizable& lineType, const MorvikOptions& options);
// The whole run; the exit code: 0 after a complete run without new errors, else 1. The
// headed text is written under a temporary and gets its name (never one a file has: that
// takes the next free serial) once it is whole, and the name then goes to out; a text that
// could not be written whole is removed instead ("<name>: write failed" on err). A run that
// runs out of memory says "out of memory (std::bad_alloc)" on err, leaving no headed text.
int runMorvik(const std::vector<std::string>& arguments, platform::TextOut& out,
              platform::TextOut& err);
