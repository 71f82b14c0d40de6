// The tutorials' three layers and their cards: the main tutorial's welcome, pointer and message cards,
// and the pictures and labels of each mirror's lessons. The tutorials only show, hide, place and fade
// these; every card starts hidden, and the registry hides them again as it finds them.

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr Vec2 kOverlayButtonSize{160, 160};
constexpr Vec2 kYesOffset{0, -250};
// A message card hangs under the hub's top bar, clear of the energy bar and the round buttons.
constexpr RectSpec kMessageCard = At({0.5f, 1.0f}, {0, -215}, {840, 134});
constexpr float kMessageFont = 29.0f;
constexpr RectSpec kOverPathFindingTitle = At({0.5f, 1.0f}, {0, -108}, {600, 90});
constexpr RectSpec kOverShopTitle = At({0.5f, 1.0f}, {0, -145}, {600, 90});
// A lesson's title plate, its picture row and its explanation, about the screen's centre.
constexpr RectSpec kLessonTitle = Centre({660, 92}, {0, 205});
constexpr RectSpec kLessonBody = Centre({880, 150}, {0, -85});
constexpr RectSpec kLessonBackdrop = Centre({760, 290}, {0, 20});
constexpr Vec2 kCardPadding{30, 14};
constexpr float kLessonFont = 27.0f;
// Where the joystick sits on the reference screen (pixels from the bottom left).
constexpr Vec2 kJoystickSpot{250, 147};
// How far from the screen's middle she and her reflection stand at the first mirror-world lesson.
constexpr float kFigureSide = 320.0f;

/// A solid plate with its own text: hidden and shown as one widget.
Object& Card(Kit& kit, Object& parent, std::string name, const RectSpec& layout, float fontSize,
             bool bold = false) {
    Object& card = SolidPanel(kit, parent, std::move(name), layout);
    card.Get<ImageWidget>().touchable = false;  // a message never takes a touch meant for a button
    auto& text = card.Add<TextWidget>("", fontSize);
    text.padding = kCardPadding;
    text.SetBold(bold);
    return card;
}

Object& Sign(Object& parent, std::string name, const RectSpec& layout, const char* sign, float size) {
    Object& o = Label(parent, std::move(name), layout, size, text::Align::MiddleCenter, sign, kInk);
    o.Get<TextWidget>().SetBold(true);
    return o;
}

void BuildMainTutorialContent(Kit& kit, Object& content) {
    Object& welcome = SolidPanel(kit, content, "TutorialImage1", Centre({860, 330}, {0, 60}));
    welcome.Add<Group>(1.0f);
    Picture(kit, welcome, "Sun", Centre({110, 110}, {0, 105}), "energy-positive");
    Label(content, "TutorialText1", Centre({760, 170}, {0, 20}), 34).Add<Group>(1.0f);

    Card(kit, content, "TutorialText2", kMessageCard, kMessageFont);

    Object& energy = SolidPanel(kit, content, "TutorialImage3", Centre({780, 380}, {0, 40}));
    Picture(kit, energy, "Energy", Centre({104, 104}, {0, 112}), "energy-positive");
    Label(content, "TutorialText3", Centre({600, 60}, {0, 32}), 40).Get<TextWidget>().SetBold(true);
    Label(content, "TutorialText4", Centre({680, 110}, {0, -62}), 30);

    for (const char* name : {"TutorialText5", "TutorialText6", "TutorialText7", "TutorialText8",
                             "TutorialText10", "TutorialText11", "TutorialText14", "TutorialText15",
                             "TutorialText18", "TutorialText19", "TutorialText20"})
        Card(kit, content, name, kMessageCard, kMessageFont);
    // Over the path-finding panel and the shop the message takes the place of the panel's title, clear
    // of its entries.
    for (const char* name : {"TutorialText12", "TutorialText13"})
        Card(kit, content, name, kOverPathFindingTitle, kMessageFont);
    // The magnet's panel and the shop are the same panel: over either, the title's place.
    for (const char* name : {"TutorialText9", "TutorialText16"})
        Card(kit, content, name, kOverShopTitle, kMessageFont);

    // The pointer, last so that it is drawn over the messages. It hangs from a spot behind its tail, so
    // that placed beside a button its tip stops at the button's rim rather than half way there.
    Object& pointer = Picture(kit, content, "TutorialImage2",
                              At({0.5f, 0.5f}, {0, 0}, {72, 108}, {0.5f, -0.35f}), "pointer");
    pointer.Add<Group>(0.0f);
    pointer.Get<ImageWidget>().touchable = false;
}

/// Where the labels of the joystick's and the swipe's pictures stand.
struct ControlsLayout {
    RectSpec line;
    RectSpec joystickText;
    RectSpec gesture;
    RectSpec gestureText;
};

// She stands in the middle of the screen: the stick's label rises from its ring on a line, the swipe's
// label stands over its picture.
constexpr ControlsLayout kBesideHer{
    .line = At({0, 0}, kJoystickSpot + Vec2{0, 140}, {4, 64}),
    .joystickText = At({0, 0}, kJoystickSpot + Vec2{0, 205}, {320, 80}),
    .gesture = At({1, 0}, {-320, 250}, {240, 96}),
    .gestureText = At({1, 0}, {-320, 360}, {420, 104}),
};
// In the mirror world she and her reflection stand either side of the middle, just above the stick's
// ring and the swipe's picture on a 4:3 screen: the stick's label sits inside its ring on a short stem,
// the swipe's lies under its picture, to the right of the Yes button.
constexpr ControlsLayout kBetweenThem{
    .line = At({0, 0}, kJoystickSpot + Vec2{0, -52}, {4, 40}),
    .joystickText = At({0, 0}, kJoystickSpot + Vec2{0, 4}, {280, 64}),
    .gesture = At({1, 0}, {-240, 236}, {240, 96}),
    .gestureText = At({1, 0}, {-240, 116}, {420, 112}),
};

/// The joystick's picture with its label, and the swipe's, as the first lesson of a world shows them.
void BuildControlsPictures(Kit& kit, Object& content, const ControlsLayout& layout, const char* joystick,
                           const char* line, const char* joystickText, const char* gesture,
                           const char* gestureText) {
    Picture(kit, content, joystick, At({0, 0}, kJoystickSpot, {210, 210}), "ring");
    Plain(content, line, layout.line, kWhite, false);
    Card(kit, content, joystickText, layout.joystickText, 26, true);
    Picture(kit, content, gesture, layout.gesture, "swipe");
    Card(kit, content, gestureText, layout.gestureText, 28);
}

void BuildVaveroLessons(Kit& kit, Object& content) {
    const std::string v = "VaveroRoZavizadedovozTutorial";
    // Backdrops first, so that the pictures and signs of lessons four and five lie on them.
    SolidPanel(kit, content, v + "Image4", kLessonBackdrop);
    SolidPanel(kit, content, v + "Image7", kLessonBackdrop);
    BuildControlsPictures(kit, content, kBesideHer, (v + "JoystickImage1").c_str(),
                          (v + "LineImage1").c_str(), (v + "JoystickText1").c_str(),
                          (v + "GestureImage1").c_str(), (v + "GestureText1").c_str());
    Card(kit, content, v + "Text1", kMessageCard, kMessageFont);
    Picture(kit, content, v + "Image1", Centre({150, 150}, {0, 60}), "energy-negative");
    Picture(kit, content, v + "Image2", Centre({150, 150}, {0, 60}), "skill-protection");
    Picture(kit, content, v + "Image3", Centre({130, 130}, {-230, 20}), "energy-positive");
    Picture(kit, content, v + "Image6", Centre({180, 180}, {-230, 20}), "energy-positive");
    Picture(kit, content, v + "Image5", Centre({72, 72}, {80, 20}), "energy-positive");
    Label(content, v + "Text5", Centre({90, 90}, {-75, 20}), 64, text::Align::MiddleCenter, "=");
    Label(content, v + "Text6", Centre({170, 90}, {215, 20}), 46).Get<TextWidget>().SetBold(true);
    Card(kit, content, v + "Text2", kLessonTitle, 32, true);
    Card(kit, content, v + "Text3", kLessonBody, kLessonFont);
    Card(kit, content, v + "Text4", kLessonBody, kLessonFont);
}

void BuildZevoraLessons(Kit& kit, Object& content) {
    const std::string z = "ZevoraDuVuzovoroTutorial";
    BuildControlsPictures(kit, content, kBetweenThem, (z + "Image1").c_str(), (z + "Image3").c_str(),
                          (z + "Text1").c_str(), (z + "Image2").c_str(), (z + "Text2").c_str());
    // The two figures stand either side of the big mirror, their heads a little below the screen's
    // middle, the same distance from it in canvas units on every screen shape: a sign points down at
    // each head from under its label, and the explanation keeps above the labels.
    for (float side : {-1.0f, 1.0f}) {
        Object& sign = Picture(kit, content, side < 0 ? "CharacterSignImage" : "ReflectionCharacterSignImage",
                               Centre({56, 84}, {side * kFigureSide, 45}), "pointer");
        sign.transform().SetLocalEuler({0, 0, 180});
    }
    Card(kit, content, "CharacterSignTutorialText", Centre({300, 84}, {-kFigureSide, 135}), 24, true);
    Card(kit, content, "ReflectionCharacterTutorialText", Centre({300, 104}, {kFigureSide, 140}), 24, true);
    Card(kit, content, "ExplanationTutorialText", At({0.5f, 1.0f}, {0, -100}, {840, 134}), kLessonFont);
    Picture(kit, content, z + "Image4", Centre({150, 150}, {0, 60}), "icon-switchon");
    Picture(kit, content, z + "Image5", Centre({140, 140}, {-110, 60}), "icon-switchoff");
    Picture(kit, content, z + "Image6", Centre({140, 140}, {110, 60}), "icon-switchon");
    Card(kit, content, z + "Text3", kLessonTitle, 32, true);
    Card(kit, content, z + "Text4", kLessonBody, kLessonFont);
    Card(kit, content, z + "Text5", kLessonBody, kLessonFont);
}

void BuildFreedomLessons(Kit& kit, Object& content) {
    const std::string f = "MirrorOfFreedomTutorial";
    // On its disc, as the skill's picture of the Introspection lessons: a bare line icon is lost in the sky.
    Picture(kit, content, f + "Image1", Centre({150, 150}, {0, 60}), "button-wings");
    Card(kit, content, f + "Text1", kLessonBody, kLessonFont);
    // A large negative energy takes a piece of the bar: picture, arrow, minus, energy, warning, on a plate
    // of their own (the picture of the energy), so that they read over the wings and the bright sky.
    Object& plate = SolidPanel(kit, content, f + "Image2", kLessonBackdrop);
    Picture(kit, plate, "LargeNegativeEnergy", Centre({170, 170}, {-230, 0}), "energy-negative");
    Object& arrow = Picture(kit, content, f + "Image3", Centre({48, 72}, {-60, 20}), "arrow");
    arrow.transform().SetLocalEuler({0, 0, -90});
    Sign(content, f + "Text3", Centre({70, 90}, {50, 20}), "\xE2\x88\x92", 64);
    Picture(kit, content, f + "Image4", Centre({96, 96}, {150, 20}), "energy-positive");
    Sign(content, f + "Text4", Centre({70, 90}, {250, 20}), "!", 64);
    Card(kit, content, f + "Text2", kLessonTitle, 32, true);
}

}  // namespace

void BuildTutorialLayers(Kit& kit, Object& total) {
    // A clear plate over the whole screen: the layer takes every touch while it is at full scale.
    Object& tutorial = Plain(total, "TutorialLayer", Fill(), kClear);
    tutorial.Add<Group>(1.0f);
    // The contents are active, so that the registry's walks find their widgets, and at scale 0 until a
    // tutorial shows one: a finished tutorial's cards never show.
    const auto content = [&](const char* name) -> Object& {
        Object& o = Layer(tutorial, name);
        SetScale(o, 0);
        return o;
    };
    BuildMainTutorialContent(kit, content("MainTutorialContent"));
    BuildVaveroLessons(kit, content("VaveroRoZavizadedovozTutorialContent"));
    BuildZevoraLessons(kit, content("ZevoraDuVuzovoroTutorialContent"));
    BuildFreedomLessons(kit, content("MirrorOfFreedomTutorialContent"));
    IconButton(kit, tutorial, "TutorialYesButton", Centre({kIconButton, kIconButton}, kYesOffset),
               "button-yes")
        .Add<Group>(1.0f);

    // What a lesson only shows sits here: drawn over the tutorial's plate, yet no button below answers.
    Layer(total, "TutorialUntouchableLayer").Add<Group>(1.0f).interactable = false;

    Object& buttons = Layer(total, "TutorialButtonLayer");
    for (const char* name : {"TutorialButton1", "TutorialButton2"}) {
        Object& overlay = CreateWidget(buttons, name, Centre(kOverlayButtonSize));
        overlay.Add<ImageWidget>(nullptr, kClear);
        overlay.Add<Button>().feedback = PressFeedback::None;
        overlay.SetActive(false);
    }
    Object& text17 = Label(buttons, "TutorialText17", Centre({760, 120}, {0, 220}), 30);
    text17.Get<TextWidget>().color = kWhite;
    text17.SetActive(false);
}

}  // namespace content::canvas
