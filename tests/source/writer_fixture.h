#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The lines of a generated file (without their "\r\n").
inline std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The whole block of lines from the first line equal to `first` up to and
// including the next line equal to `last`; empty when there is none.
inline std::vector<std::string> block(const std::string& text, std::string_view first,
                                      std::string_view last) {
  std::vector<std::string> lines = split_lines(text);
  auto begin = std::find(lines.begin(), lines.end(), first);
  if (begin == lines.end()) return {};
  auto end = std::find(begin, lines.end(), last);
  if (end == lines.end()) return {};
  return {begin, end + 1};
}

// The text rows of a generated file: the lines after the header up to
// "!VAD:TEXT_START".
inline std::vector<std::string> text_rows(const std::string& text) {
  std::vector<std::string> lines = split_lines(text);
  auto begin = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("/NOMARKER/") != std::string::npos;
  });
  auto end = std::find(begin, lines.end(), "!VAD:TEXT_START");
  if (begin == lines.end()) return {};
  return {begin + 1, end};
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

  EXERCISE& step_at(int row, StepKind kind = step_kind::kToggle, int number = 1) {
    return golden::add_step(page(), 2, row, kind, number, {"STEP TEXT"});
  }
  TRIGGER& slot(EXERCISE& step, int index) { return golden::slot_of(step, index); }
  EntryRef node(std::string_view name) { return golden::node(w(), name); }
  // A direct set label selection with a text value.
  SELECTION& direct_item(TRIGGER& trigger, std::string_view label, std::string_view value) {
    SELECTION& item =
        golden::add_selection(trigger, make_direct_label(EntryKind::DIRECT_LABEL, label), 1);
    set_value_text(item, value);
    return item;
  }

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
