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
constexpr float kPanelSideRoom = 20;
constexpr float kWidestPanel = 1440;  // at 21:9 the sign button, at four fifths across, still sits inside

Vec2 PanelSize(const Kit& kit) {
    return {std::clamp(kit.canvas.x - 2 * kPanelSideRoom, kPanel.x, kWidestPanel), kPanel.y};
}
constexpr float kTitleY = 240;
constexpr Vec2 kClose{80, 80};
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

// The quit and settings contents open with the ornament under the title and an emblem on a plate, as the
// magnet's and the skills' do, so that no content of the card stands bare.
constexpr float kOrnamentY = 188;
constexpr float kEmblemY = 96;
constexpr Vec2 kEmblem{132, 132};
constexpr Vec2 kAnswer{120, 120};
constexpr float kAnswerGap = 176;
constexpr float kAnswerRow = -168;
constexpr Vec2 kSwitch{144, 144};
constexpr float kSwitchGap = 220;
constexpr float kSwitchRow = -112;

void Ornament(Kit& kit, Object& content) {
    Picture(kit, content, "Ornament", Centre({420, 40}, {0, kOrnamentY}), "ornament")
        .Get<ImageWidget>()
        .touchable = false;
}

void Emblem(Kit& kit, Object& content, const char* name, const char* icon) {
    Object& plate = Picture(kit, content, name, Centre(kEmblem, {0, kEmblemY}), "plate");
    plate.Get<ImageWidget>().touchable = false;
    auto& mark = Picture(kit, plate, "Icon", Centre({76, 76}, {0, 3}), icon).Get<ImageWidget>();
    mark.touchable = false;
    mark.color = kZenith;
}

}  // namespace

void BuildExitContent(Kit& kit, Object& panel) {
    Object& content = Content(panel, "ExitContent");
    Ornament(kit, content);
    Emblem(kit, content, "ExitEmblem", "icon-exit");
    // The question stands alone in the middle; the holder keeps the name the interface finds it by.
    Object& question = CreateWidget(content, "ExitPanelBackgroung", Centre({680, 90}, {0, -14}));
    Label(question, "ExitText", Fill(), 32).Get<TextWidget>().SetBold(true);
    // The answers sit on a well, as the finish panel's buttons do.
    Well(kit, content, "ExitAnswers", Centre({440, 156}, {0, kAnswerRow}));
    IconButton(kit, content, "YesExitButton", Centre(kAnswer, {-kAnswerGap / 2, kAnswerRow}), "button-yes");
    IconButton(kit, content, "NoExitButton", Centre(kAnswer, {kAnswerGap / 2, kAnswerRow}), "button-no");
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
    Ornament(kit, content);
    Emblem(kit, content, "SettingEmblem", "icon-settings");
    // The two switches side by side on one well, each showing by its picture whether it is on.
    Well(kit, content, "SettingSwitches", Centre({500, 200}, {0, kSwitchRow}));
    const struct {
        const char* name;
        const char* sprite;
        float x;
    } switches[] = {{"EnableMusicButton", "button-musicon", -kSwitchGap / 2},
                    {"EnableSoundButton", "button-soundon", kSwitchGap / 2}};
    for (const auto& s : switches)
        IconButton(kit, content, s.name, Centre(kSwitch, {s.x, kSwitchRow}), s.sprite);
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
