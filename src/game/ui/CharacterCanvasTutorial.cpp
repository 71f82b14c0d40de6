// The registry's rows for the tutorials' widgets: the main tutorial's overlay buttons and price copy on
// the button layer, then the walks of the four tutorial contents. Pictures and the texts shown by
// activation are deactivated as they are found, the texts shown by their size are shrunk to nothing.

#include "game/ui/CharacterCanvasRows.h"

namespace game::canvas_rows {

namespace {

// These three sit on the button layer, outside the walked tutorial content, so they are found by
// path; that is why TutorialText17 is here and absent from the walk rows below. The nullptr means
// that the registry adds no click, and it must stay so that Hide lands in the setup position.
// Setup runs after the fields are filled, so the reference is kept although the widget is now
// inactive.
const PathRow kMainTutorialPaths[] = {
    {"TutorialButtonLayer/TutorialButton1", {&C::tutorialButton1}, nullptr, Hide},
    {"TutorialButtonLayer/TutorialButton2", {&C::tutorialButton2}, nullptr, Hide},
    {"TutorialButtonLayer/TutorialText17", {&C::tutorialText17}, nullptr, Hide},
};

// The setup must match the way a widget is shown later. TutorialText1 is shrunk: it stays active
// at scale 0, so activating it shows nothing and its scale has to be raised. TutorialText3 is
// hidden: it keeps its scale and needs activation. Changing a setup here therefore means changing
// the code that shows the widget. One node can fill several fields, as TutorialImage1 does with
// its transform and its group. The content node itself has no setup, since hiding or shrinking it
// would take everything below it along.
const WalkRow kMainTutorialRows[] = {
    {"MainTutorialContent", {&C::mainTutorialContent}},
    {"TutorialImage1", {&C::tutorialImage1Transform, &C::tutorialImage1CanvasGroup}, nullptr, Hide},
    {"TutorialText1", {&C::tutorialText1, &C::tutorialText1CanvasGroup}, nullptr, Shrink},
    {"TutorialImage2", {&C::tutorialImage2Transform, &C::tutorialImage2CanvasGroup}, nullptr, Hide},
    {"TutorialText2", {&C::tutorialText2}, nullptr, Shrink},
    {"TutorialImage3", {&C::tutorialImage3Transform}, nullptr, Hide},
    {"TutorialText3", {&C::tutorialText3Transform, &C::tutorialText3}, nullptr, Hide},
    {"TutorialText4", {&C::tutorialText4}, nullptr, Shrink},
    {"TutorialText5", {&C::tutorialText5Transform, &C::tutorialText5}, nullptr, Hide},
    {"TutorialText6", {&C::tutorialText6Transform, &C::tutorialText6}, nullptr, Hide},
    {"TutorialText7", {&C::tutorialText7}, nullptr, Shrink},
    {"TutorialText8", {&C::tutorialText8}, nullptr, Shrink},
    {"TutorialText9", {&C::tutorialText9Transform, &C::tutorialText9}, nullptr, Hide},
    {"TutorialText10", {&C::tutorialText10Transform, &C::tutorialText10}, nullptr, Hide},
    {"TutorialText11", {&C::tutorialText11}, nullptr, Shrink},
    {"TutorialText12", {&C::tutorialText12Transform, &C::tutorialText12}, nullptr, Hide},
    {"TutorialText13", {&C::tutorialText13}, nullptr, Hide},
    {"TutorialText14", {&C::tutorialText14}, nullptr, Shrink},
    {"TutorialText15", {&C::tutorialText15}, nullptr, Shrink},
    {"TutorialText16", {&C::tutorialText16}, nullptr, Hide},
    {"TutorialText18", {&C::tutorialText18}, nullptr, Shrink},
    {"TutorialText19", {&C::tutorialText19}, nullptr, Shrink},
    {"TutorialText20", {&C::tutorialText20}, nullptr, Shrink},
};

// Setups differ even between texts of similar name: GestureText1 is shrunk while JoystickText1 is
// hidden, so check the row before showing one. Hidden widgets would be passed over by a second
// walk, so their fields have to be filled by the first.
const WalkRow kVaveroRows[] = {
    {"VaveroRoZavizadedovozTutorialContent", {&C::vaveroRoZavizadedovozTutorialContent}},
    {"VaveroRoZavizadedovozTutorialJoystickImage1",
     {&C::vaveroRoZavizadedovozTutorialJoystickImage1},
     nullptr,
     Hide},
    {"VaveroRoZavizadedovozTutorialLineImage1", {&C::vaveroRoZavizadedovozTutorialLineImage1}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialGestureImage1",
     {&C::vaveroRoZavizadedovozTutorialGestureImage1},
     nullptr,
     Hide},
    {"VaveroRoZavizadedovozTutorialText1", {&C::vaveroRoZavizadedovozTutorialText1}, nullptr, Shrink},
    {"VaveroRoZavizadedovozTutorialGestureText1",
     {&C::vaveroRoZavizadedovozTutorialGestureText1},
     nullptr,
     Shrink},
    {"VaveroRoZavizadedovozTutorialJoystickText1",
     {&C::vaveroRoZavizadedovozTutorialJoystickText1},
     nullptr,
     Hide},
    {"VaveroRoZavizadedovozTutorialText2", {&C::vaveroRoZavizadedovozTutorialText2}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialText3", {&C::vaveroRoZavizadedovozTutorialText3}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialText4", {&C::vaveroRoZavizadedovozTutorialText4}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialText5", {&C::vaveroRoZavizadedovozTutorialText5}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialText6", {&C::vaveroRoZavizadedovozTutorialText6}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialImage1", {&C::vaveroRoZavizadedovozTutorialImage1}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialImage2", {&C::vaveroRoZavizadedovozTutorialImage2}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialImage3", {&C::vaveroRoZavizadedovozTutorialImage3}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialImage4", {&C::vaveroRoZavizadedovozTutorialImage4}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialImage5", {&C::vaveroRoZavizadedovozTutorialImage5}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialImage6", {&C::vaveroRoZavizadedovozTutorialImage6}, nullptr, Hide},
    {"VaveroRoZavizadedovozTutorialImage7", {&C::vaveroRoZavizadedovozTutorialImage7}, nullptr, Hide},
};

// The sign and explanation rows at the end carry no tutorial prefix. Their names need to be unique
// only among the active nodes below this tutorial's root, because the walk looks nowhere else.
const WalkRow kZevoraRows[] = {
    {"ZevoraDuVuzovoroTutorialContent", {&C::zevoraDuVuzovoroTutorialContent}},
    {"ZevoraDuVuzovoroTutorialImage1", {&C::zevoraDuVuzovoroTutorialImage1}, nullptr, Hide},
    {"ZevoraDuVuzovoroTutorialImage2", {&C::zevoraDuVuzovoroTutorialImage2}, nullptr, Hide},
    {"ZevoraDuVuzovoroTutorialImage3", {&C::zevoraDuVuzovoroTutorialImage3}, nullptr, Hide},
    {"ZevoraDuVuzovoroTutorialText1", {&C::zevoraDuVuzovoroTutorialText1}, nullptr, Hide},
    {"ZevoraDuVuzovoroTutorialText2", {&C::zevoraDuVuzovoroTutorialText2}, nullptr, Shrink},
    {"ZevoraDuVuzovoroTutorialImage4", {&C::zevoraDuVuzovoroTutorialImage4}, nullptr, Hide},
    {"ZevoraDuVuzovoroTutorialText3", {&C::zevoraDuVuzovoroTutorialText3}, nullptr, Hide},
    {"ZevoraDuVuzovoroTutorialText4", {&C::zevoraDuVuzovoroTutorialText4}, nullptr, Shrink},
    {"ZevoraDuVuzovoroTutorialText5", {&C::zevoraDuVuzovoroTutorialText5}, nullptr, Shrink},
    {"ZevoraDuVuzovoroTutorialImage5", {&C::zevoraDuVuzovoroTutorialImage5}, nullptr, Hide},
    {"ZevoraDuVuzovoroTutorialImage6", {&C::zevoraDuVuzovoroTutorialImage6}, nullptr, Hide},
    {"CharacterSignImage", {&C::characterSignImage}, nullptr, Hide},
    {"ReflectionCharacterSignImage", {&C::reflectionCharacterSignImage}, nullptr, Hide},
    {"CharacterSignTutorialText", {&C::characterSignTutorialText}, nullptr, Hide},
    {"ReflectionCharacterTutorialText", {&C::reflectionCharacterTutorialText}, nullptr, Hide},
    {"ExplanationTutorialText", {&C::explanationTutorialText}, nullptr, Shrink},
};

// Rows are matched by node name, so Text2 may stand after Text4. Those two also differ in setup:
// Text2 is shrunk, Text4 is hidden.
const WalkRow kFreedomRows[] = {
    {"MirrorOfFreedomTutorialContent", {&C::mirrorOfFreedomTutorialContent}},
    {"MirrorOfFreedomTutorialImage1", {&C::mirrorOfFreedomTutorialImage1}, nullptr, Hide},
    {"MirrorOfFreedomTutorialText1", {&C::mirrorOfFreedomTutorialText1}, nullptr, Shrink},
    {"MirrorOfFreedomTutorialImage2", {&C::mirrorOfFreedomTutorialImage2}, nullptr, Hide},
    {"MirrorOfFreedomTutorialImage3", {&C::mirrorOfFreedomTutorialImage3}, nullptr, Hide},
    {"MirrorOfFreedomTutorialText3", {&C::mirrorOfFreedomTutorialText3}, nullptr, Hide},
    {"MirrorOfFreedomTutorialImage4", {&C::mirrorOfFreedomTutorialImage4}, nullptr, Hide},
    {"MirrorOfFreedomTutorialText4", {&C::mirrorOfFreedomTutorialText4}, nullptr, Hide},
    {"MirrorOfFreedomTutorialText2", {&C::mirrorOfFreedomTutorialText2}, nullptr, Shrink},
};

// The root is a pointer to a member, so the walk can exist before any canvas does; the canvas's
// root field must be filled before the walk is made. The rows are only borrowed as a span, so the
// array has to live as long as the walk.
const Walk kMainTutorialWalk{&C::mainTutorialContentRoot, kMainTutorialRows};

// Each root is paired with its own rows, and callers depend on the position: index 1 gives the
// zevoraDuVuzovoro root with kZevoraRows. Reordering the entries would hand a caller the wrong
// tutorial's widgets.
const Walk kMirrorTutorialWalks[] = {
    {&C::vaveroRoZavizadedovozTutorialContentRoot, kVaveroRows},
    {&C::zevoraDuVuzovoroTutorialContentRoot, kZevoraRows},
    {&C::mirrorOfFreedomTutorialContentRoot, kFreedomRows},
};

}  // namespace

// The view points into a static array and stays valid until the program ends. The rows hold
// vectors that are built during static initialization, so do not read them from another source's
// static initializer.
std::span<const PathRow> MainTutorialPaths() {
    return kMainTutorialPaths;
}
const Walk& MainTutorialWalk() {
    return kMainTutorialWalk;
}
// The extent of 3 is part of the type: a fourth walk in the array stops this from compiling until
// the declaration in the header is changed too.
std::span<const Walk, 3> MirrorTutorialWalks() {
    return kMirrorTutorialWalks;
}

}  // namespace game::canvas_rows
