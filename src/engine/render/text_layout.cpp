/*
 * Splits text into lines and works out the size of the block they fill. Each newline ends a
 * paragraph; with a wrap width, a paragraph is filled greedily word by word, and a word too wide
 * for a line is cut between characters. Trimming, the widest line and the total height are settled
 * only after all lines exist, because they depend on the final set.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"

namespace pv {
namespace {

// Length of the UTF-8 sequence starting at s[i]; stray continuation bytes count as one.
size_t codepointLength(std::string_view s, size_t i) {
  // Continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 count as one character.
  size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

std::string_view trimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Splits a word that is wider than the line by itself at character boundaries.
void breakWord(Font& font, std::string_view word, int px, int limit, std::vector<TextLine>& out, std::string& cur) {
  // Full pieces go to `out`, while the last one stays in `cur` so the words that follow can join
  // its line.
  size_t start = 0;
  while (start < word.size()) {
    size_t end = start;
    size_t best = start;
    while (end < word.size()) {
      size_t next = end + codepointLength(word, end);
      // The `best > start` test lets every piece take at least one character, even one wider than
      // the limit; without it the loop would not advance.
      if (font.lineWidth(word.substr(start, next - start), px) > limit && best > start) break;
      best = end = next;
    }
    std::string_view piece = word.substr(start, best - start);
    if (best < word.size()) {
      out.push_back({std::string(piece), font.lineWidth(piece, px)});
    } else {
      cur.assign(piece);
    }
    start = best;
  }
}

void wrapParagraph(Font& font, std::string_view para, int px, int limit, std::vector<TextLine>& out) {
  std::string cur;
  size_t i = 0;
  while (i <= para.size()) {
    size_t sp = para.find(' ', i);
    if (sp == std::string_view::npos) sp = para.size();
    std::string_view word = para.substr(i, sp - i);
    i = sp + 1;
    // Empty words come from leading, trailing or repeated spaces, so runs of spaces collapse to
    // one when wrapping.
    if (word.empty()) continue;
    std::string candidate = cur.empty() ? std::string(word) : cur + " " + std::string(word);
    if (font.lineWidth(candidate, px) <= limit) {
      cur = std::move(candidate);
      continue;
    }
    if (!cur.empty()) out.push_back({cur, font.lineWidth(cur, px)});
    cur.clear();
    if (font.lineWidth(word, px) <= limit) cur.assign(word);
    else breakWord(font, word, px, limit, out, cur);
  }
  // Pushed even when empty, so a blank paragraph still takes up a line.
  out.push_back({cur, font.lineWidth(cur, px)});
}

}  // namespace

TextLayout layoutText(Font& font, std::string_view text, int px, int outline, float wrapWidth, float lineSpacing) {
  TextLayout lay;
  if (text.empty()) return lay;
  Font::Metrics m = font.metrics(px);
  lay.outline = std::max(0, outline);
  lay.lineStep = std::max(1, int(std::lround(float(m.lineSkip) * std::max(0.f, lineSpacing))));
  // The outline uses room on both sides: a wrap width of 200.7 with outline 3 leaves 194 for text.
  // Zero turns wrapping off.
  int limit = wrapWidth > 0.f ? std::max(1, int(std::floor(wrapWidth)) - 2 * lay.outline) : 0;

  size_t start = 0;
  // `<=` gives a trailing newline its own empty line: "a\n" yields two lines.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    std::string para(text.substr(start, nl - start));
    std::erase(para, '\r');
    std::replace(para.begin(), para.end(), '\t', ' ');
    if (limit > 0) {
      wrapParagraph(font, para, px, limit, lay.lines);
    } else {
      std::string_view t = para;
      lay.lines.push_back({std::string(t), font.lineWidth(t, px)});
    }
    start = nl + 1;
  }
  if (limit > 0)
    for (auto& l : lay.lines) {
      std::string_view t = trimSpaces(l.text);
      if (t.size() != l.text.size()) l = {std::string(t), font.lineWidth(t, px)};
    }
  for (const auto& l : lay.lines) lay.textWidth = std::max(lay.textWidth, l.width);
  int n = int(lay.lines.size());
  lay.width = lay.textWidth + 2 * lay.outline;
  // Only one line counts its full font height, the others add one step each: height 38, step 40,
  // three lines and outline 2 give 38 + 80 + 4 = 122.
  lay.height = m.height + (n - 1) * lay.lineStep + 2 * lay.outline;
  return lay;
}

}  // namespace pv
