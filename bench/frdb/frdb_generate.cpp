// frdb_generate DIR [FRAMES [NODES_PER_FRAME]]: writes a synthetic frame
// database (default 2000 frames of 100 nodes) and a matching lpuinit.dat.
#include <fstream>
#include <iostream>
#include <string>

#include "frdb/frdb_generator.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: frdb_generate DIR [FRAMES [NODES_PER_FRAME]]\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  lp::bench::FrdbShape shape;
  try {
    if (argc > 2) shape.frames = std::stoi(argv[2]);
    if (argc > 3) shape.nodes_per_frame = std::stoi(argv[3]);
  } catch (const std::exception&) {
    std::cerr << "frdb_generate: FRAMES and NODES_PER_FRAME are numbers\n";
    return 2;
  }
  lp::bench::generate_frdb(dir / "frdb", shape);
  std::ofstream(dir / "lpuinit.dat", std::ios::binary)
      << "FRDBPATH \"" << (dir / "frdb").string() << "/\";\r\n";
  return 0;
}
