/*
 * Paints the scenery pieces of the map as vector shapes built up from the point where each meets
 * the ground. paintDecor converts that point to painter coordinates and picks a helper by kind;
 * the zone mostly selects colours and the variant details such as lean, berries or roof. The
 * helpers keep no state and measure shapes as fractions of the piece's size. Later shapes cover
 * earlier ones, so the order of calls inside a helper matters. decorReach bounds a piece from its
 * size alone.
 */
#include "map/art/map_decor_art.h"

#include <cmath>

#include "art/art_kit.h"
#include "art/scenery.h"

namespace pv::mapart {

namespace {
using art::darken;
using art::lighten;
using art::LevelTheme;

Color decorHex(const char* h) { return Color::hex(h); }

/// Soft shadow on the ground under a piece, a flat ellipse at its foot.
void groundShadow(Painter& p, Vec2 foot, float halfWidth) {
  // The gradient has the ellipse's own radii, so the shadow has faded out near its rim and shows
  // no hard edge. Callers draw it first, so that the piece covers it.
  p.fillEllipse(foot + Vec2{0.f, 0.02f}, {halfWidth, halfWidth * 0.32f},
                Paint::radial(foot, {halfWidth, halfWidth * 0.32f},
                              {{0.f, Color{0.1f, 0.2f, 0.1f, 0.28f}}, {1.f, Color{0.1f, 0.2f, 0.1f, 0.f}}}));
}

void roundTreeDecor(Painter& p, Vec2 foot, float h, LevelTheme zone, int v) {
  groundShadow(p, foot, h * 0.42f);
  Color crown = decorHex("#7ACB62"), shade = decorHex("#55AA4C");
  if (zone == LevelTheme::Forest) crown = decorHex("#4FA35A"), shade = decorHex("#37844A");
  if (zone == LevelTheme::NightTown) crown = decorHex("#6AAE6E"), shade = decorHex("#4A8A5A");
  // This test and the one for apples read the same variant, so their effects can mix: 9 gives a
  // lighter crown (9 % 4 is 1) and, on a meadow, apples as well (9 % 3 is 0).
  if (v % 4 == 1) crown = lighten(crown, 0.12f);
  art::scenery::roundTree(p, foot, h, crown, shade);
  if (zone == LevelTheme::Meadow && v % 3 == 0) {
    // Apples.
    Vec2 c{foot.x, foot.y - h * 0.62f};
    const Vec2 spots[] = {{-0.2f, -0.05f}, {0.18f, 0.08f}, {0.02f, -0.22f}, {-0.05f, 0.16f}};
    for (Vec2 s : spots) p.fillCircle(c + s * h, h * 0.045f, Paint::solid(decorHex("#FF4D5E")));
  }
}

void pineDecor(Painter& p, Vec2 foot, float h, bool snowy) {
  groundShadow(p, foot, h * 0.3f);
  // One scenery routine serves both pines: its last colour is white for the snowy one and clear
  // for the plain one.
  if (snowy)
    art::scenery::pine(p, foot, h, decorHex("#4E9A80"), decorHex("#3A7F69"), decorHex("#FFFFFF"));
  else
    art::scenery::pine(p, foot, h, decorHex("#4FA86A"), decorHex("#3A8C55"), Color::clear());
}

void palmDecor(Painter& p, Vec2 foot, float h, int v) {
  groundShadow(p, foot, h * 0.35f);
  float lean = (v % 2 ? 1.f : -1.f) * h * 0.18f;
  Vec2 top = foot + Vec2{lean, -h * 0.82f};
  Path trunk;
  float w = h * 0.05f;
  trunk.moveTo(foot + Vec2{-w, 0.f});
  // The control points take just 0.2 of the lean at 0.45 of the height, so the trunk rises almost
  // straight and then bends over. Its half width narrows from w at the foot to 0.6 w at the top.
  trunk.quadTo(foot + Vec2{lean * 0.2f - w, -h * 0.45f}, top + Vec2{-w * 0.6f, 0.f});
  trunk.lineTo(top + Vec2{w * 0.6f, 0.f});
  trunk.quadTo(foot + Vec2{lean * 0.2f + w, -h * 0.45f}, foot + Vec2{w, 0.f});
  trunk.close();
  p.fill(trunk, Paint::linear(foot, top, decorHex("#A8743F"), decorHex("#C8955A")));
  for (int i = 0; i < 6; ++i) {
    // The angles run from -0.98 pi to 0.02 pi in steps of 0.2 pi. With y pointing down, negative
    // angles look up, so the fronds fan over the upper half.
    float a = -kPi * 0.98f + float(i) * kPi * 0.2f;
    Vec2 dir{std::cos(a), std::sin(a)};
    // The tip sags by 0.16 h. The first curve below arches above the frond's line and the second
    // returns lower down, which gives the leaf its width.
    Vec2 tip = top + dir * (h * 0.42f) + Vec2{0.f, h * 0.16f};
    Path frond;
    frond.moveTo(top);
    frond.quadTo(top + dir * (h * 0.25f) + Vec2{0.f, -h * 0.12f}, tip);
    frond.quadTo(top + dir * (h * 0.2f) + Vec2{0.f, h * 0.03f}, top);
    frond.close();
    p.fill(frond, Paint::solid(i % 2 ? decorHex("#3FAE5A") : decorHex("#5BC46C")));
  }
  p.fillCircle(top + Vec2{-h * 0.03f, h * 0.04f}, h * 0.04f, Paint::solid(decorHex("#7A4E2A")));
  p.fillCircle(top + Vec2{h * 0.035f, h * 0.05f}, h * 0.037f, Paint::solid(decorHex("#6B4423")));
}

void bushDecor(Painter& p, Vec2 foot, float s, LevelTheme zone, int v) {
  groundShadow(p, foot, s * 0.55f);
  Color body = decorHex("#6CC35A"), shade = decorHex("#4C9F45");
  if (zone == LevelTheme::Forest) body = decorHex("#4C9E50"), shade = decorHex("#357C3F");
  if (zone == LevelTheme::Beach) body = decorHex("#8CCB62"), shade = decorHex("#6AAA4C");
  if (zone == LevelTheme::Snow) body = decorHex("#5E9F7E"), shade = decorHex("#457F63");
  if (zone == LevelTheme::NightTown) body = decorHex("#5F9E68"), shade = decorHex("#467E52");
  Path b;
  b.addCircle(foot + Vec2{-s * 0.28f, -s * 0.22f}, s * 0.26f);
  b.addCircle(foot + Vec2{s * 0.02f, -s * 0.36f}, s * 0.32f);
  b.addCircle(foot + Vec2{s * 0.3f, -s * 0.2f}, s * 0.24f);
  b.addEllipse(foot + Vec2{0.f, -s * 0.12f}, {s * 0.5f, s * 0.14f});
  // The lobes share one path, so a single gradient runs over the whole bush instead of restarting
  // in each circle.
  p.fill(b, Paint::linear(foot + Vec2{0.f, -s * 0.7f}, foot, body, shade));
  p.fillCircle(foot + Vec2{-s * 0.08f, -s * 0.5f}, s * 0.1f, Paint::solid(lighten(body, 0.25f).withAlpha(0.7f)));
  if (zone == LevelTheme::Snow) {
    Path cap;
    cap.addEllipse(foot + Vec2{s * 0.02f, -s * 0.6f}, {s * 0.26f, s * 0.1f});
    cap.addEllipse(foot + Vec2{-s * 0.28f, -s * 0.44f}, {s * 0.16f, s * 0.07f});
    p.fill(cap, Paint::solid(Color::white()));
  } else if (v % 3 == 0) {
    const Color berry = zone == LevelTheme::Beach ? decorHex("#FF9A1F") : decorHex("#FF6F91");
    // The berries step by 0.2 s from -0.3 s to 0.3 s and alternate between 0.25 s and 0.37 s in
    // height, so they don't form a straight row.
    for (int i = 0; i < 4; ++i)
      p.fillCircle(foot + Vec2{s * (-0.3f + 0.2f * float(i)), -s * (0.25f + 0.12f * float(i % 2))}, s * 0.045f,
                   Paint::solid(berry));
  }
}

void flowersDecor(Painter& p, Vec2 foot, float s, int v) {
  const Color petals[] = {decorHex("#FF6F91"), decorHex("#FFD21F"), decorHex("#FFFFFF"), decorHex("#B97BFF"),
                          decorHex("#FF9A1F")};
  for (int i = 0; i < 5; ++i) {
    // A step of 2.4 radians, about 137.5 degrees, keeps the flowers apart around a flat ellipse,
    // and the variant turns the whole ring.
    float a = float(i) * 2.4f + float(v);
    Vec2 c = foot + Vec2{std::cos(a) * s * 0.45f, std::sin(a) * s * 0.18f - s * 0.05f};
    p.line(c, c + Vec2{0.f, s * 0.12f}, s * 0.04f, Paint::solid(decorHex("#3E9442")));
    // Five steps modulo 5 use each petal colour once, with the variant choosing the first. The
    // variant must not be negative, because % could then give a negative index.
    art::scenery::flower(p, c, s * 0.08f, petals[(v + i) % 5]);
  }
}

void tuftDecor(Painter& p, Vec2 foot, float s, LevelTheme zone) {
  Color c = zone == LevelTheme::Beach ? decorHex("#9CB85A") : zone == LevelTheme::Forest ? decorHex("#3C8A40")
                                                                                          : decorHex("#4FA64A");
  // The blades share one root and spread with k; they rise 0.9 s in the middle, 0.7 s beside it
  // and 0.6 s at the outside.
  for (int k = -2; k <= 2; ++k)
    p.line(foot, foot + Vec2{float(k) * s * 0.22f, -s * (k == 0 ? 0.9f : 0.6f + 0.1f * float(std::abs(k) % 2))},
           s * 0.09f, Paint::solid(c));
}

void rockDecor(Painter& p, Vec2 foot, float s, LevelTheme zone) {
  groundShadow(p, foot, s * 0.55f);
  Color body = zone == LevelTheme::Beach ? decorHex("#D8C3A0") : decorHex("#A9B0B8");
  Path r;
  r.moveTo(foot + Vec2{-s * 0.5f, 0.f});
  r.cubicTo(foot + Vec2{-s * 0.55f, -s * 0.5f}, foot + Vec2{s * 0.3f, -s * 0.62f}, foot + Vec2{s * 0.5f, -s * 0.05f});
  r.close();
  p.fill(r, Paint::linear(foot + Vec2{-s * 0.3f, -s * 0.5f}, foot + Vec2{s * 0.3f, 0.f}, lighten(body, 0.2f), darken(body, 0.15f)));
  p.fillEllipse(foot + Vec2{-s * 0.15f, -s * 0.32f}, {s * 0.12f, s * 0.06f}, Paint::solid(Color{1, 1, 1, 0.45f}));
  if (zone == LevelTheme::Snow)
    p.fillEllipse(foot + Vec2{-s * 0.05f, -s * 0.4f}, {s * 0.32f, s * 0.1f}, Paint::solid(Color::white()));
}

void shellDecor(Painter& p, Vec2 foot, float s, int v) {
  if (v % 2) {
    Path star;
    star.addStar(foot + Vec2{0.f, -s * 0.3f}, s * 0.45f, s * 0.2f, 5, 0.3f);
    p.fill(star, Paint::solid(decorHex("#FF8A5C")));
    p.stroke(star, s * 0.1f, Paint::solid(decorHex("#FF8A5C")));
    return;
  }
  Vec2 c = foot + Vec2{0.f, -s * 0.25f};
  p.fillEllipse(c, {s * 0.42f, s * 0.3f}, Paint::solid(decorHex("#FFD1DC")));
  // The ribs start at one point near the bottom of the shell and spread to 0.32 s on either side
  // at the top.
  for (int i = -2; i <= 2; ++i) p.line(c + Vec2{0.f, s * 0.25f}, c + Vec2{float(i) * s * 0.16f, -s * 0.22f}, s * 0.04f,
                                       Paint::solid(decorHex("#F0A7B8")));
}

void mushroomDecor(Painter& p, Vec2 foot, float s) {
  groundShadow(p, foot, s * 0.4f);
  p.fillRoundedRect({foot.x - s * 0.14f, foot.y - s * 0.5f, s * 0.28f, s * 0.5f}, s * 0.1f, Paint::solid(decorHex("#FFF4DC")));
  Path cap;
  cap.moveTo({foot.x - s * 0.45f, foot.y - s * 0.42f});
  // From pi to 2 pi the arc passes over the top, as y points down. The cap's base at 0.42 s covers
  // the upper end of the stem, which reaches 0.5 s.
  cap.arc({foot.x, foot.y - s * 0.42f}, {s * 0.45f, s * 0.4f}, kPi, 2.f * kPi);
  cap.close();
  p.fill(cap, Paint::solid(decorHex("#FF4D5E")));
  p.fillCircle({foot.x - s * 0.18f, foot.y - s * 0.6f}, s * 0.07f, Paint::solid(Color::white()));
  p.fillCircle({foot.x + s * 0.16f, foot.y - s * 0.66f}, s * 0.06f, Paint::solid(Color::white()));
  p.fillCircle({foot.x, foot.y - s * 0.74f}, s * 0.05f, Paint::solid(Color::white()));
}

void stumpDecor(Painter& p, Vec2 foot, float s) {
  groundShadow(p, foot, s * 0.5f);
  // Both gradient points have y = 0, so the shade runs purely from left to right.
  p.fillRoundedRect({foot.x - s * 0.36f, foot.y - s * 0.42f, s * 0.72f, s * 0.42f}, s * 0.08f,
                    Paint::linear({foot.x - s * 0.36f, 0.f}, {foot.x + s * 0.36f, 0.f}, decorHex("#9C6B3C"), decorHex("#7A4E2A")));
  p.fillEllipse({foot.x, foot.y - s * 0.42f}, {s * 0.36f, s * 0.12f}, Paint::solid(decorHex("#E8C08A")));
  p.strokeCircle({foot.x, foot.y - s * 0.42f}, s * 0.14f, s * 0.025f, Paint::solid(decorHex("#B88A55")));
}

void houseDecor(Painter& p, Vec2 foot, float s, int v, bool lit) {
  groundShadow(p, foot, s * 0.6f);
  const Color walls[] = {decorHex("#FFF4DC"), decorHex("#FFE1C2"), decorHex("#E6F0FF"), decorHex("#FFEAF0")};
  const Color roofs[] = {decorHex("#E8574A"), decorHex("#4C7FD8"), decorHex("#A0643A"), decorHex("#8E5AC8")};
  // The wall changes with each variant and the roof with every fourth, so the 16 pairs come up
  // before one repeats: variant 6 takes wall 2 (6 % 4) and roof 1 (6 / 4). A negative variant
  // would index outside the arrays.
  Color wall = walls[v % 4], roof = roofs[(v / 4) % 4];
  float w = s * 0.8f, hw = w * 0.5f, wallH = s * 0.5f;
  Rect body{foot.x - hw, foot.y - wallH, w, wallH};
  p.fill(Path::rect(body), Paint::linear({body.x, 0.f}, {body.x + w, 0.f}, wall, darken(wall, 0.1f)));
  // Chimney, then the roof over it.
  p.fill(Path::rect({foot.x + hw * 0.4f, foot.y - wallH - s * 0.45f, s * 0.1f, s * 0.3f}), Paint::solid(darken(roof, 0.25f)));
  // The eaves stick out 0.08 s past the walls and dip 0.02 s below their top, so no gap shows. The
  // slope also hides the chimney's foot, which sits 0.15 s above the walls where the roof is still
  // at least 0.18 s high.
  const Vec2 roofPts[] = {{foot.x - hw - s * 0.08f, foot.y - wallH + s * 0.02f}, {foot.x, foot.y - wallH - s * 0.42f},
                          {foot.x + hw + s * 0.08f, foot.y - wallH + s * 0.02f}};
  p.fillPolygon(roofPts, Paint::linear(roofPts[1], {foot.x, foot.y - wallH}, lighten(roof, 0.1f), darken(roof, 0.1f)));
  // Door and windows; in the evening town the windows glow.
  p.fillRoundedRect({foot.x - s * 0.08f, foot.y - s * 0.28f, s * 0.16f, s * 0.28f}, s * 0.05f, Paint::solid(decorHex("#8A5A2B")));
  Color glass = lit ? decorHex("#FFE27A") : decorHex("#9FD8FF");
  for (float side : {-1.f, 1.f}) {
    Vec2 c{foot.x + side * hw * 0.58f, foot.y - wallH * 0.58f};
    // The halo goes under the pane, which then keeps its sharp edge.
    if (lit) p.fillCircle(c, s * 0.16f, Paint::radial(c, s * 0.16f, {{0.f, decorHex("#FFE27A80")}, {1.f, decorHex("#FFE27A00")}}));
    p.fillRoundedRect({c.x - s * 0.07f, c.y - s * 0.07f, s * 0.14f, s * 0.14f}, s * 0.02f, Paint::solid(glass));
    p.line({c.x, c.y - s * 0.07f}, {c.x, c.y + s * 0.07f}, s * 0.02f, Paint::solid(Color::white()));
  }
}

void lanternDecor(Painter& p, Vec2 foot, float s) {
  groundShadow(p, foot, s * 0.15f);
  Vec2 lamp = foot + Vec2{0.f, -s * 0.85f};
  // The glow lies behind post and lamp. It reaches 1.25 s above the foot (0.85 s plus the radius
  // of 0.4 s), well past the lantern itself.
  p.fillCircle(lamp, s * 0.4f, Paint::radial(lamp, s * 0.4f, {{0.f, decorHex("#FFE27A90")}, {1.f, decorHex("#FFE27A00")}}));
  p.line(foot, lamp + Vec2{0.f, s * 0.1f}, s * 0.05f, Paint::solid(decorHex("#4A4A5A")));
  p.fillRoundedRect({lamp.x - s * 0.08f, lamp.y - s * 0.1f, s * 0.16f, s * 0.18f}, s * 0.03f, Paint::solid(decorHex("#FFE9A0")));
  const Vec2 cap[] = {{lamp.x - s * 0.11f, lamp.y - s * 0.1f}, {lamp.x, lamp.y - s * 0.2f}, {lamp.x + s * 0.11f, lamp.y - s * 0.1f}};
  p.fillPolygon(cap, Paint::solid(decorHex("#4A4A5A")));
}

void snowmanDecor(Painter& p, Vec2 foot, float s) {
  groundShadow(p, foot, s * 0.32f);
  Color snow = decorHex("#FFFFFF"), shade = decorHex("#D8E6F5");
  // The balls overlap: the lower one tops out at 0.42 s and the upper one starts at 0.37 s, so no
  // gap shows between them.
  Vec2 low = foot + Vec2{0.f, -s * 0.2f}, high = foot + Vec2{0.f, -s * 0.52f};
  p.fillCircle(low, s * 0.22f, Paint::radial(low + Vec2{-s * 0.06f, -s * 0.06f}, s * 0.26f, {{0.f, snow}, {1.f, shade}}));
  p.fillCircle(high, s * 0.15f, Paint::radial(high + Vec2{-s * 0.04f, -s * 0.04f}, s * 0.18f, {{0.f, snow}, {1.f, shade}}));
  p.fillCircle(high + Vec2{-s * 0.05f, -s * 0.03f}, s * 0.02f, Paint::solid(art::inkColor()));
  p.fillCircle(high + Vec2{s * 0.05f, -s * 0.03f}, s * 0.02f, Paint::solid(art::inkColor()));
  const Vec2 nose[] = {high + Vec2{0.f, s * 0.0f}, high + Vec2{s * 0.12f, s * 0.02f}, high + Vec2{0.f, s * 0.04f}};
  p.fillPolygon(nose, Paint::solid(decorHex("#FF7A1A")));
  p.fill(Path::rect({high.x - s * 0.1f, high.y - s * 0.2f, s * 0.2f, s * 0.05f}), Paint::solid(decorHex("#FF3B55")));
  p.fill(Path::rect({high.x - s * 0.07f, high.y - s * 0.32f, s * 0.14f, s * 0.13f}), Paint::solid(decorHex("#3B3B4A")));
  // Drawn last, the brim covers the crown's lower edge and the upper part of the red band, of
  // which a strip 0.02 s high stays visible.
  p.fill(Path::rect({high.x - s * 0.12f, high.y - s * 0.2f, s * 0.24f, s * 0.03f}), Paint::solid(decorHex("#3B3B4A")));
}

void cottageDecor(Painter& p, Vec2 foot, float s) {
  // Variant 0 and unlit windows are fixed here, so a cottage looks the same in each zone.
  houseDecor(p, foot, s, 0, false);
  // A little fence beside it.
  Color wood = decorHex("#C8955A");
  float x0 = foot.x + s * 0.5f;
  p.line({x0, foot.y - s * 0.12f}, {x0 + s * 0.5f, foot.y - s * 0.12f}, s * 0.03f, Paint::solid(wood));
  // The posts stand 0.16 s apart, the last at 0.48 s, just inside the rail's 0.5 s.
  for (int i = 0; i < 4; ++i) {
    float x = x0 + float(i) * s * 0.16f;
    p.fillRoundedRect({x - s * 0.025f, foot.y - s * 0.22f, s * 0.05f, s * 0.22f}, s * 0.02f, Paint::solid(wood));
  }
  art::scenery::flower(p, {foot.x - s * 0.5f, foot.y - s * 0.04f}, s * 0.045f, decorHex("#FF6F91"));
  art::scenery::flower(p, {foot.x - s * 0.62f, foot.y - s * 0.02f}, s * 0.04f, decorHex("#FFD21F"));
}

void castleDecor(Painter& p, Vec2 foot, float s) {
  groundShadow(p, foot, s * 0.6f);
  Color stone = decorHex("#EDE4D3"), dark = decorHex("#CBBFA8");
  float halfW = s * 0.36f, wallH = s * 0.36f;
  p.fill(Path::rect({foot.x - halfW, foot.y - wallH, halfW * 2.f, wallH}),
         Paint::linear({foot.x - halfW, 0.f}, {foot.x + halfW, 0.f}, stone, dark));
  // The blocks at both ends of the wall disappear behind the towers drawn next, which leaves three
  // in view.
  for (int i = 0; i < 5; ++i) {  // battlements
    float x = foot.x - halfW + float(i) * halfW * 0.5f;
    p.fill(Path::rect({x - s * 0.03f, foot.y - wallH - s * 0.06f, s * 0.09f, s * 0.07f}), Paint::solid(stone));
  }
  for (float side : {-1.f, 1.f}) {
    float tx = foot.x + side * halfW, tw = s * 0.13f, th = s * 0.55f;
    p.fill(Path::rect({tx - tw, foot.y - th, tw * 2.f, th}), Paint::linear({tx - tw, 0.f}, {tx + tw, 0.f}, stone, dark));
    const Vec2 roof[] = {{tx - tw * 1.25f, foot.y - th}, {tx, foot.y - th - s * 0.26f}, {tx + tw * 1.25f, foot.y - th}};
    p.fillPolygon(roof, Paint::linear(roof[1], roof[0], decorHex("#8E6BDB"), decorHex("#6A4CB8")));
    Vec2 pole = roof[1];
    p.line(pole, pole + Vec2{0.f, -s * 0.12f}, s * 0.012f, Paint::solid(decorHex("#6B4423")));
    // Multiplying by side makes each flag fly away from the castle's middle.
    const Vec2 flag[] = {pole + Vec2{0.f, -s * 0.12f}, pole + Vec2{side * s * 0.1f, -s * 0.095f}, pole + Vec2{0.f, -s * 0.07f}};
    p.fillPolygon(flag, Paint::solid(decorHex("#FFD21F")));
    p.fillRoundedRect({tx - s * 0.03f, foot.y - th * 0.75f, s * 0.06f, s * 0.09f}, s * 0.03f, Paint::solid(decorHex("#5A4A7A")));
  }
  // The gate, where the road ends.
  Path gate;
  gate.moveTo({foot.x - s * 0.1f, foot.y});
  gate.lineTo({foot.x - s * 0.1f, foot.y - s * 0.16f});
  // The arch radius equals the gate's half width, 0.1 s, so the curve meets both straight sides.
  // Its top is at 0.26 s, below the wall's 0.36 s.
  gate.arc({foot.x, foot.y - s * 0.16f}, {s * 0.1f, s * 0.1f}, kPi, 2.f * kPi);
  gate.lineTo({foot.x + s * 0.1f, foot.y});
  gate.close();
  p.fill(gate, Paint::solid(decorHex("#8A5A2B")));
  p.stroke(gate, s * 0.015f, Paint::solid(decorHex("#5E3B1B")));
  art::twinkle(p, {foot.x, foot.y - wallH - s * 0.2f}, s * 0.06f, decorHex("#FFF2A8"));
}

}  // namespace

void paintDecor(Painter& p, const MapDecor& d) {
  // Map y points up and painter y down, so the foot is flipped once here and the helpers can treat
  // negative y as up.
  const Vec2 foot{d.foot.x, -d.foot.y};
  const float s = d.size;
  switch (d.kind) {
    case MapDecorKind::RoundTree: roundTreeDecor(p, foot, s, d.zone, d.variant); break;
    case MapDecorKind::Pine: pineDecor(p, foot, s, false); break;
    case MapDecorKind::SnowPine: pineDecor(p, foot, s, true); break;
    case MapDecorKind::Palm: palmDecor(p, foot, s, d.variant); break;
    case MapDecorKind::Bush: bushDecor(p, foot, s, d.zone, d.variant); break;
    case MapDecorKind::Flowers: flowersDecor(p, foot, s, d.variant); break;
    case MapDecorKind::Tuft: tuftDecor(p, foot, s, d.zone); break;
    case MapDecorKind::Rock: rockDecor(p, foot, s, d.zone); break;
    case MapDecorKind::Shell: shellDecor(p, foot, s, d.variant); break;
    case MapDecorKind::Mushroom: mushroomDecor(p, foot, s); break;
    case MapDecorKind::Stump: stumpDecor(p, foot, s); break;
    case MapDecorKind::House: houseDecor(p, foot, s, d.variant, d.zone == LevelTheme::NightTown); break;
    case MapDecorKind::Lantern: lanternDecor(p, foot, s); break;
    case MapDecorKind::Snowman: snowmanDecor(p, foot, s); break;
    case MapDecorKind::Cottage: cottageDecor(p, foot, s); break;
    case MapDecorKind::Castle: castleDecor(p, foot, s); break;
  }
}

// The reach ignores kind and variant, and the constant parts keep a margin around even the
// smallest piece: size 1 gives 0.35, 1.45 and 1.0. When a helper is changed to draw further out,
// check these factors too.
DecorReach decorReach(const MapDecor& d) {
  // Generous bounds: shadows and leaning palms reach a little past the nominal size.
  return {0.25f * d.size + 0.1f, 1.25f * d.size + 0.2f, 0.8f * d.size + 0.2f};
}

}  // namespace pv::mapart
