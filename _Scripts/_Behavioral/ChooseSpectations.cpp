/*
 * Fills the card once, in Start, from the sequencer's current level item, then colours the price
 * and takes it from the wallet. Without a level item it stops before anything is written or
 * charged.
 */
#include "_Behavioral/ChooseSpectations.h"

#include <string>

#include "_Behavioral/PlayerStats.h"
#include "_Managers/LevelManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr platform::Color kAffordable{0, 1, 0, 1};
constexpr platform::Color kShort{0.5f, 0.5f, 0.5f, 1};

void Write(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* t = text.get()) t->SetText(std::move(value));
}

} // namespace

void ChooseSpectations::Start() {
    if (!levelManager) levelManager = platform::FindObjectOfType<LevelManager>();
    const LevelManager* levels = levelManager.get();
    const LevelItems* item = levels ? levels->GetCurrentLevelItem() : nullptr;
    if (!item) {
        // Past the chapter's last house there is nothing to describe, and nothing to charge.
        platform::Log::Warning(Describe() + ": no level item for the garden counter; the card stays empty");
        return;
    }
    // The cast drops any fraction, so 12.7 shows as 12.
    Write(trashText, std::to_string(static_cast<int>(item->trashCounter)));
    Write(floorText, platform::Format::General(item->floorNumber));
    Write(wallText, std::to_string(static_cast<int>(item->wallNumber)));
    Write(furnitureText, platform::Format::General(item->furnitureNumber));
    // The price is shown in thousands with at most one decimal: 2500 reads "2.5K" and 3000 reads
    // "3K".
    Write(levelMoneyText,
          platform::Format::Number(static_cast<float>(item->levelMoney) / 1000.0f, "0.#") + "K");
    // `level` is set from outside, so both its range and the entry itself are checked; if either
    // fails, the name text stays as it was.
    if (level >= 0 && level < static_cast<int>(item->levelObject.size()) && item->levelObject[level])
        Write(houseNameText, item->levelObject[static_cast<std::size_t>(level)]->name);

    PlayerStats* stats = PlayerStats::instance.get();
    // Without PlayerStats the wallet counts as 0, so a price above 0 shows grey.
    const int wallet = stats ? stats->TotalCoin : 0;
    if (platform::Text* price = levelMoneyText.get()) {
        if (platform::Transform* holder = price->transform().parent()) {
            if (auto* back = holder->object().GetComponent<platform::Image>())
                back->SetColor(wallet >= item->levelMoney ? kAffordable : kShort);
        }
    }
    // This must come after the colouring, which compares the price with the wallet as it was
    // before the charge.
    if (stats) stats->IncreaseMoney(-item->levelMoney);
}
