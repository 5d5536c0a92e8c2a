// Building blocks of the level-end and flow windows, in the game's look: a dimmed backdrop, a
// rounded cream panel with a soft shadow, a title ribbon, pill buttons and outlined text. Sizes
// are reference pixels of the canvas (1080 × 1920). Scene-data helpers: call while building.
#pragma once
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace pv {

class Scene;
class SceneObject;
class Texture;
class UIText;

namespace windows {

const Color kCream = Color::hex("#FFF6E4");
const Color kInk = Color::hex("#5B3A1E");
const Color kEdge = Color::hex("#E2A45A");

/// A full-screen root under `canvas`, with a dim backdrop that catches presses; inactive.
SceneObject& windowRoot(Scene& s, const std::string& name, SceneObject& canvas);
/// The cream card centred on `root` at `offset`, `size`, with its shadow; returns the card.
SceneObject& windowPanel(Scene& s, SceneObject& root, Vec2 size, Vec2 offset = {0, 0});
/// The card and its shadow alone, filling `holder` (which brings its own motion); returns the card.
SceneObject& windowCard(Scene& s, SceneObject& holder, Vec2 size);
/// Lets presses through the window (its backdrop and cards); only its buttons still catch them.
void windowLetPressesThrough(SceneObject& root);
/// The orange ribbon across the top edge of `panel` with `title`.
UIText& windowRibbon(Scene& s, SceneObject& panel, const std::string& title, float width = 700.f);
/// Text under `parent`, anchored at `anchor` (pivot too).
UIText& windowText(Scene& s, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   const std::string& text, float fontSize, Color color, bool bold);
/// A pill button with a white outlined caption; its object is named `name`.
SceneObject& windowButton(Scene& s, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                          Color fill, Color edge, const std::string& caption, std::function<void()> action,
                          float fontSize = 56.f);

const Color kGreen = Color::hex("#4CC35A");
const Color kGreenEdge = Color::hex("#2E8A3A");
const Color kBlue = Color::hex("#5AA9E6");
const Color kBlueEdge = Color::hex("#2F6FA8");
const Color kRed = Color::hex("#F0605D");
const Color kRedEdge = Color::hex("#B23A37");

/// The loading overlay: a canvas "CanvasLoading" (above every window) whose first child "Loading"
/// (inactive) carries a LoadingOverlay with its spinner and caption.
SceneObject& buildLoadingCanvas(Scene& s);
/// The rewarded video's popup "RewardPopup" (RewardIcon with the coin and life entries, a close
/// button) under `canvas`, inactive; adsLinks().rewardPopup answers with it while it lives.
/// `lifeIcon` is the picture of the life entry (the map's heart, so both show the same heart).
SceneObject& buildRewardPopup(Scene& s, SceneObject& canvas, const Texture& lifeIcon);
/// The canvas the windows of a scene sit on ("WindowsCanvas", above the HUD and the menus), or
/// one of the given name and draw order.
SceneObject& buildWindowsCanvas(Scene& s);
SceneObject& buildWindowsCanvas(Scene& s, int sortingOrder, const std::string& name);

}  // namespace windows
}  // namespace pv
