/*
 * Keeps profile scale records behind a fixed table of slots, each slot holding the file offset of
 * one record. Slots below the header's count are live; a slot above it may still point at the
 * record of a deleted scale, which the next add overwrites. Adding and writing normalise the
 * record before it is stored, so the caller's copy comes back changed.
 */
#include "lpdb/profile_scales.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

int scale_count(const Lpdb& db) {
  return std::clamp<int>(db.header().scale_count, 0, kScaleSlots);
}

std::int64_t slot_offset(const Lpdb& db, int index) {
  return db.header().scale_table_offset + static_cast<std::int64_t>(kSlotSize) * index;
}

StatusWord make_scale_table(Lpdb& db) {
  if (db.header().scale_table_offset != 0) return kOk;
  std::int32_t offset = 0;
  if (StatusWord status = db.append_zeros(kSlotSize * kScaleSlots, offset); status != kOk)
    return status;
  db.header().scale_table_offset = offset;
  db.header().scale_capacity = kScaleSlots;
  db.header().scale_count = 0;
  return db.write_header();
}

}  // namespace

void normalise_profile_scale(ProfileScaleRecord& r) {
  // A step that does not fit twelve times into the span becomes a twelfth of it, rounded: span 60
  // with step 10 gives 5.
  if (12 * r.time_step > r.time_span) r.time_step = saturate16(std::lround(r.time_span / 12.0));

  std::int64_t minimum = r.altitude_min;
  std::int64_t maximum = r.altitude_max;
  std::int64_t extent = maximum - minimum;
  // Kind 2 leaves out the band between the breaks: 0 to 40000 with a break from 10000 to 20000 has
  // an extent of 30000.
  if (r.kind == 2) extent = (maximum - r.break_high) + (r.break_low - minimum);
  bool coarse = r.fine_steps == 0 || (maximum - minimum) / 8 >= 1000;

  // Coarse extents from 35000 to 54999 give 7 to 10 here and take the step 5000; others take a
  // tenth rounded to the nearest 1000, so 30000 gives 3000. Fine extents work alike at a tenth of
  // these sizes.
  std::int64_t q = extent / (coarse ? 5000 : 500);
  std::int64_t step = 0;
  if (q >= 7 && q <= 10) {
    step = coarse ? 5000 : 500;
  } else {
    std::int64_t tenth = extent / 10;
    step = coarse ? ((tenth + 500) / 1000) * 1000 : ((tenth + 50) / 100) * 100;
  }
  // A small extent rounds the step to nothing: one label unit is the least.
  std::int64_t unit = coarse ? 1000 : 100;
  step = std::clamp<std::int64_t>(step, unit, std::numeric_limits<std::int16_t>::max());
  r.altitude_step = saturate16(step);
  r.label_step = saturate16(unit);

  if (minimum < 0) {
    // The start goes down in half steps until it reaches the minimum: -1200 with step 1000 needs 3
    // halves and gives -1500. The clamp above keeps half from being zero.
    std::int64_t half = step / 2;
    std::int64_t n = (-minimum + half - 1) / half;
    r.normalised_start = saturate32(-(n * step) / 2);
  } else {
    r.normalised_start = r.altitude_min;
  }
}

StatusWord add_profile_scale(Lpdb& db, ProfileScaleRecord& record) {
  Transaction transaction(db);
  normalise_profile_scale(record);
  if (StatusWord status = make_scale_table(db); status != kOk) return status;
  // Counted after the table is made, since making it sets the count to 0.
  int count = scale_count(db);
  if (count >= kScaleSlots) return msg::kLessonFull;
  record.label_step = 1000;
  record.stored = 1;
  ScaleSlot slot;
  StatusWord status = db.read_record(slot_offset(db, count), slot);
  if (status != kOk) return status;
  // Offset 0 is a slot never filled. The record is appended to learn its offset, then written
  // again with that offset in own_offset.
  if (slot.offset == 0) {
    record.own_offset = 0;
    if ((status = db.append_record(record, slot.offset)) != kOk) return status;
    if ((status = db.write_record(slot_offset(db, count), slot)) != kOk) return status;
  }
  record.own_offset = slot.offset;
  if ((status = db.write_record(slot.offset, record)) != kOk) return status;
  db.header().scale_count = static_cast<std::int16_t>(count + 1);
  return db.write_header();
}

StatusWord delete_profile_scale(Lpdb& db, int index) {
  int count = scale_count(db);
  if (index < 0 || index >= count) return msg::kSelectItemToDelete;
  Transaction transaction(db);
  ScaleSlot deleted;
  ScaleSlot last;
  StatusWord status = db.read_record(slot_offset(db, index), deleted);
  if (status == kOk) status = db.read_record(slot_offset(db, count - 1), last);
  // The deleted slot changes places with the last live one: with 5 scales, deleting index 1 brings
  // scale 4 there and parks the deleted offset in slot 4 for the next add. Indices are therefore
  // not stable.
  if (status == kOk) status = db.write_record(slot_offset(db, index), last);
  if (status == kOk) status = db.write_record(slot_offset(db, count - 1), deleted);
  if (status != kOk) return status;
  db.header().scale_count = static_cast<std::int16_t>(count - 1);
  return db.write_header();
}

StatusWord profile_scale_offset(Lpdb& db, int index, std::int32_t& offset) {
  if (index < 0 || index >= scale_count(db)) return msg::kSelectItemToDelete;
  ScaleSlot slot;
  StatusWord status = db.read_record(slot_offset(db, index), slot);
  offset = slot.offset;
  return status;
}

StatusWord read_profile_scale(Lpdb& db, int index, ProfileScaleRecord& out) {
  std::int32_t offset = 0;
  if (StatusWord status = profile_scale_offset(db, index, offset); status != kOk) return status;
  return db.read_record(offset, out);
}

StatusWord write_profile_scale(Lpdb& db, int index, ProfileScaleRecord& record) {
  std::int32_t offset = 0;
  if (StatusWord status = profile_scale_offset(db, index, offset); status != kOk) return status;
  normalise_profile_scale(record);
  record.own_offset = offset;
  return db.write_record(offset, record);
}

}  // namespace lp
