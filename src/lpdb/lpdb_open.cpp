#include "lpdb/lpdb_open.h"

#include <filesystem>

#include "lpdb/profile_scales.h"
#include "lpdb/rebuild.h"
#include "lpdb/safe_replace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// The steps that show a box of their own set `shown`, so that start-up
// shows each failure once.
StatusWord take_lock(Lpdb& db, UiPort& ui, const InitSettings& settings, bool& shown) {
  if (db.holds_lock()) return kOk;
  std::unique_ptr<DatabaseLock> held;
  switch (db.locker().lock(lpdb_lock_path(settings), held)) {
    case LockResult::Locked:
      db.hold_lock(std::move(held));
      return kOk;
    case LockResult::InUse:
      shown = true;
      show_error(ui, msg::kDetailOnly,
                 "lpdb.dat is in use by another program: " + lpdb_path(settings));
      return msg::kErrorOpeningFile;
    case LockResult::Failed:
      break;
  }
  shown = true;
  show_error(ui, msg::kErrorOpeningFile, lpdb_lock_path(settings));
  return msg::kErrorOpeningFile;
}

// A new database is made complete under the work name and then renamed,
// so that a half-made file never stands under the database's name.
StatusWord create_database(Lpdb& db, const InitSettings& settings) {
  std::string new_path = lpdb_new_path(settings);
  {
    Lpdb work(db.locker());
    work.set_write_hooks(db.write_hooks());
    ProfileScaleRecord scale = default_profile_scale();
    if (work.create_empty(new_path, settings, false) != kOk ||
        add_profile_scale(work, scale) != kOk)
      return msg::kCannotCreateNewFile;
  }
  DiskPort& disk = db.disk();
  if (!disk.sync_file(new_path) || !disk.rename(new_path, lpdb_path(settings)))
    return msg::kCannotCreateNewFile;
  disk.sync_directory(directory_of(new_path));
  return db.attach(lpdb_path(settings), settings, true) == kOk ? kOk : msg::kErrorOpeningFile;
}

// An empty file holds nothing and may be made a new database; any other
// file that is not a database is the user's, and is left as it is.
bool holds_nothing(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) &&
         std::filesystem::file_size(path, error) == 0 && !error;
}

StatusWord open_steps(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                      const InitSettings& settings, const OpenHooks& hooks, bool& shown) {
  if (hooks.prepare_page_model && !hooks.prepare_page_model()) return msg::kOutOfMemory;
  if (StatusWord status = take_lock(db, ui, settings, shown); status != kOk) return status;
  std::string path = lpdb_path(settings);
  if (!Journal::roll_back(lpdb_journal_path(settings), {path, history_path(settings)})) {
    shown = true;
    show_error(ui, msg::kErrorOpeningFile, lpdb_journal_path(settings));
    return msg::kErrorOpeningFile;
  }
  remove_stale_temporaries(db.disk(), settings);
  std::error_code error;
  bool missing = !std::filesystem::exists(path, error) && !error;
  if (missing || holds_nothing(path)) return create_database(db, settings);
  StatusWord status = db.attach(path, settings, true);
  if (status != kOk) {
    db.close();
    return status;
  }
  if (header_fits_settings(db.header(), settings)) return kOk;
  return replace_lpdb(db, context, flags, ui, hooks.profile_popups);
}

// Names the file that failed: the one the disk refused, else lpdb.dat.
void show_open_failure(UiPort& ui, Lpdb& db, StatusWord status, const InitSettings& settings) {
  FileFault fault = db.take_fault();
  if (status == msg::kOutOfMemory)
    show_error(ui, status);
  else if (fault.status != kOk)
    show_error(ui, fault.status, fault.path);
  else
    show_error(ui, status, lpdb_path(settings));
}

}  // namespace

ProfileScaleRecord default_profile_scale() {
  ProfileScaleRecord scale;
  scale.kind = 1;
  scale.flags = 1;
  scale.time_label.assign("TIME");
  scale.time_start = 0;
  scale.time_span = 120;
  scale.time_step = 10;
  scale.altitude_label.assign("ALTITUDE");
  scale.altitude_min = -4000;
  scale.altitude_max = 40000;
  scale.fine_steps = 0;
  normalise_profile_scale(scale);
  return scale;
}

StatusWord open_lpdb(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                     const InitSettings& settings, const OpenHooks& hooks) {
  db.clear_fault();
  bool shown = false;
  StatusWord status = open_steps(db, context, flags, ui, settings, hooks, shown);
  if (status != kOk && !shown) show_open_failure(ui, db, status, settings);
  return status;
}

}  // namespace lp
