#pragma once
// The review prompt: offered once, when the knight first climbs past floor 30. Two flags in the
// save file under their own texts remember that it was offered and that the player went to the
// store page; both reach the disk with the file's next flush.

#include <functional>
#include <string>
#include <string_view>

namespace bs {

class ReviewManager {
  public:
    // Offers the prompt unless it was offered before (the climb to a floor above 30 calls it).
    static void ShowReview();
    // Marks the player as reviewed and opens the store page of this application.
    static void ShowReviewPage();
    static bool IsReviewed();
    static void SetFlagReviewed(bool flag);
    static bool IsShowReviewDialog();
    static void SetFlagShowReviewDialog(bool flag);

    // The store page: the address prefix (a setting) followed by the application identifier;
    // set as the main scene's store managers are created.
    static inline std::string storePageAddress;

    // How an address is opened: the desktop's opener in a window, only logged in a headless
    // run. Tests replace it to see what would be opened.
    static inline std::function<void(std::string_view url)> openUrl;
};

}  // namespace bs
