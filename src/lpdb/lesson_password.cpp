/*
 * Hashes lesson passwords into a fixed-size form and sets, tests or removes the protection of a
 * lesson record. Each slot operation reads the LessonEntry, cuts the given text to the field
 * length and writes the whole entry back only when something changes. Two flag bits choose the
 * path: kProtected says whether a password is needed, kProtectedForm whether the field holds the
 * hash or clear text. A clear-text match is converted on the spot, so a mere check can write to
 * the database.
 */
#include "lpdb/lesson_password.h"

#include <sodium.h>

#include <algorithm>
#include <string>

#include "lpdb/lesson_ops.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Fixed for every database: the same password must always give the same
// bytes. The field is too small for a per-lesson salt.
constexpr std::array<unsigned char, crypto_pwhash_SALTBYTES> kSalt = {
    'l', 'p', 'e', 'd', 'i', 't', ' ', 'l', 'e', 's', 's', 'o', 'n', ' ', 'p', 'w'};
constexpr std::size_t kHashBytes = crypto_pwhash_BYTES_MIN;  // 16, cut to the field

// Setting and testing must cut the text alike, or a long password would never match:
// "ABCDEFGHIJKL" counts as "ABCDEFGHI" in both.
std::string_view field_text(std::string_view password) {
  return password.substr(0, kPasswordLength);
}

// The text ends at the first zero byte, or fills the whole field when there is none, so the bytes
// must not be read as a C string.
std::string stored_text(const LessonEntry& lesson) {
  auto end = std::find(lesson.password.begin(), lesson.password.end(), 0);
  return std::string(lesson.password.begin(), end);
}

StatusWord write_lesson(Lpdb& db, int slot, const LessonEntry& lesson) {
  LessonContext unused;
  return update_lesson(db, unused, slot, &lesson);
}

// The hash is made before the entry is touched, so a failure leaves `lesson` as it was. Both flags
// go in together with the bytes, because verify chooses its comparison by kProtectedForm.
StatusWord store_protected(Lpdb& db, int slot, LessonEntry& lesson, std::string_view password) {
  ProtectedPassword form{};
  if (!protect_password(password, form)) return msg::kOutOfMemory;
  lesson.password = form;
  lesson.flags = static_cast<std::int16_t>(lesson.flags | lesson_flag::kProtected |
                                           lesson_flag::kProtectedForm);
  return write_lesson(db, slot, lesson);
}

// Compares the given text with the lesson's password; a clear-text password
// that matches is replaced by its protected form.
StatusWord verify(Lpdb& db, int slot, LessonEntry& lesson, std::string_view password) {
  if ((lesson.flags & lesson_flag::kProtectedForm) != 0) {
    ProtectedPassword form{};
    if (!protect_password(password, form)) return msg::kOutOfMemory;
    // The hash cannot be turned back into text, so the given text is hashed too and the two forms
    // are compared, in constant time.
    return sodium_memcmp(form.data(), lesson.password.data(), form.size()) == 0
               ? kOk
               : msg::kAccessDenied;
  }
  if (stored_text(lesson) != password) return msg::kAccessDenied;
  return store_protected(db, slot, lesson, password);
}

}  // namespace

bool protect_password(std::string_view password, ProtectedPassword& out) {
  // sodium_init returns 1 when the library is already set up, so only a negative result is a
  // failure and repeated calls are fine.
  if (sodium_init() < 0) return false;
  std::array<unsigned char, kHashBytes> hash{};
  if (crypto_pwhash(hash.data(), hash.size(), password.data(), password.size(), kSalt.data(),
                    crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    return false;
  std::copy_n(hash.begin(), out.size(), out.begin());
  sodium_memzero(hash.data(), hash.size());
  return true;
}

StatusWord lock_lesson(Lpdb& db, int slot, std::string_view password) {
  password = field_text(password);
  // Tested before the read, so empty text gives kEmptyPassword whatever the slot holds.
  if (password.empty()) return msg::kEmptyPassword;
  LessonEntry lesson;
  if (StatusWord status = read_lesson(db, slot, lesson); status != kOk) return status;
  return store_protected(db, slot, lesson, password);
}

StatusWord check_lesson_password(Lpdb& db, int slot, std::string_view password) {
  LessonEntry lesson;
  if (StatusWord status = read_lesson(db, slot, lesson); status != kOk) return status;
  if ((lesson.flags & lesson_flag::kProtected) == 0) return kOk;
  return verify(db, slot, lesson, field_text(password));
}

StatusWord unlock_lesson(Lpdb& db, int slot, std::string_view password) {
  LessonEntry lesson;
  if (StatusWord status = read_lesson(db, slot, lesson); status != kOk) return status;
  if ((lesson.flags & lesson_flag::kProtected) == 0) return kOk;
  // Groups up to two writes of the same record: the conversion of a clear-text password in verify,
  // then the entry with its flags cleared.
  Transaction transaction(db);
  if (StatusWord status = verify(db, slot, lesson, field_text(password)); status != kOk)
    return status;
  // Only the flags are cleared. The password bytes stay in the record, but without kProtected
  // nothing here reads them.
  lesson.flags = static_cast<std::int16_t>(
      lesson.flags & ~(lesson_flag::kProtected | lesson_flag::kProtectedForm));
  return write_lesson(db, slot, lesson);
}

}  // namespace lp
