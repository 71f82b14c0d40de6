#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {

namespace {

constexpr int kPercussionChannel = 9;
constexpr int kGlideSteps = 24;  // pitch-bend messages over a gliding note
constexpr int kBendRange = 12;   // semitones at full bend, so that a glide of up to an octave fits
constexpr int kBendCentre = 8192;
constexpr int kSustainPedal = 64;
constexpr int kPedalCatchTicks = 12;  // the pedal goes down just after the bar's first notes, to catch them

struct Event {
    int tick;
    int order;  // at the same tick: releases first, then settings, then new notes
    std::vector<std::uint8_t> bytes;
};

void PutBE(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(std::uint8_t(v >> (8 * i)));
}

void PutVarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = std::uint8_t(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n--) out.push_back(std::uint8_t(groups[n] | (n ? 0x80 : 0)));
}

std::vector<std::uint8_t> Chunk(std::vector<Event> events, int endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    int at = 0;
    for (const Event& e : events) {
        PutVarLen(body, std::uint32_t(e.tick - at));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        at = e.tick;
    }
    PutVarLen(body, std::uint32_t(std::max(0, endTick - at)));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});  // end of track
    std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
    PutBE(chunk, std::uint32_t(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<Event> ConductorEvents(const Score& score) {
    const auto microsPerQuarter = std::uint32_t(std::lround(60e6 / score.tempo));
    std::vector<std::uint8_t> tempo = {0xFF, 0x51, 0x03};
    PutBE(tempo, microsPerQuarter, 3);
    const auto unitPower = std::uint8_t(score.beatUnit == 2 ? 1 : score.beatUnit == 4 ? 2 : 3);
    return {
        {0, 0, tempo},
        {0, 0, {0xFF, 0x58, 0x04, std::uint8_t(score.beatsPerBar), unitPower, 24, 8}},
        {0, 0, {0xFF, 0x59, 0x02, std::uint8_t(std::int8_t(score.keySharps)), std::uint8_t(score.minor)}},
    };
}

std::uint8_t Bend14Low(int v) {
    return std::uint8_t(v & 0x7F);
}
std::uint8_t Bend14High(int v) {
    return std::uint8_t((v >> 7) & 0x7F);
}

std::vector<Event> TrackEvents(const Score& score, const Track& track, int channel) {
    const auto ch = std::uint8_t(channel);
    const auto control = [&](int number, int value, int tick = 0, int order = 1) {
        return Event{tick, order, {std::uint8_t(0xB0 | ch), std::uint8_t(number), std::uint8_t(value)}};
    };
    std::vector<Event> events;
    std::vector<std::uint8_t> name = {0xFF, 0x03};
    PutVarLen(name, std::uint32_t(track.name.size()));
    name.insert(name.end(), track.name.begin(), track.name.end());
    events.push_back({0, 0, name});
    events.push_back({0, 1, {std::uint8_t(0xC0 | ch), std::uint8_t(track.program - 1)}});
    events.push_back(control(7, track.volume));
    events.push_back(control(10, track.pan + 64));
    // Pitch-bend range, then close the parameter so that later data entries change nothing.
    for (const auto& [number, value] :
         {std::pair{101, 0}, {100, 0}, {6, kBendRange}, {38, 0}, {101, 127}, {100, 127}})
        events.push_back(control(number, value));

    // Lifted at each bar line, with the old bar's notes released, and down again for the new bar. After
    // the last bar it stays down so that a sound rings out, except in a loop, which goes back to its first
    // bar line: lifted there too, its end is damped just as every other bar's.
    for (int bar = 0; track.pedal && bar * score.barTicks() < track.end; ++bar) {
        events.push_back(control(kSustainPedal, 0, bar * score.barTicks(), 0));
        events.push_back(control(kSustainPedal, 127, bar * score.barTicks() + kPedalCatchTicks, 1));
    }
    if (track.pedal && score.loopBars > 0) events.push_back(control(kSustainPedal, 0, track.end, 0));

    for (const Note& n : track.notes) {
        events.push_back({n.start + n.length, 0, {std::uint8_t(0x80 | ch), std::uint8_t(n.pitch), 0}});
        events.push_back(
            {n.start, 1, {std::uint8_t(0xE0 | ch), Bend14Low(kBendCentre), Bend14High(kBendCentre)}});
        events.push_back(
            {n.start, 2, {std::uint8_t(0x90 | ch), std::uint8_t(n.pitch), std::uint8_t(n.velocity)}});
        if (n.glide == 0) continue;
        for (int i = 1; i <= kGlideSteps; ++i) {
            // Eased out: a drop's pitch moves fast at first, then settles.
            const double share = 1.0 - std::pow(1.0 - double(i) / kGlideSteps, 2.0);
            const int value =
                std::clamp(kBendCentre + int(std::lround(share * n.glide / kBendRange * 8191)), 0, 16383);
            const int tick = n.start + n.length * i / (kGlideSteps + 1);
            events.push_back({tick, 1, {std::uint8_t(0xE0 | ch), Bend14Low(value), Bend14High(value)}});
        }
    }
    return events;
}

}  // namespace

std::vector<std::uint8_t> WriteMidi(const Score& score, int tailTicks) {
    if (score.tracks.size() > 15) throw std::runtime_error("at most 15 tracks");
    const int end = score.endTicks() + tailTicks;
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    PutBE(file, 6, 4);
    PutBE(file, 1, 2);  // format 1: tracks play together
    PutBE(file, std::uint32_t(score.tracks.size() + 1), 2);
    PutBE(file, kTicksPerQuarter, 2);
    auto append = [&](const std::vector<std::uint8_t>& chunk) {
        file.insert(file.end(), chunk.begin(), chunk.end());
    };
    append(Chunk(ConductorEvents(score), end));
    for (std::size_t i = 0; i < score.tracks.size(); ++i) {
        const int channel = int(i) < kPercussionChannel ? int(i) : int(i) + 1;
        append(Chunk(TrackEvents(score, score.tracks[i], channel), end));
    }
    return file;
}

}  // namespace bake
