#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/scratch_dir.h"
#include "source/golden_pages.h"
#include "source/source_writer.h"

namespace lp::test {

inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The lines as a source file holds them, each ended by "\r\n".
inline std::string crlf_lines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

// A workspace whose page is written into a string.
class WriterTest : public ::testing::Test {
 protected:
  explicit WriterTest(InitSettings settings = InitSettings{}) { reset(std::move(settings)); }

  void reset(InitSettings settings) {
    space.reset();
    space = std::make_unique<golden::GoldenWorkspace>(std::move(settings));
    golden::add_golden_catalog(w().catalog);
  }
  Workspace& w() { return space->ws; }
  PageRecord& page() { return space->ws.page(); }
  RecordingUiPort& ui() { return space->ui; }

  std::string generate() {
    std::ostringstream out;
    result = generate_page_source(w(), info, request, out);
    return out.str();
  }

  std::unique_ptr<golden::GoldenWorkspace> space;
  PageSourceInfo info;
  SourceWriteRequest request;
  GenerationResult result;
};

}  // namespace lp::test
