/*
 * Shows wrapped text and copies all of it on request. setText keeps two forms: the text as given,
 * which CopyToClipboard hands on, and a UTF-8 one without CR bytes, which draw uses. The selection
 * is a single flag, set by SelectAll and dropped by setText, so after new text a copy does nothing
 * until it is selected again.
 */
#include "platform/widgets/rich_edit.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/detail/toolkit.h"
#include "platform/widgets/display.h"
#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

constexpr int kMargin = 3;

class RichBox : public Fl_Widget {
 public:
  RichBox() : Fl_Widget(0, 0, 185, 89) { box(FL_DOWN_BOX); }

  void draw() override {
    auto* edit = static_cast<TRichEdit*>(user_data());
    // The selection is highlighted only while the box has the focus, though the flag stays set
    // without it.
    bool selected = edit->AllSelected() && Fl::focus() == this;
    draw_box(box(), selected ? toolkitColor(clHighlight) : color());
    Fl_Align align = FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP | FL_ALIGN_CLIP;
    if (edit->Alignment() == taLeftJustify) align |= FL_ALIGN_LEFT;
    if (edit->Alignment() == taRightJustify) align |= FL_ALIGN_RIGHT;
    fl_font(labelfont(), labelsize());
    fl_color(selected ? toolkitColor(clHighlightText) : labelcolor());
    int bx = x() + Fl::box_dx(box()) + kMargin, by = y() + Fl::box_dy(box()) + 1;
    // With a border of 2 pixels on each side, a width of 185 leaves 185 - 4 - 6 = 175 for the
    // text.
    int bw = w() - Fl::box_dw(box()) - 2 * kMargin, bh = h() - Fl::box_dh(box()) - 2;
    fl_push_clip(bx, by, bw, bh);
    fl_draw(detail::Access::shownText(*edit).c_str(), bx, by, bw, bh, align, nullptr, 0);
    fl_pop_clip();
  }

  int handle(int event) override {
    auto* edit = static_cast<TRichEdit*>(user_data());
    switch (event) {
      case FL_PUSH:
        // Key events go to the focused widget, so Ctrl+A and Ctrl+C work after a click.
        take_focus();
        return 1;
      case FL_FOCUS:
      case FL_UNFOCUS:
        redraw();
        return 1;
      case FL_KEYBOARD:
        if ((Fl::event_state() & FL_CTRL) && Fl::event_key() == 'a') {
          edit->SelectAll();
          return 1;
        }
        if ((Fl::event_state() & FL_CTRL) && Fl::event_key() == 'c') {
          edit->CopyToClipboard();
          return 1;
        }
        // 0 reports the key as unused, so the toolkit can offer it elsewhere.
        return 0;
      default:
        return Fl_Widget::handle(event);
    }
  }
};

}  // namespace

TRichEdit::TRichEdit(TForm* form) : TControl(form) {
  attach(new RichBox);
  setColor(clWindow);
  setBounds(0, 0, 185, 89);
}

TRichEdit::~TRichEdit() = default;

void TRichEdit::setText(const std::string& text) {
  text_ = text;
  allSelected_ = false;
  std::string lines;
  for (char c : text) {
    // "a\r\nb" becomes "a\nb". No two-byte Shift-JIS character contains the CR byte, so dropping
    // it before the conversion splits none.
    if (c != '\r') lines.push_back(c);
  }
  shownText_ = shiftJisToUtf8(lines);
  widget()->redraw();
}

void TRichEdit::setAlignment(TAlignment alignment) {
  alignment_ = alignment;
  widget()->redraw();
}

void TRichEdit::SelectAll() {
  allSelected_ = true;
  widget()->redraw();
}

void TRichEdit::CopyToClipboard() {
  if (allSelected_) setClipboardText(text_);
}

void TRichEdit::applyColor() {
  widget()->color(toolkitColor(Color()));
  widget()->redraw();
}

}  // namespace widgets
