/*
 * Drains SDL's event queue and passes the events on: pointer, wheel, key and text to the engine's
 * input, quit, pause and focus to the engine itself. Pointer positions are converted to output
 * pixels on the way. The tracked finger is remembered in file-level variables between calls and
 * the minimised flag in the caller's sink, so the same sink has to be passed each time.
 */
#include "engine/app/sdl_events.h"

#include <SDL.h>

#include "engine/app/engine.h"

namespace pv {
namespace {
// Touch devices report the first finger only; other fingers are ignored so that a second finger
// cannot steal the aim.
SDL_FingerID g_finger = -1;
// Tells whether g_finger counts; the id itself is not reset on release.
bool g_fingerDown = false;

Vec2 out(SdlEventSink& s, float x, float y) { return s.toOutput ? s.toOutput({x, y}) : Vec2{x, y}; }

// SDL gives touch positions as fractions of the window: x = 0.5 in a window 540 wide becomes 270.
// If neither lookup finds a window, the size stays 1×1 and the fractions pass unscaled.
Vec2 fingerPos(SdlEventSink& s, const SDL_TouchFingerEvent& f) {
  SDL_Window* w = SDL_GetWindowFromID(f.windowID);
  if (!w) w = SDL_GL_GetCurrentWindow();
  int ww = 1, wh = 1;
  if (w) SDL_GetWindowSize(w, &ww, &wh);
  return out(s, f.x * float(ww), f.y * float(wh));
}

void handle(Engine& e, SdlEventSink& sink, const SDL_Event& ev) {
  Input& in = e.input();
  switch (ev.type) {
    case SDL_QUIT: e.notifyQuit(); break;
    case SDL_APP_WILLENTERBACKGROUND: e.setPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: e.setPaused(false); break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: e.setFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: e.setFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          sink.minimized = true;
          e.setPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          // Lifts the pause only if minimising set it. SDL also reports a restore after a
          // maximised window returns to normal size, and that must not end a pause made elsewhere.
          // The flag is cleared after this test.
          if (sink.minimized) e.setPaused(false);
          sink.minimized = false;
          if (sink.invalidate) sink.invalidate();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          if (sink.invalidate) sink.invalidate();
          break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches. The finger cases handle those, so without this
      // check a tap would press twice.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      in.pointerDown(out(sink, float(ev.button.x), float(ev.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      in.pointerUp(out(sink, float(ev.button.x), float(ev.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      in.pointerMove(out(sink, float(ev.motion.x), float(ev.motion.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      // A flipped wheel reports the opposite sign, so 1.0 becomes -1.0 and the engine sees one
      // direction convention.
      float dy = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.preciseY : ev.wheel.preciseY;
      in.wheel(dy, out(sink, float(mx), float(my)));
      break;
    }
    case SDL_FINGERDOWN:
      if (g_fingerDown) break;
      g_fingerDown = true;
      g_finger = ev.tfinger.fingerId;
      in.pointerDown(fingerPos(sink, ev.tfinger));
      break;
    case SDL_FINGERMOTION:
      if (g_fingerDown && ev.tfinger.fingerId == g_finger) in.pointerMove(fingerPos(sink, ev.tfinger));
      break;
    case SDL_FINGERUP:
      // Lifting another finger changes nothing. Once the tracked one is up, the next finger to go
      // down is followed, whatever its id.
      if (g_fingerDown && ev.tfinger.fingerId == g_finger) {
        g_fingerDown = false;
        in.pointerUp(fingerPos(sink, ev.tfinger));
      }
      break;
    case SDL_KEYDOWN:
      // A held key is sent once. Printable characters come through SDL_TEXTINPUT below instead.
      if (ev.key.repeat) break;
      if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) in.key("Escape");
      if (ev.key.keysym.sym == SDLK_BACKSPACE) in.key("Backspace");
      if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) in.key("Return");
      break;
    case SDL_TEXTINPUT: in.text(ev.text.text); break;
    default: break;
  }
}
}  // namespace

bool pumpSdlEvents(Engine& e, SdlEventSink& sink, double waitSeconds) {
  SDL_Event ev;
  bool any = false;
  if (waitSeconds > 0) {
    // Cut to whole milliseconds: 0.0005 s gives 0, which skips the sleep.
    int ms = int(waitSeconds * 1000.0);
    if (ms > 0 && SDL_WaitEventTimeout(&ev, ms)) {
      // The wait has taken this event off the queue, so the loop below would not see it.
      handle(e, sink, ev);
      any = true;
    }
  }
  while (SDL_PollEvent(&ev)) {
    handle(e, sink, ev);
    any = true;
  }
  return any;
}

}  // namespace pv
