#pragma once
/// Plays a figure's motions: a small state machine of clips driven by named switches.
///
/// The controller sits on the figure's root. Its graph (shared by every copy of the figure) lists the
/// switches with their starting values, the states with the clip each plays, and the transitions: when all
/// of a transition's conditions hold in its source state, the controller cross-fades to the target over the
/// transition's blend time. The states fading out keep moving while they fade, and a transition taken in the
/// middle of a fade fades from the mixture, so a quick change of mind never pops.
///
/// Bones are ordinary objects found once by their paths below the root, at start or on first use. What the
/// clips do not move keeps the pose it had then. A clone's controller drives the clone's own bones.
///
/// Each fixed step calls `Advance(dt)`; a caller that wants the skeleton at the display's rate may switch
/// `advanceEachStep` off and call `Advance` itself with any time. The result depends only on the times and
/// switches given, never on the clock. For drawing between two steps, `ShowBetweenSteps` writes a pose
/// mixed from the last two; `ShowStepPose` puts the step's own pose back before the next step reads bones.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Object.h"

namespace engine {

struct AnimationGraph {
    struct Parameter {
        std::string name;
        bool value = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;  // multiplies the controller's speed for this state's clip only
    };
    struct Condition {
        std::string parameter;
        bool value = true;
    };
    struct Transition {
        std::string from;  // empty: from any state other than `to`
        std::string to;
        std::vector<Condition> when;
        float blend = 0.2f;  // seconds of the cross-fade
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;            // the first is where the controller begins
    std::vector<Transition> transitions;  // looked at in order; the first that holds is taken
};

class AnimationController final : public Component {
    ENGINE_COMPONENT(AnimationController)
  public:
    explicit AnimationController(std::shared_ptr<const AnimationGraph> graph);

    /// Multiplies the passage of time for every state and fade.
    float speed = 1.0f;
    /// Whether the fixed step advances the skeleton by the step's time.
    bool advanceEachStep = true;

    // Switches. A name the graph does not know is ignored, and reads as false.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    /// Moves time on by `dt` seconds (times `speed`), takes a transition that holds, and writes the bones.
    void Advance(float dt);
    /// Cross-fades to a state by name whatever the switches say. Throws an `Error` naming an unknown state.
    void Play(const std::string& state, float blend = 0.0f);

    /// Writes the pose `alpha` of the way from the step before the last `Advance` to the last one.
    void ShowBetweenSteps(float alpha);
    /// Writes the pose of the last `Advance` again.
    void ShowStepPose();

    const std::string& currentState() const;
    /// Seconds the current state has played (times speeds), wrapped into its clip when that loops.
    float stateTime() const;
    /// Whether an older state is still fading out under the current one.
    bool blending() const { return playing_.size() > 1; }
    const AnimationGraph& graph() const { return *graph_; }

    void Started() override;
    void Step() override;
    void Remap(const CloneMap& map) override;

  private:
    struct Playing {
        int state;
        float time;
        float fade;      // share of the way faded in over what lies below it
        float duration;  // of the fade, seconds
    };
    struct BoundState {
        std::vector<int> trackBone;  // for each of the clip's tracks, its index in bones_
        ClipFrames frames;           // the clip frame by frame, where its channels share their key times
        std::vector<int> restFill;   // bones with a channel some other clip moves and this one leaves alone
    };
    /// A transition with its states and switches found by index once, so that a step compares no names.
    struct Route {
        int from;  // −1: from any state
        int to;
        std::vector<std::pair<int, bool>> when;  // switch index, value it needs
        float blend;
    };

    void Bind();
    void BindBones(bool captureRest);
    int StateIndex(const std::string& name) const;
    int ParameterIndex(const std::string& name) const;
    void TakeTransition();
    void Enter(int state, float blend);
    void ComposePose(std::vector<LocalPose>& out) const;
    void Write(const std::vector<LocalPose>& pose);
    /// Lays the bones out as the write walks them: their transforms and ids side by side.
    void KeepBoneTransforms();

    std::shared_ptr<const AnimationGraph> graph_;
    std::vector<AnimationGraph::Parameter> parameters_;
    std::vector<Route> routes_;  // the graph's transitions, in its order

    bool bound_ = false;
    std::vector<std::string> bonePaths_;
    std::vector<unsigned> channels_;  // which of a bone's channels some clip moves
    std::vector<Ref<Object>> bones_;
    // What the write of every step reads of the bones, dense: the pointers the references above hold and
    // the ids that tell whether each still lives.
    const detail::LiveSlots* liveBones_ = nullptr;
    std::vector<Transform*> boneTransforms_;
    std::vector<ObjectId> boneIds_;
    std::vector<LocalPose> rest_;
    std::vector<BoundState> states_;

    std::vector<Playing> playing_;  // oldest first; the last is the current state
    std::vector<LocalPose> stepPose_;
    std::vector<LocalPose> previousPose_;
    mutable std::vector<LocalPose> scratch_;
};

}  // namespace engine
