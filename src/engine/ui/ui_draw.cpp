/*
 * Walks the object tree under a canvas from the root down and turns images, texts and input fields
 * into textured quads. drawUI starts the walk, drawNode visits an object before its children, and
 * the per-widget functions end in drawQuad, which maps layout space to output pixels and skips
 * what is off screen. Layout is in reference pixels; `toScreen` carries it to the output, and a
 * second factor `k` says how many raster pixels a text gets per layout unit. Partly filled radial
 * images are masked on the CPU and kept in the image's own cache between frames. The two point
 * converters at the end share refFrame and do not depend on a drawing pass.
 */
#include "engine/ui/ui_draw.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/render/text_cache.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_shapes.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"

namespace pv {

namespace {

// Caps the sides of the shapes and white squares painted for drawImage. Beyond it the texture
// stops growing and is stretched over the rect, so a huge image cannot ask for an equally huge
// mask.
constexpr int kMaxMaskSide = 1024;

// Passed down the whole walk. `realTime` is read once in drawUI, so the caret test uses the same
// moment throughout a pass.
struct DrawCtx {
  Renderer& r;
  PixelSize out;
  double realTime;
};


// Mirrored and unevenly scaled maps still count as aligned. A quarter turn does not, because its b
// and c are far from zero, so it takes the rotated path of drawQuad.
bool axisAligned(const Affine& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

// A box that only touches an output edge covers no pixel and counts as outside, and so does one
// without a positive size.
bool offScreen(const DrawCtx& c, float x0, float y0, float x1, float y1) {
  return x1 <= 0.f || y1 <= 0.f || x0 >= float(c.out.w) || y0 >= float(c.out.h) || x1 - x0 <= 0.f || y1 - y0 <= 0.f;
}

// How an unrotated quad meets the pixel grid. Edges: every edge rounds on its own, so the pieces of
// a sliced image that share an edge meet without a gap or an overlap. Position: the top-left rounds
// and the size stays, so a text's pixels map one to one.
enum class Snap { Edges, Position };

// Draws the `src` pixels of `tex` over a layout-space rect mapped through `m`. Returns the screen
// box it covers.
Rect drawQuad(DrawCtx& c, const Affine& m, const Rect& local, const Texture& tex, const Rect& src, Color tint,
              Snap snap = Snap::Edges) {
  // An invisible or empty quad returns an empty rect, whereas one that is merely off screen
  // returns its real box.
  if (tint.a <= 0.f || local.w <= 0.f || local.h <= 0.f) return {};
  DrawParams p;
  p.tint = tint;
  p.src = src;
  if (axisAligned(m)) {
    Vec2 a = m.apply({local.x, local.y}), b = m.apply({local.x + local.w, local.y + local.h});
    // A negative scale puts the mapped far corner before the near one. The flip is recorded here,
    // before min and max put the edges back in order and lose it.
    p.flipX = b.x < a.x;
    p.flipY = b.y < a.y;
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    Rect dst;
    if (snap == Snap::Edges) {
      // Edges at 10.4 and 20.6 become 10 and 21, and the neighbouring piece that starts at 20.6
      // also starts at 21.
      x0 = std::round(x0), x1 = std::round(x1), y0 = std::round(y0), y1 = std::round(y1);
      dst = {x0, y0, x1 - x0, y1 - y0};
    } else {
      // A text 30 wide at 10.4 lands at 10 and stays 30 wide; rounding both edges could make it 31
      // and resample the glyphs.
      dst = {std::round(x0), std::round(y0), x1 - x0, y1 - y0};
    }
    if (!offScreen(c, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h)) c.r.drawTexture(tex, dst, p);
    return dst;
  }
  Vec2 corners[4] = {m.apply({local.x, local.y}), m.apply({local.x + local.w, local.y}),
                     m.apply({local.x, local.y + local.h}), m.apply({local.x + local.w, local.y + local.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& q : corners) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  Rect box{x0, y0, x1 - x0, y1 - y0};
  if (offScreen(c, x0, y0, x1, y1)) return box;
  // Turned about the quad's top-left corner, which the map puts at `origin`; a mirrored map draws the
  // texture flipped from the opposite corner.
  Vec2 sc = m.scaleFactors();
  // Only the sign of y is read as a mirror, and sc.x is used below as it comes. This relies on
  // scaleFactors reporting a mirrored map through y.
  p.flipY = sc.y < 0.f;
  Vec2 origin = p.flipY ? m.apply({local.x, local.y + local.h}) : m.apply({local.x, local.y});
  p.angleDeg = m.rotationDeg();
  p.pivot = Vec2{0.f, 0.f};
  // The size is the scaled quad's own, not that of `box`, because the rotation is applied by the
  // renderer.
  c.r.drawTexture(tex, {origin.x, origin.y, local.w * sc.x, local.h * std::fabs(sc.y)}, p);
  return box;
}

// The scale the node and its parents add on top of the canvas. The root of the determinant is the
// geometric mean of both axes and ignores rotation: scales 2 and 0.5 give 1, and 2 and 2 give 2.
float uniformScale(const UIGeometry& g) {
  float det = std::fabs(g.toScreen.a * g.toScreen.d - g.toScreen.b * g.toScreen.c);
  return g.canvasScale > 0 ? std::sqrt(det) / g.canvasScale : 1.f;
}

// Text is rasterised at a few scales only, so a scale tween does not render a new texture on every
// frame; at rest (scale 1, or any eighth) the raster matches the screen exactly.
float rasterScale(float s) {
  // Written as a negation so that NaN, for which every comparison is false, also falls back to 1.
  if (!(s > 0.f) || !std::isfinite(s)) return 1.f;
  if (std::fabs(s - 1.f) < 0.002f) return 1.f;
  // 1.3 gives 10.4 eighths, rounded to 10, so 1.25. The floor of 0.125 keeps tiny scales from
  // rounding to zero, which matters because drawTextBlock divides by `k`.
  return std::max(0.125f, std::round(s * 8.f) / 8.f);
}

// `text` is only a view, so the string behind it must stay alive until the block is drawn.
struct TextBlock {
  std::string_view text;
  TextStyle style;  // sized in reference pixels × the raster scale already
  VAlign valign = VAlign::Middle;
  bool wrap = false;
  bool shrink = false;
  float minSize = 8.f;  // output pixels
};

// Both spaces are needed: the input field places its caret from `local`, while drawText stores
// `screen` on the text.
struct DrawnText {
  Rect local;   // layout space
  Rect screen;  // output pixels, as drawn
};

// Lays out and draws a text inside `box` (layout space).
DrawnText drawTextBlock(DrawCtx& c, const UINode& n, TextBlock b, const Rect& box, float k, Color tint) {
  // Nothing drawn still yields a position, the box's top-left with zero size, so a caller can
  // measure from it.
  DrawnText none{{box.x, box.y, 0.f, 0.f}, {}};
  if (b.text.empty() || box.w <= 0 || box.h <= 0) return none;
  TextCache& cache = c.r.textCache();
  // Fitting and alignment are worked out in raster pixels, and the result is divided by `k` to
  // return to layout space.
  Vec2 boxPx{box.w * k, box.h * k};
  // Must come before fitSize, which receives the wrap width as part of the style.
  if (b.wrap) b.style.wrapWidth = std::max(1.f, boxPx.x);
  // The lower limit is capped at the current size, so a text already smaller than `minSize` is not
  // given a minimum above its own size.
  if (b.shrink) b.style.size = cache.fitSize(b.text, b.style, boxPx, std::min(b.minSize, b.style.size));
  Texture tex = cache.get(b.text, b.style);
  if (!tex) return none;
  float tw = float(tex.width()), th = float(tex.height());
  float ox = 0.f, oy = 0.f;
  // The offset goes negative when the text is wider than the box: 140 pixels in 100 give -20
  // centred and -40 right-aligned, so a right-aligned text overflows on the left.
  if (b.style.align == HAlign::Center) ox = (boxPx.x - tw) * 0.5f;
  else if (b.style.align == HAlign::Right) ox = boxPx.x - tw;
  if (b.valign == VAlign::Middle) oy = (boxPx.y - th) * 0.5f;
  else if (b.valign == VAlign::Bottom) oy = boxPx.y - th;
  // Whole output pixels inside the box as well, so the glyphs land on the pixel grid.
  Rect local{box.x + std::round(ox) / k, box.y + std::round(oy) / k, tw / k, th / k};
  // True when one raster pixel covers one output pixel. At node scale 1.3 the raster is 1.25, so
  // the quad is still stretched by 1.04 and its edges are snapped instead.
  bool exact = std::fabs(uniformScale(n.geo) * n.geo.canvasScale - k) < 1e-3f;
  return {local, drawQuad(c, n.geo.toScreen, local, tex, {0.f, 0.f, tw, th}, tint, exact ? Snap::Position : Snap::Edges)};
}

// Returns the image's single cached mask, or paints a new one when a part of the key differs.
// `makeBase` runs only on a miss. `source` is compared by address, and callers without a texture
// pass null and tell their bases apart by `shapeKey`.
Texture radialTexture(const UIImage& img, const void* source, uint64_t shapeKey, float amount,
                      const std::function<Image()>& makeBase, int w, int h) {
  UIImage::RadialCache& rc = img.radialCache();
  // Amounts are told apart in steps of 1/1024, so 0.3 becomes 307 and a slow fill repaints only
  // when the step changes.
  int step = int(std::lround(amount * 1024.f));
  if (rc.texture && rc.source == source && rc.shapeKey == shapeKey && rc.w == w && rc.h == h && rc.step == step &&
      rc.origin == img.fillOrigin && rc.clockwise == img.fillClockwise)
    return rc.texture;
  Image base = makeBase();
  // The initialisers must follow the field order of RadialCache. The mask is built from `step`,
  // not `amount`, so the stored texture matches its key exactly.
  rc = {source, w, h, step, img.fillOrigin, img.fillClockwise, shapeKey,
        Texture(uiRadialMasked(base, float(step) / 1024.f, img.fillOrigin, img.fillClockwise), "ui-radial")};
  return rc.texture;
}

// Packs the channels with red in the lowest byte; opaque red gives 0xFF0000FF. Each channel is
// widened before its shift so that the high ones cannot overflow an int.
uint64_t colorKey(Color c) {
  return uint64_t(c.r8()) | uint64_t(c.g8()) << 8 | uint64_t(c.b8()) << 16 | uint64_t(c.a8()) << 24;
}

// Takes one of three paths: a texture, a plain rectangle, or a painted shape. In each, a partial
// radial fill draws a masked texture, while horizontal and vertical fills are left to
// uiImagePieces to crop.
void drawImage(DrawCtx& c, const UINode& n, const UIImage& img) {
  // clamp would let NaN through, so a non-finite amount is treated as a full image, as
  // uiImagePieces does.
  float amount = std::isfinite(img.fillAmount) ? std::clamp(img.fillAmount, 0.f, 1.f) : 1.f;
  if (amount <= 0.f) return;
  bool radial = img.fillMethod == FillMethod::Radial360 && amount < 1.f;
  const Rect& L = n.geo.layout;
  const Affine& m = n.geo.toScreen;
  float cs = n.geo.canvasScale;
  // Output pixels, at least one: 300 units at a canvas scale of 0.5 give 150.
  int pxW = std::clamp(int(std::lround(L.w * cs)), 1, kMaxMaskSide);
  int pxH = std::clamp(int(std::lround(L.h * cs)), 1, kMaxMaskSide);

  if (img.texture) {
    Color tint = (img.color) * (n.tint);
    tint.a *= n.alpha;
    if (tint.a <= 0.f) return;
    bool sliced = img.type == ImageType::Sliced;
    Texture tex = img.texture;
    if (radial) {
      const Image& src = img.texture.image();
      // The mask is applied to the whole source picture before slicing, so the wedge is stretched
      // along with the pieces.
      tex = radialTexture(img, src.pixels(), 0, amount, [&] { return src; }, src.width(), src.height());
    }
    ImagePieces pieces = uiImagePieces(img, L, {float(tex.width()), float(tex.height())}, img.slice,
                                       img.sliceScale, sliced);
    for (int i = 0; i < pieces.count; ++i) drawQuad(c, m, pieces.items[i].local, tex, pieces.items[i].src, tint);
    return;
  }

  bool shape = img.cornerRadius > 0.f || img.borderWidth > 0.f || img.softness > 0.f;
  if (!shape) {
    Color tint = (img.color) * (n.tint);
    tint.a *= n.alpha;
    if (tint.a <= 0.f) return;
    if (radial) {
      // The base is white and the colour comes from the tint, so a colour change does not need a
      // new mask.
      Texture tex = radialTexture(img, nullptr, 1, amount, [&] { return Image(pxW, pxH, Color::white()); }, pxW, pxH);
      drawQuad(c, m, L, tex, {0.f, 0.f, float(pxW), float(pxH)}, tint);
      return;
    }
    // A sliced quad with no borders: one stretched piece, never fitted to the white square's aspect.
    ImagePieces pieces = uiImagePieces(img, L, {4.f, 4.f}, {}, 1.f, true);
    for (int i = 0; i < pieces.count; ++i)
      drawQuad(c, m, pieces.items[i].local, uiWhiteTexture(), pieces.items[i].src, tint);
    return;
  }

  // Shapes bake their colours (an edge must not take the fill's tint); state tints and alpha remain.
  Color tint = n.tint;
  tint.a *= n.alpha;
  if (tint.a <= 0.f) return;
  UIShapeStyle style;
  style.radius = int(std::lround(std::max(0.f, img.cornerRadius) * cs));
  // A thin edge keeps at least one pixel: 0.8 units at scale 0.5 would otherwise round to 0 and
  // vanish. Softness below follows the same rule.
  style.border = img.borderWidth > 0.f ? std::max(1, int(std::lround(img.borderWidth * cs))) : 0;
  style.softness = img.softness > 0.f ? std::max(1, int(std::lround(img.softness * cs))) : 0;
  style.fill = img.color;
  style.edge = img.borderColor;
  if (radial) {
    uint64_t key = colorKey(style.fill) ^ (colorKey(style.edge) << 32) ^ (uint64_t(style.radius) << 56) ^
                   (uint64_t(style.border) << 48);
    // Setting bit 1 keeps shape keys apart from 0 and 1, which the texture and plain rectangle
    // paths use.
    Texture tex = radialTexture(img, nullptr, key | 2, amount, [&] { return uiShapeImage(style, pxW, pxH); }, pxW, pxH);
    drawQuad(c, m, L, tex, {0.f, 0.f, float(pxW), float(pxH)}, tint);
    return;
  }
  UIShapeSlices s = uiShapeSlices(style);
  // The margin is in output pixels and lies outside the rect, so 6 pixels at scale 0.5 widen it by
  // 12 units on each side.
  float mu = float(s.margin) / cs;
  Rect outer{L.x - mu, L.y - mu, L.w + 2.f * mu, L.h + 2.f * mu};
  float b = float(s.slice);
  // With 1 / cs units per texel, an unsqueezed border texel covers one output pixel on an unscaled
  // node. A linear fill is measured over `outer`, margin included.
  ImagePieces pieces = uiImagePieces(img, outer, {float(s.texture.width()), float(s.texture.height())}, {b, b, b, b},
                                     1.f / cs, true);
  for (int i = 0; i < pieces.count; ++i) drawQuad(c, m, pieces.items[i].local, s.texture, pieces.items[i].src, tint);
}

// The text's own alpha goes into the tint together with the node's. `k` combines the canvas scale
// with the stepped node scale, for example 0.5 × 1.25 = 0.625.
void drawText(DrawCtx& c, const UINode& n, const UIText& t) {
  if (t.text.empty()) return;
  Color tint = n.tint;
  tint.a *= n.alpha * t.color.a;
  if (tint.a <= 0.f) return;
  float k = n.geo.canvasScale * rasterScale(uniformScale(n.geo));
  TextBlock b;
  b.text = t.text;
  b.style = t.styleFor(k);
  b.valign = t.valign;
  b.wrap = t.wrap;
  b.shrink = t.shrinkToFit;
  b.minSize = std::max(1.f, std::round(t.minFontSize * k));
  // Reached only by a text that is not empty or fully transparent; the early returns above leave
  // the earlier rect in place.
  t.setLastDrawnRect(drawTextBlock(c, n, b, n.geo.layout, k, tint).screen);
}

void drawInputField(DrawCtx& c, const UINode& n, const UIInputField& f) {
  const Rect& L = n.geo.layout;
  // Padding is limited to half the width, where the box becomes empty and the field draws nothing.
  float pad = std::clamp(f.padding, 0.f, L.w * 0.5f);
  Rect box{L.x + pad, L.y, L.w - 2.f * pad, L.h};
  if (box.w <= 0.f || box.h <= 0.f) return;
  float k = n.geo.canvasScale * rasterScale(uniformScale(n.geo));
  bool showPlaceholder = f.text().empty();
  std::string_view shown = showPlaceholder ? std::string_view(f.placeholder) : std::string_view(f.text());
  Color colour = showPlaceholder ? f.placeholderColor : f.textColor;
  TextBlock b;
  b.text = shown;
  b.style.font = uiFont(f.bold);
  b.style.size = std::clamp(std::round(f.fontSize * k), 1.f, 1024.f);
  // The raster is made opaque and the colour's alpha goes into the tint below, so the style stays
  // the same while a text fades.
  b.style.color = colour.withAlpha(1.f);
  b.style.align = f.align;
  Color tint = n.tint;
  tint.a *= n.alpha;
  Rect drawn{box.x, box.y, 0.f, 0.f};
  if (!shown.empty()) {
    // A text longer than the box shows its end, where the player is typing, clipped to the box.
    float width = c.r.textCache().measure(shown, b.style).x / k;
    bool overflow = width > box.w;
    if (overflow) b.style.align = HAlign::Right;
    // The clip is an upright rectangle in output pixels, which cannot follow a rotated box.
    bool clip = overflow && axisAligned(n.geo.toScreen);
    if (clip) {
      Vec2 a = n.geo.toScreen.apply({box.x, box.y}), z = n.geo.toScreen.apply({box.x + box.w, box.y + box.h});
      c.r.setClip({std::min(a.x, z.x), std::min(a.y, z.y), std::fabs(z.x - a.x), std::fabs(z.y - a.y)});
    }
    Color textTint = tint;
    textTint.a *= colour.a;
    drawn = drawTextBlock(c, n, b, box, k, textTint).local;
    // Without this, everything drawn after the field would stay cut to its box.
    if (clip) c.r.clearClip();
  }
  if (!f.caretVisible(c.realTime)) return;
  float caretH = f.fontSize * 1.15f, caretW = std::max(3.f, f.fontSize * 0.07f);
  float x;
  // The caret follows the end of the typed text but not past the box's right edge. With a
  // placeholder showing nothing is typed yet, so it stands where the alignment would start a text.
  if (!showPlaceholder) x = std::min(drawn.x + drawn.w, box.x + box.w);
  else if (f.align == HAlign::Center) x = box.x + box.w * 0.5f;
  else if (f.align == HAlign::Right) x = box.x + box.w - caretW;
  else x = box.x;
  Rect caret{x, box.y + (box.h - caretH) * 0.5f, caretW, caretH};
  drawQuad(c, n.geo.toScreen, caret, uiWhiteTexture(), {0.f, 0.f, 4.f, 4.f}, (f.caretColor) * (tint));
}

// Zero alpha or a degenerate node ends the whole branch, but invalid geometry skips only the
// node's own graphics and its children are still visited. Children come later and so cover their
// parent. LabelWalk::node in ui_inspect.cpp repeats these tests and must change with them.
void drawNode(DrawCtx& c, const UINode& n, const UIParts& parts) {
  if (n.degenerate || n.alpha <= 0.f) return;
  if (n.geo.valid) {
    for (int i = 0; i < parts.graphicCount; ++i) {
      UIGraphic* g = parts.graphics[i];
      if (auto* img = dynamic_cast<UIImage*>(g)) drawImage(c, n, *img);
      else if (auto* t = dynamic_cast<UIText*>(g)) drawText(c, n, *t);
    }
    if (parts.input) drawInputField(c, n, *parts.input);
  }
  for (SceneObject* child : n.obj->children()) {
    if (child->destroyed() || !child->activeSelf()) continue;
    UIParts cp = uiPartsOf(*child);
    drawNode(c, uiChildNode(n, *child, cp, true), cp);
  }
}

struct RefFrame {
  Vec2 reference;
  float scale;
  Vec2 out;
};

// Uses the engine's screen size, not the `output` given to drawUI, and falls back to the default
// reference size and match when there is no canvas.
RefFrame refFrame(Scene& s) {
  PixelSize out = toPixelSize(s.engine().screenSize());
  std::vector<Canvas*> cs = uiCanvasesInDrawOrder(s);
  Vec2 ref = cs.empty() ? Canvas::kReferenceResolution : cs.front()->referenceResolution;
  float scale = cs.empty() ? Canvas::scaleFor(out, ref, Canvas::kDefaultMatch) : cs.front()->scaleFor(out);
  return {ref, scale, {float(out.w), float(out.h)}};
}

}  // namespace

void drawUI(Scene& scene, Renderer& renderer, PixelSize output) {
  if (output.w <= 0 || output.h <= 0) return;
  DrawCtx c{renderer, output, scene.engine().time().realTime};
  for (Canvas* canvas : uiCanvasesInDrawOrder(scene)) {
    UIParts parts = uiPartsOf(canvas->object());
    drawNode(c, uiRootNode(canvas, &canvas->object(), parts, output), parts);
  }
}

// Scales about the centre of both frames. With a 1080×1920 reference, scale 0.5 and a 720×960
// output, x = 0 maps to (0 - 540) × 0.5 + 360 = 90.
Vec2 referenceToScreen(Scene& s, Vec2 refPx) {
  RefFrame f = refFrame(s);
  return (refPx - f.reference * 0.5f) * f.scale + f.out * 0.5f;
}

// Undoes referenceToScreen step by step in reverse order, so it needs a scale other than zero.
Vec2 screenToReference(Scene& s, Vec2 screen) {
  RefFrame f = refFrame(s);
  return (screen - f.out * 0.5f) / f.scale + f.reference * 0.5f;
}

}  // namespace pv
