#include "_Behavioral/Quests/GrassQuest.h"

#include <memory>
#include <optional>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/MoneyUi.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/StackManager.h"
#include "_Managers/AudioManager.h"
#include "_Managers/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::Vector3;

constexpr float kRemoverShown = 0.3f;
// A bale's flight to the counter, and the gap between one bale's start and the next: a lawn
// of forty bales empties in about two seconds, and reads as a stream rather than a jump.
constexpr float kBaleFlight = 0.6f;
constexpr float kBaleStagger = 0.05f;
// The flight ends this far in front of the camera, under the counter: on the line of sight to
// the top of the screen, above the garden, and far enough that a bale does not swell to fill
// the view as it nears the camera.
constexpr float kCounterDepth = 8.0f;
// Without a camera or a counter to head for, a bale rises out of sight instead.
constexpr float kRiseHeight = 10.0f;
// What is left of a bale's size as it reaches the counter.
constexpr float kArrivedScale = 0.15f;

/// The world point under the HUD's money counter, `kCounterDepth` in front of the main
/// camera; none without either.
std::optional<Vector3> CounterInWorld() {
    const MoneyUi* counter = platform::FindObjectOfType<MoneyUi>();
    const platform::Camera* camera = platform::Camera::main();
    const platform::Canvas* canvas = counter ? platform::Canvas::Of(counter->object()) : nullptr;
    if (!camera || !canvas) return std::nullopt;
    const Vector3 at = counter->transform().position();
    const platform::Vector2 screen = canvas->CanvasToScreen({at.x, at.y});
    return camera->ScreenToWorldPoint({screen.x, screen.y, kCounterDepth});
}

/// Pays one arrived bale as the bank pays each one of a pile.
void PayArrived(int coinValue) {
    PlayerStats* stats = PlayerStats::instance.get();
    if (!stats) return;
    stats->IncreaseMoney(coinValue);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayCoinAudio();
    if (UIManager* hud = UIManager::instance.get()) hud->SetButtonsColorsByMoney();
}

/// Takes `bale` off the lawn for good and flies it to the counter after `delay`.
void FlyToCounter(StackManager& bale, float delay) {
    // A bale still appearing would otherwise go on to its spot and become pickable mid-flight,
    // and one could be paid twice: by this flight and by the bank.
    bale.StopAllRoutines();
    platform::Tween::Kill(bale.object());
    if (auto* box = bale.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    bale.isTriggered = false;
    bale.SetEnabled(false);

    platform::Transform& t = bale.transform();
    const Vector3 from = t.position();
    const Vector3 size = t.localScale();
    const int coinValue = bale.coinValue;
    const platform::Ref<platform::SceneObject> flying = bale.object();
    // The counter is looked up every frame: the camera goes on following the character.
    platform::Tween::Float(
        bale.object(), 0, 1, kBaleFlight,
        [&t, from, size](float p) {
            const Vector3 to = CounterInWorld().value_or(Vector3{from.x, kRiseHeight, from.z});
            t.SetPosition(from + (to - from) * p);
            t.SetLocalScale(size * (1 - (1 - kArrivedScale) * p));
        })
        .SetDelay(delay)
        .SetEase(platform::Ease::InOutQuart)
        .OnComplete([flying, coinValue] {
            if (platform::SceneObject* o = flying.get()) o->SetActive(false);
            PayArrived(coinValue);
        });
}

} // namespace

void GrassQuest::StartQuest() {
    FindCharacter();
    if (CharacterController* character = characterController.get())
        character->levelEndPercentageChecker = grassNumber;
    QuestManager::StartQuest();
}

void GrassQuest::EndQuest() {
    // The remover stops the lawn's measures first, so no bale is made after the cash-in.
    platform::SetActive(grassRemover, true);
    platform::SetActive(grassObjects, false);
    CashInLyingBales();
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->levelPassCounter = 0;
    if (UIManager* hud = UIManager::instance.get()) hud->RefleshProgressBar(0);
    if (CharacterController* character = characterController.get()) character->FinishGrassQuest();
    Invoke([this] { CloseRemover(); }, kRemoverShown);
}

int GrassQuest::CashInLyingBales() {
    int dollars = 0, golds = 0, gems = 0, sent = 0;
    for (StackManager* bale : platform::FindObjectsOfType<StackManager>()) {
        // Picked-up bales have their carrier: on the back, in the bank or at the market.
        if (!bale->enabled() || bale->character) continue;
        if (bale->object().CompareTag("GreenDollar"))
            ++dollars;
        else if (bale->object().CompareTag("Gold"))
            ++golds;
        else if (bale->object().CompareTag("Gem"))
            ++gems;
        FlyToCounter(*bale, kBaleStagger * static_cast<float>(sent++));
    }
    PlayerStats* stats = PlayerStats::instance.get();
    if (const int bonus = stats ? stats->BankBonus(dollars, golds, gems) : 0; bonus >= 1)
        stats->IncreaseMoney(bonus);
    return sent;
}

void GrassQuest::CloseRemover() { platform::SetActive(grassRemover, false); }
