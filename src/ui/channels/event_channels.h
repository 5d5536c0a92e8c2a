// EventChannels: the run's one set of event-channel assets. A channel is known by its name
// ("ChangeCoinsTextEvent"): every field bound to one name, in whatever class or scene, gets the one
// channel of that name kept here, so a raise in one scene reaches the listeners of that name
// wherever they are.
//
// The channels of the game's table are members named like the fields that use them, with their
// name and payload fixed by the table:
//
//   upgrade.changeCoinsTextEvent = &eventChannels().changeCoinsTextEvent;
//
// Any other name (a component's own field such as an effect's sound channel, a test's) is made on
// first use by find<Channel>(name) and is the same asset on every later lookup.
//
// Lifetime: the registry and its channels live for the whole process and are never destroyed, so
// pointers to channels stay valid; listener lists outlive scenes, and each listener removes itself
// (channel_listen.h). Main thread only.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "ui/channels/back_to_map_channel.h"
#include "ui/channels/event_channel.h"

// The channel table of the village scenes, the wheel, the daily spin and the sound player: one entry
// per channel with the field that holds it, the channel's name (the name the scene data binds by)
// and its channel class.
#define PV_EVENT_CHANNEL_TABLE(X) \
  X(upgradeEvent, "UndgradeEvent", VoidChannel) \
  X(playUpdateEffectEvent, "PlayUpdateEffectEvent", VoidChannel) \
  X(stopUpdateEffectEvent, "StopUpdateEffectEvent", VoidChannel) \
  X(upgradeVillageEvent, "UndgradeVillageEvent", VoidChannel) \
  X(updateVillageEvent, "UpdateVillageEvent", VoidChannel) \
  X(saveEvent, "SaveEvent", VoidChannel) \
  X(collectCompleteLevelBonusesEvent, "CollectCompleteLevelBonusesEvent", VoidChannel) \
  X(setNextLoadLevelEvent, "SetNextLoadLevelEvent", BoolChannel) \
  X(openGoMapEvent, "OpenGoMapEvent", VoidChannel) \
  X(changeCoinsTextEvent, "ChangeCoinsTextEvent", IntChannel) \
  X(changeCostUpgradeTextEvent, "ChangeCostUpgradeTextEvent", IntChannel) \
  X(showOrHideVillageUpgradePanelEvent, "ShowOrHideVallageUpgradePanelEvent", BoolChannel) \
  X(showVillageUpgradePanelEvent, "ShowVallageUpgradePanelEvent", BoolChannel) \
  X(showFreeCoinsPanelEvent, "ShowFreeCoinsPanelEvent", BoolChannel) \
  X(showCongratulationsPanelEvent, "ShowCongratulationsPanelEvent", BoolChannel) \
  X(showCompleteVillagePanelEvent, "ShowComplateVillagePanelEvent", BoolChannel) \
  X(showDoNotHaveItYetPanelEvent, "ShowDoNotHaveItYetPanelEvent", BoolChannel) \
  X(interactableMainUpgradeButtonEvent, "InteractableMainUpgradeButtonEvent", BoolChannel) \
  X(interactableUpgradeButtonEvent, "InteractableUpgradeButtonEvent", BoolChannel) \
  X(playSoundConstructionEvent, "PlaySoundConstructionEvent", VoidChannel) \
  X(playSoundLevelUpEvent, "PlaySoundLevelUpEvent", VoidChannel) \
  X(playSoundBuildingCompleteEvent, "PlaySoundBuildingCompleteEvent", VoidChannel) \
  X(playConfettiEffectEvent, "PlayConfettiEffectEvent", VoidChannel) \
  X(playFireworksEffectEvent, "PlayFireworksEffectEvent", VoidChannel) \
  X(playSoundCoinsEvent, "PlaySoundCoinsEvent", VoidChannel) \
  X(showDotImageBuildEvent, "ShowDotImageBuildEvent", BoolChannel) \
  X(startSpinEvent, "StartSpinEvent", VoidChannel) \
  X(claimSpinEvent, "ClaimSpinEvent", VoidChannel) \
  X(showWheelOfFortuneEvent, "ShowWheelOfFortuneEvent", BoolChannel) \
  X(interactableSpinButtonEvent, "InteractableSpinButtonEvent", BoolChannel) \
  X(showDotImageWheelEvent, "ShowDotImageWheelEvent", BoolChannel) \
  X(collectGiftSpinEvent, "CollectGiftSpinEvent", VoidChannel) \
  X(showCollectWheelOfFortuneGiftEvent, "ShowCollectWheelOfFortuneGiftEvent", BoolChannel) \
  X(changeSpriteCoinsEvent, "ChangeSpriteCoinsEvent", SpriteChannel) \
  X(collectButtonEvent, "CollectButtonEvent", SpriteChannel) \
  X(changeShieldTextEvent, "ChangeShieldTextEvent", IntChannel) \
  X(interactableBackButtonEvent, "InteractableBackButtonEvent", BoolChannel) \
  X(playSoundSpinWheelEvent, "PlaySoundSpinWheelEvent", VoidChannel) \
  X(attackVillageEvent, "AttackVillageEvent", VoidChannel) \
  X(attackCompleteGiftEvent, "AttackComplateGiftEvent", VoidChannel) \
  X(showSuccessPanelEvent, "ShowSucessPanelEvent", BoolChannel) \
  X(showAttackBlockedPanelEvent, "ShowAttackBlockedPanelEvent", BoolChannel) \
  X(playSoundAttackEvent, "PlaySoundAttackEvent", VoidChannel) \
  X(playSoundExplosionEvent, "PlaySoundExplosionEvent", VoidChannel) \
  X(playSoundProtectedAttackEvent, "PlaySoundProtectedAttackEvent", VoidChannel) \
  X(openChestEvent, "OpenChestEvent", IntChannel) \
  X(collectStealGiftEvent, "CollectStealGiftEvent", VoidChannel) \
  X(showSuccessStealPanelEvent, "ShowSucessStealPanelEvent", BoolChannel) \
  X(showBagCoinsEvent, "ShowBagCoinsEvent", BoolChannel) \
  X(showSmallCoinsEvent, "ShowSmallCoinsEvent", BoolChannel) \
  X(loadBackSceneEvent, "LoadBackSceneEvent", VoidChannel) \
  X(showHandPointsEvent, "ShowHandPointsEvent", BoolChannel) \
  X(startDesignStateEvent, "StartDesignStateEvent", BoolChannel) \
  X(interiorMechanicsSelectedEvent, "InteriorMechanicsSelectedEvent", InteriorPieceChannel) \
  X(changeColorInteriorEvent, "ChangeColorInteriorEvent", IntChannel) \
  X(colorizeMechanicsEvent, "ColorizeMechanicsEvent", VoidChannel) \
  X(applyColorInteriorEvent, "ApplyColorInteriorEvent", BoolChannel) \
  X(showSelectColorPanelEvent, "ShowSelectColorPanelEvent", BoolChannel) \
  X(showApplyColorPanelEvent, "ShowApplyColorPanelEvent", BoolChannel) \
  X(showColorizeButtonEvent, "ShowColorizeButtonEvent", BoolChannel) \
  X(showCompleteDesignPanelEvent, "ShowCompleteDesignPanelEvent", BoolChannel) \
  X(collectDesignGiftEvent, "CollectDesignGiftEvent", VoidChannel) \
  X(changeStarsTextEvent, "ChangeStarsTextEvent", IntChannel) \
  X(watchAdEvent, "WatchAdEvent", VoidChannel) \
  X(showGiftPanelEvent, "ShowGiftPanelEvent", BoolChannel) \
  X(changeCountGiftCoinsEvent, "ChangeCountGiftCoinsEvent", IntChannel) \
  X(collectGiftEvent, "CollectGiftEvent", VoidChannel) \
  X(changeUserNameEvent, "ChangeUserNameEvent", StringChannel) \
  X(changeUserIconEvent, "ChangeUserIconEvent", IntChannel) \
  X(playSoundClickButtonEvent, "PlaySoundClickButtonEvent", VoidChannel) \
  X(playSoundFireworksEvent, "PlaySoundFireworksEvent", VoidChannel) \
  X(showDesignButtonEvent, "ShowDesignButtonEvent", BoolChannel)

namespace pv {

class EventChannels {
 public:
  EventChannels(const EventChannels&) = delete;
  EventChannels& operator=(const EventChannels&) = delete;

#define PV_DECLARE_EVENT_CHANNEL(field, name, type) type field{"channel:" name};
  PV_EVENT_CHANNEL_TABLE(PV_DECLARE_EVENT_CHANNEL)
#undef PV_DECLARE_EVENT_CHANNEL

  /// The asset back controls bind to.
  BackToMapChannel goBack{"goBack"};

  /// The channel named `name`, made on first use. nullptr (and an error in the log) when the name
  /// already belongs to a channel of another class: a field bound to it would never meet the others.
  template <class Channel>
  Channel* find(std::string_view name);

  /// Number of channels, the table's and those made by find.
  size_t size() const { return entries_.size(); }
  /// Listeners subscribed to the channel named `name` (0 for an unknown name).
  size_t listenerCount(std::string_view name) const;
  /// Drops every listener of every channel (a fresh process, for tests). Subscriptions still held
  /// by components become empty handles that remove nothing.
  void dropAllListeners();

 private:
  friend EventChannels& eventChannels();
  EventChannels();
  struct Entry {
    std::string name;
    ChannelAsset* asset;
    std::function<size_t()> listeners;
    std::function<void()> clear;
  };
  template <class Channel>
  void add(std::string name, Channel& c) {
    entries_.push_back({std::move(name), &c, [&c] { return c.onEventRaised.listenerCount(); },
                        [&c] { c.onEventRaised.clear(); }});
  }
  /// The back channel has no listeners: raising it always loads the map.
  void add(std::string name, BackToMapChannel& c) { entries_.push_back({std::move(name), &c, [] { return size_t(0); }, [] {}}); }
  const Entry* entry(std::string_view name) const;

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<ChannelAsset>> made_;  // channels made by find
};

/// The process's channels.
EventChannels& eventChannels();

template <class Channel>
Channel* EventChannels::find(std::string_view name) {
  if (const Entry* e = entry(name)) {
    if (auto* c = dynamic_cast<Channel*>(e->asset)) return c;
    log::error("channel \"{}\" exists with another payload; the field asking for it stays unbound", name);
    return nullptr;
  }
  auto made = std::make_unique<Channel>("channel:" + std::string(name));
  Channel* c = made.get();
  made_.push_back(std::move(made));
  add(std::string(name), *c);
  return c;
}

}  // namespace pv
