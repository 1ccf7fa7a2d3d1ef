#pragma once
// Synthetic pages for the source writer benchmarks: a full text page of
// steps and a profile page of many phases.
#include <memory>
#include <string>

#include "frdb/cdb_catalog.h"
#include "lpdb/database_lock.h"
#include "page/direct_label.h"
#include "page/workspace.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "shell/recording_ui_port.h"

namespace lp::bench {

class OpenLocker : public DatabaseLocker {
 public:
  LockResult lock(const std::string&, std::unique_ptr<DatabaseLock>& held) override {
    held = std::make_unique<DatabaseLock>();
    return LockResult::Locked;
  }
};

struct BenchWorkspace {
  explicit BenchWorkspace(InitSettings settings) : ws(std::move(settings), ui, locker) {}
  RecordingUiPort ui;
  OpenLocker locker;
  Workspace ws;
};

TEXTBOX& append_box(PageRecord& page, std::unique_ptr<TEXTBOX> box);
std::unique_ptr<TEXTAREA> area_of(std::uint8_t kind, const std::string& text);

// 10 rows of text and 30 steps, each with three sets of four selections,
// two criteria and a next set.
void build_full_text_page(Workspace& ws);

// A profile of `phases` phases with a step and an arrow on every other one.
void build_profile_page(Workspace& ws, int phases);

}  // namespace lp::bench
