#include "engine/audio/clip_prerender.h"

#include <gtest/gtest.h>

#include <atomic>

using pv::AudioClip;
using pv::ClipPtr;

TEST(ClipPrerenderer, RendersEveryClipOnceWhileTheGameUsesThemToo) {
  std::atomic<int> runs[16] = {};
  std::vector<ClipPtr> clips;
  for (int i = 0; i < 16; ++i)
    clips.push_back(AudioClip::fromGenerator("c" + std::to_string(i), [&runs, i] {
      ++runs[i];
      return std::vector<float>(20000 + 1000 * static_cast<size_t>(i), 0.1f);
    }));
  clips.push_back(nullptr);  // skipped
  pv::ClipPrerenderer pre(clips);
  // The game plays some of them meanwhile, from the end of the list backwards.
  for (int i = 15; i >= 8; --i) EXPECT_EQ(clips[i]->frames(), 20000u + 1000u * static_cast<unsigned>(i));
  pre.wait();
  EXPECT_TRUE(pre.done());
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(clips[i]->rendered()) << i;
    EXPECT_EQ(runs[i].load(), 1) << i;
  }
}

TEST(ClipPrerenderer, DestroyingItEarlyLeavesTheRestToRenderOnDemand) {
  std::vector<ClipPtr> clips;
  for (int i = 0; i < 200; ++i)
    clips.push_back(AudioClip::fromGenerator("slow", [] { return std::vector<float>(44100, 0.f); }));
  { pv::ClipPrerenderer pre(clips); }  // a scene that ends at once: the worker stops and joins
  for (const ClipPtr& c : clips) EXPECT_EQ(c->frames(), 44100u);
}
