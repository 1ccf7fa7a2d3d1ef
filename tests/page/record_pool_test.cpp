#include <gtest/gtest.h>

#include <memory>

#include "page/direct_label.h"
#include "page/page_record.h"
#include "page/record_chain.h"

// Records read into a page come from the page's pool; they must stay
// valid for as long as anything holds them, wherever they were moved.
namespace lp {
namespace {

std::unique_ptr<SELECTION> labelled_item(PageRecord& page, const char* label) {
  auto item = new_selection(page.pool.get());
  item->entry = make_direct_label(page.pool.get(), EntryKind::DIRECT_LABEL, label);
  set_value_text(*item, "VALUE");
  return item;
}

TEST(RecordPool, RecordsOfThePageGoBackWithItsRelease) {
  PageRecord page;
  auto box = new_text_box(page.pool.get());
  box->left = new_text_area(page.pool.get(), 1);
  append_line(*box->left, new_text_line(page.pool.get(), "TEXT"));
  page.context.boxes = std::move(box);
  EXPECT_EQ(page.pool.get().live(), 3U);
  release_page_contents(page);
  EXPECT_EQ(page.pool.get().live(), 0U);
  // The pool serves the next read again.
  auto again = new_selection(page.pool.get());
  EXPECT_EQ(page.pool.get().live(), 1U);
}

// A record moved off the page (to the clipboard) outlives the page's
// release and the page itself; the sanitizer build checks that nothing it
// holds has gone.
TEST(RecordPool, ARecordMovedOffThePageOutlivesThePage) {
  std::unique_ptr<SELECTION> kept;
  EntryRef label;
  {
    PageRecord page;
    kept = labelled_item(page, "xzalt");
    label = kept->entry;
    RecordPool* first = &page.pool.get();
    release_page_contents(page);
    // The page starts a new pool; the old one still lends `kept`.
    EXPECT_NE(&page.pool.get(), first);
    auto other = labelled_item(page, "xzspd");
    EXPECT_EQ(entry_name(*other->entry), "XZSPD");
  }
  EXPECT_EQ(entry_name(*kept->entry), "XZALT");
  EXPECT_EQ(value_text(*kept), "VALUE");
  kept.reset();
  EXPECT_EQ(entry_name(*label), "XZALT") << "the label lives while an item refers to it";
}

TEST(RecordPool, PooledAndHeapRecordsMixInOneChain) {
  PageRecord page;
  std::unique_ptr<SELECTION> chain;
  link_before(chain, nullptr, new_selection(page.pool.get()));
  link_before(chain, nullptr, new_selection());
  link_before(chain, nullptr, new_selection(page.pool.get()));
  EXPECT_EQ(chain_length(chain.get()), 3);
  // An edit takes one pooled item out and gives it back alone.
  unlink_element(chain, *chain).reset();
  EXPECT_EQ(page.pool.get().live(), 1U);
  chain.reset();
  EXPECT_EQ(page.pool.get().live(), 0U);
}

TEST(RecordPool, ManyRecordsFillSeveralBlocks) {
  PageRecord page;
  std::unique_ptr<SELECTION> chain;
  SELECTION* last = nullptr;
  for (int i = 0; i < 2000; ++i) {
    auto item = new_selection(page.pool.get());
    set_value_int(*item, i);
    SELECTION* raw = item.get();
    item->prev = last;
    (last ? last->next : chain) = std::move(item);
    last = raw;
  }
  int expected = 0;
  for (const SELECTION* item = chain.get(); item; item = item->next.get()) {
    ASSERT_EQ(value_int(*item), expected++);
  }
  EXPECT_EQ(page.pool.get().live(), 2000U);
}

}  // namespace
}  // namespace lp
