#include "content/renovation/AuctionSet.h"

#include <array>
#include <string>

#include "_Behavioral/AuctionSale.h"
#include "_Behavioral/Quests/AuctionQuest.h"
#include "content/art/Parts.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudWidgets.h"
#include "content/renovation/AuctionBatch.h"
#include "content/renovation/AuctionBidder.h"
#include "content/renovation/AuctionOffers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using art::Group;
using art::Part;
using art::SolidPart;
using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace renovation {
namespace {

// The auction stands on the lawn's north garden, mowed by the time the house is sold, in front
// of the porch. Positions below are from the sale point, on the ground: the level object stands
// 0.3 below the world's ground.
constexpr Vector3 kSalePoint{-8, 0.3f, 21.6f};
// The stage behind the sale point; the character comes round it from the house.
constexpr Vector3 kStage{0, 0, 2.9f};
constexpr Vector3 kStageSize{5.4f, 0.35f, 2.2f};
// The table waits beside the stage and slides onto it when the sale starts.
constexpr Vector3 kTableStart{4.4f, 0, 2.9f};

constexpr Color kWood{0.62f, 0.42f, 0.25f, 1};
constexpr Color kSkirt{0.72f, 0.16f, 0.18f, 1};
constexpr Color kCloth{0.90f, 0.22f, 0.22f, 1};
constexpr Color kPole{0.30f, 0.22f, 0.16f, 1};
constexpr Color kBanner{0.18f, 0.30f, 0.52f, 1};
constexpr Color kGold{1.0f, 0.78f, 0.18f, 1};
constexpr Color kMiniWall{0.96f, 0.90f, 0.78f, 1};
constexpr Color kMiniRoof{0.70f, 0.25f, 0.20f, 1};

// The bidders stand in two short arcs either side of the sale point, facing it, and leave the
// way from the house to it free. Each walks in from the lawn's edge on its side.
struct BidderPlace {
    Vector3 from, spot;
};
constexpr std::array<BidderPlace, 6> kBidders{{
    {{-5.8f, 0, -7.0f}, {-4.4f, 0, 0.3f}},
    {{-5.4f, 0, -8.5f}, {-3.7f, 0, -1.3f}},
    {{-5.0f, 0, -10.0f}, {-2.5f, 0, -2.6f}},
    {{6.5f, 0, -7.0f}, {4.4f, 0, 0.3f}},
    {{6.0f, 0, -8.5f}, {3.7f, 0, -1.3f}},
    {{5.5f, 0, -10.0f}, {2.5f, 0, -2.6f}},
}};

// A flat world-space label: a board's lettering, or the word on the ground ring.
void WorldLabel(SceneObject& on, const char* name, const char* text, platform::Vector2 pixels,
                float unitsWide, int fontSize, Color colour) {
    auto& canvas = on.AddChild(name);
    canvas.AddComponent<platform::Canvas>(
        {.referenceResolution = pixels, .renderMode = platform::CanvasRenderMode::WorldSpace});
    canvas.transform().SetLocalScale(Vector3(unitsWide / pixels.x));
    hud::Label(canvas, "Text", text, {0, 0}, pixels, fontSize, colour);
}

void BuildStage(Transform& auction) {
    SceneObject& stage = Group(auction, "Stage", kStage);
    Transform& s = stage.transform();
    SolidPart(PrimitiveType::Cube, "Platform", kSkirt, s, {0, kStageSize.y * 0.5f, 0}, kStageSize);
    Part(PrimitiveType::Cube, "Boards", kWood, s, {0, kStageSize.y + 0.01f, 0},
         {kStageSize.x + 0.1f, 0.04f, kStageSize.z + 0.1f});
    // The banner behind the stage, between two poles.
    const float back = kStageSize.z * 0.5f + 0.15f;
    for (float x : {-2.6f, 2.6f})
        Part(PrimitiveType::Cylinder, "Pole", kPole, s, {x, 1.6f, back}, {0.12f, 1.6f, 0.12f});
    SceneObject& banner =
        Part(PrimitiveType::Cube, "Banner", kBanner, s, {0, 2.55f, back}, {5.0f, 0.9f, 0.06f});
    // The lettering faces the lawn (−z), just in front of the cloth.
    SceneObject& lettering = Group(s, "Lettering", {0, 2.55f, back - 0.05f});
    WorldLabel(lettering, "Sign", "AUCTION", {500, 90}, 4.4f, 72, kGold);
    (void)banner;
}

// The sold piece: the table with a little model of the house on a red cloth.
SceneObject& BuildTable(Transform& auction) {
    SceneObject& table = Group(auction, "SaleTable", kTableStart);
    Transform& t = table.transform();
    Part(PrimitiveType::Cube, "Top", kWood, t, {0, 0.8f, 0}, {1.6f, 0.08f, 1.0f});
    Part(PrimitiveType::Cube, "Cloth", kCloth, t, {0, 0.62f, 0}, {1.64f, 0.32f, 1.04f});
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.4f, 0.4f})
            Part(PrimitiveType::Cube, "Leg", kWood, t, {x, 0.4f, z}, {0.08f, 0.8f, 0.08f});
    Part(PrimitiveType::Cube, "MiniHouse", kMiniWall, t, {0, 1.1f, 0}, {0.7f, 0.5f, 0.5f});
    auto& roof = platform::Primitives::Create(
        PrimitiveType::Cone, {.name = "MiniRoof", .color = kMiniRoof, .parent = &t, .withCollider = false});
    roof.transform().SetLocalPosition({0, 1.55f, 0});
    roof.transform().SetLocalScale({0.9f, 0.4f, 0.7f});
    return table;
}

// The sale point: a gold ring on the ground that reads as "stand here", and its trigger.
SceneObject& BuildSalePoint(Transform& auction) {
    SceneObject& point = Group(auction, "SalePoint", {0, 0, 0});
    point.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {1.6f, 2, 1.6f}, .isTrigger = true});
    auto& canvas = point.AddChild("Ring");
    canvas.AddComponent<platform::Canvas>(
        {.referenceResolution = {200, 200}, .renderMode = platform::CanvasRenderMode::WorldSpace});
    canvas.transform().SetLocalPosition({0, 0.04f, 0});
    canvas.transform().SetLocalRotation(platform::Math::Euler(90, 0, 0));
    canvas.transform().SetLocalScale(Vector3(0.01f));
    auto& ring = platform::UIRect::CreateChild(canvas, "Band", {.fillParent = true});
    ring.object().AddComponent<platform::Image>(
        {.color = kGold, .sprite = hud::RingBand(0.72f), .raycastTarget = false});
    hud::Label(canvas, "Word", "SELL", {0, 0}, {160, 60}, 44, kGold);
    return point;
}

} // namespace

QuestManager& BuildAuctionQuest(HouseBuild& build, platform::SceneObject& questObject) {
    SceneObject& auction = Group(build.levelRoot.transform(), "Auction", kSalePoint);
    Transform& a = auction.transform();
    BuildStage(a);
    SceneObject& table = BuildTable(a);
    SceneObject& tablePoint = Group(a, "SaleObjectPoint", kStage + Vector3{0, kStageSize.y, 0});
    SceneObject& salePoint = BuildSalePoint(a);

    SceneObject& bidders = Group(a, "Bidders", {0, 0, 0});
    int index = 0;
    for (const BidderPlace& place : kBidders) {
        SceneObject& spot = Group(a, "BidderSpot", place.spot);
        spot.transform().LookAt(auction.transform().position() + Vector3{0, 0, 1.5f});
        BuildBidder(bidders.transform(), index++, place.from, spot);
    }
    bidders.SetActive(false);
    // The table arrives 1.2 s after the auction shows and the last bidder at most 2.7 s later.
    auction.AddComponent<AuctionBatch>().settleTime = 4.2f;
    auction.SetActive(false);

    auto& sale = salePoint.AddComponent<AuctionSale>();
    sale.offerUi = BuildOfferPanel(build.plan.offers);

    auto& quest = questObject.AddComponent<AuctionQuest>();
    quest.questText = std::string(build.plan.auctionCaption);
    quest.auctionParent = auction;
    quest.saleTable = table;
    quest.saleObjectPoint = tablePoint;
    quest.characters = bidders;
    quest.salePoint = salePoint;
    return quest;
}

} // namespace renovation
