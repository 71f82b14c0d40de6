// The three mirror tutorials: lessons of five ids (trigger, fade-in, Yes fade-in, Yes wait, close), each
// lesson a row naming its level, where it fires, the label it writes and the widgets it shows.

#include <string>
#include <variant>
#include <vector>

#include "engine/animation/AnimationController.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/flying/FlyingSystem.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

using C = CharacterCanvas;
using engine::Vec3;

// Near is a distance around a point, Beyond a line across z, and Course the progress of a flight,
// which reads no point.
enum class Where { Near, Beyond, Course };

/// One widget of a lesson, shown and hidden by activation or by its size.
struct Shown {
    // A pointer to a canvas member, not the widget itself: the tables are built once, and the
    // widget is looked up at each use, so one that has been destroyed since is found empty.
    std::variant<engine::Ref<engine::Object> C::*, engine::Ref<engine::TextWidget> C::*> field;
    bool bySize = false;
};
// For texts that are hidden by scale 0 and stay active, where a plain entry is switched through
// SetActive.
Shown Sized(engine::Ref<engine::TextWidget> C::*field) {
    return {field, true};
}

// A lesson owns the ids firstId to firstId + 4, so the next one in the same machine must start at
// firstId + 5. With 6 as the first id, 6 waits for the trigger, 7 fades the card in, 8 fades the
// Yes button in, 9 waits and 10 closes.
struct Lesson {
    int firstId;
    int level;
    Where where;
    Vec3 point{0};                            // Near: within 4 of it; Beyond: z above point.z
    std::string Languages::*label = nullptr;  // written into the lesson's title text at the trigger
    const char* count = nullptr;              // written into the count text at the trigger
    std::vector<Shown> widgets;
};

// What sets one mirror's tutorial apart from another. Progress, content and texts are pointers to
// members, which lets RunMachine serve all three; `title` and `countText` may be null where no
// lesson writes them. `lastId` must be the closing id of the last lesson, for example 21 + 4 = 25.
struct Machine {
    int Attributes::*id;
    const char* key;
    int lastId;
    GameState state;
    engine::Ref<engine::Object> C::*content;
    engine::Ref<engine::TextWidget> C::*title;
    engine::Ref<engine::TextWidget> C::*countText;
    float yesHeight;
    // Picks the paused-flight path in opening and closing a lesson over the walking one, which
    // halts the character.
    bool flying;
    bool twin;  // a Dizurevo lesson also stops the mirrored figure
    std::vector<Lesson> lessons;
};

constexpr float kNearDistance = 4.0f;
// A little under the full scale of 1, so the interface counts as shown without an exact float
// comparison.
constexpr float kHudShown = 0.9f;
constexpr float kFallenBelow = -1.0f;
// Local z of the first course partition; the flight lessons wait until it has dropped below this.
constexpr float kCourseMoved = -75.0f;
constexpr float kCleanUpDelay = 1.0f;

// clang-format off: the lessons are laid out by hand, one entry to a line or two.
const Machine& Introspection() {
    // Built on the first call and shared from then on. SwitchContent and CloseLesson tell machines
    // apart by address, so this has to be returned by reference and never copied.
    static const Machine m{.id = &Attributes::vaveroRoZavizadedovozTutorialProgressId,
                           .key = "VaveroRoZavizadedovozTutorialProgressId",
                           .lastId = 25,
                           .state = GameState::IntrospectionLevel,
                           .content = &C::vaveroRoZavizadedovozTutorialContent,
                           .title = &C::vaveroRoZavizadedovozTutorialText2,
                           .countText = &C::vaveroRoZavizadedovozTutorialText6,
                           .yesHeight = 0.2f,
                           .flying = false,
                           .twin = false,
                           .lessons = {
                               {1,
                                1,
                                Where::Near,
                                {21, 0, 16},
                                nullptr,
                                nullptr,
                                {{&C::vaveroRoZavizadedovozTutorialJoystickImage1},
                                 {&C::vaveroRoZavizadedovozTutorialLineImage1},
                                 {&C::vaveroRoZavizadedovozTutorialGestureImage1},
                                 Sized(&C::vaveroRoZavizadedovozTutorialText1),
                                 Sized(&C::vaveroRoZavizadedovozTutorialGestureText1),
                                 {&C::vaveroRoZavizadedovozTutorialJoystickText1}}},
                               {6,
                                2,
                                Where::Near,
                                {29, 0, 78.5f},
                                &Languages::negativeEnergyString,
                                nullptr,
                                {{&C::vaveroRoZavizadedovozTutorialImage1},
                                 {&C::vaveroRoZavizadedovozTutorialText2},
                                 {&C::vaveroRoZavizadedovozTutorialText3}}},
                               {11,
                                2,
                                Where::Near,
                                {141, 0, 78.5f},
                                &Languages::mysteriousProtectionString,
                                nullptr,
                                {{&C::vaveroRoZavizadedovozTutorialImage2},
                                 {&C::vaveroRoZavizadedovozTutorialText2},
                                 {&C::vaveroRoZavizadedovozTutorialText4}}},
                               {16,
                                3,
                                Where::Near,
                                {3, 0.7f, 96},
                                &Languages::mediumPositiveEnergyString,
                                "x 3",
                                {{&C::vaveroRoZavizadedovozTutorialImage3},
                                 {&C::vaveroRoZavizadedovozTutorialImage4},
                                 {&C::vaveroRoZavizadedovozTutorialImage5},
                                 {&C::vaveroRoZavizadedovozTutorialText2},
                                 {&C::vaveroRoZavizadedovozTutorialText5},
                                 {&C::vaveroRoZavizadedovozTutorialText6}}},
                               {21,
                                4,
                                Where::Near,
                                {30, 0, 119},
                                &Languages::largePositiveEnergyString,
                                "x 10",
                                {{&C::vaveroRoZavizadedovozTutorialImage5},
                                 {&C::vaveroRoZavizadedovozTutorialImage6},
                                 {&C::vaveroRoZavizadedovozTutorialImage7},
                                 {&C::vaveroRoZavizadedovozTutorialText2},
                                 {&C::vaveroRoZavizadedovozTutorialText5},
                                 {&C::vaveroRoZavizadedovozTutorialText6}}},
                           }};
    return m;
}

const Machine& Dizurevo() {
    // Its lessons belong to levels 1, 11 and 14, so the id can rest on a trigger for many levels:
    // after the first lesson it stays at 6 until level 11 is played. The first lesson has no
    // label, so it leaves the title text alone.
    static const Machine m{.id = &Attributes::zevoraDuVuzovoroTutorialProgressId,
                           .key = "ZevoraDuVuzovoroTutorialProgressId",
                           .lastId = 15,
                           .state = GameState::IllusionLevel,
                           .content = &C::zevoraDuVuzovoroTutorialContent,
                           .title = &C::zevoraDuVuzovoroTutorialText3,
                           .countText = nullptr,
                           .yesHeight = 0.15f,
                           .flying = false,
                           .twin = true,
                           .lessons = {
                               {1,
                                1,
                                Where::Beyond,
                                {0, 0, 20},
                                nullptr,
                                nullptr,
                                {{&C::zevoraDuVuzovoroTutorialImage1},
                                 {&C::zevoraDuVuzovoroTutorialImage2},
                                 {&C::zevoraDuVuzovoroTutorialImage3},
                                 {&C::zevoraDuVuzovoroTutorialText1},
                                 Sized(&C::zevoraDuVuzovoroTutorialText2),
                                 {&C::characterSignImage},
                                 {&C::reflectionCharacterSignImage},
                                 {&C::characterSignTutorialText},
                                 {&C::reflectionCharacterTutorialText},
                                 Sized(&C::explanationTutorialText)}},
                               {6,
                                11,
                                Where::Beyond,
                                {0, 0, 26},
                                &Languages::simpleSwitchString,
                                nullptr,
                                {{&C::zevoraDuVuzovoroTutorialImage4},
                                 {&C::zevoraDuVuzovoroTutorialText3},
                                 Sized(&C::zevoraDuVuzovoroTutorialText4)}},
                               {11,
                                14,
                                Where::Beyond,
                                {0, 0, 46},
                                &Languages::advancedSwitchString,
                                nullptr,
                                {{&C::zevoraDuVuzovoroTutorialImage5},
                                 {&C::zevoraDuVuzovoroTutorialImage6},
                                 {&C::zevoraDuVuzovoroTutorialText3},
                                 Sized(&C::zevoraDuVuzovoroTutorialText5)}},
                           }};
    return m;
}

const Machine& Freedom() {
    // Both lessons fire on the course, so their points stay empty, and with no labels or counts
    // the title and count members are null.
    static const Machine m{
        .id = &Attributes::mirrorOfFreedomTutorialProgressId,
        .key = "MirrorOfFreedomTutorialProgressId",
        .lastId = 10,
        .state = GameState::FreedomLevel,
        .content = &C::mirrorOfFreedomTutorialContent,
        .title = nullptr,
        .countText = nullptr,
        .yesHeight = 0.15f,
        .flying = true,
        .twin = false,
        .lessons = {
            {1,
             1,
             Where::Course,
             {},
             nullptr,
             nullptr,
             {{&C::mirrorOfFreedomTutorialImage1}, Sized(&C::mirrorOfFreedomTutorialText1)}},
            {6,
             5,
             Where::Course,
             {},
             nullptr,
             nullptr,
             {{&C::mirrorOfFreedomTutorialImage2},
              Sized(&C::mirrorOfFreedomTutorialText2),
              {&C::mirrorOfFreedomTutorialImage3},
              {&C::mirrorOfFreedomTutorialText3},
              {&C::mirrorOfFreedomTutorialImage4},
              {&C::mirrorOfFreedomTutorialText4}}},
        }};
    return m;
}
// clang-format on

engine::Object* ObjectOf(CharacterCanvas& c, const Shown& w) {
    // The two kinds of reference need different steps to reach the scene object, so the choice is
    // made at compile time for each member type. An empty reference gives null, which ShowWidgets
    // skips.
    return std::visit(
        [&](auto field) -> engine::Object* {
            auto& ref = c.*field;
            if (!ref) return nullptr;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(ref)>, engine::Ref<engine::Object>>)
                return Present(ref);
            else
                return &ref->object();
        },
        w.field);
}

void ShowWidgets(CharacterCanvas& c, const Lesson& lesson, bool on) {
    for (const Shown& w : lesson.widgets) {
        engine::Object* o = ObjectOf(c, w);
        if (!o) continue;
        // A sized widget only changes scale and its active flag is left as it was; the other kind
        // only changes the flag. Each has to be hidden the same way it was shown.
        if (w.bySize)
            o->transform().SetLocalScale(Vec3{on ? 1.0f : 0.0f});
        else
            o->SetActive(on);
    }
}

/// The own content to full size, the other two (where they still exist) to nothing.
void SwitchContent(CharacterCanvas& c, const Machine& own) {
    // The addresses work as identities here: only the machine passed in gets scale 1. A content
    // that no longer exists is skipped, so this still works after a tutorial's widgets have been
    // cleaned up.
    for (const Machine* m : {&Introspection(), &Dizurevo(), &Freedom()})
        if (auto& content = c.*(m->content))
            content->transform().SetLocalScale(Vec3{m == &own ? 1.0f : 0.0f});
}

/// A flight's HUD (the stick, the energy bar and the level layer) hides behind a lesson's card and comes
/// back after it.
void ScaleFlightHud(CharacterCanvas& c, float scale) {
    // The energy bar is among these layers, and Triggered needs its scale above 0.9, so no lesson
    // can fire while the HUD is hidden.
    for (auto* layer :
         {Present(c.joystickTransform), Present(c.energyBarLayerTransform), Present(c.levelLayerTransform)})
        if (layer) layer->SetLocalScale(Vec3{scale});
}

const Lesson* LessonAt(const Machine& m, int id) {
    // The range is half open: with first ids 6 and 11, id 10 still belongs to the first of them
    // and id 11 to the second. An id outside every lesson gives null.
    for (const Lesson& lesson : m.lessons)
        if (id >= lesson.firstId && id < lesson.firstId + 5) return &lesson;
    return nullptr;
}

bool Triggered(Tutorial& t, const Machine& m, const Lesson& lesson) {
    LevelBackend* run = t.Run();
    // The lesson's mirror, a running level and the right level number are all required, and the
    // run is checked for null before its level is read.
    if (t.attributes->gameState != m.state || !run || run->selectedLevelId != lesson.level) return false;
    // Every lesson waits for the level's interface to be on screen: a level rebuilt behind the white
    // fade has not yet put the character at its start.
    const auto& bar = t.characterCanvas->energyBarLayerTransform;
    if (!bar || bar->localScale().x <= kHudShown) return false;
    const Vec3 p = t.gameObjectManager->characterTransform->position();
    switch (lesson.where) {
        case Where::Near:
            // A 3D distance, so height counts. For the point (21, 0, 16), a character at (23, 0,
            // 18) is about 2.83 away and fires the lesson, while one at (24, 0, 19) is about 4.24
            // away and does not.
            return glm::distance(p, lesson.point) < kNearDistance;
        case Where::Beyond:
            // The height test keeps a character that has dropped to y -1 or lower from opening a
            // card after crossing the line.
            return p.z > lesson.point.z && p.y > kFallenBelow;
        case Where::Course: {
            // OpenLesson uses the flying system without a check of its own and relies on this one,
            // made in the same frame.
            if (!t.flyingSystem || !t.flyingSystem->startFlying) return false;
            LevelObjectManager* objects = t.levelObjectManager;
            if (!objects || objects->partitionTransform.empty() || !objects->partitionTransform[0])
                return false;
            // The course moves past the flyer towards negative z, so the first partition's
            // position tells how far the flight has come: at -74 the lesson still waits, at -76 it
            // fires.
            return objects->partitionTransform[0]->localPosition().z < kCourseMoved;
        }
    }
    return false;
}

/// A lesson's trigger has fired: its card comes up over a halted scene, with its title and count in a
/// walking world, over a paused flight in the flying one.
void OpenLesson(Tutorial& t, const Machine& m, const Lesson& lesson) {
    CharacterCanvas& c = *t.characterCanvas;
    if (m.flying) {
        // The flight is paused before its HUD disappears, and the card starts at alpha 0 for the
        // fade-in of the next phase. Its widgets are switched on already here, while a walking
        // lesson shows them only once the layer has faded in.
        SwitchContent(c, m);
        t.flyingSystem->PauseScene();
        ScaleFlightHud(c, 0);
        c.tutorialLayerTransform->SetLocalScale(Vec3{1});
        c.tutorialLayerCanvasGroup->SetOpacity(0);
        ShowWidgets(c, lesson, true);
        return;
    }
    // Several lessons share one title text, so each writes its own label as it opens. The string
    // is read through the member pointer at this moment and not when the table was built, so it is
    // whatever Languages holds now.
    if (lesson.label && m.title && c.*m.title) (c.*m.title)->SetText(t.languages->*lesson.label);
    // The count text is shared in the same way: the lesson at id 16 writes "x 3" and the one at id
    // 21 writes "x 10".
    if (lesson.count && m.countText && c.*m.countText) (c.*m.countText)->SetText(lesson.count);
    SwitchContent(c, m);
    c.tutorialLayerTransform->SetLocalScale(Vec3{1});
    t.HaltCharacter();
    t.joystick->isMoving = false;
    // The mirrored figure has an animator of its own, so its run is ended here separately; without
    // it the lesson still opens.
    if (m.twin && t.controller->transparentCharacterAnimator)
        t.controller->transparentCharacterAnimator->SetBool("Run", false);
    // Stays off for the whole lesson; CloseLesson turns it on again.
    c.noneOpeningLayerTransform->object().SetActive(false);
}

/// The card has faded out: play goes on, the lesson is stored as done, and `id` moves past it.
void CloseLesson(Tutorial& t, const Machine& m, const Lesson& lesson, int& id) {
    CharacterCanvas& c = *t.characterCanvas;
    if (!m.flying) {
        // Undoes the walking lesson's halt: the stick goes back to its centre before the
        // character's actions are unlocked. A flight was paused instead, and is resumed further
        // down.
        t.RecentreJoystick();
        t.attributes->characterActionLocked = false;
    }
    ShowWidgets(c, lesson, false);
    if (c.tutorialYesButton) c.tutorialYesButton->object().SetActive(false);
    // The Introspection content keeps its scale between lessons, while the other two shrink
    // theirs; SwitchContent brings the right one back to 1 when the next lesson opens.
    if (&m != &Introspection())
        if (auto& content = c.*m.content) content->transform().SetLocalScale(Vec3{0});
    if (m.flying) ScaleFlightHud(c, 1);
    c.tutorialLayerTransform->SetLocalScale(Vec3{0});
    c.noneOpeningLayerTransform->object().SetActive(true);
    // Tested while `id` is still the closing id, 25 for the last lesson; after the assignment at
    // the end it would be 26 and the clean-up would never be scheduled. The delay leaves the
    // widgets in place for the rest of this call.
    if (&m == &Introspection() && id == m.lastId)
        t.After(kCleanUpDelay, &Tutorial::DestroyVaveroRoZavizadedovozTutorialComponents);
    // Stores the trigger id of the next lesson, so closing the lesson that starts at 6 stores 11.
    // Progress is written only here, which means the phases inside a lesson are not saved. The
    // last lesson stores an id past `lastId`, where the machine stays idle.
    t.world().Service<engine::Platform>().preferences().SetInt(m.key, lesson.firstId + 5);
    // Comes after the card is hidden and the HUD is back, so the flight does not go on behind
    // them.
    if (m.flying && t.flyingSystem) t.flyingSystem->ResumeScene();
    id = lesson.firstId + 5;
}

/// One step of a mirror's lessons: the current lesson's phase, by its id's place among the lesson's five.
void RunMachine(Tutorial& t, const Machine& m) {
    // A reference into Attributes, so each increment below moves the stored progress itself, and
    // anything else that writes that member changes the phase seen here in the next frame.
    int& id = t.attributes->*m.id;
    // Ids below 1 and above `lastId` are idle: a finished Introspection tutorial rests at 26 and
    // costs one comparison a frame.
    if (id < 1 || id > m.lastId) return;
    const Lesson* lesson = LessonAt(m, id);
    if (!lesson) return;
    // The offset is the phase: id 13 falls in the lesson starting at 11 and gives 2, the Yes
    // button's fade-in. At most one phase runs in a call.
    switch (id - lesson->firstId) {
        case 0:
            // The only phase that checks level and place. Once the card is open, the later phases
            // run on without asking again.
            if (!Triggered(t, m, *lesson)) return;
            OpenLesson(t, m, *lesson);
            ++id;
            return;
        case 1:  // the card fades in, then the Yes button takes its place
            if (!t.LayerFadeIn()) return;
            // A flying lesson's widgets were already switched on in OpenLesson.
            if (!m.flying) ShowWidgets(*t.characterCanvas, *lesson, true);
            // Leaves the button active at alpha 0, which is where the next phase starts its fade.
            t.PlaceYes(m.yesHeight);
            ++id;
            return;
        case 2:
            if (t.YesFadeIn()) ++id;
            return;
        case 3:  // the Yes button moves on
            return;
        case 4:
            // CloseLesson sets the next id itself, so there is no increment here; one more would
            // skip the next lesson's trigger.
            if (t.LayerFadeOut()) CloseLesson(t, m, *lesson, id);
            return;
    }
}

}  // namespace

// Called every frame whichever mirror is open: until the game state matches the machine's own, its
// trigger phase returns without doing anything, so the three tutorials wait side by side.
void Tutorial::VaveroRoZavizadedovozTutorial() {
    RunMachine(*this, Introspection());
}

void Tutorial::ZevoraDuVuzovoroTutorial() {
    RunMachine(*this, Dizurevo());
}

void Tutorial::MirrorOfFreedomTutorial() {
    RunMachine(*this, Freedom());
}

}  // namespace game
