// The build's sound baker. Two steps of the bake of each sound (the rest is the synthesiser and the
// sound editor, driven by BakeSound.cmake):
//   halvane_bake score  tap.score tap.mid --info tap.info.cmake   score -> MIDI file, and what the bake needs
//   halvane_bake level  tap.wav --target -16 --ceiling -1.5 --out tap.gain.cmake   (without --out: measure)
//   halvane_bake report assets/sounds build/assets/sounds [--check]   every baked sound's figures
// The .cmake outputs are a few `set()` lines that the bake script includes.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "ClipReport.h"
#include "Loudness.h"
#include "MidiFile.h"
#include "Score.h"

namespace {

std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read '" + file + "'");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write '" + file + "'");
}

void BakeScore(const std::string& scoreFile, const std::string& midiFile, const std::string& infoFile,
               int rate) {
    const bake::Score score = bake::ParseScore(ReadText(scoreFile), scoreFile);
    const int tailTicks = int(std::lround(score.tail * score.tempo / 60.0 * bake::kTicksPerQuarter));
    const auto midi = bake::WriteMidi(score, tailTicks);
    WriteFile(midiFile, std::string(midi.begin(), midi.end()));

    // A loop is cut at its last bar line, to the frame; the score checks that it is whole bars.
    const double loopSeconds = score.loopBars > 0 ? score.Seconds(score.loopBars * score.barTicks()) : 0.0;
    std::ostringstream info;
    info.precision(10);
    info << "set(SCORE_LOOP_FRAMES " << std::llround(loopSeconds * rate) << ")\n"
         << "set(SCORE_LOOP_SECONDS " << loopSeconds << ")\n"
         << "set(SCORE_LOUDNESS " << score.loudness << ")\n"
         << "set(SCORE_SECONDS " << score.Seconds(score.endTicks()) << ")\n";
    WriteFile(infoFile, info.str());
}

void MeasureLevel(const std::string& soundFile, double target, double ceiling, const std::string& outFile) {
    const auto clip = engine::LoadAudioFile(soundFile);
    const bake::Level level = bake::Measure(*clip);
    std::cout << soundFile << ": " << std::fixed << std::setprecision(1) << level.loudness << " LUFS, peak "
              << level.peak << " dBFS\n";
    if (outFile.empty()) return;
    const double gain = bake::GainTo(level, target, ceiling);
    std::ostringstream out;
    out.precision(4);
    out << std::fixed << "set(SOUND_GAIN_DB " << gain << ")\n";
    WriteFile(outFile, out.str());
}

/// One line a sound: its length, peak, samples at full scale, loudness against its target, for a loop the
/// step at its seam beside the steps either side of it, and for an effect its first and last samples. Returns
/// how many sounds have a fault.
int Report(const std::string& scoreFolder, const std::string& soundFolder) {
    std::vector<std::filesystem::path> scores;
    for (const auto& entry : std::filesystem::directory_iterator(scoreFolder))
        if (entry.path().extension() == ".score") scores.push_back(entry.path());
    std::sort(scores.begin(), scores.end());
    std::cout << std::left << std::setw(26) << "sound" << std::right << std::setw(5) << "loop" << std::setw(8)
              << "sec" << std::setw(8) << "peak" << std::setw(6) << "full" << std::setw(8) << "LUFS"
              << std::setw(8) << "target" << std::setw(10) << "seam" << std::setw(10) << "beside"
              << std::setw(8) << "edge"
              << "\n";
    int faulty = 0;
    for (const auto& file : scores) {
        const bake::Score score = bake::ParseScore(ReadText(file.string()), file.string());
        const std::string name = file.stem().string();
        const auto clip =
            engine::LoadAudioFile((std::filesystem::path(soundFolder) / (name + ".ogg")).string());
        clip->name = name;
        const bake::ClipFigures f = bake::MeasureClip(*clip, score.loopBars > 0, score.loudness);
        const std::string faults = bake::Faults(f);
        std::cout << std::left << std::setw(26) << name << std::right << std::setw(5) << (f.loop ? "yes" : "")
                  << std::fixed << std::setprecision(2) << std::setw(8) << f.seconds << std::setprecision(1)
                  << std::setw(8) << f.level.peak << std::setw(6) << f.fullScale << std::setw(8)
                  << f.level.loudness << std::setw(8) << f.target << std::setprecision(4) << std::setw(10)
                  << f.seamJump << std::setw(10) << f.seamTypical << std::setw(8) << f.edge
                  << (faults.empty() ? "" : "  " + faults) << "\n";
        if (!faults.empty()) ++faulty;
    }
    return faulty;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Bakes the game's scores into sounds"};
    app.require_subcommand(1);

    std::string scoreFile, midiFile, infoFile;
    int rate = 44100;
    auto* score = app.add_subcommand("score", "turn a score into a MIDI file");
    score->add_option("score", scoreFile, "the .score file")->required();
    score->add_option("midi", midiFile, "the MIDI file to write")->required();
    score->add_option("--info", infoFile, "where to write the loop length and loudness target")->required();
    score->add_option("--rate", rate, "sample rate of the rendering");

    std::string soundFile, outFile;
    double target = -16.0, ceiling = -1.5;
    auto* level = app.add_subcommand("level", "measure a rendered sound and work out its gain");
    level->add_option("sound", soundFile, "the .wav file")->required();
    level->add_option("--target", target, "loudness to reach, LUFS");
    level->add_option("--ceiling", ceiling, "highest peak allowed, dBFS");
    level->add_option("--out", outFile,
                      "where to write the gain that reaches the target (else only measure)");

    std::string scoreFolder, soundFolder;
    bool check = false;
    auto* report = app.add_subcommand("report", "measure every baked sound: clipping, loudness, loop seams");
    report->add_option("scores", scoreFolder, "the folder of .score files")->required();
    report->add_option("sounds", soundFolder, "the folder of the baked .ogg files")->required();
    report->add_flag("--check", check,
                     "exit with 1 when a sound clips, misses its loudness or clicks at its seam");

    CLI11_PARSE(app, argc, argv);
    try {
        if (*score) BakeScore(scoreFile, midiFile, infoFile, rate);
        if (*level) MeasureLevel(soundFile, target, ceiling, outFile);
        if (*report) {
            const int faulty = Report(scoreFolder, soundFolder);
            if (check && faulty > 0) {
                std::cerr << faulty << " sounds have faults\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
