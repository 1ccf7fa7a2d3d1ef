#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flows/flow_questions.h"
#include "platform/posix_database_locker.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "profile/profile_view.h"
#include "test_workspace.h"

namespace lp::ui {

// Answers the Yes/No questions from a queue (No when empty) and keeps each
// as "title: text"; the dialogs of the index screens are not asked here.
class QuestionScript : public FlowQuestions {
 public:
  std::vector<bool> answers;
  std::vector<std::string> asked;

  std::optional<CreateAnswer> ask_create(const CreateQuestion&) override { return {}; }
  bool ask_password(const AnswerCheck&) override { return false; }
  bool ask_yes_no(std::string_view title, std::string_view text) override {
    asked.push_back(std::string(title) + ": " + std::string(text));
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  bool ask_history(const AnswerCheck&) override { return false; }
  ExitAnswer ask_exit() override { return ExitAnswer::Cancel; }
  void ask_password_change(bool, const PasswordChangeApply&) override {}
};

// Acts on the modal dialog open at the next turn of its event loop.
inline void when_open(std::function<void(QWidget&)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    act(*modal);
  });
}

// A started workspace (lpdb.dat with its default grid) showing a profile
// page of the default scale with the 12 x 19 cell: 84 pixels per 10
// minutes, 90 per 5000 feet, -5000 feet at the bottom (y 817).
class ProfileDialogTest : public ::testing::Test {
 protected:
  WorkspaceDir dir{"PAGE_ATTRIB STD_PROFILE;\r\n"};
  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws;
  ProfileModel* model = nullptr;
  QuestionScript ask;

  void SetUp() override {
    ws = open_workspace(dir, ui, locker);
    ASSERT_NE(ws, nullptr);
    ws->state.flags = editor_flag::kProfilePage;
    ws->state.cell_width = 12;
    ws->state.cell_height = 19;
    model = &profile_of(*ws);
    model->scale = default_profile_scale();
    setup_profile_view(*ws, default_profile_window(ws->settings));
  }

  // The profile line, one segment a line: phase, points, times, altitudes.
  std::string lines() const {
    std::string out;
    for (const LINE_STRUCT& s : model->lines) {
      out += std::to_string(s.phase) + " " + std::to_string(s.x1) + "," + std::to_string(s.y1) +
             "-" + std::to_string(s.x2) + "," + std::to_string(s.y2) + " " +
             std::to_string(s.time_start) + "-" + std::to_string(s.time_end) + " min " +
             std::to_string(s.altitude_start) + "-" + std::to_string(s.altitude_end) + " ft\n";
    }
    return out;
  }
};

}  // namespace lp::ui
