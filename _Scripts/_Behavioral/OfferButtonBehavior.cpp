/*
 * Drives one offer card from its amount label to the end of the level. NextOfferButton swaps this
 * card for the next, while AcceptButton marks the panel's cards sold, pays, and leaves EndLevel to
 * a tween's completion. The sold_ flag gates both buttons. Panel and label are found by position
 * in the hierarchy, so moving objects there breaks the lookups.
 */
#include "_Behavioral/OfferButtonBehavior.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/SendMoneyToCanvas.h"
#include "_Managers/AudioManager.h"
#include "_Managers/UIManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

using platform::Tween;

namespace {

constexpr float kCardShrink = 0.3f;
constexpr float kCardGrow = 0.25f;
// Hold and fold add up to 2.2 s between accepting and EndLevel, whether or not there is a panel to
// fold.
constexpr float kPanelHold = 1.5f;
constexpr float kPanelFold = 0.7f;

// Gives null when the hierarchy ends before `levels` steps are made.
platform::Transform* Up(platform::Transform* from, int levels) {
    for (int i = 0; i < levels && from; ++i)
        from = from->parent();
    return from;
}

// Accepts a null `of`, so lookups can be nested and a gap at any depth comes out as null. The
// index must not be negative.
platform::Transform* Child(platform::Transform* of, int index) {
    if (!of || index >= of->childCount()) return nullptr;
    return &of->GetChild(index);
}

} // namespace

void OfferButtonBehavior::Start() {
    // A label already assigned is kept; the search runs only without one. An amount of 2500 then
    // reads ":$2.5K".
    if (!moneyText) {
        platform::Transform* label = Child(Child(Child(Up(&transform(), 2), 4), 0), 0);
        if (label) moneyText = label->object().GetComponent<platform::Text>();
    }
    if (platform::Text* text = moneyText.get())
        text->SetText(":$" + platform::Format::Number(static_cast<float>(earnedMoney) / 1000.0f, "0.#") +
                      "K");
    else
        platform::Log::Warning(Describe() +
                               ": the card has no amount label at 4/0/0; its amount is not shown");
    if (nextButton && !nextOffer)
        platform::Log::Error(Describe() +
                             ": the offer chain has no last card (Next leads to no offer); this card "
                             "keeps its Accept");
}

// Up takes a mutable transform, hence the cast; nothing is changed here.
platform::SceneObject* OfferButtonBehavior::Panel() const {
    platform::Transform* panel = Up(&const_cast<platform::Transform&>(transform()), 3);
    return panel ? &panel->object() : nullptr;
}

void OfferButtonBehavior::NextOfferButton() {
    if (sold_ || !nextOffer) return;
    platform::SceneObject* card = offerParent.get();
    // With no card to shrink there is no tween to wait for, so the next card grows at once.
    if (!card) {
        platform::SetActive(nextOffer, true);
        Tween::Scale(nextOffer->transform(), 1.0f, kCardGrow);
        return;
    }
    // The next card grows from the completion callback, so it starts only after this one has
    // shrunk. The callback holds its own reference and tests it again, as the card may be gone by
    // then.
    Tween::Scale(card->transform(), 0.0f, kCardShrink).OnComplete([next = nextOffer] {
        if (platform::SceneObject* n = next.get()) {
            n->SetActive(true);
            Tween::Scale(n->transform(), 1.0f, kCardGrow);
        }
    });
}

void OfferButtonBehavior::AcceptButton() {
    if (sold_) return;
    platform::SceneObject* panel = Panel();
    if (panel) {
        // The flag is set on the cards before any money is paid, so a tap on another card finds it
        // sold.
        for (OfferButtonBehavior* card : panel->GetComponentsInChildren<OfferButtonBehavior>(true))
            card->sold_ = true;
    }
    // Needed when there is no panel, as the loop above then marks nothing.
    sold_ = true;

    if (PlayerStats* stats = PlayerStats::instance.get()) stats->IncreaseMoney(earnedMoney);
    if (panel) {
        Tween::Scale(panel->transform(), 0.0f, kPanelFold)
            .SetDelay(kPanelHold)
            .SetOwner(*this)
            .OnComplete([this] { EndLevel(); });
    } else {
        // The buttons hide below, which would stop a delayed call of this object: a tween is not
        // stopped by that.
        Tween::Float(*this, 0, 1, kPanelHold + kPanelFold, [](float) {}).OnComplete([this] { EndLevel(); });
    }
    if (SendMoneyToCanvas* coins = dollar.get()) coins->SendMoneys();
    if (platform::Transform* buttons = transform().parent()) buttons->object().SetActive(false);
}

void OfferButtonBehavior::EndLevel() {
    if (auto* character = platform::FindObjectOfType<CharacterController>()) character->LevelEndCharacter();
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayWinAudio();
    if (UIManager* hud = UIManager::instance.get()) hud->OpenWinUI(earnedMoney);
}
