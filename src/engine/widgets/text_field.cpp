/*
 * Edits a single text through a byte offset, the caret, with one field at a time owning the
 * keyboard. While focused, Update feeds the frame's keys to Replace or Press; edits end in
 * Replace, which updates label, placeholder and caret before it raises the event. Caret moves by
 * tap or by Up and Down search for the nearest character boundary, and ShowCaret shifts the label
 * so that the caret stays in view.
 */
#include "engine/widgets/text_field.h"

#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr Seconds kBlinkPeriod = 1;

struct Keyboard : SceneSystem {
  Handle<TextField> owner;
};

}  // namespace

TextField::TextField(Text& label, Graphic& placeholder, Graphic& caret, bool multiline)
    : label_(label), placeholder_(placeholder), caret_(caret), multiline_(multiline) {
  // Without markup, typed tags stay visible characters.
  label.SetMarkup(false);
  label.SetWraps(multiline);
  caret.SetEnabled(false);
}

void TextField::SetText(std::string_view text) { Replace(0, this->text().size(), text); }

void TextField::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  Handle<TextField>& owner = Scene::System<Keyboard>().owner;
  // The former owner lets go first: its call clears the owner and the input's editing flag, which
  // the lines below then set for this field.
  if (focused && owner) owner->SetFocused(false);
  owner = focused ? this : nullptr;
  Input::Get().editing_text = focused;
  if (caret_) caret_->SetEnabled(focused);
}

void TextField::OnDisable() {
  Control::OnDisable();
  SetFocused(false);
}

void TextField::OnTapped(const Pointer& pointer) {
  SetFocused(true);
  MoveCaretNear(label_->rect().FromScreen(pointer.position));
  blink_start_ = Time::Now();
}

void TextField::Update() {
  if (!focused_) return;
  for (const Touch& touch : Input::Get().touches()) {
    const bool on_this = touch.widget && touch.widget->GetInParents<TextField>() == this;
    if (touch.lifted() && !on_this) return SetFocused(false);
  }
  for (const KeyEvent& key : Input::Get().keys()) {
    // An earlier key, such as Escape, may have ended the editing; the keys after it are then
    // ignored.
    if (!focused_) return;
    if (key.kind == KeyEvent::Kind::kText) Replace(caret_offset_, caret_offset_, key.text);
    if (key.kind == KeyEvent::Kind::kDown) Press(key.text);
    blink_start_ = Time::Now();
  }
  ShowCaret();
}

void TextField::Press(const std::string& key) {
  // Finds the character boundaries on either side of the caret. In "aé" the ends are 1 and 3, so
  // Backspace at 3 removes both bytes of the last character. At either end of the text the range
  // is empty and nothing is removed.
  size_t before = 0, after = text().size();
  for (const size_t end : CharacterEnds(text())) {
    if (end < caret_offset_) before = end;
    if (end > caret_offset_) after = std::min(after, end);
  }
  if (key == "Backspace") return Replace(before, caret_offset_, "");
  if (key == "Delete") return Replace(caret_offset_, after, "");
  if (key == "Return" && multiline_) return Replace(caret_offset_, caret_offset_, "\n");
  if (key == "Return" || key == "Escape") return SetFocused(false);
  if (key == "Up" || key == "Down") {
    const Vec2 line{0, label_->style().LineHeight()};
    return MoveCaretNear(label_->CaretAt(caret_offset_) + (key == "Up" ? line : -line));
  }
  if (key == "Left") caret_offset_ = before;
  if (key == "Right") caret_offset_ = after;
  if (key == "Home") caret_offset_ = 0;
  if (key == "End") caret_offset_ = text().size();
}

void TextField::Replace(size_t begin, size_t end, std::string_view with) {
  std::string inserted = WellFormed(with);
  if (!multiline_) std::erase(inserted, '\n');
  // The caret moves even if the text turns out the same, as when a character is replaced by
  // itself.
  caret_offset_ = begin + inserted.size();
  std::string changed = std::string(text()).replace(begin, end - begin, inserted);
  if (changed == text()) return;
  label_->SetText(std::move(changed));
  placeholder_->SetEnabled(text().empty());
  ShowCaret();
  on_value_changed(text());
}

void TextField::MoveCaretNear(Vec2 in_label) {
  // The line matters far more than the place in it.
  constexpr Vec2 kWeights{1, 1000};
  const auto distance = [&](size_t offset) {
    return glm::dot(glm::abs(label_->CaretAt(offset) - in_label), kWeights);
  };
  std::vector<size_t> places = CharacterEnds(text());
  // The list holds only the ends of characters, so the start is added; this also keeps it from
  // being empty for an empty text.
  places.push_back(0);
  caret_offset_ = std::ranges::min(places, {}, distance);
}

void TextField::ShowCaret() {
  const Vec2 place = label_->CaretAt(caret_offset_);
  caret_->node().SetLocalPosition({place, 0});
  // Lit for the first half of each period, so resetting the start at each key keeps the caret
  // visible during typing.
  caret_->fade_alpha = std::fmod(Time::Now() - blink_start_, kBlinkPeriod) < kBlinkPeriod / 2;

  Rect& label = label_->rect();
  const Vec2 half = caret_->rect().size() / 2.0f;
  // With the label's right edge at 100, a caret at 130 and half its width 1, the label moves 31 to
  // the left. A caret that fits gives 0. The bounds are in the label's own space, so shifts do not
  // add up from call to call.
  label.SetAnchoredPosition(
      {multiline_ ? 0 : std::min(0.0f, label.bounds().max.x - place.x - half.x),
       std::max(0.0f, label.bounds().min.y - place.y + half.y)});
}

}  // namespace engine
