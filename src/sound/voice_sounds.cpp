// Little voices: the freed pets' baby sounds and the characters' exclamations.
#include <cmath>

#include "sound/sound_kit.h"
#include "sound/sound_recipes.h"

namespace pv::recipes {
using namespace synth;
using namespace soundkit;

namespace {
const Vowel kOo{350, 900, 2400, 1.f, 0.4f, 0.15f};
const Vowel kAh{750, 1250, 2600, 1.f, 0.55f, 0.2f};
const Vowel kEh{520, 1900, 2700, 1.f, 0.6f, 0.25f};
const Vowel kEe{300, 2300, 3000, 1.f, 0.55f, 0.3f};
const Vowel kOh{460, 820, 2500, 1.f, 0.45f, 0.18f};
}  // namespace

Buffer baby(int i) {
  Buffer out;
  if (i == 0) {
    // A coo: "oo-ah", rising and settling, with a childlike vibrato.
    out = voice(0.6f, [](float t) {
      const float contour = t < 0.25f ? 500.f + 600.f * t : 650.f - 250.f * (t - 0.25f);
      return contour * std::pow(2.f, 0.3f * std::sin(6.28318f * 6.f * t) / 12.f);
    }, kOo, kAh, 0.04f, 181);
  } else {
    // A giggle: four quick "he" syllables stepping down.
    out = silence(0.6f);
    for (int s = 0; s < 4; ++s) {
      const float hz = 720.f - 50.f * static_cast<float>(s);
      Buffer syl = voice(0.09f, glide(hz * 1.05f, hz, 0.09f), kEh, kEh, 0.25f, 182 + static_cast<uint32_t>(s));
      mixInto(out, syl, 0.13f * static_cast<float>(s), 1.f - 0.12f * static_cast<float>(s));
    }
  }
  finish(out);
  return out;
}

Buffer character(int i) {
  Buffer out;
  switch (i) {
    case 0:  // "hi!": short and bright, pitch rising
      out = voice(0.35f, glide(330.f, 430.f, 0.35f), kAh, kEe, 0.05f, 191);
      break;
    case 1:  // "yay!": up and a little back down, opening from "e" to "ah"
      out = voice(0.5f, [](float t) { return t < 0.2f ? 380.f + 700.f * t : 520.f - 150.f * (t - 0.2f); },
                  kEh, kAh, 0.05f, 192);
      break;
    default:  // "oh?": dips, then lifts like a question
      out = voice(0.45f, [](float t) { return t < 0.2f ? 300.f - 200.f * t : 260.f + 400.f * (t - 0.2f); },
                  kOh, kOo, 0.05f, 193);
      break;
  }
  finish(out);
  return out;
}

}  // namespace pv::recipes
