#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lp {

enum class BoxKind { Error, Warning, Message };

// The buttons of the CHECKPOINT box: "&Use" (101), "&Discard" (102) and
// "&Cancel" (1011).
enum class CheckpointAnswer { Use, Discard, Cancel };

// The buttons of a Yes/No/Cancel question.
enum class YesNoCancel { Yes, No, Cancel };

inline constexpr std::string_view kWorkingCaption = "Working ...";

// What the core needs from whoever shows things to the user: the Qt windows,
// the console of lptool, or a recorder in tests. The core formats every text;
// an implementation only presents it.
//
// The base keeps the working window's state, because its nesting rules are
// the same everywhere: only the first show remembers cursor and focus, and a
// single hide restores them.
class UiPort {
 public:
  UiPort() = default;
  UiPort(const UiPort&) = delete;
  UiPort& operator=(const UiPort&) = delete;
  virtual ~UiPort() = default;

  // A task-modal box with an OK button; focus returns where it was.
  virtual void show_box(BoxKind kind, const std::string& text) = 0;
  // A Yes/No question owned by the main window; true for Yes.
  virtual bool ask_yes_no(const std::string& text) = 0;
  // The modal CHECKPOINT box with its text. A port that cannot ask answers
  // Cancel, which leaves every file as it is.
  virtual CheckpointAnswer ask_checkpoint(const std::string& text);
  // A Yes/No/Cancel question with its title ("Lesson has changed, save it ?"
  // titled "Save"). A port that cannot ask answers Cancel, which leaves
  // everything as it is.
  virtual YesNoCancel ask_yes_no_cancel(const std::string& title, const std::string& text);
  // Starts the external viewer with an argument list, never through a
  // shell: args[0] names the program ("lpview"), the rest are its
  // arguments. It runs on by itself; false when it cannot be started. A
  // port without programs to start answers false.
  virtual bool start_viewer(const std::vector<std::string>& args);
  virtual void beep() = 0;

  void show_working(std::optional<std::string_view> text = std::nullopt);
  void hide_working();
  bool working_shown() const { return working_shown_; }
  const std::string& working_caption() const { return working_caption_; }

 protected:
  // Remember the cursor and the focus window, show the wait cursor.
  virtual void working_begin() = 0;
  virtual void working_set_visible(bool visible) = 0;
  virtual void working_set_caption(const std::string& caption) = 0;
  // Restore the remembered cursor and focus.
  virtual void working_end() = 0;

 private:
  bool working_shown_ = false;
  std::string working_caption_{kWorkingCaption};
};

}  // namespace lp
