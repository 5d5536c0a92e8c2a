/*
 * Paints the side wall and the top bar of the field for a given theme. Both take their colours and
 * opacity from one look table, so a theme is restyled in a single place. Both also draw a rounded
 * bar larger than the image, letting the borders cut off the ends, and then lay light lines and
 * details over it.
 */
#include "art/field_frame_art.h"

#include "art/art_kit.h"

namespace pv::art {
namespace {

// The top bar uses just the three wall colours and the opacity; `segment` and `accent` matter to
// the side wall alone.
struct FrameLook {
  Color dark, mid, light;  // across the wall, outer edge to inner edge
  float opacity;
  float segment;      // spacing of the rings, planks or blocks along the wall (0: none)
  Color accent;       // rings, moss, frost or lamps
};

FrameLook frameLook(LevelTheme t) {
  switch (t) {
    case LevelTheme::Meadow:  // wooden fence post
      return {Color::hex("#9A6A3A"), Color::hex("#C8955A"), Color::hex("#E8BE86"), 0.85f, 120.f, Color::hex("#7FCB62")};
    case LevelTheme::Beach:  // bamboo
      return {Color::hex("#B88E42"), Color::hex("#E2C27A"), Color::hex("#F6E2A8"), 0.85f, 90.f, Color::hex("#A07A34")};
    case LevelTheme::Forest:  // mossy log
      return {Color::hex("#6B4423"), Color::hex("#8F6236"), Color::hex("#B5854F"), 0.85f, 150.f, Color::hex("#6CC35A")};
    case LevelTheme::Snow:  // clear ice
      return {Color::hex("#8CC6F0"), Color::hex("#C6E6FF"), Color::hex("#F2FAFF"), 0.7f, 0.f, Color::white()};
    case LevelTheme::NightTown:  // stone with little lamps
      return {Color::hex("#2E2F66"), Color::hex("#4A4C8E"), Color::hex("#6C6EB0"), 0.9f, 64.f, Color::hex("#FFD66B")};
  }
  // Reached when `t` matches no case above. The call recurses once, since the Meadow case returns
  // directly.
  return frameLook(LevelTheme::Meadow);
}

}  // namespace

Image paintSideWall(LevelTheme theme) {
  Image img(kWallWidth, kWallHeight);
  Painter p(img);
  FrameLook look = frameLook(theme);
  float W = float(kWallWidth), H = float(kWallHeight);
  // With a 40 px image the bar spans x = 6 to 34, leaving 6 px on the right for the shadow. It
  // overruns top and bottom by 12 px, more than the 10 px corner radius, so the visible ends are
  // straight.
  Rect bar{W * 0.15f, -12.f, W * 0.7f, H + 24.f};
  p.shadow(Path::roundedRect(bar, 10.f), Color{0, 0, 0, 0.18f}, {3.f, 0.f}, 4.f);
  p.fill(Path::roundedRect(bar, 10.f),
         Paint::linear({bar.x, 0}, {bar.x + bar.w, 0},
                       {{0.f, look.dark.withAlpha(look.opacity)}, {0.45f, look.mid.withAlpha(look.opacity)},
                        {0.8f, look.light.withAlpha(look.opacity)}, {1.f, look.mid.withAlpha(look.opacity)}}));
  // Light edge facing the field.
  p.line({bar.x + bar.w - 3.f, 0}, {bar.x + bar.w - 3.f, H}, 2.f, Paint::solid(Color{1, 1, 1, 0.45f}));
  if (look.segment > 0.f) {
    // Starting half a segment in leaves equal margins where the height divides evenly: Meadow's
    // joints fall at 60, 180 and so on to 900.
    for (float y = look.segment * 0.5f; y < H; y += look.segment) {
      switch (theme) {
        case LevelTheme::Meadow:
        case LevelTheme::Forest:
          // Plank joints and a knot; moss on the forest log.
          p.line({bar.x, y}, {bar.x + bar.w, y}, 2.f, Paint::solid(look.dark.withAlpha(0.7f)));
          p.fillEllipse({bar.x + bar.w * 0.45f, y + look.segment * 0.45f}, {3.f, 5.f}, Paint::solid(look.dark.withAlpha(0.5f)));
          if (theme == LevelTheme::Forest)
            p.fillEllipse({bar.x + bar.w * 0.3f, y - 4.f}, {6.f, 4.f}, Paint::solid(look.accent.withAlpha(0.8f)));
          break;
        case LevelTheme::Beach:
          p.fillRoundedRect({bar.x - 1.f, y - 3.f, bar.w + 2.f, 6.f}, 3.f, Paint::solid(look.accent.withAlpha(0.85f)));
          p.line({bar.x + 2.f, y - 3.5f}, {bar.x + bar.w - 2.f, y - 3.5f}, 1.f, Paint::solid(Color{1, 1, 1, 0.4f}));
          break;
        case LevelTheme::NightTown: {
          p.line({bar.x, y}, {bar.x + bar.w, y}, 1.5f, Paint::solid(look.dark.withAlpha(0.8f)));
          Vec2 lamp{bar.x + bar.w * 0.55f, y + look.segment * 0.5f};
          p.fillCircle(lamp, 7.f, Paint::radial(lamp, 7.f, {{0.f, look.accent.withAlpha(0.7f)}, {1.f, look.accent.withAlpha(0.f)}}));
          p.fillCircle(lamp, 2.f, Paint::solid(look.accent));
          break;
        }
        // Snow's segment is 0, so the loop is skipped for it; its streaks are drawn below.
        case LevelTheme::Snow: break;
      }
    }
  }
  if (theme == LevelTheme::Snow) {
    // Frost streaks.
    for (int i = 0; i < 12; ++i) {
      // Centres the streaks in twelve 80 px slots: they start at 40, 120 and so on to 920, and the
      // last ends at 950, inside the image.
      float y = H * (float(i) + 0.5f) / 12.f;
      p.line({bar.x + 4.f, y}, {bar.x + bar.w - 6.f, y + 30.f}, 2.f, Paint::solid(Color{1, 1, 1, 0.5f}));
    }
  }
  return img;
}

Image paintTopBar(LevelTheme theme) {
  Image img(kTopBarWidth, kTopBarHeight);
  Painter p(img);
  FrameLook look = frameLook(theme);
  float W = float(kTopBarWidth);
  // Top and sides lie outside the image, so the edge that shows is the bottom one at y = 60, with
  // 12 px left for the shadow. The corners curve mostly beyond the sides.
  Rect bar{-20.f, -30.f, W + 40.f, 90.f};
  Path shape = Path::roundedRect(bar, 26.f);
  p.shadow(shape, Color{0, 0, 0, 0.22f}, {0, 4}, 6);
  p.fill(shape, Paint::linear({0, 0}, {0, 60}, {{0.f, look.mid.withAlpha(look.opacity)}, {0.75f, look.light.withAlpha(look.opacity)},
                                                 {1.f, look.mid.withAlpha(look.opacity)}}));
  // A soft inner lip along the bottom edge.
  p.line({20.f, 56.f}, {W - 20.f, 56.f}, 2.f, Paint::solid(Color{1, 1, 1, 0.45f}));
  p.line({20.f, 59.f}, {W - 20.f, 59.f}, 1.5f, Paint::solid(look.dark.withAlpha(0.6f)));
  return img;
}

}  // namespace pv::art
