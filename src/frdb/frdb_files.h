#pragma once
#include <string>

#include "frdb/frdb_load.h"
#include "shell/status_word.h"

namespace lp {

// Readers of the four frame database files. Each reads one file completely
// and returns 0, 101 when it cannot be opened (only frame.dat says so), or
// for malf.lib and frame.dat 102 on a fatal error.
StatusWord read_refer_lib(FrdbLoad& load, const std::string& path);
StatusWord read_catsel_lib(FrdbLoad& load, const std::string& path);
StatusWord read_malf_lib(FrdbLoad& load, const std::string& path);
StatusWord read_frame_dat(FrdbLoad& load, const std::string& path);

inline constexpr std::size_t kMaxFrameNodes = 300;

}  // namespace lp
