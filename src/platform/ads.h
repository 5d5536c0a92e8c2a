// Adverts: a banner at the bottom of the screen for the whole run, full-screen interstitials, and
// rewarded videos that pay only when they were watched to the end.
//
// `AdsProvider` keeps the bookkeeping every advert network shares (initialised or not, what is
// loaded, what is on screen, the one pending rewarded callback) and tells an observer (the trace)
// about every request and result as (kind, result):
//   kind   "banner", "interstitial", "rewarded"
//   result "requested" (the game asked to show one), "loaded" / "load_failed" (a preload),
//          "shown", "hidden" (banner), "closed" (interstitial), "completed" / "skipped" (rewarded),
//          "not_available" (nothing could be shown: not initialised, no fill, or another full-screen
//          advert is up).
// A subclass decides whether an advert can be had (`load`) and presents what is on screen; it ends a
// full-screen advert with closeInterstitial() or finishRewarded().
//
// A rewarded callback is called exactly once per showRewardedVideo: with `completed` true only when
// the video was watched to the end, false when skipped or not available. It may be called inside
// showRewardedVideo (not available) or later, from whatever ends the video. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pv {

enum class AdKind { Banner, Interstitial, Rewarded };
/// "banner", "interstitial", "rewarded".
const char* adKindName(AdKind k);

enum class BannerPosition { Bottom, Top };
/// Networks offer smart and adaptive banners too; the game asks for a plain one.
enum class BannerType { Plain, Smart, Adaptive };

enum class RewardedOutcome { Completed, Skipped, NotAvailable };

/// What a rewarded video's callback is told.
struct RewardedResult {
  RewardedOutcome outcome = RewardedOutcome::NotAvailable;
  std::string advertiser;  // who served it ("" when nothing was shown)
  bool completed() const { return outcome == RewardedOutcome::Completed; }
};
using RewardedCallback = std::function<void(const RewardedResult&)>;

/// The result words of the trace.
namespace adresult {
inline constexpr const char* kRequested = "requested";
inline constexpr const char* kLoaded = "loaded";
inline constexpr const char* kLoadFailed = "load_failed";
inline constexpr const char* kShown = "shown";
inline constexpr const char* kHidden = "hidden";
inline constexpr const char* kClosed = "closed";
inline constexpr const char* kCompleted = "completed";
inline constexpr const char* kSkipped = "skipped";
inline constexpr const char* kNotAvailable = "not_available";
}  // namespace adresult

class AdsProvider {
 public:
  using Observer = std::function<void(AdKind kind, std::string_view result)>;
  /// What fills the screen.
  enum class Screen { None, Interstitial, Rewarded };

  virtual ~AdsProvider() = default;

  /// Must come before any other request (those made before are not available). Preloads one
  /// interstitial and one rewarded video. Calling it again does nothing more.
  void initialize();
  bool initialized() const { return initialized_; }

  /// Shows the banner (no result is returned to the game); again while shown does nothing.
  void showBanner(BannerPosition position = BannerPosition::Bottom, BannerType type = BannerType::Plain);
  void hideBanner();
  bool bannerShown() const { return bannerShown_; }
  BannerPosition bannerPosition() const { return bannerPosition_; }

  /// Preloads an interstitial (a show loads one itself when none is ready).
  void requestInterstitial();
  bool interstitialReady() const { return interstitialReady_; }
  /// Covers the screen with an interstitial until it is closed. Nothing is returned.
  void showInterstitial();

  void requestRewardedVideo();
  bool rewardedVideoReady() const { return rewardedReady_; }
  /// Plays a rewarded video; `done` is called once when it closes (see the top of this file).
  void showRewardedVideo(RewardedCallback done);

  Screen screen() const { return screen_; }

  /// Ends the interstitial on screen ("closed"); nothing when none is up.
  void closeInterstitial();
  /// Ends the rewarded video on screen: "completed" when watched to the end, "skipped" otherwise;
  /// the callback is called after the screen is clear. Nothing when none is up.
  void finishRewarded(bool watchedToEnd);

  /// One observer (the trace); nullptr removes it. Exceptions from it are logged and swallowed.
  void setObserver(Observer obs) { observer_ = std::move(obs); }

 protected:
  /// Whether the network has an advert of this kind now (a banner, an interstitial, a video).
  virtual bool load(AdKind kind) = 0;
  /// Who serves the adverts (the rewarded callback's `advertiser`).
  virtual std::string advertiser() const = 0;
  /// The banner or the full-screen advert appeared or went away.
  virtual void presentationChanged() {}
  /// Sees every (kind, result) before the observer does.
  virtual void noted(AdKind /*kind*/, std::string_view /*result*/) {}

  void note(AdKind kind, std::string_view result);

 private:
  bool loadNow(AdKind kind);
  /// Calls `done` with the result, catching what it throws.
  void deliver(RewardedCallback& done, RewardedResult r);

  Observer observer_;
  bool initialized_ = false;
  bool bannerShown_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  bool interstitialReady_ = false;
  bool rewardedReady_ = false;
  Screen screen_ = Screen::None;
  RewardedCallback pending_;
};

}  // namespace pv
