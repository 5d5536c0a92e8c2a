/*
 * Paints the prize card, the rays and glow that go with a prize, and the pill-shaped buttons, each
 * into a fresh image. Sizes are fractions of the image's sides, so the pictures scale with the
 * request. The card's own glow and rays are centred on the same spot that callers can ask for,
 * which keeps a prize placed there lined up with them.
 */
#include "village/art/wheel_panel_art.h"

#include <algorithm>
#include <cmath>

#include "village/art/design_kit.h"

namespace pv::villageart {

namespace {

// A radius of half the height makes each end a semicircle when the rectangle is wider than tall.
Path wheelButtonPill(Rect r) { return Path::roundedRect(r, r.h * 0.5f); }
}  // namespace

// Clamps the sides just as the panel painter does, so the spot is measured in the pixels of the
// finished picture.
WheelPrizeSpot wheelPrizePanelSpot(int w, int h) {
  float W = float(designkit::clampSide(w)), H = float(designkit::clampSide(h));
  return {{W * 0.5f, H * 0.4f}, std::min(W * 0.5f, H * 0.5f)};
}

Image paintWheelPrizePanel(int w, int h) {
  Image img(designkit::clampSide(w), designkit::clampSide(h));
  Painter p(img);
  const float W = float(img.width()), H = float(img.height()), m = std::min(W, H);
  Rect card{m * 0.03f, m * 0.025f, W - m * 0.06f, H - m * 0.07f};
  const float radius = m * 0.09f, edge = m * 0.022f;
  Path shape = Path::roundedRect(card, radius);
  // A soft shadow under the card: offset copies with the card cut out, so only what shows is filled.
  for (auto [k, a] : {std::pair{1.f, 0.14f}, std::pair{0.55f, 0.2f}}) {
    Path sh;
    // k scales both the drop and the spread; widening by twice the left shift keeps the shadow
    // centred. At k = 1 its bottom sits at H - 0.015 m, still inside the image.
    sh.addRoundedRect({card.x - m * 0.008f * k, card.y + m * 0.03f * k, card.w + m * 0.016f * k, card.h}, radius);
    sh.addRoundedRect(card, radius, true);
    p.fill(sh, Paint::solid(Color{0.25f, 0.12f, 0.02f, a}));
  }
  p.fill(shape, Paint::solid(designkit::brownEdge()));
  Rect in{card.x + edge, card.y + edge, card.w - edge * 2, card.h - edge * 2};
  // Taking the edge width off the radius keeps both corner arcs concentric, so the brown border is
  // equally thick round the corners.
  Path inner = Path::roundedRect(in, radius - edge);
  p.fill(inner, Paint::linear({0, in.y}, {0, in.y + in.h}, Color::hex("#FFFBEE"), Color::hex("#FBE7BD")));
  // The glow and rays are sized from the prize spot, not from the card, so the clip keeps them off
  // the brown border.
  p.setClip(inner);
  WheelPrizeSpot spot = wheelPrizePanelSpot(w, h);
  designkit::glow(p, spot.centre, spot.side * 0.95f, Color::hex("#FFD75AA0"));
  designkit::rays(p, spot.centre, spot.side * 1.05f, 12, Color::hex("#FFE48A90"), 0.f, 0.45f);
  // A lighter band along the top edge: the card's one highlight.
  p.fill(Path::roundedRect({in.x + m * 0.05f, in.y + m * 0.02f, in.w - m * 0.1f, m * 0.03f}, m * 0.015f),
         Paint::solid(Color{1, 1, 1, 0.7f}));
  p.clearClip();
  p.strokeRoundedRect({in.x + m * 0.02f, in.y + m * 0.02f, in.w - m * 0.04f, in.h - m * 0.04f},
                      radius - edge - m * 0.02f, m * 0.006f, Paint::solid(designkit::brownEdge().withAlpha(0.25f)));
  return img;
}

Image paintWheelPrizeRays(int px) {
  Image img(designkit::clampSide(px), designkit::clampSide(px));
  Painter p(img);
  const float s = float(img.width());
  Vec2 c{s * 0.5f, s * 0.5f};
  designkit::rays(p, c, s * 0.5f, 14, Color::hex("#FFE27AD0"), 0.f, 0.5f);
  // pi / 14 is half the spacing of 14 rays, so the short pale set falls between the long ones.
  designkit::rays(p, c, s * 0.36f, 14, Color::hex("#FFFFFF70"), kPi / 14.f, 0.25f);
  return img;
}

Image paintWheelPrizeGlow(int px) {
  Image img(designkit::clampSide(px), designkit::clampSide(px));
  Painter p(img);
  const float s = float(img.width());
  // The circle touches the image's sides, so the last stop must be fully transparent or a hard rim
  // would show. It repeats the previous stop's colour, so only the opacity fades.
  p.fillCircle({s * 0.5f, s * 0.5f}, s * 0.5f,
               Paint::radial({s * 0.5f, s * 0.5f}, s * 0.5f,
                             {{0.f, Color::hex("#FFFBE0F0")},
                              {0.3f, Color::hex("#FFE070B0")},
                              {0.7f, Color::hex("#FFC83040")},
                              {1.f, Color::hex("#FFC83000")}}));
  return img;
}

Image paintWheelButton(int w, int h, WheelButtonTone tone) {
  Image img(designkit::clampSide(w), designkit::clampSide(h));
  Painter p(img);
  const float W = float(img.width()), H = float(img.height());
  Color top, body, lip;
  // There is no default case: a new tone needs its own three colours here.
  switch (tone) {
    case WheelButtonTone::Go:
      top = Color::hex("#8BE67A");
      body = Color::hex("#4CC35A");
      lip = Color::hex("#2E8A3A");
      break;
    case WheelButtonTone::Buy:
      top = Color::hex("#FFC86A");
      body = Color::hex("#FF9A1F");
      lip = Color::hex("#C7650A");
      break;
    case WheelButtonTone::Off:
      top = Color::hex("#D9D9D9");
      body = Color::hex("#ABABAB");
      lip = Color::hex("#7D7D7D");
      break;
  }
  const float pad = std::min(W, H) * 0.05f;
  // The face ends at 0.86 H and the lip, shifted by 0.08 H, at 0.94 H, leaving the rest for the
  // shadow. For 600×200, pad is 10, the face runs from 10 to 172 and the lip ends at 188.
  Rect face{pad, pad, W - pad * 2, H * 0.86f - pad};
  Rect lipRect{face.x, face.y + H * 0.08f, face.w, face.h};
  p.shadow(wheelButtonPill(lipRect), Color{0, 0, 0, 0.3f}, {0, pad * 0.5f}, pad * 0.7f);
  p.fill(wheelButtonPill(lipRect), Paint::solid(lip));
  // Drawn after the lip, so only the lip's lowest 0.08 H stays visible as the button's thickness.
  p.fill(wheelButtonPill(face), Paint::linear({0, face.y}, {0, face.y + face.h}, top, body));
  p.stroke(wheelButtonPill(face), std::max(1.f, H * 0.025f), Paint::solid(designkit::darken(lip, 0.1f).withAlpha(0.7f)));
  Rect gloss{face.x + face.h * 0.3f, face.y + face.h * 0.1f, face.w - face.h * 0.6f, face.h * 0.3f};
  p.fill(wheelButtonPill(gloss),
         Paint::linear({0, gloss.y}, {0, gloss.y + gloss.h}, Color{1, 1, 1, 0.65f}, Color{1, 1, 1, 0.1f}));
  return img;
}

}  // namespace pv::villageart
