// The X display behind the windows, the screen, the mouse pointer and the clipboard.
// Without a display FLTK ends the process at the first window it shows, so callers that
// may run on a machine without a desktop ask openDisplay first.
#pragma once

#include <string>

#include "platform/widgets/types.h"

namespace widgets {

// Connects the toolkit to the display named by DISPLAY; false when none can be opened.
// The connection, and the toolkit with it, stay for the rest of the process, shared by
// every user of the toolkit (a library unloaded and loaded again finds them): FLTK cannot
// close the connection and reopen it without keeping fonts of the closed one.
bool openDisplay();
bool displayOpen();

// Screen size in pixels; 0 by 0 without a display.
TPoint screenSize();

// The mouse pointer's place on the screen (the Windows GetCursorPos); false without a
// display.
bool getCursorPos(TPoint& point);

// Puts text (Shift-JIS bytes) on the desktop clipboard, connecting to the display first
// when need be (a form may copy before any window is shown). Without a display the text is
// kept in the process only, where clipboardText finds it as well.
void setClipboardText(const std::string& text);
// The text this process last put on the clipboard.
std::string clipboardText();

}  // namespace widgets
