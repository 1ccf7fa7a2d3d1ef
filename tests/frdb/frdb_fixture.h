/*
 * Gives each test a scratch directory, a recording UI port and a new catalogue, with helpers to
 * fill and inspect them. A test writes its library files first, then calls load() or
 * load_frames(), and after that looks entries up by name or reads the recorded boxes. lex_all
 * stands apart: it runs only the lexer, over one file.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frdb/cdb_catalog.h"
#include "frdb/frdb_lexer.h"
#include "frdb/init_cdb_label.h"
#include "shell/recording_ui_port.h"
#include "shell/scratch_dir.h"

namespace lp::test {

// The box of a frame database syntax message.
inline std::string line_error(const std::string& message, int line) {
  return "Error <0> : [" + message + " (line " + std::to_string(line) + ")]";
}

inline std::string free_error(const std::string& text) {
  return "Error <0> : [" + text + "]";
}

// The header frame.dat needs before its frames.
inline const std::string kCtime = "/CTIME = \"01-JAN-2025 00:00:00\" /\n";

// A scratch frame database directory, loaded with init_cdb_label into a
// fresh catalogue.
class FrdbTest : public ::testing::Test {
 protected:
  ScratchDir dir;
  RecordingUiPort ui;
  CdbCatalog catalog;

  void write(const std::string& name, std::string_view text) { dir.write(name, text); }

  // File names are appended to this path as it stands, hence the trailing slash.
  std::string directory() const { return dir.path().string() + "/"; }

  StatusWord load() {
    InitSettings settings;
    settings.FRDBPATH = directory();
    return init_cdb_label(catalog, settings, ui);
  }

  // Loads a frame.dat holding `frames` after its header.
  StatusWord load_frames(const std::string& frames) {
    write("frame.dat", kCtime + frames);
    return load();
  }

  CatalogEntry& entry(std::string_view name) {
    CatalogEntry* found = find_frdb_entry(catalog, name);
    // Fatal ASSERT macros need a function returning void, so a missing name is thrown as an
    // exception, which GoogleTest reports as a failure.
    if (found == nullptr) throw std::runtime_error("no entry " + std::string(name));
    return *found;
  }
  // The named entry has to be a VALINP, because body_of gives null for an entry of another kind.
  const ValinpBody& valinp(std::string_view name) { return *body_of<ValinpBody>(entry(name)); }
  const FrameBody& frame(std::string_view name) { return *body_of<FrameBody>(entry(name)); }

  std::vector<std::string> error_boxes() const {
    std::vector<std::string> out;
    for (const auto& box : ui.boxes) {
      if (box.kind == BoxKind::Error) out.push_back(box.text);
    }
    return out;
  }
};

// Lexes one file completely into its tokens.
struct Lexed {
  std::vector<FrdbToken> tokens;
  std::vector<std::string> texts;
  std::vector<int> lines;
};

inline Lexed lex_all(const ScratchDir& dir, std::string_view text, RecordingUiPort& ui) {
  FrdbLexer lexer(ui);
  Lexed out;
  if (!lexer.open(dir.write("lexed.lib", text).string())) return out;
  // open() leaves the first token ready, so each token is recorded before next_token() moves on.
  // EndOfFile itself is not stored.
  while (lexer.token() != FrdbToken::EndOfFile) {
    out.tokens.push_back(lexer.token());
    out.texts.emplace_back(lexer.token_text());
    out.lines.push_back(lexer.line());
    lexer.next_token();
  }
  return out;
}

}  // namespace lp::test
