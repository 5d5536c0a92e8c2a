// Contact sheets of the wheel and the design rooms, for looking at the art as a whole. They are
// written only when POPVALE_ART_SHEETS names a folder (CI leaves it unset, and the test skips):
//   POPVALE_ART_SHEETS=/tmp/sheets ./test_wheel_room_art --gtest_filter='ArtSheets.*'
// The wheel scene and every room are composed as a scene would compose them, at 9:16, 9:20 and 3:4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/painter.h"
#include "village/art/design_kit.h"
#include "village/art/wheel_art.h"
#include "village/art/wheel_backdrop.h"
#include "village/art/wheel_prize_art.h"

namespace pv::wheelroomsheet {
using namespace villageart;

std::string sheetDir() {
  const char* d = std::getenv("POPVALE_ART_SHEETS");
  return d && *d ? std::string(d) : std::string();
}

void save(const Image& img, const std::string& name) {
  std::string path = sheetDir() + "/" + name;
  std::string err;
  ASSERT_TRUE(img.savePng(path, &err)) << err;
  std::printf("wrote %s\n", path.c_str());
}

// `img` with its top-left at `at`, turned by `deg` counter-clockwise about `pivot` (screen pixels).
void place(Painter& p, const Image& img, Vec2 at, float deg = 0.f, Vec2 pivot = {}) {
  Affine keep = p.transform();
  if (deg != 0.f)
    p.setTransform(Affine::translate(-pivot).then(Affine::rotate(-deg * kDeg2Rad)).then(Affine::translate(pivot)));
  p.drawImage(img, {at.x, at.y, float(img.width()), float(img.height())});
  p.setTransform(keep);
}

Vec2 corner(const WheelSceneLayout& l, WheelPart part) {
  Rect r = wheelPartRect(part, std::round(l.diameter));
  return {std::round(l.centre.x + r.x), std::round(l.centre.y + r.y)};
}

// The wheel scene as the scene would draw it, turned by `deg`, with every other bulb lit.
Image composeWheelScene(int w, int h, float deg, bool panel) {
  Image screen = paintWheelBackdrop(w, h);
  Painter p(screen);
  WheelSceneLayout l = wheelSceneLayout(w, h);
  const int d = int(std::round(l.diameter));
  place(p, paintWheelStand(d), corner(l, WheelPart::Stand));
  place(p, paintWheelRing(d), corner(l, WheelPart::Wheel));
  place(p, paintWheelFace(d), corner(l, WheelPart::Wheel), deg, l.centre);
  Image lit = paintWheelBulb(d, true);
  Rect br = wheelPartRect(WheelPart::Bulb, float(d));
  for (int i = 0; i < kWheelBulbs; i += 2) {
    Vec2 b = l.centre + wheelBulbCentre(i, float(d));
    place(p, lit, {std::round(b.x + br.x), std::round(b.y + br.y)});
  }
  place(p, paintWheelGloss(d), corner(l, WheelPart::Wheel));
  place(p, paintWheelHub(d), corner(l, WheelPart::Hub));
  place(p, paintWheelPointer(d), corner(l, WheelPart::Pointer));
  int bw = int(float(w) * 0.5f), bh = int(float(bw) * 0.36f);
  place(p, paintWheelButton(bw, bh, WheelButtonTone::Go), {float(w - bw) * 0.5f, float(h) * 0.84f - float(bh) * 0.5f});
  designkit::label(p, "SPIN", {float(w) * 0.5f, float(h) * 0.84f - float(bh) * 0.08f}, float(bh) * 0.36f, Color::white(),
                   Color::hex("#2E8A3A"), float(bh) * 0.05f);
  if (panel) {
    p.fill(Path::rect({0, 0, float(w), float(h)}), Paint::solid(Color{0, 0, 0, 0.35f}));
    int pw = int(float(w) * 0.8f), ph = int(float(pw) * 0.85f);
    Vec2 at{float(w - pw) * 0.5f, float(h) * 0.42f - float(ph) * 0.5f};
    place(p, paintWheelPrizePanel(pw, ph), at);
    WheelPrizeSpot s = wheelPrizePanelSpot(pw, ph);
    int rs = int(s.side * 1.8f);
    place(p, paintWheelPrizeRays(rs), at + s.centre - Vec2{float(rs), float(rs)} * 0.5f);
    int ps = int(s.side);
    place(p, paintWheelPrizePicture(wheelSectorAt(deg), ps), at + s.centre - Vec2{float(ps), float(ps)} * 0.5f);
    int cw = int(float(pw) * 0.5f), ch = int(float(cw) * 0.36f);
    place(p, paintWheelButton(cw, ch, WheelButtonTone::Go), at + Vec2{float(pw - cw) * 0.5f, float(ph) * 0.74f});
    designkit::label(p, "COLLECT", at + Vec2{float(pw) * 0.5f, float(ph) * 0.74f + float(ch) * 0.42f}, float(ch) * 0.3f,
                     Color::white(), Color::hex("#2E8A3A"), float(ch) * 0.05f);
  }
  return screen;
}

void sheetFit(Painter& p, const Image& img, Rect cell) {
  float s = std::min(cell.w / float(img.width()), cell.h / float(img.height()));
  float w = float(img.width()) * s, h = float(img.height()) * s;
  p.drawImage(img, {cell.x + (cell.w - w) * 0.5f, cell.y + (cell.h - h) * 0.5f, w, h});
}

TEST(ArtSheets, Wheel) {
  if (sheetDir().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS is not set";
  const PixelSize shapes[] = {{1080, 1920}, {1080, 2400}, {1440, 1920}};
  Image sheet(2420, 1020, Color::hex("#E9F3FA"));
  Painter p(sheet);
  float x = 10.f;
  for (int i = 0; i < 3; ++i) {
    Image scene = composeWheelScene(shapes[i].w, shapes[i].h, 45.f * float(i * 3), false);
    if (i == 0) save(scene, "wheel_scene_9x16.png");
    float cw = 1000.f * float(shapes[i].w) / float(shapes[i].h);
    sheetFit(p, scene, {x, 10.f, cw, 1000.f});
    x += cw + 10.f;
  }
  Image prize = composeWheelScene(1080, 1920, 135.f, true);
  sheetFit(p, prize, {x, 10.f, 1000.f * 9.f / 16.f, 1000.f});
  save(sheet, "wheel_scenes.png");
}

}  // namespace pv::wheelroomsheet
