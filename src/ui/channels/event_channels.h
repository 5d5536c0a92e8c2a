// EventChannels: the run's one set of event-channel assets. A channel is known by its field name:
// every field of one name, in whatever class or scene, is bound to the one channel of that name
// kept here, so a raise in one scene reaches the listeners of that name wherever they are.
//
// The channels of the game's table are members named exactly like the fields that use them, with
// their payload fixed by the table:
//
//   upgrade.ChangeCoinsTextEvent = &eventChannels().ChangeCoinsTextEvent;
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
// per field name with its channel class.
#define PV_EVENT_CHANNEL_TABLE(X) \
  X(UndgradeEvent, VoidChannel) \
  X(PlayUpdateEffectEvent, VoidChannel) \
  X(StopUpdateEffectEvent, VoidChannel) \
  X(UndgradeVillageEvent, VoidChannel) \
  X(UpdateVillageEvent, VoidChannel) \
  X(SaveEvent, VoidChannel) \
  X(CollectCompleteLevelBonusesEvent, VoidChannel) \
  X(SetNextLoadLevelEvent, BoolChannel) \
  X(OpenGoMapEvent, VoidChannel) \
  X(ChangeCoinsTextEvent, IntChannel) \
  X(ChangeCostUpgradeTextEvent, IntChannel) \
  X(ShowOrHideVallageUpgradePanelEvent, BoolChannel) \
  X(ShowVallageUpgradePanelEvent, BoolChannel) \
  X(ShowFreeCoinsPanelEvent, BoolChannel) \
  X(ShowCongratulationsPanelEvent, BoolChannel) \
  X(ShowComplateVillagePanelEvent, BoolChannel) \
  X(ShowDoNotHaveItYetPanelEvent, BoolChannel) \
  X(InteractableMainUpgradeButtonEvent, BoolChannel) \
  X(InteractableUpgradeButtonEvent, BoolChannel) \
  X(PlaySoundConstructionEvent, VoidChannel) \
  X(PlaySoundLevelUpEvent, VoidChannel) \
  X(PlaySoundBuildingCompleteEvent, VoidChannel) \
  X(PlayConfettiEffectEvent, VoidChannel) \
  X(PlayFireworksEffectEvent, VoidChannel) \
  X(PlaySoundCoinsEvent, VoidChannel) \
  X(ShowDotImageBuildEvent, BoolChannel) \
  X(StartSpinEvent, VoidChannel) \
  X(ClaimSpinEvent, VoidChannel) \
  X(ShowWheelOfFortuneEvent, BoolChannel) \
  X(InteractableSpinButtonEvent, BoolChannel) \
  X(ShowDotImageWheelEvent, BoolChannel) \
  X(CollectGiftSpinEvent, VoidChannel) \
  X(ShowCollectWheelOfFortuneGiftEvent, BoolChannel) \
  X(ChangeSpriteCoinsEvent, SpriteChannel) \
  X(CollectButtonEvent, SpriteChannel) \
  X(ChangeShieldTextEvent, IntChannel) \
  X(InteractableBackButtonEvent, BoolChannel) \
  X(PlaySoundSpinWheelEvent, VoidChannel) \
  X(AttackVillageEvent, VoidChannel) \
  X(AttackComplateGiftEvent, VoidChannel) \
  X(ShowSucessPanelEvent, BoolChannel) \
  X(ShowAttackBlockedPanelEvent, BoolChannel) \
  X(PlaySoundAttackEvent, VoidChannel) \
  X(PlaySoundExplosionEvent, VoidChannel) \
  X(PlaySoundProtectedAttackEvent, VoidChannel) \
  X(OpenChestEvent, IntChannel) \
  X(CollectStealGiftEvent, VoidChannel) \
  X(ShowSucessStealPanelEvent, BoolChannel) \
  X(ShowBagCoinsEvent, BoolChannel) \
  X(ShowSmallCoinsEvent, BoolChannel) \
  X(LoadBackSceneEvent, VoidChannel) \
  X(ShowHandPointsEvent, BoolChannel) \
  X(StartDesignStateEvent, BoolChannel) \
  X(InteriorMechanicsSelectedEvent, InteriorPieceChannel) \
  X(ChangeColorInteriorEvent, IntChannel) \
  X(ColorizeMechanicsEvent, VoidChannel) \
  X(ApplyColorInteriorEvent, BoolChannel) \
  X(ShowSelectColorPanelEvent, BoolChannel) \
  X(ShowApplyColorPanelEvent, BoolChannel) \
  X(ShowColorizeButtonEvent, BoolChannel) \
  X(ShowCompleteDesignPanelEvent, BoolChannel) \
  X(CollectDesignGiftEvent, VoidChannel) \
  X(ChangeStarsTextEvent, IntChannel) \
  X(WatchAdEvent, VoidChannel) \
  X(ShowGiftPanelEvent, BoolChannel) \
  X(ChangeCountGiftCoinsEvent, IntChannel) \
  X(CollectGiftEvent, VoidChannel) \
  X(ChangeUserNameEvent, StringChannel) \
  X(ChangeUserIconEvent, IntChannel) \
  X(PlaySoundClickButtonEvent, VoidChannel) \
  X(PlaySoundFireworksEvent, VoidChannel) \
  X(ShowDesignButtonEvent, BoolChannel)

namespace pv {

class EventChannels {
 public:
  EventChannels(const EventChannels&) = delete;
  EventChannels& operator=(const EventChannels&) = delete;

#define PV_DECLARE_EVENT_CHANNEL(name, type) type name{"channel:" #name};
  PV_EVENT_CHANNEL_TABLE(PV_DECLARE_EVENT_CHANNEL)
#undef PV_DECLARE_EVENT_CHANNEL

  /// The asset back controls bind to.
  BackToMapChannel GoBack{"goBack"};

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
    entries_.push_back({std::move(name), &c, [&c] { return c.OnEventRaised.listenerCount(); },
                        [&c] { c.OnEventRaised.clear(); }});
  }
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
