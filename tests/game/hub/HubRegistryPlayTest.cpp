// What the object registry finds on the real hub, seen where the game uses it: the mirrors' glass (the
// mirror she stands nearest shows the first mirror camera's picture, its own reflection, and every other
// mirror, with the panes that share its glass, the second camera's) and the two lights.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "HubPlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameObjectManager.h"

namespace {

struct Pane {
    const char* path;
    int mirror;  // whose reflection it shows, in the registry's mirror order
};

// Every pane of glass in the hub, under "Mirrors/".
constexpr Pane kPanes[] = {
    {"VaveroRoZavizadedovoz/Panel", 0},    {"ZevoraDuVuzovoro/Cylinder1", 1},
    {"ZevoraDuVuzovoro/Cylinder4", 1},     {"ZevoraDuVuzovoro/Cylinder6", 1},
    {"MirrorOfPurification/Panel", 2},     {"MirrorOfTrade/Panel", 3},
    {"MirrorOfFreedom/LeftWing/Panel", 4}, {"MirrorOfFreedom/RightWing/Panel", 4},
    {"MirrorOfContact/PanelOne", 5},       {"MirrorOfContact/PanelTwo", 5},
    {"MirrorOfLanguage/Panel", 6},
};

const engine::RenderTexture* Shown(engine::World& world, const std::string& pane) {
    const auto* renderer = world.Find("Mirrors/" + pane).TryGet<engine::MeshRenderer>();
    const engine::Material* material = renderer ? renderer->material() : nullptr;
    const engine::TextureSource* picture = material ? material->Picture("_MainTexture") : nullptr;
    const auto* target = picture ? std::get_if<std::shared_ptr<engine::RenderTexture>>(picture) : nullptr;
    return target ? target->get() : nullptr;
}

TEST(MirrorGlass, TheNearestMirrorShowsTheFirstCameraAndTheOthersTheSecond) {
    fixture::HubPlay hub;
    hub.Hub();
    auto& registry = hub.scripts().Get<game::GameObjectManager>();
    ASSERT_TRUE(registry.mirrorCameraOne && registry.mirrorCameraTwo);
    const engine::RenderTexture* one = registry.mirrorCameraOne->target.get();
    const engine::RenderTexture* two = registry.mirrorCameraTwo->target.get();
    ASSERT_TRUE(one && two && one != two);
    // In front of the Trade mirror, then of the Dizurevo (whose six glasses show one picture).
    for (const auto& [name, nearest] : {std::pair{"MirrorOfTrade", 3}, std::pair{"ZevoraDuVuzovoro", 1}}) {
        const engine::Vec3 at =
            hub.driver.world().Find(std::string("Mirrors/") + name).transform().position();
        hub.Run("put " + std::to_string(at.x) + " 0 " + std::to_string(at.z - 3.0f));
        hub.Run("step 2");
        for (const Pane& pane : kPanes)
            EXPECT_EQ(Shown(hub.driver.world(), pane.path), pane.mirror == nearest ? one : two)
                << pane.path << " beside " << name;
    }
}

// The sun is softer in a level and the warm fill light is off there; back in the hub both return.
TEST(HubLights, ALevelSoftensTheSunAndPutsOutTheFillLightAndTheHubGivesThemBack) {
    fixture::HubPlay hub;
    hub.Hub();
    auto& registry = hub.scripts().Get<game::GameObjectManager>();
    ASSERT_TRUE(registry.directionalLight && registry.additionalLight);
    EXPECT_EQ(&registry.directionalLight->object(), &hub.driver.world().Find("Directional Light"));
    const float hubSun = registry.directionalLight->intensity;
    hub.Run("enter introspection 1");
    EXPECT_FLOAT_EQ(registry.directionalLight->intensity, 0.5f);
    EXPECT_FALSE(registry.additionalLight->enabled());
    hub.Run("tap PauseButton");
    hub.Run("wait 1");
    hub.Run("tap ExitMirrorButton");
    ASSERT_TRUE(hub.StepUntil(10, [&] { return hub.attributes().gameState == game::GameState::Hub; }));
    hub.Run("wait 2");
    EXPECT_FLOAT_EQ(registry.directionalLight->intensity, hubSun);
    EXPECT_TRUE(registry.additionalLight->enabled());
}

}  // namespace
