/*
 * Paints the popup icons in code instead of loading pictures. Each accessor keeps its texture in a
 * function-local static, so its drawing lambda runs on the first call only and later calls return
 * the same object. The lambdas receive the side length and express positions and widths as
 * fractions of it, so the drawings scale with `kMenuArtPx`. Within an icon, later shapes cover
 * earlier ones, so the order of the calls is part of the picture.
 */
#include "art/menu_art.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"

namespace pv::menuart {

namespace {
constexpr int kMenuArtPx = 160;
const Color kMenuArtBrown = Color::hex("#8A5A2B");
const Color kMenuArtWhite = Color::hex("#FFFDF6");

// Draws straight into `img` through the painter, then moves the picture into the texture; nothing
// may be painted after that move.
Texture menuArtPaint(const char* name, const std::function<void(Painter&, float)>& draw) {
  Image img(kMenuArtPx, kMenuArtPx);
  Painter p(img);
  draw(p, float(kMenuArtPx));
  return Texture(std::move(img), name);
}
}  // namespace

const Texture& pauseIcon() {
  static Texture t = menuArtPaint("menu-pause", [](Painter& p, float s) {
    p.fillCircle({s / 2, s / 2}, s * 0.46f, Paint::linear({0, 0}, {0, s}, Color::hex("#FFB347"), Color::hex("#E8741C")));
    p.strokeCircle({s / 2, s / 2}, s * 0.44f, s * 0.05f, Paint::solid(kMenuArtBrown));
    // The bars span 0.33 to 0.45 and 0.55 to 0.67 of the width, mirrored about the middle with a
    // gap of 0.1, or 16 px.
    p.fillRoundedRect({s * 0.33f, s * 0.28f, s * 0.12f, s * 0.44f}, s * 0.04f, Paint::solid(kMenuArtWhite));
    p.fillRoundedRect({s * 0.55f, s * 0.28f, s * 0.12f, s * 0.44f}, s * 0.04f, Paint::solid(kMenuArtWhite));
  });
  return t;
}

const Texture& speaker() {
  static Texture t = menuArtPaint("menu-speaker", [](Painter& p, float s) {
    std::vector<Vec2> body{{s * 0.18f, s * 0.38f}, {s * 0.34f, s * 0.38f}, {s * 0.56f, s * 0.18f},
                           {s * 0.56f, s * 0.82f}, {s * 0.34f, s * 0.62f}, {s * 0.18f, s * 0.62f}};
    p.fillPolygon(body, Paint::solid(kMenuArtBrown));
    p.line({s * 0.68f, s * 0.36f}, {s * 0.74f, s * 0.5f}, s * 0.06f, Paint::solid(kMenuArtBrown));
    p.line({s * 0.74f, s * 0.5f}, {s * 0.68f, s * 0.64f}, s * 0.06f, Paint::solid(kMenuArtBrown));
    p.line({s * 0.78f, s * 0.26f}, {s * 0.88f, s * 0.5f}, s * 0.06f, Paint::solid(kMenuArtBrown));
    p.line({s * 0.88f, s * 0.5f}, {s * 0.78f, s * 0.74f}, s * 0.06f, Paint::solid(kMenuArtBrown));
  });
  return t;
}

const Texture& musicNote() {
  static Texture t = menuArtPaint("menu-note", [](Painter& p, float s) {
    Paint ink = Paint::solid(kMenuArtBrown);
    p.fillEllipse({s * 0.32f, s * 0.72f}, {s * 0.14f, s * 0.1f}, ink);
    p.fillEllipse({s * 0.7f, s * 0.64f}, {s * 0.14f, s * 0.1f}, ink);
    p.line({s * 0.44f, s * 0.72f}, {s * 0.44f, s * 0.22f}, s * 0.06f, ink);
    p.line({s * 0.82f, s * 0.64f}, {s * 0.82f, s * 0.14f}, s * 0.06f, ink);
    // The beam runs from 0.41 to 0.85, the outer edges of the two stems (0.44 - 0.03 and 0.82 +
    // 0.03), and hides their tops. Move a stem and the beam has to follow.
    std::vector<Vec2> beam{{s * 0.41f, s * 0.2f}, {s * 0.85f, s * 0.1f}, {s * 0.85f, s * 0.24f}, {s * 0.41f, s * 0.34f}};
    p.fillPolygon(beam, ink);
  });
  return t;
}

const Texture& bell() {
  static Texture t = menuArtPaint("menu-bell", [](Painter& p, float s) {
    Paint ink = Paint::solid(kMenuArtBrown);
    p.fillCircle({s * 0.5f, s * 0.42f}, s * 0.24f, ink);
    // The skirt starts at the dome's centre height and is as wide there as the dome (0.5 ± 0.24),
    // so the two join without a step.
    std::vector<Vec2> skirt{{s * 0.26f, s * 0.42f}, {s * 0.74f, s * 0.42f}, {s * 0.84f, s * 0.72f}, {s * 0.16f, s * 0.72f}};
    p.fillPolygon(skirt, ink);
    p.fillCircle({s * 0.5f, s * 0.8f}, s * 0.08f, ink);
    p.fillCircle({s * 0.5f, s * 0.16f}, s * 0.06f, ink);
  });
  return t;
}

const Texture& gear() {
  static Texture t = menuArtPaint("menu-gear", [](Painter& p, float s) {
    Paint ink = Paint::solid(kMenuArtWhite);
    Vec2 c{s / 2, s / 2};
    for (int i = 0; i < 8; ++i) {
      float a = float(i) * kPi / 4.f;
      p.line({c.x + std::cos(a) * s * 0.2f, c.y + std::sin(a) * s * 0.2f},
             {c.x + std::cos(a) * s * 0.4f, c.y + std::sin(a) * s * 0.4f}, s * 0.13f, ink);
    }
    // The hub hides the inner half of each spoke; what sticks out past 0.3 forms the teeth.
    p.fillCircle(c, s * 0.3f, ink);
    // The hole is a blue disc, not a cut-out, so the background does not show through it.
    p.fillCircle(c, s * 0.12f, Paint::solid(Color::hex("#3C8FD6")));
  });
  return t;
}

const Texture& offSlash() {
  static Texture t = menuArtPaint("menu-off", [](Painter& p, float s) {
    p.line({s * 0.18f, s * 0.18f}, {s * 0.82f, s * 0.82f}, s * 0.13f, Paint::solid(kMenuArtWhite));
    // Same path but narrower, leaving (0.13 - 0.08) / 2 of the side, 4 px, of white on each edge.
    // Drawn first, the red would vanish under the white.
    p.line({s * 0.18f, s * 0.18f}, {s * 0.82f, s * 0.82f}, s * 0.08f, Paint::solid(Color::hex("#D7263D")));
  });
  return t;
}

const Texture& coinStack() {
  static Texture t = menuArtPaint("menu-coins", [](Painter& p, float s) {
    // Counts down so that the lowest, leftmost coin (i = 0) is painted last and lies in front.
    for (int i = 2; i >= 0; --i) {
      Vec2 c{s * (0.32f + 0.18f * float(i)), s * (0.62f - 0.12f * float(i))};
      p.fillCircle(c, s * 0.2f, Paint::solid(Color::hex("#C98A12")));
      p.fillCircle(c, s * 0.17f, Paint::radial(c, s * 0.17f, {{0.f, Color::hex("#FFE27A")}, {1.f, Color::hex("#F2B51C")}}));
      p.strokeCircle(c, s * 0.11f, s * 0.025f, Paint::solid(Color::hex("#C98A12")));
    }
  });
  return t;
}

}  // namespace pv::menuart
