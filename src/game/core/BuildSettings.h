#pragma once
/// What a build of the game is set up with: its edition, the pages and mail address behind the contact
/// panel, and the identifiers under which it asks for rewarded videos. Kept in this one table so that a
/// release build changes one file.

#include <array>
#include <string_view>

namespace game {

struct BuildSettings {
    /// 1: asks for a rewarded video before some rewards and unlocks more strictly; 2: gives those rewards
    /// at once and lowers several thresholds; 3: as 2, under the second video identifier.
    int edition;
    /// The nine outside pages of the contact panel, by page id 1-9 (index 0 is page 1): Facebook,
    /// Twitter, Instagram, YouTube, Discord, Reddit, VK, Pinterest, the web site.
    std::array<std::string_view, 9> pages;
    /// The feedback mail link, without subject or body.
    std::string_view feedbackMail;
    /// The rewarded-video identifiers: editions 1 and 2 use the first, edition 3 the second.
    std::array<std::string_view, 2> videoGameIds;
};

/// "FirstTimePlay" of a player who has none stored: a new player's first play leads through the main
/// tutorial.
inline constexpr int kFirstTimePlayWhenUnset = 1;

inline constexpr BuildSettings kBuildSettings{
    .edition = 1,
    .pages = {"https://example.org/facebook", "https://example.org/twitter", "https://example.org/instagram",
              "https://example.org/youtube", "https://example.org/discord", "https://example.org/reddit",
              "https://example.org/vk", "https://example.org/pinterest", "https://example.org/"},
    .feedbackMail = "mailto:feedback@example.org",
    .videoGameIds = {"0000001", "0000002"},
};

}  // namespace game
