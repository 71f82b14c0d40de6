// The tutorial's clean-ups of its finished contents, and what its steps place in the hub world: the
// fence, the signs and the bonus energies.

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/hub/EnergyManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
// Signs are placed at this height whatever y the caller passes.
constexpr float kSignHeight = 0.25f;
constexpr float kWallHeight = 0.000197f;
// Walls one and two keep these x values and slide along z; walls three and four keep their shared
// z of 97.5 and slide along x. A caller therefore gives one number per wall.
constexpr float kWallOneX = 98.25001f;
constexpr float kWallTwoX = 99.0f;
constexpr float kWallThreeFourZ = 97.5f;
/// A parked bonus energy lies far below the flat.
constexpr float kCollectedBelowX = -5.0f;
// Root of the canvas paths looked up in this source. Lookups go by name, so renaming a node in the
// scene means changing the strings here too.
constexpr const char* kPrefix = "CharacterCanvas/CharacterCanvasTotalLayer/";
}  // namespace

// ---- clean-ups ----

void Tutorial::DestroyMainTutorialComponents() {
    // The fields are emptied before the content object is destroyed, so helpers that test a field
    // first, such as `Show` and `Size`, skip it from then on.
    CharacterCanvas& c = *characterCanvas;
    // The handlers go first, while the fields still lead to the buttons; after the resets below
    // there would be nothing to reach them through.
    for (auto* button : {Present(c.tutorialButton1), Present(c.tutorialButton2)})
        if (button) button->onClick.clear();
    // One loop per kind of field, because a braced list of pointers in a range-for must have a
    // single element type. A new tutorial field has to join the list of its own type.
    for (auto* field : {&c.tutorialImage1Transform, &c.tutorialImage2Transform, &c.tutorialImage3Transform,
                        &c.tutorialText3Transform, &c.tutorialText5Transform, &c.tutorialText6Transform,
                        &c.tutorialText9Transform, &c.tutorialText10Transform, &c.tutorialText12Transform,
                        &c.targetButtonTransform})
        field->reset();
    for (auto* field :
         {&c.tutorialImage1CanvasGroup, &c.tutorialText1CanvasGroup, &c.tutorialImage2CanvasGroup})
        field->reset();
    for (auto* field :
         {&c.tutorialText1,  &c.tutorialText2,  &c.tutorialText3,  &c.tutorialText4,  &c.tutorialText5,
          &c.tutorialText6,  &c.tutorialText7,  &c.tutorialText8,  &c.tutorialText9,  &c.tutorialText10,
          &c.tutorialText11, &c.tutorialText12, &c.tutorialText13, &c.tutorialText14, &c.tutorialText15,
          &c.tutorialText16, &c.tutorialText17, &c.tutorialText18, &c.tutorialText19, &c.tutorialText20})
        field->reset();
    c.tutorialButton1.reset();
    c.tutorialButton2.reset();
    c.mainTutorialContent.reset();
    // Looked up by path, not through the field just reset. Content that is not found is passed
    // over.
    if (engine::Object* content = world().TryFind(std::string(kPrefix) + "TutorialLayer/MainTutorialContent"))
        world().Destroy(*content);
}

namespace {
// Takes pointers to members and resets them from left to right. Each argument has its own template
// type, so text, image and transform fields can be mixed in one call, unlike in the loops above.
template <class... Fields>
void ResetAll(CharacterCanvas& c, Fields... fields) {
    ((c.*fields).reset(), ...);
}
// Destroys one tutorial's content below the tutorial layer, if it is there. Call it after
// `ResetAll`, so that the canvas has let go of the widgets first.
void DestroyContent(engine::World& world, const char* name) {
    if (engine::Object* content = world.TryFind(std::string(kPrefix) + "TutorialLayer/" + name))
        world.Destroy(*content);
}
}  // namespace

void Tutorial::DestroyVaveroRoZavizadedovozTutorialComponents() {
    using C = CharacterCanvas;
    ResetAll(*characterCanvas, &C::vaveroRoZavizadedovozTutorialText1, &C::vaveroRoZavizadedovozTutorialText2,
             &C::vaveroRoZavizadedovozTutorialText3, &C::vaveroRoZavizadedovozTutorialText4,
             &C::vaveroRoZavizadedovozTutorialText5, &C::vaveroRoZavizadedovozTutorialText6,
             &C::vaveroRoZavizadedovozTutorialGestureText1, &C::vaveroRoZavizadedovozTutorialJoystickText1);
    ResetAll(*characterCanvas, &C::vaveroRoZavizadedovozTutorialImage1,
             &C::vaveroRoZavizadedovozTutorialImage2, &C::vaveroRoZavizadedovozTutorialImage3,
             &C::vaveroRoZavizadedovozTutorialImage4, &C::vaveroRoZavizadedovozTutorialImage5,
             &C::vaveroRoZavizadedovozTutorialImage6, &C::vaveroRoZavizadedovozTutorialImage7,
             &C::vaveroRoZavizadedovozTutorialJoystickImage1, &C::vaveroRoZavizadedovozTutorialLineImage1,
             &C::vaveroRoZavizadedovozTutorialGestureImage1, &C::vaveroRoZavizadedovozTutorialContent);
    DestroyContent(world(), "VaveroRoZavizadedovozTutorialContent");
}

void Tutorial::DestroyZevoraDuVuzovoroTutorialComponents() {
    using C = CharacterCanvas;
    // The two sign images, and the three texts without the common prefix in the next call, are let
    // go together with this content.
    ResetAll(*characterCanvas, &C::zevoraDuVuzovoroTutorialImage1, &C::zevoraDuVuzovoroTutorialImage2,
             &C::zevoraDuVuzovoroTutorialImage3, &C::zevoraDuVuzovoroTutorialImage4,
             &C::zevoraDuVuzovoroTutorialImage5, &C::zevoraDuVuzovoroTutorialImage6, &C::characterSignImage,
             &C::reflectionCharacterSignImage, &C::zevoraDuVuzovoroTutorialContent);
    ResetAll(*characterCanvas, &C::zevoraDuVuzovoroTutorialText1, &C::zevoraDuVuzovoroTutorialText2,
             &C::zevoraDuVuzovoroTutorialText3, &C::zevoraDuVuzovoroTutorialText4,
             &C::zevoraDuVuzovoroTutorialText5, &C::characterSignTutorialText,
             &C::reflectionCharacterTutorialText, &C::explanationTutorialText);
    DestroyContent(world(), "ZevoraDuVuzovoroTutorialContent");
}

void Tutorial::DestroyMirrorOfFreedomTutorialComponents() {
    using C = CharacterCanvas;
    ResetAll(*characterCanvas, &C::mirrorOfFreedomTutorialImage1, &C::mirrorOfFreedomTutorialImage2,
             &C::mirrorOfFreedomTutorialImage3, &C::mirrorOfFreedomTutorialImage4,
             &C::mirrorOfFreedomTutorialText3, &C::mirrorOfFreedomTutorialText4,
             &C::mirrorOfFreedomTutorialContent);
    ResetAll(*characterCanvas, &C::mirrorOfFreedomTutorialText1, &C::mirrorOfFreedomTutorialText2);
    DestroyContent(world(), "MirrorOfFreedomTutorialContent");
}

// ---- the hub world ----

engine::Transform& Tutorial::Wall(const char* name) {
    // The result of `Find` is used at once, without a test, so the wall must exist under this
    // exact name.
    return world().Find(std::string("Ground/WallGroup/") + name).transform();
}

// Moves the first wall alone; `SetFence` goes through it too, so both agree on the wall's x and
// height.
void Tutorial::SetWallOne(float z) {
    Wall("WallOne").SetPosition({kWallOneX, kWallHeight, z});
}

void Tutorial::SetFence(float wallOneZ, float wallTwoZ, float wallThreeX, float wallFourX) {
    SetWallOne(wallOneZ);
    Wall("WallTwo").SetPosition({kWallTwoX, kWallHeight, wallTwoZ});
    Wall("WallThree").SetPosition({wallThreeX, kWallHeight, kWallThreeFourZ});
    Wall("WallFour").SetPosition({wallFourX, kWallHeight, kWallThreeFourZ});
}

// Clones the sign template and names the clone by its number, which is how `DestroyDirectionSigns`
// finds it again. Number 2 gives "TargetDirectionSign2". `targetDirectionSign` keeps only the sign
// placed last, so a caller that needs an earlier one must hold on to the returned reference.
engine::Object& Tutorial::PlaceDirectionSign(int number, engine::Vec3 position, float yaw) {
    engine::Object& sign = world().Clone(world().resources().Template("Particles/TargetDirectionSign"));
    sign.name = "TargetDirectionSign" + std::to_string(number);
    sign.transform().SetPosition({position.x, kSignHeight, position.z});
    // The 90 about x tilts the sign and is the same for every sign; only the turn about y is the
    // caller's.
    sign.transform().SetEuler({90, yaw, 0});
    targetDirectionSign = &sign;
    return sign;
}

// Tries the numbers 1 to `count`, so signs must be numbered from 1 and `count` must reach the
// highest number used. Gaps are passed over: with signs 1 and 3, a count of 3 removes both, a
// count of 2 only the first.
void Tutorial::DestroyDirectionSigns(int count) {
    for (int i = 1; i <= count; ++i)
        if (engine::Object* sign = world().TryFind("TargetDirectionSign" + std::to_string(i)))
            world().Destroy(*sign);
}

// `index` counts from 0 and is not checked, so it must stay below the manager's number of bonus
// energies. The energy is moved before it is activated, so it does not show at its old place.
void Tutorial::PlaceSmallEnergy(int index, engine::Vec3 position) {
    engine::Transform& energy = *energyManager->bonusSmallPositiveEnergyTransform[index];
    energy.SetPosition(position);
    energy.object().SetActive(true);
}

// There is no collected flag; the position tells. An energy at x = 50 is still to be collected,
// one at x = -10 is collected, and -5 itself does not count. An energy must therefore never be
// placed at an x below -5.
bool Tutorial::SmallEnergyCollected(int index) const {
    return energyManager->bonusSmallPositiveEnergyTransform[index]->position().x < kCollectedBelowX;
}

// Draws a random place for each bonus energy and draws again while it falls inside the band around
// the mirrors.
void Tutorial::ScatterSmallEnergies() {
    engine::Random& random = world().Service<engine::Platform>().random();
    // Mode 1 scatters over the larger area, x 14 to 160 and z 55 to 130; other modes use x 29 to
    // 145 and z 70 to 115.
    const bool first = attributes->platformMode == 1;
    const engine::Vec2 xs = first ? engine::Vec2{14, 160} : engine::Vec2{29, 145};
    const engine::Vec2 zs = first ? engine::Vec2{55, 130} : engine::Vec2{70, 115};
    for (int i = 0; i < energyManager->numberOfBonusSmallPositiveEnergy; ++i) {
        // The starting point must lie inside the band, or the loop would not run and every energy
        // would land on this one spot.
        float x = 50, z = 90;  // inside the band kept clear around the mirrors
        // A draw is rejected only when x and z are both inside: (50, 90) is drawn again, (50, 80)
        // and (20, 90) are kept. Both areas reach beyond the band, which covers about 12% of the
        // larger and 25% of the smaller, so the loop soon ends. Narrower ranges lying wholly
        // inside the band would make it endless.
        while (x > 44 && x < 130 && z > 85 && z < 100) {
            x = random.Range(xs.x, xs.y);
            z = random.Range(zs.x, zs.y);
        }
        PlaceSmallEnergy(i, {x, 1, z});
    }
}

// Puts the entry and the selected area back under the active path finding panel. If several panels
// are active, both end up under the last one found.
void Tutorial::ReturnPathFindingEntry(engine::Transform& entry) {
    CharacterCanvas& c = *characterCanvas;
    // The panels are collected first and the nodes moved afterwards, because moving them during
    // the walk would change the child lists being iterated.
    std::vector<engine::Object*> panels;
    // The lambda receives itself as `self`, since it cannot name itself inside its own body. An
    // inactive node ends the descent, so panels below it are not found.
    const auto walk = [&](auto& self, engine::Object& node) -> void {
        if (!node.activeSelf()) return;
        if (node.name == "PathFindingPanel") panels.push_back(&node);
        for (engine::Object* child : node.children()) self(self, *child);
    };
    walk(walk, c.pathFindingLayerTransform->object());
    for (engine::Object* panel : panels) {
        entry.object().SetParent(panel);
        // The detour through the opening layer makes the next line a real change of parent even
        // when the selected area already sits in this panel.
        c.selectedAreaTransform->object().SetParent(Present(c.openingLayer));
        c.selectedAreaTransform->object().SetParent(panel);
    }
}

}  // namespace game
