// What the director keeps in the preferences: the settings, the progress and the time-attack flags.
#include "engine/data/prefs.h"
#include "puzzle/board/board.h"
#include "puzzle/flow/progress.h"
#include "puzzle/flow/selection.h"
#include "screens/director/director.h"

namespace pinloop {
namespace {

constexpr std::string_view kPurchasedTimeAttackKey = "purchasedTimeAttack";

// Stored inverted: 0 is on.
struct Switch {
    std::string_view key;
    bool onByDefault;

    // A key that was never stored reads as the default: 0, and so on, for `kNoti`, but 1, and so
    // off, for `kTap`. Any stored value other than 0 counts as off.
    bool IsOn() const { return Prefs::GetInt(key, onByDefault ? 0 : 1) == 0; }
    void Set(bool on) const { Prefs::SetIntAndSave(key, on ? 0 : 1); }
};

constexpr Switch kTap{"tap", false}, kNoti{"noti", true}, kBgm{"bgm", true}, kSound{"sfx", true};

}  // namespace

bool Director::Tap() { return kTap.IsOn(); }
void Director::SetTap(bool on) { kTap.Set(on); }
bool Director::Noti() { return kNoti.IsOn(); }
void Director::SetNoti(bool on) { kNoti.Set(on); }
bool Director::Bgm() { return kBgm.IsOn(); }
void Director::SetBgm(bool on) { kBgm.Set(on); }
bool Director::Sound() { return kSound.IsOn(); }
void Director::SetSound(bool on) { kSound.Set(on); }

int Director::GetMostReachIdx() {
    // Stops at the first pack short of full length, whatever the later ones hold: 30, 30, 12 gives
    // 2. When all are full the result is no valid pack index, so callers must test for it before
    // using it as one.
    int pack = 0;
    while (pack < Selection::Get().PackCount() && Progress::MostRun(pack) >= Board::kMaxPackLength) ++pack;
    return pack;
}

void Director::TryFixOvercount() {
    for (int pack = 0; pack <= Selection::Get().PackCount(); ++pack) {
        const int stored = Progress::MostRun(pack);
        const int sound = std::clamp(stored, 0, Board::kMaxPackLength);
        // A stored 34 becomes 30 and -1 becomes 0. A value already in range is not written again,
        // so calling this repeatedly costs only reads.
        if (sound != stored) Progress::SetMostRun(pack, sound);
    }
}

int Director::GetClearCount() { return Progress::GetClearCount(); }

void Director::SetTimeAttackOpen() { Prefs::SetIntAndSave("opentimeattack", 1); }
bool Director::IsPurchasedTimeAttack() { return Prefs::GetInt(kPurchasedTimeAttackKey) != 0; }
void Director::SetPurchasedTimeAttack() { Prefs::SetIntAndSave(kPurchasedTimeAttackKey, 1); }
void Director::SetTimeAttackShown() { Prefs::SetIntAndSave("timemessage", 1); }

}  // namespace pinloop
