/*
 * Runs a session in a desktop window through SDL. Open makes the GL context, the constructor hands
 * it to the session, and Run then repeats one round: step the session, draw, take the events, move
 * fingers and keys on by the same time, and wait out the frame. Mouse positions pass through
 * ToDevice, which uses the same Viewport as the drawing, so a click lands on what is seen. Sound
 * flows through a sink that lives in the device only as long as the speaker is open.
 */
#include "host/window/window.h"

#include <SDL.h>

#include <thread>

#include "engine/audio/playback.h"

namespace host {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kLargestShareOfDisplay = 0.88f;
constexpr float kLargestZoom = 1.25f;
constexpr Seconds kLongestFrame = 0.25f;
constexpr std::chrono::microseconds kShortestFrame{16'000};
// Sound is made a frame at a time, so the speaker is kept this far behind to bridge a slow one.
constexpr size_t kCushionFrames = kOutputRate / 10;

// The zoom is limited by height: a device 800 points high on a display with 1080 usable gets 1080
// * 0.88 / 800 = 1.188, so 950 pixels. A shorter device stops at 1.25.
glm::ivec2 FittingSize(DeviceKind device) {
  const Vec2 points = ScreenOf(device).size() / kPixelsPerPoint;
  SDL_Rect display{0, 0, 1920, 1080};
  // Has to be set before SDL loads OpenGL, or it has no effect.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GetDisplayUsableBounds(0, &display);
  return glm::round(points * std::min(kLargestZoom, display.h * kLargestShareOfDisplay / points.y));
}

}  // namespace

std::unique_ptr<GlContext> Window::Open(DeviceKind device) {
  return std::make_unique<GlContext>("", FittingSize(device));
}

Window::Window(Session& session, std::unique_ptr<GlContext> opened)
    : session_(session), context_(opened.get()), keys_(session) {
  context_->SetTitle(session.venue().settings.GUIDE_NAME);
  // The session owns the context from here on and `opened` is empty; context_ was taken from it in
  // the initialiser list.
  session.UseContext(std::move(opened));
  session.device().url_opener = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log("[device] nothing opens {}", url);
    return false;
  };
  OpenSpeaker();
  SDL_StartTextInput();
}

Window::~Window() {
  // The sink goes first, as it would otherwise queue sound to a closed speaker.
  session_.device().sound_sink = nullptr;
  if (speaker_) SDL_CloseAudioDevice(speaker_);
}

void Window::OpenSpeaker() {
  const SDL_AudioSpec format{
      .freq = kOutputRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 1024};
  // Without a callback SDL plays what is queued. With no place given for the obtained format, it
  // converts from the one asked for here. 0 means that no device was opened.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    speaker_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!speaker_) return Log("[device] no sound: {}", SDL_GetError());
  SDL_PauseAudioDevice(speaker_, 0);
  session_.device().sound_sink = [speaker = speaker_](std::span<const Vec2> frames) {
    const size_t queued = SDL_GetQueuedAudioSize(speaker) / sizeof(Vec2);
    // The cushion is a tenth of a second, so beyond half a second of waiting sound new frames are
    // dropped, which bounds the lag.
    if (queued > 5 * kCushionFrames) return;
    // The queue is empty at the start and after a stall; the silence goes in first to rebuild the
    // cushion.
    if (queued == 0) {
      const std::vector<Vec2> silence(kCushionFrames, Vec2(0));
      SDL_QueueAudio(speaker, silence.data(), kCushionFrames * sizeof(Vec2));
    }
    SDL_QueueAudio(speaker, frames.data(), static_cast<Uint32>(frames.size_bytes()));
  };
}

void Window::Run() {
  Seconds elapsed = 0;
  for (Clock::time_point began = Clock::now();;) {
    // A frame of 0.4 seconds skips 0.15 on the clock and steps 0.25, so that no single step grows
    // too long.
    session_.SkipClock(std::max(elapsed - kLongestFrame, 0.0f));
    session_.Step(std::min(elapsed, kLongestFrame));
    if (!Refresh(std::min(elapsed, kLongestFrame))) return;
    // Returns at once if the frame already took longer.
    std::this_thread::sleep_until(began + kShortestFrame);
    const Clock::time_point now = Clock::now();
    elapsed = std::chrono::duration<Seconds>(now - std::exchange(began, now)).count();
  }
}

bool Window::Refresh(Seconds elapsed) {
  session_.renderer().DrawToWindow(Viewport());
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  fingers_.Advance(elapsed);
  keys_.Advance(elapsed);
  return !closed_ && !session_.scene().quit_requested();
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) closed_ = true;
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    HandleKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat);
  }
  // Keys are handled above this, as B has to work in the background to bring the app back.
  if (session_.background()) return;

  if (event.type == SDL_TEXTINPUT) Input::Get().Feed({KeyEvent::Kind::kText, event.text.text});
  if (event.type == SDL_MOUSEMOTION) fingers_.Move(ToDevice(event.motion.x, event.motion.y));
  if (event.type == SDL_MOUSEWHEEL) fingers_.Wheel(event.wheel.preciseY);
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Moves the pointer first, so the finger lands where the button was pressed.
    fingers_.Move(ToDevice(event.button.x, event.button.y));
    if (event.button.button == SDL_BUTTON_LEFT) fingers_.LeftButton(down);
    if (event.button.button == SDL_BUTTON_RIGHT) fingers_.RightButton(down);
  }
}

void Window::HandleKey(const std::string& key, bool down, bool repeated) {
  const bool typing = Input::Get().editing_text && !session_.background();
  if (!session_.background())
    Input::Get().Feed({down ? KeyEvent::Kind::kDown : KeyEvent::Kind::kUp, key});
  // Releases pass even during typing, or a key held when editing began would go on walking.
  // Presses don't, so a typed H leaves the headphones alone, and repeats don't, so a held H flips
  // them once.
  if (!down) keys_.Release(key);
  if (down && !repeated && !typing) keys_.Press(key);
}

// The largest part of the window that has the device's shape.
Box2 Window::Viewport() const {
  const Vec2 window = context_->drawable_size(), ratio = window / Screen().size();
  // A 1000 by 1000 window and a 500 by 1000 screen give ratios 2 and 1, so a 500 by 1000 box with
  // its corner at 250, 0.
  const Vec2 size = glm::round(Screen().size() * std::min(ratio.x, ratio.y));
  const Vec2 corner = glm::floor((window - size) / 2.0f);
  return {corner, corner + size};
}

Vec2 Window::ToDevice(int x, int y) const {
  const Vec2 window = context_->window_size();
  // SDL counts y down from the top in window units; the device counts up in pixels. With a window
  // 400 high and 800 drawable pixels, y 100 becomes 600.
  const Vec2 pixel = Vec2(x, window.y - y) * Vec2(context_->drawable_size()) / window;
  const Box2 viewport = Viewport();
  // The floor of 1 avoids dividing by zero when the window has no area. Positions beside the
  // viewport come out beyond the screen's edges.
  return (pixel - viewport.min) / glm::max(viewport.size(), 1.0f) * Screen().size();
}

}  // namespace host
