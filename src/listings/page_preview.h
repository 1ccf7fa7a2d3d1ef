#pragma once
#include <ctime>
#include <string>

namespace lp {

struct EXERCISE;
struct PageRecord;
struct SELECTION;
struct Workspace;

// Content flags of a preview listing.
namespace listing_flag {
inline constexpr int kPicture = 1;
inline constexpr int kSteps = 2;
inline constexpr int kLesson = 4;
}  // namespace listing_flag

// The page as the instructor station lays it out: its character grid of
// `rows` by `columns` with row and column rulers, each line 89 characters.
// Rows between the lowest box and the last three rows are left out, the
// gap marked " ..." on the first row shown after it.
std::string page_picture(const PageRecord& page, int rows, int columns);

// The profile information block of a profile lesson's page: the graph's
// size in pixels, its lines, arrows and text boxes.
std::string profile_information(Workspace& ws);

// An item list of a step: "NONE" when empty, else one item a line, the
// list's connective between joined items.
std::string listing_items(const Workspace& ws, const SELECTION* first);

// The listing of one step: number and text, type, auto sequence and each
// trigger slot's criteria, value set and new step.
std::string step_listing(const Workspace& ws, const EXERCISE& step);

// The section of the current page: the header lines, then with kPicture
// the page picture (or the profile block), with kSteps every step.
std::string page_section(Workspace& ws, int flags, const std::tm& moment);

}  // namespace lp
