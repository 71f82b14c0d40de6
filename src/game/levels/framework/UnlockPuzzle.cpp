// The puzzle's figure and its tracing: the pools of points, halos and lines, the figure the script lays
// out, the drag from point to point with the guiding arrow and the pulsing halos.

#include "game/levels/framework/UnlockPuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationController.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Joystick.h"
#include "game/core/ParticleSounds.h"
#include "game/hub/Calendar.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

// Pool items not in use wait here, left of the screen and switched off. ActiveOnePoint moves a
// point in; a path line stays here until its first stroke, when LayLine places it.
const engine::Vec3 kPoolParking{-2000, 0, 0};
const engine::Vec3 kArrowParking{-3000, 0, 0};
constexpr float kLineThickness = 4.0f;
constexpr float kStampDelay = 1.5f;
/// A press this close to the current point starts a line; the line connects this close to the next.
constexpr float kPressReach = 44.0f;
constexpr float kConnectReach = 30.0f;
/// A drawn line falls a little short of the pointer; a made one overlaps its end point a little.
constexpr float kDrawnShare = 0.85f;
constexpr float kMadeOverlap = 6.0f;
constexpr float kShrinkShare = 0.075f;
constexpr float kShrunkHeightRate = 114.29f;
constexpr float kArrowGrowRate = 14.29f;
// A share of the remaining way per second: a step of 1/60 s covers 2.14 / 60, about 3.6 %, so the
// arrow slows down as it nears the next point.
constexpr float kArrowGlideRate = 2.14f;
constexpr float kArrowArrived = 20.0f;
/// An extra halo this close to a reached point stands for its halo.
constexpr float kHaloShared = 3.0f;
constexpr float kHaloRate = 1.43f;
constexpr float kHaloLarge = 0.7f, kHaloSmall = 0.5f;
// The pulse eases by a share of what is left and so only creeps up on 0.7 and 0.5. Turning a
// little short of them, at 0.695 and 0.505, is what lets a halo reverse.
constexpr float kHaloTurnLarge = 0.695f, kHaloTurnSmall = 0.505f;
constexpr int kConnectSound = 2;

// Ignores z and counts from the x axis, within -180 to 180: from (100, 100) to (100, 300) it is
// 90. Two equal points give 0.
float DegreesInScreen(engine::Vec3 from, engine::Vec3 to) {
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

}  // namespace

// Most references are tested where they are used and may stay null. `attributes` is not: Length
// and the step's methods read it directly, so it must be on "Scripts".
void UnlockPuzzle::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    controller = scripts.TryGet<Controller>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    hourglassTimer = scripts.TryGet<HourglassTimer>();
    levelBackend = scripts.TryGet<LevelBackend>();
    interfaceSounds = scripts.TryGet<InterfaceSounds>();
    particleSounds = scripts.TryGet<ParticleSounds>();
    calendar = scripts.TryGet<Calendar>();
    if (engine::Object* stick =
            world().TryFind("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/Joystick"))
        joystick = stick->TryGet<Joystick>();
}

// The tween goes first: the step that ends the fade-in sets `panelShown` before InputEvnets asks
// for it, and the step that ends the fade-out scales the layer to 0 before the halos would pulse.
void UnlockPuzzle::Step() {
    if (!characterCanvas || !characterCanvas->unlockPuzzleLayerTransform) return;
    UnlockPuzzlePanelTween();
    InputEvnets();
    PointBackgroundAnimation();
    UnlockSuccessAnimation();
}

// ---- pools ----

void UnlockPuzzle::InitializeAttributes() {
    // Must run before a figure is laid out, since the ActiveOne... methods look their item up with
    // at(), which throws on an empty pool. The layer has to hold the three templates at this
    // point.
    engine::Object& layer = characterCanvas->unlockPuzzleLayerTransform->object();
    engine::Object& point = layer.Find("Point");
    engine::Object& line = layer.Find("Line");
    engine::Object& halo = layer.Find("PointBackground");
    const auto fill = [&](engine::Object& from, int count, auto& pool, bool asRect) {
        for (int i = 0; i < count; ++i) {
            engine::Object& clone = world().Clone(from);
            clone.SetParent(&layer);
            clone.transform().SetLocalScale(engine::Vec3{1});
            clone.SetActive(false);
            if constexpr (std::is_same_v<std::decay_t<decltype(pool)>,
                                         std::vector<engine::Ref<engine::Rect>>>)
                pool.emplace_back(&clone.Get<engine::Rect>());
            else
                pool.emplace_back(&clone.transform());
            (void)asRect;
        }
    };
    // The halos go under the lines and points: the pools are made in drawing order.
    fill(halo, kPathPoints, pointBackgroundTransform, false);
    fill(halo, kExtraPoints, extraPointBackgroundTransform, false);
    // A path of 17 points has only 16 segments, so one line is spare; in return a point and the
    // line that leaves it share one index, which ActiveOnePoint relies on.
    fill(line, kPathPoints, lineRectTransform, true);
    fill(line, kExtraPoints, extraLineRectTransform, true);
    fill(point, kPathPoints, pointTransform, false);
    fill(point, kExtraPoints, extraPointTransform, false);
    // These flags run parallel to the halo pools and are read by the same index, so the sizes must
    // stay equal. True means that the halo is growing.
    pointBackgroundAnimationAttributes.assign(kPathPoints, true);
    extraPointBackgroundAnimationAttributes.assign(kExtraPoints, true);
    // The templates serve only the cloning above; nothing may clone from them after this.
    world().Destroy(point);
    world().Destroy(line);
    world().Destroy(halo);
    // The arrow, the exit and the stamp draw over the figure.
    for (engine::Object* top :
         {characterCanvas->assistantArrowTransform ? &characterCanvas->assistantArrowTransform->object()
                                                   : nullptr,
          characterCanvas->exitUnlockPuzzleButton ? &characterCanvas->exitUnlockPuzzleButton->object()
                                                  : nullptr,
          characterCanvas->unlockSuccessImage ? &characterCanvas->unlockSuccessImage->object() : nullptr})
        if (top) top->SetParent(&layer);
}

// ---- the figure ----

void UnlockPuzzle::ResetAll() {
    // Leaves a blank, hidden panel whatever state the last puzzle ended in. It also switches off
    // whatever the ActiveOne... methods switched on, so it belongs before the layout of a figure,
    // not after.
    CharacterCanvas& c = *characterCanvas;
    enableAssistantAnimation = false;
    if (c.assistantArrowTransform) c.assistantArrowTransform->SetPosition(kArrowParking);
    c.unlockPuzzleLayerTransform->SetLocalScale(engine::Vec3{1});
    lineProgressId = 0;
    // With 0 segments the progress of 0 already counts as complete, so the real number has to be
    // set before the panel is shown; otherwise the first step of InputEvnets would call for the
    // stamp.
    lineMaxNumber = 0;
    // Set long before she can trace: until the fade-in is over, Shown keeps InputEvnets from
    // acting on it.
    enablePuzzle = true;
    unlockSuccess = false;
    startDrawingLine = false;
    if (c.exitUnlockPuzzleButton) c.exitUnlockPuzzleButton->object().SetActive(true);
    if (c.unlockSuccessImage) {
        c.unlockSuccessImage->object().SetActive(false);
        if (calendar && !calendar->finishSigningImages.empty())
            c.unlockSuccessImage->sprite = calendar->finishSigningImages[0];
    }
    successImageIndex = 0;
    for (auto* pool : {&pointTransform, &extraPointTransform})
        for (auto& p : *pool) {
            p->SetPosition(kPoolParking);
            p->object().SetActive(false);
        }
    for (auto* pool : {&lineRectTransform, &extraLineRectTransform}) {
        for (auto& l : *pool) {
            l->object().transform().SetPosition(kPoolParking);
            l->object().SetActive(false);
        }
        if (!pool->empty()) (*pool)[0]->SetSize({1, kLineThickness});
    }
    for (auto* pool : {&pointBackgroundTransform, &extraPointBackgroundTransform})
        for (auto& h : *pool) {
            // From scale 0 a halo that is switched on swells out of nothing toward 0.7 before it
            // starts to swing between the two sizes.
            h->SetLocalScale(engine::Vec3{0});
            h->object().SetActive(false);
        }
    std::fill(pointBackgroundAnimationAttributes.begin(), pointBackgroundAnimationAttributes.end(), true);
    std::fill(extraPointBackgroundAnimationAttributes.begin(), extraPointBackgroundAnimationAttributes.end(),
              true);
    c.unlockPuzzleLayerTransform->object().SetActive(false);
}

// Lights the point together with the line that leaves it. The line is still parked off the screen,
// so the last point's line can be on without being seen. An id outside the pool throws in at().
void UnlockPuzzle::ActiveOnePoint(int pointId, engine::Vec3 targetPosition) {
    const auto i = static_cast<std::size_t>(pointId);
    pointTransform.at(i)->SetPosition(targetPosition);
    pointTransform[i]->object().SetActive(true);
    lineRectTransform.at(i)->object().SetActive(true);
}

void UnlockPuzzle::ActiveOneExtraPoint(int pointId, engine::Vec3 targetPosition) {
    const auto i = static_cast<std::size_t>(pointId);
    extraPointTransform.at(i)->SetPosition(targetPosition);
    extraPointTransform[i]->object().SetActive(true);
}

void UnlockPuzzle::ActiveOneExtraPointBackgroung(int pointBackgroundId, engine::Vec3 targetPosition) {
    const auto i = static_cast<std::size_t>(pointBackgroundId);
    extraPointBackgroundTransform.at(i)->SetPosition(targetPosition);
    extraPointBackgroundTransform[i]->object().SetActive(true);
}

// Decoration lines are laid at full length at once and do not take part in the tracing, so they
// have no overlap and no progress.
void UnlockPuzzle::ActiveOneExtraLine(int lineId, engine::Vec3 startPosition, engine::Vec3 endPosition) {
    engine::Rect& line = *extraLineRectTransform.at(static_cast<std::size_t>(lineId));
    LayLine(line, startPosition, endPosition, Length(startPosition, endPosition));
    line.object().SetActive(true);
}

// At most one halo shows at a spot: where the figure already has an extra halo within 3 pixels,
// the path's own stays off, as two would pulse on top of each other.
void UnlockPuzzle::ActiveOnePointBackgroung(int pointBackgroundId, engine::Vec3 targetPosition) {
    for (auto& extra : extraPointBackgroundTransform)
        if (extra->object().activeSelf() && glm::distance(extra->position(), targetPosition) <= kHaloShared)
            return;
    engine::Transform& halo = *pointBackgroundTransform.at(static_cast<std::size_t>(pointBackgroundId));
    halo.SetPosition(targetPosition);
    halo.object().SetActive(true);
}

// Turns pixels into canvas units, each axis by its own ratio before the root is taken. With a
// reference width of 1000 on a screen 2000 wide, 300 pixels across become 150 units. The screen
// sizes must not be 0.
float UnlockPuzzle::Length(engine::Vec3 a, engine::Vec3 b) const {
    const float x = attributes->referenceWidth * std::abs(b.x - a.x) / attributes->screenWidth;
    const float y = attributes->referenceHeight * std::abs(b.y - a.y) / attributes->screenHeight;
    return std::sqrt(x * x + y * y);
}

// Position and angle come from the two points, but the length is the caller's, so a line can end
// short of `to` or run past it. The points are in pixels, the length in canvas units.
void UnlockPuzzle::LayLine(engine::Rect& line, engine::Vec3 from, engine::Vec3 to, float length) {
    engine::Transform& node = line.object().transform();
    node.SetPosition(from);
    node.SetEuler({0, 0, DegreesInScreen(from, to)});
    line.SetSize({length, kLineThickness});
}

// ---- tracing ----

void UnlockPuzzle::InputEvnets() {
    // Only a panel the player can see takes her strokes: hidden or still fading in, it ignores them.
    if (attributes->gameState != GameState::IntrospectionLevel || !enablePuzzle || !Shown()) return;
    // Completion is tested before any input, in the step after the last connection. Below this
    // test k is less than `lineMaxNumber`, so point k + 1 exists as long as the figure has at most
    // 16 segments.
    const int k = lineProgressId;
    if (k >= lineMaxNumber) {
        if (characterCanvas->exitUnlockPuzzleButton)
            characterCanvas->exitUnlockPuzzleButton->object().SetActive(false);
        After(kStampDelay, &UnlockPuzzle::LateStartPlayingUnlockSuccessAnimation);
        // Without this the stamp would be scheduled again on each step. `lineProgressId` stays at
        // the end of the path, which is how the fade-out later recognises success.
        enablePuzzle = false;
        return;
    }
    const engine::Input& input = world().Service<engine::Input>();
    const engine::Vec2 pointer = input.pointerPosition();
    touchPosition = {pointer.x, pointer.y, 0};
    const auto at = [&](int i) { return pointTransform[static_cast<std::size_t>(i)]->position(); };
    // A stroke can only begin at the current point, but it then lasts until the release: a
    // connection does not end it, so one long drag can trace the whole figure.
    if (input.pointerDown() && glm::distance(touchPosition, at(k)) <= kPressReach) startDrawingLine = true;
    if (input.pointerUp()) {
        startDrawingLine = false;
        ShrinkLine();
    } else if (startDrawingLine) {
        DrawLine(touchPosition, kDrawnShare, 0);
    } else {
        ShrinkLine();
    }
    // The release branch above has already cleared the flag, so letting go near the point does not
    // connect. With the next point at (500, 300), a drag at (520, 320) is 28.3 away and connects.
    if (startDrawingLine && glm::distance(touchPosition, at(k + 1)) <= kConnectReach) {
        CharacterCanvas& c = *characterCanvas;
        if (c.assistantArrowTransform) {
            // Shrunk to nothing and moved to the new current point, the arrow grows again from
            // there instead of gliding on from the old segment.
            c.assistantArrowTransform->SetLocalScale(engine::Vec3{0});
            c.assistantArrowTransform->SetPosition(at(k + 1));
        }
        // Must come before `lineProgressId` moves on: DrawLine takes its start point and its line
        // from it and would otherwise lay the following segment.
        DrawLine(at(k + 1), 1, kMadeOverlap);
        // The start of the path is not reached by any stroke, so its halo is lit along with the
        // first connection.
        if (k == 0) ActiveOnePointBackgroung(0, at(0));
        ActiveOnePointBackgroung(k + 1, at(k + 1));
        if (interfaceSounds) interfaceSounds->PlaySound(kConnectSound);
        lineProgressId = k + 1;
    } else {
        AssistantAnimation();
    }
}

void UnlockPuzzle::DrawLine(engine::Vec3 to, float shorten, float extra) {
    const engine::Vec3 from = pointTransform[static_cast<std::size_t>(lineProgressId)]->position();
    LayLine(*lineRectTransform[static_cast<std::size_t>(lineProgressId)], from, to,
            shorten * Length(from, to) + extra);
}

void UnlockPuzzle::ShrinkLine() {
    engine::Rect& line = *lineRectTransform[static_cast<std::size_t>(lineProgressId)];
    // Takes off 7.5 % of what exceeds a width of 1 on each step, whatever the frame time: 101
    // becomes 93.5, then about 86.6.
    const float width = line.size().x + (1 - line.size().x) * kShrinkShare;
    line.SetSize({width, kShrunkHeightRate * world().dt()});
}

void UnlockPuzzle::AssistantAnimation() {
    CharacterCanvas& c = *characterCanvas;
    if (!enableAssistantAnimation || !c.assistantArrowTransform) return;
    engine::Transform& arrow = *c.assistantArrowTransform;
    const float dt = world().dt();
    const engine::Vec3 next = pointTransform[static_cast<std::size_t>(lineProgressId) + 1]->position();
    arrow.SetLocalScale(arrow.localScale() +
                        (engine::Vec3{1} - arrow.localScale()) * std::clamp(dt * kArrowGrowRate, 0.0f, 1.0f));
    // The angle counts from the x axis, hence the quarter turn: with the next point straight
    // above, 90 - 90 leaves the arrow unrotated.
    arrow.SetEuler({0, 0, DegreesInScreen(arrow.position(), next) - 90.0f});
    // The easing would not quite reach the point, so 20 pixels count as arrived; the arrow then
    // jumps back to the current point and shows the way again.
    if (glm::distance(arrow.position(), next) > kArrowArrived) {
        arrow.SetPosition(arrow.position() +
                          (next - arrow.position()) * std::clamp(dt * kArrowGlideRate, 0.0f, 1.0f));
    } else {
        arrow.SetPosition(pointTransform[static_cast<std::size_t>(lineProgressId)]->position());
    }
}

void UnlockPuzzle::PointBackgroundAnimation() {
    // The layer keeps its full scale while it is hidden between puzzles: nobody sees those halos, and each
    // scale written would mark its branch moved for the picture's capture.
    const engine::Transform& layer = *characterCanvas->unlockPuzzleLayerTransform;
    if (attributes->gameState != GameState::IntrospectionLevel || layer.localScale().x <= kShownAbove ||
        !layer.object().activeInHierarchy())
        return;
    // The clamp keeps a long frame from overshooting: above about 0.7 s the share stays 1 and the
    // halo lands on its target.
    const float share = std::clamp(world().dt() * kHaloRate, 0.0f, 1.0f);
    const auto pulse = [&](std::vector<engine::Ref<engine::Transform>>& halos, PackedTransforms& packed,
                           std::vector<bool>& growing) {
        packed.Keep(halos);
        for (std::size_t i = 0; i < halos.size(); ++i) {
            engine::Transform& halo = packed.At(halos, i);
            if (!halo.object().activeSelf()) continue;
            const float to = growing[i] ? kHaloLarge : kHaloSmall;
            const float s = halo.localScale().x + (to - halo.localScale().x) * share;
            halo.SetLocalScale(engine::Vec3{s});
            if (s >= kHaloTurnLarge) growing[i] = false;
            if (s <= kHaloTurnSmall) growing[i] = true;
        }
    };
    pulse(pointBackgroundTransform, packedHalos_, pointBackgroundAnimationAttributes);
    pulse(extraPointBackgroundTransform, packedExtraHalos_, extraPointBackgroundAnimationAttributes);
}

}  // namespace game
