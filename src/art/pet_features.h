// Parts shared by the pet faces (internal to the art folder): the head frame, outlined shapes, eyes
// in each mood, mouths, blush and paws.
//
// Every position is given relative to the head: `Face::at(dx, dy)` is the head centre plus
// (dx, dy) head radii, so each animal is described once and scales with the head.
#pragma once
#include "art/pet_art.h"
#include "engine/render/painter.h"

namespace pv::art::pet {

struct Face {
  Vec2 head;
  float R = 1.f;  // head radius in pixels
  PetMood mood = PetMood::Idle;
  Vec2 at(float dx, float dy) const { return head + Vec2{dx * R, dy * R}; }
  float px(float radii) const { return radii * R; }
};

/// Width of the dark outline around a pet's shapes, in pixels at kBubblePx.
constexpr float kOutline = 2.6f;

/// `path` filled with `fill` inside a dark outline of `kOutline` (drawn outside the shape).
void outlined(Painter& p, const Path& path, const Paint& fill, float outline = kOutline);
/// The outline of `path` only; fill it later to merge touching shapes into one silhouette.
void outlineOf(Painter& p, const Path& path, float outline = kOutline);

/// Rounded triangle from `base0` via `tip` to `base1`; `round` is how far the tip is cut back.
Path earPath(Vec2 base0, Vec2 tip, Vec2 base1, float round);
/// A point on the head circle at `degrees` clockwise from straight up, `radii` head radii out.
Vec2 onHead(const Face& f, float degrees, float radii);
/// Ellipse turned by `radians` about its centre.
Path turnedEllipse(Vec2 centre, Vec2 radii, float radians);

/// The two eyes, `spread` head radii either side of the middle at height `dy`, drawn for the mood:
/// big shiny ovals, closed lids ("_blink") or happy arches ("_cheer").
void eyes(Painter& p, const Face& f, float spread, float dy, float size = 1.f);
/// Small "w" mouth, or a wide open smile when cheering; `dy` is the top of the mouth.
void mouth(Painter& p, const Face& f, float dy, float width = 1.f);
/// Pink cheeks, stronger when cheering.
void blush(Painter& p, const Face& f, float spread, float dy);
/// Two front paws resting on the bottom of the bubble.
void paws(Painter& p, const Face& f, Color fur);

}  // namespace pv::art::pet
