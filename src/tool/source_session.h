#pragma once
#include <filesystem>
#include <string>

#include "page/workspace.h"
#include "platform/posix_database_locker.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"
#include "tool/tool_context.h"

namespace lp::tool {

// A workspace for reading and writing page source files outside the
// database: the settings and frame database as start-up loads them, the
// start-up state (page view, SIM_TOUCH, the character cell), no lpdb.dat.
struct SourceSession {
  explicit SourceSession(ToolContext& context);

  PosixDatabaseLocker locker;
  Workspace ws;
  PageSourceInfo info;
  PopupTable popups;
};

// Reads the initialization file and loads the frame database; failures are
// shown and answered.
StatusWord open_source_session(ToolContext& context, SourceSession& session);

// The page kind of the file as the workspace must be set up for it (profile
// page flag, or the popup page current); false when the file cannot be
// opened (message 6 shown).
bool prepare_for_file(SourceSession& session, const std::filesystem::path& file);

}  // namespace lp::tool
