// The one shared panel of the hub: a frosted card with a title and a close button, holding seven contents
// of which the game shows one at a time (contact, calendar, settings, magnet, shop, quit, skills).
// This file has the card and the four small contents; the calendar, shop and skills have files of their own.

#include "content/canvas/Builders.h"

#include <algorithm>

namespace content::canvas {

using namespace engine;

namespace {

constexpr Vec2 kPanel{880, 600};
// The calendar lays its day grid out around a third of the screen's width and its sign button at four
// fifths, so the card widens with the screen to hold both, leaving this much of the screen at each side.
constexpr float kPanelSideRoom = 40;
constexpr float kWidestPanel = 1440;  // at 21:9 the sign button, at four fifths across, still sits inside

Vec2 PanelSize(const Kit& kit) {
    return {std::clamp(kit.canvas.x - 2 * kPanelSideRoom, kPanel.x, kWidestPanel), kPanel.y};
}
constexpr float kTitleY = 240;
constexpr Vec2 kClose{80, 80};
constexpr Vec2 kWideButton{kIconButton + 40, kIconButton};
constexpr Vec2 kSocialButton{112, 112};
constexpr float kSocialStep = 136;

Object& Content(Object& panel, const char* name) {
    return Layer(panel, name);
}

// Icons of the icon font for the social links (the chat room shows speech bubbles: the font has no mark for
// it).
struct Social {
    const char* name;
    char32_t icon;
};
constexpr Social kSocial[] = {
    {"FacebookButton", 0xF09A}, {"TwitterButton", 0xF099},   {"InstagramButton", 0xF16D},
    {"YoutubeButton", 0xF16A},  {"DiscordButton", 0xF086},   {"RedditButton", 0xF281},
    {"VKButton", 0xF189},       {"PinterestButton", 0xF0D2}, {"WebsiteButton", 0xF0AC},
    {"EmailButton", 0xF0E0},
};

}  // namespace

void BuildExitContent(Kit& kit, Object& panel) {
    Object& content = Content(panel, "ExitContent");
    Object& background = Well(kit, content, "ExitPanelBackgroung", Centre({680, 200}, {0, 50}));
    Label(background, "ExitText", Fill(24), 32);
    IconButton(kit, content, "YesExitButton", Centre(kWideButton, {-120, -150}), "button-yes");
    IconButton(kit, content, "NoExitButton", Centre(kWideButton, {120, -150}), "button-no");
}

void BuildContactContent(Kit& kit, Object& panel) {
    Object& content = Content(panel, "ContactContent");
    constexpr int kColumns = 5;
    for (int i = 0; i < int(std::size(kSocial)); ++i) {
        const float x = (float(i % kColumns) - (kColumns - 1) / 2.0f) * kSocialStep;
        const float y = i < kColumns ? 70.0f : -90.0f;
        Object& button = CreateWidget(content, kSocial[i].name, Centre(kSocialButton, {x, y}));
        button.Add<ImageWidget>(nullptr, kClear);
        Object& disc = Picture(kit, button, "Disc", Fill(), "plate");
        disc.Get<ImageWidget>().touchable = false;
        Glyph(button, "Icon", Fill(), kSocial[i].icon, 44);
        button.Add<Button>();
    }
}

void BuildSettingContent(Kit& kit, Object& panel) {
    Object& content = Content(panel, "SettingContent");
    const struct {
        const char* name;
        const char* sprite;
        float x;
    } switches[] = {{"EnableMusicButton", "button-musicon", -110},
                    {"EnableSoundButton", "button-soundon", 110}};
    for (const auto& s : switches) IconButton(kit, content, s.name, Centre({144, 144}, {s.x, -10}), s.sprite);
}

void BuildMagnetContent(Kit& kit, Object& panel) {
    Object& content = Content(panel, "MagnetContent");
    Picture(kit, content, "MagnetPicture", Centre({150, 150}, {0, 110}), "button-magnet")
        .Get<ImageWidget>()
        .touchable = false;
    Label(content, "MagnetText", Centre({720, 120}, {0, -30}), 28);
    Object& start = PlateButton(kit, content, "StartUsingMagnetButton", Centre({300, 84}, {0, -170}), true);
    Picture(kit, start, "Icon", Centre({64, 64}), "icon-play").Get<ImageWidget>().touchable = false;
}

void BuildMultiContentPanel(Kit& kit, Object& noneOpening) {
    const Vec2 size = PanelSize(kit);
    Object& panel = CreateWidget(noneOpening, "MultiContentPanel", Centre(size));
    Panel(kit, panel, "ContactBackground", Fill());
    Label(panel, "MultiContentPanelTitle", Centre({kPanel.x - 240, 72}, {0, kTitleY}), 34)
        .Get<TextWidget>()
        .SetBold(true);
    BuildExitContent(kit, panel);
    BuildContactContent(kit, panel);
    BuildCalendarContent(kit, panel);
    BuildSettingContent(kit, panel);
    BuildMagnetContent(kit, panel);
    BuildShopContent(kit, panel);
    BuildSkillsContent(kit, panel);
    IconButton(kit, panel, "ExitContactButton", At({1, 1}, {-56, -56}, kClose), "button-no");
}

}  // namespace content::canvas
