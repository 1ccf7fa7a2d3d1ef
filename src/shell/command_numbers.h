#pragma once

// Command numbers of the main menu, the tool bar and the accelerators. The
// command tables of the screens are keyed by them.
namespace lp::command {

inline constexpr int kDirectory = 100;
inline constexpr int kPreview = 101;
inline constexpr int kPageLevel = 102;
inline constexpr int kPopupView = 103;
inline constexpr int kExportTelvo = 104;
inline constexpr int kHistory = 200;
inline constexpr int kProfile = 210;
inline constexpr int kModifyProfile = 211;
inline constexpr int kDeleteProfile = 212;
inline constexpr int kModifyGrid = 219;
inline constexpr int kCreateLp = 220;
inline constexpr int kHelpText = 227;
inline constexpr int kStep = 230;
inline constexpr int kAtis = 236;
inline constexpr int kDelete = 272;
inline constexpr int kCopy = 273;
inline constexpr int kOpen = 274;  // "&Open" in File, "&Modify" in Edit
inline constexpr int kCut = 278;
inline constexpr int kPaste = 279;
// Undo and redo of the changes to the page being edited.
inline constexpr int kUndo = 290;
inline constexpr int kRedo = 291;
inline constexpr int kUpdateAll = 306;
inline constexpr int kRebuildLpdb = 307;
inline constexpr int kLockAllStep = 308;
inline constexpr int kHelpIndex = 400;
inline constexpr int kUsingHelp = 401;
inline constexpr int kExit = 410;
inline constexpr int kHelpKey = 411;  // F1
inline constexpr int kSave = 412;
inline constexpr int kTextType = 701;
inline constexpr int kAbout = 710;
inline constexpr int kSelection = 715;
inline constexpr int kCriterion = 716;
inline constexpr int kAutoSequence = 717;
inline constexpr int kVarMalf = 718;
inline constexpr int kImport = 719;
inline constexpr int kTypeover = 720;
inline constexpr int kCopyToDisk = 721;
inline constexpr int kRowColumnDisplay = 722;
inline constexpr int kPopup = 800;
inline constexpr int kButton = 801;
inline constexpr int kArrowMode = 802;  // profile editor tool buttons
inline constexpr int kLineMode = 803;
inline constexpr int kClose = 804;
inline constexpr int kCloseWindow = 1002;  // Alt+F4
inline constexpr int kCommands = 2000;
inline constexpr int kGlossary = 2001;
// Lesson Plan Index: set, change or remove the password of a lesson.
inline constexpr int kLessonPassword = 2100;
// Profile editor: a new phase of class 0 to 4 (the five phase buttons).
inline constexpr int kFirstPhase = 3000;
inline constexpr int kPhaseCommands = 5;

}  // namespace lp::command
