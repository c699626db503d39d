// Reads the soak benchmark's markers back from a take (or a parec copy) and says how the two
// copies kept together: markers each channel lost, frames each dropped or inserted against its own
// device's pace (from the markers' spacing), and the speakers' copy less the input's, in ms, in the
// first minute and over the whole take, with its drift per hour (a least-squares line).
// usage: bench_soak_analysis INPUT_PPM INPUT.wav INPUT_CHANNEL SPEAKERS.wav SPEAKERS_CHANNEL
//        (channels from 0; the speakers' device runs at 0 ppm; both files at 44.1 kHz)
#include "SoakMarkers.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using SoakMarkers::kRate;

struct Channel {
    std::map<int64_t, int64_t> frameOf; // marker number → the frame its copy starts at
    int64_t frames = 0;
    int unreadable = 0;
    int repeated = 0;
};

// Finds the markers in one channel of a file as it streams by.
std::optional<Channel> Scan(const char* path, int channel)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path, SFM_READ, &info);
    if (!file) {
        std::fprintf(stderr, "bench_soak_analysis: %s: %s\n", path, sf_strerror(nullptr));
        return std::nullopt;
    }
    if (info.samplerate != kRate || channel >= info.channels) {
        std::fprintf(stderr, "bench_soak_analysis: %s: %d Hz, %d channels\n", path, info.samplerate, info.channels);
        sf_close(file);
        return std::nullopt;
    }
    Channel out;
    std::vector<int16_t> block(static_cast<size_t>(65536 * info.channels));
    int64_t onset = -1, holdUntil = 0, lastFull = -1, lastFrame = 0;
    int16_t middles[SoakMarkers::kPulses] = {};
    int got = 0;
    sf_count_t n;
    while ((n = sf_readf_short(file, block.data(), 65536)) > 0) {
        for (sf_count_t i = 0; i < n; ++i, ++out.frames) {
            const int16_t v = block[static_cast<size_t>(i * info.channels + channel)];
            const int64_t at = out.frames;
            if (onset < 0) {
                if (at >= holdUntil && std::abs(v) > SoakMarkers::kLevel / 2) {
                    onset = at;
                    got = 0;
                    holdUntil = at + SoakMarkers::kFrames + kRate / 100;
                }
                if (onset < 0)
                    continue;
            }
            if (at != onset + got * SoakMarkers::kPitchFrames + SoakMarkers::kPulseFrames / 2)
                continue;
            middles[got++] = v;
            if (got < SoakMarkers::kPulses)
                continue;
            if (const auto number = SoakMarkers::Decode(middles)) {
                // Numbers wrap after about three hours: the one nearest where the last one leads.
                int64_t full = *number;
                if (lastFull >= 0) {
                    const int64_t expected = lastFull + std::llround((onset - lastFrame) / (SoakMarkers::kPeriodSeconds * kRate));
                    full = *number + (expected - *number + SoakMarkers::kNumbers / 2) / SoakMarkers::kNumbers * SoakMarkers::kNumbers;
                }
                if (!out.frameOf.emplace(full, onset).second)
                    ++out.repeated;
                lastFull = full;
                lastFrame = onset;
            } else if (onset >= SoakMarkers::kFrames) {
                // One the take's start cut into is no fault.
                ++out.unreadable;
            }
            onset = -1;
        }
    }
    sf_close(file);
    return out;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Where marker `number` lies, or would lie, in the channel: from its neighbours found there.
double Where(const Channel& c, int64_t number)
{
    const auto next = c.frameOf.lower_bound(number);
    const double spacing = SoakMarkers::kPeriodSeconds * kRate;
    if (next == c.frameOf.end())
        return std::prev(next)->second + (number - std::prev(next)->first) * spacing;
    if (next->first == number || next == c.frameOf.begin())
        return next->second - (next->first - number) * spacing;
    const auto prev = std::prev(next);
    return prev->second + static_cast<double>(next->second - prev->second) * (number - prev->first) / (next->first - prev->first);
}

void Report(const char* name, const Channel& c, double ppm, int64_t first, int64_t last)
{
    // Markers lost: those between the first and last either channel has that would lie well inside
    // this one's take (a copy that drifted past its end is not lost).
    int missing = 0;
    const double margin = 0.2 * kRate;
    for (int64_t k = first; k <= last && !c.frameOf.empty(); ++k)
        if (!c.frameOf.count(k)) {
            const double at = Where(c, k);
            missing += at >= margin && at + SoakMarkers::kFrames <= c.frames - margin;
        }
    // Frames against the device: the spacing of each two markers found less their spacing as the
    // device played them. A steady difference is the channel following another clock; a step off
    // it is frames dropped or inserted.
    std::vector<double> steps;
    struct Span {
        int64_t slots;
        double d;
        int64_t at;
    };
    std::vector<Span> spans;
    for (auto it = c.frameOf.begin(); it != c.frameOf.end() && std::next(it) != c.frameOf.end(); ++it) {
        const auto next = std::next(it);
        const int64_t slots = next->first - it->first;
        const double d = static_cast<double>(next->second - it->second) -
                         static_cast<double>(SoakMarkers::StartFrame(next->first, ppm) - SoakMarkers::StartFrame(it->first, ppm));
        spans.push_back({slots, d, next->second});
        if (slots == 1)
            steps.push_back(d);
    }
    const double steady = Median(steps);
    double dropped = 0, inserted = 0, net = 0;
    int jumps = 0;
    std::string where;
    for (const auto& [slots, d, at] : spans) {
        const double off = d - steady * static_cast<double>(slots);
        net += d;
        if (std::abs(off) > 3) {
            if (++jumps <= 8) {
                char text[48];
                std::snprintf(text, sizeof text, "%s%.1f s %+.0f", where.empty() ? "" : ", ", static_cast<double>(at) / kRate, off);
                where += text;
            }
            (off < 0 ? dropped : inserted) += std::abs(off);
        }
    }
    if (jumps > 8)
        where += ", …";
    const double span = c.frameOf.empty() ? 0 : static_cast<double>(SoakMarkers::StartFrame(c.frameOf.rbegin()->first, ppm) - SoakMarkers::StartFrame(c.frameOf.begin()->first, ppm));
    std::printf("%-9s %zu markers, %d missing, %d unreadable, %d repeated; against its device (%+.0f ppm): net %+.0f frames (%+.1f ppm), "
                "steady %+.2f frames a marker, %d jumps (%.0f frames dropped, %.0f inserted%s%s)\n",
                name, c.frameOf.size(), missing, c.unreadable, c.repeated, ppm, net, span > 0 ? net / span * 1e6 : 0.0, steady,
                jumps, dropped, inserted, where.empty() ? "" : "; at ", where.c_str());
}

std::string Spread(std::vector<double> v)
{
    if (v.empty())
        return "none";
    std::sort(v.begin(), v.end());
    char text[96];
    std::snprintf(text, sizeof text, "min %.1f median %.1f max %.1f", v.front(), Median(v), v.back());
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_soak_analysis INPUT_PPM INPUT.wav INPUT_CHANNEL SPEAKERS.wav SPEAKERS_CHANNEL\n");
        return 2;
    }
    const double ppm = std::atof(argv[1]);
    const auto input = Scan(argv[2], std::atoi(argv[3]));
    const auto speakers = Scan(argv[4], std::atoi(argv[5]));
    if (!input || !speakers)
        return 1;
    if (input->frameOf.empty() || speakers->frameOf.empty()) {
        std::printf("markers: input %zu, speakers %zu\n", input->frameOf.size(), speakers->frameOf.size());
        return 0;
    }
    const int64_t first = std::min(input->frameOf.begin()->first, speakers->frameOf.begin()->first);
    const int64_t last = std::max(input->frameOf.rbegin()->first, speakers->frameOf.rbegin()->first);
    std::printf("length    input %.3f s, speakers %.3f s; markers %lld to %lld\n", static_cast<double>(input->frames) / kRate,
                static_cast<double>(speakers->frames) / kRate, static_cast<long long>(first), static_cast<long long>(last));
    Report("input", *input, ppm, first, last);
    Report("speakers", *speakers, 0, first, last);

    std::vector<double> minute, all;
    double st = 0, so = 0, stt = 0, sto = 0;
    for (const auto& [number, at] : input->frameOf) {
        const auto other = speakers->frameOf.find(number);
        if (other == speakers->frameOf.end())
            continue;
        const double t = static_cast<double>(at) / kRate;
        const double offset = static_cast<double>(other->second - at) * 1000 / kRate;
        all.push_back(offset);
        if (t < 60)
            minute.push_back(offset);
        st += t;
        so += offset;
        stt += t * t;
        sto += t * offset;
    }
    const double n = static_cast<double>(all.size());
    const double slope = all.size() > 1 ? (n * sto - st * so) / (n * stt - st * st) : 0;
    std::printf("offset    speakers less input, ms, %zu pairs: first minute %s; whole take %s; drift %+.1f ms an hour (%+.1f ppm)\n",
                all.size(), Spread(minute).c_str(), Spread(all).c_str(), slope * 3600, slope * 1000);
    return 0;
}
