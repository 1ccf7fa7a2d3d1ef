/*
 * Supplies UI tests with an on-disk workspace and the loaded state built from it. Constructing the
 * directory object creates the folders, copies the demo database and writes the init file. The
 * open function then reads that file, adjusts the settings and opens the database, in that order.
 * A null result means that reading or opening failed, so callers check it before use.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "lpdb/lpdb_open.h"
#include "page/workspace.h"
#include "platform/posix_database_locker.h"
#include "shell/init_reader.h"
#include "shell/recording_ui_port.h"

namespace lp::ui {

// A fresh workspace directory per test: lpuinit.dat with absolute paths,
// the lpdb/ and src/ directories and a copy of the demo frame database.
class WorkspaceDir {
 public:
  explicit WorkspaceDir(const std::string& extra_statements = {})
      : dir_(QDir(base()).filePath(QStringLiteral("ui-XXXXXX"))) {
    // The trailing slash lets every later path be built by plain concatenation.
    root_ = dir_.path().toStdString() + "/";
    for (const char* sub : {"lpdb", "src", "frdb"}) std::filesystem::create_directory(root_ + sub);
    for (const char* file : {"refer.lib", "catsel.lib", "malf.lib", "frame.dat"}) {
      std::filesystem::copy_file(std::string(LP_SOURCE_DIR) + "/data/demo/frdb/" + file,
                                 root_ + "frdb/" + file);
    }
    // Extra statements land after the standard ones, and the caller supplies their line endings.
    write("lpuinit.dat", "LPDBPATH \"" + root_ + "lpdb/\";\r\nSRCPATH \"" + root_ +
                             "src/\";\r\nFRDBPATH \"" + root_ +
                             "frdb/\";\r\nVALIDPAGE RANGE = 1 : 999;\r\n"
                             "POPUP_PAGE RANGE = 1000 : 1999;\r\n" +
                             extra_statements);
  }

  std::string path(const std::string& name) const { return root_ + name; }
  std::string initFile() const { return path("lpuinit.dat"); }
  // Replaces the whole file if it exists. Without text mode, bytes such as \r\n are written
  // unchanged.
  void write(const std::string& name, const std::string& text) const {
    QFile file(QString::fromStdString(path(name)));
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

 private:
  static QString base() {
    QString dir = qEnvironmentVariable("LP_TEST_TMPDIR");
    return dir.isEmpty() ? QDir::tempPath() : dir;
  }

  // Deletes the directory tree on destruction, so this object must outlive whatever still uses its
  // files.
  QTemporaryDir dir_;
  std::string root_;
};

// The workspace of a started editor, without its windows: settings read
// and adjusted, lpdb.dat opened.
inline std::unique_ptr<Workspace> open_workspace(const WorkspaceDir& dir, UiPort& ui,
                                                 DatabaseLocker& locker) {
  InitSettings settings;
  if (read_init_file(dir.initFile(), settings, ui) != kOk) return nullptr;
  adjust_settings_for_startup(settings);
  // The settings are moved from here, so the next step must use ws->settings, not the local.
  auto ws = std::make_unique<Workspace>(std::move(settings), ui, locker);
  if (open_lpdb(ws->lpdb, ws->lesson, ws->state.flags, ui, ws->settings) != kOk) return nullptr;
  return ws;
}

}  // namespace lp::ui
