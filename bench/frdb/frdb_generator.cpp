/*
 * Writes a complete synthetic frame database as text: three library files and the frame.dat that
 * refers to them. Names are computed from running numbers by small helpers, and a record and the
 * OBJECT lines naming it go through the same formatting, so a change to one prefix or width has to
 * reach both sides. There is no random input and no state outside the FrdbShape passed in. The
 * reference loops are bounded by the shape's counts, so that they stay within what the libraries
 * define.
 */
#include "frdb/frdb_generator.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace lp::bench {
namespace {

// Order matters: write_value_node picks an entry by index % 8, adds limits for entries 0 and 1 and
// a scale for entry 1 alone.
constexpr const char* kFormats[] = {"X", "X.X",      "D",         "A",
                                    "O", "HH:MM:SS", "SXX:XX:XX", "SXXX:XX:XX"};

// Pads with zeros on the left and never cuts: number(42, 5) gives 00042, while number(12345, 4)
// stays 12345, so names stay unique past the width.
std::string number(int value, int width) {
  std::string text = std::to_string(value);
  const auto digits = static_cast<std::size_t>(width);
  if (text.size() >= digits) return text;
  return std::string(digits - text.size(), '0') + text;
}

std::string library_name(int i) {
  return "LIB" + number(i, 5);
}
std::string menu_name(int i) {
  return "MENU" + number(i, 4);
}
std::string frame_name(int i) {
  return "FRAME" + number(i, 4);
}

// Writes the record from its keyword on; the caller first puts the slash of a library entry or the
// indentation of a nested one. Index 9 gives format X.X, label element 2, MAXIMUM 109 and a SCALE.
// The index must not be negative, or the format lookup leaves the array.
void write_value_node(std::ofstream& out, const std::string& name, int index, const char* keyword) {
  const char* format = kFormats[index % 8];
  out << keyword << " NAME = " << name << ", TEXT = \"Parameter " << index << " of " << name
      << "\",\n"
      << "  LABEL = X" << name << "(" << index % 4 + 1 << "), FORMAT = " << format;
  // MAXIMUM runs from 100 to 999, so the default of 50 is always within the limits.
  if (index % 8 <= 1) out << ", MINIMUM = 0, MAXIMUM = " << 100 + index % 900 << ", DEFAULT = 50";
  if (index % 8 == 1) out << ", SCALE = 2.5";
  out << ",\n  HELP = \"Synthetic value input number " << index << "\" /\n";
}

void write_refer_lib(const std::filesystem::path& path, const FrdbShape& shape) {
  // Binary mode keeps the line ends as written on every platform.
  std::ofstream out(path, std::ios::binary);
  out << "! synthetic library nodes\n";
  for (int i = 0; i < shape.library_nodes; ++i) {
    out << '/';
    write_value_node(out, library_name(i), i, i % 5 == 0 ? "BOOLEAN" : "DECIMAL");
  }
}

void write_catsel_lib(const std::filesystem::path& path, const FrdbShape& shape) {
  std::ofstream out(path, std::ios::binary);
  for (int m = 0; m < shape.menus; ++m) {
    out << "/START_MENU NAME = " << menu_name(m) << ", TEXT = \"Menu " << m
        << "\", HELP = \"Presets\" /\n";
    for (int s = 0; s < 8; ++s) {
      out << "  SETVALUE NAME = " << menu_name(m) << "_S" << s << ", TEXT = \"Preset " << s << "\""
          << (s == 0 ? ", DEFNODE" : "") << ",\n";
      for (int item = 0; item < 3; ++item) {
        // The label depends on the menu and item but not on the preset, so all eight presets of a
        // menu set the same three labels. Preset 2 gives them 20, 21 and 22.
        out << "    ITEM = (LABEL = M" << m << "L" << item << ", VALUE = " << s * 10 + item
            << "),\n";
      }
      out << "    AUTO_TEXT = \"Preset " << s << " set\" /\n";
    }
    out << "END_MENU /\n";
  }
}

void write_malf_lib(const std::filesystem::path& path, const FrdbShape& shape) {
  std::ofstream out(path, std::ios::binary);
  for (int f = 0; f < shape.malfunction_frames; ++f) {
    out << "/START_FRAME NAME = MALF" << number(f, 4) << ", TEXT = \"Malfunctions " << f
        << "\", MALF_FRAME /\n";
    for (int m = 0; m < 10; ++m) {
      // The three systems differ in shape: a bare label, a label with an additional BOOLEAN, and a
      // numeric one with format and limits.
      out << "  MALF NAME = M" << f << "X" << m << ", TEXT = \"System " << m << "\",\n"
          << "    SYSTEM = (NAME = FAIL, LABEL = MF" << f << "X" << m << "F),\n"
          << "    SYSTEM = (NAME = FIRE, LABEL = MF" << f << "X" << m << "R, BOOLEAN = WL" << f
          << "X" << m << "),\n"
          << "    SYSTEM = (NAME = LEAK, LABEL = MF" << f << "X" << m
          << "L, FORMAT = X.X, MINIMUM = 0, MAXIMUM = 100, SCALE = 0.01) /\n";
    }
    out << "END_FRAME /\n";
  }
}

void write_frame_dat(const std::filesystem::path& path, const FrdbShape& shape) {
  std::ofstream out(path, std::ios::binary);
  out << "/CTIME = \"01-JAN-2025 00:00:00\" /\n";
  int node = 0;
  for (int f = 0; f < shape.frames; ++f) {
    out << "/START_FRAME NAME = " << frame_name(f) << ", TEXT = \"Frame " << f << "\",\n"
        << "             HELP = \"Synthetic frame\"" << (f % 10 == 0 ? ", IC_FRAME" : "") << " /\n";
    // node counts on across frames and also advances on references. With 100 nodes per frame,
    // position 5 of frame 2 is node 205, which takes format 205 % 8 = 5 and therefore no limits.
    for (int n = 0; n < shape.nodes_per_frame; ++n, ++node) {
      std::string name = "F" + number(f, 4) + "N" + number(n, 3);
      // The second test keeps the remainder below from dividing by zero when the shape has no
      // library nodes.
      if (n % 25 == 24 && shape.library_nodes > 0) {
        out << "  OBJECT NAME = " << library_name(node % shape.library_nodes) << " /\n";
      } else if (n % 50 == 49 && shape.menus > 0) {
        out << "  OBJECT NAME = " << menu_name(node % shape.menus) << " /\n";
      } else if (n % 10 == 9) {
        out << "  SETVALUE NAME = " << name << ", TEXT = \"Set " << n << "\",\n"
            << "    ITEM = (LABEL = S" << name << ", VALUE = 1), ITEM = (LABEL = T" << name
            << ", VALUE = \"ON\", DELAYSET = 5) /\n";
      } else {
        out << "  ";
        write_value_node(out, name, node, n % 3 == 0 ? "BOOLEAN" : "DECIMAL");
      }
    }
    // Frame f takes malfunction frame f, so malfunction frames beyond the number of ordinary
    // frames are defined but not referenced here.
    if (f < shape.malfunction_frames) out << "  OBJECT NAME = MALF" << number(f, 4) << " /\n";
    out << "END_FRAME /\n";
  }
  out << "/START_FRAME NAME = CRIT, TEXT = \"Criteria\", CRIT_FRAME /\n";
  for (int i = 0; i < std::min(shape.library_nodes, 50); ++i)
    out << "  OBJECT NAME = " << library_name(i) << " /\n";
  out << "END_FRAME /\n/START_FRAME NAME = INDEX, TEXT = \"Parameter selection\", INIT_FRAME /\n";
  // With CRIT added below, the index holds at most 300 objects.
  for (int f = 0; f < std::min(shape.frames, 299); ++f)
    out << "  OBJECT NAME = " << frame_name(f) << " /\n";
  out << "  OBJECT NAME = CRIT /\nEND_FRAME /\n";
}

}  // namespace

// An existing directory is accepted and the four files in it are overwritten. Each stream closes
// when its writer returns, so the files can be read after this call.
void generate_frdb(const std::filesystem::path& dir, const FrdbShape& shape) {
  std::filesystem::create_directories(dir);
  write_refer_lib(dir / "refer.lib", shape);
  write_catsel_lib(dir / "catsel.lib", shape);
  write_malf_lib(dir / "malf.lib", shape);
  write_frame_dat(dir / "frame.dat", shape);
}

}  // namespace lp::bench
