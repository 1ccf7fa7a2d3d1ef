#pragma once
#include <filesystem>

namespace lp::bench {

// Size of a synthetic frame database.
struct FrdbShape {
  int frames = 2000;             // ordinary frames in frame.dat
  int nodes_per_frame = 100;     // value inputs and sets in each
  int library_nodes = 5000;      // refer.lib
  int menus = 500;               // catsel.lib, 8 sets of 3 items each
  int malfunction_frames = 200;  // malf.lib, 30 nodes each
};

// Writes refer.lib, catsel.lib, malf.lib and frame.dat into `dir`. Every
// OBJECT reference resolves; the InitFrame lists the first 299 frames and
// the criteria frame. Same shape, same bytes.
void generate_frdb(const std::filesystem::path& dir, const FrdbShape& shape);

}  // namespace lp::bench
