#pragma once
#include <cstdint>
#include <functional>

#include "shell/init_settings.h"

namespace lp::ui {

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
  ProfileArea area;  // the profile area, already adjusted for profile mode
};

struct CharacterCell {
  int width = 0;
  int height = 0;
  int font_height = 0;  // the request the final font was made with
  int font_width = 0;
  bool operator==(const CharacterCell&) const = default;
};

// Profile mode draws the time axis in steps of 12 columns: ENDCOL moves so
// that the area's column span becomes the nearest multiple of 12.
std::int16_t profile_endcol_for_time_steps(const ProfileArea& area);

// The cell every grid drawing converts rows and columns with.
CharacterCell compute_character_cell(const CellInputs& in, const FontFactory& make_font);

}  // namespace lp::ui
