#include "riddles/art/story_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "riddles/art/cave_art.h"
#include "riddles/art/hero_art.h"
#include "riddles/art/piece_art.h"
#include "riddles/art/riddle_art_kit.h"

namespace pv::riddleart {

namespace {
using kit::darken;
using kit::lighten;

void storyCentred(Painter& p, const Image& img, Vec2 c, float size) {
  p.drawImage(img, {c.x - size * 0.5f, c.y - size * 0.5f, size, size});
}

// Light rays fanning out from `c`, fading with distance.
void storyRays(Painter& p, Vec2 c, float radius, int count, Color color) {
  Paint fade = Paint::radial(c, radius, {{0.f, color}, {1.f, color.withAlpha(0.f)}});
  for (int i = 0; i < count; ++i) {
    float a = 2.f * kPi * float(i) / float(count), half = kPi / float(count) * 0.5f;
    Vec2 pts[3] = {c, c + Vec2{std::cos(a - half), std::sin(a - half)} * radius,
                   c + Vec2{std::cos(a + half), std::sin(a + half)} * radius};
    p.fillPolygon(pts, fade);
  }
  kit::glow(p, c, radius * 0.7f, color);
}

// A heap of treasure filling the lower part of `box`, pieces of ~`piece` design units, back rows first.
void storyHeap(Painter& p, Rect box, float piece, uint32_t seed, float scale) {
  kit::Dice dice(seed);
  Image kinds[kTreasureKinds];
  for (int k = 0; k < kTreasureKinds; ++k) kinds[k] = paintTreasure(TreasureKind(k), int(piece * scale) + 1);
  int rows = std::max(1, int(box.h / (piece * 0.55f)));
  for (int row = 0; row < rows; ++row) {
    float y = box.y + piece * 0.5f + float(row) * piece * 0.55f;
    // The heap is a mound: upper rows are narrower.
    float t = float(row + 1) / float(rows);
    float half = box.w * 0.5f * (0.45f + 0.55f * std::sqrt(t));
    float cx = box.x + box.w * 0.5f;
    for (float x = cx - half + piece * 0.5f; x <= cx + half - piece * 0.4f; x += piece * 0.72f) {
      int k = dice.unit() < 0.55f ? 0 : 1 + int(dice.unit() * 3.f) % 3;
      storyCentred(p, kinds[k], {x + dice.range(-4.f, 4.f), y + dice.range(-3.f, 3.f)}, piece);
    }
  }
}

void storyChest(Painter& p) {
  const Color wood = Color::hex("#B66A2E"), gold = Color::hex("#F5C03A");
  // Lid tipped back, its dark inside showing above the body.
  Path lid;
  lid.moveTo({96, 196});
  lid.lineTo({104, 128});
  lid.cubicTo({130, 84}, {270, 84}, {296, 128});
  lid.lineTo({304, 196});
  lid.close();
  kit::outlined(p, lid, Paint::linear({0, 96}, {0, 196}, wood, darken(wood, 0.3f)), 4.f);
  Path inside = Path::roundedRect({112, 124, 176, 80}, 20);
  p.fill(inside, Paint::solid(Color::hex("#4A2814")));
  p.line({104, 130}, {296, 130}, 10.f, Paint::solid(gold));
  // Coins and gems heaped above the rim.
  storyHeap(p, {100, 126, 200, 96}, 46.f, 7u, p.transform().meanScale());
  // The chest's body with its gold bands and lock.
  Rect body{88, 200, 224, 128};
  Path b = Path::roundedRect(body, 16);
  kit::outlined(p, b, Paint::linear({0, body.y}, {0, body.y + body.h}, lighten(wood, 0.1f), darken(wood, 0.25f)), 4.f);
  p.setClip(b);
  for (float y : {242.f, 284.f}) p.line({body.x, y}, {body.x + body.w, y}, 3.f, Paint::solid(darken(wood, 0.35f)));
  p.clearClip();
  for (float x : {116.f, 284.f})
    kit::outlined(p, Path::roundedRect({x - 9, body.y - 2, 18, body.h + 4}, 5),
                  Paint::linear({0, body.y}, {0, body.y + body.h}, lighten(gold, 0.3f), darken(gold, 0.2f)), 2.5f);
  kit::outlined(p, Path::roundedRect({176, 206, 48, 54}, 10), Paint::linear({0, 206}, {0, 260}, lighten(gold, 0.35f), gold),
                3.f);
  p.fillCircle({200, 228}, 6.f, Paint::solid(kit::ink()));
  p.fill(Path::roundedRect({197, 230, 6, 16}, 2), Paint::solid(kit::ink()));
  // Rim lip covering the heap's lower edge.
  kit::outlined(p, Path::roundedRect({84, 192, 232, 18}, 8), Paint::linear({0, 192}, {0, 210}, lighten(gold, 0.3f), gold),
                3.f);
}

void storySadPot(Painter& p) {
  const Color clay = Color::hex("#D97A48");
  Path pot;
  pot.moveTo({150, 120});
  pot.cubicTo({150, 150}, {86, 170}, {86, 242});
  pot.cubicTo({86, 318}, {140, 344}, {200, 344});
  pot.cubicTo({260, 344}, {314, 318}, {314, 242});
  pot.cubicTo({314, 170}, {250, 150}, {250, 120});
  pot.close();
  p.fillEllipse({200, 346}, {120, 16}, Paint::solid(Color{0.1f, 0.05f, 0.02f, 0.3f}));
  kit::outlined(p, pot, Paint::radial({160, 200}, 190.f, {{0.f, lighten(clay, 0.25f)}, {0.7f, clay}, {1.f, darken(clay, 0.3f)}}),
                4.5f);
  p.setClip(pot);
  p.fill(Path::rect({80, 196, 240, 12}), Paint::solid(darken(clay, 0.2f)));
  // Scorch rising from the bottom where the lava touched it.
  p.fill(Path::rect({80, 250, 240, 100}),
         Paint::linear({0, 250}, {0, 345}, Color::hex("#2A181000"), Color::hex("#2A1810A0")));
  p.clearClip();
  kit::outlined(p, Path::roundedRect({136, 104, 128, 26}, 12), Paint::linear({0, 104}, {0, 130}, lighten(clay, 0.2f), clay),
                4.5f);
  // A zigzag crack from the rim down the side.
  Path crack;
  crack.moveTo({228, 132});
  crack.lineTo({216, 168});
  crack.lineTo({236, 196});
  crack.lineTo({220, 236});
  crack.lineTo({240, 268});
  p.stroke(crack, 6.f, Paint::solid(kit::ink()));
  p.stroke(crack, 2.f, Paint::solid(Color::hex("#4A2418")));
  // Sad face: closed eyes, brows up in the middle, a wobbly frown and a tear.
  Paint ink = Paint::solid(kit::ink());
  for (float s : {-1.f, 1.f}) {
    Vec2 e{200 + s * 34.f, 236};
    Path lid;
    lid.moveTo(e + Vec2{-11, 0});
    lid.quadTo(e + Vec2{0, 9}, e + Vec2{11, 0});
    p.stroke(lid, 5.f, ink);
    p.line(e + Vec2{-12.f * -s, -20}, e + Vec2{10.f * -s, -13}, 4.5f, ink);
  }
  Path frown;
  frown.moveTo({184, 284});
  frown.quadTo({200, 270}, {216, 284});
  p.stroke(frown, 5.f, ink);
  Path tear;
  tear.moveTo({160, 246});
  tear.quadTo({168, 262}, {160, 268});
  tear.quadTo({152, 262}, {160, 246});
  tear.close();
  p.fill(tear, Paint::solid(Color::hex("#7CC8FF")));
  // The broken shard lying beside it and two wisps of smoke from the crack.
  Vec2 shard[4] = {{292, 344}, {312, 322}, {338, 334}, {326, 348}};
  Path sh;
  sh.addPolygon(shard);
  kit::outlined(p, sh, Paint::solid(darken(clay, 0.1f)), 3.f);
  const Vec2 puffs[] = {{246, 96}, {262, 74}, {252, 50}, {270, 30}};
  for (int i = 0; i < 4; ++i)
    p.fillCircle(puffs[i], 14.f - float(i) * 2.5f, Paint::solid(Color{0.5f, 0.48f, 0.48f, 0.6f - float(i) * 0.1f}));
}

// A cartoon pointing hand in a white glove, the fingertip at `tip`, pointing along `dir`.
void storyHand(Painter& p, Vec2 tip, float angle, float s) {
  Affine keep = p.transform();
  p.setTransform(Affine::scale(s).then(Affine::rotate(angle)).then(Affine::translate(tip)).then(keep));
  // Drawn pointing up with the fingertip at the origin.
  Color glove = Color::hex("#FFFFFF");
  kit::outlined(p, Path::roundedRect({-9, 0, 18, 50}, 9), Paint::solid(glove), 3.f);
  Path palm = Path::roundedRect({-14, 34, 48, 46}, 16);
  kit::outlined(p, palm, Paint::solid(glove), 3.f);
  for (int i = 0; i < 3; ++i) p.line({float(6 + i * 10), 40}, {float(6 + i * 10), 52}, 2.5f, Paint::solid(kit::ink()));
  kit::outlined(p, Path::roundedRect({-24, 46, 18, 28}, 9), Paint::solid(glove), 3.f);
  kit::outlined(p, Path::roundedRect({-12, 80, 40, 14}, 5), Paint::solid(Color::hex("#4CC35A")), 3.f);
  p.setTransform(keep);
}

// A fat arrow from `a` to `b`, outlined.
void storyArrow(Painter& p, Vec2 a, Vec2 b, float width, Color c) {
  Vec2 d = (b - a).normalized(), n{-d.y, d.x};
  float head = width * 1.6f;
  Vec2 neck = b - d * head;
  Vec2 pts[7] = {a + n * (width * 0.5f), neck + n * (width * 0.5f), neck + n * head, b,
                 neck - n * head,        neck - n * (width * 0.5f), a - n * (width * 0.5f)};
  Path arrow;
  arrow.addPolygon(pts);
  kit::outlined(p, arrow, Paint::solid(c), width * 0.14f);
}

void storyBadge(Painter& p, Vec2 c, float r, bool yes) {
  p.shadow(Path::circle(c, r), Color{0, 0, 0, 0.35f}, {0, r * 0.08f}, r * 0.1f);
  kit::outlined(p, Path::circle(c, r), Paint::solid(Color::hex(yes ? "#4CC35A" : "#E8404A")), r * 0.1f);
  Paint white = Paint::solid(Color::white());
  if (yes) {
    Path tick;
    tick.moveTo(c + Vec2{-r * 0.45f, 0});
    tick.lineTo(c + Vec2{-r * 0.1f, r * 0.35f});
    tick.lineTo(c + Vec2{r * 0.5f, -r * 0.35f});
    p.stroke(tick, r * 0.24f, white);
  } else {
    p.line(c + Vec2{-r * 0.4f, -r * 0.4f}, c + Vec2{r * 0.4f, r * 0.4f}, r * 0.24f, white);
    p.line(c + Vec2{r * 0.4f, -r * 0.4f}, c + Vec2{-r * 0.4f, r * 0.4f}, r * 0.24f, white);
  }
}

void storyChevrons(Painter& p, Vec2 top, float size, int count) {
  for (int i = 0; i < count; ++i) {
    Vec2 c = top + Vec2{0, float(i) * size * 0.8f};
    Path v;
    v.moveTo(c + Vec2{-size * 0.5f, -size * 0.25f});
    v.lineTo(c + Vec2{0, size * 0.25f});
    v.lineTo(c + Vec2{size * 0.5f, -size * 0.25f});
    p.stroke(v, size * 0.2f, Paint::solid(Color{1.f, 0.95f, 0.7f, 0.5f + 0.2f * float(i)}));
  }
}

// A pin drawn at design coordinates, its ring on the left or (flipped) on the right.
void storyPin(Painter& p, Rect r, bool ringRight, float scale) {
  Image pin = paintPin(int(r.w * scale), int(r.h * scale));
  float ph = float(pin.height()) / scale;
  Affine keep = p.transform();
  if (ringRight) p.setTransform(Affine::scale(-1.f, 1.f).then(Affine::translate({r.x * 2.f + r.w, 0})).then(keep));
  p.drawImage(pin, {r.x, r.y + r.h * 0.5f - ph * 0.5f, r.w, ph});
  p.setTransform(keep);
}

void storySlab(Painter& p, Rect r, float scale) { p.drawImage(paintRockSlab(int(r.w * scale), int(r.h * scale)), r); }

void storyLavaPool(Painter& p, Rect box, float scale) {
  const float piece = 58.f;
  Image glow = paintLavaGlow(int(piece * 2.f * scale));
  Image shapes[kLavaShapes];
  for (int k = 0; k < kLavaShapes; ++k) shapes[k] = paintLavaPiece(k, int(piece * scale) + 1);
  kit::Dice dice(11u);
  std::vector<Vec2> at;
  for (float y = box.y + box.h - piece * 0.5f; y > box.y + piece * 0.3f; y -= piece * 0.62f)
    for (float x = box.x + piece * 0.5f; x < box.x + box.w - piece * 0.3f; x += piece * 0.68f)
      at.push_back({x + dice.range(-5.f, 5.f), y + dice.range(-4.f, 4.f)});
  for (Vec2 c : at) storyCentred(p, glow, c, piece * 2.f);
  int k = 0;
  for (Vec2 c : at) storyCentred(p, shapes[k++ % kLavaShapes], c, piece);
}

}  // namespace

Image paintResultWin(int px) {
  kit::Canvas cv = kit::canvas(px, px, 400.f, 400.f);
  Painter p(cv.img);
  kit::useDesign(p, cv);
  storyRays(p, {200, 190}, 195.f, 14, Color::hex("#FFE27A90"));
  storyChest(p);
  // A few coins spilt on the ground in front.
  Image coin = paintTreasure(TreasureKind::Coin, int(44 * cv.scale) + 1);
  Image ruby = paintTreasure(TreasureKind::Ruby, int(40 * cv.scale) + 1);
  storyCentred(p, coin, {70, 330}, 44);
  storyCentred(p, coin, {334, 336}, 44);
  storyCentred(p, ruby, {300, 350}, 40);
  storyCentred(p, coin, {104, 352}, 40);
  kit::twinkle(p, {70, 90}, 16, Color::white());
  kit::twinkle(p, {334, 76}, 12, Color::hex("#FFF4B0"));
  kit::twinkle(p, {352, 180}, 10, Color::white());
  return std::move(cv.img);
}

Image paintResultLost(int px) {
  kit::Canvas cv = kit::canvas(px, px, 400.f, 400.f);
  Painter p(cv.img);
  kit::useDesign(p, cv);
  kit::glow(p, {200, 220}, 190.f, Color::hex("#A9B8CC70"));
  storySadPot(p);
  return std::move(cv.img);
}

namespace {
// Paints the card (a cave inside a wooden frame) and leaves `p` clipped to its inside, in design units.
void storyCardBackground(Painter& p, const kit::Canvas& cv) {
  const float s = cv.scale;
  Path card = Path::roundedRect({0, 0, 900, 1200}, 56);
  p.setClip(card);
  // Painted at the card's own pixel size, so it goes down pixel for pixel.
  p.drawImage(paintCave(int(std::lround(900 * s)), int(std::lround(1200 * s))), {0, 0, 900, 1200});
}

void storyCardFrame(Painter& p) {
  p.clearClip();
  p.strokeRoundedRect({7, 7, 886, 1186}, 50, 14, Paint::solid(Color::hex("#8A5A2B")));
  p.strokeRoundedRect({16, 16, 868, 1168}, 42, 4, Paint::solid(Color::hex("#C8925A")));
}
}  // namespace

Image paintIntroTreasure(int w, int h) {
  kit::Canvas cv = kit::canvas(w, h, 900.f, 1200.f);
  Painter p(cv.img);
  kit::useDesign(p, cv);
  const float s = cv.scale;
  storyCardBackground(p, cv);
  // A funnel of rock holding the treasure over a pin, and the ledge the hero stands on.
  storySlab(p, {120, 250, 50, 360}, s);
  storySlab(p, {730, 250, 50, 360}, s);
  storyHeap(p, {170, 380, 560, 210}, 64.f, 3u, s);
  storyPin(p, {130, 600, 660, 34}, true, s);
  storySlab(p, {60, 1010, 780, 70}, s);
  Image hero = paintHero(HeroPose::Idle, int(300 * s) + 1);
  p.drawImage(hero, {300, 1010 - 300 * kHeroFeetV, 300, 300});
  storyChevrons(p, {450, 680}, 60, 3);
  // The hand tugging the pin's ring, with the direction of the pull.
  storyArrow(p, {630, 690}, {760, 690}, 40, Color::hex("#FFD21F"));
  storyHand(p, {772, 628}, -0.3f, 1.3f);
  // What the hero dreams of: a thought bubble with a coin and a gem.
  for (int i = 0; i < 3; ++i)
    kit::outlined(p, Path::circle({540.f + float(i) * 30.f, 930.f - float(i) * 22.f}, 8.f + float(i) * 5.f),
                  Paint::solid(Color::white()), 3.f);
  kit::outlined(p, Path::ellipse({700, 850}, {96, 66}), Paint::solid(Color::white()), 4.f);
  storyCentred(p, paintTreasure(TreasureKind::Coin, int(76 * s) + 1), {666, 850}, 76);
  storyCentred(p, paintTreasure(TreasureKind::Ruby, int(70 * s) + 1), {738, 852}, 70);
  storyCardFrame(p);
  return std::move(cv.img);
}

Image paintIntroLava(int w, int h) {
  kit::Canvas cv = kit::canvas(w, h, 900.f, 1200.f);
  Painter p(cv.img);
  kit::useDesign(p, cv);
  const float s = cv.scale;
  storyCardBackground(p, cv);
  // Two chambers: lava on the left, treasure on the right, a wall between them.
  storySlab(p, {80, 260, 46, 360}, s);
  storySlab(p, {427, 200, 46, 420}, s);
  storySlab(p, {774, 260, 46, 360}, s);
  storyLavaPool(p, {126, 420, 301, 180}, s);
  storyHeap(p, {473, 400, 301, 200}, 58.f, 5u, s);
  storyPin(p, {60, 610, 390, 32}, false, s);
  storyPin(p, {450, 610, 390, 32}, true, s);
  storySlab(p, {60, 1010, 780, 70}, s);
  Image hero = paintHero(HeroPose::Idle, int(300 * s) + 1);
  p.drawImage(hero, {300, 1010 - 300 * kHeroFeetV, 300, 300});
  storyChevrons(p, {560, 700}, 54, 3);
  // The lava's pin must stay; the treasure's pin is the one to pull.
  storyBadge(p, {126, 520}, 50, false);
  storyBadge(p, {774, 520}, 50, true);
  storyArrow(p, {650, 690}, {770, 690}, 40, Color::hex("#FFD21F"));
  storyHand(p, {790, 630}, -0.3f, 1.3f);
  storyCardFrame(p);
  return std::move(cv.img);
}

}  // namespace pv::riddleart
