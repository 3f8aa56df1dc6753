#include "content/renovation/HouseShell.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace renovation {

void BuildHouseShell(HouseBuild& build) {
    auto& house = build.levelRoot.AddChild("House");
    house.transform().SetLocalPosition(build.plan.centre);
    build.shell.root = &house;
    for (const Room& room : build.plan.rooms) {
        auto& group = build.levelRoot.AddChild(std::string(room.name));
        group.transform().SetLocalPosition(room.centre);
        build.shell.rooms.emplace_back(&group);
    }
}

} // namespace renovation
