/*
 * Draws a caption inside its box and turns a mouse press and release there into Click. The toolkit
 * widget keeps no text of its own: the setters store the new value in the TLabel and ask for a
 * redraw, and draw reads it back through user_data().
 */
#include "platform/widgets/label.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/detail/event_guard.h"
#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

class LabelBox : public Fl_Widget {
 public:
  LabelBox() : Fl_Widget(0, 0, 65, 13) { box(FL_FLAT_BOX); }

  void draw() override {
    draw_box();
    auto* label = static_cast<TLabel*>(user_data());
    Fl_Align align = FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
    if (label->Alignment() == taLeftJustify) align |= FL_ALIGN_LEFT;
    if (label->Alignment() == taRightJustify) align |= FL_ALIGN_RIGHT;
    fl_font(labelfont(), labelsize());
    fl_color(labelcolor());
    fl_push_clip(x(), y(), w(), h());
    // The final 0 turns symbol drawing off, so an "@" in a caption appears as it is.
    fl_draw(detail::Access::shownCaption(*label).c_str(), x(), y(), w(), h(), align, nullptr, 0);
    fl_pop_clip();
  }

  int handle(int event) override {
    // Claiming the press makes the toolkit send the matching release here; a release outside the
    // box does not click.
    if (event == FL_PUSH) return 1;
    if (event == FL_RELEASE && Fl::event_inside(this)) {
      detail::guarded([this] { static_cast<TLabel*>(user_data())->Click(); });
      return 1;
    }
    return Fl_Widget::handle(event);
  }
};

}  // namespace

TLabel::TLabel(TForm* form) : TControl(form) {
  attach(new LabelBox);
  setBounds(0, 0, 65, 13);
}

TLabel::~TLabel() = default;

void TLabel::setCaption(const std::string& caption) {
  caption_ = caption;
  shownCaption_ = shiftJisToUtf8(caption);
  widget()->redraw();
}

void TLabel::setAlignment(TAlignment alignment) {
  alignment_ = alignment;
  widget()->redraw();
}

}  // namespace widgets
