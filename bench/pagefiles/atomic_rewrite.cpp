// The reference of the safe-save benchmark: the least a program can do to
// replace every file of a directory atomically. Each "*.src" file is read,
// written again under a temporary name and renamed over itself; then
// everything is synced once.
// Usage: atomic_rewrite DIRECTORY
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: atomic_rewrite DIRECTORY\n");
    return 2;
  }
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    if (entry.path().extension() != ".src") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::path temporary = entry.path();
    temporary += ".tmp";
    std::ofstream(temporary, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    fs::rename(temporary, entry.path());
  }
  ::sync();
  return 0;
}
