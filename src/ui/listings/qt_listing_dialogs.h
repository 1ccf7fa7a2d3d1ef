#pragma once
#include <QPointer>
#include <QWidget>

#include "flows/listing_questions.h"

namespace lp::ui {

// The listing dialogs of the index screens, owned by the main window.
class QtListingDialogs : public ListingQuestions {
 public:
  explicit QtListingDialogs(QWidget* owner) : owner_(owner) {}

  void ask_preview(const PreviewRows& rows, const PreviewApply& apply) override;
  void ask_history_listing(const HistoryListingRequest& preset,
                           const HistoryListingApply& apply) override;
  void ask_directory(const DirectoryApply& apply) override;
  std::optional<std::string> choose_target_directory() override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace lp::ui
