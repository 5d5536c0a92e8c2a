// The design rooms' data and pictures: every room has its pieces laid out in a sensible order,
// every piece's colourways differ from its plain look and from each other, the plain look is
// grey-beige, the backdrops fill every portrait shape, and the sprite cache keeps what it paints.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "village/art/design_pointer_art.h"
#include "village/art/room_backdrop.h"
#include "village/art/room_layout.h"
#include "village/art/room_piece_art.h"
#include "village/art/room_sprites.h"
#include "wheel_room_art/wheel_room_test_util.h"

namespace pv::roomarttest {
using namespace villageart;
using namespace wheelroomtest;

// Checks the room plans, the painted pieces, swatches, pointers and backdrops, and the sprite
// cache by rules they must keep, not against stored pictures. The tests walk the plans by room and
// piece index, paint at small sizes and compare coverage, colour strength and difference between
// pictures; colourway −1 or one past the end stands for the plain look. The cache test is one
// sequence whose entry counts depend on every call before them. roomFind returns the first piece
// of a kind, or null when the room has none, so callers must check before using it.
const RoomPiecePlan* roomFind(const RoomPlan& r, RoomPieceKind kind) {
  for (const RoomPiecePlan& p : r.pieces)
    if (p.kind == kind) return &p;
  return nullptr;
}

TEST(RoomLayout, EveryRoomLaysOutItsPiecesInAReadableOrder) {
  std::set<std::string> names;
  for (int r = 0; r < kRoomStyles; ++r) {
    const RoomPlan& room = roomPlan(RoomStyle(r));
    // The plan must carry the style it was asked for, since the draw order below is fetched
    // through room.style.
    EXPECT_EQ(int(room.style), r);
    // Inserting a name that is already in the set gives false, so a repeated room name fails here.
    EXPECT_TRUE(names.insert(std::string(room.name)).second) << room.name;
    ASSERT_GE(room.pieces.size(), 6u) << room.name;
    std::set<std::string> pieceNames;
    for (const RoomPiecePlan& p : room.pieces) {
      EXPECT_TRUE(pieceNames.insert(std::string(p.name)).second) << room.name << ": " << p.name;
      // Four is the least because the contact sheets choose colourways by remainders of 4.
      EXPECT_GE(p.finishes.size(), 4u) << room.name << ": " << p.name;
      EXPECT_GE(p.place.x, 0.f);
      EXPECT_GE(p.place.y, 0.f);
      EXPECT_LE(p.place.x + p.place.w, kRoomRefW) << p.name;
      EXPECT_LE(p.place.y + p.place.h, kRoomRefH) << p.name;
    }
    // The rug lies under what stands on it, the curtains hang over the window and behind the sofa.
    const RoomPiecePlan *rug = roomFind(room, RoomPieceKind::Rug), *table = roomFind(room, RoomPieceKind::Table),
                        *curtains = roomFind(room, RoomPieceKind::Curtains),
                        *sofa = roomFind(room, RoomPieceKind::Sofa);
    // Stops the test if one of the four is missing, as the pointers are used right after.
    ASSERT_TRUE(rug && table && curtains && sofa) << room.name;
    for (const RoomPiecePlan& p : room.pieces) {
      // The rug is skipped by address, so it is not compared with itself. Curtains are exempt and
      // may be drawn before the rug.
      if (&p != rug && p.kind != RoomPieceKind::Curtains) {
        EXPECT_LT(rug->order, p.order) << room.name << ": " << p.name;
      }
    }
    EXPECT_LT(curtains->order, sofa->order);
    // The curtains must reach past the window on the left, the right and the top; how far they
    // hang down is not checked.
    Rect w = roomWindowRect();
    EXPECT_LT(curtains->place.x, w.x);
    EXPECT_GT(curtains->place.x + curtains->place.w, w.x + w.w);
    EXPECT_LT(curtains->place.y, w.y);
    std::vector<int> order = roomDrawOrder(room.style);
    // The sizes must agree before the loop uses the order as indices. Neighbours may share the
    // same order value.
    ASSERT_EQ(order.size(), room.pieces.size());
    for (size_t i = 1; i < order.size(); ++i)
      EXPECT_LE(room.pieces[size_t(order[i - 1])].order, room.pieces[size_t(order[i])].order);
  }
  EXPECT_GE(roomColourwayCount(), 4);
  // Equal addresses show that an index past the end gives the room's first piece itself, not a
  // copy.
  EXPECT_EQ(&roomPiece(RoomStyle::Snow, 99), &roomPlan(RoomStyle::Snow).pieces.front());
}

TEST(RoomLayout, FrameFitsTheReferenceIntoEveryShape) {
  struct Case {
    int w, h;
    float scale, ox, oy;
  };
  // The scale is the smaller of w/1080 and h/1920, and the offset is half of what is left over.
  // For 1080×1440 that is 0.75, so the room is 810 wide and 270 spare pixels give an offset of
  // 135.
  const Case cases[] = {{1080, 1920, 1.f, 0, 0},
                        {540, 960, 0.5f, 0, 0},
                        {1080, 2400, 1.f, 0, 240},
                        {1440, 1920, 1.f, 180, 0},
                        {1080, 1440, 0.75f, 135, 0}};
  for (const Case& c : cases) {
    RoomFrame f = roomFrame(c.w, c.h);
    EXPECT_FLOAT_EQ(f.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(f.offset.x, c.ox);
    EXPECT_FLOAT_EQ(f.offset.y, c.oy);
    Rect all = f.toScreen(Rect{0, 0, kRoomRefW, kRoomRefH});
    EXPECT_LE(all.x + all.w, float(c.w) + 0.01f);
    EXPECT_LE(all.y + all.h, float(c.h) + 0.01f);
  }
}

TEST(RoomPieces, ColourwaysDifferFromThePlainLookAndEachOther) {
  // A small scale keeps this affordable, since each piece is painted at least six times.
  const float scale = 0.2f;
  for (int r = 0; r < kRoomStyles; ++r) {
    RoomStyle st = RoomStyle(r);
    const RoomPlan& room = roomPlan(st);
    for (size_t i = 0; i < room.pieces.size(); ++i) {
      const RoomPiecePlan& plan = room.pieces[i];
      PixelSize px = roomPiecePixels(st, int(i), scale);
      Image plain = paintRoomPiece(st, int(i), -1, px.w, px.h);
      std::string what = std::string(room.name) + ": " + std::string(plan.name);
      double cover = coverage(plain);
      // The limits catch a picture that is almost empty as well as one that fills its whole
      // rectangle.
      EXPECT_GT(cover, 0.08) << what;
      EXPECT_LT(cover, 0.97) << what;
      EXPECT_LT(meanChroma(plain), 30.0) << what << " starts grey-beige";
      // The number of finishes is the first index past the end; with four finishes, colourway 4
      // must paint exactly what −1 does.
      EXPECT_EQ(plain, paintRoomPiece(st, int(i), int(plan.finishes.size()), px.w, px.h))
          << what << ": out of range is plain";
      std::vector<Image> looks;
      for (size_t c = 0; c < plan.finishes.size(); ++c) {
        looks.push_back(paintRoomPiece(st, int(i), int(c), px.w, px.h));
        EXPECT_GT(pictureDifference(looks.back(), plain), 0.012) << what << " colourway " << c;
        EXPECT_GT(meanChroma(looks.back()), meanChroma(plain)) << what << " colourway " << c;
      }
      // Starting at a + 1 compares each pair once, so four looks give six comparisons. The limit
      // is lower than the one against the plain look.
      for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b)
          EXPECT_GT(pictureDifference(looks[a], looks[b]), 0.008) << what << " colourways " << a << " and " << b;
    }
  }
}

TEST(RoomPieces, PaintAtTwoSizesAndTheSameEveryTime) {
  for (int r = 0; r < kRoomStyles; ++r) {
    RoomStyle st = RoomStyle(r);
    for (int i = 0; i < int(roomPlan(st).pieces.size()); ++i) {
      PixelSize s = roomPiecePixels(st, i, 0.15f), l = roomPiecePixels(st, i, 0.3f);
      Image small = paintRoomPiece(st, i, 1, s.w, s.h), large = paintRoomPiece(st, i, 1, l.w, l.h);
      EXPECT_EQ(small.width(), s.w);
      EXPECT_EQ(large.height(), l.h);
      // Coverage is a share of the picture, so both sizes can be compared; the tolerance allows
      // for edge pixels weighing more in the small one.
      EXPECT_NEAR(coverage(small), coverage(large), 0.06) << roomStyleName(st) << " piece " << i;
      EXPECT_EQ(small, paintRoomPiece(st, i, 1, s.w, s.h));
    }
  }
}

TEST(RoomSwatches, EachColourwayHasItsOwnRoundSwatch) {
  const RoomPiecePlan& sofa = roomPiece(RoomStyle::Seaside, 4);
  std::vector<Image> swatches;
  for (const RoomFinish& f : sofa.finishes) {
    swatches.push_back(paintDesignSwatch(f, 60));
    const Image& s = swatches.back();
    // In a 60 pixel square this pixel is about 40 from the centre, well outside a disc of radius
    // 30.
    EXPECT_EQ(s.pixel(1, 1).a, 0.f) << "round: the corners are clear";
    EXPECT_LT(channelDistance(s.pixel(26, 24), f.main), 60) << "the disc shows the main colour";
  }
  for (size_t a = 0; a < swatches.size(); ++a)
    for (size_t b = a + 1; b < swatches.size(); ++b) EXPECT_GT(pictureDifference(swatches[a], swatches[b]), 0.02);
  Image mark = paintDesignSwatchMark(60);
  EXPECT_EQ(mark.pixel(30, 30).a, 0.f) << "the mark leaves the swatch's colour visible";
  EXPECT_GT(coverage(mark), 0.1);
  Image star = paintDesignStar(48);
  EXPECT_GT(star.pixel(24, 26).a, 0.9f);
  EXPECT_EQ(star.pixel(0, 47).a, 0.f);
}

TEST(RoomPointer, SmallPicturesPaintAtTwoSizesWithSensibleCoverage) {
  struct Pic {
    const char* name;
    // One signature taking only the size lets pictures with different arguments share the loop
    // below.
    std::function<Image(int)> paint;
    double minCover, maxCover;
  };
  const RoomFinish f = roomPiece(RoomStyle::MeadowFarm, 0).finishes[0];
  const Pic pics[] = {
      {"hand", [](int s) { return paintDesignHand(s, false); }, 0.2, 0.6},
      {"coloured hand", [](int s) { return paintDesignHand(s, true); }, 0.25, 0.7},
      {"swatch", [&](int s) { return paintDesignSwatch(f, s); }, 0.6, 0.8},
      {"swatch mark", [](int s) { return paintDesignSwatchMark(s); }, 0.1, 0.35},
      {"star", [](int s) { return paintDesignStar(s); }, 0.3, 0.6},
  };
  for (const Pic& p : pics) {
    Image small = p.paint(48), large = p.paint(144);
    EXPECT_EQ(small.width(), 48);
    EXPECT_EQ(large.height(), 144);
    // The limits apply to the small picture, and the large one is tied to it by the tolerance. A
    // disc touching all four sides covers about 0.785, just under the swatch's upper limit.
    EXPECT_GE(coverage(small), p.minCover) << p.name;
    EXPECT_LE(coverage(small), p.maxCover) << p.name;
    EXPECT_NEAR(coverage(small), coverage(large), 0.06) << p.name;
    EXPECT_EQ(small, p.paint(48)) << p.name;
  }
}

TEST(RoomPointer, FingertipIsOnTheGlove) {
  for (int px : {48, 120}) {
    for (bool coloured : {false, true}) {
      Image hand = paintDesignHand(px, coloured);
      Vec2 tip = designHandFingertip(px);
      EXPECT_LT(tip.x, float(px) * 0.5f);
      EXPECT_LT(tip.y, float(px) * 0.3f);
      // Just below and right of the tip, towards the palm, is the glove.
      Vec2 in = tip + Vec2{float(px) * 0.04f, float(px) * 0.06f};
      // The step from the tip grows with the size, about 2 and 3 pixels at 48 and 5 and 7 at 120,
      // so the same spot of the glove is tested.
      EXPECT_GT(hand.pixel(int(in.x), int(in.y)).a, 0.9f) << px;
    }
    EXPECT_GT(pictureDifference(paintDesignHand(px, false), paintDesignHand(px, true)), 0.01)
        << "the coloured pointer differs";
  }
}

TEST(RoomBackdrop, FillsEveryShapeAndEachRoomHasItsOwn) {
  std::vector<Image> rooms;
  for (int r = 0; r < kRoomStyles; ++r) {
    for (PixelSize s : {PixelSize{90, 160}, PixelSize{90, 200}, PixelSize{120, 160}}) {
      Image img = paintRoomBackdrop(RoomStyle(r), s.w, s.h);
      ASSERT_EQ(img.width(), s.w);
      // The share must be exactly 1, so a single pixel that is not opaque fails.
      EXPECT_DOUBLE_EQ(opaqueShare(img), 1.0) << roomStyleName(RoomStyle(r)) << " " << s.w << "x" << s.h;
    }
    // Painted again at one common size for the comparison of rooms below.
    rooms.push_back(paintRoomBackdrop(RoomStyle(r), 90, 160));
  }
  for (size_t a = 0; a < rooms.size(); ++a)
    for (size_t b = a + 1; b < rooms.size(); ++b)
      EXPECT_GT(pictureDifference(rooms[a], rooms[b]), 0.03) << a << " vs " << b;
}

TEST(RoomSprites, KeepsPicturesPerRoomSizeAndColourwayInItsOwnInstance) {
  RoomSprites a, b;
  const Texture& plain = a.piece(RoomStyle::Forest, 4, -1, 60, 40);
  EXPECT_EQ(a.piece(RoomStyle::Forest, 4, 99, 60, 40), plain) << "an unknown colourway is the plain look";
  EXPECT_FALSE(a.piece(RoomStyle::Forest, 4, 0, 60, 40) == plain);
  EXPECT_FALSE(a.piece(RoomStyle::Forest, 4, -1, 90, 60) == plain);
  const TapOutline& o = a.outline(RoomStyle::Forest, 4, -1, 60, 40);
  // The same address means the second request returned the stored outline instead of tracing
  // again.
  EXPECT_EQ(&a.outline(RoomStyle::Forest, 4, -1, 60, 40), &o);
  EXPECT_EQ(o.width, 60);
  a.swatch(RoomStyle::Forest, 4, 0, 30);
  a.hand(40, true);
  a.backdrop(RoomStyle::Forest, 45, 80);
  a.piece(RoomStyle::Snow, 0, 0, 30, 30);
  EXPECT_EQ(b.size(), 0u) << "instances share nothing";
  // Seven is three looks of the forest piece, the swatch, the hand, the backdrop and the snow
  // piece. Colourway 99 shares the plain entry, and the outline is not counted.
  EXPECT_EQ(a.size(), 7u);
  // Colouring the sofa in colourway 0 lets its other looks go (the plain ones at two sizes).
  a.forgetLooks(RoomStyle::Forest, 4, 0);
  EXPECT_EQ(a.size(), 5u);
  // Asked for before the size is checked again: had this look been dropped, painting it anew would
  // raise the count to 6.
  EXPECT_EQ(a.piece(RoomStyle::Forest, 4, 0, 60, 40).width(), 60);
  EXPECT_EQ(a.size(), 5u) << "the kept look is still there";
  // Takes the kept look, the swatch and the backdrop, which belong to the forest room.
  a.forgetRoom(RoomStyle::Forest);
  EXPECT_EQ(a.size(), 2u) << "the snow piece and the hand stay";
  a.clear();
  EXPECT_EQ(a.size(), 0u);
}

}  // namespace pv::roomarttest
