#pragma once
// ChooseSpectations: a level-choice card. It shows what a house level asks for (trash, floor,
// wall and furniture pieces) and what it costs, on green when the wallet covers the price and
// on grey when not, and charges the price once, when it first becomes active, whether or not
// the wallet covers it. The card on the win panel describes the house the next-level button
// opens: the level item of the garden counter, which is one ahead of the house being sold.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}
class LevelManager;

class ChooseSpectations : public platform::Component {
public:
    /// The scene's sequencer; found by type when unset.
    platform::Ref<LevelManager> levelManager;
    /// Which layout of the current level item the card describes.
    int level = 0;
    platform::Ref<platform::Text> trashText, floorText, wallText, furnitureText, levelMoneyText;
    /// The house's name (its layout's name); may be unset.
    platform::Ref<platform::Text> houseNameText;

    /// Writes the figures and charges the price.
    void Start() override;
};
