#pragma once
/// The game's shared enumerations, each with the number it is stored and compared as.

namespace game {

/// Where the game flow stands.
enum class GameState {
    Splash = 0,
    Title = 1,
    Hub = 2,
    EnteringIntrospection = 3,
    IntrospectionLevelList = 4,
    IntrospectionLevel = 5,
    LeavingIntrospection = 6,
    ContactPanel = 7,
    LanguagePanel = 8,
    CalendarPanel = 9,
    SettingsPanel = 10,
    MagnetPanel = 11,
    EnteringPurification = 12,
    PurificationActive = 13,
    PurificationFinished = 14,
    ShopPanel = 15,
    EnteringIllusion = 16,
    IllusionLevelList = 17,
    IllusionLevel = 18,
    LeavingIllusion = 19,
    EnteringFreedom = 20,
    FreedomLevelList = 21,
    FreedomLevel = 22,
    LeavingFreedom = 23,
    SkillsPanel = 24,
};

/// How the camera follows (4 and 5 are unused).
enum class CameraMode {
    Still = 0,
    ThirdPerson = 1,
    TopDown = 2,
    Purification = 3,
    IllusionWorld = 6,
    IllusionOpening = 7,
    IllusionLevel = 8,
    ShowZevoraDuVuzovoro = 9,
    ShowMirrorOfFreedom = 10,
    Introspection = 11,
    FreedomSelection = 12,
    WingSelection = 13,
    WingsChosen = 14,
    BridgeWalk = 15,
    TakeOff = 16,
    Flight = 17,
    MirrorAdjustment = 18,
    FlyingFinish = 19,
};

/// What the one shared multi-content panel shows.
enum class PanelMode {
    None = 0,
    Contact = 1,
    Calendar = 2,
    Settings = 3,
    Magnet = 4,
    Shop = 5,
    Quit = 6,
    Skills = 7
};

/// Which button of the level panels was pressed last.
enum class PauseButton { None = 0, Continue = 1, Restart = 2, List = 3, ExitMirror = 4, Next = 5 };

/// The three mirrors that hold levels.
enum class LevelMirror { Introspection = 1, Dizurevo = 2, Freedom = 3 };

enum class ShopItem { PositiveEnergy30 = 1, ZevoraDuVuzovoro = 2, MirrorOfFreedom = 3 };

enum class SkillId { MysteriousProtection = 1, EnergyTransform = 2, NegativeEnergyImmunity = 3 };

/// What a producer puts on the energy queue, with the amount it is worth.
enum class EnergyId {
    SmallPositive = 1,   // +1
    MediumPositive = 2,  // +3
    LargePositive = 3,   // +10
    SmallNegative = 4,   // -1
    LargeNegative = 5,   // -5
    AdReward = 6,        // +30
    Gift = 7,            // +5
};

enum class LightColor { Red = 1, Green = 2, Blue = 3 };

/// The six wing sets, in the order they are shown.
enum class WingSet {
    Transmutation = 0,
    Peace = 1,
    Agility = 2,
    Powerfulness = 3,
    Eternality = 4,
    Divinity = 5
};

/// The energy bar's look after the last energy contact.
enum class CharacterEnergyState { Normal = 1, Positive = 2, Negative = 3 };

/// The label the energy bar's next switch fades in; 0 stops the switching.
enum class EnergyBarInformationMode { Disabled = 0, LevelNext = 1, PercentageNext = 2 };

/// The one screen animation that runs: panels, the splash and the white fades.
enum class TweenState {
    SplashFadeIn = -1,
    Idle = 0,
    PathfindingPanelExpanding = 1,
    PathfindingPanelWrapping = 2,
    // The selection marker glides onto the chosen mirror's button, in the mirror order of the panel.
    MarkerToIntrospection = 4,
    MarkerToIllusion = 5,
    MarkerToPurification = 6,
    MarkerToTrade = 7,
    MarkerToFreedom = 8,
    MarkerToContact = 9,
    MarkerToLanguage = 10,
    FrostedGlassMovingIn = 11,
    LanguagePanelMovingIn = 12,
    FrostedGlassMovingOut = 13,
    MultiContentPanelExpanding = 18,
    MultiContentPanelWrapping = 19,
    WhiteFadeIn = 98,
    WhiteFadeOut = 99,
    HeadingPulse = 100,
};

/// The walk into and out of the mirrors of the hub.
enum class TransitionState {
    NoTransition = 0,
    WalkIntoIntrospection = 1,
    EmergeInIntrospection = 2,
    IntrospectionMirrorSinking = 3,
    BackFromIntrospection = 4,
    WalkIntoPurification = 5,
    BackFromPurification = 6,
    WalkIntoIllusion = 7,
    EmergeInIllusion = 8,
    IllusionMirrorSinking = 9,
    BigMirrorRising = 10,
    BackFromIllusion = 11,
    WalkIntoFreedom = 12,
    EmergeInFreedom = 13,
    FreedomMirrorSinking = 14,
    BackFromFreedom = 15,
    WalkToWings = 16,
};

/// The seven mirrors of the hub, in the order every mirror table of the game lists them.
enum class HubMirror {
    Introspection = 0,
    Dizurevo = 1,
    Purification = 2,
    Trade = 3,
    Freedom = 4,
    Contact = 5,
    Language = 6
};
inline constexpr int kHubMirrorCount = 7;

/// A stored level's state: 0 open, 1-3 stars earned, 4 locked.
inline constexpr int kLevelLocked = 4;

}  // namespace game
