#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "page/object_kind.h"
#include "shell/status_word.h"

namespace lp {

struct ChangeReport;
struct LessonEntry;
struct PageEntry;
struct ProfileScaleRecord;
struct HistoryRecord;
struct SELECTION;
struct TRIGGER;
struct Workspace;

using ActionCode = std::uint16_t;

namespace action {
inline constexpr ActionCode kMove = 0;
inline constexpr ActionCode kInsert = 1;
inline constexpr ActionCode kStore = 4;
inline constexpr ActionCode kFirst = 5;
inline constexpr ActionCode kNext = 6;
inline constexpr ActionCode kSet = 7;
inline constexpr ActionCode kCheck = 8;
inline constexpr ActionCode kDelete = 9;
inline constexpr ActionCode kCreate = 10;
inline constexpr ActionCode kGet = 11;
inline constexpr ActionCode kModify = 12;
inline constexpr ActionCode kUpdate = 13;
inline constexpr ActionCode kCut = 14;
inline constexpr ActionCode kPaste = 15;
inline constexpr ActionCode kCopy = 22;
inline constexpr ActionCode kRelocate = 23;
}  // namespace action

// The caller's record of a request; which one a pair takes is its row of the
// dispatcher table. Texts are passwords, stamps, titles, file names and the
// listing path handed back.
using DispatchRecord =
    std::variant<std::monostate, ChangeReport*, LessonEntry*, PageEntry*, std::string*, SELECTION*,
                 TRIGGER**, HistoryRecord*, ProfileScaleRecord*>;

// The one entry point of the windows into the lesson and page model: routes
// the (object, action) pair to its operation, keeps PageChanged and returns
// the operation's status; 1 for an unknown object, 3 for an action the
// object does not support. A missing or wrong record answers 87.
StatusWord dispatch(Workspace& ws, ActionCode action, ObjectKind object, std::int16_t argument,
                    DispatchRecord record = {});

}  // namespace lp
