/*
 * Paints the advert pictures and small icons in code and hands them out as cached textures. The
 * accessors at the end share one pattern: a function-local static texture is tested, filled by its
 * painter function on the first call, and returned by reference from then on. The painters work
 * back to front, so the order of their calls decides what covers what. Scenery is mostly placed by
 * fractions of the width and height, but many sizes are fixed pixels, so the proportions suit the
 * 840×600 picture and would shift at another size.
 */
#include "services/ad_art.h"

#include <cmath>

#include "art/art_kit.h"
#include "art/hud_art.h"
#include "art/pet_art.h"
#include "engine/core/vec2.h"
#include "engine/render/painter.h"

namespace pv::adart {
namespace {

constexpr float kAdPi = 3.14159265358979f;

// The order matters: adPalette picks by position, so moving an entry recolours petals, bubbles and
// wheel slices alike. The count must stay equal to the 6 written out in adPalette and in bubble().
const ItemColor kAdBubbleColours[] = {ItemColor::BLUE,   ItemColor::GREEN,  ItemColor::RED,
                                      ItemColor::VIOLET, ItemColor::YELLOW, ItemColor::ORANGE};

// The double modulo wraps any index, negative ones included, into 0..5. For -1 the first remainder
// is -1, adding 6 gives 5, which is orange; 13 becomes 1, which is green.
Color adPalette(int colour) { return art::paletteColor(kAdBubbleColours[((colour % 6) + 6) % 6]); }

void adFillAll(Painter& p, const Paint& paint) {
  const Image& img = p.target();
  p.fill(Path::rect({0, 0, float(img.width()), float(img.height())}), paint);
}

// Only the flat base casts a shadow, so the two puffs drawn over it do not darken one another. The
// parts scale with `s`, while the shadow's offset and blur stay fixed.
void adCloud(Painter& p, Vec2 c, float s) {
  Paint body = Paint::solid(Color::rgba8(255, 255, 255, 240));
  p.shadow(Path::ellipse(c + Vec2{0, s * 0.2f}, {s * 1.3f, s * 0.45f}), Color::rgba8(60, 120, 190, 60), {0, 6}, 10);
  p.fillEllipse(c + Vec2{0, s * 0.15f}, {s * 1.3f, s * 0.45f}, body);
  p.fillCircle(c + Vec2{-s * 0.5f, -s * 0.02f}, s * 0.5f, body);
  p.fillCircle(c + Vec2{s * 0.25f, -s * 0.22f}, s * 0.65f, body);
}

// The inner radius is 28% of the outer one, which pulls the four points into a thin glint.
void adSparkle(Painter& p, Vec2 c, float r, Color col) {
  p.fill(Path().addStar(c, r, r * 0.28f, 4), Paint::solid(col));
}

// The top corners match the card's rounded corners; the bottom edge stays square.
void adPictureClip(Painter& p, int w, int h) { p.setClip(Path::roundedRect({0, 0, float(w), float(h) + 80.f}, 44.f)); }

// Heights are fractions of H measured downwards: y0 is the left edge, y1 and y2 are control points
// that the curve bends towards without reaching. The right edge ends 4% of H higher than the left;
// with y0 = 0.64 and H = 600 that is 384 on the left and 360 on the right. The gradient starts at
// the higher of y0 and y1, so the crest already has the top colour.
void adHill(Painter& p, float W, float H, float y0, float y1, float y2, Color top, Color bottom) {
  p.fill(Path().moveTo({0, H * y0}).cubicTo({W * 0.3f, H * y1}, {W * 0.62f, H * y2}, {W, H * y0 - H * 0.04f})
             .lineTo({W, H}).lineTo({0, H}).close(),
         Paint::linear({0, H * std::min(y0, y1)}, {0, H}, top, bottom));
}

Image adVillagePicture(int w, int h) {
  Image img(w, h);
  Painter p(img);
  // The clip has to be set before the first fill, or the sky would paint over the rounded corners.
  // Its rectangle is 80 pixels taller than the picture, more than the radius of 44, so the lower
  // rounding falls outside and the bottom stays square.
  adPictureClip(p, w, h);
  const float W = float(w), H = float(h);
  adFillAll(p, Paint::linear({0, 0}, {0, H}, Color::hex("#62BDFF"), Color::hex("#DDF3FF")));
  // The last stop keeps a yellow hue at zero alpha, so the disc fades into the sky without a
  // visible rim.
  p.fillCircle({W * 0.85f, H * 0.16f}, 120,
               Paint::radial({W * 0.85f, H * 0.16f}, 120.f,
                             {{0.f, Color::hex("#FFF7C2")}, {0.55f, Color::hex("#FFD84A")},
                              {1.f, Color::hex("#FFC21A").withAlpha(0.f)}}));
  adCloud(p, {W * 0.2f, H * 0.17f}, 72);
  adCloud(p, {W * 0.6f, H * 0.28f}, 46);
  adHill(p, W, H, 0.64f, 0.5f, 0.74f, Color::hex("#9BE271"), Color::hex("#4FAE3C"));

  // The house on the hill.
  const Rect body{W * 0.35f, H * 0.44f, W * 0.3f, H * 0.28f};
  // At 840×600 the body spans x 294 to 546 and y 264 to 432, so cx is 420. Roof, door, chimney and
  // windows are all placed from the body and move with it.
  const float cx = body.x + body.w * 0.5f;
  p.shadow(Path::rect(body), Color::rgba8(30, 70, 20, 110), {0, 12}, 16);
  p.fillRoundedRect(body, 10, Paint::linear({0, body.y}, {0, body.y + body.h}, Color::hex("#FFEBC6"), Color::hex("#F2C98C")));
  p.strokeRoundedRect(body, 10, 5, Paint::solid(Color::hex("#B97B43")));
  // The chimney ends 30 pixels above the body's top and is drawn before the roof, whose slope then
  // hides its foot.
  Rect chimney{body.x + body.w * 0.68f, body.y - 120, 38, 90};
  p.fill(Path::rect(chimney), Paint::solid(Color::hex("#B5553F")));
  // Each puff is 14 pixels further right, 30 higher, 6 larger in radius and fainter than the last:
  // radii 14, 20, 26 with alpha 200, 150, 100.
  for (int i = 0; i < 3; ++i)
    p.fillCircle({chimney.x + 20 + 14.f * float(i), chimney.y - 22 - 30.f * float(i)}, 14.f + 6.f * float(i),
                 Paint::solid(Color::rgba8(255, 255, 255, 200 - 50 * i)));
  // The eaves reach 36 pixels past the walls and 8 below their top edge, which covers the seam
  // between roof and body.
  const Vec2 roof[] = {{body.x - 36, body.y + 8}, {body.x + body.w + 36, body.y + 8}, {cx, body.y - 150}};
  p.shadow(Path().addPolygon(roof), Color::rgba8(80, 20, 10, 90), {0, 8}, 10);
  p.fillPolygon(roof, Paint::linear({0, body.y - 150}, {0, body.y}, Color::hex("#FF6F5E"), Color::hex("#D2433A")));
  p.stroke(Path().addPolygon(roof), 6, Paint::solid(Color::hex("#9E2E27")));
  Rect door{cx - 34, body.y + body.h - 104, 68, 104};
  p.fillRoundedRect(door, 30, Paint::solid(Color::hex("#9B6235")));
  p.fillCircle({door.x + 52, door.y + 58}, 5, Paint::solid(Color::hex("#FFD84A")));
  // Both windows keep a margin of 34: the right one starts 100 before the wall's end, which is its
  // width of 66 plus 34.
  for (float wx : {body.x + 34.f, body.x + body.w - 100.f}) {
    Rect win{wx, body.y + 34, 66, 62};
    p.fillRoundedRect(win, 8, Paint::linear({0, win.y}, {0, win.y + win.h}, Color::hex("#CFF0FF"), Color::hex("#7FCBF5")));
    p.strokeRoundedRect(win, 8, 5, Paint::solid(Color::hex("#B97B43")));
    p.line({win.x + win.w * 0.5f, win.y}, {win.x + win.w * 0.5f, win.y + win.h}, 4, Paint::solid(Color::hex("#B97B43")));
    p.line({win.x, win.y + win.h * 0.5f}, {win.x + win.w, win.y + win.h * 0.5f}, 4, Paint::solid(Color::hex("#B97B43")));
  }
  adHill(p, W, H, 0.86f, 0.78f, 0.94f, Color::hex("#7AD35A"), Color::hex("#3E9A30"));
  for (int i = 0; i < 7; ++i) {
    // Seven flowers run from 8% to 92% of the width. The sine gives an uneven row that is the same
    // on every run.
    Vec2 c{W * (0.08f + 0.14f * float(i)), H * (0.9f + 0.03f * std::sin(float(i) * 1.7f))};
    for (int k = 0; k < 5; ++k) {
      // Five petals, 72 degrees apart, on a circle of radius 9 around the flower's centre.
      float a = float(k) * 2 * kAdPi / 5;
      p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * 9.f, 7, Paint::solid(adPalette(i + 2).withAlpha(0.95f)));
    }
    p.fillCircle(c, 6, Paint::solid(Color::hex("#FFF3B0")));
  }
  // Coins raise the building: bubbles float up from the field.
  const Vec2 spots[] = {{0.12f, 0.5f}, {0.24f, 0.36f}, {0.78f, 0.46f}, {0.9f, 0.62f}};
  // The radius alternates between 34 and 40. The loop's count of 4 has to match the entries in
  // `spots`.
  for (int i = 0; i < 4; ++i) art::glossyBubble(p, {W * spots[i].x, H * spots[i].y}, 34.f + 6.f * float(i % 2), adPalette(i));
  return img;
}

Image adPetsPicture(int w, int h) {
  Image img(w, h);
  Painter p(img);
  adPictureClip(p, w, h);
  const float W = float(w), H = float(h);
  adFillAll(p, Paint::radial({W * 0.5f, H * 0.55f}, {W * 0.75f, H * 0.9f},
                             {{0.f, Color::hex("#FFD6EC")}, {0.55f, Color::hex("#E7A4F4")}, {1.f, Color::hex("#8E62E8")}}));
  // Light rays behind the pets.
  const Vec2 c{W * 0.5f, H * 0.6f};
  for (int i = 0; i < 12; ++i) {
    // Rays start every 30 degrees and are about 13 degrees wide. Their radius is the full width,
    // further than any corner from the centre at 840×600, so the image edge cuts them off and no
    // round ends show.
    float a0 = float(i) * 2 * kAdPi / 12, a1 = a0 + kAdPi / 14;
    p.fill(Path().moveTo(c).arc(c, {W, W}, a0, a1).close(), Paint::solid(Color::rgba8(255, 255, 255, 40)));
  }
  // A ceiling of bubbles.
  const float r = 38;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 12; ++col) {
      // Neighbours are 76 pixels apart, and the second row is shifted by half of that. Its rows
      // are 65 pixels apart, less than one diameter, so the bubbles nest like a honeycomb. The
      // first row starts at x = 32 and its last bubble, at 868, is cut by the right edge.
      float x = r + float(col) * 2 * r + (row % 2 ? r : 0) - 6;
      // Since 7 leaves 1 when divided by 6, the colours step through the palette one by one along
      // a row, and the second row is shifted by three.
      art::glossyBubble(p, {x, r + 6 + float(row) * r * 1.72f}, r - 2, adPalette(col * 7 + row * 3));
    }
  // Three pets, the middle one large and cheering.
  const art::PetKind kinds[] = {art::PetKind::Kitten, art::PetKind::Puppy, art::PetKind::Bunny};
  const float sizes[] = {210, 300, 210};
  const float xs[] = {W * 0.2f, W * 0.5f, W * 0.8f};
  const float ys[] = {H * 0.66f, H * 0.58f, H * 0.66f};
  for (int i = 0; i < 3; ++i) {
    Image pet = art::paintPet(kinds[i], art::petHomeColor(kinds[i]), i == 1 ? art::PetMood::Cheer : art::PetMood::Idle);
    float s = sizes[i];
    // The listed positions are centres, so half the size is taken off to get the top-left corner.
    p.drawImage(pet, {xs[i] - s / 2, ys[i] - s / 2, s, s});
  }
  adSparkle(p, {W * 0.36f, H * 0.36f}, 24, Color::white());
  adSparkle(p, {W * 0.66f, H * 0.32f}, 18, Color::hex("#FFF4A8"));
  adSparkle(p, {W * 0.08f, H * 0.86f}, 20, Color::white());
  adSparkle(p, {W * 0.92f, H * 0.88f}, 26, Color::hex("#FFF4A8"));
  return img;
}

// The rim and the star are proportional to `r`, so one function serves the small coins on the
// wheel and the larger loose ones. The gradient's centre is moved up and left to suggest light
// from there.
void adCoin(Painter& p, Vec2 c, float r) {
  p.shadow(Path::circle(c, r), Color::rgba8(120, 60, 0, 110), {0, 5}, 6);
  p.fillCircle(c, r, Paint::radial(c - Vec2{r * 0.3f, r * 0.35f}, r * 1.4f,
                                   {{0.f, Color::hex("#FFF2A0")}, {0.6f, Color::hex("#FFC928")}, {1.f, Color::hex("#E49A0A")}}));
  p.strokeCircle(c, r * 0.72f, r * 0.12f, Paint::solid(Color::hex("#D08A06")));
  p.fill(Path().addStar(c, r * 0.45f, r * 0.2f, 5), Paint::solid(Color::hex("#D08A06")));
}

Image adWheelPicture(int w, int h) {
  Image img(w, h);
  Painter p(img);
  adPictureClip(p, w, h);
  const float W = float(w), H = float(h);
  adFillAll(p, Paint::radial({W * 0.5f, H * 0.5f}, {W * 0.7f, H * 0.9f},
                             {{0.f, Color::hex("#FFF0A8")}, {0.5f, Color::hex("#FFB347")}, {1.f, Color::hex("#F0642E")}}));
  const Vec2 c{W * 0.5f, H * 0.54f};
  for (int i = 0; i < 16; ++i) {
    float a0 = float(i) * 2 * kAdPi / 16, a1 = a0 + kAdPi / 20;
    p.fill(Path().moveTo(c).arc(c, {W, W}, a0, a1).close(), Paint::solid(Color::rgba8(255, 255, 255, 45)));
  }
  const float R = 215;
  p.shadow(Path::circle(c, R + 14), Color::rgba8(90, 30, 0, 130), {0, 14}, 20);
  for (int i = 0; i < 8; ++i) {
    // Angle zero points right and y grows downwards, so -90 degrees is the top. Slice 0 begins
    // there and the slices of 45 degrees follow clockwise.
    float a0 = float(i) * 2 * kAdPi / 8 - kAdPi / 2, a1 = a0 + 2 * kAdPi / 8;
    Color col = adPalette(i % 2 ? i / 2 + 3 : i / 2);
    p.fill(Path().moveTo(c).arc(c, {R, R}, a0, a1).close(),
           Paint::radial(c, R, {{0.f, art::lighten(col, 0.35f)}, {1.f, col}}));
    // The coin lies on the middle line of its slice, at 66% of the radius. For slice 0 that is
    // -67.5 degrees, about 142 pixels from the hub.
    float mid = (a0 + a1) * 0.5f;
    adCoin(p, c + Vec2{std::cos(mid), std::sin(mid)} * (R * 0.66f), 26);
  }
  // A stroke 22 wide centred on radius 221 covers 210 to 232, so it overlaps the slices' outer
  // edge at 215 and hides it.
  p.strokeCircle(c, R + 6, 22, Paint::linear({0, c.y - R}, {0, c.y + R}, Color::hex("#FFE07A"), Color::hex("#D6860C")));
  for (int i = 0; i < 16; ++i) {
    // Sixteen studs stand 22.5 degrees apart, so every second one falls on a border between
    // slices.
    float a = float(i) * 2 * kAdPi / 16;
    p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * (R + 6), 6, Paint::solid(Color::hex("#FFFBE6")));
  }
  p.fillCircle(c, 46, Paint::radial(c - Vec2{12, 14}, 64.f, {{0.f, Color::hex("#FFF6C8")}, {1.f, Color::hex("#E2A114")}}));
  p.strokeCircle(c, 46, 6, Paint::solid(Color::hex("#B8760A")));
  // The pointer at the top, pointing into the wheel.
  const Vec2 tip[] = {{c.x - 34, c.y - R - 44}, {c.x + 34, c.y - R - 44}, {c.x, c.y - R + 30}};
  p.shadow(Path().addPolygon(tip), Color::rgba8(80, 0, 0, 120), {0, 6}, 8);
  p.fillPolygon(tip, Paint::linear({0, tip[0].y}, {0, tip[2].y}, Color::hex("#FF6B6B"), Color::hex("#C62828")));
  p.stroke(Path().addPolygon(tip), 5, Paint::solid(Color::hex("#8E1B1B")));
  adCoin(p, {W * 0.12f, H * 0.8f}, 40);
  adCoin(p, {W * 0.2f, H * 0.92f}, 30);
  adCoin(p, {W * 0.88f, H * 0.78f}, 44);
  adCoin(p, {W * 0.84f, H * 0.22f}, 28);
  adSparkle(p, {W * 0.14f, H * 0.22f}, 26, Color::white());
  adSparkle(p, {W * 0.92f, H * 0.5f}, 20, Color::white());
  return img;
}

Image adBannerStrip() {
  Image img(1080, 120);
  Painter p(img);
  adFillAll(p, Paint::linear({0, 0}, {1080, 0}, Color::hex("#2F6FE4"), Color::hex("#8A45E6")));
  // The glare covers the upper half and fades to nothing at y = 60, so no line shows where it
  // stops.
  p.fill(Path::rect({0, 0, 1080, 60}), Paint::linear({0, 0}, {0, 60}, Color::rgba8(255, 255, 255, 70),
                                                     Color::rgba8(255, 255, 255, 0)));
  p.fill(Path::rect({0, 0, 1080, 4}), Paint::solid(Color::rgba8(255, 255, 255, 140)));
  for (int i = 0; i < 9; ++i) {
    // The absolute sine keeps y between 30 and 90, and the radii cycle through 10, 17 and 24.
    // Circles that reach past the strip are simply cut off.
    float x = 620.f + 52.f * float(i), y = 30.f + 60.f * std::fabs(std::sin(float(i) * 1.3f));
    p.strokeCircle({x, y}, 10.f + 7.f * float(i % 3), 3, Paint::solid(Color::rgba8(255, 255, 255, 55)));
  }
  return img;
}

// A white tile of 84 pixels with rounded corners, centred in 96, which leaves 6 pixels on each
// side for its shadow.
Image adBannerIcon() {
  Image img(96, 96);
  Painter p(img);
  p.shadow(Path::roundedRect({6, 6, 84, 84}, 22), Color::rgba8(0, 0, 40, 110), {0, 3}, 5);
  p.fillRoundedRect({6, 6, 84, 84}, 22, Paint::linear({0, 6}, {0, 90}, Color::hex("#FFFFFF"), Color::hex("#DDEBFF")));
  Image pet = art::paintPet(art::PetKind::Puppy, ItemColor::BLUE, art::PetMood::Cheer);
  p.drawImage(pet, {10, 9, 76, 76});
  return img;
}

// Shared by the countdown ring and its track, so the two line up exactly when laid over one
// another.
Image adRing(Color inner, Color outer, float alpha) {
  Image img(220, 220);
  Painter p(img);
  const Vec2 c{110, 110};
  // The inner circle runs the opposite way, so the fill leaves a hole and a band from radius 80 to
  // 104 remains. The gradient's first stop is at about 73, just inside the hole, which spreads the
  // blend over nearly the whole band.
  Path ring = std::move(Path().addCircle(c, 104).addCircle(c, 80, /*reverse=*/true));
  p.fill(ring, Paint::radial(c, 104.f, {{0.7f, inner.withAlpha(alpha)}, {1.f, outer.withAlpha(alpha)}}));
  return img;
}

Image adCloseIcon() {
  Image img(96, 96);
  Painter p(img);
  const Vec2 c{48, 48};
  p.shadow(Path::circle(c, 40), Color::rgba8(0, 0, 0, 120), {0, 3}, 5);
  p.fillCircle(c, 40, Paint::solid(Color::rgba8(40, 34, 60, 220)));
  p.strokeCircle(c, 40, 5, Paint::solid(Color::rgba8(255, 255, 255, 235)));
  Paint white = Paint::solid(Color::white());
  p.line(c + Vec2{-15, -15}, c + Vec2{15, 15}, 9, white);
  p.line(c + Vec2{-15, 15}, c + Vec2{15, -15}, 9, white);
  return img;
}

// The centre is one pixel above the middle, leaving 4 pixels free above and 6 below.
Image adBubbleImage(int colour) {
  Image img(90, 90);
  Painter p(img);
  art::glossyBubble(p, {45, 44}, 40, adPalette(colour));
  return img;
}

}  // namespace

// Any advert number is accepted and wrapped into range: 3 gives picture 0 and -1 gives picture 2.
// Only the picture asked for is painted, and the returned reference stays valid for later calls.
const Texture& picture(int advert) {
  static Texture cache[kAdverts];
  int i = ((advert % kAdverts) + kAdverts) % kAdverts;
  if (!cache[i]) {
    Image img = i == 0 ? adVillagePicture(kPictureW, kPictureH)
                : i == 1 ? adPetsPicture(kPictureW, kPictureH)
                         : adWheelPicture(kPictureW, kPictureH);
    cache[i] = Texture(std::move(img), "ad-picture");
  }
  return cache[i];
}

const Texture& bannerStrip() {
  static Texture t;
  if (!t) t = Texture(adBannerStrip(), "ad-banner");
  return t;
}

const Texture& bannerIcon() {
  static Texture t;
  if (!t) t = Texture(adBannerIcon(), "ad-banner-icon");
  return t;
}

const Texture& ring() {
  static Texture t;
  if (!t) t = Texture(adRing(Color::hex("#FFE066"), Color::hex("#FF9F1A"), 1.f), "ad-ring");
  return t;
}

const Texture& ringTrack() {
  static Texture t;
  if (!t) t = Texture(adRing(Color::hex("#8C7BB8"), Color::hex("#6A5A9C"), 0.35f), "ad-ring-track");
  return t;
}

const Texture& closeIcon() {
  static Texture t;
  if (!t) t = Texture(adCloseIcon(), "ad-close");
  return t;
}

const Texture& star() {
  static Texture t;
  if (!t) t = Texture(art::paintStarIcon(), "ad-star");
  return t;
}

// Wrapping lets callers pass running numbers: 7 shares the cached bubble of 1, and 9 that of 3.
const Texture& bubble(int colour) {
  static Texture cache[6];
  int i = ((colour % 6) + 6) % 6;
  if (!cache[i]) cache[i] = Texture(adBubbleImage(i), "ad-bubble");
  return cache[i];
}

}  // namespace pv::adart
