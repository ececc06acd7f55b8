/*
 * Limits the review prompt to one offer by keeping two booleans in the save store and reading them
 * again on each call. ShowReview records the offer first and then asks; a yes leads to
 * ShowReviewPage, which records the review and passes the address to openUrl or, failing that, the
 * platform's opener.
 */
#include "store/review_manager.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "run/save_key.h"
#include "run/save_store.h"
#include "shell/dialog_manager.h"

namespace bs {

void ReviewManager::ShowReview() {
    if (IsShowReviewDialog()) {
        return;
    }
    // Set before the reviewed check and the dialog, so a declined prompt, or a player already
    // marked as reviewed, uses up the offer too.
    SetFlagShowReviewDialog(true);
    if (IsReviewed()) {
        log::Info("Player already reviewed.");
        return;
    }
    if (DialogManager* dialog = DialogManager::Inst()) {
        dialog->ShowDialogYesNo(
            StringKey::REVIEW_TEXT, [] { ShowReviewPage(); }, nullptr);
    }
}

void ReviewManager::ShowReviewPage() {
    SetFlagReviewed(true);
    const std::string address = storePageAddress;
    log::Info("ShowReviewPage: " + address);
    if (openUrl) {
        openUrl(address);
        return;
    }
    // A headless run has no desktop to open a browser on.
    if (Engine::HasCurrent() && !Engine::Current().GetBackend().IsHeadless()) {
        OpenUrl(address);
    }
}

bool ReviewManager::IsReviewed() {
    return SaveStore().ReadBool(kReviewIsReviewedKey, false);
}

void ReviewManager::SetFlagReviewed(bool flag) {
    SaveStore().PutBool(kReviewIsReviewedKey, flag);
}

bool ReviewManager::IsShowReviewDialog() {
    return SaveStore().ReadBool(kReviewIsShowReviewDialogKey, false);
}

void ReviewManager::SetFlagShowReviewDialog(bool flag) {
    SaveStore().PutBool(kReviewIsShowReviewDialogKey, flag);
}

}  // namespace bs
