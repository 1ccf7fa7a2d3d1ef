#pragma once
#include <cstdint>
#include <functional>

#include "shell/init_settings.h"

namespace lp {

// What a font made for a requested cell turned out to be.
struct FontProbe {
  int height = 0;         // real height in pixels
  int average_width = 0;  // average character width
  int sample_width = 0;   // width of the text "aAbBcCdD01"
};

// Makes the main text font for a requested height and width and reports it.
using FontFactory = std::function<FontProbe(int height, int width)>;

struct CellInputs {
  int screen_width = 0;
  int client_width = 0;
  int client_height = 0;
  int title_unit = 0;
  int profile_mode = 0;
  ProfileArea area;  // as adjust_settings_for_startup left it
};

struct CharacterCell {
  int width = 0;
  int height = 0;
  int font_height = 0;  // the request the final font was made with
  int font_width = 0;
  bool operator==(const CharacterCell&) const = default;
};

// The cell every grid drawing converts rows and columns with.
CharacterCell compute_character_cell(const CellInputs& in, const FontFactory& make_font);

// The cell start-up computes for a screen of this size whose client area is
// the whole screen, with a font that has exactly the size requested: the
// cell of a program without a window. `settings` as
// adjust_settings_for_startup left them.
CharacterCell windowless_character_cell(const InitSettings& settings, int screen_width,
                                        int screen_height);

}  // namespace lp
