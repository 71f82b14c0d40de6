/*
 * Holds references to the widgets of the four tutorials and has no behaviour of its own. The
 * members fall into groups that are found separately, each while its tutorial can still run, so in
 * a later session a whole group can be empty while the interface works normally. Language texts
 * reach many of the text widgets through `kDestinations` in LanguagesRows.h, which names them as
 * members of `CharacterCanvas`. Renaming such a member, or changing its type, means changing its
 * row as well.
 */
#pragma once
/// The tutorials' widgets in the interface registry (CharacterCanvas), found at enable only while their
/// tutorial can still run.

#include "engine/scene/Object.h"
#include "engine/widgets/Widgets.h"

namespace game {

// Code that uses a member has to allow for its tutorial being over: test the `Ref` first, as
// `Pulse` does in Prompt.cpp. Gaps in the numbering, and numbers held as an `Object` or a
// `Transform`, mean that the members cannot be treated as one uniform series.
struct TutorialWidgets {
    // On the button layer, by path, during a first play.
    engine::Ref<engine::Button> tutorialButton1;
    engine::Ref<engine::Button> tutorialButton2;
    // Found on the button layer, not under `mainTutorialContent`, which is why the series below
    // goes from 16 to 18. It has no row in `kDestinations`, so the language table does not write
    // it.
    engine::Ref<engine::TextWidget> tutorialText17;
    // MainTutorialContent, during a first play.
    engine::Ref<engine::Object> mainTutorialContent;
    // Image and text 1 each come with a canvas group besides their main reference. Most later
    // steps have just the text, or the text and a transform.
    engine::Ref<engine::Transform> tutorialImage1Transform;
    engine::Ref<engine::Group> tutorialImage1CanvasGroup;
    engine::Ref<engine::TextWidget> tutorialText1;
    engine::Ref<engine::Group> tutorialText1CanvasGroup;
    engine::Ref<engine::Transform> tutorialImage2Transform;  // the pointer
    engine::Ref<engine::Group> tutorialImage2CanvasGroup;
    engine::Ref<engine::TextWidget> tutorialText2;
    engine::Ref<engine::Transform> tutorialImage3Transform;
    engine::Ref<engine::Transform> tutorialText3Transform;
    // Has no row in `kDestinations`: the table goes from `tutorialText2` to `tutorialText4`. Its
    // words have to come from elsewhere.
    engine::Ref<engine::TextWidget> tutorialText3;
    engine::Ref<engine::TextWidget> tutorialText4;
    // A separate transform is kept for texts 3, 5, 6, 9, 10 and 12 alone. Moving or scaling
    // another step's text needs a new member, and code to fill it.
    engine::Ref<engine::Transform> tutorialText5Transform;
    engine::Ref<engine::TextWidget> tutorialText5;
    engine::Ref<engine::Transform> tutorialText6Transform;
    engine::Ref<engine::TextWidget> tutorialText6;
    engine::Ref<engine::TextWidget> tutorialText7;
    engine::Ref<engine::TextWidget> tutorialText8;
    engine::Ref<engine::Transform> tutorialText9Transform;
    engine::Ref<engine::TextWidget> tutorialText9;
    engine::Ref<engine::Transform> tutorialText10Transform;
    engine::Ref<engine::TextWidget> tutorialText10;
    engine::Ref<engine::TextWidget> tutorialText11;
    engine::Ref<engine::Transform> tutorialText12Transform;
    engine::Ref<engine::TextWidget> tutorialText12;
    engine::Ref<engine::TextWidget> tutorialText13;
    engine::Ref<engine::TextWidget> tutorialText14;
    engine::Ref<engine::TextWidget> tutorialText15;
    engine::Ref<engine::TextWidget> tutorialText16;
    engine::Ref<engine::TextWidget> tutorialText18;
    engine::Ref<engine::TextWidget> tutorialText19;
    engine::Ref<engine::TextWidget> tutorialText20;
    // VaveroRoZavizadedovozTutorialContent, while its lessons are not over.
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialContent;
    // The joystick, line and gesture images are whole objects, while their captions below are text
    // widgets. The joystick and gesture captions are separate texts with a row each, so both are
    // translated whichever one is shown.
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialJoystickImage1;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialLineImage1;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialGestureImage1;
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozTutorialText1;
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozTutorialGestureText1;
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozTutorialJoystickText1;
    // Texts 2, 5 and 6 of this tutorial have no row in `kDestinations`; texts 1, 3 and 4 do.
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozTutorialText2;
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozTutorialText3;
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozTutorialText4;
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozTutorialText5;
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozTutorialText6;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialImage1;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialImage2;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialImage3;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialImage4;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialImage5;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialImage6;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialImage7;
    // ZevoraDuVuzovoroTutorialContent, while its lessons are not over.
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialContent;
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialImage1;
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialImage2;
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialImage3;
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialImage4;
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialImage5;
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialImage6;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroTutorialText1;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroTutorialText2;
    // Text 3 has no row either. In the table, the place between texts 2 and 4 is taken by
    // `simpleSwitch`, which is stored as a string of `Languages` and not written to a widget.
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroTutorialText3;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroTutorialText4;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroTutorialText5;
    engine::Ref<engine::Object> characterSignImage;
    engine::Ref<engine::Object> reflectionCharacterSignImage;
    // Not written by the language table, unlike `reflectionCharacterTutorialText` and
    // `explanationTutorialText` just below, which have rows.
    engine::Ref<engine::TextWidget> characterSignTutorialText;
    engine::Ref<engine::TextWidget> reflectionCharacterTutorialText;
    engine::Ref<engine::TextWidget> explanationTutorialText;
    // MirrorOfFreedomTutorialContent, while its lessons are not over.
    engine::Ref<engine::Object> mirrorOfFreedomTutorialContent;
    engine::Ref<engine::Object> mirrorOfFreedomTutorialImage1;
    engine::Ref<engine::Object> mirrorOfFreedomTutorialImage2;
    engine::Ref<engine::Object> mirrorOfFreedomTutorialImage3;
    engine::Ref<engine::Object> mirrorOfFreedomTutorialImage4;
    engine::Ref<engine::TextWidget> mirrorOfFreedomTutorialText1;
    engine::Ref<engine::TextWidget> mirrorOfFreedomTutorialText2;
    // Texts 3 and 4 are held as objects despite their names, so they cannot be given to `Widget`
    // in LanguagesRows.h, which takes `Ref<TextWidget>` members. Texts 1 and 2 can, and have rows
    // there.
    engine::Ref<engine::Object> mirrorOfFreedomTutorialText3;
    engine::Ref<engine::Object> mirrorOfFreedomTutorialText4;
};

}  // namespace game
