// Contact sheets of the wheel and the design rooms, for looking at the art as a whole. They are
// written only when POPVALE_ART_SHEETS names a folder (CI leaves it unset, and the test skips):
//   POPVALE_ART_SHEETS=/tmp/sheets ./test_wheel_room_art --gtest_filter='ArtSheets.*'
// The wheel scene and every room are composed as a scene would compose them, at 9:16, 9:20 and 3:4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/painter.h"
#include "riddles/art/cave_art.h"
#include "village/art/design_kit.h"
#include "village/art/design_outline.h"
#include "village/art/design_pointer_art.h"
#include "village/art/room_backdrop.h"
#include "village/art/room_layout.h"
#include "village/art/room_piece_art.h"
#include "village/art/wheel_art.h"
#include "village/art/wheel_backdrop.h"
#include "village/art/wheel_panel_art.h"
#include "village/art/wheel_prize_art.h"

namespace pv::wheelroomsheet {
using namespace villageart;

// Composes full-screen pictures of the wheel and the rooms from their separately painted parts,
// lays them out on larger sheets and writes those as PNGs. Each test must first see that sheetDir
// is not empty and skip otherwise, because save builds its path from that folder without asking
// again. composeWheelScene and composeRoom paint a backdrop and stack layers on it with place, and
// sheetFit then shrinks the result into a cell of a sheet. Apart from the check that a PNG was
// written, nothing is judged here. PaintTimes writes no picture and only prints CPU times.
std::string sheetDir() {
  const char* d = std::getenv("POPVALE_ART_SHEETS");
  return d && *d ? std::string(d) : std::string();
}

void save(const Image& img, const std::string& name) {
  std::string path = sheetDir() + "/" + name;
  std::string err;
  // A failed ASSERT returns from this helper only, so the test is marked as failed but goes on to
  // its next picture.
  ASSERT_TRUE(img.savePng(path, &err)) << err;
  std::printf("wrote %s\n", path.c_str());
}

// `img` with its top-left at `at`, turned by `deg` counter-clockwise about `pivot` (screen pixels).
void place(Painter& p, const Image& img, Vec2 at, float deg = 0.f, Vec2 pivot = {}) {
  // The painter is shared by the layers of a scene, so the old transform is put back at the end;
  // otherwise the turn of one layer would carry over to those drawn after it.
  Affine keep = p.transform();
  // Moves the pivot to the origin, turns, and moves it back. The angle is negated because y grows
  // downwards on screen, where a positive rotation looks clockwise.
  if (deg != 0.f)
    p.setTransform(Affine::translate(-pivot).then(Affine::rotate(-deg * kDeg2Rad)).then(Affine::translate(pivot)));
  p.drawImage(img, {at.x, at.y, float(img.width()), float(img.height())});
  p.setTransform(keep);
}

Vec2 corner(const WheelSceneLayout& l, WheelPart part) {
  // Part rectangles are relative to the wheel's centre. The diameter is rounded just as in
  // composeWheelScene, so the rectangle belongs to the same size as the painted picture, and the
  // rounded corner puts that picture on whole pixels.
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
  // Only the face gets the angle and the pivot. The ring beneath it and the gloss, hub and pointer
  // above it stay still while it turns.
  place(p, paintWheelFace(d), corner(l, WheelPart::Wheel), deg, l.centre);
  Image lit = paintWheelBulb(d, true);
  Rect br = wheelPartRect(WheelPart::Bulb, float(d));
  // One lit picture is painted and reused for bulbs 0, 2, 4 and so on. The odd ones get no layer
  // here, so what lies beneath them stays as it is.
  for (int i = 0; i < kWheelBulbs; i += 2) {
    Vec2 b = l.centre + wheelBulbCentre(i, float(d));
    place(p, lit, {std::round(b.x + br.x), std::round(b.y + br.y)});
  }
  place(p, paintWheelGloss(d), corner(l, WheelPart::Wheel));
  place(p, paintWheelHub(d), corner(l, WheelPart::Hub));
  place(p, paintWheelPointer(d), corner(l, WheelPart::Pointer));
  // At 1080×1920 the button is 540×194 (194.4 cut down) and is centred on 84% of the height, so
  // its top is at about 1516.
  int bw = int(float(w) * 0.5f), bh = int(float(bw) * 0.36f);
  place(p, paintWheelButton(bw, bh, WheelButtonTone::Go), {float(w - bw) * 0.5f, float(h) * 0.84f - float(bh) * 0.5f});
  designkit::label(p, "SPIN", {float(w) * 0.5f, float(h) * 0.84f - float(bh) * 0.08f}, float(bh) * 0.36f,
                   Color::white(), Color::hex("#2E8A3A"), float(bh) * 0.05f);
  if (panel) {
    // The dimming must come after the whole wheel scene and before the panel, so that only the
    // scene behind is darkened.
    p.fill(Path::rect({0, 0, float(w), float(h)}), Paint::solid(Color{0, 0, 0, 0.35f}));
    // At 1080×1920 the panel is 864×734 with its top-left at about (108, 439). The spot, the rays
    // and the picture below are measured from that corner.
    int pw = int(float(w) * 0.8f), ph = int(float(pw) * 0.85f);
    Vec2 at{float(w - pw) * 0.5f, float(h) * 0.42f - float(ph) * 0.5f};
    place(p, paintWheelPrizePanel(pw, ph), at);
    WheelPrizeSpot s = wheelPrizePanelSpot(pw, ph);
    // The rays are 1.8 times as wide as the picture, share its centre and are drawn first, so they
    // show round its edges.
    int rs = int(s.side * 1.8f);
    place(p, paintWheelPrizeRays(rs), at + s.centre - Vec2{float(rs), float(rs)} * 0.5f);
    int ps = int(s.side);
    // The prize comes from the same angle that turned the face, which keeps the panel in step with
    // the wheel behind it.
    place(p, paintWheelPrizePicture(wheelSectorAt(deg), ps), at + s.centre - Vec2{float(ps), float(ps)} * 0.5f);
    int cw = int(float(pw) * 0.5f), ch = int(float(cw) * 0.36f);
    place(p, paintWheelButton(cw, ch, WheelButtonTone::Go), at + Vec2{float(pw - cw) * 0.5f, float(ph) * 0.74f});
    designkit::label(p, "COLLECT", at + Vec2{float(pw) * 0.5f, float(ph) * 0.74f + float(ch) * 0.42f}, float(ch) * 0.3f,
                     Color::white(), Color::hex("#2E8A3A"), float(ch) * 0.05f);
  }
  return screen;
}

void sheetFit(Painter& p, const Image& img, Rect cell) {
  // The smaller ratio keeps the whole picture inside the cell without distortion, and the spare
  // room is split evenly on both sides. Small pictures are enlarged too, as there is no cap at 1.
  float s = std::min(cell.w / float(img.width()), cell.h / float(img.height()));
  float w = float(img.width()) * s, h = float(img.height()) * s;
  p.drawImage(img, {cell.x + (cell.w - w) * 0.5f, cell.y + (cell.h - h) * 0.5f, w, h});
}

TEST(ArtSheets, Wheel) {
  if (sheetDir().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS is not set";
  const PixelSize shapes[] = {{1080, 1920}, {1080, 2400}, {1440, 1920}};
  // The four pictures are 562.5, 450, 750 and 562.5 wide; with a 10 pixel margin before each they
  // end at 2365, inside the 2420. Another shape would need a wider sheet.
  Image sheet(2420, 1020, Color::hex("#E9F3FA"));
  Painter p(sheet);
  float x = 10.f;
  for (int i = 0; i < 3; ++i) {
    // The three shapes show the face at 0, 135 and 270 degrees.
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

// A room as the design scene would show it. `colourOf(i)` is piece i's colourway (−1 plain); with
// `pointers`, each piece gets its hand pointer at its outline's centre plus its offset (the coloured
// pointer over coloured pieces).
template <class F>
Image composeRoom(RoomStyle style, int w, int h, F colourOf, bool pointers) {
  Image screen = paintRoomBackdrop(style, w, h);
  Painter p(screen);
  RoomFrame f = roomFrame(w, h);
  // Hands are collected here and drawn after the last piece, since a piece later in the draw order
  // could otherwise cover the hand of an earlier one.
  std::vector<std::pair<Vec2, bool>> hands;
  for (int i : roomDrawOrder(style)) {
    // The piece is painted at its final screen size, so place can draw it without scaling.
    PixelSize px = roomPiecePixels(style, i, f.scale);
    Image piece = paintRoomPiece(style, i, colourOf(i), px.w, px.h);
    Rect at = f.toScreen(roomPiece(style, i).place);
    Vec2 corner{std::round(at.x), std::round(at.y)};
    place(p, piece, corner);
    if (pointers) {
      // The outline is in the piece's own pixels, so adding the corner brings its centre to the
      // screen. The pointer offset is in reference units and has to be scaled first.
      TapOutline o = traceTapOutline(piece);
      hands.push_back({corner + o.centre() + roomPiece(style, i).pointerOffset * f.scale, colourOf(i) >= 0});
    }
  }
  // The hand is 150 reference units wide, which makes 75 pixels in a 540×960 room, where the scale
  // is 0.5.
  int hp = int(150.f * f.scale);
  for (auto [target, coloured] : hands) {
    // Subtracting the fingertip's place within the picture puts the tip, not the picture's corner,
    // on the target.
    Vec2 tip = designHandFingertip(hp);
    place(p, paintDesignHand(hp, coloured), {std::round(target.x - tip.x), std::round(target.y - tip.y)});
  }
  return screen;
}

// Each room plain, partly coloured (with the hand pointers) and fully coloured, at 9:16, 9:20, 3:4.
TEST(ArtSheets, Rooms) {
  if (sheetDir().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS is not set";
  const PixelSize shapes[] = {{540, 960}, {540, 1200}, {720, 960}};
  const float rowH = 640.f;
  for (int r = 0; r < kRoomStyles; ++r) {
    RoomStyle st = RoomStyle(r);
    // Cells of 360, 288 and 480 with their margins end at 1158 of the 1160, and three rows of 640
    // with four gaps of 10 make the height of 1960.
    Image sheet(1160, int(rowH * 3.f + 40.f), Color::hex("#E9F3FA"));
    Painter p(sheet);
    for (int row = 0; row < 3; ++row) {
      float x = 10.f, y = 10.f + float(row) * (rowH + 10.f);
      for (PixelSize s : shapes) {
        // Row 0 is plain. Row 1 colours the even pieces only, with 0, 2, 0, 2 and so on. Row 2
        // colours every piece and shifts the choice by the room's number, so piece 0 has colourway
        // 1 in room 1.
        Image room = row == 0 ? composeRoom(
                                    st, s.w, s.h, [](int) { return -1; }, false)
                     : row == 1 ? composeRoom(
                                      st, s.w, s.h, [](int i) { return i % 2 ? -1 : i % 4; }, true)
                                : composeRoom(
                                      st, s.w, s.h, [r](int i) { return (i + r) % 4; }, false);
        float cw = rowH * float(s.w) / float(s.h);
        sheetFit(p, room, {x, y, cw, rowH});
        x += cw + 10.f;
      }
    }
    save(sheet, std::string("room_") + roomStyleName(st) + ".png");
    save(composeRoom(
             st, 1080, 1920, [](int i) { return (i + 2) % 4; }, false),
         std::string("room_") + roomStyleName(st) + "_full.png");
  }
}

// Every piece of a room: the plain look with its tap outline, bounds centre and hand pointer, then
// each colourway with its swatch (the first one marked as tried).
TEST(ArtSheets, Pieces) {
  if (sheetDir().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS is not set";
  for (int r = 0; r < kRoomStyles; ++r) {
    RoomStyle st = RoomStyle(r);
    const RoomPlan& plan = roomPlan(st);
    const float cw = 300.f, ch = 300.f;
    // Five columns of 310 and a margin of 10 make 1560: the plain look and up to four colourways.
    // The extra 70 below each cell holds its 64 pixel swatch.
    Image sheet(int(cw * 5.f + 60.f), int(float(plan.pieces.size()) * (ch + 70.f) + 20.f), Color::hex("#F3EBDD"));
    Painter p(sheet);
    const float scale = 0.5f;
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
      PixelSize px = roomPiecePixels(st, int(i), scale);
      float y = 10.f + float(i) * (ch + 70.f);
      // The size is cast to int because c starts at −1, which would turn into a huge number in an
      // unsigned comparison and end the loop at once. Look c lands in column c + 1.
      for (int c = -1; c < int(plan.pieces[i].finishes.size()) && c < 4; ++c) {
        Rect cell{10.f + float(c + 1) * (cw + 10.f), y, cw, ch};
        p.fillRoundedRect(cell, 12.f, Paint::solid(Color::hex("#FFFFFF80")));
        Image img = paintRoomPiece(st, int(i), c, px.w, px.h);
        // The 1 keeps small pieces at their painted size. A 400×200 picture gets 0.75 and is drawn
        // 300×150, 75 pixels below the cell's top.
        float s = std::min({cell.w / float(px.w), cell.h / float(px.h), 1.f});
        Vec2 at{cell.x + (cell.w - float(px.w) * s) * 0.5f, cell.y + (cell.h - float(px.h) * s) * 0.5f};
        p.drawImage(img, {at.x, at.y, float(px.w) * s, float(px.h) * s});
        if (c < 0) {
          TapOutline o = traceTapOutline(img);
          for (const auto& contour : o.contours) {
            Path path;
            for (size_t k = 0; k < contour.size(); ++k) {
              Vec2 q = at + contour[k] * s;
              if (k == 0)
                path.moveTo(q);
              else
                path.lineTo(q);
            }
            path.close();
            p.stroke(path, 2.f, Paint::solid(Color::hex("#FF2A6A")));
          }
          // The outline's centre is already in picture pixels and needs only the cell's factor s,
          // while the offset is in reference units and needs both scale and s.
          Vec2 target = at + (o.centre() + plan.pieces[i].pointerOffset * scale) * s;
          int hp = 90;
          Image hand = paintDesignHand(hp, false);
          Vec2 tip = designHandFingertip(hp);
          p.drawImage(hand, {target.x - tip.x, target.y - tip.y, float(hp), float(hp)});
          // The dot marks the bounds centre and is drawn over the hand, so its distance from the
          // fingertip shows the piece's pointer offset.
          p.fillCircle(at + o.centre() * s, 5.f, Paint::solid(Color::hex("#2A6AFF")));
        } else {
          int sp = 64;
          Image sw = paintDesignSwatch(plan.pieces[i].finishes[size_t(c)], sp);
          Vec2 sa{cell.x + cell.w * 0.5f - float(sp) * 0.5f, cell.y + cell.h + 2.f};
          p.drawImage(sw, {sa.x, sa.y, float(sp), float(sp)});
          if (c == 0) p.drawImage(paintDesignSwatchMark(sp), {sa.x, sa.y, float(sp), float(sp)});
        }
      }
    }
    save(sheet, std::string("pieces_") + roomStyleName(st) + ".png");
  }
  Image small(760, 200, Color::hex("#7FC8F8"));
  Painter p(small);
  p.drawImage(paintDesignHand(180, false), {10, 10, 180, 180});
  p.drawImage(paintDesignHand(180, true), {200, 10, 180, 180});
  p.drawImage(paintDesignStar(120), {400, 40, 120, 120});
  p.drawImage(paintDesignSwatch(roomPiece(RoomStyle::MeadowFarm, 4).finishes[0], 160), {540, 20, 160, 160});
  p.drawImage(paintDesignSwatchMark(160), {540, 20, 160, 160});
  save(small, "design_pointers.png");
}

// Paint and trace times at game size (1080×1920), printed; measure them in the release build.
TEST(ArtSheets, PaintTimes) {
  if (sheetDir().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS is not set";
  // The best of three runs in CPU time: the machine is shared, and wall time wanders with its load.
  auto cpuMs = [] {
    // This clock counts the CPU time of all threads of the process, so work spread over threads
    // would add up rather than look faster.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
  };
  // The returned best time lets callers sum it. The start value of 1e30 makes the first run
  // replace it.
  auto time = [&](const std::string& what, auto&& work) {
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
      double t0 = cpuMs();
      work();
      best = std::min(best, cpuMs() - t0);
    }
    std::printf("%-28s %8.2f ms\n", what.c_str(), best);
    return best;
  };
  // The riddle's cave, an existing full-screen backdrop, as the yardstick for this run.
  time("(riddle cave 1080x1920)", [] { riddleart::paintCave(1080, 1920); });
  WheelSceneLayout l = wheelSceneLayout(1080, 1920);
  int d = int(l.diameter);
  time("wheel backdrop 1080x1920", [] { paintWheelBackdrop(1080, 1920); });
  time("wheel face " + std::to_string(d), [&] { paintWheelFace(d); });
  time("wheel ring", [&] { paintWheelRing(d); });
  // Where a line paints several pictures, the printed time is their sum.
  time("wheel bulb lit + unlit", [&] { paintWheelBulb(d, true), paintWheelBulb(d, false); });
  time("wheel hub+gloss+pointer", [&] { paintWheelHub(d), paintWheelGloss(d), paintWheelPointer(d); });
  time("wheel stand", [&] { paintWheelStand(d); });
  time("prize panel 860x730", [] { paintWheelPrizePanel(860, 730); });
  time("prize rays 700 + glow 500", [] { paintWheelPrizeRays(700), paintWheelPrizeGlow(500); });
  time("8 prize pictures 360", [] {
    for (int k = 0; k < 8; ++k) paintWheelPrizePicture(k, 360);
  });
  time("button 540x190", [] { paintWheelButton(540, 190, WheelButtonTone::Go); });
  double roomsTotal = 0, slowest = 0;
  std::string slowestName;
  for (int r = 0; r < kRoomStyles; ++r) {
    RoomStyle st = RoomStyle(r);
    roomsTotal += time(std::string("room backdrop ") + roomStyleName(st), [&] { paintRoomBackdrop(st, 1080, 1920); });
    // Sums the paint and trace times of this room's pieces. Despite its name, the looks timed are
    // colourway 0.
    double plain = 0;
    for (int i = 0; i < int(roomPlan(st).pieces.size()); ++i) {
      PixelSize px = roomPiecePixels(st, i, 1.f);
      Image img;
      double ms = 1e30;
      // Repeats the best-of-three loop by hand because the picture is needed afterwards for the
      // trace, which is timed just once.
      for (int run = 0; run < 3; ++run) {
        double t0 = cpuMs();
        img = paintRoomPiece(st, i, 0, px.w, px.h);
        ms = std::min(ms, cpuMs() - t0);
      }
      if (ms > slowest)
        slowest = ms, slowestName = std::string(roomStyleName(st)) + " " + std::string(roomPiece(st, i).name);
      std::printf("  paint %-22s %8.2f ms\n", std::string(roomPiece(st, i).name).c_str(), ms);
      plain += ms;
      double t1 = cpuMs();
      traceTapOutline(img);
      plain += cpuMs() - t1;
    }
    std::printf("  %s: %d pieces (one look each) and their outlines %.2f ms\n", roomStyleName(st),
                int(roomPlan(st).pieces.size()), plain);
    roomsTotal += plain;
  }
  std::printf("slowest piece: %s %.2f ms; all backdrops, pieces and outlines %.2f ms\n", slowestName.c_str(), slowest,
              roomsTotal);
  time("hand x2, swatch, mark, star", [] {
    paintDesignHand(160, false), paintDesignHand(160, true), paintDesignSwatch(plainRoomFinish(), 150),
        paintDesignSwatchMark(150), paintDesignStar(96);
  });
}

}  // namespace pv::wheelroomsheet
