#pragma once
// The place contract: a place opens when it becomes the current place, closes when it stops
// being it, and handles the presses of its up to five commands. The shared operations give
// every place the same opening (music, background, speaker, messages, labels) and the same way
// out of a room.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "shell/clip.h"
#include "shell/string_key.h"

namespace bs {

class PlaceManager;

class BasePlace {
  public:
    // Backgrounds, by index into the place manager's list.
    enum class BG : int {
        TowerRoka1 = 0,
        TowerRoka2 = 1,
        TowerRoom = 2,
        BaseCamp = 3,
        TowerRoka = 4
    };
    static constexpr int kBackgroundCount = 5;
    static constexpr int kCommandCount = 5;
    // Fixed command labels (button_00 ... button_04).
    using UIButtonTextData = std::array<std::string, kCommandCount>;

    explicit BasePlace(PlaceManager& manager) : manager_(&manager) {}
    virtual ~BasePlace() = default;
    BasePlace(const BasePlace&) = delete;
    BasePlace& operator=(const BasePlace&) = delete;

    // Command `id` (0 to 4) was pressed and accepted.
    virtual void OnClick(int id) = 0;
    // The place has just become the current place.
    virtual void OpenPlace() = 0;
    // The place stops being current; runs before the next place's OpenPlace.
    virtual void ClosePlace() = 0;

    // The standard opening: cover the commands, music (none: stop it), background, speaker,
    // the messages queued and played, labels, the character picture, the run's inRoom, and
    // the commands enabled once everything has settled.
    void OpenPlaceDetail(std::optional<Clip> clipBGM, StringKey stringKeyPlace,
                         const std::vector<std::string>& listMessage, BG bg,
                         const std::string& npcImage, bool inRoom);
    void OpenPlaceDetail(std::optional<Clip> clipBGM, StringKey stringKeyPlace,
                         const std::vector<StringKey>& listMessageKey, BG bg,
                         const std::string& npcImage, bool inRoom);
    // Waits for the message queue, the end of any transition and the command lock; then
    // uncovers and enables the commands.
    Routine WaitTextAndEnableButton();
    // The rooms that open inside a fade whose end covers their commands again: waits for the
    // queue and the end of the fade, then frees the commands unless the knight has left the
    // room meanwhile or `stillWanted` (when given) says no.
    Routine FreeCommandsAfterTextAndFade(bool (*stillWanted)(const BasePlace&) = nullptr);
    // Queues the lines and plays them one tap at a time.
    static void QueueTapByTap(const std::vector<std::string>& lines);
    // Relabels the five command buttons from textData and commandStringList.
    void UpdateText();
    // The label of button `id` by the labelling rule; none: the label does not change.
    std::optional<std::string> CommandLabel(int id) const;
    void SetBackgroundImage(int index);
    void SetBackgroundImage(BG bg) { SetBackgroundImage(static_cast<int>(bg)); }
    // The background matching a battle background index (1, 2, 3, 4; anything else a room).
    void SetBackgroundImageFromBattleBG(int battleBackground);
    // Hides the character picture (when `npcImage`) and empties the speaker name.
    void ClearNPC(bool npcImage);
    // Fades the character picture out over fadeTime, then hides it at full opacity.
    void FadeNPC();
    // Commands off, the door, ROOM_LEAVE, and a faded move to the first corridor.
    void OnClickExitFromRoom();

    // How often the place has opened (start-up checks read it).
    int openCount() const { return openCount_; }

    std::optional<UIButtonTextData> textData;
    std::vector<StringKey> commandStringList;
    std::vector<std::string> npcComment;
    bool isActiveCommand = false;
    float fadeTime = 0.4f;

  protected:
    PlaceManager& Manager() const { return *manager_; }
    // Queues `texts` and plays them with the pause between messages.
    static void QueueAndPlay(const std::vector<std::string>& texts);
    static std::string Text(StringKey key);

    void CountOpen() { ++openCount_; }

  private:
    PlaceManager* manager_;
    int openCount_ = 0;
};

}  // namespace bs
