/*
 * Fills the registry in stages and later clears away what the start screen no longer needs.
 * Created looks the hub's objects up by path and schedules LateInitializeAttributes, which builds
 * on the attributes, canvas transform and mirror transforms stored there, so the two cannot swap
 * places. The tables at the top drive the loops, and row i of the mirror table always belongs to
 * mirrors[i]. DestroyObjects runs apart from both: it makes the character canvas let go of its
 * references, destroys the listed objects and then asks the tutorial component to drop its
 * finished parts.
 */
#include "game/core/GameObjectManager.h"

#include "game/tutorial/Tutorial.h"

#include <string>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

/// How far a banner floats above the ground under its mirror.
constexpr float kBannerHeight = 0.2f;
/// The banners, mirror cameras and glass wait until the world canvas and the mirrors have started.
constexpr float kLateSetUpDelay = 0.25f;

/// One hub mirror as the scene names it.
struct MirrorRow {
    const char* path;
    // Given to the cloned banner and then used in the path to its text, so each name has to differ
    // from the others under the world canvas.
    const char* bannerName;
    // A path relative to the mirror, and it may go down more than one level: "LeftWing/Panel"
    // becomes "Mirrors/MirrorOfFreedom/LeftWing/Panel".
    const char* glass;  // under the mirror: the pane that shows its reflection
};

// The order has to match HubMirror, because mirror() turns the enum value straight into an index.
// Row 4, for example, fills mirrors[4], which is read as the Freedom mirror. One row too many does
// not compile, but a missing row would leave null paths at the end.
constexpr MirrorRow kMirrorRows[kHubMirrorCount] = {
    {"Mirrors/VaveroRoZavizadedovoz", "VaveroRoZavizadedovozBanner", "Panel"},
    {"Mirrors/ZevoraDuVuzovoro", "ZevoraDuVuzovoroBanner", "Cylinder1"},
    {"Mirrors/MirrorOfPurification", "MirrorOfPurificationBanner", "Panel"},
    {"Mirrors/MirrorOfTrade", "MirrorOfTradeBanner", "Panel"},
    {"Mirrors/MirrorOfFreedom", "MirrorOfFreedomBanner", "LeftWing/Panel"},
    {"Mirrors/MirrorOfContact", "MirrorOfContactBanner", "PanelOne"},
    {"Mirrors/MirrorOfLanguage", "MirrorOfLanguageBanner", "Panel"},
};

/// The material of the object's renderer, or none.
engine::Material* MaterialAt(engine::World& world, const std::string& path) {
    // A missing object and an object without a mesh renderer both end as null, so callers either
    // store the null or skip it.
    const engine::Object* object = world.TryFind(path);
    const auto* renderer = object ? object->TryGet<engine::MeshRenderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}

/// What happens to a mirror's particles as the registry finds them.
enum class AtLookup { Keep, StopAndClear };

struct ParticleRow {
    // A pointer to a member, so that one loop can fill differently named fields through
    // this->*row.field.
    engine::ParticleEmitter* GameObjectManager::*field;
    const char* path;
    AtLookup atLookup;
};

// A new emitter needs a public field in the class and a row here; the loop in Created does the
// rest.
constexpr ParticleRow kParticleRows[] = {
    {&GameObjectManager::flowParticle, "Mirrors/VaveroRoZavizadedovoz/FlowParticle", AtLookup::Keep},
    {&GameObjectManager::expansionParticle,
     "Mirrors/VaveroRoZavizadedovoz/VaveroRoZavizadedovozExpansionParticle", AtLookup::Keep},
    {&GameObjectManager::swirlParticle, "Mirrors/ZevoraDuVuzovoro/SwirlParticle", AtLookup::StopAndClear},
    {&GameObjectManager::positiveEnergyParticle,
     "Mirrors/MirrorOfPurification/SmallPositiveEnergyFountainParticle", AtLookup::Keep},
    {&GameObjectManager::featherParticle, "Mirrors/MirrorOfFreedom/FeatherParticle", AtLookup::StopAndClear},
    {&GameObjectManager::wingParticle, "Mirrors/MirrorOfFreedom/WingParticle", AtLookup::StopAndClear},
    {&GameObjectManager::emailParticle, "Mirrors/MirrorOfContact/EmailParticle", AtLookup::Keep},
    {&GameObjectManager::languageParticle, "Mirrors/MirrorOfLanguage/LanguageParticle", AtLookup::Keep},
};

// The adjacent literals join into one path, so the slash that ends the first piece is needed. The
// path runs through the skeleton, and renaming a bone in the scene breaks it.
constexpr const char* kChristmasHatPath =
    "Character/Girl/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head/"
    "ChristmasHat";

/// The start-screen objects and picture holders that go once the level scene is wired. The camera
/// button's two pictures are held by the interface registry by then.
constexpr const char* kStartScreenObjects[] = {
    "CharacterCanvas/CharacterCanvasTotalLayer/OpeningLayer/Heading",
    "CharacterCanvas/CharacterCanvasTotalLayer/OpeningLayer/Subheading",
    "Sprites/ArabicHeadingSprite",
    "Sprites/ChineseHeadingSprite",
    "Sprites/EnglishHeadingSprite",
    "Sprites/FrenchHeadingSprite",
    "Sprites/GermanHeadingSprite",
    "Sprites/HindiHeadingSprite",
    "Sprites/ItalianHeadingSprite",
    "Sprites/JapaneseHeadingSprite",
    "Sprites/KoreanHeadingSprite",
    "Sprites/PersianHeadingSprite",
    "Sprites/PortugueseHeadingSprite",
    "Sprites/RussianHeadingSprite",
    "Sprites/SpanishHeadingSprite",
    "Sprites/ThaiHeadingSprite",
    "Sprites/TurkishHeadingSprite",
    "Sprites/TopDownCameraSprite",
    "Sprites/ThirdPersonCameraSprite",
    "Sprites/AdvancedSwitchOffSprite",
    "Sprites/AdvancedSwitchOnSprite",
};

// Find returns a reference, so the pointer made here is never null.
engine::Transform* Node(engine::World& world, const char* path) {
    return &world.Find(path).transform();
}

// The object is only deactivated, so the pointer that is kept can be used to show it again later.
engine::Object* Hidden(engine::World& world, const char* path) {
    engine::Object& object = world.Find(path);
    object.SetActive(false);
    return &object;
}

}  // namespace

void GameObjectManager::Created() {
    engine::World& w = world();
    engine::Object& scripts = w.Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    // The controller may be absent and is then null; the level wiring tests for that before it
    // uses it.
    controller = scripts.TryGet<Controller>();

    engine::Object& character = w.Find("Character");
    characterTransform = &character.transform();
    referenceTransform = Node(w, "ReferenceObject");
    subReferenceTransform = Node(w, "ReferenceObject/SubReferenceObject");
    characterCameraTransform = Node(w, "CharacterCamera");
    // The camera itself: the energy icons start from where a piece stands on the screen through it.
    if (characterCameraTransform)
        characterCamera = characterCameraTransform->object().TryGet<engine::Camera>();
    christmasHat = Hidden(w, kChristmasHatPath);
    snowParticle = Hidden(w, "CharacterCamera/CameraParticles/SnowParticle");
    motionBlurPostProcessingVolume = &w.Find("MotionBlurPostProcessing");
    // Parts fetched with TryGet can be null even though the object that should carry them was
    // found, here and for the lights, body, collider and trail below.
    postEffects = motionBlurPostProcessingVolume->TryGet<engine::PostEffects>();
    characterCameraReferencePointTransform = Node(w, "CharacterCameraReferencePoint");
    worldCanvasTransform = Node(w, "WorldCanvas");
    directionalLight = w.Find("Directional Light").TryGet<engine::Light>();
    additionalLight = w.Find("AdditionalLight").TryGet<engine::Light>();
    characterRigidbody = character.TryGet<engine::physics::Body>();
    characterCollider = character.TryGet<engine::physics::CapsuleCollider>();
    characterShadowProjector = &w.Find("Character/BlobShadowProjector");
    waterTransform = Node(w, "WaterSurface");
    groundTransform = Node(w, "Ground");
    engine::Object& trail = w.Find("TeleportTrail");
    teleportTrailTransform = &trail.transform();
    teleportTrailRenderer = trail.TryGet<engine::Trail>();
    if (teleportTrailRenderer) teleportTrailRenderer->SetEnabled(false);  // on again for each flight
    bonusSmallPositiveEnergyGroup = &w.Find("BonusSmallPositiveEnergyGroup");
    bonusMediumPositiveEnergyGroup = &w.Find("BonusMediumPositiveEnergyGroup");
    christmasGiftGroup = &w.Find("ChristmasGiftGroup");
    wallGroup = &w.Find("Ground/WallGroup");
    // Only the transform of each entry is set now. Banner, material and position keep their
    // defaults until the delayed step.
    for (int i = 0; i < kHubMirrorCount; ++i) mirrors[i].transform = Node(w, kMirrorRows[i].path);
    mirrorOfFreedomReferencePointTransform = Node(w, "Mirrors/MirrorOfFreedom/MirrorOfFreedomReferencePoint");
    for (const ParticleRow& row : kParticleRows) {
        engine::ParticleEmitter* particle = w.Find(row.path).TryGet<engine::ParticleEmitter>();
        // The field is written even when the object has no emitter; it is then null, which is why
        // the test below checks the pointer before the row's action.
        this->*row.field = particle;
        if (particle && row.atLookup == AtLookup::StopAndClear) {
            particle->Stop();
            particle->Clear();
        }
    }
    smallPositiveEnergyGroupObject = &w.Find("SmallPositiveEnergyGroup");
    mediumPositiveEnergyGroupObject = &w.Find("MediumPositiveEnergyGroup");

    // Comes after the mirror and canvas lookups, whose results the delayed step reads without
    // testing them.
    After(kLateSetUpDelay, &GameObjectManager::LateInitializeAttributes);
}

void GameObjectManager::LateInitializeAttributes() {
    engine::World& w = world();
    engine::Object& bannerTemplate = w.Find("WorldCanvas/MirrorBanner");
    for (int i = 0; i < kHubMirrorCount; ++i) {
        Mirror& entry = mirrors[i];
        // The template is copied once per mirror and is itself left as it was.
        engine::Object& banner = w.Clone(bannerTemplate);
        banner.SetParent(&worldCanvasTransform->object());
        // The clone has to be renamed and placed under the canvas before its text is looked up,
        // since the path below uses the new name.
        banner.name = kMirrorRows[i].bannerName;
        const engine::Vec3 at = entry.transform->position();
        // Only x and z come from the mirror. A mirror at (3, 1.5, -2) gets its banner at (3, 0.2,
        // -2).
        banner.transform().SetPosition({at.x, kBannerHeight, at.z});
        entry.bannerTransform = &banner.transform();
        entry.bannerCanvasGroup = &banner.Get<engine::Group>();
        // For the Trade mirror this gives "WorldCanvas/MirrorOfTradeBanner/BannerText".
        const std::string textPath = std::string("WorldCanvas/") + kMirrorRows[i].bannerName + "/BannerText";
        entry.bannerText = &w.Find(textPath).Get<engine::TextWidget>();
        entry.position = at;
        entry.material = MaterialAt(w, std::string(kMirrorRows[i].path) + "/" + kMirrorRows[i].glass);
    }
    // The further panes that show the same reflection as their mirror's glass.
    zevoraDuVuzovoroCylinderMaterial.clear();
    // Starts at 2 because Cylinder1 is already the glass in the mirror table. A cylinder without a
    // material is skipped, so the list can hold fewer than five entries and an index does not
    // prove which cylinder it came from. The list is emptied first, so a second run would not add
    // duplicates.
    for (int i = 2; i <= 6; ++i)
        if (engine::Material* m = MaterialAt(w, "Mirrors/ZevoraDuVuzovoro/Cylinder" + std::to_string(i)))
            zevoraDuVuzovoroCylinderMaterial.push_back(m);
    mirrorOfFreedomRightWingPanelMaterial = MaterialAt(w, "Mirrors/MirrorOfFreedom/RightWing/Panel");
    mirrorOfContactPanelTwoMaterial = MaterialAt(w, "Mirrors/MirrorOfContact/PanelTwo");
    mirrorCameraOneTransform = Node(w, "Mirrors/VaveroRoZavizadedovoz/MirrorCameraOne");
    mirrorCameraTwoTransform = Node(w, "Mirrors/ZevoraDuVuzovoro/MirrorCameraTwo");
    mirrorCameraOne =
        mirrorCameraOneTransform ? mirrorCameraOneTransform->object().TryGet<engine::Camera>() : nullptr;
    mirrorCameraTwo =
        mirrorCameraTwoTransform ? mirrorCameraTwoTransform->object().TryGet<engine::Camera>() : nullptr;
    // Set last, so that code waiting for the flag finds the banners, glass and cameras already
    // assigned. It is set even if a camera or material came out null.
    attributes->mirrorCamerasReady = true;
}

// The canvas drops its heading and subheading references before the loop destroys those objects,
// so it does not go on holding what is gone.
void GameObjectManager::DestroyObjects() {
    engine::World& w = world();
    characterCanvas->heading.reset();
    characterCanvas->subheadingText.reset();
    characterCanvas->subheadingCanvasGroup.reset();
    // TryFind lets a path that no longer leads to an object be passed over, so running this again
    // does no harm to the loop.
    for (const char* path : kStartScreenObjects)
        if (engine::Object* object = w.TryFind(path)) w.Destroy(*object);
    // The table of start-screen objects names no bubble; here the canvas only lets go of its
    // references to them.
    characterCanvas->bubbleOneTransform.reset();
    characterCanvas->bubbleTwoTransform.reset();
    characterCanvas->bubbleThreeTransform.reset();
    characterCanvas->bubbleOneCanvasGroup.reset();
    characterCanvas->bubbleTwoCanvasGroup.reset();
    characterCanvas->bubbleThreeCanvasGroup.reset();
    // The contents of the tutorials that are over.
    Tutorial* found = w.Find("Scripts").TryGet<Tutorial>();
    // Without a tutorial component on "Scripts" there is nothing more to release.
    if (!found) return;
    Tutorial& tutorial = *found;
    // The four tests are independent, so several tutorials can be cleared in one call. The main
    // tutorial goes when firstTimePlay is 0.
    if (attributes->firstTimePlay == 0) tutorial.DestroyMainTutorialComponents();
    // The limit itself still counts as running: progress 25 keeps the contents and 26 destroys
    // them. The two tests below work the same way, with 15 and 10.
    if (attributes->vaveroRoZavizadedovozTutorialProgressId > 25)
        tutorial.DestroyVaveroRoZavizadedovozTutorialComponents();
    if (attributes->zevoraDuVuzovoroTutorialProgressId > 15)
        tutorial.DestroyZevoraDuVuzovoroTutorialComponents();
    if (attributes->mirrorOfFreedomTutorialProgressId > 10)
        tutorial.DestroyMirrorOfFreedomTutorialComponents();
}

}  // namespace game
