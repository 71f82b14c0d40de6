/*
 * Parses score text in one forward pass. Run splits the lines into words, Line stores a setting,
 * opens a track or hands each word to Token, and Token appends notes to the newest track. That
 * track's end is the write position: notes start there and durations move it on. Settings act from
 * where they are read, so the key must precede the notes it alters and the meter the bar lines
 * checked against it. A failed check throws ScoreError and ends the parse.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {

namespace {

// Circle of fifths: the order in which a key signature adds sharps, and flats.
constexpr char kSharpOrder[] = "FCGDAEB";
constexpr char kFlatOrder[] = "BEADGCF";

/// Sharps (positive) or flats (negative) of a key, from its tonic and mode.
int KeySignature(const std::string& tonic, bool minor) {
    // Both tables run from seven flats to seven sharps, so the index less 7 is the signature: D
    // major and B minor both sit at index 9 and give 2.
    static const char* majors[] = {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C",
                                   "G",  "D",  "A",  "E",  "B",  "F#", "C#"};
    static const char* minors[] = {"Ab", "Eb", "Bb", "F",  "C",  "G",  "D", "A",
                                   "E",  "B",  "F#", "C#", "G#", "D#", "A#"};
    const char** names = minor ? minors : majors;
    for (int i = 0; i < 15; ++i)
        if (tonic == names[i]) return i - 7;
    // Lies outside -7..7, so Line can tell an unknown key from a real one and stop before KeyShift
    // uses it.
    return 99;
}

// Meant for one text: the line count, velocity and score carry over from line to line, and Run
// does not reset them.
class Parser {
  public:
    Parser(const std::string& fileName) : file_(fileName) {}

    Score Run(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Counted before blank and comment lines are dropped, so that messages give the line's
            // true place in the text.
            ++lineNo_;
            std::vector<std::string> words = Words(line);
            if (!words.empty()) Line(words);
        }
        if (score_.tracks.empty()) Fail("no tracks");
        // Waits until the whole text is read, because a loop or meter line may follow the tracks.
        // The error then carries the number of the last line.
        for (const Track& t : score_.tracks)
            if (score_.loopBars > 0 && t.end > score_.loopBars * score_.barTicks())
                Fail("track '" + t.name + "' runs past the end of the loop");
        return score_;
    }

  private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw ScoreError(file_ + ":" + std::to_string(lineNo_) + ": " + why);
    }

    static std::vector<std::string> Words(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> out;
        for (std::string w; in >> w;) {
            if (w[0] == '#') break;
            out.push_back(w);
        }
        return out;
    }

    double Number(const std::string& w, double lo, double hi) const {
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(w, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stod stops quietly at the first character it cannot use, so the used length must equal
        // the word's: 4x uses 1 of 2 and is refused.
        if (used != w.size() || v < lo || v > hi)
            Fail("'" + w + "' should be a number from " + std::to_string(int(lo)) + " to " +
                 std::to_string(int(hi)));
        return v;
    }

    void Line(const std::vector<std::string>& w) {
        const std::string& head = w[0];
        auto need = [&](std::size_t n) {
            if (w.size() != n) Fail("'" + head + "' takes " + std::to_string(n - 1) + " value(s)");
        };
        if (head == "tempo") {
            need(2);
            score_.tempo = Number(w[1], 20, 300);
        } else if (head == "meter") {
            need(2);
            const auto slash = w[1].find('/');
            if (slash == std::string::npos) Fail("meter is written like 4/4");
            score_.beatsPerBar = int(Number(w[1].substr(0, slash), 1, 16));
            score_.beatUnit = int(Number(w[1].substr(slash + 1), 1, 16));
            // WriteMidi encodes a unit other than 2 or 4 as an eighth, so the rest have to be
            // stopped here.
            if (score_.beatUnit != 2 && score_.beatUnit != 4 && score_.beatUnit != 8)
                Fail("beat unit 2, 4 or 8");
        } else if (head == "key") {
            need(3);
            if (w[2] != "major" && w[2] != "minor") Fail("key is written like 'D major' or 'B minor'");
            score_.minor = w[2] == "minor";
            score_.keySharps = KeySignature(w[1], score_.minor);
            if (score_.keySharps == 99) Fail("unknown key '" + w[1] + " " + w[2] + "'");
        } else if (head == "loudness") {
            need(2);
            score_.loudness = Number(w[1], -40, -6);
        } else if (head == "tail") {
            need(2);
            score_.tail = Number(w[1], 0, 20);
        } else if (head == "loop") {
            need(2);
            score_.loopBars = int(Number(w[1], 1, 512));
        } else if (head == "track") {
            TrackHeader(w);
        } else {
            // Whatever is not a setting is taken as notes, so once a track is open a misspelt
            // setting is reported by Token as a note without a duration.
            if (score_.tracks.empty()) Fail("unknown word '" + head + "' (notes go after a 'track' line)");
            for (const std::string& token : w) Token(token);
        }
    }

    void TrackHeader(const std::vector<std::string>& w) {
        // The word track and its name, then pairs of setting and value, make an even count.
        if (w.size() < 2 || w.size() % 2 != 0)
            Fail("track is written like 'track piano program 1 volume 100'");
        Track t;
        t.name = w[1];
        for (std::size_t i = 2; i + 1 < w.size(); i += 2) {
            if (w[i] == "program")
                t.program = int(Number(w[i + 1], 1, 128));
            else if (w[i] == "volume")
                t.volume = int(Number(w[i + 1], 0, 127));
            else if (w[i] == "pan")
                t.pan = int(Number(w[i + 1], -64, 63));
            else if (w[i] == "pedal" && w[i + 1] == "bar")
                t.pedal = true;
            else
                Fail("unknown track setting '" + w[i] + "'");
        }
        score_.tracks.push_back(t);
        // A velocity set in one track does not carry into the next.
        velocity_ = 64;
    }

    void Token(const std::string& token) {
        Track& t = score_.tracks.back();
        if (token == "|") {
            // In 4/4 a bar is 1920 ticks, so 3840 passes and 1440 fails. Only the position is
            // tested: a bar line left out goes unnoticed.
            if (t.end % score_.barTicks() != 0)
                Fail("bar line in the middle of a bar in track '" + t.name + "'");
            return;
        }
        // Cannot be mistaken for a note, since those begin with a capital A to G.
        if (token[0] == 'v') {
            velocity_ = int(Number(token.substr(1), 1, 127));
            return;
        }
        const auto slash = token.find('/');
        if (slash == std::string::npos) Fail("'" + token + "' has no duration (like D4/4)");
        std::string durationText = token.substr(slash + 1);
        int glide = 0;
        // The glide is cut off before Duration sees the text, and applies to each note of a chord.
        if (const auto tilde = durationText.find('~'); tilde != std::string::npos) {
            glide = int(Number(durationText.substr(tilde + 1), -12, 12));
            durationText.resize(tilde);
        }
        const int length = Duration(durationText);
        const std::string pitches = token.substr(0, slash);
        if (pitches != "r") {
            std::size_t from = 0;
            for (;;) {
                const auto plus = pitches.find('+', from);
                t.notes.push_back(Note{.start = t.end,
                                       .length = length,
                                       .pitch = Pitch(pitches.substr(from, plus - from)),
                                       .velocity = velocity_,
                                       .glide = glide});
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
        }
        // Moved once per token, after its notes are stored, so the notes of a chord share a start
        // and a rest only leaves a gap.
        t.end += length;
    }

    /// "4" a quarter, "4." a dotted quarter, "2_8" a half tied to an eighth.
    int Duration(const std::string& text) const {
        int total = 0;
        std::size_t from = 0;
        for (;;) {
            const auto tie = text.find('_', from);
            std::string part = text.substr(from, tie - from);
            const bool dotted = !part.empty() && part.back() == '.';
            // The dot must go first: stod reads 4. as plain 4 and would lose it without an error.
            if (dotted) part.pop_back();
            const int d = int(Number(part, 1, 32));
            if (d != 1 && d != 2 && d != 4 && d != 8 && d != 16 && d != 32)
                Fail("duration 1, 2, 4, 8, 16 or 32");
            const int ticks = kTicksPerQuarter * 4 / d;
            // A quarter is 480 ticks and dotted 720; 2_8 adds 960 and 240 to make 1200. Even a
            // 32nd, at 60, divides exactly when dotted.
            total += dotted ? ticks * 3 / 2 : ticks;
            if (tie == std::string::npos) break;
            from = tie + 1;
        }
        return total;
    }

    /// "F#4", "Bb3", "F=4", or "F4" (which takes the key's sharp or flat).
    int Pitch(const std::string& name) const {
        static const int letterSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') Fail("'" + name + "' is not a note");
        const char letter = name[0];
        std::size_t at = 1;
        int shift = KeyShift(letter);
        if (name[at] == '#' || name[at] == 'b' || name[at] == '=') {
            // A written sign replaces the key's shift and is not added to it: in D major both F4
            // and F#4 are key 66, and F=4 is 65.
            shift = name[at] == '#' ? 1 : name[at] == 'b' ? -1 : 0;
            ++at;
        }
        const int octave = int(Number(name.substr(at), -1, 9));
        // Semitones count from C, where the octave number changes, so C4 is 5 * 12 = 60 and Bb3 is
        // 48 + 11 - 1 = 58.
        const int key = (octave + 1) * 12 + letterSemitone[letter - 'A'] + shift;
        if (key < 0 || key > 127) Fail("'" + name + "' is out of range");
        return key;
    }

    int KeyShift(char letter) const {
        const int n = std::abs(score_.keySharps);
        const char* order = score_.keySharps > 0 ? kSharpOrder : kFlatOrder;
        // The first n letters of the order are the altered ones: two sharps raise F and C, one
        // flat lowers B.
        for (int i = 0; i < n; ++i)
            if (order[i] == letter) return score_.keySharps > 0 ? 1 : -1;
        return 0;
    }

    std::string file_;
    int lineNo_ = 0;
    int velocity_ = 64;
    Score score_;
};

}  // namespace

// The longest track decides, its closing rests included, and with no tracks the result is 0.
// WriteMidi adds the tail to this.
int Score::endTicks() const {
    int end = 0;
    for (const Track& t : tracks) end = std::max(end, t.end);
    return end;
}

Score ParseScore(const std::string& text, const std::string& fileName) {
    return Parser(fileName).Run(text);
}

}  // namespace bake
