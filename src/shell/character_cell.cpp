/*
 * Works out the pixel size of one grid cell from the screen, the client area and the profile area,
 * together with the font request that fits it. The font factory is called at least once, and what
 * it reports decides the final cell, so the result depends on the real font and not only on the
 * request.
 */
#include "shell/character_cell.h"

#include <algorithm>

namespace lp {
namespace {

// A configuration with a degenerate area must not divide by zero.
int at_least_one(int value) {
  return std::max(1, value);
}

}  // namespace

CharacterCell compute_character_cell(const CellInputs& in, const FontFactory& make_font) {
  int request_height = 0;
  int request_width = 0;
  int desired_height = 0;
  if (in.profile_mode == 0 && in.screen_width < 800) {
    request_width = 3;
    request_height = 9;
    desired_height = 9;
  } else {
    // With STCOL 6, ENDCOL 89, ENDROW 45, a 1920 by 1080 client area and title unit 45, this gives
    // 1025 / 49 = 20 high and 1920 / 99 = 19 wide.
    desired_height = (in.client_height - in.title_unit - 10) / at_least_one(in.area.ENDROW + 4);
    request_height = desired_height;
    request_width = in.client_width / at_least_one(2 * (in.area.STCOL - 1) + in.area.ENDCOL);
  }

  FontProbe font = make_font(request_height, request_width);
  if (in.profile_mode != 0) {
    // A font can come out taller than requested, so the request shrinks until the font fits the
    // row or the request reaches 0.
    while (font.height > desired_height && request_height > 0) {
      --request_height;
      font = make_font(request_height, request_width);
    }
  }

  CharacterCell cell;
  cell.width = at_least_one(in.screen_width > 800 ? font.sample_width / 10 : font.average_width);
  cell.height = at_least_one(std::max(desired_height, font.height));
  cell.font_height = request_height;
  cell.font_width = request_width;
  return cell;
}

CharacterCell windowless_character_cell(const InitSettings& settings, int screen_width,
                                        int screen_height) {
  CellInputs in;
  in.screen_width = screen_width;
  in.client_width = screen_width;
  in.client_height = screen_height;
  in.title_unit = screen_height / 24;
  in.profile_mode = settings.profile_mode;
  in.area = settings.PROF_ATTRIB.AREA;
  return compute_character_cell(in, [](int height, int width) {
    // The sample is ten characters wide, so either width rule above yields the requested width.
    return FontProbe{height, width, width * 10};
  });
}

}  // namespace lp
