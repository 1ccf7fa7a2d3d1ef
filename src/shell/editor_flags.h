#pragma once
#include <cstdint>

namespace lp {

// Bits of the one EditorFlags word shared by the shell, the database and the
// editors. It lives in the workspace, never in a global.
namespace editor_flag {
inline constexpr std::uint16_t kDatabaseWritten = 0x0001;  // since the last save question
inline constexpr std::uint16_t kTypeover = 0x0002;
inline constexpr std::uint16_t kSimTouch = 0x0004;
inline constexpr std::uint16_t kLessonPaste = 0x0008;  // lesson paste in progress
inline constexpr std::uint16_t kOnePageLessons = 0x0010;
inline constexpr std::uint16_t kRowColumnDisplay = 0x0020;
inline constexpr std::uint16_t kPopupLoading = 0x0040;  // popup page being loaded
inline constexpr std::uint16_t kStepCountChanged = 0x0080;
inline constexpr std::uint16_t kProfilePage = 0x0100;
inline constexpr std::uint16_t kPopupPage = 0x0200;
inline constexpr std::uint16_t kProfilePopup = 0x0400;
inline constexpr std::uint16_t kPopupRegistryCheck = 0x1000;
inline constexpr std::uint16_t kProfileStepPlacement = 0x2000;
}  // namespace editor_flag

using EditorFlags = std::uint16_t;

}  // namespace lp
