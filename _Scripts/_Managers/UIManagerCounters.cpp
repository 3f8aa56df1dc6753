// UIManager: the counters, the carried-money bar, the level progress bar, the quest banner
// and the win panel.

#include "_Behavioral/PlayerStats.h"
#include "_Managers/LevelManager.h"
#include "_Managers/UIManager.h"
#include "_Statics/UpgradeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Ease;
using platform::Tween;
using platform::Format::Fill;
using platform::Format::Number;

namespace {

constexpr float kCountTime = 1.5f;
constexpr float kPulseScale = 1.2f;
// Each half of a pulse takes this long, so a badge is back at its normal size after 0.2.
constexpr float kPulseTime = 0.1f;
// The bar reads as full a little before the last bundle's share, which float sums may miss.
constexpr float kFullMark = 0.98f;
constexpr float kQuestBlock = 1.5f;
// The quest banner waits 0.5, grows for 0.6, holds for 3.0 and shrinks for 0.6, so it is at rest
// again 4.7 after the quest opens.
constexpr float kBannerDelay = 0.5f;
constexpr float kBannerTime = 0.6f;
constexpr float kBannerScale = 1.7f;
constexpr float kBannerHold = 3.0f;

// Money in thousands with at most one decimal: 999 reads 1K, 1050 1.1K, 12345 12.3K.
std::string Thousands(float money) { return Number(money / 1000.0f, "0.#") + "K"; }

// An empty reference makes this a no-op, so callers can write to optional labels without a check
// of their own.
void Write(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* t = text.get()) t->SetText(std::move(value));
}

platform::Transform* ParentOf(const platform::Component* element) {
    return element ? element->transform().parent() : nullptr;
}

// A null parent or an index outside the child list gives null, so lookups can be chained and
// tested once at the end.
platform::Transform* Child(platform::Transform* of, int index) {
    if (!of || index < 0 || index >= of->childCount()) return nullptr;
    return &of->GetChild(index);
}

} // namespace

// The way back down starts only when the way up has completed. The callback holds a Ref and tests
// it, because the badge may be gone by then. It returns to scale 1 and not to the scale it found,
// so a badge must rest at 1.
void UIManager::Pulse(platform::Transform& badge) {
    Tween::Scale(badge, kPulseScale, kPulseTime)
        .OnComplete([target = platform::Ref<platform::Transform>(&badge)] {
            if (target) Tween::Scale(*target, 1.0f, kPulseTime);
        });
}

// The exact total is written first, then the running count replaces it with the short form: going
// from 1000 to 1500, the text reads 1500, then counts from 1K to 1.5K. Without PlayerStats the
// count starts and ends at the total.
void UIManager::RefleshMoney() {
    const int total = UpgradeManager::GetTotalCoin();
    platform::Text* text = moneyText.get();
    if (!text) return;
    text->SetText(std::to_string(total));
    const PlayerStats* stats = PlayerStats::instance.get();
    const float from = static_cast<float>(stats ? stats->oldMoney : total);
    // A new count takes over from the one still running, so two counts never fight over
    // the text and the last total always wins.
    moneyCount_.Kill();
    // The callback captures the Ref and not the raw pointer above, since the count outlives this
    // call and the text may not.
    moneyCount_ =
        Tween::Float(*this, from, static_cast<float>(total), kCountTime, [counter = moneyText](float value) {
            if (counter) counter->SetText(Thousands(value));
        }).SetEase(Ease::OutQuad);
    if (platform::Transform* badge = ParentOf(text)) Pulse(*badge);
}

void UIManager::RefleshDiamond() {
    platform::Text* text = diamondText.get();
    if (!text) return;
    text->SetText(std::to_string(UpgradeManager::GetTotalDiamond()));
    if (platform::Transform* badge = ParentOf(text)) Pulse(*badge);
}

// The value is a change in the bar's share, not a new level: at 0.5, a val of 0.25 gives 0.75, and
// a negative val empties the bar. The image that fills is child 0 of the bar.
void UIManager::MoneyFillBarUI(float val) {
    platform::Image* bar = moneyCollectFillBar.get();
    platform::Transform* fillObject = Child(bar ? &bar->transform() : nullptr, 0);
    platform::Image* fill = fillObject ? fillObject->object().GetComponent<platform::Image>() : nullptr;
    if (!fill) return;
    fill->SetFillAmount(fill->fillAmount() + val);
    platform::Transform* group = ParentOf(bar) ? ParentOf(bar)->parent() : nullptr;
    // The marker hangs beside the bar's parent, as child 1 of the bar's grandparent. It follows
    // the fill both ways, so it goes off again once the share drops below the mark.
    if (platform::Transform* marker = Child(group, 1))
        marker->object().SetActive(fill->fillAmount() >= kFullMark);
}

// Takes the share of the quest done, so 0.25 fills a quarter of the bar and reads %25. Calls made
// while canCount is false are dropped, not kept for later.
void UIManager::RefleshProgressBar(float temp) {
    if (!canCount) return;
    if (platform::Image* bar = levelProgressBar.get()) bar->SetFillAmount(temp);
    const float percent = temp * 100.0f;
    if (percent > 100.0f) return;
    Write(levelPercentageText, "%" + Number(percent, "F0"));
    // Only a bar that lands exactly on 100 % ends the quest; the counters report whole units
    // of work, so the last unit gives exactly 1.
    if (percent != 100.0f) return;
    // The next quest is started before the bar and label are cleared, so whatever they showed for
    // the old one is gone when this call ends.
    if (LevelManager* levels = platform::FindObjectOfType<LevelManager>()) levels->StartNextQuest();
    if (platform::Image* bar = levelProgressBar.get()) bar->SetFillAmount(0);
    Write(levelPercentageText, "%0");
    // Holds the bar at 0 for a while, so late reports of the finished quest cannot fill the bar of
    // the new one. The delayed call is the one place here that lifts the block.
    canCount = false;
    Invoke([this] { canCount = true; }, kQuestBlock);
}

// The label is child 1 of the level bar. Before an event level has been stored it reads LEVEL 1.
void UIManager::RefleshProgressBarLevel() {
    platform::Image* bar = levelProgressBar.get();
    platform::Transform* labelObject = Child(bar ? &bar->transform() : nullptr, 1);
    platform::Text* label = labelObject ? labelObject->object().GetComponent<platform::Text>() : nullptr;
    if (label) label->SetText(Fill("LEVEL {0}", platform::Preferences::GetInt("EventLevel", 1)));
}

void UIManager::OpenQuestUI(std::string quest) {
    Write(miniQuestText, quest);
    // The first label got its own copy, so the string can be given away here. Moving it in the
    // earlier write would leave nothing dependable for this one.
    Write(questText, std::move(quest));
    platform::SceneObject* root = questUI.get();
    platform::Transform* banner = Child(root ? &root->transform() : nullptr, 1);
    platform::SceneObject* open = questOpenTransform.get();
    if (!banner) return;
    // Stops tweens an earlier quest may still have running on the banner, which would pull its
    // scale and position against the new ones.
    Tween::Kill(*banner);
    Tween::Scale(*banner, kBannerScale, kBannerTime)
        .SetDelay(kBannerDelay)
        .SetEase(Ease::InOutQuart)
        .SetOwner(*this)
        .OnComplete([this, target = platform::Ref<platform::Transform>(banner)] {
            // The hold starts only after the banner has fully grown. The target is tested again
            // inside, as it may disappear during the wait.
            Invoke(
                [this, target] {
                    if (!target) return;
                    Tween::Scale(*target, 1.0f, kBannerTime).SetEase(Ease::InOutQuart);
                    // The resting place is read when the banner leaves, not when the quest opens,
                    // so a layout change during the hold is respected.
                    if (platform::SceneObject* rest = questTransform.get())
                        Tween::Move(*target, rest->transform().position(), kBannerTime);
                },
                kBannerHold);
        });
    // Shares its delay and duration with the growth above, so the banner grows and travels as one
    // movement. It must come after the Kill, which would stop it.
    if (open) Tween::Move(*banner, open->transform().position(), kBannerTime).SetDelay(kBannerDelay);
}

// Plays as a chain in which each stage starts the next: the dimming ends at 1.5, the plate shrinks
// from 2.0 to 2.6, and the next-level button scales from 3.3 to 3.8. A value of 2500 is shown as
// $2.5K.
void UIManager::OpenWinUI(int value) {
    platform::SceneObject* panel = winGameParent.get();
    if (!panel) return;
    panel->SetActive(true);
    Write(levelEarningMoney, "$" + Thousands(static_cast<float>(value)));
    platform::Transform& root = panel->transform();
    platform::Transform* dimObject = Child(&root, 0);
    platform::Image* dim = dimObject ? dimObject->object().GetComponent<platform::Image>() : nullptr;
    // The later stages hang on the end of this fade, so without a dim image the panel and the
    // earnings still show but nothing animates.
    if (!dim) return;
    Tween::Fade(*dim, 0.75f, 0.5f).SetDelay(1.0f).SetOwner(*this).OnComplete([this] {
        // The panel is looked up afresh, because it may be gone by the time the fade ends.
        platform::SceneObject* win = winGameParent.get();
        if (!win) return;
        if (platform::Transform* stars = Child(&win->transform(), 3))
            Tween::Scale(*stars, 1.2f, 0.5f).SetEase(Ease::OutQuad);
        platform::Transform* plate = Child(&win->transform(), 4);
        if (!plate) return;
        Tween::Scale(*plate, 0.5f, 0.6f)
            .SetDelay(0.5f)
            .SetEase(Ease::OutQuad)
            .SetOwner(*this)
            .OnComplete([this] {
                if (platform::Button* next = nexLevelButton.get())
                    Tween::Scale(next->transform(), 1.0f, 0.5f).SetDelay(0.7f);
            });
    });
}
