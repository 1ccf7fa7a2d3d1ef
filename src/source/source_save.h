#pragma once
#include <filesystem>
#include <fstream>

#include "shell/status_word.h"
#include "source/source_writer.h"

namespace lp {

struct Workspace;

// The safe save both source layouts use: the new file is written beside
// `path` under a temporary name, made durable and renamed into place once
// complete (replace_file_safely; in the workspace's save batch, if any).

// Opens the temporary file; 6 when it cannot be created (92 shown).
StatusWord open_replacement(Workspace& ws, const std::filesystem::path& path, std::ofstream& out);

// Closes the temporary file after a generation that went as `result` and
// puts it in place, the old file under its backup name (removed again
// unless the generation error flag is set). 0; 94 or 93 when writing or
// closing failed, 6 when the rename failed (shown); after a failure the
// temporary file is gone and the old file is kept.
StatusWord finish_replacement(Workspace& ws, const std::filesystem::path& path, std::ofstream& out,
                              const GenerationResult& result);

}  // namespace lp
