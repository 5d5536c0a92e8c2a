// UIImage: a texture, or a solid shape when there is no texture, stretched over its UIRect.
//
// Without a texture the image is a rectangle in `color`, with rounded corners (`cornerRadius`), an
// edge (`borderWidth` in `borderColor`) and a soft blurred rim (`softness`, drawn outside the rect,
// for shadows), all in reference pixels. The shape is painted at output resolution, so it stays crisp
// at any window size. A `Sliced` texture keeps its `slice` borders (texture pixels, drawn at
// `sliceScale` reference pixels each) unstretched, for panels made from a small picture.
//
// `fillAmount` below 1 shows only part of the image: horizontal (origin Left or Right), vertical
// (origin Bottom or Top) or radial-360 (origin Bottom, Right, Top or Left; clockwise or not), as
// timers, progress bars and rings need. `preserveAspect` fits a simple texture inside the rect
// without distorting it, centred.
#pragma once
#include <cstdint>

#include "engine/render/texture.h"
#include "engine/ui/ui_graphic.h"

namespace pv {

enum class ImageType { Simple, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Fill origins: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any of the four.
enum class FillOrigin { Left, Right, Bottom, Top };

struct SliceBorders {
  float left = 0, top = 0, right = 0, bottom = 0;  // texture pixels
};

class UIImage : public UIGraphic {
 public:
  Texture texture;
  ImageType type = ImageType::Simple;
  SliceBorders slice;
  float sliceScale = 1.f;  // reference pixels per texture pixel of the slice borders
  bool preserveAspect = false;

  // Shape, when there is no texture (reference pixels).
  float cornerRadius = 0.f;
  float borderWidth = 0.f;
  Color borderColor = Color::black();
  float softness = 0.f;

  float fillAmount = 1.f;  // 0..1
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  /// Sets the UIRect's size to the texture's size in pixels (nothing without a texture or rect).
  void setNativeSize();

  /// Radial fills are masked on the CPU; the result is kept here until the inputs change.
  struct RadialCache {
    const void* source = nullptr;  // identity of the source pixels
    int w = 0, h = 0;
    int step = -1;                 // quantised fill amount
    FillOrigin origin = FillOrigin::Bottom;
    bool clockwise = true;
    uint64_t shapeKey = 0;
    Texture texture;
  };
  RadialCache& radialCache() const { return radial_; }

 private:
  mutable RadialCache radial_;
};

/// One quad of an image: a part of the layout rect and the texture pixels drawn into it.
struct ImagePiece {
  Rect local;  // layout space (reference pixels, y down)
  Rect src;    // texture pixels from the top-left
};

struct ImagePieces {
  ImagePiece items[9];
  int count = 0;
};

/// The quads that draw a texture of `texSize` pixels into `rect`: one for a simple image (fitted when
/// `preserveAspect`), nine for a sliced one whose borders measure `texelUnits` layout units per
/// texture pixel (borders shrink together when the rect is smaller than they are). A horizontal or
/// vertical fill below 1 crops the quads. Radial fills are not handled here.
ImagePieces uiImagePieces(const UIImage& img, const Rect& rect, Vec2 texSize, const SliceBorders& borders,
                          float texelUnits, bool sliced);

/// Coverage (0..1) of a radial-360 fill at a point given relative to the centre, in pixels with y
/// down; anti-aliased over about one pixel at the wedge's edges.
float uiRadialCoverage(Vec2 fromCentre, float amount, FillOrigin origin, bool clockwise);

}  // namespace pv
