// `RewardIcon`: the reward popup (the menu manager's `RewardPopup`): one picture and one line of
// text per kind of reward, chosen by index before the popup is activated. Index 0 is the coin
// reward, 1 the life reward; `sprites` and `strings` are parallel and come from the scene data.
// Main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace pv {

class UIImage;
class UIText;

class RewardIcon : public Component {
 public:
  static constexpr int kCoins = 0;
  static constexpr int kLives = 1;

  std::vector<Texture> sprites;
  std::vector<std::string> strings;
  Ref<UIImage> icon;
  Ref<UIText> text;

  /// `icon` shows sprites[index] and `text` strings[index]. An index outside either list leaves
  /// that part as it is (logged): the scene data is short of an entry.
  void setIconSprite(int index);
};

}  // namespace pv
