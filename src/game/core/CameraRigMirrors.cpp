// The hub mirrors' reflections: the two mirror cameras hung inside the mirrors, and their pictures shown
// on the mirrors' glass.

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Mathematics.h"

namespace game {

namespace {

// Where a mirror camera hangs in each hub mirror, in the mirror order of the registry.
struct Mount {
    engine::Vec3 position;
    engine::Vec3 euler;
};
constexpr Mount kMirrorMounts[kHubMirrorCount] = {
    {{0, -0.3240002f, 1.6f}, {0, 180, 0}},               // Introspection
    {{-0.2110062f, -0.91f, 1.772003f}, {-180, 0, 180}},  // Dizurevo
    {{0.08206558f, -0.9444348f, 1.72f}, {180, 0, 180}},  // Purification
    {{0.219f, -0.79f, 1.44f}, {0, 180, 0}},              // Trade
    {{0, -0.7f, 1.71f}, {-180, 0, 180}},                 // Freedom
    {{0, -0.7401705f, 2.01f}, {-180, 0, 180}},           // Contact
    {{0, -0.74f, -0.94f}, {0, 180, 0}},                  // Language
};

void Hang(engine::Transform& camera, engine::Transform& mirror, const Mount& mount) {
    camera.object().SetParent(&mirror.object());
    camera.SetLocalPosition(mount.position);
    camera.SetLocalEuler(mount.euler);
}

void ShowOn(engine::Material* material, const std::shared_ptr<engine::RenderTexture>& picture) {
    if (!material || !picture) return;
    // Most steps hang the same pictures again: only a change is written (and uploaded).
    const engine::TextureSource* shown = material->Picture("_MainTexture");
    const auto* target = shown ? std::get_if<std::shared_ptr<engine::RenderTexture>>(shown) : nullptr;
    if (!target || *target != picture) material->SetPicture("_MainTexture", picture);
}
}  // namespace

int CameraRig::NearestMirror(std::span<const engine::Vec3> mirrors, engine::Vec3 point) {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(mirrors.size()); ++i)
        if (Mathematics::SquareDistance(mirrors[i], point) <
            Mathematics::SquareDistance(mirrors[nearest], point))
            nearest = i;
    return nearest;
}

// The nearest mirror gets camera one and shows its own reflection; camera two visits the other six in
// order and renders from the last of them, whose view the six then share.
void CameraRig::MirrorCameraRendering() {
    if (!attributes->mirrorCamerasReady) return;
    const GameState state = attributes->gameState;
    if (state != GameState::Splash && state != GameState::Title && state != GameState::Hub) return;
    auto& registry = *gameObjectManager;
    if (!registry.mirrorCameraOneTransform || !registry.mirrorCameraTwoTransform) return;
    std::array<engine::Vec3, kHubMirrorCount> positions;
    for (int i = 0; i < kHubMirrorCount; ++i) positions[i] = registry.mirrors[i].position;
    const int n = NearestMirror(positions, Character().position());
    // A mirror's glass, and the further panels that share its reflection.
    auto showReflection = [&registry](int i, const std::shared_ptr<engine::RenderTexture>& picture) {
        ShowOn(registry.mirrors[i].material, picture);
        if (i == static_cast<int>(HubMirror::Contact))
            ShowOn(registry.mirrorOfContactPanelTwoMaterial, picture);
        if (i == static_cast<int>(HubMirror::Freedom))
            ShowOn(registry.mirrorOfFreedomRightWingPanelMaterial, picture);
        if (i == static_cast<int>(HubMirror::Dizurevo))
            for (engine::Material* m : registry.zevoraDuVuzovoroCylinderMaterial) ShowOn(m, picture);
    };
    Hang(*registry.mirrorCameraOneTransform, *registry.mirrors[n].transform, kMirrorMounts[n]);
    if (registry.mirrorCameraOne) {
        registry.mirrorCameraRenderTextureOne = registry.mirrorCameraOne->target;
        showReflection(n, registry.mirrorCameraRenderTextureOne);
    }
    // The second camera's one picture serves every other mirror; it hangs at the last of them, and is
    // hung once, where re-hanging it at each in turn re-hung it six times a step for the same end.
    const int last = n == kHubMirrorCount - 1 ? kHubMirrorCount - 2 : kHubMirrorCount - 1;
    Hang(*registry.mirrorCameraTwoTransform, *registry.mirrors[last].transform, kMirrorMounts[last]);
    if (registry.mirrorCameraTwo) registry.mirrorCameraRenderTextureTwo = registry.mirrorCameraTwo->target;
    for (int i = 0; i < kHubMirrorCount; ++i)
        if (i != n) showReflection(i, registry.mirrorCameraRenderTextureTwo);
}

}  // namespace game
