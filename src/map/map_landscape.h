// MapLandscape: draws the painted land of the level map as a column of big sprites, one per piece
// of `pieceHeight` world units, and paints each piece only when the camera comes near it.
//
// Each late frame (after the camera has moved, before drawing) it makes sure that every piece the
// view shows has its picture, painting missing ones at once so the land never shows a hole. Pieces
// within `aheadScreens` view heights of the view are painted ahead on a background thread (at most
// `maxJobs` at a time) and picked up when done; pieces farther than `dropScreens` view heights let
// their pictures go, so a long map holds only a few pieces' pixels. The background work touches
// nothing but the layout (read-only, shared) and the new image. Main thread only otherwise.
#pragma once
#include <future>
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/image.h"

namespace pv {

class MapLayout;
class SpriteRenderer;

class MapLandscape : public Component {
 public:
  std::shared_ptr<const MapLayout> layout;
  float pieceHeight = 9.6f;  // world units
  float aheadScreens = 1.f;
  float dropScreens = 2.5f;
  int maxJobs = 2;
  int sortingOrder = -100;

  /// Makes the piece objects (scene data calls it once the layout is set). Pieces cover the map
  /// from its bottom to at least `minTop`.
  void buildPieces(float minTop);

  int pieceCount() const { return int(pieces_.size()); }
  bool piecePainted(int i) const;
  /// True while pieces near the view are being painted or still wait to be.
  bool busy() const { return busy_; }

  ~MapLandscape() override;

 protected:
  void onStart() override;
  void onLateFrame() override;

 private:
  struct Piece {
    float y0 = 0.f, y1 = 0.f;
    Ref<SpriteRenderer> sprite;
    std::future<Image> job;
    bool painted = false;
  };
  void update();
  void startJob(Piece& p);
  void show(Piece& p, Image img);
  Image paintNow(const Piece& p) const;

  std::vector<Piece> pieces_;
  bool busy_ = false;
};

}  // namespace pv
