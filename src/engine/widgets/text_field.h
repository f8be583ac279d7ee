#pragma once

#include "engine/input/input.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace engine {

// Takes typing from a tap on it until a tap elsewhere.
class TextField : public Control {
 public:
  // The label fills a clipping parent, within which it is moved to keep the caret, its child, in
  // view. In a field of several lines Return starts a new one; in others it ends the editing.
  TextField(Text& label, Graphic& placeholder, Graphic& caret, bool multiline);

  Event<std::string> on_value_changed;

  const std::string& text() const { return label_->text(); }
  void SetText(std::string_view text);
  bool focused() const { return focused_; }
  void SetFocused(bool focused);

 protected:
  void Update() override;
  void OnDisable() override;
  void OnTapped(const Pointer& pointer) override;
  bool PalesWhenPressed() const override { return false; }

 private:
  void Press(const std::string& key);
  // Puts `with` in place of the bytes from `begin` to `end`, and the caret after it.
  void Replace(size_t begin, size_t end, std::string_view with);
  void MoveCaretNear(Vec2 in_label);
  void ShowCaret();

  Handle<Text> label_;
  Handle<Graphic> placeholder_, caret_;
  bool multiline_;
  bool focused_ = false;
  size_t caret_offset_ = 0;
  double blink_start_ = 0;
};

}  // namespace engine
