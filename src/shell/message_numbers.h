/*
 * Gives names to message numbers as compile-time StatusWord constants, so that a status word can
 * carry the number of the text to show. The number is what message_text takes, so changing a value
 * here changes which text appears. Values rise through the list but leave gaps, and a number
 * without a name here may still have a text. The highest, 208, lies below kMessageCount, which is
 * 211; a number outside the catalogue yields an empty text.
 */
#pragma once
#include "shell/status_word.h"

// The numbers of the catalogue's messages (message_catalog.cpp), each named
// after its text. Status words and message boxes use these names, never the
// bare numbers.
namespace lp::msg {

// Message 0 has no text: the box shows only the detail it is given.
inline constexpr StatusWord kDetailOnly = 0;
inline constexpr StatusWord kInvalidObject = 1;
inline constexpr StatusWord kInvalidActionCode = 3;
// Goes with the path when open_input_file returns false, and also covers what refused_input
// reports, such as a directory or an oversized file. A reader may use a different message for a
// file that is missing.
inline constexpr StatusWord kErrorOpeningFile = 4;
inline constexpr StatusWord kSelectSlotToCreate = 5;
inline constexpr StatusWord kCannotCreateNewFile = 6;
inline constexpr StatusWord kDataUnrecognizable = 7;
inline constexpr StatusWord kFileNotOpen = 8;
inline constexpr StatusWord kSeekError = 9;
inline constexpr StatusWord kLessonFull = 10;
inline constexpr StatusWord kLessonDoesNotExist = 11;
inline constexpr StatusWord kBlankPageInBetween = 12;
inline constexpr StatusWord kNoMoreFreePages = 13;
inline constexpr StatusWord kMaxAreaReached = 14;
inline constexpr StatusWord kClipboardItemNotValid = 15;
inline constexpr StatusWord kClipboardEmpty = 16;
inline constexpr StatusWord kFramePanelFull = 34;
inline constexpr StatusWord kOutOfMemory = 37;
inline constexpr StatusWord kSelectItemToCopy = 38;
inline constexpr StatusWord kSelectItemToCut = 39;
inline constexpr StatusWord kSelectItemToDelete = 40;
inline constexpr StatusWord kSelectItemToModify = 41;
inline constexpr StatusWord kCannotPasteInWindow = 42;
inline constexpr StatusWord kErrorParsingSourceFile = 48;
// Separate from kSelectionsExceedMaxcrit, 60; the two numbers are not interchangeable.
inline constexpr StatusWord kMaxCriteriaExceeded = 49;
inline constexpr StatusWord kCannotOpenForReading = 50;
inline constexpr StatusWord kInputOutOfRange = 52;
inline constexpr StatusWord kCannotOpenLpuinit = 56;
inline constexpr StatusWord kErrorReadingLpuinit = 57;
inline constexpr StatusWord kItemProtected = 58;
inline constexpr StatusWord kUsernameTooShort = 59;
inline constexpr StatusWord kSelectionsExceedMaxcrit = 60;
inline constexpr StatusWord kPageTypeMismatch = 61;
inline constexpr StatusWord kPasswordsNotSame = 62;
inline constexpr StatusWord kAccessDenied = 63;
inline constexpr StatusWord kLongitudeFormat = 70;
inline constexpr StatusWord kLatitudeFormat = 71;
// 72 and 73 are the list-item forms of 40 and 39, in the opposite order: delete comes first here,
// cut comes first there.
inline constexpr StatusWord kSelectListItemToDelete = 72;
inline constexpr StatusWord kSelectListItemToCut = 73;
inline constexpr StatusWord kFieldEmpty = 81;
inline constexpr StatusWord kTextOverlapped = 82;
inline constexpr StatusWord kEmptyHistoryText = 83;
inline constexpr StatusWord kReservedCharacter = 85;
inline constexpr StatusWord kUnexpectedResult = 87;
// Close in name to kMarkerOverlapping, 201, but a message number of its own.
inline constexpr StatusWord kMarkerOverlapped = 88;
inline constexpr StatusWord kMaxRowsExceeded = 89;
inline constexpr StatusWord kInvalidNodeType = 90;
inline constexpr StatusWord kNodeBeyondCatNodes = 91;
// One of several numbers about files that do not open, beside 4 and 50; each selects its own
// catalogue entry.
inline constexpr StatusWord kCannotOpenSourceFile = 92;
inline constexpr StatusWord kCannotCloseSourceFile = 93;
inline constexpr StatusWord kCannotWriteFile = 94;
inline constexpr StatusWord kMaxColumnsExceeded = 95;
inline constexpr StatusWord kInvalidDataType = 99;
inline constexpr StatusWord kInitCdbLabelFailed = 101;
inline constexpr StatusWord kInvalidParserNodeType = 102;
inline constexpr StatusWord kInvalidSelection = 110;
inline constexpr StatusWord kInvalidSourcePageNumber = 114;
inline constexpr StatusWord kPageSourceCorrupted = 115;
inline constexpr StatusWord kEmptyPassword = 116;
inline constexpr StatusWord kCannotDeletePageTitle = 119;
inline constexpr StatusWord kFileNotFound = 120;
inline constexpr StatusWord kMinimumAboveMaximum = 121;
inline constexpr StatusWord kCheckpointStillExists = 122;
// The numbering jumps here from 122 to 200, so the next value cannot be had by adding one to the
// line above.
inline constexpr StatusWord kPageRangesOverlap = 200;
inline constexpr StatusWord kMarkerOverlapping = 201;
inline constexpr StatusWord kPageFileExistRenamedOld = 202;
inline constexpr StatusWord kEmptyTitle = 203;
inline constexpr StatusWord kProfileAreaIncomplete = 204;
inline constexpr StatusWord kTitleTooLong = 205;
inline constexpr StatusWord kPopupRangeExhausted = 206;
inline constexpr StatusWord kPopupNotInLpdb = 207;
inline constexpr StatusWord kPopupRangeChanged = 208;

}  // namespace lp::msg
