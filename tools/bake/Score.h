#pragma once
/// The score files of our sounds and music (assets/sounds/*.score): short, readable, one thing a line.
///
///     # comment (a '#' that begins a word)
///     tempo 72              quarter notes a minute
///     meter 4/4             bar lines are checked against it
///     key D major           a key signature: plain letters take its sharps and flats
///     loudness -16          what the baked sound is brought to, in LUFS (default -16)
///     tail 2.5              seconds rendered after the last note, for the ring and the room
///     loop 6                the piece is a loop of 6 bars (the tail then wraps round onto the start)
///     track piano program 1 volume 100 pan -10 pedal bar
///       v48 D4/2. A4/4 | F3+A3+D4/1 |
///
/// In a track: `v60` sets the velocity (1..127) of the notes that follow; `|` is a bar line; `r/4` a
/// rest; a note is a letter, an optional `#`, `b` or `=` (natural, against the key), an octave (C4 is
/// middle C) and a duration: 1 2 4 8 16 32, dotted with `.`, tied with `_` (`D4/2_8`). Notes joined by
/// `+` sound together. A note may end with `~N`: its pitch glides up N semitones (down when negative)
/// over its length. `program` is the General MIDI instrument number, 1 to 128; `pan` runs -64..63;
/// `pedal bar` holds the sustain pedal through each bar and changes it at every bar line, as a pianist
/// would, so that broken chords ring.

#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

constexpr int kTicksPerQuarter = 480;

struct Note {
    int start = 0;   // ticks
    int length = 0;  // ticks
    int pitch = 60;  // MIDI key number
    int velocity = 64;
    int glide = 0;  // semitones reached at the note's end
};

struct Track {
    std::string name;
    int program = 1;  // 1..128
    int volume = 100;
    int pan = 0;
    bool pedal = false;  // sustain pedal changed at each bar line
    std::vector<Note> notes;
    int end = 0;  // ticks
};

struct Score {
    double tempo = 120.0;
    int beatsPerBar = 4, beatUnit = 4;
    int keySharps = 0;  // negative: flats
    bool minor = false;
    double loudness = -16.0;
    double tail = 2.0;
    int loopBars = 0;  // 0: not a loop
    std::vector<Track> tracks;

    int barTicks() const { return beatsPerBar * kTicksPerQuarter * 4 / beatUnit; }
    int endTicks() const;
    double Seconds(int ticks) const { return ticks / double(kTicksPerQuarter) * 60.0 / tempo; }
};

/// A mistake in a score, with its line.
class ScoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Score ParseScore(const std::string& text, const std::string& fileName);

}  // namespace bake
