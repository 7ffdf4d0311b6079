// The main window of tarvo: the 40 x 40 cell grid of the picture, the status line under
// it, the menu bar and the 1000 ms watch on tarvo.csv. The editing rules live in
// PictureEditor; the window forwards its menu items and events to it, paints what the
// editor says, and runs the File, Setting and Help commands itself. Its one instance,
// Form1, is the application's main window: closing it ends the program.
#pragma once

#include <string>

#include "platform/widgets/form.h"

class TForm1 : public widgets::TForm {
 public:
  explicit TForm1(widgets::TComponent* owner);

  // The status line shows text (the pick text's name after a pick).
  void setStatusText(const std::string& text);
  // The focus area becomes left..right-1 by top..bottom-1 (already clamped by the Focus
  // dialog) and the status line shows text; nothing moves or is repainted.
  void setFocusBounds(const std::string& text, int left, int top, int right, int bottom);
};

extern TForm1* Form1;
