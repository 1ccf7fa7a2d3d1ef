/*
 * Tests of the initialization file reader share these helpers: read_config writes a text to a
 * scratch directory, reads it back and returns status, settings and box texts together, and the
 * other functions build the box texts to compare with.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "scratch_dir.h"
#include "shell/init_reader.h"
#include "shell/recording_ui_port.h"

namespace lp::test {

using Texts = std::vector<std::string>;

inline std::string parse_error(const std::string& detail) {
  return "Error <48> : Error in parsing source file[" + detail + "]";
}

inline const std::string kOverlapWarning =
    "Warning <200> : Valid page ranges overlap in the init file";

inline std::string area_warning(const std::string& detail) {
  return "Warning <204> : Profile area not completely given [" + detail + "]";
}

struct ReadResult {
  StatusWord status = kOk;
  InitSettings settings;
  Texts boxes;
};

// Writes `text` as an initialization file and reads it.
inline ReadResult read_config(const ScratchDir& dir, std::string_view text) {
  ReadResult result;
  RecordingUiPort ui;
  // The file name is fixed, so calls on one directory share a path.
  result.status = read_init_file(dir.write("lpuinit.dat", text).string(), result.settings, ui);
  result.boxes = ui.texts();
  return result;
}

}  // namespace lp::test
